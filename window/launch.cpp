#include "window/launch.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

#include "core/datafiles.h"
#include "platform/datalock.h"
#include "platform/fonts.h"
#include "platform/messagebox.h"
#include "platform/seqfile.h"
#include "window/form1.h"

namespace launch {
namespace {

// A window manager puts its frame round the window only once it is shown, so
// the centring before the show saw the bare client area: centre again, once,
// when the window is first on the screen and its real frame is known.
struct CentreOnceFramed : QObject {
    explicit CentreOnceFramed(Form1& form) : QObject(&form), form_(form) {}
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::Expose) return false;
        watched->removeEventFilter(this);
        if (form_.frameGeometry().size() != form_.size()) form_.centreWindow();
        deleteLater();
        return false;
    }
    Form1& form_;
};

}  // namespace

void prepareToolkit() {
    platform::installFontSubstitutes();
    platform::installMessageBoxes();
    // What sets no font of its own (the message box) speaks Japanese in the
    // desktop's proportional Gothic, and no Latin face is loaded just for it.
    QFont face(platform::kPGothic);
    face.setPixelSize(platform::pointsToPixels(9));
    QApplication::setFont(face);
}

void openWindow(Form1& form) {
    // A score file that fails ends the program here, before anything is shown.
    form.Form1_Load();
    form.show();
    form.windowHandle()->installEventFilter(new CentreOnceFramed(form));
}

int play(int argc, char** argv, const std::function<void(Form1&)>& then) {
    platform::FontConfigPreload fonts;
    QApplication app(argc, argv);
    prepareToolkit();
    // With the folder held, no other copy is part-way through a write.
    if (platform::holdDataFolder() == platform::DataLock::Taken)
        platform::removeWriteLeftovers({kScoreFile, kDealFile, kSaveFile, kProgressFile});
    Form1 form;
    openWindow(form);
    if (then) then(form);
    return app.exec();
}

}  // namespace launch
