// The committed pictures, read back from the compiled-in resources: sizes,
// the pixel rules other code relies on (frames, grounds, pressed rings, the
// areas the game paints over) and a sanity check of each tile's artwork.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// These colours have no alpha byte, because at() strips it from what it reads. An opaque pixel
// taken straight from QImage::pixel would not equal them.
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kWhite = 0xffffff;
constexpr QRgb kYellow = 0xffff46;
constexpr QRgb kFelt = 0x006400;
constexpr QRgb kOrangeTile = 0xff8c00;
constexpr QRgb kShadowLight = 0xd4d0c8;
constexpr QRgb kShadowDark = 0x808080;
constexpr QRgb kPeach = 0xffc890;
// Differs from kPeach only in blue, 0x9f against 0x90, so the comparisons must be exact: a
// tolerance would merge the dots with the fill.
constexpr QRgb kPeachDot = 0xffc89f;
constexpr QRgb kApricot = 0xffcc99;
constexpr QRgb kOrangeButton = 0xff6600;
constexpr QRgb kTitleInk = 0x333399;
constexpr QRgb kNavy = 0x000040;
constexpr QRgb kMagenta = 0xff00ff;
constexpr QRgb kPalePink = 0xffccff;
constexpr QRgb kLavender = 0x9999ff;
constexpr QRgb kBlue = 0x0000ff;
// The same value as kShadowDark, but used for the title lettering, so either can change without
// the other.
constexpr QRgb kGrey = 0x808080;

// The faces stand edge to edge: nine columns of 39 make the sheet width of 351, and four rows of
// 51 end at y 204.
constexpr int kFaceW = 39;
constexpr int kFaceH = 51;

// Keeps the stored format, so the palette and alpha can still be examined. A name that is not in
// the resources gives a null image and no error, so callers have to check for that or for the
// size.
QImage load(const char* name) {
    return QImage(QStringLiteral(":/assets/") + QString::fromLatin1(name));
}

// Opaque pictures compared as plain RGB.
QImage loadRgb(const char* name) {
    const QImage image = load(name);
    // A null image is handed back as it is, so the caller's own check reports the missing picture.
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

// The mask drops the alpha byte: an opaque felt pixel is read as 0xff006400 and comes out as
// 0x006400.
QRgb at(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xffffff; }

// Six digits, padded with zeros, so that failures read like the constants above: black is
// "000000". The tests compare these strings where a readable message matters.
std::string hex(QRgb c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%06x", unsigned(c & 0xffffff));
    return buf;
}

// Every pixel of the inclusive rectangle satisfies the rule; reports the first
// that does not.
::testing::AssertionResult allPixels(const QImage& image, QRect r, const std::function<bool(QRgb)>& rule) {
    // QRect's bottom() and right() are the last row and column inside it, hence the <=. An empty
    // rectangle runs no iteration and passes.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (!rule(at(image, x, y)))
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is " << hex(at(image, x, y));
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult allEqual(const QImage& image, QRect r, QRgb colour) {
    // The due colour is appended to a success as well, where it is not printed; on a failure it
    // completes the message from allPixels().
    return allPixels(image, r, [colour](QRgb c) { return c == colour; }) << " where " << hex(colour) << " was due";
}

// The outer `width` pixels of the rectangle.
::testing::AssertionResult ringIs(const QImage& image, QRect r, int width, QRgb colour) {
    // Four strips that overlap, so the corners are read twice. For a 29-row face at top 0 and a
    // width of 4, the lower strip starts at 28 - 4 + 1 = 25 and covers rows 25 to 28.
    for (const QRect side : {QRect(r.left(), r.top(), r.width(), width), QRect(r.left(), r.bottom() - width + 1, r.width(), width),
                             QRect(r.left(), r.top(), width, r.height()), QRect(r.right() - width + 1, r.top(), width, r.height())})
        if (auto result = allEqual(image, side, colour); !result) return result;
    return ::testing::AssertionSuccess();
}

// Bounding box of the pixels the predicate picks.
QRect inkBox(const QImage& image, QRect r, const std::function<bool(QRgb)>& isInk) {
    // Starts as a null rectangle, and uniting that with one pixel gives just that pixel, so the
    // first hit sets the box. Without a hit isEmpty() is true and both sides are 0, which is how
    // callers notice missing ink.
    QRect box;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (isInk(at(image, x, y))) box |= QRect(x, y, 1, 1);
    return box;
}

// The rule's result is added as 0 or 1.
int count(const QImage& image, QRect r, const std::function<bool(QRgb)>& rule) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += rule(at(image, x, y));
    return n;
}

// ---------------------------------------------------------------------------

struct SizeCase {
    const char* name;
    int width, height;
};

// gtest finds PrintTo through the namespace of its argument, so it has to stay beside the type.
// Without it a failing parameter would be shown as raw bytes.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class AssetSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(AssetSizes, OpaqueRgbOfTheGivenSize) {
    const SizeCase& c = GetParam();
    // Must be load(), not loadRgb(): the conversion to RGB32 removes the alpha channel, and the
    // opacity check below would then pass for any picture.
    const QImage image = load(c.name);
    ASSERT_FALSE(image.isNull()) << c.name;
    EXPECT_EQ(image.size(), QSize(c.width, c.height));
    EXPECT_FALSE(image.hasAlphaChannel()) << "opaque";
}

