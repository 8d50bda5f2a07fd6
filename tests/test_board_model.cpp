/*
 * Checks the two lookups behind drawing the board: chooseFace turns a kind into a face's place on
 * the sheet, and cellPosition turns a cell into a window pixel. Faces are 39 by 51 with nine to a
 * sheet row, so kind 30 lies at 3 * 39 = 117 and 3 * 51 = 153.
 */
#include <gtest/gtest.h>

#include "core/board.h"

TEST(BoardModel, FaceChoiceByKindRanges) {
    struct Case { int16_t kind; int16_t x, y; };
    const Case cases[] = {
        {0, 0, 0},      {8, 312, 0},     {9, 0, 51},      {17, 312, 51},   {18, 0, 102},
        {26, 312, 102}, {27, 0, 153},    {30, 117, 153},  {31, 156, 153},  {33, 234, 153},
        {100, 273, 153},
    };
    for (const Case& c : cases) {
        int16_t sx = -1, sy = -1;
        kiri::chooseFace(c.kind, sx, sy);
        EXPECT_EQ(sx, c.x) << "kind " << c.kind;
        EXPECT_EQ(sy, c.y) << "kind " << c.kind;
    }
}

TEST(BoardModel, FaceChoiceKeepsFaceForUnknownKinds) {
    for (int16_t kind : {int16_t(-1), int16_t(34), int16_t(99), int16_t(101), int16_t(200)}) {
        // These values belong to kind 12, so a reset to 0 would be noticed.
        int16_t sx = 117, sy = 51;
        kiri::chooseFace(kind, sx, sy);
        EXPECT_EQ(sx, 117) << kind;
        EXPECT_EQ(sy, 51) << kind;
    }
    // Nothing maps to the orange face.
    for (int16_t kind = -5; kind <= 205; ++kind) {
        // Set anew for each kind, because unknown kinds leave both values as they were.
        int16_t sx = 0, sy = 0;
        kiri::chooseFace(kind, sx, sy);
        EXPECT_FALSE(sx == 312 && sy == 153) << kind;
    }
}

TEST(BoardModel, CellPositions) {
    struct Case { int16_t cell; int x, y; };
    // Seventeen cells make a row: cell 67 is column 16 of row 3, so 28 + 16 * 39 = 652 and 90 + 3
    // * 51 = 243.
    const Case cases[] = {{0, 28, 90}, {16, 652, 90}, {17, 28, 141}, {67, 652, 243},
                          {68, 28, 294}, {135, 652, 447}};
    for (const Case& c : cases) {
        int x = -1, y = -1;
        ASSERT_TRUE(kiri::cellPosition(c.cell, x, y)) << c.cell;
        EXPECT_EQ(x, c.x) << c.cell;
        EXPECT_EQ(y, c.y) << c.cell;
    }
    // The last board pixel.
    int x, y;
    kiri::cellPosition(135, x, y);
    EXPECT_EQ(x + kiri::kFaceWidth - 1, 690);
    EXPECT_EQ(y + kiri::kFaceHeight - 1, 497);
    for (int16_t outside : {int16_t(-1), int16_t(136), int16_t(200)})
        EXPECT_FALSE(kiri::cellPosition(outside, x, y)) << outside;
}
