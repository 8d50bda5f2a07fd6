/*
 * Checks the way a tile face takes to the window: from the sheets Picture1 and Picture2 into the
 * off-screen boards Picture6 and Picture4, then from Picture6 to the window's own surface.
 * Expected pictures are mostly cut out with kiri::cellPosition and kiri::chooseFace, so these
 * tests cover the copying and its order and not the positions those two give. Each test gets a new
 * window, and only the one that counts paint events shows it. The last test covers what
 * newBoardReset clears before a board is drawn.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "window/form1.h"
#include "tests/support.h"

namespace {

class BoardDrawing : public FormTest {
protected:
    // The sheet is passed in because the same kind is looked up on both: Picture1 for the normal
    // board, Picture2 for the selected one.
    QImage face(platform::PictureBox* sheet, int16_t kind) {
        int16_t sx = 0, sy = 0;
        kiri::chooseFace(kind, sx, sy);
        return sheet->surface().image().copy(sx, sy, 39, 51);
    }
    static QImage cellOf(const QImage& image, int16_t cell) {
        int x, y;
        kiri::cellPosition(cell, x, y);
        return image.copy(x, y, 39, 51);
    }
};

}  // namespace

TEST_F(BoardDrawing, CellDrawCopiesTheFaceIntoBothOffScreenBoardsOnly) {
    const QImage before = form->windowSurface().image();
    // With faces of 39 by 51, the sheet position (78, 51) is the third face of the second row.
    form->cellDraw(18, 78, 51);
    EXPECT_EQ(cellOf(form->Picture6->surface().image(), 18),
              form->Picture1->surface().image().copy(78, 51, 39, 51));
    EXPECT_EQ(cellOf(form->Picture4->surface().image(), 18),
              form->Picture2->surface().image().copy(78, 51, 39, 51));
    // The window's surface stays as it was until windowCopy runs.
    EXPECT_EQ(form->windowSurface().image(), before);
}

TEST_F(BoardDrawing, WindowCopyShowsTheNormalBoardCutAtTheClientArea) {
    form->cellDraw(135, 0, 0);
    form->windowCopy();
    EXPECT_EQ(form->windowSurface().image(), form->Picture6->surface().image().copy(0, 0, 723, 542));
    // Cell 135, the last, covers x 652 to 690 and y 447 to 497, so (691, 498) is the first pixel
    // diagonally past the board and (27, 89) the last one before cell 0. The other two are the
    // corners of the client area.
    for (QPoint ground : {QPoint(0, 0), QPoint(27, 89), QPoint(691, 498), QPoint(722, 541)})
        EXPECT_EQ(form->windowSurface().image().pixel(ground), kEmptyGreen) << ground.x();
}

TEST_F(BoardDrawing, FullRedrawDrawsEveryCellFromTheBoard) {
    form->newBoardReset(NewBoard::Restart);
    // Each of the 34 kinds comes up four times over the 136 cells.
    for (int c = 0; c < kiri::kCells; ++c) form->board[c] = static_cast<int16_t>(c % 34);
    form->board[7] = 100;
    form->board[5] = 34;    // unknown: shows the face of the cell drawn before it
    form->board[60] = -3;
    form->fullRedraw();
    const QImage& screen = form->windowSurface().image();
    for (int16_t c = 0; c < kiri::kCells; ++c) {
        int16_t kind = form->board[c];
        // Both unknown kinds follow a cell with a known one: cell 5 shows kind 4, and cell 60
        // shows the 25 of cell 59 (59 % 34). This holds only while the cells are drawn in
        // ascending order.
        if (c == 5) kind = form->board[4];
        if (c == 60) kind = form->board[59];
        ASSERT_EQ(cellOf(screen, c), face(form->Picture1, kind)) << "cell " << c;
        ASSERT_EQ(cellOf(form->Picture4->surface().image(), c), face(form->Picture2, kind)) << c;
    }
    // An emptied cell is bare board.
    const QImage empty = cellOf(screen, 7);
    // Checked against the colour itself, since the comparison above would also pass if the sheet's
    // empty face were wrong.
    for (int y = 0; y < 51; ++y)
        for (int x = 0; x < 39; ++x) ASSERT_EQ(empty.pixel(x, y), kEmptyGreen);
    EXPECT_EQ(form->board[5], 34);  // the value stays as it was
}

TEST_F(BoardDrawing, AnUnknownKindInCellZeroShowsTheFirstCharacter) {
    form->newBoardReset(NewBoard::Restart);
    // No cell is drawn before cell 0, so kind 0 is expected. With 9 everywhere else, a face
    // borrowed from another cell would show as a difference.
    form->board.fill(9);
    form->board[0] = 34;
    form->fullRedraw();
    EXPECT_EQ(cellOf(form->windowSurface().image(), 0), face(form->Picture1, 0));
}

TEST_F(BoardDrawing, RefreshesCostScreenWorkOnlyForWhatIsSeen) {
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    PaintCounter offscreen, window;
    // The counters go on after the window is exposed, so its first paint is not counted.
    form->Picture6->installEventFilter(&offscreen);
    form->Picture4->installEventFilter(&offscreen);
    form->installEventFilter(&window);
    form->newBoardReset(NewBoard::Restart);
    form->fullRedraw();
    EXPECT_EQ(offscreen.paints, 0);
    // No events are processed before this line, so the single paint has to happen within the calls
    // above, one for the whole board and not one for each cell.
    EXPECT_EQ(window.paints, 1);
}

TEST_F(BoardDrawing, NewBoardResetInEachOfItsForms) {
    struct Case {
        NewBoard who;
        bool entryrank, removalCount, gameover, puzzleno;  // whether each is reset
    };
    // Load keeps all four values, Restart clears the removal count alone, and only Deal clears the
    // puzzle number.
    const Case cases[] = {
        {NewBoard::Deal, true, true, true, true},
        {NewBoard::Restart, false, true, false, false},
        {NewBoard::Load, false, false, false, false},
        {NewBoard::PuzzleStart, true, true, true, false},
        {NewBoard::PuzzleRestart, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.who));
        Form1& f = *form;
        // Every field gets a value that no reset gives it, so one left alone is told from one
        // cleared.
        f.sheetx = f.sheety = 5;
        f.entryrank = 3;
        f.board.fill(7);
        f.hovercell = 40;
        f.kindcount.fill(2);
        f.selkind = 12;
        f.firstcell = f.resultkind = f.secondcell = f.suitshift = f.sumkind = f.secondkind = 9;
        f.samecount = 3;
        f.idx = 77;
        f.gameover = 1;
        f.puzzleno = 4;
        f.helppage = 6;
        f.newBoardReset(c.who);
        EXPECT_EQ(f.sheetx, 0);
        EXPECT_EQ(f.sheety, 0);
        EXPECT_EQ(f.entryrank, c.entryrank ? 0 : 3);
        for (int i = 0; i < kiri::kCells; ++i) ASSERT_EQ(f.board[i], 0) << i;
        // The count sits in the board array behind the cells but is not always cleared with them,
        // so it still holds the 7 of the fill where it is kept.
        EXPECT_EQ(f.board[kiri::kRemovalCount], c.removalCount ? 0 : 7);
        EXPECT_EQ(f.hovercell, 0);
        for (int16_t n : f.kindcount) EXPECT_EQ(n, 0);
        EXPECT_EQ(f.selkind, 200);
        for (int16_t v : {f.firstcell, f.resultkind, f.secondcell, f.suitshift, f.sumkind,
                          f.secondkind, f.samecount, f.idx})
            EXPECT_EQ(v, 0);
        EXPECT_EQ(f.gameover, c.gameover ? 0 : 1);
        EXPECT_EQ(f.puzzleno, c.puzzleno ? 0 : 4);
        // No form of the reset touches the help page.
        EXPECT_EQ(f.helppage, 6);
    }
}