INSTANTIATE_TEST_SUITE_P(All, AssetSizes,
                         ::testing::Values(SizeCase{"tiles_normal.png", 351, 214},
                                           SizeCase{"tiles_selected.png", 351, 212},
                                           SizeCase{"board_bg.png", 749, 549}, SizeCase{"buttons.png", 677, 116},
                                           SizeCase{"back_title.png", 82, 29},
                                           SizeCase{"back_title_pressed.png", 82, 29},
                                           SizeCase{"ok_normal.png", 234, 35}, SizeCase{"ok_pressed.png", 234, 35},
                                           SizeCase{"next_normal.png", 80, 27}, SizeCase{"next_pressed.png", 80, 27},
                                           SizeCase{"close_normal.png", 80, 26},
                                           SizeCase{"close_pressed.png", 80, 27}, SizeCase{"title.png", 749, 549}),
                         [](const auto& info) {
                             // gtest accepts only letters, digits and underscores in these names,
                             // so the extension is cut off: "tiles_normal.png" becomes
                             // "tiles_normal".
                             std::string n = info.param.name;
                             n = n.substr(0, n.find('.'));
                             return n;
                         });

// ---------------------------------------------------------------------------
// Tile sheets

struct Face {
    // Place in the sheet, counted from 0: columns run to 8 and rows to 3.
    int col, row;
    // The one tile face without artwork, which SheetsDifferOnlyInTheGround exempts from its
    // minimum of ink.
    bool blank() const { return col == 4 && row == 3; }
    bool empty() const { return col == 7 && row == 3; }
    bool orange() const { return col == 8 && row == 3; }
    // Column 2, row 1 starts at pixel (78, 51).
    QPoint origin() const { return {col * kFaceW, row * kFaceH}; }
    // Inside the highlight and shadows.
    QRect inside() const { return QRect(origin() + QPoint(2, 2), QSize(34, 46)); }
};

// The 34 tile faces, in sheet order.
std::vector<Face> tileFaces() {
    // Three full rows give 27 faces and the fourth adds seven. Its columns 7 and 8 hold the empty
    // place and the orange face, which are not tiles and are left out.
    std::vector<Face> faces;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 9; ++col) faces.push_back({col, row});
    for (int col = 0; col < 7; ++col) faces.push_back({col, 3});
    return faces;
}

// The colour a frame pixel must have (face-local coordinates), or -1 inside.
// Highlight: top row and left column up to the dark shadow; dark shadow:
// right column and bottom row inside the outline; light shadow within that,
// stopping short of the highlight.
int frameColour(int x, int y) {
    // The order of these tests settles the corners. Pixel (37, 1) lies on both the dark shadow
    // column and the highlight row, and comes out dark because that test is first. The result is
    // an int so that -1 can stand for "no fixed colour".
    if (x == 0 || y == 0 || x == kFaceW - 1 || y == kFaceH - 1) return int(kBlack);
    if (x == kFaceW - 2 || y == kFaceH - 2) return int(kShadowDark);
    if (y == 1 || x == 1) return int(kWhite);
    if (x == kFaceW - 3 || y == kFaceH - 3) return int(kShadowLight);
    return -1;
}

class AssetTileSheets : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can use fixed sheet
    // coordinates without checking the sizes again.
    void SetUp() override {
        normal = loadRgb("tiles_normal.png");
        selected = loadRgb("tiles_selected.png");
        ASSERT_EQ(normal.size(), QSize(351, 214));
        ASSERT_EQ(selected.size(), QSize(351, 212));
    }
    QImage normal, selected;
};

