// The board is worked with the mouse alone: a move keeps the cell under the
// pointer, a press selects, tries a move or cancels.
#include <cmath>

#include "window/form1.h"

using kiri::kFaceHeight;
using kiri::kFaceWidth;
using platform::BitBlt;

void Form1::Form1_MouseMove(int, int, double x, double y) {
    const double r = std::floor((y - kiri::kBoardTop) / kFaceHeight);
    const double c = std::floor((x - kiri::kBoardLeft) / kFaceWidth);
    if (r >= 0 && r < kiri::kRows && c >= 0 && c < kiri::kColumns)
        hovercell = static_cast<int16_t>(kiri::kColumns * r + c);
    else
        hovercell = kiri::kNoCell;
}

void Form1::Form1_MouseDown(int button, int, double, double) {
    const bool onBoard = hovercell >= 0 && hovercell < kiri::kCells;
    if (button == platform::LeftButton) {
        if (onBoard && selkind == kiri::kNothingSelected && board[hovercell] != kiri::kEmpty)
            selectTile();
        else if (onBoard && selkind != kiri::kNothingSelected && board[hovercell] != kiri::kEmpty &&
                 hovercell != firstcell)
            moveAttempt();
    } else if (button == platform::RightButton) {
        if (selkind != kiri::kNothingSelected) cancelSelection();
    }
}

void Form1::selectTile() {
    int x, y;
    if (!kiri::cellPosition(hovercell, x, y)) return;  // the caller checked; keep it so
    selkind = board[hovercell];
    firstcell = hovercell;
    // What the window shows there now comes back on a cancel.
    BitBlt(Picture3->surface(), 0, 0, kFaceWidth, kFaceHeight, windowSurface(), x, y);
    Picture3->refresh();
    BitBlt(windowSurface(), x, y, kFaceWidth, kFaceHeight, Picture4->surface(), x, y);
    samecount = 0;
    refresh();
}

void Form1::cancelSelection() {
    int x = 0, y = 0;
    kiri::cellPosition(firstcell, x, y);
    BitBlt(windowSurface(), x, y, kFaceWidth, kFaceHeight, Picture3->surface(), 0, 0);
    refresh();
    selkind = kiri::kNothingSelected;
    samecount = 0;
}
