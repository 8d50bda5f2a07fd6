#include "platform/messagebox.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/notice.h"

namespace platform {

void installMessageBoxes() {
    setNoticeHook([](NoticeKind, const QString& text) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("霧谷"), text, QMessageBox::Ok,
                        QApplication::activeWindow());
        box.exec();
    });
}

}  // namespace platform
