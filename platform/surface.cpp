#include "platform/surface.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/fonts.h"

namespace platform {

namespace {

// A plain copy of part of one RGB32 image into another; the two may not overlap.
void copyRows(QImage& to, QPoint at, const QImage& from, const QRect& part) {
    for (int row = 0; row < part.height(); ++row)
        std::memcpy(to.scanLine(at.y() + row) + 4 * at.x(),
                    from.constScanLine(part.y() + row) + 4 * part.x(),
                    4 * static_cast<size_t>(part.width()));
}

}  // namespace

Surface::Surface(QSize size, QColor back) : size_(size), back_(back) {}

QImage& Surface::made() const {
    if (image_.isNull() && !picture_.isNull() && picture_.size() == size_ &&
        picture_.image().format() == QImage::Format_RGB32) {
        // A picture that fills the whole surface opaquely becomes its image,
        // without a fill and a copy; the first drawing on it detaches the
        // pixels if anything else still holds them.
        image_ = picture_.image();
        picture_.release();
    }
    if (image_.isNull()) {
        image_ = QImage(size_, QImage::Format_RGB32);
        image_.fill(back_);
        drawPicture(image_);
    }
    if (pending_) {
        const PendingCopy copy = std::move(*pending_);
        pending_.reset();
        copyRows(image_, copy.at, copy.from, copy.part);
    }
    return image_;
}

namespace {

// Pictures with few colours are kept as indices; drawing one through a painter
// would first expand all of it into a temporary full-colour copy.
bool copyIndexed(const QImage& src, QImage& dst) {
    const QImage::Format f = src.format();
    if (f != QImage::Format_Indexed8 && f != QImage::Format_Mono && f != QImage::Format_MonoLSB)
        return false;
    const QList<QRgb> table = src.colorTable();
    const int w = std::min(src.width(), dst.width());
    const int h = std::min(src.height(), dst.height());
    for (int y = 0; y < h; ++y) {
        const uchar* in = src.constScanLine(y);
        QRgb* out = reinterpret_cast<QRgb*>(dst.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int index = f == QImage::Format_Indexed8 ? in[x]
                              : f == QImage::Format_Mono   ? (in[x >> 3] >> (7 - (x & 7))) & 1
                                                           : (in[x >> 3] >> (x & 7)) & 1;
            out[x] = 0xff000000 | table.value(index);
        }
    }
    return true;
}

}  // namespace

void Surface::drawPicture(QImage& target) const {
    if (picture_.isNull()) return;
    const QImage picture = picture_.image();
    if (!copyIndexed(picture, target)) QPainter(&target).drawImage(0, 0, picture);
    // The surface holds the pixels now; an erase decodes the picture again.
    picture_.release();
}

void Surface::paint(QPainter& painter, QPoint at, const QRect& part) const {
    if (!image_.isNull() || pending_) {
        painter.drawImage(at, made(), part);
        return;
    }
    const QRect area = part.intersected(QRect(QPoint(0, 0), size_));
    const QPoint corner = at + (area.topLeft() - part.topLeft());
    painter.fillRect(QRect(corner, area.size()), back_);
    if (!picture_.isNull()) painter.drawImage(corner, picture_.image(), area);
}

void Surface::setPicture(const Picture& picture) {
    // A waiting copy lies beneath the new picture.
    if (pending_) made();
    picture_ = picture;
    if (!image_.isNull()) drawPicture(image_);
    drawn(QRect(QPoint(0, 0), size_));
}

void Surface::setBackColor(QColor color) {
    back_ = color;
    pending_.reset();
    marks_.clear();
    if (!image_.isNull()) {
        image_.fill(back_);
        drawPicture(image_);
    }
    drawn(QRect(QPoint(0, 0), size_));
}

void Surface::print(const QString& text) {
    const QFont font = makeFont(fontName, fontSize);
    const QFontMetrics metrics(font);
    const QPointF baseline(currentX, currentY + metrics.ascent());
    currentX = 0;
    currentY += metrics.height();
    QImage& target = image();
    // Smoothed edges may reach a pixel past the glyphs' bounds.
    const QRect box = metrics.boundingRect(text)
                          .translated(qFloor(baseline.x()), qFloor(baseline.y()))
                          .adjusted(-3, -3, 3, 3) &
                      target.rect();
    if (box.isEmpty()) return;

    // Over its own last print the line starts again from the ground beneath it.
    QImage ground;
    const auto same = std::find_if(marks_.begin(), marks_.end(), [&](const PrintMark& m) {
        return m.text == text && m.font == font && m.baseline == baseline;
    });
    if (same != marks_.end() && same->box == box && target.copy(box) == same->left) {
        ground = same->ground;
        copyRows(target, box.topLeft(), ground, ground.rect());
    } else {
        ground = target.copy(box);
    }
    // A mark this print overlaps no longer holds what is on the surface.
    std::erase_if(marks_, [&](const PrintMark& m) { return m.box.intersects(box); });

    QPainter painter(&target);
    painter.setFont(font);
    painter.setPen(foreColor);
    painter.drawText(baseline, text);
    painter.end();
    marks_.push_back({text, font, baseline, box, ground, target.copy(box)});
    drawn(box);
}

void BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy) {
    // Clip against the source, then against the destination, moving both corners together.
    if (sx < 0) { x -= sx; w += sx; sx = 0; }
    if (sy < 0) { y -= sy; h += sy; sy = 0; }
    w = std::min(w, src.width() - sx);
    h = std::min(h, src.height() - sy);
    if (x < 0) { sx -= x; w += x; x = 0; }
    if (y < 0) { sy -= y; h += y; y = 0; }
    w = std::min(w, dst.width() - x);
    h = std::min(h, dst.height() - y);
    if (w <= 0 || h <= 0) return;
    if (dst.image_.isNull() && !dst.pending_ && &dst != &src) {
        dst.pending_ = Surface::PendingCopy{src.image(), QRect(sx, sy, w, h), QPoint(x, y)};
    } else if (&dst == &src) {
        const QImage part = src.image().copy(sx, sy, w, h);
        copyRows(dst.image(), QPoint(x, y), part, part.rect());
    } else {
        copyRows(dst.image(), QPoint(x, y), src.image(), QRect(sx, sy, w, h));
    }
    dst.drawn(QRect(x, y, w, h));
}

}  // namespace platform
