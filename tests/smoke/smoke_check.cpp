// Checks a screenshot of the running game against its deal file: every cell
// shows the face of its kind from the shipped normal tile sheet, except the
// cells a move has emptied and the one cell shown selected.
// Usage: smoke_check SCREENSHOT DEAL_FILE [--selected CELL] [EMPTIED_CELL...]
//        smoke_check --pick DEAL_FILE   prints a wind's cell, its neighbour and
//                                       their centres on the window
//        smoke_check --title SCREENSHOT [LIT]  the title screen, item LIT lit (none: 0)
//        smoke_check --close WINDOW     closes the window as its close box does
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstring>
#include <set>

#include "core/board.h"
#include "core/rules.h"

// Last: its macros would clash with the names above.
#include <X11/Xlib.h>

namespace {

bool readDeal(const char* path, int16_t (&kinds)[kiri::kCells]) {
    QFile deal(QString::fromLocal8Bit(path));
    if (!deal.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "deal file %s missing\n", path);
        return false;
    }
    const QList<QByteArray> lines = deal.readAll().split('\n');
    if (lines.size() != kiri::kCells + 1 || !lines.last().isEmpty()) {
        std::fprintf(stderr, "deal file has %lld lines\n", static_cast<long long>(lines.size()) - 1);
        return false;
    }
    int counts[kiri::kKinds] = {};
    for (int16_t c = 0; c < kiri::kCells; ++c) {
        bool ok = lines[c].endsWith('\r');
        const int kind = lines[c].chopped(ok ? 1 : 0).toInt(&ok);
        if (!ok || kind < 0 || kind >= kiri::kKinds) {
            std::fprintf(stderr, "deal file line %d: bad\n", c + 1);
            return false;
        }
        kinds[c] = static_cast<int16_t>(kind);
        ++counts[kind];
    }
    for (int k = 0; k < kiri::kKinds; ++k)
        if (counts[k] != 4) {
            std::fprintf(stderr, "kind %d dealt %d times\n", k, counts[k]);
            return false;
        }
    return true;
}

void centre(int16_t cell, int& x, int& y) {
    kiri::cellPosition(cell, x, y);
    x += kiri::kFaceWidth / 2;
    y += kiri::kFaceHeight / 2;
}

// A wind removes itself and any tile beside it, so a full board always has a move.
int pick(int16_t (&kinds)[kiri::kCells]) {
    for (int16_t c = 0; c < kiri::kCells; ++c) {
        if (kinds[c] < 27 || kinds[c] > 30) continue;
        const int16_t next = c < kiri::kCells - 1 ? c + 1 : c - 1;
        if (kiri::chooseRule(kinds[c], kinds[next], kiri::adjacent(next, c)).rule != kiri::Rule::Wind)
            return 1;
        int x1, y1, x2, y2;
        centre(c, x1, y1);
        centre(next, x2, y2);
        std::printf("%d %d %d %d %d %d\n", c, next, x1, y1, x2, y2);
        return 0;
    }
    std::fprintf(stderr, "no wind dealt\n");
    return 1;
}

// The title picture inside the title panel's frame, with the three items on
// it: white, or yellow for the item lit (0 for none).
int checkTitle(const QImage& shot, int lit) {
    const QImage title =
        QImage(QStringLiteral(":/assets/title.png")).convertToFormat(QImage::Format_RGB32);
    if (shot.size() != QSize(723, 542) || title.isNull()) return 1;
    const QRect items(269, 255, 211, 188);
    int failures = 0, white = 0, yellow = 0;
    for (int y = 0; y < 541; ++y)
        for (int x = 0; x < 722; ++x) {
            const QRgb seen = shot.pixel(x + 1, y + 1);
            const int item = y <= 304 ? 1 : y <= 373 ? 2 : 3;
            if (!items.contains(x, y)) {
                failures += seen != title.pixel(x, y);
            } else if (seen == qRgb(255, 255, 255) && item != lit) {
                ++white;
            } else if (seen == qRgb(255, 255, 0) && item == lit) {
                ++yellow;
            } else if (seen != qRgb(0, 0, 0)) {
                ++failures;
            }
        }
    if (failures) std::fprintf(stderr, "%d pixels are not the title's\n", failures);
    const bool shown = white > 600 && (lit == 0 || yellow > 300);
    if (!shown) std::fprintf(stderr, "%d white and %d yellow pixels for the items\n", white, yellow);
    return failures == 0 && shown ? 0 : 1;
}

// The window manager's close box: asks the window to close, as a click on it does.
int closeWindow(unsigned long window) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 1;
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = window;
    close.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    const bool sent = XSendEvent(display, window, False, NoEventMask, &close) != 0;
    XCloseDisplay(display);
    return sent ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--close") == 0) return closeWindow(std::strtoul(argv[2], nullptr, 0));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int16_t kinds[kiri::kCells];
    if (argc == 3 && std::strcmp(argv[1], "--pick") == 0) return readDeal(argv[2], kinds) ? pick(kinds) : 1;
    if (argc >= 3 && std::strcmp(argv[1], "--title") == 0)
        return checkTitle(QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32),
                          argc > 3 ? std::atoi(argv[3]) : 0);
    if (argc < 3 || !readDeal(argv[2], kinds)) return 2;
    int selected = -1;
    std::set<int> emptied;
    for (int i = 3; i < argc; ++i) {
        if (std::strcmp(argv[i], "--selected") == 0 && i + 1 < argc)
            selected = std::atoi(argv[++i]);
        else
            emptied.insert(std::atoi(argv[i]));
    }
    const QImage shot = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const QImage normal = QImage(QStringLiteral(":/assets/tiles_normal.png")).convertToFormat(QImage::Format_RGB32);
    const QImage lit = QImage(QStringLiteral(":/assets/tiles_selected.png")).convertToFormat(QImage::Format_RGB32);
    if (shot.size() != QSize(723, 542) || normal.isNull() || lit.isNull()) {
        std::fprintf(stderr, "screenshot %dx%d\n", shot.width(), shot.height());
        return 1;
    }
    int failures = 0;
    for (int16_t c = 0; c < kiri::kCells; ++c) {
        const int16_t kind = emptied.count(c) ? kiri::kEmpty : kinds[c];
        int x, y;
        int16_t sx = 0, sy = 0;
        kiri::cellPosition(c, x, y);
        kiri::chooseFace(kind, sx, sy);
        const QImage& sheet = c == selected ? lit : normal;
        if (shot.copy(x, y, kiri::kFaceWidth, kiri::kFaceHeight) !=
            sheet.copy(sx, sy, kiri::kFaceWidth, kiri::kFaceHeight)) {
            std::fprintf(stderr, "cell %d does not show kind %d%s\n", c, kind,
                         c == selected ? " selected" : "");
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
