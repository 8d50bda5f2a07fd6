// A persistent drawing surface: what is copied or printed onto it stays until
// it is drawn over or erased by setting the back colour.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "platform/picture.h"

class QPainter;

namespace platform {

class Surface {
public:
    Surface(QSize size, QColor back);

    // The image is made on first use: most panels are never drawn on, and a
    // fresh one is just its back colour with the stored picture.
    QImage& image() { return made(); }
    const QImage& image() const { return made(); }
    int width() const { return size_.width(); }
    int height() const { return size_.height(); }
    QSize size() const { return size_; }

    // Paints the given part of the surface at the painter's origin, without
    // making the image of a surface that was never drawn on.
    void paint(QPainter& painter, QPoint at, const QRect& part) const;

    // The stored picture lies at the top-left corner and survives an erase.
    void setPicture(const Picture& picture);
    QImage picture() const { return picture_.image(); }

    // Erases everything drawn and puts the stored picture back.
    void setBackColor(QColor color);
    QColor backColor() const { return back_; }

    // Print state, as the printing code sets it before it prints.
    QColor foreColor = Qt::black;
    QString fontName;
    double fontSize = 9;
    double currentX = 0;
    double currentY = 0;

    // One line on a transparent ground, its line box's top-left at
    // (currentX, currentY); then the next line starts at the left, one line lower.
    // The same line printed again at the same place over what it left gives
    // the pixels of its first print, in its new colour: smoothed edges do not
    // blend over themselves once more.
    void print(const QString& text);

    // Told of every drawing, with the part it touched, so that a surface on
    // the screen can schedule its repaint.
    std::function<void(const QRect&)> onDrawn;

private:
    friend void BitBlt(Surface&, int, int, int, int, const Surface&, int, int);
    void drawPicture(QImage& target) const;
    QImage& made() const;

    // A copy onto a surface not made yet waits until the surface is first
    // used, holding the source's pixels (shared until either is drawn on).
    struct PendingCopy {
        QImage from;
        QRect part;  // in the source
        QPoint at;
    };

    // What one print covered, kept until the surface is erased or another
    // print overlaps it.
    struct PrintMark {
        QString text;
        QFont font;
        QPointF baseline;
        QRect box;     // every pixel the print may have touched
        QImage ground;  // the box before the print
        QImage left;    // the box after it
    };

    void drawn(const QRect& part) const {
        if (onDrawn) onDrawn(part);
    }

    QSize size_;
    mutable QImage image_;  // made on first use, also through a const surface
    mutable std::optional<PendingCopy> pending_;
    Picture picture_;
    QColor back_;
    std::vector<PrintMark> marks_;
};

// Plain source copy of a w x h rectangle, clipped to both images.
void BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy);

}  // namespace platform