TEST_F(AssetTileSheets, EveryFaceHasTheFrame) {
    // The orange face is no tile but carries the same frame, so 35 faces are checked in each
    // sheet.
    std::vector<Face> faces = tileFaces();
    faces.push_back({8, 3});
    // The corners: dark shadow wins over the highlight, which wins over the
    // light shadow.
    EXPECT_EQ(frameColour(0, 0), int(kBlack));
    EXPECT_EQ(frameColour(1, 49), int(kShadowDark));
    EXPECT_EQ(frameColour(37, 1), int(kShadowDark));
    EXPECT_EQ(frameColour(1, 48), int(kWhite));
    EXPECT_EQ(frameColour(36, 1), int(kWhite));
    EXPECT_EQ(frameColour(36, 48), int(kShadowLight));
    for (const QImage* sheet : {&normal, &selected})
        for (const Face& f : faces)
            for (int y = 0; y < kFaceH; ++y)
                for (int x = 0; x < kFaceW; ++x) {
                    const int want = frameColour(x, y);
                    // The inside has no fixed colour. SheetsDifferOnlyInTheGround looks at it for
                    // the tiles, and SpecialPlacesAndMargins for the orange face.
                    if (want < 0) continue;
                    ASSERT_EQ(hex(at(*sheet, f.origin().x() + x, f.origin().y() + y)), hex(QRgb(want)))
                        << (sheet == &normal ? "normal" : "selected") << " face (" << f.col << ", " << f.row
                        << ") at (" << x << ", " << y << ")";
                }
}

// Compares the sheets pixel by pixel inside the frames. Half-transparent black, for example, gives
// (128, 128, 128) over white and (128, 128, 35) over yellow: equal red and green, lower blue.
TEST_F(AssetTileSheets, SheetsDifferOnlyInTheGround) {
    for (const Face& f : tileFaces()) {
        const QRect r = f.inside();
        int ground = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb n = at(normal, x, y), s = at(selected, x, y);
                SCOPED_TRACE(testing::Message() << "face (" << f.col << ", " << f.row << ") pixel (" << x << ", " << y
                                                << ") " << hex(n) << " / " << hex(s));
                // Ground in one sheet exactly when ground in the other.
                ASSERT_EQ(n == kWhite, s == kYellow);
                // Both sheets are known to agree on this pixel by now, so one counter serves for
                // the two.
                if (n == kWhite) {
                    ++ground;
                    continue;
                }
                // Artwork laid over the two grounds: red and green agree, and
                // blue can only be lower where yellow shows through.
                ASSERT_EQ(qRed(n), qRed(s));
                ASSERT_EQ(qGreen(n), qGreen(s));
                ASSERT_LE(qBlue(s), qBlue(n));
            }
        // 34 x 46 = 1564 pixels, so a face with artwork needs more than 60 pixels of it and more
        // than 521 of ground.
        const int area = r.width() * r.height();
        if (f.blank()) {
            EXPECT_EQ(ground, area) << "the white dragon is a blank face";
        } else {
            EXPECT_GT(area - ground, 60) << "face (" << f.col << ", " << f.row << ") has too little artwork";
            EXPECT_GT(ground, area / 3) << "face (" << f.col << ", " << f.row << ") has too little ground";
        }
    }
}

// The 34 faces make 561 pairs; j starts after i, so no face meets itself. Only the insides are
// compared, as the frame is common to all. EXPECT_NE lets the loop go on, so every matching pair
// is reported in one run.
TEST_F(AssetTileSheets, FacesAreAllDifferent) {
    const std::vector<Face> faces = tileFaces();
    for (size_t i = 0; i < faces.size(); ++i)
        for (size_t j = i + 1; j < faces.size(); ++j)
            EXPECT_NE(normal.copy(faces[i].inside()), normal.copy(faces[j].inside()))
                << "faces (" << faces[i].col << ", " << faces[i].row << ") and (" << faces[j].col << ", "
                << faces[j].row << ") are the same picture";
}

// (273, 153) is column 7, row 3, checked over the full 39 x 51 because the empty place has no
// frame. The orange face starts at (312, 153), so its inside starts at (314, 155). Below y 204 the
// normal sheet has 10 spare rows and the selected one 8.
TEST_F(AssetTileSheets, SpecialPlacesAndMargins) {
    for (const QImage* sheet : {&normal, &selected}) {
        EXPECT_TRUE(allEqual(*sheet, QRect(273, 153, kFaceW, kFaceH), kFelt)) << "empty place";
        EXPECT_TRUE(allEqual(*sheet, QRect(314, 155, 34, 46), kOrangeTile)) << "orange face";
        EXPECT_TRUE(allEqual(*sheet, QRect(0, 204, 351, sheet->height() - 204), kWhite)) << "below the faces";
    }
}

