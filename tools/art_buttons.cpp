// The command bar faces and the spare dialog buttons. A pressed face is its
// normal face with a wider frame painted over the edge, so the label never
// moves when a button goes down.
#include "art.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace art {
namespace {

constexpr int kSheetW = 677;
constexpr int kRowH = 29;
constexpr QRgb kPeach = 0xffffc890;
constexpr QRgb kPeachDot = 0xffffc89f;
constexpr QRgb kApricot = 0xffffcc99;
constexpr QRgb kOrange = 0xffff6600;
constexpr QRgb kTitleInk = 0xff333399;
constexpr QRgb kNavy = 0xff000040;
constexpr int kPressedFrame = 4;
constexpr int kSpareFrame = 3;

// Bar labels share one size so the bar reads evenly; this gives glyphs about
// 14 px tall. The proportional face keeps five kana clear of a pressed frame.
constexpr int kBarFontPx = 15;
// The Gothic faces have no bold: a stroke round the outline, in proportion
// to the size, stands in for one.
constexpr qreal kBoldPerPx = 0.07;

struct Face {
    int x0, x1;
    QString text;
};

const std::vector<Face> kBarFaces = {
    {0, 81, "ギブアップ"},  {109, 190, "新 規"},    {190, 271, "最初から"},
    {271, 352, "セーブ"},     {352, 433, "ロード"},   {433, 514, "ハイスコア"},
    {514, 595, "ヘルプ"},     {595, 676, "終 了"},
};
const std::vector<Face> kPuzzleFaces = {
    {0, 81, "最初から"}, {81, 162, "ヘルプ"}, {162, 243, "終 了"},
};
const Face kBackTitle = {244, 325, "タイトルへ"};

void paintPath(QImage& img, const QPainterPath& path, QRgb colour, qreal weight) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    fillBold(p, path, QColor(colour), weight);
}

// Bold text centred on a point, moved by whole pixels only so every label is
// rasterised the same way wherever it sits.
void label(QImage& img, const QString& text, int fontPx, QPointF centre, QRgb colour) {
    const QPainterPath path = textPath(text, font(kPGothic, fontPx));
    const QPointF off = centre - path.boundingRect().center();
    paintPath(img, path.translated(std::round(off.x()), std::round(off.y())), colour, fontPx * kBoldPerPx);
}

// Bold text scaled to fill a box, strokes included.
void labelIn(QImage& img, const QString& text, QRectF box, QRgb colour) {
    // Small labels need a relatively heavier stroke to stay legible.
    const qreal weight = std::max(1.0, box.height() * kBoldPerPx);
    const QRectF inner = box.adjusted(weight / 2, weight / 2, -weight / 2, -weight / 2);
    paintPath(img, fitInto(textPath(text, font(kPGothic, 100)), inner), colour, weight);
}

QPointF middle(int x0, int y0, int x1, int y1) { return {(x0 + x1 + 1) / 2.0, (y0 + y1 + 1) / 2.0}; }

void frameAndFill(QImage& img, const Face& f, int y0, QRgb ground) {
    const int y1 = y0 + kRowH - 1;
    fill(img, f.x0, y0, f.x1, y1, ground);
    ring(img, f.x0, y0, f.x1, y1, 1, kBlack);
}

// The faint weave over the bar faces, on untouched fill only.
void dots(QImage& img, const Face& f, int y0) {
    for (int y = y0 + 1; y < y0 + kRowH - 1; ++y)
        for (int x = f.x0 + 1; x < f.x1; ++x)
            if (y % 2 == 0 && x % 4 == 2 * ((y / 2) % 2) && img.pixel(x, y) == kPeach) img.setPixel(x, y, kPeachDot);
}

void pressedRow(QImage& img, int fromY, int toY, int x0, int x1, const std::vector<Face>& faces) {
    for (int y = 0; y < kRowH; ++y)
        for (int x = x0; x <= x1; ++x) img.setPixel(x, toY + y, img.pixel(x, fromY + y));
    for (const Face& f : faces) ring(img, f.x0, toY, f.x1, toY + kRowH - 1, kPressedFrame, kNavy);
}

}  // namespace

ButtonSheet paintButtons() {
    QImage sheet = solid(kSheetW, 4 * kRowH, kWhite);

    fill(sheet, 82, 0, 108, 2 * kRowH - 1, kFelt);
    for (const Face& f : kBarFaces) frameAndFill(sheet, f, 0, kPeach);
    // Labels after all fills: neighbours share a frame column.
    for (const Face& f : kBarFaces) {
        label(sheet, f.text, kBarFontPx, middle(f.x0, 0, f.x1, kRowH - 1), kBlack);
        dots(sheet, f, 0);
    }
    pressedRow(sheet, 0, kRowH, 0, kSheetW - 1, kBarFaces);

    const int y2 = 2 * kRowH;
    for (const Face& f : kPuzzleFaces) frameAndFill(sheet, f, y2, kApricot);
    for (const Face& f : kPuzzleFaces) label(sheet, f.text, kBarFontPx, middle(f.x0, y2, f.x1, y2 + kRowH - 1), kBlack);
    frameAndFill(sheet, kBackTitle, y2, kOrange);
    labelIn(sheet, kBackTitle.text, QRectF(kBackTitle.x0 + 8, y2 + 10, 65, 11), kTitleInk);
    std::vector<Face> lower = kPuzzleFaces;
    lower.push_back(kBackTitle);
    pressedRow(sheet, y2, 3 * kRowH, 0, kBackTitle.x1, lower);

    const int w = kBackTitle.x1 - kBackTitle.x0 + 1;
    return {sheet, sheet.copy(kBackTitle.x0, y2, w, kRowH), sheet.copy(kBackTitle.x0, 3 * kRowH, w, kRowH)};
}

SpareFaces paintSpareFaces() {
    SpareFaces out;
    auto plain = [](int w, int h, const QString& text, int fontPx) {
        QImage img = solid(w, h, kPeach);
        label(img, text, fontPx, middle(0, 0, w - 1, h - 1), kBlack);
        return img;
    };
    auto framed = [](const QImage& normal, int h) {
        QImage img = solid(normal.width(), h, kBlack);
        blit(img, 0, 0, normal);
        ring(img, 0, 0, img.width() - 1, h - 1, kSpareFrame, kBlack);
        return img;
    };
    out.okNormal = plain(234, 35, "O K !", 26);
    out.okPressed = framed(out.okNormal, 35);
    out.nextNormal = plain(80, 27, "NEXT", 16);
    out.nextPressed = framed(out.nextNormal, 27);
    out.closeNormal = plain(80, 26, "ヘルプ終了", 15);
    // One row taller than the normal face; the extra row is frame.
    out.closePressed = framed(out.closeNormal, 27);
    return out;
}

}  // namespace art
