// Start-up probe: prints the wall-clock time (ns) at which the first frame of
// the window has been painted, then quits. "bare" shows an empty Qt window of
// the game's size, for comparison; "game" starts exactly as the game does.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "window/form1.h"
#include "window/launch.h"

namespace {

// The first paint of any widget: the game's window itself lies wholly beneath
// its title panel and gets none. The frame is on the screen once the event
// loop comes round again.
struct FirstPaint : QObject {
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && !seen) {
            seen = true;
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
    FirstPaint probe;
    if (argc > 1 && std::strcmp(argv[1], "bare") == 0) {
        QApplication app(argc, argv);
        app.installEventFilter(&probe);
        QWidget window;
        window.setFixedSize(723, 542);
        window.setWindowTitle(QStringLiteral("bare"));
        window.show();
        return app.exec();
    }
    return launch::play(argc, argv, [&](Form1&) { qApp->installEventFilter(&probe); });
}