// The inks a face's artwork must and must not contain.
enum Ink { Black = 1, Red = 2, Green = 4, Blue = 8, Pink = 16 };

// The ranges do not overlap, so a pixel never counts as two inks. Colours between them, such as
// mid grey (128, 128, 128) and the white ground, count as none.
bool isInk(Ink ink, QRgb c) {
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    switch (ink) {
    case Black: return r < 70 && g < 70 && b < 70;
    case Red: return r > 150 && g < 80 && b < 80;
    case Green: return g > 90 && r < 60 && b < 130 && g > b;
    case Blue: return b > 120 && r < 90 && g < 110;
    case Pink: return r > 230 && g > 90 && g < 180 && b > 140 && b < 220;
    }
    // Each case returns, so only a value outside the enum gets here.
    return false;
}

// The two masks are Ink bits joined with |. An ink in neither mask is not checked, as with red and
// green for face (0, 1). A face may have several cases that look at different rows.
struct InkCase {
    int col, row;
    int must;     // inks present, at least a few pixels of each
    int mustNot;  // inks absent
    int top = 0;  // rows of the inside to look at: [top, bottom)
    int bottom = 46;
};

void PrintTo(const InkCase& c, std::ostream* os) { *os << "face (" << c.col << ", " << c.row << ")"; }

class AssetTileArt : public ::testing::TestWithParam<InkCase> {};

TEST_P(AssetTileArt, UsesTheRightInks) {
    const QImage sheet = loadRgb("tiles_normal.png");
    ASSERT_FALSE(sheet.isNull());
    const InkCase& c = GetParam();
    // Face (8, 0) with rows 22 to 46 is read at x 314 to 347 and y 24 to 47.
    const QRect r(c.col * kFaceW + 2, c.row * kFaceH + 2 + c.top, 34, c.bottom - c.top);
    for (Ink ink : {Black, Red, Green, Blue, Pink}) {
        const int n = count(sheet, r, [ink](QRgb px) { return isInk(ink, px); });
        if (c.must & ink) {
            EXPECT_GE(n, 8) << "ink " << int(ink) << " missing";
        }
        if (c.mustNot & ink) {
            EXPECT_EQ(n, 0) << "ink " << int(ink) << " unexpected";
        }
    }
}

// Characters: a black numeral over a red 萬. Circles and bamboo: the colours
// of the real tiles' arrangements. Honours: black winds, green 発, red 中.
INSTANTIATE_TEST_SUITE_P(
    Faces, AssetTileArt,
    ::testing::Values(
        InkCase{0, 0, Black, Red | Green | Blue, 0, 18}, InkCase{3, 0, Black, Red | Green | Blue, 0, 18},
        InkCase{8, 0, Black, Red | Green | Blue, 0, 18}, InkCase{0, 0, Red, Black | Green | Blue, 22, 46},
        InkCase{8, 0, Red, Black | Green | Blue, 22, 46},
        InkCase{0, 1, Pink, Black | Blue}, InkCase{1, 1, Green | Blue, Red | Black},
        InkCase{2, 1, Red | Green | Blue, Black}, InkCase{3, 1, Green | Blue, Red | Black},
        InkCase{4, 1, Red | Green | Blue, Black}, InkCase{5, 1, Red | Green, Blue | Black},
        InkCase{6, 1, Red | Green, Blue | Black}, InkCase{7, 1, Blue, Red | Green | Black},
        InkCase{8, 1, Red | Green | Blue, Black},
        InkCase{0, 2, Red | Green | Blue, 0}, InkCase{1, 2, Green, Red | Blue},
        InkCase{2, 2, Green, Red | Blue}, InkCase{3, 2, Green, Red | Blue}, InkCase{4, 2, Green | Red, Blue},
        InkCase{5, 2, Green, Red | Blue}, InkCase{6, 2, Green | Red, Blue}, InkCase{7, 2, Green, Red | Blue},
        InkCase{8, 2, Green | Red, Blue},
        InkCase{0, 3, Black, Red | Green | Blue}, InkCase{1, 3, Black, Red | Green | Blue},
        InkCase{2, 3, Black, Red | Green | Blue}, InkCase{3, 3, Black, Red | Green | Blue},
        InkCase{5, 3, Green, Red | Blue | Black}, InkCase{6, 3, Red, Green | Blue | Black}),
    [](const auto& info) {
        // The top row belongs in the name because a face can appear twice, as r0c0y0 and r0c0y22,
        // and gtest needs names that differ within a suite.
        const InkCase& c = info.param;
        // One format call: GCC 12 warns (wrongly) on a chain of string additions here.
        return QStringLiteral("r%1c%2y%3").arg(c.row).arg(c.col).arg(c.top).toStdString();
    });

