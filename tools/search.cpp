/*
 * Turns board text into a Board and searches the positions that follow from it through play, which
 * hands a move to the game's own moveAttempt. successors lists the boards one move away;
 * oneSolution and ways go down through them depth first, the former to the first cleared board,
 * the latter counting sequences by length. Both drop positions that plainlyDead or reach proves
 * lost, and take groups of touching tiles separately where independent allows it. The maps, node
 * count and capped flag last as long as the Search object, so later calls build on earlier ones.
 */
#include "tools/search.h"

#include <QList>
#include <algorithm>
#include <array>
#include <random>

#include "core/rules.h"

using kiri::Board;
using kiri::kCells;
using kiri::kEmpty;

namespace puzzles {
namespace {

constexpr int kLines = int(std::tuple_size_v<Board>);  // a board file's lines, with the removal count

bool isWind(int16_t k) { return k >= 27 && k <= 30; }
bool isDragon(int16_t k) { return k >= 31 && k <= 33; }

// The cells in use as a bit mask, then their kinds, one byte each.
std::string key(const Board& b) {
    // Seventeen bytes hold 136 bits, one per cell. The mask fixes how many kinds follow and where
    // each belongs, so boards with different tiles get different keys; the removal count is left
    // out.
    std::string k(17, '\0');
    for (int c = 0; c < kCells; ++c)
        if (b[c] != kEmpty) {
            k[c / 8] = char(k[c / 8] | (1 << (c % 8)));
            k.push_back(char(b[c]));
        }
    return k;
}

Count add(Count a, Count b) { return a > kCountMax - b ? kCountMax : a + b; }

}  // namespace

std::string toString(Count n) {
    if (n == 0) return "0";
    std::string s;
    for (; n; n /= 10) s.push_back(char('0' + int(n % 10)));
    std::reverse(s.begin(), s.end());
    return s;
}

// On a fault the cells before the faulty line may already be written, so board is of no use after
// false.
bool parseBoard(const QByteArray& text, Board& board, QString& error) {
    QList<QByteArray> lines = text.split('\n');
    if (!text.endsWith('\n')) {
        error = QStringLiteral("line %1: the last line does not end with CR LF").arg(lines.size());
        return false;
    }
    lines.removeLast();
    if (lines.size() < kCells) {
        error = QStringLiteral("line %1: the file ends after %2 lines; a board has 136 or 137")
                    .arg(lines.size() + 1)
                    .arg(lines.size());
        return false;
    }
    if (lines.size() > kLines) {
        error = QStringLiteral("line 138: a board file has at most 137 lines");
        return false;
    }
    std::array<int, kiri::kKinds> copies{};
    int empty = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        const int n = i + 1;
        if (!line.endsWith('\r')) {
            error = QStringLiteral("line %1: does not end with CR LF").arg(n);
            return false;
        }
        const QByteArray digits = line.chopped(1);
        bool ok = !digits.isEmpty() && (digits == "0" || digits[0] != '0');
        for (char ch : digits) ok = ok && ch >= '0' && ch <= '9';
        // toInt clears ok when the digits exceed an int; the limit of 32767 then lets the int16_t
        // casts below keep the value.
        const int value = ok ? digits.toInt(&ok) : 0;
        if (!ok || value > 32767) {
            error = QStringLiteral("line %1: \"%2\" is not a plain number").arg(n).arg(QString::fromLatin1(digits));
            return false;
        }
        if (i == kiri::kRemovalCount) {
            if (value != empty) {
                error = QStringLiteral("line 137: removal count %1, but %2 cells are empty").arg(value).arg(empty);
                return false;
            }
            board[kiri::kRemovalCount] = int16_t(value);
            continue;
        }
        if (value == kEmpty) {
            ++empty;
        } else if (value >= kiri::kKinds) {
            error = QStringLiteral("line %1: %2 is neither a tile kind (0 to 33) nor 100").arg(n).arg(value);
            return false;
        } else if (++copies[value] > 4) {
            error = QStringLiteral("line %1: a fifth tile of kind %2").arg(n).arg(value);
            return false;
        }
        board[i] = int16_t(value);
    }
    if (lines.size() == kCells) board[kiri::kRemovalCount] = int16_t(empty);
    return true;
}

QByteArray boardText(const Board& b) {
    QByteArray text;
    for (int16_t v : b) text += QByteArray::number(v) + "\r\n";
    return text;
}

int tiles(const Board& b) {
    int n = 0;
    for (int c = 0; c < kCells; ++c) n += b[c] != kEmpty;
    return n;
}

Neighbours neighbours(int16_t c) {
    Neighbours n;
    for (int16_t h : {int16_t(c - kiri::kColumns), int16_t(c - 1), int16_t(c + 1), int16_t(c + kiri::kColumns)})
        if (h >= 0 && h < kCells) n.cell[n.size++] = h;
    return n;
}

