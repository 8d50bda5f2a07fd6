// Everything the game remembers while it runs, in one place. Integers are
// 16-bit as the game has always stored them.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "core/board.h"

struct GameState {
    kiri::Board board{};              // cells 0-135, then the removal count
    std::array<int16_t, 35> kindcount{};  // tiles of each kind dealt so far

    int16_t sheetx = 0;  // tile-sheet position of the face chosen last
    int16_t sheety = 0;

    // Selection and the move in progress.
    int16_t selkind = kiri::kNothingSelected;  // kind of the selected tile, 200 for none
    int16_t firstcell = 0;   // cell of the selected tile
    int16_t secondcell = 0;  // cell clicked second
    int16_t secondkind = 0;  // kind clicked second (same-suit merges)
    int16_t resultkind = 0;  // kind the move leaves behind
    int16_t suitshift = 0;   // the selected tile's number index, added back after a merge
    int16_t sumkind = 0;     // kind a merge would make, counted against the four-copies limit
    int16_t samecount = 0;   // tiles of sumkind on the board (four forbid the merge)
    int16_t hovercell = 0;   // cell under the pointer, kNoCell off the board

    int16_t idx = 0;      // the shared loop index, help origin and timer tick count
    QString fileno;       // file number of the one open data file, as text

    int16_t gameover = 0;   // 1: the give-up, save and load buttons and the puzzle bar do nothing
    int16_t entryrank = 0;  // 0 none, 1-10 the pending row, 100 the table from its button
    int16_t puzzleno = 0;   // 0 in the normal game, else the puzzle being played (1-20)
    int16_t helppage = 0;   // 0 while the help is closed, else the page shown (1-6)

    // The high-score rows on their way between the panel's captions and the
    // score file; the captions are the table.
    std::array<QString, 10> scorenames;
    std::array<int16_t, 10> scorevalues{};
    std::array<QString, 10> scoredates;
    kiri::Board savecheck{};  // the save file as the load reads it, and the empty one as it goes out

    virtual ~GameState() = default;

    // The move attempt (core/rules.cpp): the first of the twelve tests that
    // holds for the selection and the clicked cell decides; a move that is
    // made goes through one of the three procedures below, then the removal
    // count grows and owari judges. No drawing, so a solver runs it on a bare
    // state.
    void moveAttempt();
    // The board writes of a made move; the window draws the two cells too.
    virtual void haikae();     // "swap": the result onto the clicked cell, the first cell emptied
    virtual void haikaesan();  // "swap three": the result onto the first cell, the clicked one emptied
    virtual void haikaeni();   // "swap two": ends the selection; the caller emptied both cells
    virtual void owari() {}    // "end": the judge after every made move; none on a bare state

    // Merge arithmetic of the move rules.
    void hantei();    // "judge": the same-suit sum into sumkind, then its four-copies count
    void hoseiiti();  // "correction one": strips the suit off the selected and result kinds
    void hoseini();   // "correction two": folds the sum back into a kind of the selected suit
    // Adds the cells holding sumkind to samecount (the four-copies limit).
    void countResultKind();
};

// The callers of the new-board reset; each resets a slightly different set.
enum class NewBoard { Deal, Restart, Load, PuzzleStart, PuzzleRestart };