// ---------------------------------------------------------------------------
// Board background

TEST(AssetBoard, FlatGreen) {
    // The same felt as the empty place in the tile sheets, so a place without a tile shows no edge
    // against the board.
    const QImage image = loadRgb("board_bg.png");
    ASSERT_EQ(image.size(), QSize(749, 549));
    EXPECT_TRUE(allEqual(image, image.rect(), kFelt));
}

// ---------------------------------------------------------------------------
// Buttons

struct ButtonFace {
    const char* name;
    // First and last column in the sheet, both inclusive: the width is x1 - x0 + 1.
    int x0, x1;
    int y;  // top of the normal face
    QRgb fill;
    // Whether the fill carries the kPeachDot pattern laid out by dotPlace().
    bool dotted;
};

// From new_deal on, neighbours share one frame column: new_deal ends at 190, where restart begins.
// Between give_up and new_deal lie 27 columns of felt.
const std::vector<ButtonFace> kBarFaces = {
    {"give_up", 0, 81, 0, kPeach, true},     {"new_deal", 109, 190, 0, kPeach, true},
    {"restart", 190, 271, 0, kPeach, true},  {"save", 271, 352, 0, kPeach, true},
    {"load", 352, 433, 0, kPeach, true},     {"high_score", 433, 514, 0, kPeach, true},
    {"help", 514, 595, 0, kPeach, true},     {"quit", 595, 676, 0, kPeach, true},
};
// y 58 comes after the bar's normal and pressed rows of 29 each. The first three faces share frame
// columns, but puzzle_quit ends at 243 and back_to_title starts beside it at 244.
const std::vector<ButtonFace> kLowerFaces = {
    {"puzzle_restart", 0, 81, 58, kApricot, false},
    {"puzzle_help", 81, 162, 58, kApricot, false},
    {"puzzle_quit", 162, 243, 58, kApricot, false},
    {"back_to_title", 244, 325, 58, kOrangeButton, false},
};

void PrintTo(const ButtonFace& f, std::ostream* os) { *os << f.name; }

// Dots fall on even rows, four pixels apart, shifted by two on every other such row: x 0, 4, 8 on
// row 0, then 2, 6, 10 on row 2, and row 4 as row 0. The coordinates are the sheet's, so the
// pattern does not start afresh at each button.
bool dotPlace(int x, int y) { return y % 2 == 0 && x % 4 == 2 * ((y / 2) % 2); }

class AssetButtons : public ::testing::TestWithParam<ButtonFace> {
protected:
    void SetUp() override {
        sheet = loadRgb("buttons.png");
        ASSERT_EQ(sheet.size(), QSize(677, 116));
    }
    QImage sheet;
};

TEST_P(AssetButtons, FrameAndFill) {
    const ButtonFace& f = GetParam();
    const QRect face(f.x0, f.y, f.x1 - f.x0 + 1, 29);
    EXPECT_EQ(face.width(), 82);
    EXPECT_TRUE(ringIs(sheet, face, 1, kBlack));
    // Next to the frame there is never text: fill, or the dots on the bar.
    for (int y = face.top() + 1; y < face.bottom(); ++y)
        for (int x = face.left() + 1; x < face.right(); ++x) {
            // The three pixels inside the frame. With the frame they make up the 4 pixels that the
            // navy ring covers on the pressed face, so text here would be cut.
            const bool band = x < face.left() + 4 || x > face.right() - 4 || y < face.top() + 4 || y > face.bottom() - 4;
            const QRgb c = at(sheet, x, y);
            const bool dot = f.dotted && dotPlace(x, y);
            if (band) {
                ASSERT_EQ(hex(c), hex(dot ? kPeachDot : f.fill)) << "(" << x << ", " << y << ")";
            } else if (dot) {
                // In the label area ink may cover a dot, so the pixel can be dot or ink, but plain
                // fill means that the dot was left out.
                ASSERT_NE(hex(c), hex(f.fill)) << "a dot is missing at (" << x << ", " << y << ")";
            } else {
                ASSERT_NE(hex(c), hex(kPeachDot)) << "a dot out of place at (" << x << ", " << y << ")";
            }
        }
}

