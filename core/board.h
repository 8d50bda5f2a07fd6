// The board model: tile kinds, cells and where each face lies in the tile sheets.
//
// Kinds are 16-bit: 0-8 characters 1-9, 9-17 circles, 18-26 bamboo, 27-30 the
// winds, 31-33 the dragons, 100 an empty cell. The board holds 136 cells
// (17 x row + column, 8 rows of 17) and, in element 136, the removal count.
#pragma once

#include <array>
#include <cstdint>

namespace kiri {

constexpr int16_t kRows = 8;                  // rows of the board, top first
constexpr int16_t kColumns = 17;              // cells in a row; cell = 17 x row + column
constexpr int16_t kCells = kRows * kColumns;  // 136 cells, 0-135
constexpr int16_t kRemovalCount = kCells;     // index of the removal count in the board, after the cells
constexpr int16_t kEmpty = 100;               // the kind of an empty cell
constexpr int16_t kNothingSelected = 200;     // selkind while no tile is selected
constexpr int16_t kNoCell = 136;              // hovercell while the pointer is off the board
constexpr int16_t kKinds = 34;               // kinds 0-33, four tiles of each in a set
constexpr int16_t kTableFromButton = 100;     // entryrank while the table is open from the high-score button

// A face in the tile sheets is a cell on the board.
constexpr int kFaceWidth = 39;
constexpr int kFaceHeight = 51;
constexpr int16_t kEmptyFaceX = 273;  // the empty face in the tile sheets
constexpr int16_t kEmptyFaceY = 153;

constexpr int kBoardLeft = 28;  // cell 0's top-left corner on the window
constexpr int kBoardTop = 90;

using Board = std::array<int16_t, kCells + 1>;  // the cells, then the removal count

// Sets the face of a kind in the tile sheets; any other value leaves sheetx and
// sheety alone, so such a cell shows the face drawn before it.
void chooseFace(int16_t kind, int16_t& sheetx, int16_t& sheety);

// Top-left corner of a cell on the board; false for an index outside 0-135.
bool cellPosition(int16_t cell, int& x, int& y);

}  // namespace kiri
