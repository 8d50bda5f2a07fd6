// The puzzle search against a plain count that uses no bound and no split:
// every shortcut the search takes must leave its figures unchanged.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "tools/search.h"

namespace {

using kiri::Board;
using puzzles::Count;

Count plainCount(const Board& b, std::map<Board, Count>& memo) {
    if (puzzles::tiles(b) == 0) return 1;
    if (auto it = memo.find(b); it != memo.end()) return it->second;
    Count n = 0;
    for (const auto& [move, next] : puzzles::successors(b)) n += plainCount(next, memo);
    memo.emplace(b, n);
    return n;
}

bool clears(Board b, const std::vector<puzzles::Move>& moves) {
    for (const puzzles::Move& m : moves) {
        bool found = false;
        for (const auto& [move, next] : puzzles::successors(b))
            if (move.first == m.first && move.second == m.second) b = next, found = true;
        if (!found) return false;
    }
    return puzzles::tiles(b) == 0;
}

// Small boards of two or three full rooms, one of them across a row end,
// with few kinds, so that sums of ten, the four-copies limit and split-off
// parts come often.
Board randomBoard(std::mt19937& rng) {
    static const std::vector<int16_t> rooms[3] = {{15, 16, 17, 18}, {73, 74, 90, 91}, {104, 105, 121}};
    Board b;
    b.fill(kiri::kEmpty);
    std::array<int, kiri::kKinds> copies{};
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    const int skip = pick(8) == 0 ? 3 : pick(3);  // now and then all three rooms
    int tiles = 0;
    for (int r = 0; r < 3; ++r) {
        if (r == skip) continue;
        for (int16_t cell : rooms[r]) {
            int16_t kind;
            do {
                const int roll = pick(20);
                kind = roll < 12 ? int16_t(9 * pick(2) + pick(5)) : roll < 18 ? int16_t(27 + pick(4)) : int16_t(31 + pick(3));
            } while (copies[kind] == 4);
            b[cell] = kind;
            ++copies[kind];
            ++tiles;
        }
    }
    b[kiri::kRemovalCount] = int16_t(kiri::kCells - tiles);
    return b;
}

Board boardOf(std::initializer_list<std::pair<int16_t, int16_t>> cells) {
    Board b;
    b.fill(kiri::kEmpty);
    for (auto [cell, kind] : cells) b[cell] = kind;
    b[kiri::kRemovalCount] = int16_t(kiri::kCells - int(cells.size()));
    return b;
}

TEST(PuzzleSearch, CountsAndSolutionsMatchAPlainCount) {
    std::vector<Board> boards = {
        // 2 + 3 makes the fifth five only while the four others stand, so
        // the rooms are not independent: the order of their moves matters.
        boardOf({{0, 1}, {1, 2}, {2, 27}, {40, 4}, {41, 27}, {44, 4}, {45, 27}, {80, 4}, {81, 28},
                 {84, 4}, {85, 28}}),
        // A room without a wind, rescued by the white it makes (4 + 6) and
        // the wind it then pulls across the board.
        boardOf({{20, 3}, {21, 5}, {60, 27}, {61, 28}, {62, 13}}),
    };
    std::mt19937 rng(20261221);
    while (boards.size() < 200) boards.push_back(randomBoard(rng));
    int solvable = 0, dead = 0;
    for (size_t i = 0; i < boards.size(); ++i) {
        const Board& b = boards[i];
        std::map<Board, Count> memo;
        const Count expected = plainCount(b, memo);
        puzzles::Search search;
        ASSERT_EQ(puzzles::toString(search.solutions(b)), puzzles::toString(expected)) << "board " << i;
        puzzles::Search finder;
        const std::vector<puzzles::Move> moves = finder.oneSolution(b);
        ASSERT_EQ(!moves.empty(), expected > 0) << "board " << i;
        if (expected > 0) {
            ASSERT_TRUE(clears(b, moves)) << "board " << i;
        }
        (expected > 0 ? solvable : dead) += 1;
    }
    // The sample must hold both kinds of board to prove anything.
    EXPECT_GT(solvable, 30);
    EXPECT_GT(dead, 30);
}

TEST(SensiblePlayer, AMovePlainlyLosesWhenItLeavesNoWindOrTooManyWindlessGroups) {
    struct Case {
        const char* what;
        Board after;
        bool loses;
    } const cases[] = {
        {"nothing left", boardOf({}), false},
        {"tiles and no wind", boardOf({{40, 0}, {41, 1}}), true},
        {"one group with its wind", boardOf({{40, 0}, {41, 27}}), false},
        {"a group cut off from the wind", boardOf({{40, 0}, {41, 27}, {60, 3}}), true},
        {"touching across a row end", boardOf({{16, 0}, {17, 27}}), false},
        {"cell 135 does not touch cell 0", boardOf({{0, 27}, {135, 4}}), true},
        {"a dragon for the cut-off group", boardOf({{40, 0}, {41, 27}, {60, 3}, {61, 33}}), false},
        {"a lone dragon is a group without a wind", boardOf({{40, 0}, {41, 27}, {60, 3}, {100, 32}}), true},
        {"two cut-off groups, one dragon", boardOf({{40, 27}, {60, 3}, {61, 31}, {90, 5}}), true},
    };
    for (const Case& c : cases) EXPECT_EQ(puzzles::plainlyLoses(c.after), c.loses) << c.what;
}

TEST(SensiblePlayer, PicksAtRandomAmongTheMovesThatDoNotPlainlyLose) {
    // 一萬 onto 二萬 wins; the other two moves strand a tile and are never played.
    const Board oneWay = boardOf({{40, 0}, {41, 1}, {42, 27}});
    EXPECT_EQ(puzzles::playerWins(oneWay, 200, 1), 200);
    // Half of its sensible lines win, so about half of its games do.
    const Board even = boardOf({{42, 27}, {43, 27}, {59, 8}, {60, 1}});
    const int wins = puzzles::playerWins(even, 400, 7);
    EXPECT_GT(wins, 150);
    EXPECT_LT(wins, 250);
    EXPECT_EQ(puzzles::playerWins(even, 400, 7), wins) << "a seed plays the same games";
    // Every first move plainly loses: it plays one anyway, and half its games still win.
    const int anyway = puzzles::playerWins(boardOf({{42, 5}, {43, 4}, {57, 27}, {59, 8}, {60, 8}}), 400, 3);
    EXPECT_GT(anyway, 150);
    EXPECT_LT(anyway, 250);
}

}  // namespace