TEST_P(AssetButtons, LabelIsCentredAndClearOfThePressedFrame) {
    const ButtonFace& f = GetParam();
    // The 80 x 27 pixels inside the frame. The dots are excluded along with the fill, or they
    // would stretch the ink box across the whole face.
    const QRect inner(f.x0 + 1, f.y + 1, f.x1 - f.x0 - 1, 27);
    const QRect ink = inkBox(sheet, inner, [&f](QRgb c) { return c != f.fill && c != kPeachDot; });
    ASSERT_FALSE(ink.isEmpty()) << "no label";
    // Told by its fill, this label has an ink and limits of its own: it must stay within a 65 x 11
    // box that starts 8 columns and 10 rows into the face.
    const bool backTitle = f.fill == kOrangeButton;
    if (backTitle) {
        EXPECT_TRUE(QRect(252, 68, 65, 11).contains(ink)) << ink.x() << "," << ink.y() << " " << ink.width() << "x"
                                                          << ink.height();
        EXPECT_GE(ink.height(), 9);
        EXPECT_GE(count(sheet, ink, [](QRgb c) { return c == kTitleInk; }), 20);
    } else {
        // The pressed ring covers offsets 0 to 3 from each side, so ink that starts at offset 5
        // keeps at least one clear column beside it.
        EXPECT_GE(ink.left(), f.x0 + 5);
        EXPECT_LE(ink.right(), f.x1 - 5);
        EXPECT_GE(ink.height(), 12);
        EXPECT_LE(ink.height(), 16);
        // For give_up the middle of the face is 40.5, so the middle of the ink may lie from 39 to
        // 42.
        EXPECT_NEAR((ink.left() + ink.right()) / 2.0, (f.x0 + f.x1) / 2.0, 1.5);
        EXPECT_NEAR((ink.top() + ink.bottom()) / 2.0, f.y + 14.0, 1.5);
        EXPECT_GE(count(sheet, ink, [](QRgb c) { return qRed(c) < 40 && qGreen(c) < 40 && qBlue(c) < 40; }), 20)
            << "the label is not black";
    }
}

// The pressed face is the normal one with a 4-px navy ring: everything inside
// stays put, pixel for pixel.
TEST_P(AssetButtons, PressedFaceAddsOnlyTheNavyRing) {
    const ButtonFace& f = GetParam();
    // The pressed face lies one face height below the normal one. As 29 is odd, dotPlace() does
    // not fit these rows; comparing with the normal face carries the dots along.
    const int dy = 29;
    const QRect face(f.x0, f.y + dy, f.x1 - f.x0 + 1, 29);
    EXPECT_TRUE(ringIs(sheet, face, 4, kNavy));
    for (int y = face.top() + 4; y <= face.bottom() - 4; ++y)
        for (int x = face.left() + 4; x <= face.right() - 4; ++x)
            ASSERT_EQ(hex(at(sheet, x, y)), hex(at(sheet, x, y - dy))) << "(" << x << ", " << y << ")";
}

// Each table has its own prefix, so a filter can pick Bar/ or Lower/ alone. The names hold only
// letters and underscores and need no trimming.
INSTANTIATE_TEST_SUITE_P(Bar, AssetButtons, ::testing::ValuesIn(kBarFaces),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Lower, AssetButtons, ::testing::ValuesIn(kLowerFaces),
                         [](const auto& info) { return std::string(info.param.name); });

