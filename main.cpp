#include <QApplication>
#include <QScreen>

#include "platform/fonts.h"
#include "platform/messagebox.h"
#include "screens/form1.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::installFontSubstitutes();
    platform::installMessageBoxes();

    Form1 form;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    form.move(screen.center() - form.rect().center());
    form.show();
    form.start();
    return app.exec();
}
