// Paints every picture the game shows and writes them as PNG files into the
// folder given on the command line. Run by hand; the results are committed so
// the game never depends on the fonts of the machine that builds it.
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "art.h"

namespace {

bool write(const QDir& dir, const char* name, const QImage& image) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "paint_assets: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: paint_assets OUTPUT_FOLDER\n");
        return 2;
    }
    const QStringList families = QFontDatabase::families();
    for (const QString& family : {art::kGothic, art::kMincho}) {
        if (!families.contains(family)) {
            std::fprintf(stderr, "paint_assets: font %s is missing (fonts-ipafont-gothic, fonts-ipafont-mincho)\n",
                         qPrintable(family));
            return 1;
        }
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "paint_assets: cannot create %s\n", argv[1]);
        return 1;
    }

    const art::TileSheets tiles = art::paintTileSheets();
    const art::ButtonSheet buttons = art::paintButtons();
    const art::SpareFaces spare = art::paintSpareFaces();
    bool ok = true;
    ok &= write(dir, "tiles_normal.png", tiles.normal);
    ok &= write(dir, "tiles_selected.png", tiles.selected);
    // One colour: a 1-bit file unpacks several times faster at start-up.
    QImage felt(749, 549, QImage::Format_Mono);
    felt.setColorTable({art::kFelt, art::kFelt});
    felt.fill(0);
    ok &= write(dir, "board_bg.png", felt);
    ok &= write(dir, "buttons.png", buttons.sheet);
    ok &= write(dir, "back_title.png", buttons.backTitle);
    ok &= write(dir, "back_title_pressed.png", buttons.backTitlePressed);
    ok &= write(dir, "ok_normal.png", spare.okNormal);
    ok &= write(dir, "ok_pressed.png", spare.okPressed);
    ok &= write(dir, "next_normal.png", spare.nextNormal);
    ok &= write(dir, "next_pressed.png", spare.nextPressed);
    ok &= write(dir, "close_normal.png", spare.closeNormal);
    ok &= write(dir, "close_pressed.png", spare.closePressed);
    ok &= write(dir, "title.png", art::paintTitle());
    ok &= write(dir, "icon.png", art::paintIcon());
    return ok ? 0 : 1;
}