// Pressed rings are 4 pixels wide. Where two faces share a frame column, as at 190, the rings
// overlap in it and span 7 columns, 187 to 193. At 243 and 244 two separate frames meet, so there
// the span is 8 columns, 240 to 247.
TEST(AssetButtonSheet, PlainAreas) {
    const QImage sheet = loadRgb("buttons.png");
    ASSERT_EQ(sheet.size(), QSize(677, 116));
    EXPECT_TRUE(allEqual(sheet, QRect(82, 0, 27, 58), kFelt)) << "green block, both rows";
    EXPECT_TRUE(allEqual(sheet, QRect(326, 58, 351, 58), kWhite)) << "right of the lower rows";
    // Shared frame columns belong to both neighbours: navy from both sides
    // when pressed.
    for (int x : {190, 271, 352, 433, 514, 595})
        EXPECT_TRUE(allEqual(sheet, QRect(x - 3, 29, 7, 29), kNavy)) << "between pressed faces at " << x;
    for (int x : {81, 162}) EXPECT_TRUE(allEqual(sheet, QRect(x - 3, 87, 7, 29), kNavy)) << "at " << x;
    EXPECT_TRUE(allEqual(sheet, QRect(240, 87, 8, 29), kNavy)) << "quit and back-to-title side by side";
    EXPECT_TRUE(allEqual(sheet, QRect(243, 58, 2, 29), kBlack));
}

TEST(AssetButtonSheet, BackToTitleFacesAreCutFromTheSheet) {
    const QImage sheet = loadRgb("buttons.png");
    const struct {
        const char* name;
        int y;
    } cases[] = {{"back_title.png", 58}, {"back_title_pressed.png", 87}};
    // Rows 58 and 87 are the normal and pressed faces, 29 apart. Both sides come from loadRgb(),
    // which matters because QImages of different formats never compare equal.
    for (const auto& c : cases) {
        const QImage face = loadRgb(c.name);
        ASSERT_EQ(face.size(), QSize(82, 29)) << c.name;
        EXPECT_EQ(face, sheet.copy(244, c.y, 82, 29)) << c.name;
    }
}

// ---------------------------------------------------------------------------
// Spare faces

struct SpareCase {
    const char* normal;
    const char* pressed;
};

void PrintTo(const SpareCase& c, std::ostream* os) { *os << c.normal; }

class AssetSpareFaces : public ::testing::TestWithParam<SpareCase> {};

TEST_P(AssetSpareFaces, PressedIsTheNormalFaceInABlackFrame) {
    const QImage normal = loadRgb(GetParam().normal);
    const QImage pressed = loadRgb(GetParam().pressed);
    ASSERT_FALSE(normal.isNull());
    ASSERT_FALSE(pressed.isNull());
    ASSERT_EQ(pressed.width(), normal.width());
    // The pressed picture may be the taller one: close_pressed.png has 27 rows and
    // close_normal.png 26.
    ASSERT_GE(pressed.height(), normal.height());
    const int w = normal.width(), h = normal.height();

    // A plain peach border, so the black frame of the pressed face hides no part of the label.
    EXPECT_TRUE(ringIs(normal, normal.rect(), 3, kPeach)) << "the normal face has no frame";
    EXPECT_TRUE(ringIs(pressed, pressed.rect(), 3, kBlack));
    // Sized from the pressed picture and counted from the top in both. For the close button that
    // is 21 rows, 3 to 23.
    const QRect inside(3, 3, w - 6, pressed.height() - 6);
    // QImage::copy() fills what lies outside the picture with zero pixels, so without this check a
    // size error would look like a difference in the artwork.
    ASSERT_LE(inside.bottom(), h - 1);
    EXPECT_EQ(pressed.copy(inside), normal.copy(inside));

    const QRect ink = inkBox(normal, normal.rect(), [](QRgb c) { return c != kPeach; });
    ASSERT_FALSE(ink.isEmpty());
    // Leaves at least one clear pixel between the label and the frame.
    EXPECT_TRUE(inside.adjusted(1, 1, -1, -1).contains(ink));
    EXPECT_NEAR((ink.left() + ink.right()) / 2.0, (w - 1) / 2.0, 1.5);
    EXPECT_NEAR((ink.top() + ink.bottom()) / 2.0, (h - 1) / 2.0, 1.5);
    EXPECT_GE(count(normal, ink, [](QRgb c) { return qRed(c) < 40 && qGreen(c) < 40 && qBlue(c) < 40; }), 20);
}

INSTANTIATE_TEST_SUITE_P(All, AssetSpareFaces,
                         ::testing::Values(SpareCase{"ok_normal.png", "ok_pressed.png"},
                                           SpareCase{"next_normal.png", "next_pressed.png"},
                                           SpareCase{"close_normal.png", "close_pressed.png"}),
                         [](const auto& info) {
                             // "ok_normal.png" gives the test name "ok".
                             std::string n = info.param.normal;
                             return n.substr(0, n.find('_'));
                         });

