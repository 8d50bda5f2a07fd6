// The title picture and the window icon.
#include "art.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <map>

namespace art {
namespace {

constexpr QRgb kMagenta = 0xffff00ff;
constexpr QRgb kPalePink = 0xffffccff;
constexpr QRgb kLavender = 0xff9999ff;
constexpr QRgb kBlue = 0xff0000ff;
constexpr QRgb kGrey = 0xff808080;

// How far the shading layers stand off the glyph body.
constexpr qreal kShadowOffset = 5.0;
constexpr qreal kHighlightOffset = 2.0;
constexpr qreal kTitleWeight = 1.6;

void paintPath(QPainter& p, const QPainterPath& path, QRgb colour, qreal weight) {
    fillBold(p, path, QColor(colour), weight);
}

// A big title glyph standing out of the dark: a lavender block extruded
// down-right, a black seam round the magenta face, a pale pink rim up-left.
void titleGlyph(QPainter& p, const QString& text, const QRectF& box) {
    // Keep every layer (and its antialiased edge) inside the box.
    const qreal edge = kTitleWeight / 2 + 1.5;
    const QRectF bodyBox = box.adjusted(kHighlightOffset + edge, kHighlightOffset + edge, -kShadowOffset - edge,
                                        -kShadowOffset - edge);
    const QPainterPath body = fitInto(textPath(text, font(kMincho, 200)), bodyBox);
    for (qreal d = kShadowOffset; d >= 2.0; d -= 1.0) paintPath(p, body.translated(d, d), kLavender, kTitleWeight);
    paintPath(p, body.translated(1.0, 1.0), kBlack, kTitleWeight + 1.0);
    paintPath(p, body.translated(-kHighlightOffset, -kHighlightOffset), kPalePink, kTitleWeight);
    paintPath(p, body, kMagenta, kTitleWeight);
}

}  // namespace

QImage paintTitle() {
    QImage img = solid(749, 549, kBlack);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    titleGlyph(p, "霧", QRectF(159, 74, 125, 130));
    titleGlyph(p, "谷", QRectF(460, 74, 115, 130));

    // The tag line: blue letters on a lavender rim, with a grey shadow.
    // Fitted inside x 205-548, y 473-508 with room for the shading, then
    // centred on the picture.
    const QRectF line(209, 478, 328, 25);
    const QPainterPath text = centreOn(fitInto(textPath("麻雀牌で遊ぶ ひとり用パズル", font(kGothic, 100)), line),
                                       QPointF(749 / 2.0 - 1.0, line.center().y()));
    paintPath(p, text.translated(2.5, 2.5), kGrey, 1.0);
    paintPath(p, text.translated(-1, -1), kLavender, 2.2);
    paintPath(p, text, kBlue, 1.0);
    return img;
}

QImage paintIcon() {
    QImage argb(32, 32, QImage::Format_ARGB32);
    argb.fill(Qt::transparent);
    {
        QPainter p(&argb);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF c(16, 16);
        const PetalShape petalShape{{-8.5, -5}, {-8.5, -15}, {-2.2, -15}, -13.2};
        for (int i = 0; i < 5; ++i) {
            const QPainterPath shape = petal(c, 72.0 * i, petalShape);
            p.fillPath(shape, QColor(255, 196, 222));
            p.strokePath(shape, QPen(QColor(222, 120, 168), 1.0));
        }
        QPainterPath heart;
        heart.addEllipse(c, 3.6, 3.6);
        p.fillPath(heart, QColor(196, 48, 100));
        QPainterPath dot;
        dot.addEllipse(c, 1.4, 1.4);
        p.fillPath(dot, QColor(255, 214, 80));
    }

    // Index 0 is the transparent ground; the rest are the colours used,
    // coarsened until they fit the table.
    for (int step = 1;; ++step) {
        std::map<QRgb, int> index;
        auto quantise = [step](QRgb c) {
            auto q = [step](int v) { return std::min(255, (v + step / 2) / step * step); };
            return qRgba(q(qRed(c)), q(qGreen(c)), q(qBlue(c)), q(qAlpha(c)));
        };
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb c = argb.pixel(x, y);
                if (qAlpha(c) >= 24) index.emplace(quantise(c), 0);
            }
        if (index.size() > 255) continue;
        QList<QRgb> table{qRgba(0, 0, 0, 0)};
        for (auto& [colour, i] : index) {
            i = int(table.size());
            table.push_back(colour);
        }
        while (table.size() < 256) table.push_back(qRgba(0, 0, 0, 0));
        QImage icon(32, 32, QImage::Format_Indexed8);
        icon.setColorTable(table);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb c = argb.pixel(x, y);
                icon.setPixel(x, y, qAlpha(c) >= 24 ? uint(index.at(quantise(c))) : 0u);
            }
        return icon;
    }
}

}  // namespace art
