// Puzzle search on bare boards: every move is the game's own move attempt
// (GameState::moveAttempt) with nothing drawn, so what the search proves is
// what a player can do with the mouse.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/state.h"

namespace puzzles {

using Count = unsigned __int128;  // saturates at its maximum
constexpr Count kCountMax = ~Count(0);
std::string toString(Count n);

// A click pair: the tile pressed first, then the second.
struct Move {
    int16_t first, second;
};

// Parses board-file text of 136 or 137 CR LF lines; on a fault fills error
// with "line N: what" and returns false. A board of 137 lines must count its
// empty cells on line 137, and no kind may stand on more than four cells.
bool parseBoard(const QByteArray& text, kiri::Board& board, QString& error);
QByteArray boardText(const kiri::Board& board);  // 137 lines, as the puzzle files hold them

int tiles(const kiri::Board& board);

// The cells on the board that touch c by the move rules: the end of one row
// touches the start of the next.
struct Neighbours {
    std::array<int16_t, 4> cell{};
    int size = 0;
    const int16_t* begin() const { return cell.data(); }
    const int16_t* end() const { return cell.data() + size; }
};
Neighbours neighbours(int16_t c);

// Each tile's group of touching tiles, numbered from 0; -1 on an empty cell.
using Labels = std::array<int16_t, kiri::kCells>;
int label(const kiri::Board& board, Labels& group);  // the number of groups

// Plays one move (first cell, second cell) with the game's code on a bare
// state; false, and the board as it was, when nothing happens.
bool play(kiri::Board& board, int16_t first, int16_t second);

// Every move the player can make, one per distinct board it leads to.
std::vector<std::pair<Move, kiri::Board>> successors(const kiri::Board& board);

// True when no move sequence can clear the board, by reasons cheap to see:
// moves never make a wind and only a wind removal takes the last two tiles;
// no tile ever lands on an empty cell, so a group of touching tiles without a
// wind of its own needs a dragon to come by.
bool plainlyDead(const kiri::Board& board);

// The sensible player's test of the board a move leaves: tiles but no wind,
// or more groups without a wind than there are dragons, plainly lose.
bool plainlyLoses(const kiri::Board& after);
// The sensible player picks each move at random among those that do not
// plainly lose (any move when all do) and never looks further ahead. Its
// wins out of the given number of games, the first seeded with seed.
int playerWins(const kiri::Board& board, int games, unsigned seed);

// Solution counts by the number of moves they take: element L counts the
// sequences of L moves. Empty for a dead board.
using Ways = std::vector<Count>;
Count total(const Ways& ways);

// The groups of touching tiles, each on a board of its own.
std::vector<kiri::Board> groups(const kiri::Board& board);

// What a group of touching tiles can ever come to on its own while no dragon
// is on the board: the four-copies limit is left out, so it can only refuse
// more, and "no dragon" is a proof.
struct Reach {
    bool dragon = true;                       // may make a white dragon
    bool clears = true;                       // may clear itself
    std::array<int8_t, kiri::kKinds> most{};  // most tiles of each kind it may hold at once
};

class Search {
public:
    explicit Search(uint64_t nodeCap = UINT64_MAX) : cap_(nodeCap) {}

    // One clearing sequence, or empty when there is none.
    std::vector<Move> oneSolution(const kiri::Board& board);
    bool solvable(const kiri::Board& board) {
        std::vector<Move> path;
        return solvable(board, &path);
    }
    // The number of distinct clearing sequences of boards from here.
    Count solutions(const kiri::Board& board) { return total(ways(board)); }
    Ways ways(const kiri::Board& board);

    uint64_t nodes() const { return nodes_; }
    size_t memoSize() const { return memo_.size(); }
    // The cap was reached: counts are then lower bounds, and a board not
    // found solvable is undecided.
    bool capped() const { return capped_; }

private:
    bool solvable(const kiri::Board& board, std::vector<Move>* path);
    // parts: the board's groups, or none while a dragon is on it.
    // plainlyDead, and then: with no dragon on the board and none that any
    // group can make, a group that cannot clear itself is lost.
    bool dead(const kiri::Board& board, const std::vector<kiri::Board>& parts);
    // Whether nothing passes between the groups and the four-copies limit
    // cannot refuse a move of theirs in any order.
    bool independent(const std::vector<kiri::Board>& parts);
    const Reach& reach(const kiri::Board& group);

    uint64_t cap_;
    uint64_t nodes_ = 0;
    bool capped_ = false;
    std::unordered_map<std::string, Ways> memo_;  // position -> its solutions by length
    std::unordered_set<std::string> dead_;         // positions oneSolution found no way out of
    std::unordered_map<std::string, Reach> reach_;  // group -> what it can come to alone
    uint64_t reachBudget_ = 2'000'000;              // group positions looked at before giving up
};

}  // namespace puzzles
