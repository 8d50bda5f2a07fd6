// Everything the game remembers while it runs, in one place. Integers are
// 16-bit as the game has always stored them.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "board/board.h"

struct GameState {
    kiri::Board board{};              // cells 0-135, then the removal count
    std::array<int16_t, 35> kindcount{};  // tiles of each kind dealt so far

    int16_t sheetx = 0;  // tile-sheet position of the face chosen last
    int16_t sheety = 0;

    // Selection and the move in progress.
    int16_t selkind = kiri::kNothingSelected;
    int16_t firstcell = 0;
    int16_t secondcell = 0;
    int16_t secondkind = 0;
    int16_t resultkind = 0;
    int16_t suitshift = 0;
    int16_t sumkind = 0;
    int16_t samecount = 0;
    int16_t hovercell = 0;

    int16_t idx = 0;      // the shared loop index, help origin and timer tick count
    QString fileno;       // file number of the one open data file, as text

    int16_t gameover = 0;
    int16_t entryrank = 0;
    int16_t puzzleno = 0;
    int16_t helppage = 0;

    // The high-score rows on their way between the panel's captions and the
    // score file; the captions are the table.
    std::array<QString, 10> scorenames;
    std::array<int16_t, 10> scorevalues{};
    std::array<QString, 10> scoredates;
    std::array<int16_t, 137> savecheck{};  // the empty save file, as it goes out

    // Merge arithmetic of the move rules (board/rules.cpp); no drawing, so a
    // solver can run it on a bare state.
    void hantei();
    void hoseiiti();
    void hoseini();
    // Adds the cells holding sumkind to samecount (the four-copies limit).
    void countResultKind();
};

// The callers of the new-board reset; each resets a slightly different set.
enum class NewBoard { Deal, Restart, Load, PuzzleStart, PuzzleRestart };
