// Makes candidate puzzles, each checked by the game's own move attempt so that
// every board it prints can be cleared; the solver's figures then pick the
// ones worth playing. Two ways:
// - backwards from an empty board, undoing moves (a wind removal, a merge or
//   a dragon move) on the cells given:
//     kiritani_generator --tiles N --cells 0-5,17-22 [--winds W] [--dragons D]
// - forwards along a layout drawn by hand: each run of cells is eaten from its
//   first cell into the next, its last move going into its last cell (a wind,
//   or a dragon to jump onto); each spur is eaten into its cell just after the
//   run reaches it, and is of a kind that could not go in before; no white can
//   be made on the way:
//     kiritani_generator --run 52-66,67 [--run ...] [--spurs 53:36,57:40]
//                        [--fixed 67:27,86:33]
// Both take [--seed S] [--tries T] [--keep K] [--cap N] [--out DIR]; the
// candidates the sensible player wins least often come first.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <random>

#include "core/rules.h"
#include "tools/options.h"
#include "tools/search.h"

using kiri::Board;
using kiri::kCells;
using kiri::kEmpty;
using kiri::kRemovalCount;

namespace {

struct Options {
    int tiles = 8;
    std::vector<int16_t> cells;
    unsigned seed = 1;
    int tries = 200;
    int keep = 3;
    int winds = 1;    // wind removals to start from (the last moves)
    int dragons = 0;  // dragon moves to undo on the way
    uint64_t cap = 400'000;  // positions counted before a candidate's count is a bound
    QString out;
    std::vector<std::vector<int16_t>> runs;         // a hand-drawn layout, far ends first
    std::vector<std::pair<int16_t, int16_t>> spurs;  // (cell on a run, its spur)
    std::vector<std::pair<int16_t, int16_t>> fixed;  // (cell, kind) given
};

int copies(const Board& b, int16_t kind) { return int(std::count(b.begin(), b.begin() + kCells, kind)); }

using puzzles::play;

bool forwardGives(const Board& before, int16_t f, int16_t h, const Board& after) {
    Board b = before;
    return play(b, f, h) && b == after;
}

bool kindsFit(const Board& b) {
    for (int16_t k = 0; k < kiri::kKinds; ++k)
        if (copies(b, k) > 4) return false;
    return true;
}

struct Maker {
    const Options& o;
    std::mt19937 rng;
    std::vector<bool> allowed = std::vector<bool>(kCells, false);

    explicit Maker(const Options& opt, unsigned seed) : o(opt), rng(seed) {
        for (int16_t c : o.cells) allowed[c] = true;
    }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    std::vector<int16_t> emptyNeighbours(const Board& b, int16_t c) {
        std::vector<int16_t> out;
        for (int16_t h : puzzles::neighbours(c))
            if (allowed[h] && b[h] == kEmpty) out.push_back(h);
        return out;
    }
    std::vector<int16_t> occupied(const Board& b) {
        std::vector<int16_t> out;
        for (int16_t c = 0; c < kCells; ++c)
            if (b[c] != kEmpty) out.push_back(c);
        return out;
    }

    // A wind and any tile on two touching empty cells.
    bool unWind(Board& b) {
        std::vector<int16_t> free;
        for (int16_t c : o.cells)
            if (b[c] == kEmpty && !emptyNeighbours(b, c).empty()) free.push_back(c);
        if (free.empty()) return false;
        const int16_t c = free[pick(int(free.size()))];
        const auto n = emptyNeighbours(b, c);
        const int16_t d = n[pick(int(n.size()))];
        Board p = b;
        p[c] = int16_t(27 + pick(4));
        p[d] = int16_t(pick(5) == 0 ? 27 + pick(7) : pick(27));
        p[kRemovalCount] = int16_t(b[kRemovalCount] - 2);
        if (!kindsFit(p) || !(forwardGives(p, c, d, b) || forwardGives(p, d, c, b))) return false;
        b = p;
        return true;
    }

    // A suit tile or white dragon split into the two tiles that merge to it.
    bool unMerge(Board& b) {
        std::vector<std::pair<int16_t, int16_t>> spots;  // (result cell, empty neighbour)
        for (int16_t h : occupied(b))
            if (b[h] <= 26 || b[h] == 31)
                for (int16_t f : emptyNeighbours(b, h)) spots.push_back({h, f});
        if (spots.empty()) return false;
        const auto [h, f] = spots[pick(int(spots.size()))];
        std::vector<Board> ways;
        std::vector<int> weight;
        for (int16_t a = 0; a <= 26; ++a)
            for (int16_t k = 0; k <= 26; ++k) {
                Board p = b;
                p[f] = a;
                p[h] = k;
                p[kRemovalCount] = int16_t(b[kRemovalCount] - 1);
                if (!kindsFit(p) || !forwardGives(p, f, h, b)) continue;
                ways.push_back(p);
                // Crowded kinds make the four-copies limit bite.
                weight.push_back(1 + copies(b, a) + copies(b, k) + 2 * copies(b, b[h]));
            }
        if (ways.empty()) return false;
        std::discrete_distribution<int> d(weight.begin(), weight.end());
        b = ways[d(rng)];
        return true;
    }

