// Clears a board file by the game's own rules, if it can be cleared.
//   kiritani_solver [--stats [--cap N]] BOARD_FILE
// Prints one clearing sequence, a move a line as "first second" (the cells
// pressed first and second), or "no solution". --stats adds the tiles, the
// number of distinct solutions, the share of first moves that lose, and the
// size and time of the search; --cap sets how many positions the proof of
// each first move may search before it is left undecided (the count of
// solutions may search fifteen times as many). Exit status: 0 cleared, 1 no solution, 2 a
// board file that cannot be read.
#include <QFile>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tools/search.h"

namespace {

// Where the figures of --stats stop being exact, unless --cap says otherwise.
constexpr uint64_t kFirstMoveCap = 100'000;

}  // namespace

int main(int argc, char** argv) {
    bool stats = false;
    uint64_t firstMoveCap = kFirstMoveCap;
    const char* path = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--stats") == 0) stats = true;
        else if (std::strcmp(argv[i], "--cap") == 0 && i + 1 < argc) firstMoveCap = std::strtoull(argv[++i], nullptr, 10);
        else if (!path) path = argv[i];
        else path = nullptr, i = argc;
    }
    if (!path) {
        std::fprintf(stderr, "usage: %s [--stats [--cap N]] BOARD_FILE\n", argv[0]);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot open: %s\n", path, file.errorString().toLocal8Bit().constData());
        return 2;
    }
    kiri::Board board{};
    QString error;
    if (!puzzles::parseBoard(file.readAll(), board, error)) {
        std::fprintf(stderr, "%s: %s\n", path, error.toLocal8Bit().constData());
        return 2;
    }

    const auto began = std::chrono::steady_clock::now();
    puzzles::Search search;
    uint64_t searched = 0;
    const std::vector<puzzles::Move> solution = search.oneSolution(board);
    const bool cleared = !solution.empty() || puzzles::tiles(board) == 0;
    searched += search.nodes();
    for (const puzzles::Move& m : solution) std::printf("%d %d\n", m.first, m.second);
    if (!cleared) std::printf("no solution\n");
    if (stats) {
        // An exact count settles every first move at once: its positions are
        // all remembered. Past the count's cap each first move is proved on
        // its own, and may stay undecided.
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
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        std::printf("tiles: %d\n", puzzles::tiles(board));
        std::printf("solutions: %s%s\n", exact ? "" : "at least ",
                    puzzles::toString(total).c_str());
        std::printf("losing first moves: %d of %d (%.0f%%)", losing, first,
                    first ? 100.0 * losing / first : 0.0);
        if (undecided) std::printf(", %d undecided within the cap", undecided);
        std::printf("\n");
        std::printf("positions searched: %llu, remembered: %zu\n",
                    static_cast<unsigned long long>(searched + counter.nodes()),
                    counter.memoSize());
        std::printf("time: %.3f s\n", seconds);
    }
    return cleared ? 0 : 1;
}
