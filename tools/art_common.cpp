/*
 * Turns text into outlines, places and paints them, and supplies the images and flat rectangles
 * they sit on. Text goes through font and textPath, is placed by fitInto or centreOn, and is
 * filled by fillBold, so glyphs are scaled as curves and not as pixels. The rectangle helpers
 * write pixels directly, so their edges are never antialiased.
 */
#include "art.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QTransform>
#include <algorithm>

namespace art {

QFont font(const QString& family, qreal pixelSize, bool bold) {
    QFont f(family);
    f.setPixelSize(qRound(pixelSize));
    f.setBold(bold);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferAntialias));
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

QPainterPath textPath(const QString& text, const QFont& font) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    path.setFillRule(Qt::WindingFill);
    return path;
}

QPainterPath fitInto(const QPainterPath& path, const QRectF& box) {
    const QRectF ink = path.boundingRect();
    // Text without ink, such as a space, would otherwise divide by zero below.
    if (ink.isEmpty()) return path;
    const qreal scale = std::min(box.width() / ink.width(), box.height() / ink.height());
    // The last call applies first: ink centre to the origin, scale, then out to the box centre.
    // Ink of 50 by 100 in a 30 by 40 box scales by min(0.6, 0.4) to 20 by 40.
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(scale, scale);
    t.translate(-ink.center().x(), -ink.center().y());
    return t.map(path);
}

QPainterPath centreOn(const QPainterPath& path, QPointF centre) {
    return path.translated(centre - path.boundingRect().center());
}

void fillBold(QPainter& p, const QPainterPath& path, const QColor& colour, qreal weight) {
    p.fillPath(path, colour);
    if (weight <= 0) return;
    QPainterPathStroker stroker;
    // The stroke straddles the outline, so a weight of 1.0 adds half a pixel on each side.
    stroker.setWidth(weight);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setCapStyle(Qt::RoundCap);
    p.fillPath(stroker.createStroke(path), colour);
}

QPainterPath petal(QPointF centre, qreal degrees, const PetalShape& s) {
    const auto mirrored = [](QPointF p) { return QPointF(-p.x(), p.y()); };
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    leaf.cubicTo(s.control1, s.control2, s.tip);
    leaf.lineTo(0, s.notch);
    leaf.lineTo(mirrored(s.tip));
    // This half runs from tip to centre, so the control points swap order.
    leaf.cubicTo(mirrored(s.control2), mirrored(s.control1), QPointF(0, 0));
    QTransform turn;
    turn.translate(centre.x(), centre.y());
    turn.rotate(degrees);
    return turn.map(leaf);
}

QImage solid(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QImage layer(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void blit(QImage& target, int x, int y, const QImage& part) {
    QPainter p(&target);
    // Replaces target pixels, alpha included, where the default mode would blend.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(x, y, part);
}

void fill(QImage& image, int x0, int y0, int x1, int y1, QRgb colour) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) image.setPixel(x, y, colour);
}

void ring(QImage& image, int x0, int y0, int x1, int y1, int width, QRgb colour) {
    fill(image, x0, y0, x1, y0 + width - 1, colour);
    // Inclusive ends need the + 1: y1 = 28 and width 4 paint rows 25 to 28.
    fill(image, x0, y1 - width + 1, x1, y1, colour);
    fill(image, x0, y0, x0 + width - 1, y1, colour);
    fill(image, x1 - width + 1, y0, x1, y1, colour);
}

}  // namespace art
