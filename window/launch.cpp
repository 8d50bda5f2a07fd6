#include "window/launch.h"

#include <QApplication>
#include <QEvent>

#include "platform/fonts.h"
#include "platform/messagebox.h"
#include "window/form1.h"

namespace launch {
namespace {

// A window manager puts its frame round the window only once it is shown, so
// the centring before the show saw the bare client area: centre again, once,
// when the first frame is painted and the real frame is known.
struct CentreOnceFramed : QObject {
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::Paint) return false;
        auto* form = static_cast<Form1*>(watched);
        form->removeEventFilter(this);
        if (form->frameGeometry().size() != form->size()) form->centreWindow();
        deleteLater();
        return false;
    }
};

}  // namespace

void prepareToolkit() {
    platform::installFontSubstitutes();
    platform::installMessageBoxes();
}

void openWindow(Form1& form) {
    // A score file that fails ends the program here, before anything is shown.
    form.Form1_Load();
    form.installEventFilter(new CentreOnceFramed(&form));
    form.show();
}

int play(int argc, char** argv, const std::function<void(Form1&)>& then) {
    platform::FontConfigPreload fonts;
    QApplication app(argc, argv);
    prepareToolkit();
    Form1 form;
    openWindow(form);
    if (then) then(form);
    return app.exec();
}

}  // namespace launch
