// The move rules played through the mouse: which rule a pair meets, the board
// and window it leaves, and the four-copies limit.
#include <gtest/gtest.h>

#include <QTest>

#include "core/rules.h"
#include "window/form1.h"
#include "core/state.h"
#include "tests/support.h"

namespace {

using MoveRules = PlayTest;

constexpr int E = kiri::kEmpty;

// Same-suit result by the numbers: N up to 9 stays, 10 is the white dragon,
// above that N - 10, in the suit of the pair.
int byNumbers(int a, int b) {
    // Kinds count from 0 and numbers from 1, nine kinds to a suit. Kinds 12 and 14 are circles 4
    // and 6, which add up to 10 and give kind 31.
    const int suit = a / 9, n = a % 9 + 1 + b % 9 + 1;
    if (n == 10) return 31;
    // Bamboo 7 + 8, kinds 24 and 25, make 15, so 5 remains and the kind is 18 + 5 - 1 = 22. The
    // largest sum is 18, so taking off 10 once is enough.
    return 9 * suit + (n <= 9 ? n : n - 10) - 1;
}

}  // namespace

// Two cells are neighbours when their indices differ by 1 or by 17, the length of a row. That
// makes 16 and 17 neighbours although one ends a row and the other starts the next, while 0 and
// 18, a diagonal, are not.
TEST(MoveArithmetic, AdjacencyIsIndexArithmeticOnly) {
    struct Case {
        int h, f;
        bool adjacent;
    } const cases[] = {{16, 17, true}, {17, 16, true}, {0, 17, true},  {34, 17, true},
                       {5, 4, true},   {0, 16, false}, {135, 0, false}, {0, 135, false},
                       {5, 7, false},  {18, 0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(kiri::adjacent(int16_t(c.h), int16_t(c.f)), c.adjacent) << c.h << " " << c.f;
}

// Runs all 81 ordered pairs of each suit on a bare GameState, without a window. The rules reach
// the merged kind in two ways, as sumkind and as a corrected resultkind, and both must agree with
// byNumbers.
TEST(MoveArithmetic, BothSameSuitPathsGiveTheKindByTheNumbers) {
    for (int suit = 0; suit < 3; ++suit)
        for (int a = 9 * suit; a < 9 * suit + 9; ++a)
            for (int b = 9 * suit; b < 9 * suit + 9; ++b) {
                GameState s;
                s.board.fill(kiri::kEmpty);
                s.selkind = int16_t(a);
                s.secondkind = int16_t(b);
                s.hantei();
                // The second path starts from the second tile's kind. The order matters: hoseiiti
                // first, then the suit shift is added, then hoseini corrects the shifted kind.
                s.resultkind = int16_t(b);
                s.hoseiiti();
                s.resultkind = int16_t(s.resultkind + s.suitshift);
                s.hoseini();
                EXPECT_EQ(s.sumkind, byNumbers(a, b)) << a << " + " << b;
                EXPECT_EQ(s.resultkind, s.sumkind) << a << " + " << b;
                // The board is empty, so no copy of the result can be found, whatever the pair.
                EXPECT_EQ(s.samecount, 0);
            }
}

TEST_F(MoveRules, EachPairGivesTheBoardAndWindowTheRulesGive) {
    // Cell f is clicked first and holds k1; cell h follows and holds k2. A wind beside a suit
    // tile, a dragon or another wind takes both away. Otherwise a dragon goes and the other tile
    // ends on the dragon's cell, whichever was clicked first; of two dragons the first clicked
    // takes the second's cell. Two different suits with the same number give that number in the
    // third suit.
    struct Case {
        const char* what;
        int k1, f, k2, h;
        int firstAfter, secondAfter, removed;  // removed -1: nothing happens
    } const cases[] = {
        {"characters 3 + 5", 2, 40, 4, 41, E, 7, 1},
        {"circles 4 + 6 give the white dragon", 12, 40, 14, 23, E, 31, 1},
        {"bamboo 7 + 8", 24, 40, 25, 57, E, 22, 1},
        {"characters 9 + 9", 8, 40, 8, 39, E, 7, 1},
        {"circles 5 + 5", 13, 40, 13, 41, E, 31, 1},
        {"characters 3 and circles 3: test 5", 2, 40, 11, 41, E, 20, 1},
        {"characters 3 and bamboo 3: test 6", 2, 40, 20, 41, E, 11, 1},
        {"circles 3 and characters 3: test 7", 11, 40, 2, 41, E, 20, 1},
        {"circles 3 and bamboo 3: test 8", 11, 40, 20, 41, E, 2, 1},
        {"bamboo 3 and circles 3: test 9", 20, 40, 11, 41, E, 2, 1},
        {"bamboo 3 and characters 3: test 10", 20, 40, 2, 41, E, 11, 1},
        {"east beside red: both go", 27, 40, 33, 41, E, E, 2},
        {"red beside north: both go", 33, 40, 30, 23, E, E, 2},
        {"east beside characters 5", 27, 40, 4, 57, E, E, 2},
        {"characters 5 beside south", 4, 40, 28, 39, E, E, 2},
        {"west beside north", 29, 40, 30, 41, E, E, 2},
        {"end of a row touches the next", 27, 16, 0, 17, E, E, 2},
        {"start of a row touches the last", 2, 17, 29, 16, E, E, 2},
        {"east far from red: east takes its cell", 27, 40, 33, 90, E, 27, 1},
        {"red far from east: east onto red's cell", 33, 40, 27, 90, 27, E, 1},
        {"red then circles 5, far", 33, 40, 13, 90, 13, E, 1},
        {"red then circles 5, beside", 33, 40, 13, 41, 13, E, 1},
        {"circles 5 then green, far", 13, 40, 32, 90, E, 13, 1},
        {"circles 5 then green, beside", 13, 40, 32, 41, E, 13, 1},
        {"white then red: test 11", 31, 40, 33, 41, E, 31, 1},
        {"white then red, far", 31, 40, 33, 90, E, 31, 1},
        {"dragon move empties cell 0", 5, 0, 33, 100, E, 5, 1},
        {"dragon move onto cell 135", 32, 135, 9, 3, 9, E, 1},
        {"east far from south", 27, 40, 28, 90, -1, -1, -1},
        {"characters 3 beside circles 4", 2, 40, 12, 41, -1, -1, -1},
        {"characters 3 far from characters 5", 2, 40, 4, 90, -1, -1, -1},
        {"cells 0 and 16 are no neighbours", 2, 0, 4, 16, -1, -1, -1},
        {"cells 135 and 0 are no neighbours", 27, 135, 2, 0, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The count starts at 10 instead of 0, so a move has to add to it and cannot pass by
        // setting it to 1 or 2.
        layBoard({{c.f, c.k1}, {c.h, c.k2}}, 10);
        clickCell(c.f);
        // Taken after the first click, so it includes the selected look of cell f. A second click
        // that does nothing must leave that look and the selection in place.
        const QImage before = form->windowSurface().image();
        PaintCounter paints;
        // Installed only now, so that paints from the first click are not counted.
        form->installEventFilter(&paints);
        clickCell(c.h);
        form->removeEventFilter(&paints);
        // One window copy for each changed cell, none for a click that does nothing.
        EXPECT_EQ(paints.paints, c.removed < 0 ? 0 : 2);
        if (c.removed < 0) {
            EXPECT_EQ(form->selkind, c.k1);
            EXPECT_EQ(form->board[c.f], c.k1);
            EXPECT_EQ(form->board[c.h], c.k2);
            EXPECT_EQ(form->board[kiri::kRemovalCount], 10);
            EXPECT_EQ(form->windowSurface().image(), before);
            continue;
        }
        EXPECT_EQ(form->selkind, kiri::kNothingSelected);
        // The two cells stay recorded after the move; selkind alone tells that the selection is
        // over.
        EXPECT_EQ(form->firstcell, c.f);
        EXPECT_EQ(form->secondcell, c.h);
        EXPECT_EQ(form->board[c.f], c.firstAfter);
        EXPECT_EQ(form->board[c.h], c.secondAfter);
        EXPECT_EQ(form->board[kiri::kRemovalCount], 10 + c.removed);
        // The change must reach the window and both board pictures: Picture6 with the plain faces
        // and Picture4 with the selected ones. A picture left behind would bring back an old face
        // when it is next copied from.
        for (int cell : {c.f, c.h}) {
            const int kind = form->board[cell];
            EXPECT_EQ(windowCell(cell), face(false, kind)) << "window, cell " << cell;
            int x, y;
            kiri::cellPosition(int16_t(cell), x, y);
            EXPECT_EQ(form->Picture6->surface().image().copy(x, y, 39, 51), face(false, kind));
            EXPECT_EQ(form->Picture4->surface().image().copy(x, y, 39, 51), face(true, kind));
        }
        // With nothing selected a right press does nothing.
        const QImage after = form->windowSurface().image();
        clickCell(c.h, Qt::RightButton);
        EXPECT_EQ(form->windowSurface().image(), after);
    }
}

TEST_F(MoveRules, TheFourCopiesLimitCountsTheResultKindOnTheBoard) {
    // Characters 3 on cell 40 merge with characters 5 on 41 into characters 8
    // unless four of those already lie on the board. The count runs over every
    // cell, the first and the last included, and not over the removal count.
    struct Case {
        const char* what;
        std::vector<int> copies;  // cells holding characters 8
        int removed;              // the removal count, which may equal the kind
        bool made;
    } const cases[] = {
        {"none", {}, 0, true},
        {"three", {100, 102, 104}, 0, true},
        {"four", {100, 102, 104, 106}, 0, false},
        {"four, one on cell 0", {0, 100, 102, 104}, 0, false},
        {"four, one on cell 135", {100, 102, 104, kiri::kCells - 1}, 0, false},
        {"three and a removal count of 7", {0, 102, kiri::kCells - 1}, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::pair<int, int>> tiles = {{40, 2}, {41, 4}};
        for (int cell : c.copies) tiles.push_back({cell, 7});
        // In the last case the removal count is 7, the same number as the kind of characters 8.
        // Counting that entry as a cell would make four copies out of three and refuse the merge.
        layBoard(tiles, c.removed);
        clickCell(40);
        clickCell(41);
        EXPECT_EQ(form->board[41], c.made ? 7 : 4);
        EXPECT_EQ(form->board[40], c.made ? E : 2);
        EXPECT_EQ(form->board[kiri::kRemovalCount], c.removed + (c.made ? 1 : 0));
        // A refusal keeps the first tile selected, so its kind 2 stays in selkind and cell 40
        // keeps the selected face.
        EXPECT_EQ(form->selkind, c.made ? kiri::kNothingSelected : 2);
        // Holds the copies found before the merge; the tile just made is not added.
        EXPECT_EQ(form->samecount, int(c.copies.size()));
        EXPECT_EQ(windowCell(40), face(!c.made, c.made ? E : 2));
    }
}

// samecount is not counted afresh for each second click. Once it has reached 4, merges stay
// refused until the selection ends, even when the next result has no copy on the board.
TEST_F(MoveRules, ARefusalHoldsForTheWholeSelectionUntilACancel) {
    // Four characters 8 on the board; beside characters 3 lie characters 5,
    // circles 3 (giving bamboo 3, none on the board) and east.
    layBoard({{40, 2}, {41, 4}, {23, 11}, {39, 27}, {100, 7}, {101, 7}, {102, 7}, {103, 7}}, 0);
    clickCell(40);
    clickCell(41);
    EXPECT_EQ(form->samecount, 4);
    // Cell 23 lies right above 40, since 40 - 17 = 23, so adjacency is not what stops this merge.
    clickCell(23);
    EXPECT_EQ(form->board[23], 11) << "the cross-suit merge is refused too";
    EXPECT_EQ(form->samecount, 4);
    EXPECT_EQ(form->selkind, 2);

    // A cancel starts the count again.
    clickCell(40, Qt::RightButton);
    EXPECT_EQ(form->samecount, 0);
    EXPECT_EQ(windowCell(40), face(false, 2));
    // The same pair as before now merges, which shows that only the old count stood in the way.
    // Characters 3 and circles 3 give bamboo 3, kind 20.
    clickCell(40);
    clickCell(23);
    EXPECT_EQ(form->board[23], 20);
    EXPECT_EQ(form->board[40], E);
    EXPECT_EQ(form->board[kiri::kRemovalCount], 1);
}

// The limit covers merges only, as neither of these moves makes a new tile. East on 39 goes
// together with characters 3 on 40; red on 90 goes and characters 3 takes its cell.
TEST_F(MoveRules, AfterARefusalWindsAndDragonsStillMove) {
    for (const auto& [other, cell, firstAfter, otherAfter] :
         {std::tuple{27, 39, E, E}, std::tuple{33, 90, E, 2}}) {
        layBoard({{40, 2}, {41, 4}, {cell, other}, {100, 7}, {101, 7}, {102, 7}, {103, 7}}, 0);
        clickCell(40);
        clickCell(41);
        // Stops here if the refusal dropped the selection, because the next click would then
        // select a tile instead of making a move.
        ASSERT_EQ(form->selkind, 2);
        clickCell(cell);
        EXPECT_EQ(form->board[40], firstAfter);
        EXPECT_EQ(form->board[cell], otherAfter);
        EXPECT_EQ(form->selkind, kiri::kNothingSelected);
        EXPECT_EQ(form->samecount, 4) << "only the next selection starts the count again";
    }
}
