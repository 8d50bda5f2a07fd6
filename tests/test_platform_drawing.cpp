/*
 * Draws into small off-screen surfaces and compares single pixels with values worked out by hand,
 * so copying, erasing, printing and picture drawing are pinned down exactly. Source surfaces carry
 * their own coordinates as colours, which lets a wrong offset or a missed clip show up as a wrong
 * number. Several tests change a surface, a picture or the copy's source after the first drawing
 * and then read the pixels back, because drawing and decoding may be put off and the result must
 * not depend on when they happen. The panel test goes through a real widget grab instead.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <QTemporaryDir>
#include <functional>

#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/surface.h"

using namespace platform;

namespace {

// A surface whose every pixel tells where it came from.
Surface numbered(int w, int h) {
    // Red holds x and green holds y, so a size must stay within 256 each way. The constant blue of
    // 7 keeps these pixels apart from the black and white grounds.
    Surface s(QSize(w, h), Qt::black);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.image().setPixel(x, y, qRgb(x, y, 7));
    return s;
}

}  // namespace

TEST(BitBltCopy, CopiesAndClipsToBothImages) {
    struct Case { int x, y, w, h, sx, sy; QRect expectDst; };
    // For the case at (-2, -3), a 6 x 6 block covers columns -2 to 3 and rows -3 to 2; what is
    // left is 4 x 3 at the origin, and pixel (0, 0) must come from source (2, 3). A negative
    // source start shifts the result instead: with sx -2 the first valid source column 0 lands on
    // 1 + 2 = 3.
    const Case cases[] = {
        {2, 3, 4, 5, 1, 1, QRect(2, 3, 4, 5)},     // wholly inside
        {8, 8, 10, 10, 0, 0, QRect(8, 8, 4, 4)},   // cut by the destination
        {0, 0, 50, 50, 6, 4, QRect(0, 0, 10, 6)},  // cut by the source (16 x 10)
        {-2, -3, 6, 6, 0, 0, QRect(0, 0, 4, 3)},   // starts left of and above the destination
        {1, 1, 5, 5, -2, -1, QRect(3, 2, 3, 4)},   // starts outside the source
        {20, 20, 5, 5, 0, 0, QRect()},             // nothing overlaps
    };
    const Surface src = numbered(16, 10);
    for (const Case& c : cases) {
        Surface dst(QSize(12, 12), Qt::white);
        BitBlt(dst, c.x, c.y, c.w, c.h, src, c.sx, c.sy);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x) {
                // Runs the copy backwards, from a destination pixel to its source pixel. QRect()
                // contains no point, so the last case demands an all-white destination.
                const QRgb want = c.expectDst.contains(x, y)
                                      ? qRgb(x - c.x + c.sx, y - c.y + c.sy, 7)
                                      : qRgb(255, 255, 255);
                ASSERT_EQ(dst.image().pixel(x, y), want)
                    << "case at " << c.x << "," << c.y << " pixel " << x << "," << y;
            }
    }
}

TEST(BitBltCopy, OverlappingCopyWithinOneSurface) {
    Surface s = numbered(10, 10);
    // Columns 0 to 4 go onto 2 to 6. Copying in place from left to right would read columns
    // already overwritten and give 0, 1, 0, 1, 0 instead of 0, 1, 2, 3, 4.
    BitBlt(s, 2, 0, 5, 1, s, 0, 0);
    for (int x = 2; x < 7; ++x) EXPECT_EQ(s.image().pixel(x, 0), qRgb(x - 2, 0, 7));
}

TEST(SurfaceBackColour, ErasesAndDrawsTheStoredPictureAgain) {
    Surface s(QSize(20, 10), Qt::white);
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(qRgb(0, 100, 0));
    s.setPicture(picture);
    // One stray mark lies outside the 8 x 4 picture and one inside it; the erase has to remove
    // both, the first with the back colour and the second with the picture.
    s.image().setPixel(15, 8, qRgb(1, 2, 3));
    s.image().setPixel(2, 2, qRgb(1, 2, 3));
    s.setBackColor(QColor(0, 128, 0));
    EXPECT_EQ(s.image().pixel(15, 8), qRgb(0, 128, 0));
    EXPECT_EQ(s.image().pixel(2, 2), qRgb(0, 100, 0));
    // First pixel past the picture's bottom right corner (7, 3), so a picture drawn one too large
    // is noticed.
    EXPECT_EQ(s.image().pixel(8, 4), qRgb(0, 128, 0));
}

TEST(SurfacePrint, PrintsAtTheCurrentPlaceThenMovesOneLineDown) {
    Surface s(QSize(200, 100), Qt::black);
    s.foreColor = Qt::white;
    s.fontName = QStringLiteral("ＭＳ ゴシック");
    s.fontSize = 12;
    s.currentX = 50;
    s.currentY = 20;
    s.print(QStringLiteral("■"));
    EXPECT_EQ(s.currentX, 0);
    // The height is taken from the first print and used for the second. The range leaves room for
    // the line height of whichever font is found.
    const double line = s.currentY - 20;
    EXPECT_GE(line, 16);
    EXPECT_LE(line, 20);
    // Ink lies in the line box to the right of (50, 20), nowhere else; the ground stays.
    QRect ink;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (s.image().pixel(x, y) != qRgb(0, 0, 0)) ink |= QRect(x, y, 1, 1);
    // If nothing was drawn, ink is a null rect whose bottom is -1, and the bottom check would pass
    // on its own.
    ASSERT_FALSE(ink.isNull());
    EXPECT_GE(ink.left(), 50);
    EXPECT_GE(ink.top(), 20);
    EXPECT_LE(ink.bottom(), 20 + line);
    s.print(QStringLiteral("■"));
    // currentY was not reset in between, so the two line heights add up.
    EXPECT_DOUBLE_EQ(s.currentY, 20 + 2 * line);
}

TEST(SurfacePrint, ALinePrintedAgainOverItselfGivesItsFirstPrint) {
    // Sets the position each time, because print() moves currentX to 0 and currentY down a line.
    auto line = [](Surface& s, QColor colour, const QString& text) {
        s.fontName = kPGothic;
        s.fontSize = 20;
        s.foreColor = colour;
        s.currentX = 10;
        s.currentY = 7;
        s.print(text);
    };
    Surface s(QSize(120, 50), QColor(0, 100, 0));
    line(s, Qt::white, QStringLiteral("問1"));
    const QImage first = s.image().copy();
    // Each further blend would push the smoothed edge pixels closer to white, so repeating makes
    // even a small drift visible.
    for (int i = 0; i < 8; ++i) line(s, Qt::white, QStringLiteral("問1"));
    EXPECT_EQ(s.image(), first) << "smoothed edges blend only once";

    // In another colour, as if that colour were printed first.
    Surface yellow(QSize(120, 50), QColor(0, 100, 0));
    // The reference surface has never seen white. Neither yellow nor the ground has any blue, so
    // white left at the glyph edges would show as blue.
    line(yellow, Qt::yellow, QStringLiteral("問1"));
    line(s, Qt::yellow, QStringLiteral("問1"));
    EXPECT_EQ(s.image(), yellow.image());

    // Drawn over since, the line is printed over what is there now: the new
    // drawing between the glyphs stays.
    QPoint ground;
    // QPoint::isNull() is true just for (0, 0), so it can mean "not found yet": a hit has y 20.
    for (int x = 10; x < 60 && ground.isNull(); ++x)
        if (s.image().pixel(x, 20) == qRgb(0, 100, 0)) ground = QPoint(x, 20);
    ASSERT_FALSE(ground.isNull());
    Surface red(QSize(1, 1), Qt::red);
    BitBlt(s, ground.x(), ground.y(), 1, 1, red, 0, 0);
    line(s, Qt::yellow, QStringLiteral("問1"));
    // Putting back the ground remembered from the earlier print would turn this pixel green again.
    EXPECT_EQ(s.image().pixel(ground), qRgb(255, 0, 0));
}

TEST(FramedPanel, InsideStartsAtOneOne) {
    QWidget window;
    window.resize(100, 100);
    PictureBox framed(&window, QRect(10, 10, 30, 20), true, Qt::white);
    PictureBox bare(&window, QRect(50, 10, 30, 20), false, Qt::white);
    // The frame takes one pixel on each side: 30 - 2 = 28 and 20 - 2 = 18.
    EXPECT_EQ(framed.surface().image().size(), QSize(28, 18));
    EXPECT_EQ(bare.surface().image().size(), QSize(30, 20));
    framed.surface().image().setPixel(0, 0, qRgb(255, 0, 0));
    bare.surface().image().setPixel(0, 0, qRgb(255, 0, 0));
    const QImage shot = window.grab().toImage();
    EXPECT_EQ(shot.pixel(11, 11), qRgb(255, 0, 0));
    EXPECT_NE(shot.pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(shot.pixel(50, 10), qRgb(255, 0, 0));
    EXPECT_EQ(framed.client()->geometry(), QRect(1, 1, 28, 18));
    // Without a frame the box is its own client; with one, the client is inset by (1, 1).
    EXPECT_EQ(bare.client(), &bare);
}

TEST(SurfacePicture, FewColourPicturesDrawExactly) {
    // Left half index 1, right half index 0, with a stripe in the last row.
    for (QImage::Format format :
         {QImage::Format_Mono, QImage::Format_MonoLSB, QImage::Format_Indexed8}) {
        // A width of 13 ends in the middle of a byte in the one-bit formats, and the uneven halves
        // reveal a reversed bit order between Mono and MonoLSB.
        QImage picture(13, 5, format);
        picture.setColorTable({qRgb(0, 100, 0), qRgb(200, 10, 30)});
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 13; ++x) picture.setPixel(x, y, (x < 6) != (y == 4) ? 1 : 0);
        Surface s(QSize(20, 8), Qt::white);
        s.setPicture(picture);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 20; ++x) {
                const QRgb want = x >= 13 || y >= 5 ? qRgb(255, 255, 255)
                                  : (x < 6) != (y == 4) ? qRgb(200, 10, 30)
                                                        : qRgb(0, 100, 0);
                ASSERT_EQ(s.image().pixel(x, y), want) << format << " at " << x << "," << y;
            }
    }
}

TEST(SurfacePicture, AFilePictureComesBackAfterEveryErase) {
    QTemporaryDir dir;
    const QString file = dir.filePath("felt.png");
    QImage felt(30, 20, QImage::Format_Mono);
    // Both entries are the same colour, so the picture is flat whichever index a pixel holds.
    felt.setColorTable({qRgb(0, 100, 0), qRgb(0, 100, 0)});
    felt.fill(0);
    ASSERT_TRUE(felt.save(file));
    for (bool ahead : {false, true}) {
        Surface s(QSize(40, 25), QColor(0, 128, 0));
        const Picture picture = Picture::fromFile(file);
        if (ahead) picture.prefetch();
        s.setPicture(picture);
        // The second round shows that the picture can still be drawn after an earlier redraw.
        for (int round = 0; round < 2; ++round) {
            s.image().fill(Qt::black);
            s.setBackColor(QColor(0, 128, 0));
            EXPECT_EQ(s.image().pixel(29, 19), qRgb(0, 100, 0));
            EXPECT_EQ(s.image().pixel(30, 19), qRgb(0, 128, 0));
        }
        EXPECT_EQ(s.picture().size(), QSize(30, 20));
    }
}

namespace {

// A flat 30 x 20 picture, in memory and in a file of its own folder.
struct FlatPictureFile {
    // dir has to stay declared before path, whose initialiser calls it. The folder is deleted with
    // this object, so keep the object alive while a picture may still read the file.
    QTemporaryDir dir;
    QImage image{30, 20, QImage::Format_RGB32};
    QString path = dir.filePath("flat.png");
    FlatPictureFile() {
        image.fill(qRgb(10, 20, 30));
        EXPECT_TRUE(image.save(path));
    }
};

}  // namespace

// A picture handed out stays whole when the surface lets go of its decoded
// pixels; the sanitizer run sees any read of pixels already dropped.
TEST(SurfacePicture, APictureHandedOutOutlivesTheRelease) {
    const FlatPictureFile flat;
    const QString& file = flat.path;
    Surface s(QSize(40, 20), Qt::white);
    s.setPicture(Picture::fromFile(file));
    s.image();  // drawn, and the decoded pixels let go
    // Held by reference: a QImage copy would share the pixels and keep them alive by itself, and
    // the test would prove nothing.
    const QImage& held = s.picture();  // decoded again
    const QImage& fromPicture = Picture::fromFile(file).image();
    s.setBackColor(Qt::black);  // drawn again, and let go again
    EXPECT_EQ(held.pixel(29, 19), qRgb(10, 20, 30));
    EXPECT_EQ(fromPicture.pixel(0, 0), qRgb(10, 20, 30));
}

TEST(SurfacePicture, APictureOfTheSurfacesOwnSizeLeavesItsOtherHoldersAlone) {
    const FlatPictureFile flat;
    const QImage& title = flat.image;
    const QString& file = flat.path;
    // One picture shared by two surfaces, one from a file dropped once drawn.
    for (const Picture& picture : {Picture(title), Picture::fromFile(file)}) {
        Surface a(QSize(30, 20), Qt::white), b(QSize(30, 20), Qt::white);
        a.setPicture(picture);
        b.setPicture(picture);
        // The picture matches the surface in size, so its pixels could serve as the surface's own.
        // This write must stay out of b and out of the picture.
        a.image().setPixel(3, 4, qRgb(255, 0, 0));
        EXPECT_EQ(b.image().pixel(3, 4), qRgb(10, 20, 30));
        EXPECT_EQ(picture.image().pixel(3, 4), qRgb(10, 20, 30));
        // The colour is already white; setting it again must still erase and redraw.
        a.setBackColor(Qt::white);
        EXPECT_EQ(a.image().pixel(3, 4), qRgb(10, 20, 30));
    }
}

TEST(BitBltCopy, ACopyOntoAFreshSurfaceIsWhatTheSourceHeldThen) {
    struct Case {
        const char* what;
        // Runs between the copy and the first look at the destination's pixels, where a postponed
        // copy would pick up the change.
        std::function<void(Surface& dst, Surface& src)> after;
        QRgb at3, at7;  // the destination's pixels at (3, 1) and (7, 1) in the end
    };
    QImage corner(2, 2, QImage::Format_RGB32);
    corner.fill(qRgb(0, 0, 255));
    const Case cases[] = {
        {"the source drawn on", [](Surface&, Surface& src) { src.image().fill(Qt::red); },
         qRgb(2, 1, 7), qRgb(255, 255, 255)},
        {"the destination erased", [](Surface& dst, Surface&) { dst.setBackColor(Qt::green); },
         qRgb(0, 255, 0), qRgb(0, 255, 0)},
        {"a picture set over it", [&](Surface& dst, Surface&) { dst.setPicture(corner); },
         qRgb(2, 1, 7), qRgb(255, 255, 255)},
        {"the destination painted",
         [](Surface& dst, Surface&) {
             QImage shown(10, 10, QImage::Format_RGB32);
             QPainter painter(&shown);
             dst.paint(painter, QPoint(0, 0), QRect(0, 0, 10, 10));
             // The painter must be finished with shown before the destination takes it over; the
             // common checks below then read what paint() produced.
             painter.end();
             dst.image() = shown;
         },
         qRgb(2, 1, 7), qRgb(255, 255, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Surface src = numbered(16, 10);
        Surface dst(QSize(10, 10), Qt::white);
        // Fills columns 2 to 5 and rows 0 to 2 from source column 1 on: (3, 1) comes from source
        // (2, 1), and (7, 1) stays outside.
        BitBlt(dst, 2, 0, 4, 3, src, 1, 0);
        c.after(dst, src);
        EXPECT_EQ(dst.image().pixel(3, 1), c.at3);
        EXPECT_EQ(dst.image().pixel(7, 1), c.at7);
    }
    // The corner picture lies over the copy.
    Surface src = numbered(16, 10);
    Surface dst(QSize(10, 10), Qt::white);
    // The copy reaches (3, 3) while the 2 x 2 picture ends at (1, 1), so one check falls on each.
    BitBlt(dst, 0, 0, 4, 4, src, 0, 0);
    dst.setPicture(corner);
    EXPECT_EQ(dst.image().pixel(1, 1), qRgb(0, 0, 255));
    EXPECT_EQ(dst.image().pixel(3, 3), qRgb(3, 3, 7));
}
