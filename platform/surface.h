// A persistent drawing surface: what is copied or printed onto it stays until
// it is drawn over or erased by setting the back colour.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace platform {

class Surface {
public:
    Surface(QSize size, QColor back);

    QImage& image() { return image_; }
    const QImage& image() const { return image_; }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }

    // The stored picture lies at the top-left corner and survives an erase.
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

    // Erases everything drawn and puts the stored picture back.
    void setBackColor(QColor color);
    QColor backColor() const { return back_; }

    // Print state, as the printing code sets it before it prints.
    QColor foreColor = Qt::black;
    QString fontName;
    double fontSize = 9;
    bool fontBold = false;
    double currentX = 0;
    double currentY = 0;

    // One line on a transparent ground, its line box's top-left at
    // (currentX, currentY); then the next line starts at the left, one line lower.
    void print(const QString& text);

private:
    QImage image_;
    QImage picture_;
    QColor back_;
};

// Plain source copy of a w x h rectangle, clipped to both images.
void BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy);

}  // namespace platform
