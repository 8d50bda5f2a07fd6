#include "window/launch.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include "platform/fonts.h"
#include "platform/messagebox.h"
#include "window/form1.h"

namespace launch {

void prepareToolkit() {
    platform::installFontSubstitutes();
    platform::installMessageBoxes();
}

void openWindow(Form1& form) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    form.move(screen.center() - form.rect().center());
    // Until the title screen exists the game opens on a new deal, under its
    // command bar's normal faces.
    form.buttonFace(Face::NormalBar);
    form.scoreFileRead();
    form.show();
    form.start();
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
