// The cell under the pointer, and what a press on the window does with it.
#include <gtest/gtest.h>

#include <QTest>
#include <QWindow>
#include <functional>

#include "window/form1.h"
#include "tests/support.h"

namespace {

using Selection = PlayTest;

constexpr int kNone = kiri::kNothingSelected;

// The game from its start-up, worked through the window as the platform
// hands a player's mouse to it: Qt picks the control under the pointer.
class Uncovered : public PlayTest {
protected:
    QWindow* window() const { return form->windowHandle(); }
    void moveTo(QPoint at) {
        pointer = at;
        QTest::mouseMove(window(), at);
    }
    // A click where the pointer rests.
    void click(Qt::MouseButton button = Qt::LeftButton) { QTest::mouseClick(window(), button, {}, pointer); }
    void clickAt(QPoint at) {
        moveTo(at);
        click();
    }
    QPoint pointer;  // where the last move left it
};

// On the window: over cell 57 inside the title's first item; the normal
// bar's help and high-score buttons; the help's close and the OK button,
// over cells 129 and 133.
const QPoint kFirstItem(285, 275), kBarHelp(574, 43), kBarScores(493, 43), kHelpClose(449, 486),
    kOk(600, 460);

}  // namespace

// Cells are 39 by 51 pixels from (28, 90), 17 to a row and 8 rows deep, so cell = row * 17 +
// column. The point (690, 497) gives column 662 / 39 = 16 and row 407 / 51 = 7, hence 7 * 17 + 16
// = 135, while (691, 300) gives column 17, which is off the board. The point (27.5, 95) needs the
// floor: its offset of -0.5 would truncate to column 0, but it floors to -1 and so yields 136.
TEST_F(Selection, HitTestFindsTheCellByFloorAndOffTheBoardGives136) {
    struct Case {
        double x, y;
        int cell;
    } const cases[] = {
        {28, 90, 0},     {66, 140, 0},   {67, 90, 1},     {690, 497, 135}, {652, 447, 135},
        {691, 300, 136}, {27, 300, 136}, {300, 89, 136},  {300, 498, 136}, {27.5, 95, 136},
        {28, 89.9, 136}, {66.9, 140.9, 0}, {0, 0, 136},   {360, 300, 4 * 17 + 8},
    };
    for (const Case& c : cases) {
        // No row expects 77, so a move that left hovercell unwritten fails here instead of passing
        // on the previous row's value.
        form->hovercell = 77;
        sendMove(QPointF(c.x, c.y));
        EXPECT_EQ(form->hovercell, c.cell) << c.x << ", " << c.y;
    }
}

TEST_F(Selection, MovesOverChildControlsLeaveTheLastCell) {
    sendMove(centreOf(5));
    ASSERT_EQ(form->hovercell, 5);
    // The command bar lies over the window's top; the high-score panel, once
    // shown, over everything, its labels and name box included.
    form->Picture8->move(0, 0);
    form->Text1->show();
    for (QWidget* control : std::initializer_list<QWidget*>{
             form->Picture5, form->Picture8, form->Label3[2], form->Text1, form->Image1}) {
        // The point is in the control's own coordinates. Taken as a window point, (3, 3) is off
        // the board and would give 136, so a 5 shows that the hit test did not run.
        sendMove(control, QPointF(3, 3));
        EXPECT_EQ(form->hovercell, 5) << control->metaObject()->className();
    }
}