    // A tile moved away, a dragon left in its place.
    bool unDragon(Board& b) {
        const auto used = occupied(b);
        std::vector<int16_t> free;
        for (int16_t c : o.cells)
            if (b[c] == kEmpty) free.push_back(c);
        if (used.empty() || free.empty()) return false;
        const int16_t c = used[pick(int(used.size()))];
        const int16_t e = free[pick(int(free.size()))];
        Board p = b;
        p[e] = b[c];
        p[c] = int16_t(31 + pick(3));
        p[kRemovalCount] = int16_t(b[kRemovalCount] - 1);
        if (!kindsFit(p) || !(forwardGives(p, e, c, b) || forwardGives(p, c, e, b))) return false;
        b = p;
        return true;
    }

    bool make(Board& b) {
        b.fill(kEmpty);
        b[kRemovalCount] = kCells;
        int winds = 0, dragons = 0;
        for (int guard = 0; guard < 2000 && puzzles::tiles(b) < o.tiles; ++guard) {
            if (winds < o.winds) {
                winds += unWind(b);
                continue;
            }
            const int left = o.tiles - puzzles::tiles(b);
            if (dragons < o.dragons && pick(left) < o.dragons - dragons + 1) {
                dragons += unDragon(b);
                continue;
            }
            unMerge(b);
        }
        return puzzles::tiles(b) == o.tiles && winds == o.winds && dragons == o.dragons;
    }
};

// The kind a merge of two touching suit tiles leaves on the second one's cell,
// by the game's own move; -1 when they do not merge.
struct MergeTable {
    int16_t kind[27][27];
    MergeTable() {
        for (int16_t a = 0; a < 27; ++a)
            for (int16_t b = 0; b < 27; ++b) {
                Board two;
                two.fill(kEmpty);
                two[0] = a;
                two[1] = b;
                two[kRemovalCount] = kCells - 2;
                kind[a][b] = play(two, 0, 1) ? two[1] : int16_t(-1);
            }
    }
};
const MergeTable& merges() {
    static const MergeTable table;
    return table;
}

// Whether tiles in a line, merged along it in any order, could make a white:
// each stretch of the line is the set of kinds it can come down to.
bool mayMakeWhite(const std::vector<int16_t>& line) {
    const size_t n = line.size();
    std::vector<uint32_t> k(n * n, 0);
    for (size_t i = 0; i < n; ++i) k[i * n + i] = 1u << line[i];
    for (size_t len = 2; len <= n; ++len)
        for (size_t i = 0; i + len <= n; ++i) {
            const size_t j = i + len - 1;
            uint32_t& out = k[i * n + j];
            for (size_t m = i; m < j; ++m)
                for (int16_t a = 0; a < 27; ++a)
                    if (k[i * n + m] >> a & 1)
                        for (int16_t b = 0; b < 27; ++b)
                            if (k[(m + 1) * n + j] >> b & 1) {
                                const int16_t r = merges().kind[a][b];
                                if (r == 31) return true;
                                if (r >= 0 && r < 27) out |= 1u << r;
                            }
        }
    return false;
}

struct LayoutMaker {
    const Options& o;
    std::mt19937 rng;
    std::vector<puzzles::Move> moves;  // the run the layout is drawn for
    std::array<int16_t, kCells> spurOf;   // spur cell -> its cell on a run, or -1

    LayoutMaker(const Options& opt, unsigned seed) : o(opt), rng(seed) {
        spurOf.fill(-1);
        for (auto [c, s] : o.spurs) spurOf[s] = c;
        for (const auto& run : o.runs)
            for (size_t i = 0; i < run.size(); ++i) {
                if (i > 0) moves.push_back({run[i - 1], run[i]});
                if (i + 1 < run.size())
                    for (auto [c, s] : o.spurs)
                        if (c == run[i]) moves.push_back({s, c});
            }
    }

    bool make(Board& start) {
        for (int attempt = 0; attempt < 2000; ++attempt)
            if (tryOnce(start)) return true;
        return false;
    }

