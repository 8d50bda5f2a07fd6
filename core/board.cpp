/*
 * Turns tile kinds into positions in the tile sheets, nine faces to a sheet row, and cell indices
 * into window pixels.
 */
#include "core/board.h"

namespace kiri {

void chooseFace(int16_t k, int16_t& sheetx, int16_t& sheety) {
    if (k >= 0 && k <= 8) {
        sheetx = static_cast<int16_t>(39 * k);
        sheety = 0;
    } else if (k >= 9 && k <= 17) {
        sheetx = static_cast<int16_t>(39 * (k - 9));
        sheety = 51;
    } else if (k >= 18 && k <= 26) {
        sheetx = static_cast<int16_t>(39 * (k - 18));
        sheety = 102;
    } else if (k >= 27 && k <= 33) {
        sheetx = static_cast<int16_t>(39 * (k - 27));
        sheety = 153;
    } else if (k == kEmpty) {
        // The empty face follows kind 33 in the same sheet row: 39 x 7 = 273.
        sheetx = kEmptyFaceX;
        sheety = kEmptyFaceY;
    }
}

bool cellPosition(int16_t c, int& x, int& y) {
    int row;
    if (c >= 0 && c <= 16) row = 0;
    else if (c >= 17 && c <= 33) row = 1;
    else if (c >= 34 && c <= 50) row = 2;
    else if (c >= 51 && c <= 67) row = 3;
    else if (c >= 68 && c <= 84) row = 4;
    else if (c >= 85 && c <= 101) row = 5;
    else if (c >= 102 && c <= 118) row = 6;
    else if (c >= 119 && c <= 135) row = 7;
    else return false;
    // Cell 40 falls in row 2, so x = 28 + 39 x (40 - 34) = 262 and y = 90 + 51 x 2 = 192.
    x = kBoardLeft + kFaceWidth * (c - kColumns * row);
    y = kBoardTop + kFaceHeight * row;
    return true;
}

}  // namespace kiri