TEST_F(Selection, PressesDispatchByButtonAndWhatIsUnderThePointer) {
    // Cell 20 is row 1, column 3, and the empty cell 21 is its right-hand neighbour; cell 60 is
    // row 3, column 9.
    constexpr int kTile = 20, kOther = 60, kEmptyCell = 21;
    const QPoint offBoard(10, 520);
    struct Case {
        const char* what;
        bool held;  // kTile selected before the press
        Qt::MouseButton button;
        QPoint at;
        int selkind;  // afterwards
        int16_t tile = 12;  // kind at kTile
    } const cases[] = {
        {"left on a tile selects it", false, Qt::LeftButton, centreOf(kTile).toPoint(), 12},
        {"left on an empty cell", false, Qt::LeftButton, centreOf(kEmptyCell).toPoint(), kNone},
        {"left off the board", false, Qt::LeftButton, offBoard, kNone},
        {"right with nothing held", false, Qt::RightButton, centreOf(kTile).toPoint(), kNone},
        {"middle on a tile", false, Qt::MiddleButton, centreOf(kTile).toPoint(), kNone},
        {"left on the selected tile", true, Qt::LeftButton, centreOf(kTile).toPoint(), 12},
        // A dragon fits every tile at any distance, itself included, but for the guard.
        {"left on the selected dragon", true, Qt::LeftButton, centreOf(kTile).toPoint(), 31, 31},
        {"left on an empty cell while held", true, Qt::LeftButton, centreOf(kEmptyCell).toPoint(), 12},
        {"left off the board while held", true, Qt::LeftButton, offBoard, 12},
        {"left on a tile no rule fits", true, Qt::LeftButton, centreOf(kOther).toPoint(), 12},
        {"middle on another tile while held", true, Qt::MiddleButton, centreOf(kOther).toPoint(), 12},
        {"right off the board cancels", true, Qt::RightButton, offBoard, kNone},
        {"right on a tile cancels", true, Qt::RightButton, centreOf(kOther).toPoint(), kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Circles 4, and characters 2 far away: no rule fits the pair.
        layBoard({{kTile, c.tile}, {kOther, 1}}, 0);
        if (c.held) clickCell(kTile);
        ASSERT_EQ(form->selkind, c.held ? c.tile : kNone);
        // Set after the selecting click, because a change of selection zeroes the count. A 3 that
        // survives then marks a press that was ignored. The picture is taken this late for the
        // same reason: it must already show the held tile.
        form->samecount = 3;
        const QImage before = form->windowSurface().image();
        clickAt(c.at, c.button);
        EXPECT_EQ(form->selkind, c.selkind);
        // True when the press selected or cancelled: held and now none is true == true, not held
        // and now a kind is false == false. The other two combinations mean that the press had no
        // effect.
        const bool changed = (c.selkind == kNone) == c.held;
        if (changed) {
            EXPECT_EQ(form->samecount, 0);
            EXPECT_EQ(windowCell(kTile), face(c.selkind != kNone, c.tile));
        } else {
            EXPECT_EQ(form->samecount, 3);
            EXPECT_EQ(form->windowSurface().image(), before);
        }
        EXPECT_EQ(form->board[kTile], c.tile);
        EXPECT_EQ(form->board[kOther], 1);
    }
}

TEST_F(Selection, SelectingKeepsTheWindowsCellAndCancellingPutsItBack) {
    layBoard({{135, 33}}, 0);
    const QImage normal = windowCell(135);
    clickCell(135);
    EXPECT_EQ(form->selkind, 33);
    EXPECT_EQ(form->firstcell, 135);
    // Selecting saves the window's pixels in the top left corner of Picture3, and the cancel draws
    // from there. The cell's corner on the window is (28 + 16 * 39, 90 + 7 * 51) = (652, 447).
    EXPECT_EQ(form->Picture3->surface().image().copy(0, 0, 39, 51), normal);
    EXPECT_EQ(form->windowSurface().image().copy(652, 447, 39, 51), face(true, 33));
    // The cancel shows what was saved, not what the board holds now.
    form->board[135] = 0;
    clickAt(QPoint(5, 5), Qt::RightButton);
    EXPECT_EQ(windowCell(135), normal);
    EXPECT_EQ(form->selkind, kNone);
    // A cancel leaves firstcell as it was, so selkind alone tells whether a tile is held.
    EXPECT_EQ(form->firstcell, 135);
}

TEST_F(Selection, APressBeforeAnyMoveActsOnTheCellTheResetLeft) {
    layBoard({{0, 7}, {1, 8}}, 0);
    form->newBoardReset(NewBoard::Restart);
    form->board[0] = 7;
    form->board[1] = 8;
    // The press acts on the stored hovercell and not on its own position: (400, 400) lies in row
    // 6, column 9, which is cell 111, yet cell 0 gets selected.
    sendPress(Qt::LeftButton, QPointF(400, 400));
    EXPECT_EQ(form->selkind, 7);
    EXPECT_EQ(form->firstcell, 0);
}

TEST_F(Uncovered, WhatGoesFromUnderTheStillPointerLeavesTheBoardKnowingTheTileThere) {
    struct Case {
        const char* what;
        std::function<void()> steps;
        int cell;  // the next click, without a move, selects it
        bool thenClick = true;  // or the steps' own last press did
    } const cases[] = {
        {"the title's first item", [this] { clickAt(kFirstItem); }, 57},
        // Its second press lands on the board, as a press.
        {"a double-click on the first item",
         [this] {
             moveTo(kFirstItem);
             QTest::mouseDClick(window(), Qt::LeftButton, {}, kFirstItem);
         },
         57, false},
        {"the help opened from the bar closes",
         [this] {
             clickAt(kFirstItem);
             clickAt(kBarHelp);
             clickAt(kHelpClose);
         },
         129},
        {"the high-score panel from the bar closes",
         [this] {
             clickAt(kFirstItem);
             clickAt(kBarScores);
             clickAt(kOk);
         },
         133},
        // The pointer rests on the cleared message, which keeps the move
        // from the board, until the closing message's tick hides it.
        {"the cleared message goes",
         [this] {
             clickAt(kFirstItem);
             form->Label7->show();
             moveTo(centreOf(40).toPoint());
             EXPECT_EQ(form->hovercell, 57);
             form->idx = 1;
             form->Timer1_Timer();
         },
         40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startUp();
        c.steps();
        QCoreApplication::processEvents();
        if (c.thenClick) click();
        EXPECT_EQ(form->firstcell, c.cell);
        EXPECT_EQ(form->selkind, form->board[c.cell]);
        EXPECT_EQ(windowCell(c.cell), face(true, form->board[c.cell]));
        EXPECT_NE(windowCell(0), face(true, form->board[0])) << "cell 0 shows selected";
        EXPECT_EQ(screen(), stored()) << "the selection as the screen shows it";
    }
}
