// Checks a screenshot of the running game against its deal file: every cell
// shows the face of its kind from the shipped normal tile sheet.
// Usage: smoke_check SCREENSHOT DEAL_FILE
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "board/board.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) return 2;
    const QImage shot = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const QImage sheet = QImage(QStringLiteral(":/assets/tiles_normal.png")).convertToFormat(QImage::Format_RGB32);
    QFile deal(QString::fromLocal8Bit(argv[2]));
    if (shot.size() != QSize(723, 542) || sheet.isNull() || !deal.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "screenshot %dx%d, sheet %s, deal file %s\n", shot.width(),
                     shot.height(), sheet.isNull() ? "missing" : "ok", argv[2]);
        return 1;
    }
    const QList<QByteArray> lines = deal.readAll().split('\n');
    int counts[kiri::kKinds] = {};
    int failures = 0;
    for (int16_t c = 0; c < kiri::kCells; ++c) {
        const QByteArray line = c < lines.size() ? lines[c] : QByteArray();
        bool ok = line.endsWith('\r');
        const int kind = line.chopped(ok ? 1 : 0).toInt(&ok);
        if (!ok || kind < 0 || kind >= kiri::kKinds) {
            std::fprintf(stderr, "deal file line %d: bad\n", c + 1);
            return 1;
        }
        ++counts[kind];
        int x, y;
        int16_t sx = 0, sy = 0;
        kiri::cellPosition(c, x, y);
        kiri::chooseFace(static_cast<int16_t>(kind), sx, sy);
        if (shot.copy(x, y, kiri::kFaceWidth, kiri::kFaceHeight) !=
            sheet.copy(sx, sy, kiri::kFaceWidth, kiri::kFaceHeight)) {
            std::fprintf(stderr, "cell %d does not show kind %d\n", c, kind);
            ++failures;
        }
    }
    if (lines.size() != kiri::kCells + 1 || !lines.last().isEmpty()) {
        std::fprintf(stderr, "deal file has %lld lines\n", static_cast<long long>(lines.size()) - 1);
        return 1;
    }
    for (int k = 0; k < kiri::kKinds; ++k)
        if (counts[k] != 4) {
            std::fprintf(stderr, "kind %d dealt %d times\n", k, counts[k]);
            return 1;
        }
    return failures == 0 ? 0 : 1;
}
