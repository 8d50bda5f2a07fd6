// The tile faces. Each face's artwork is painted once on a transparent layer
// and laid on both grounds, so the two sheets can only differ where the ground
// shows through.
#include "art.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace art {
namespace {

constexpr int kFaceW = 39;
constexpr int kFaceH = 51;
constexpr int kSheetW = 9 * kFaceW;
constexpr int kFacesH = 4 * kFaceH;

constexpr QRgb kNormalGround = 0xffffffff;
constexpr QRgb kSelectedGround = 0xffffff46;
constexpr QRgb kOrange = 0xffff8c00;
constexpr QRgb kShadowLight = 0xffd4d0c8;
constexpr QRgb kShadowDark = 0xff808080;

// The artwork may use this much of the face: inside the highlight and shadows.
const QRectF kInside(2, 2, 34, 46);
// Artwork is centred on this point (the middle of kInside).
constexpr qreal kMidX = 19.0;
constexpr qreal kMidY = 25.0;

const QColor kInk(20, 20, 20);
const QColor kRed(200, 24, 32);
const QColor kDarkRed(130, 10, 20);
const QColor kBlue(22, 54, 160);
const QColor kGreen(0, 128, 64);
const QColor kStickGreen(0, 140, 70);
const QColor kStickDark(0, 76, 38);

using Artwork = std::function<void(QPainter&)>;

// Black outline; white highlight on the top row and left column; light and
// dark grey shadow on the right and bottom. The highlight runs the full length
// of its side up to the dark shadow, the light shadow stops short of it.
void paintFrame(QImage& img, int ox, int oy) {
    const int r = ox + kFaceW - 1, b = oy + kFaceH - 1;
    ring(img, ox, oy, r, b, 1, kBlack);
    fill(img, r - 1, oy + 1, r - 1, b - 1, kShadowDark);
    fill(img, ox + 1, b - 1, r - 1, b - 1, kShadowDark);
    fill(img, r - 2, oy + 2, r - 2, b - 2, kShadowLight);
    fill(img, ox + 2, b - 2, r - 2, b - 2, kShadowLight);
    fill(img, ox + 1, oy + 1, r - 2, oy + 1, kWhite);
    fill(img, ox + 1, oy + 1, ox + 1, b - 2, kWhite);
}

QImage paintArtwork(const Artwork& artwork) {
    QImage art = layer(kFaceW, kFaceH);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(kInside);
    artwork(p);
    return art;
}

QImage onGround(const QImage& art, QRgb ground) {
    QImage face = solid(kFaceW, kFaceH, ground);
    QPainter p(&face);
    p.drawImage(0, 0, art);
    return face;
}

// ---- glyphs ---------------------------------------------------------------

// Glyphs are filled a little heavier than the font draws them: the thin
// strokes of a Mincho face vanish at this size otherwise.
void paintGlyph(QPainter& p, const QPainterPath& glyph, const QColor& colour, qreal weight) {
    fillBold(p, glyph, colour, weight);
}

// Glyphs of one family, all at the scale that lets the largest fit the box,
// so a set of tiles reads as one typeface rather than each glyph stretched.
std::vector<QPainterPath> glyphSet(const QStringList& texts, const QFont& f, QSizeF box) {
    std::vector<QPainterPath> paths;
    qreal maxW = 0, maxH = 0;
    for (const QString& t : texts) {
        paths.push_back(textPath(t, f));
        maxW = std::max(maxW, paths.back().boundingRect().width());
        maxH = std::max(maxH, paths.back().boundingRect().height());
    }
    const qreal scale = std::min(box.width() / maxW, box.height() / maxH);
    for (QPainterPath& path : paths) path = QTransform::fromScale(scale, scale).map(path);
    return paths;
}

// ---- circles --------------------------------------------------------------

// One pin: a coloured ring, a thin gap, a disc with a ground-coloured heart;
// larger pins get a ring of small notches round the disc as on real tiles.
void pin(QPainter& p, QPointF c, qreal r, const QColor& colour) {
    QPainterPath rings;
    rings.setFillRule(Qt::OddEvenFill);
    rings.addEllipse(c, r, r);
    rings.addEllipse(c, r * 0.76, r * 0.76);
    rings.addEllipse(c, r * 0.58, r * 0.58);
    rings.addEllipse(c, r * 0.2, r * 0.2);
    if (r >= 6.5) {
        QPainterPath notches;
        for (int i = 0; i < 8; ++i) {
            QTransform t;
            t.translate(c.x(), c.y());
            t.rotate(45.0 * i + 22.5);
            notches.addEllipse(t.map(QPointF(0, -r * 0.4)), r * 0.08, r * 0.08);
        }
        rings = rings.subtracted(notches);
    }
    p.fillPath(rings, colour);
}

struct Pin {
    qreal x, y;
    QColor colour;
};

Artwork pins(std::vector<Pin> list, qreal r) {
    return [list, r](QPainter& p) {
        for (const Pin& one : list) pin(p, {one.x, one.y}, r, one.colour);
    };
}

// The one-circle: a pink five-petalled flower inside a fine ring.
void flower(QPainter& p) {
    const QPointF c(kMidX, kMidY);
    QPainterPath outer;
    outer.setFillRule(Qt::OddEvenFill);
    outer.addEllipse(c, 16.0, 16.0);
    outer.addEllipse(c, 14.8, 14.8);
    p.fillPath(outer, kGreen);
    for (int i = 0; i < 20; ++i) {
        QTransform t;
        t.translate(c.x(), c.y());
        t.rotate(18.0 * i);
        QPainterPath leaf;
        leaf.addEllipse(QPointF(0, -13.2), 1.0, 1.6);
        p.fillPath(t.map(leaf), kGreen);
    }
    const QColor petal(255, 128, 176), petalEdge(214, 56, 120);
    const PetalShape petalShape{{-8.5, -3.5}, {-7.5, -12.5}, {-1.5, -11.5}, -10.0};
    for (int i = 0; i < 5; ++i) {
        QTransform t;
        t.translate(c.x(), c.y());
        t.rotate(72.0 * i);
        const QPainterPath shape = art::petal(c, 72.0 * i, petalShape);
        p.fillPath(shape, petal);
        p.strokePath(shape, QPen(petalEdge, 0.9));
        QPainterPath vein;
        vein.moveTo(0, -2.5);
        vein.lineTo(0, -7.5);
        p.strokePath(t.map(vein), QPen(petalEdge, 0.8, Qt::SolidLine, Qt::RoundCap));
    }
    QPainterPath heart;
    heart.addEllipse(c, 3.2, 3.2);
    p.fillPath(heart, QColor(176, 20, 60));
    QPainterPath dot;
    dot.addEllipse(c, 1.2, 1.2);
    p.fillPath(dot, QColor(255, 200, 40));
}

// ---- bamboo ---------------------------------------------------------------

// One stick standing from `top` to `bottom` round the column x, turned by
// `angle` degrees about its middle: a stem with a light stripe, swelling into
// dark joints at both ends and in the middle. Upright sticks sit on whole
// pixels so they stay crisp.
void stick(QPainter& p, qreal x, qreal top, qreal bottom, const QColor& body, const QColor& dark,
           const QColor& light, qreal angle = 0) {
    const qreal mid = (top + bottom) / 2, half = (bottom - top) / 2;
    QTransform t;
    t.translate(x, mid);
    t.rotate(angle);
    const qreal midTop = std::floor(mid - 1) - mid, midBottom = std::ceil(mid + 1) - mid;

    QPainterPath stem;
    stem.addRect(QRectF(-2, -half + 1, 4, 2 * half - 2));
    p.fillPath(t.map(stem), body);
    QPainterPath stripe;
    stripe.addRect(QRectF(-1, -half + 2.5, 1, half - 2.5 + midTop - 0.5));
    stripe.addRect(QRectF(-1, midBottom + 0.5, 1, half - 2.5 - midBottom - 0.5));
    p.fillPath(t.map(stripe), light);
    QPainterPath joints;
    joints.setFillRule(Qt::WindingFill);
    joints.addRoundedRect(QRectF(-3, -half, 6, 2), 0.8, 0.8);
    joints.addRoundedRect(QRectF(-3, midTop, 6, midBottom - midTop), 0.8, 0.8);
    joints.addRoundedRect(QRectF(-3, half - 2, 6, 2), 0.8, 0.8);
    p.fillPath(t.map(joints), dark);
}

struct Stick {
    qreal x, top, bottom;
    bool red = false;
    qreal angle = 0;
};

Artwork sticks(std::vector<Stick> list) {
    return [list](QPainter& p) {
        for (const Stick& s : list) {
            if (s.red)
                stick(p, s.x, s.top, s.bottom, kRed, kDarkRed, QColor(240, 110, 110), s.angle);
            else
                stick(p, s.x, s.top, s.bottom, kStickGreen, kStickDark, QColor(90, 200, 130), s.angle);
        }
    };
}

// The one-bamboo: a peacock perched on a bamboo stem, its tail sweeping down
// behind the stem.
void bird(QPainter& p) {
    const QColor tail(0, 128, 80), tailDark(0, 80, 50), spot(30, 70, 190), gold(235, 160, 0);
    const QPointF rump(16.0, 31.0);
    // Tail feathers fanning out to the left, each tipped with an eye.
    for (int i = 0; i < 5; ++i) {
        QTransform t;
        t.translate(rump.x(), rump.y());
        t.rotate(38.0 + 15.0 * i);
        QPainterPath feather;
        feather.moveTo(-1.0, 0);
        feather.cubicTo(-2.4, 5, -2.8, 9, 0, 13.5);
        feather.cubicTo(2.8, 9, 2.4, 5, 1.0, 0);
        feather.closeSubpath();
        p.fillPath(t.map(feather), tail);
        p.strokePath(t.map(feather), QPen(tailDark, 0.7));
        QPainterPath eye;
        eye.addEllipse(QPointF(0, 10.2), 1.6, 2.0);
        p.fillPath(t.map(eye), gold);
        QPainterPath pupil;
        pupil.addEllipse(QPointF(0, 10.4), 0.9, 1.1);
        p.fillPath(t.map(pupil), spot);
    }
    stick(p, 19.0, 25.5, 54.5, kStickGreen, kStickDark, QColor(90, 200, 130), 90.0);
    // Body: a plump teardrop leaning forward.
    QPainterPath body;
    body.moveTo(12.5, 31.5);
    body.cubicTo(11.0, 21.0, 19.0, 17.0, 24.0, 18.5);
    body.cubicTo(29.0, 20.0, 29.0, 28.5, 25.0, 32.5);
    body.cubicTo(21.0, 36.5, 14.0, 36.0, 12.5, 31.5);
    p.fillPath(body, kBlue);
    // Red breast.
    QPainterPath breast;
    breast.moveTo(24.5, 19.5);
    breast.cubicTo(28.8, 21.0, 28.8, 28.5, 25.0, 32.5);
    breast.cubicTo(25.5, 28.0, 26.0, 23.5, 24.5, 19.5);
    p.fillPath(breast, kRed);
    // Folded wing with two bars.
    QPainterPath wing;
    wing.moveTo(12.8, 31.0);
    wing.cubicTo(13.0, 24.0, 18.5, 21.0, 23.5, 23.5);
    wing.cubicTo(22.0, 29.5, 18.0, 33.5, 12.8, 31.0);
    p.fillPath(wing, kGreen);
    p.strokePath(wing, QPen(tailDark, 0.6));
    QPainterPath bars;
    bars.moveTo(15.5, 30.0);
    bars.cubicTo(17.0, 27.0, 19.0, 25.5, 21.5, 25.0);
    p.strokePath(bars, QPen(gold, 0.8, Qt::SolidLine, Qt::RoundCap));
    // Neck and head.
    QPainterPath neck;
    neck.moveTo(21.5, 20.0);
    neck.cubicTo(23.0, 16.0, 23.5, 12.5, 23.8, 10.0);
    neck.lineTo(28.2, 10.5);
    neck.cubicTo(27.8, 14.0, 27.5, 18.0, 27.5, 22.0);
    neck.closeSubpath();
    p.fillPath(neck, kBlue);
    QPainterPath head;
    head.addEllipse(QPointF(26.2, 8.8), 3.5, 3.2);
    p.fillPath(head, kBlue);
    // Crest of three plumes, beak and eye.
    for (qreal dx : {-2.2, 0.0, 2.2}) {
        QPainterPath plume;
        plume.moveTo(25.8, 6.0);
        plume.lineTo(25.8 + dx, 3.2);
        p.strokePath(plume, QPen(kBlue, 0.7));
        QPainterPath bead;
        bead.addEllipse(QPointF(25.8 + dx, 3.0), 0.9, 0.9);
        p.fillPath(bead, kGreen);
    }
    QPainterPath beak;
    beak.moveTo(29.2, 7.6);
    beak.lineTo(33.8, 9.4);
    beak.lineTo(29.2, 10.6);
    beak.closeSubpath();
    p.fillPath(beak, gold);
    QPainterPath eyeRing;
    eyeRing.addEllipse(QPointF(27.2, 8.2), 1.1, 1.1);
    p.fillPath(eyeRing, QColor(250, 210, 60));
    QPainterPath pupil;
    pupil.addEllipse(QPointF(27.4, 8.2), 0.6, 0.6);
    p.fillPath(pupil, QColor(10, 10, 10));
    // Legs gripping the stem.
    p.setPen(QPen(kRed, 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18.5, 34.8), QPointF(18.0, 38.5));
    p.drawLine(QPointF(22.0, 34.0), QPointF(22.5, 38.5));
    p.setPen(Qt::NoPen);
}

// ---- the face list ----------------------------------------------------------

std::array<Artwork, 9> characterArt() {
    const QStringList numerals = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
    const QRectF numeralBox(5.5, 4.0, 27.0, 17.0);
    const auto paths = glyphSet(numerals, font(kMincho, 100), numeralBox.size());
    const QPainterPath man = fitInto(textPath("萬", font(kMincho, 100)), QRectF(4.0, 22.5, 30.0, 23.5));
    std::array<Artwork, 9> out;
    for (int i = 0; i < 9; ++i) {
        const QPainterPath numeral = centreOn(paths[i], numeralBox.center());
        out[i] = [numeral, man](QPainter& p) {
            paintGlyph(p, numeral, kInk, 1.0);
            paintGlyph(p, man, kRed, 0.8);
        };
    }
    return out;
}

std::array<Artwork, 9> circleArt() {
    const QColor B = kBlue, G = kGreen, R = kRed;
    return {
        flower,
        pins({{19, 14, G}, {19, 36, B}}, 8.5),
        pins({{9.5, 10, B}, {19, 25, R}, {28.5, 40, G}}, 6.6),
        pins({{11.5, 14, B}, {26.5, 14, G}, {11.5, 36, G}, {26.5, 36, B}}, 7.0),
        pins({{10.5, 11.5, B}, {27.5, 11.5, G}, {19, 25, R}, {10.5, 38.5, G}, {27.5, 38.5, B}}, 6.4),
        pins({{12, 10, G}, {26, 10, G}, {12, 27, R}, {26, 27, R}, {12, 39.5, R}, {26, 39.5, R}}, 5.7),
        pins({{9.5, 8, G}, {19, 12.5, G}, {28.5, 17, G},
              {12.5, 29, R}, {25.5, 29, R}, {12.5, 40.5, R}, {25.5, 40.5, R}}, 5.0),
        pins({{12.5, 8.5, B}, {25.5, 8.5, B}, {12.5, 19.5, B}, {25.5, 19.5, B},
              {12.5, 30.5, B}, {25.5, 30.5, B}, {12.5, 41.5, B}, {25.5, 41.5, B}}, 5.2),
        pins({{8, 10, B}, {19, 10, B}, {30, 10, B}, {8, 25, R}, {19, 25, R}, {30, 25, R},
              {8, 40, G}, {19, 40, G}, {30, 40, G}}, 5.3),
    };
}

std::array<Artwork, 9> bambooArt() {
    // Two rows of tall sticks or three rows of short ones.
    constexpr qreal T0 = 4, T1 = 24, B0 = 26, B1 = 46;
    constexpr qreal R0 = 3, R1 = 16, S0 = 18, S1 = 31, U0 = 33, U1 = 46;
    return {
        bird,
        sticks({{19, T0, T1}, {19, B0, B1}}),
        sticks({{19, T0, T1}, {12, B0, B1}, {26, B0, B1}}),
        sticks({{12, T0, T1}, {26, T0, T1}, {12, B0, B1}, {26, B0, B1}}),
        sticks({{9, T0, T1}, {29, T0, T1}, {19, 15, 35, true}, {9, B0, B1}, {29, B0, B1}}),
        sticks({{9, T0, T1}, {19, T0, T1}, {29, T0, T1}, {9, B0, B1}, {19, B0, B1}, {29, B0, B1}}),
        sticks({{19, R0, R1, true}, {9, S0, S1}, {19, S0, S1}, {29, S0, S1}, {9, U0, U1}, {19, U0, U1},
                {29, U0, U1}}),
        // The inner sticks lean together into a diamond.
        sticks({{6, T0, T1}, {15, T0, T1, false, 14}, {23, T0, T1, false, -14}, {32, T0, T1},
                {6, B0, B1}, {15, B0, B1, false, -14}, {23, B0, B1, false, 14}, {32, B0, B1}}),
        sticks({{9, R0, R1}, {19, R0, R1, true}, {29, R0, R1}, {9, S0, S1}, {19, S0, S1, true},
                {29, S0, S1}, {9, U0, U1}, {19, U0, U1, true}, {29, U0, U1}}),
    };
}

std::array<Artwork, 8> honourArt() {
    const QRectF box(4.5, 5.0, 29.0, 40.0);
    const auto winds = glyphSet({"東", "南", "西", "北"}, font(kMincho, 100), box.size());
    const auto dragons = glyphSet({"発", "中"}, font(kMincho, 100), box.size());
    std::array<Artwork, 8> out;
    for (int i = 0; i < 4; ++i) {
        const QPainterPath g = centreOn(winds[i], box.center());
        out[i] = [g](QPainter& p) { paintGlyph(p, g, kInk, 1.2); };
    }
    out[4] = [](QPainter&) {};  // white dragon: a blank face
    const QPainterPath hatsu = centreOn(dragons[0], box.center());
    const QPainterPath chun = centreOn(dragons[1], box.center());
    out[5] = [hatsu](QPainter& p) { paintGlyph(p, hatsu, QColor(0, 120, 60), 1.1); };
    out[6] = [chun](QPainter& p) { paintGlyph(p, chun, kRed, 1.1); };
    return out;
}

}  // namespace

