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

// The result on one cell, then the other emptied, each shown on the window as
// soon as its normal face is in.
void Form1::placeAndEmpty(int16_t onto, int16_t emptied) {
    faceChoice(board[onto]);
    cellDrawNormal(onto, sheetx, sheety);
    windowCopy();
    cellDrawSelected(onto, sheetx, sheety);
    cellDrawNormal(emptied, kEmptyFaceX, kEmptyFaceY);
    windowCopy();
    cellDrawSelected(emptied, kEmptyFaceX, kEmptyFaceY);
}

void Form1::haikaeni() {
    cellDrawNormal(firstcell, kEmptyFaceX, kEmptyFaceY);
    windowCopy();
    cellDrawSelected(firstcell, kEmptyFaceX, kEmptyFaceY);
    cellDrawNormal(secondcell, kEmptyFaceX, kEmptyFaceY);
    windowCopy();
    cellDrawSelected(secondcell, kEmptyFaceX, kEmptyFaceY);
    GameState::haikaeni();
}
