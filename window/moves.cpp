// A move that is made: the rules (core/rules.cpp) pick it and write it into
// the board; the three procedures here also redraw its two cells.
#include "window/form1.h"

using kiri::kEmptyFaceX;
using kiri::kEmptyFaceY;

void Form1::haikae() {
    GameState::haikae();
    placeAndEmpty(hovercell, firstcell);
}

void Form1::haikaesan() {
    GameState::haikaesan();
    placeAndEmpty(firstcell, secondcell);
}

// A changed cell reaches the window as soon as its normal face is in, before
// the selected-look board catches up.
void Form1::showChangedCell(int16_t cell, int16_t sx, int16_t sy) {
    cellDrawNormal(cell, sx, sy);
    windowCopy();
    cellDrawSelected(cell, sx, sy);
}

// The result on one cell, then the other emptied.
void Form1::placeAndEmpty(int16_t onto, int16_t emptied) {
    faceChoice(board[onto]);
    showChangedCell(onto, sheetx, sheety);
    showChangedCell(emptied, kEmptyFaceX, kEmptyFaceY);
}

void Form1::haikaeni() {
    showChangedCell(firstcell, kEmptyFaceX, kEmptyFaceY);
    showChangedCell(secondcell, kEmptyFaceX, kEmptyFaceY);
    GameState::haikaeni();
}
