// A move that is made: the rules pick it, three procedures write it into the
// board and redraw its two cells, then the removal count and the judge follow.
#include "core/rules.h"
#include "window/form1.h"

using kiri::kEmpty;
using kiri::kEmptyFaceX;
using kiri::kEmptyFaceY;
using kiri::Rule;

void Form1::moveAttempt() {
    const int16_t k1 = selkind;
    const int16_t f = firstcell;
    const int16_t h = hovercell;
    const int16_t k2 = board[h];
    const kiri::RuleChoice choice = kiri::chooseRule(k1, k2, kiri::adjacent(h, f));
    switch (choice.rule) {
    case Rule::None:
        return;
    case Rule::SameSuit:
        secondkind = k2;
        hantei();
        if (samecount >= 4) return;
        resultkind = k2;
        secondcell = h;
        hoseiiti();
        resultkind = resultkind + suitshift;
        hoseini();
        haikae();
        board[kiri::kRemovalCount] += 1;
        break;
    case Rule::Wind:
        secondcell = h;
        board[f] = kEmpty;
        board[secondcell] = kEmpty;
        haikaeni();
        board[kiri::kRemovalCount] += 2;
        break;
    case Rule::CrossSuit:
        sumkind = choice.crossResult;
        countResultKind();
        if (samecount >= 4) return;
        resultkind = choice.crossResult;
        secondcell = h;
        haikae();
        board[kiri::kRemovalCount] += 1;
        break;
    case Rule::DragonOntoSecond:
        secondcell = h;
        resultkind = k1;
        haikae();
        board[kiri::kRemovalCount] += 1;
        break;
    case Rule::DragonOntoFirst:
        resultkind = k2;
        secondcell = h;
        haikaesan();
        board[kiri::kRemovalCount] += 1;
        break;
    }
    owari();
}

void Form1::haikae() { placeAndEmpty(hovercell, firstcell); }

void Form1::haikaesan() { placeAndEmpty(firstcell, secondcell); }

// The result on one cell, then the other emptied, each shown on the window as
// soon as its normal face is in; the selection ends in between.
void Form1::placeAndEmpty(int16_t onto, int16_t emptied) {
    board[onto] = resultkind;
    faceChoice(board[onto]);
    cellDrawNormal(onto, sheetx, sheety);
    windowCopy();
    cellDrawSelected(onto, sheetx, sheety);
    selkind = kiri::kNothingSelected;
    board[emptied] = kEmpty;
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
    selkind = kiri::kNothingSelected;
}
