// Every tile on screen is one 39 x 51 copy out of a tile sheet: cells are drawn
// into both off-screen boards, and the window shows whole copies of the normal one.
#include "window/form1.h"

using kiri::kFaceHeight;
using kiri::kFaceWidth;
using platform::BitBlt;

void Form1::faceChoice(int16_t kind) { kiri::chooseFace(kind, sheetx, sheety); }

void Form1::cellDrawNormal(int16_t cell, int16_t sx, int16_t sy) {
    int x, y;
    if (kiri::cellPosition(cell, x, y))
        BitBlt(Picture6->surface(), x, y, kFaceWidth, kFaceHeight, Picture1->surface(), sx, sy);
    Picture6->refresh();
}

void Form1::cellDrawSelected(int16_t cell, int16_t sx, int16_t sy) {
    int x, y;
    if (kiri::cellPosition(cell, x, y))
        BitBlt(Picture4->surface(), x, y, kFaceWidth, kFaceHeight, Picture2->surface(), sx, sy);
    Picture4->refresh();
}

void Form1::cellDraw(int16_t cell, int16_t sx, int16_t sy) {
    cellDrawNormal(cell, sx, sy);
    cellDrawSelected(cell, sx, sy);
}

void Form1::windowCopy() {
    BitBlt(windowSurface(), 0, 0, 793, 545, Picture6->surface(), 0, 0);
    refresh();
}

void Form1::drawAllCells() {
    for (idx = 0; idx < kiri::kCells; ++idx) {
        faceChoice(board[idx]);
        cellDraw(idx, sheetx, sheety);
    }
}

void Form1::fullRedraw() {
    drawAllCells();
    windowCopy();
}

void Form1::newBoardReset(NewBoard who) {
    sheetx = 0;
    sheety = 0;
    if (who == NewBoard::Deal || who == NewBoard::PuzzleStart || who == NewBoard::PuzzleRestart)
        entryrank = 0;
    // The load takes its removal count from the save file next.
    const int last = who == NewBoard::Load ? kiri::kCells - 1 : kiri::kRemovalCount;
    for (int i = 0; i <= last; ++i) board[i] = 0;
    hovercell = 0;
    kindcount.fill(0);
    selkind = kiri::kNothingSelected;
    firstcell = 0;
    resultkind = 0;
    secondcell = 0;
    suitshift = 0;
    sumkind = 0;
    secondkind = 0;
    samecount = 0;
    idx = 0;
    if (who == NewBoard::Deal || who == NewBoard::PuzzleStart || who == NewBoard::PuzzleRestart)
        gameover = 0;
    if (who == NewBoard::Deal) puzzleno = 0;
}
