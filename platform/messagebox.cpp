#include "platform/messagebox.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/notice.h"

namespace platform {

void installMessageBoxes() {
    // Scripts, benchmarks and smoke runs have nobody to press OK: the default
    // hook prints to standard error, and a fatal error still exits non-zero.
    if (qEnvironmentVariable("KIRITANI_UNATTENDED") == QLatin1String("1")) return;
    setNoticeHook([](NoticeKind, const QString& text) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("霧谷"), text, QMessageBox::Ok,
                        QApplication::activeWindow());
        box.exec();
    });
}

}  // namespace platform