bool play(Board& b, int16_t f, int16_t h) {
    // A bare state: no window, so the procedures write the board and owari does nothing.
    static GameState s;
    // One static state serves all calls, so board and selection are set afresh each time and two
    // threads must not be in here together.
    s.board = b;
    s.selkind = b[f];  // a fresh selection, as the player makes it
    s.firstcell = f;
    s.samecount = 0;
    s.hovercell = h;
    s.moveAttempt();
    // A changed removal count is the sign that the move took effect; b is overwritten only then.
    if (s.board[kiri::kRemovalCount] == b[kiri::kRemovalCount]) return false;
    b = s.board;
    return true;
}

std::vector<std::pair<Move, Board>> successors(const Board& b) {
    std::vector<std::pair<Move, Board>> out;
    std::vector<int16_t> dragons, used;
    for (int16_t c = 0; c < kCells; ++c)
        if (b[c] != kEmpty) {
            used.push_back(c);
            if (isDragon(b[c])) dragons.push_back(c);
        }
    // Keeps the first cell pair that leads to a board and drops later pairs with the same result,
    // so an entry stands for a distinct position, not for a click.
    auto tryMove = [&](int16_t f, int16_t h) {
        Board next = b;
        if (!play(next, f, h)) return;
        for (const auto& [m, seen] : out)
            if (seen == next) return;
        out.push_back({{f, h}, next});
    };
    for (int16_t f : used) {
        for (int16_t h : neighbours(f))
            if (b[h] != kEmpty) tryMove(f, h);
        // Only a dragon reaches beyond the neighbours.
        if (isDragon(b[f])) {
            // Touching cells were tried in the loop above, so they are skipped here.
            for (int16_t h : used)
                if (h != f && !kiri::adjacent(h, f)) tryMove(f, h);
        } else {
            for (int16_t h : dragons)
                if (!kiri::adjacent(h, f)) tryMove(f, h);
        }
    }
    return out;
}

// Flood fill with an explicit stack. A cell is labelled as it is pushed, not as it is popped, so
// it enters the stack at most once and kCells slots are enough. Groups are numbered in the order
// of their lowest cells.
int label(const Board& b, Labels& group) {
    group.fill(-1);
    std::array<int16_t, kCells> stack{};
    int n = 0;
    for (int16_t start = 0; start < kCells; ++start) {
        if (b[start] == kEmpty || group[start] >= 0) continue;
        int top = 0;
        stack[top++] = start;
        group[start] = int16_t(n);
        while (top) {
            const int16_t c = stack[--top];
            for (int16_t h : neighbours(c))
                if (b[h] != kEmpty && group[h] < 0) {
                    group[h] = int16_t(n);
                    stack[top++] = h;
                }
        }
        ++n;
    }
    return n;
}

namespace {

bool hasDragon(const Board& b) {
    for (int c = 0; c < kCells; ++c)
        if (isDragon(b[c])) return true;
    return false;
}

Count mul(Count a, Count b) { return a != 0 && b > kCountMax / a ? kCountMax : a * b; }

// After step i, r is C(n - k + i, i), a whole number: for n = 5, k = 2 it goes 1, 4, 10. Dividing
// before multiplying would lose remainders.
Count binomial(int n, int k) {
    Count r = 1;
    for (int i = 1; i <= k; ++i) r = r * Count(n - k + i) / Count(i);  // exact at every step
    return r;
}

// Two groups played side by side: their moves interleave in every order.
Ways interleave(const Ways& a, const Ways& b) {
    if (a.empty() || b.empty()) return {};
    Ways out(a.size() + b.size() - 1, 0);
    // With a[2] = 3 and b[1] = 2, out[3] grows by 3 * 2 * C(3, 2) = 18: the first group's two
    // moves can take any two of the three places.
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j)
            if (a[i] && b[j])
                out[i + j] = add(out[i + j], mul(mul(a[i], b[j]), binomial(int(i + j), int(i))));
    return out;
}

}  // namespace

Count total(const Ways& ways) {
    Count n = 0;
    for (Count w : ways) n = add(n, w);
    return n;
}

std::vector<Board> groups(const Board& b) {
    Labels group;
    std::vector<Board> out(size_t(label(b, group)));
    for (Board& g : out) {
        g.fill(kEmpty);
        // Starts as if all cells were empty and drops by one per tile copied, so the group's board
        // ends with a true count of its own empty cells.
        g[kiri::kRemovalCount] = kCells;
    }
    for (int c = 0; c < kCells; ++c)
        if (group[c] >= 0) {
            Board& g = out[size_t(group[c])];
            g[c] = b[c];
            --g[kiri::kRemovalCount];
        }
    return out;
}

namespace {

int groupCount(const Board& b) {
    Labels group;
    return label(b, group);
}

}  // namespace