TileSheets paintTileSheets() {
    TileSheets out{solid(kSheetW, kFacesH + 10, kWhite), solid(kSheetW, kFacesH + 8, kWhite)};

    std::vector<std::pair<QPoint, Artwork>> faces;
    const auto characters = characterArt();
    const auto circles = circleArt();
    const auto bamboo = bambooArt();
    const auto honours = honourArt();
    for (int c = 0; c < 9; ++c) {
        faces.push_back({{c, 0}, characters[c]});
        faces.push_back({{c, 1}, circles[c]});
        faces.push_back({{c, 2}, bamboo[c]});
    }
    for (int c = 0; c < 7; ++c) faces.push_back({{c, 3}, honours[c]});

    for (const auto& [cell, artwork] : faces) {
        const QImage art = paintArtwork(artwork);
        QImage normal = onGround(art, kNormalGround);
        QImage selected = onGround(art, kSelectedGround);
        // Artwork so faint it vanishes into either ground counts as ground in
        // both, so the two sheets agree on which pixels are ground.
        for (int y = 0; y < kFaceH; ++y)
            for (int x = 0; x < kFaceW; ++x)
                if (normal.pixel(x, y) == kNormalGround || selected.pixel(x, y) == kSelectedGround) {
                    normal.setPixel(x, y, kNormalGround);
                    selected.setPixel(x, y, kSelectedGround);
                }
        const int ox = cell.x() * kFaceW, oy = cell.y() * kFaceH;
        blit(out.normal, ox, oy, normal);
        blit(out.selected, ox, oy, selected);
    }

    for (QImage* sheet : {&out.normal, &out.selected}) {
        for (const auto& [cell, artwork] : faces) paintFrame(*sheet, cell.x() * kFaceW, cell.y() * kFaceH);
        // The orange face: a frame round plain orange, never shown by the game.
        fill(*sheet, 8 * kFaceW, 3 * kFaceH, 9 * kFaceW - 1, 4 * kFaceH - 1, kOrange);
        paintFrame(*sheet, 8 * kFaceW, 3 * kFaceH);
        // The empty place: plain board green, no frame.
        fill(*sheet, 7 * kFaceW, 3 * kFaceH, 8 * kFaceW - 1, 4 * kFaceH - 1, kFelt);
    }
    return out;
}

}  // namespace art
