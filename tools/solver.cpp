// Clears a board file by the game's own rules, if it can be cleared.
//   kiritani_solver [--stats [--cap N]] [--player GAMES [--seed S]] BOARD_FILE
// Prints one clearing sequence, a move a line as "first second" (the cells
// pressed first and second), or "no solution". --stats adds the tiles, the
// number of distinct solutions, the share of first moves that lose, and the
// size and time of the search; --cap sets how many positions the proof of
// each first move may search before it is left undecided (the count of
// solutions may search fifteen times as many). --player adds the share of
// games the sensible player wins. Exit status: 0 cleared, 1 no solution, 2 a
// bad command line or a board file that cannot be read.
#include <QFile>
#include <chrono>
#include <cstdio>

#include "tools/options.h"
#include "tools/search.h"

namespace {

constexpr const char* kUsage = "[--stats [--cap N]] [--player GAMES [--seed S]] BOARD_FILE";

bool readBoard(const char* path, kiri::Board& board) {
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot open: %s\n", path, file.errorString().toLocal8Bit().constData());
        return false;
    }
    QString error;
    if (puzzles::parseBoard(file.readAll(), board, error)) return true;
    std::fprintf(stderr, "%s: %s\n", path, error.toLocal8Bit().constData());
    return false;
}

// The figures of --stats; searched: the positions the solution took.
void printStats(const kiri::Board& board, uint64_t firstMoveCap, uint64_t searched,
                std::chrono::steady_clock::time_point began) {
    // An exact count settles every first move at once: its positions are
    // all remembered. Past the count's cap each first move is proved on its
    // own, and may stay undecided.
    puzzles::Search counter(15 * firstMoveCap);
    const puzzles::Count total = counter.solutions(board);
    const bool exact = !counter.capped();
    int losing = 0, undecided = 0, first = 0;
    for (const auto& [move, next] : puzzles::successors(board)) {
        ++first;
        if (!counter.capped()) {
            const bool wins = counter.solutions(next) > 0;
            if (wins || !counter.capped()) {
                losing += !wins;
                continue;
            }
        }
        puzzles::Search one(firstMoveCap);
        if (one.solvable(next)) continue;
        (one.capped() ? undecided : losing) += 1;
        searched += one.nodes();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("tiles: %d\n", puzzles::tiles(board));
    std::printf("solutions: %s%s\n", exact ? "" : "at least ", puzzles::toString(total).c_str());
    std::printf("losing first moves: %d of %d (%.0f%%)", losing, first, first ? 100.0 * losing / first : 0.0);
    if (undecided) std::printf(", %d undecided within the cap", undecided);
    std::printf("\n");
    std::printf("positions searched: %llu, remembered: %zu\n",
                static_cast<unsigned long long>(searched + counter.nodes()), counter.memoSize());
    std::printf("time: %.3f s\n", seconds);
}

}  // namespace

int main(int argc, char** argv) {
    bool stats = false;
    uint64_t firstMoveCap = 100'000;  // where the figures of --stats stop being exact
    int games = 0;
    unsigned seed = 1;
    std::vector<const char*> files;
    const int parsed = tools::parse(argc, argv,
                                    {tools::flag("--stats", stats), tools::number("--cap", firstMoveCap),
                                     tools::number("--player", games), tools::number("--seed", seed)},
                                    kUsage, files);
    if (parsed >= 0) return parsed;
    if (files.size() != 1) {
        std::fprintf(stderr, "%s: one board file is needed (usage: %s)\n", argv[0], kUsage);
        return 2;
    }
    kiri::Board board{};
    if (!readBoard(files[0], board)) return 2;

    const auto began = std::chrono::steady_clock::now();
    puzzles::Search search;
    const std::vector<puzzles::Move> solution = search.oneSolution(board);
    const bool cleared = !solution.empty() || puzzles::tiles(board) == 0;
    for (const puzzles::Move& m : solution) std::printf("%d %d\n", m.first, m.second);
    if (!cleared) std::printf("no solution\n");
    if (stats) printStats(board, firstMoveCap, search.nodes(), began);
    if (games > 0) {
        const int wins = puzzles::playerWins(board, games, seed);
        std::printf("sensible player: %d of %d games won (%.1f%%)\n", wins, games, 100.0 * wins / games);
    }
    return cleared ? 0 : 1;
}