bool plainlyDead(const Board& b) {
    int winds = 0, dragons = 0, suits = 0, any = 0;
    for (int c = 0; c < kCells; ++c) {
        any += b[c] != kEmpty;
        winds += isWind(b[c]);
        dragons += isDragon(b[c]);
        suits += b[c] >= 0 && b[c] <= 26;
    }
    if (!any) return false;
    if (!winds) return true;
    // A group with no wind of its own, or with winds alone and an odd number
    // of them, is cleared only through dragon moves. Each uses up a dragon and
    // serves at most one group of each sort: a wind that leaves the one comes
    // into the other. Dragons still to come are white ones, each made of two
    // suit tiles.
    Labels group;
    const int n = label(b, group);
    std::vector<int> w(size_t(n), 0), others(size_t(n), 0);
    for (int c = 0; c < kCells; ++c)
        if (group[c] >= 0) (isWind(b[c]) ? w : others)[size_t(group[c])] += 1;
    int windless = 0, oddWinds = 0;
    for (size_t g = 0; g < size_t(n); ++g) {
        windless += w[g] == 0;
        oddWinds += others[g] == 0 && w[g] % 2 == 1;
    }
    // With 1 dragon and 5 suit tiles at most 1 + 2 = 3 dragon moves can come, so 4 windless groups
    // are one too many.
    const int dragonMoves = dragons + suits / 2;
    return windless > dragonMoves || oddWinds > dragonMoves;
}

// Counts only the dragons standing now, so true is a judgement and no proof. With winds, two suit
// tiles, no dragon and one windless group it says lost, 1 > 0, while plainlyDead allows for a
// dragon made of the two suit tiles and finds 1 > 1 false.
bool plainlyLoses(const Board& b) {
    int winds = 0, dragons = 0, any = 0;
    for (int c = 0; c < kCells; ++c) {
        any += b[c] != kEmpty;
        winds += isWind(b[c]);
        dragons += isDragon(b[c]);
    }
    if (!any) return false;
    if (!winds) return true;
    Labels group;
    std::vector<bool> windy(size_t(label(b, group)), false);
    for (int c = 0; c < kCells; ++c)
        if (isWind(b[c])) windy[size_t(group[c])] = true;
    return std::count(windy.begin(), windy.end(), false) > dragons;
}

int playerWins(const Board& start, int games, unsigned seed) {
    std::mt19937 rng(seed);
    int wins = 0;
    for (int g = 0; g < games; ++g) {
        Board b = start;
        for (;;) {
            const std::vector<std::pair<Move, Board>> next = successors(b);
            if (next.empty()) break;
            std::vector<size_t> sensible;
            for (size_t i = 0; i < next.size(); ++i)
                if (!plainlyLoses(next[i].second)) sensible.push_back(i);
            if (sensible.empty()) {
                b = next[std::uniform_int_distribution<size_t>(0, next.size() - 1)(rng)].second;
            } else {
                b = next[sensible[std::uniform_int_distribution<size_t>(0, sensible.size() - 1)(rng)]].second;
            }
        }
        wins += tiles(b) == 0;
    }
    return wins;
}

namespace {

// The groups, worked out once for the dead test and the split; none while a
// dragon can carry tiles between them.
std::vector<Board> groupsApart(const Board& b) { return hasDragon(b) ? std::vector<Board>{} : groups(b); }

}  // namespace

// Worked out once per group and remembered. The result gathers those of the groups that its moves
// leave, so most bounds what may stand in later positions too, not only in this one.
const Reach& Search::reach(const Board& g) {
    const std::string k = key(g);
    if (auto it = reach_.find(k); it != reach_.end()) return it->second;
    Reach r;
    r.dragon = false;
    r.clears = tiles(g) == 0;
    for (int c = 0; c < kCells; ++c)
        if (g[c] != kEmpty) ++r.most[g[c]];
    // The assumption is remembered like a proved result. It costs work but no correctness: with
    // dragon set, no group is called lost on the strength of reach and no split is made.
    if (reachBudget_ == 0) {
        r.dragon = true;  // not known: assume the worst
    } else {
        --reachBudget_;
        // Without a dragon the groups of what follows go on apart, so their
        // counts add up; references into the map outlive its growth.
        for (const auto& [m, next] : successors(g)) {
            if (hasDragon(next)) {
                r.dragon = true;
                break;
            }
            std::array<int, kiri::kKinds> sum{};
            bool all = true;
            for (const Board& part : groups(next)) {
                const Reach& p = reach(part);
                r.dragon = r.dragon || p.dragon;
                all = all && p.clears;
                for (int i = 0; i < kiri::kKinds; ++i) sum[i] += p.most[i];
            }
            if (r.dragon) break;
            r.clears = r.clears || all || tiles(next) == 0;
            // Parts that may hold 3 and 2 of a kind sum to 5 but count as 4, the most a board may
            // have.
            for (int i = 0; i < kiri::kKinds; ++i) r.most[i] = int8_t(std::max<int>(r.most[i], std::min(sum[i], 4)));
        }
    }
    if (r.dragon) {
        r.clears = true;
        r.most.fill(4);
    }
    return reach_.emplace(k, r).first->second;
}

