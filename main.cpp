#include <QApplication>

#include "platform/fonts.h"
#include "screens/form1.h"
#include "screens/launch.h"

int main(int argc, char** argv) {
    platform::FontConfigPreload fonts;
    QApplication app(argc, argv);
    launch::prepareToolkit();
    Form1 form;
    launch::openWindow(form);
    return app.exec();
}
