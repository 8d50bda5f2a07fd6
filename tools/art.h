// Shared helpers of the asset painter: colours, fonts, glyph outlines and the
// pictures each part of the painter produces.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace art {

inline constexpr QRgb kBlack = 0xff000000;
inline constexpr QRgb kWhite = 0xffffffff;
inline constexpr QRgb kFelt = 0xff006400;  // the board's green, also the empty tile

inline const QString kGothic = QStringLiteral("IPAGothic");
inline const QString kPGothic = QStringLiteral("IPAPGothic");
inline const QString kMincho = QStringLiteral("IPAMincho");

// A font that never falls back to another family: a missing glyph should show
// up as a hole in the picture, not as some other typeface.
QFont font(const QString& family, qreal pixelSize, bool bold = false);

// Outline of text laid out from the origin (baseline at y = 0).
QPainterPath textPath(const QString& text, const QFont& font);

// Scales uniformly so the outline's ink fits the box, centred in it.
QPainterPath fitInto(const QPainterPath& path, const QRectF& box);

// Moves the outline so its ink is centred on the point, without scaling.
QPainterPath centreOn(const QPainterPath& path, QPointF centre);

// Fills the outline, thickened by `weight` pixels across every stroke: none of
// the faces used has a bold weight, and stroking with a pen thinner than a
// pixel would draw a hairline a whole pixel wide instead.
void fillBold(QPainter& p, const QPainterPath& path, const QColor& colour, qreal weight);

// An opaque 24-bit picture filled with one colour.
QImage solid(int width, int height, QRgb colour);

// One petal of a five-petal flower: drawn pointing up from the centre, the
// right half mirroring the left, a notch at its tip; turned by `degrees`.
struct PetalShape {
    QPointF control1, control2, tip;  // the left half's curve from the centre
    qreal notch;                      // y of the notch between the tip's lobes
};
QPainterPath petal(QPointF centre, qreal degrees, const PetalShape& shape);

// A transparent layer to paint artwork on before it meets a ground.
QImage layer(int width, int height);

// Copies `part` onto `target` with its top-left at (x, y).
void blit(QImage& target, int x, int y, const QImage& part);

// Paints a rectangle (inclusive coordinates) in one colour, without blending.
void fill(QImage& image, int x0, int y0, int x1, int y1, QRgb colour);

// Paints the outer `width` pixels of the rectangle in one colour.
void ring(QImage& image, int x0, int y0, int x1, int y1, int width, QRgb colour);

struct TileSheets {
    QImage normal;
    QImage selected;
};
TileSheets paintTileSheets();

struct ButtonSheet {
    QImage sheet;
    QImage backTitle;
    QImage backTitlePressed;
};
ButtonSheet paintButtons();

struct SpareFaces {
    QImage okNormal, okPressed;
    QImage nextNormal, nextPressed;
    QImage closeNormal, closePressed;
};
SpareFaces paintSpareFaces();

QImage paintTitle();
QImage paintIcon();

}  // namespace art