bool Search::dead(const Board& b, const std::vector<Board>& parts) {
    if (plainlyDead(b)) return true;
    if (parts.empty()) return false;
    bool lost = false;
    for (const Board& g : parts) {
        const Reach& r = reach(g);
        // A dragon made by one group could still rescue another, so a lost group is reported only
        // after the loop has seen them all.
        if (r.dragon) return false;
        lost = lost || !r.clears;
    }
    return lost;
}

bool Search::independent(const std::vector<Board>& parts) {
    if (parts.size() < 2) return false;
    // A merge is refused only where its kind already stands four times; if
    // the groups together never hold more than four of a kind, even counting
    // the result, no order of their moves meets that.
    std::array<int, kiri::kKinds> most{};
    for (const Board& g : parts) {
        const Reach& r = reach(g);
        if (r.dragon) return false;
        for (int i = 0; i < kiri::kKinds; ++i) most[i] += r.most[i];
    }
    // Groups that may reach 2 and 3 of one kind make 5: whether a merge in one is refused could
    // then depend on how far the other has got, so their moves cannot be counted apart.
    for (int n : most)
        if (n > 4) return false;
    return true;
}

// Adds to path only on success, putting each move in front as the recursion returns, so false
// leaves path as it was.
bool Search::solvable(const Board& b, std::vector<Move>* path) {
    if (tiles(b) == 0) return true;
    const std::string k = key(b);
    if (dead_.count(k)) return false;
    const std::vector<Board> parts = groupsApart(b);
    if (dead(b, parts)) {
        dead_.insert(k);
        return false;
    }
    // Positions settled above are not counted. Past the cap each further one fails at once; that
    // false is no proof, so neither it nor the positions it leads back to are put into dead_ on
    // its account.
    if (++nodes_ > cap_) {
        capped_ = true;
        return false;
    }
    // Groups that nothing passes between are cleared one by one.
    if (independent(parts)) {
        std::vector<Move> all;
        for (const Board& g : parts) {
            std::vector<Move> one;
            if (!solvable(g, &one)) {
                if (!capped_) dead_.insert(k);
                return false;
            }
            all.insert(all.end(), one.begin(), one.end());
        }
        path->insert(path->begin(), all.begin(), all.end());
        return true;
    }
    // Moves that split the fewest groups first: a cut-off group is what
    // loses most often.
    std::vector<std::pair<Move, Board>> next = successors(b);
    std::vector<std::pair<int, size_t>> order;
    for (size_t i = 0; i < next.size(); ++i) order.push_back({groupCount(next[i].second), i});
    std::stable_sort(order.begin(), order.end());
    for (const auto& [splits, i] : order) {
        if (solvable(next[i].second, path)) {
            path->insert(path->begin(), next[i].first);
            return true;
        }
    }
    if (!capped_) dead_.insert(k);
    return false;
}

// An already empty board also gives an empty path, so a caller must look at tiles to tell it from
// a board without a solution.
std::vector<Move> Search::oneSolution(const Board& b) {
    std::vector<Move> path;
    solvable(b, &path);
    return path;
}

Ways Search::ways(const Board& b) {
    if (tiles(b) == 0) return {1};
    const std::string k = key(b);
    if (auto it = memo_.find(k); it != memo_.end()) return it->second;
    const std::vector<Board> parts = groupsApart(b);
    if (dead(b, parts)) {
        memo_.emplace(k, Ways{});
        return {};
    }
    if (++nodes_ > cap_) {
        // Nothing is remembered for this position, but those above it store the partial counts
        // they form, so memo_ may hold lower bounds from here on.
        capped_ = true;
        return {};
    }
    Ways w;
    if (independent(parts)) {
        // {1} leaves the other list unchanged in interleave, and a group that cannot be cleared
        // makes the whole result empty.
        w = {1};
        for (const Board& g : parts) w = interleave(w, ways(g));
    } else {
        for (const auto& [move, next] : successors(b)) {
            const Ways after = ways(next);
            if (after.size() + 1 > w.size()) w.resize(after.size() + 1, 0);
            // The move goes in front of each sequence, so lengths shift by one: after = {0, 3}
            // adds 3 to w[2].
            for (size_t i = 0; i < after.size(); ++i) w[i + 1] = add(w[i + 1], after[i]);
        }
    }
    while (!w.empty() && w.back() == 0) w.pop_back();
    memo_.emplace(k, w);
    return w;
}

}  // namespace puzzles