    bool tryOnce(Board& start) {
        Board b;
        b.fill(kEmpty);
        b[kRemovalCount] = kCells;
        std::array<bool, kCells> given{};
        std::array<std::vector<int16_t>, kCells> line;  // the kinds gathered into each cell, in order
        for (auto [c, k] : o.fixed) {
            b[c] = k;
            given[c] = true;
            line[c] = {k};
            --b[kRemovalCount];
        }
        start = b;
        auto give = [&](int16_t c, int16_t k) {
            b[c] = start[c] = k;
            --b[kRemovalCount];
            --start[kRemovalCount];
            given[c] = true;
            line[c] = {k};
        };
        for (const puzzles::Move& m : moves) {
            if (!given[m.first] && !given[m.second]) give(m.first, int16_t(std::uniform_int_distribution<int>(0, 26)(rng)));
            const int16_t open = given[m.first] ? m.second : m.first;
            if (!given[open] && !chooseKind(b, start, line, m, open, give)) return false;
            const Board before = b;
            if (!play(b, m.first, m.second)) return false;
            const int16_t kept = b[m.first] == kEmpty ? m.second : m.first;
            if (b[kept] == 31 && before[kept] != 31) return false;
            std::vector<int16_t> both = line[m.first];
            both.insert(both.end(), line[m.second].begin(), line[m.second].end());
            line[kept] = both;
        }
        Board replay = start;
        for (const puzzles::Move& m : moves)
            if (!play(replay, m.first, m.second)) return false;
        return puzzles::tiles(replay) == 0 && kindsFit(start);
    }

