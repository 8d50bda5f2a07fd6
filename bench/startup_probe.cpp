// Start-up probe: prints the wall-clock time (ns) at which the first frame of
// the window has been painted, then quits. "bare" shows an empty Qt window of
// the game's size, for comparison; "game" starts the way the game does.
#include <QApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstring>

#include <optional>

#include "platform/fonts.h"
#include "window/form1.h"
#include "window/launch.h"

namespace {

struct FirstPaint : QObject {
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint && !seen) {
            seen = true;
            static_cast<QWidget*>(watched)->removeEventFilter(this);
            QTimer::singleShot(0, [] {
                const auto now = std::chrono::system_clock::now().time_since_epoch();
                std::printf("%lld\n", static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
                QApplication::quit();
            });
        }
        return false;
    }
    bool seen = false;
};

}  // namespace

int main(int argc, char** argv) {
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    std::optional<platform::FontConfigPreload> fonts;
    if (!bare) fonts.emplace();
    QApplication app(argc, argv);
    FirstPaint probe;
    if (bare) {
        QWidget window;
        window.setFixedSize(723, 542);
        window.setWindowTitle(QStringLiteral("bare"));
        window.installEventFilter(&probe);
        window.show();
        return app.exec();
    }
    launch::prepareToolkit();
    Form1 form;
    form.installEventFilter(&probe);
    launch::openWindow(form);
    return app.exec();
}