TEST(AssetSpareFaces, OkLabelIsLarge) {
    const QImage ok = loadRgb("ok_normal.png");
    // A missing picture gives an empty box with sides of 0, so the limits below fail without a
    // separate null check.
    const QRect ink = inkBox(ok, ok.rect(), [](QRgb c) { return c != kPeach; });
    EXPECT_GE(ink.height(), 17);
    EXPECT_GE(ink.width(), 40);
}

// ---------------------------------------------------------------------------
// Title

struct TitleArea {
    const char* name;
    QRect box;
    std::vector<QRgb> colours;  // each must appear
    int minWidth, minHeight;    // of the ink
};

class AssetTitle : public ::testing::Test {
protected:
    void SetUp() override {
        title = loadRgb("title.png");
        ASSERT_EQ(title.size(), QSize(749, 549));
    }
    QImage title;
    // The order matters: LetteringFillsItsBoxInItsColours takes the tag line as areas[2]. The
    // boxes include both corner points, so the first is 125 x 130 pixels.
    const std::vector<TitleArea> areas = {
        {"霧", QRect(QPoint(159, 74), QPoint(283, 203)), {kMagenta, kPalePink, kLavender}, 100, 100},
        {"谷", QRect(QPoint(460, 74), QPoint(574, 203)), {kMagenta, kPalePink, kLavender}, 95, 100},
        {"tag line", QRect(QPoint(205, 473), QPoint(548, 508)), {kBlue, kLavender, kGrey}, 280, 18},
    };
};

// The menu box lies between the lettering above and the tag line below, so the loop already covers
// it. The separate check at the end still guards it if one of the areas is enlarged over it.
TEST_F(AssetTitle, BlackOutsideTheLettering) {
    for (int y = 0; y < title.height(); ++y)
        for (int x = 0; x < title.width(); ++x) {
            const bool inArea = std::any_of(areas.begin(), areas.end(), [&](const TitleArea& a) {
                return a.box.contains(x, y);
            });
            if (!inArea) {
                ASSERT_EQ(hex(at(title, x, y)), hex(kBlack)) << "(" << x << ", " << y << ")";
            }
        }
    // Where the menu is printed at run time.
    EXPECT_TRUE(allEqual(title, QRect(QPoint(269, 255), QPoint(479, 442)), kBlack));
}

TEST_F(AssetTitle, LetteringFillsItsBoxInItsColours) {
    for (const TitleArea& a : areas) {
        SCOPED_TRACE(a.name);
        const QRect ink = inkBox(title, a.box, [](QRgb c) { return c != kBlack; });
        EXPECT_GE(ink.width(), a.minWidth);
        EXPECT_GE(ink.height(), a.minHeight);
        // Only exact matches count, so blended edge pixels do not help a colour reach its 30.
        for (QRgb colour : a.colours)
            EXPECT_GE(count(title, a.box, [colour](QRgb c) { return c == colour; }), 30) << hex(colour);
    }
    // Column 374 is the middle of the 749-pixel picture, whose columns run from 0 to 748.
    const QRect line = inkBox(title, areas[2].box, [](QRgb c) { return c != kBlack; });
    EXPECT_NEAR((line.left() + line.right()) / 2.0, 374.0, 4.0) << "tag line centred";
}

// ---------------------------------------------------------------------------
// Icon

TEST(AssetIcon, IndexedFlowerOnTransparentGround) {
    // load() keeps the palette and the transparency that this test is about; loadRgb() would lose
    // both.
    const QImage icon = load("icon.png");
    ASSERT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(icon.format(), QImage::Format_Indexed8);
    EXPECT_LE(icon.colorCount(), 256);
    const QList<QRgb> table = icon.colorTable();
    EXPECT_TRUE(std::any_of(table.begin(), table.end(), [](QRgb c) { return qAlpha(c) == 0; }));
    for (QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
        EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << corner.x() << "," << corner.y();

    // Pale pink petals round a darker heart.
    const QRgb petal = icon.pixel(16, 6);
    EXPECT_EQ(qAlpha(petal), 255);
    EXPECT_GT(qRed(petal), 230);
    EXPECT_GT(qBlue(petal), 180);
    EXPECT_GT(qGreen(petal), 150);
    const QRgb heart = icon.pixel(14, 16);
    // Checked before the darkness, because a transparent pixel can hold black and would pass as a
    // dark heart.
    EXPECT_EQ(qAlpha(heart), 255);
    EXPECT_LT(qGray(heart), qGray(petal) - 60);
}

}  // namespace