    template <typename Give>
    bool chooseKind(const Board& b, const Board& start, const std::array<std::vector<int16_t>, kCells>& line,
                    const puzzles::Move& m, int16_t open, Give give) {
        std::vector<int16_t> kinds(27);
        std::iota(kinds.begin(), kinds.end(), int16_t(0));
        std::shuffle(kinds.begin(), kinds.end(), rng);
        const int16_t other = open == m.first ? m.second : m.first;
        for (int16_t k : kinds) {
            if (copies(start, k) >= 4) continue;
            // A spur must not fit its cell before the run arrives.
            if (spurOf[open] >= 0 && start[spurOf[open]] < 27 && merges().kind[k][start[spurOf[open]]] >= 0) continue;
            Board trial = b;
            trial[open] = k;
            --trial[kRemovalCount];
            if (!play(trial, m.first, m.second)) continue;
            if (trial[m.first] == 31 || trial[m.second] == 31) continue;
            std::vector<int16_t> tail = line[other];
            if (tail.size() > 12) tail.erase(tail.begin(), tail.end() - 12);
            tail.push_back(k);
            if (mayMakeWhite(tail)) continue;
            give(open, k);
            return true;
        }
        return false;
    }
};

const char* kNames[34] = {"m1", "m2", "m3", "m4", "m5", "m6", "m7", "m8", "m9", "p1", "p2", "p3",
                          "p4", "p5", "p6", "p7", "p8", "p9", "s1", "s2", "s3", "s4", "s5", "s6",
                          "s7", "s8", "s9", "E ", "S ", "W ", "N ", "Wh", "Gr", "Rd"};

void show(const Board& b) {
    for (int r = 0; r < 8; ++r) {
        std::string line;
        for (int c = 0; c < 17; ++c) {
            const int16_t k = b[17 * r + c];
            line += k == kEmpty ? " ." : kNames[k];
            line += ' ';
        }
        std::printf("   %s\n", line.c_str());
    }
}

// Ranges in the order written: 5-9 runs up, 9-5 runs down.
bool parseCells(const char* text, std::vector<int16_t>& cells) {
    for (const QString& part : QString::fromLatin1(text).split(',')) {
        const QStringList ends = part.split('-');
        bool ok1 = false, ok2 = false;
        const int a = ends[0].toInt(&ok1), z = ends.size() > 1 ? ends[1].toInt(&ok2) : (ok2 = true, a);
        if (!ok1 || !ok2 || a < 0 || z < 0 || a >= kCells || z >= kCells || ends.size() > 2) return false;
        for (int c = a;; c += a <= z ? 1 : -1) {
            cells.push_back(int16_t(c));
            if (c == z) break;
        }
    }
    return true;
}

// Pairs "a:b,c:d".
bool parsePairs(const char* text, std::vector<std::pair<int16_t, int16_t>>& pairs) {
    for (const QString& part : QString::fromLatin1(text).split(',')) {
        const QStringList two = part.split(':');
        bool ok1 = false, ok2 = false;
        const int a = two.value(0).toInt(&ok1), b = two.value(1).toInt(&ok2);
        if (two.size() != 2 || !ok1 || !ok2 || a < 0 || a >= kCells || b < 0 || b >= kCells) return false;
        pairs.push_back({int16_t(a), int16_t(b)});
    }
    return true;
}

constexpr const char* kUsage =
    "(--tiles N --cells LIST [--winds W] [--dragons D] | --run LIST [--run LIST ...] [--spurs PAIRS] "
    "[--fixed PAIRS]) [--seed S] [--tries T] [--keep K] [--cap N] [--out DIR]";
constexpr int kPlayerGames = 200;  // games of the sensible player per candidate

std::vector<tools::Option> options(Options& o) {
    auto cells = [](const char* name, std::vector<int16_t>& to) {
        return tools::Option{name, [&to](const char* v) { return parseCells(v, to); }, nullptr,
                             "cells or ranges 0-135 such as 5-9,22"};
    };
    auto pairs = [](const char* name, std::vector<std::pair<int16_t, int16_t>>& to) {
        return tools::Option{name, [&to](const char* v) { return parsePairs(v, to); }, nullptr,
                             "pairs of numbers 0-135 such as 53:36,67:27"};
    };
    tools::Option run{"--run", [&o](const char* v) {
                          o.runs.emplace_back();
                          return parseCells(v, o.runs.back()) && o.runs.back().size() >= 2;
                      }, nullptr, "two or more cells such as 52-66,67"};
    return {tools::number("--tiles", o.tiles), cells("--cells", o.cells), tools::number("--winds", o.winds),
            tools::number("--dragons", o.dragons), run, pairs("--spurs", o.spurs), pairs("--fixed", o.fixed),
            tools::number("--seed", o.seed), tools::number("--tries", o.tries), tools::number("--keep", o.keep),
            tools::number("--cap", o.cap), {"--out", [&o](const char* v) {
                 o.out = QString::fromLocal8Bit(v);
                 return true;
             }, nullptr, "a folder"}};
}

void save(const QString& dir, const QString& name, const Board& b) {
    QFile f(QDir(dir).filePath(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(puzzles::boardText(b)) < 0 || !f.flush())
        std::fprintf(stderr, "%s: cannot write\n", f.fileName().toLocal8Bit().constData());
}

struct Candidate {
    Board board;
    puzzles::Count solutions;
    double losing;  // share of first moves that lose
    double player;  // share of games the sensible player wins
};

// Candidates whose figures are exact, each told at once, since long runs may be stopped.
std::vector<Candidate> tryAll(const Options& o) {
    std::vector<Candidate> found;
    for (int t = 0; t < o.tries; ++t) {
        const unsigned seed = o.seed * 7919u + unsigned(t);
        Board b;
        if (o.runs.empty() ? !Maker(o, seed).make(b) : !LayoutMaker(o, seed).make(b)) continue;
        puzzles::Search s(o.cap);
        const puzzles::Count n = s.solutions(b);
        if (n == 0 || s.capped()) continue;
        int losing = 0, first = 0;
        for (const auto& [mv, next] : puzzles::successors(b)) {
            ++first;
            losing += s.solutions(next) == 0;
        }
        const double share = first ? double(losing) / first : 0;
        const double player = double(puzzles::playerWins(b, kPlayerGames, seed)) / kPlayerGames;
        found.push_back({b, n, share, player});
        std::printf("try %d: %s solutions, %.0f%% losing first moves, the sensible player wins %.0f%%\n", t,
                    puzzles::toString(n).c_str(), 100 * share, 100 * player);
        std::fflush(stdout);
        if (!o.out.isEmpty()) save(o.out, QStringLiteral("try%1.kir").arg(t), b);
    }
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    std::vector<const char*> rest;
    const int parsed = tools::parse(argc, argv, options(o), kUsage, rest);
    if (parsed >= 0) return parsed;
    if (!rest.empty()) return std::fprintf(stderr, "%s: unexpected argument %s\n", argv[0], rest[0]), 2;
    if (o.cells.empty() && o.runs.empty()) return std::fprintf(stderr, "%s: --cells or --run is needed\n", argv[0]), 2;

    std::vector<Candidate> found = tryAll(o);
    // Hardest to find first: the sensible player's rate, then few ways through
    // and many ways to go wrong at once.
    auto key = [](const Candidate& c) { return std::pair(c.player, std::log10(double(c.solutions)) - 10 * c.losing); };
    std::stable_sort(found.begin(), found.end(), [&](auto& a, auto& b) { return key(a) < key(b); });
    for (int i = 0; i < int(found.size()) && i < o.keep; ++i) {
        const Candidate& c = found[i];
        std::printf("candidate %d: %d tiles, %s solutions, %.0f%% losing first moves, the sensible player wins %.0f%%\n",
                    i, puzzles::tiles(c.board), puzzles::toString(c.solutions).c_str(), 100 * c.losing,
                    100 * c.player);
        show(c.board);
        if (!o.out.isEmpty()) save(o.out, QStringLiteral("cand%1.kir").arg(i), c.board);
    }
    return found.empty() ? 1 : 0;
}
