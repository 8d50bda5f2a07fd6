// The move rules: which of the twelve tests a pair of tiles meets, and the
// arithmetic of a same-suit merge with its four-copies count.
#include "core/rules.h"

#include "core/state.h"

namespace kiri {
namespace {

bool chars(int16_t k) { return k >= 0 && k <= 8; }
bool circles(int16_t k) { return k >= 9 && k <= 17; }
bool bamboo(int16_t k) { return k >= 18 && k <= 26; }
bool wind(int16_t k) { return k >= 27 && k <= 30; }
bool dragon(int16_t k) { return k >= 31 && k <= 33; }

// Both function pointers take the selected kind first and the clicked kind second, so the
// cross-suit pairs need an entry for each direction.
struct Test {
    bool adjacentOnly;
    Rule rule;
    bool (*holds)(int16_t k1, int16_t k2);
    int16_t (*result)(int16_t k1, int16_t k2);  // cross-suit merges only
};

int16_t none(int16_t, int16_t) { return 0; }

// In order; the first that holds decides.
constexpr Test kTests[12] = {
    {true, Rule::SameSuit, [](int16_t a, int16_t b) { return chars(a) && chars(b); }, none},
    {true, Rule::SameSuit, [](int16_t a, int16_t b) { return circles(a) && circles(b); }, none},
    {true, Rule::SameSuit, [](int16_t a, int16_t b) { return bamboo(a) && bamboo(b); }, none},
    {true, Rule::Wind, [](int16_t a, int16_t b) { return wind(a) || wind(b); }, none},
    {true, Rule::CrossSuit, [](int16_t a, int16_t b) { return chars(a) && b == a + 9; },
     [](int16_t, int16_t b) -> int16_t { return b + 9; }},
    {true, Rule::CrossSuit, [](int16_t a, int16_t b) { return chars(a) && b == a + 18; },
     [](int16_t, int16_t b) -> int16_t { return b - 9; }},
    {true, Rule::CrossSuit, [](int16_t a, int16_t b) { return circles(a) && b == a - 9; },
     [](int16_t a, int16_t) -> int16_t { return a + 9; }},
    {true, Rule::CrossSuit, [](int16_t a, int16_t b) { return circles(a) && b == a + 9; },
     [](int16_t a, int16_t) -> int16_t { return a - 9; }},
    {true, Rule::CrossSuit, [](int16_t a, int16_t b) { return bamboo(a) && b == a - 9; },
     [](int16_t a, int16_t) -> int16_t { return a - 18; }},
    {true, Rule::CrossSuit, [](int16_t a, int16_t b) { return bamboo(a) && b == a - 18; },
     [](int16_t a, int16_t) -> int16_t { return a - 9; }},
    {false, Rule::DragonOntoSecond, [](int16_t, int16_t b) { return dragon(b); }, none},
    {false, Rule::DragonOntoFirst, [](int16_t a, int16_t) { return dragon(a); }, none},
};

// Sum of two number indices (0-16) to the number index of the result in the
// first suit, 31 standing for the white dragon at a sum of ten.
int16_t fold(int16_t sum) {
    // An index is one less than its tile's number. Indices 1 and 2 (tiles 2 and 3) sum to 3 and
    // give index 4, tile 5. Above ten, ten is dropped: two nines sum to 16 and give index 7, tile
    // 8.
    if (sum == 8) return 31;
    if (sum >= 9 && sum <= 17) return sum - 9;
    return sum + 1;
}

int16_t intoSuitOf(int16_t selected, int16_t kind) {
    // The dragon has no suit and must leave before the shifts, since 31 + 9 = 40 is no kind.
    if (kind == 31) return kind;
    if (circles(selected)) return kind + 9;
    if (bamboo(selected)) return kind + 18;
    return kind;
}

}  // namespace

bool adjacent(int16_t h, int16_t f) { return h == f + kColumns || h == f - kColumns || h == f + 1 || h == f - 1; }

RuleChoice chooseRule(int16_t k1, int16_t k2, bool isAdjacent) {
    // The order settles overlaps: a wind beside a dragon meets the wind test first and both tiles
    // go, while apart the same pair reaches the dragon tests. For two dragons the clicked one
    // decides.
    for (const Test& t : kTests) {
        if (t.adjacentOnly && !isAdjacent) continue;
        if (t.holds(k1, k2)) return {t.rule, t.result(k1, k2)};
    }
    return {};
}

}  // namespace kiri

using kiri::bamboo;
using kiri::chars;
using kiri::circles;

void GameState::moveAttempt() {
    // Copied up front because the haikae procedures reset selkind. The hover cell must be on the
    // board here: element 136 holds the removal count, not a kind.
    const int16_t k1 = selkind;
    const int16_t f = firstcell;
    const int16_t h = hovercell;
    const int16_t k2 = board[h];
    const kiri::RuleChoice choice = kiri::chooseRule(k1, k2, kiri::adjacent(h, f));
    switch (choice.rule) {
    case kiri::Rule::None:
        return;
    case kiri::Rule::SameSuit:
        secondkind = k2;
        hantei();
        // A refused merge returns with board, selection and removal count as they were, and
        // without owari. Neither merging tile can be of the result kind, so the count covers other
        // tiles only.
        if (samecount >= 4) return;
        resultkind = k2;
        secondcell = h;
        hoseiiti();
        resultkind = resultkind + suitshift;
        hoseini();
        // Has to follow hoseini, which still reads the suit from selkind. Selected 10 and clicked
        // 12 become shift 1 and index 3, sum 4, fold 5, kind 14, the same kind hantei counted.
        haikae();
        board[kiri::kRemovalCount] += 1;
        break;
    case kiri::Rule::Wind:
        secondcell = h;
        // The cells are emptied here because haikaeni only ends the selection.
        board[f] = kiri::kEmpty;
        board[secondcell] = kiri::kEmpty;
        haikaeni();
        board[kiri::kRemovalCount] += 2;
        break;
    case kiri::Rule::CrossSuit:
        // Kinds 2 and 11 give 20, the same number in the third suit.
        sumkind = choice.crossResult;
        countResultKind();
        if (samecount >= 4) return;
        resultkind = choice.crossResult;
        secondcell = h;
        haikae();
        board[kiri::kRemovalCount] += 1;
        break;
    case kiri::Rule::DragonOntoSecond:
        secondcell = h;
        // With either dragon rule the other tile ends up in the dragon's cell and its own cell is
        // emptied.
        resultkind = k1;
        haikae();
        board[kiri::kRemovalCount] += 1;
        break;
    case kiri::Rule::DragonOntoFirst:
        resultkind = k2;
        secondcell = h;
        haikaesan();
        board[kiri::kRemovalCount] += 1;
        break;
    }
    // Reached only by a made move, with the board and removal count already up to date.
    owari();
}

void GameState::haikae() {
    board[hovercell] = resultkind;
    selkind = kiri::kNothingSelected;
    board[firstcell] = kiri::kEmpty;
}

void GameState::haikaesan() {
    board[firstcell] = resultkind;
    selkind = kiri::kNothingSelected;
    board[secondcell] = kiri::kEmpty;
}

void GameState::haikaeni() { selkind = kiri::kNothingSelected; }

// Expects two kinds of one suit, as the same-suit tests ensure; for a mixed pair no branch would
// set a new sum.
void GameState::hantei() {
    if (chars(selkind) && chars(secondkind))
        sumkind = selkind + secondkind;
    else if (circles(selkind) && circles(secondkind))
        sumkind = (selkind - 9) + (secondkind - 9);
    else if (bamboo(selkind) && bamboo(secondkind))
        sumkind = (selkind - 18) + (secondkind - 18);
    sumkind = kiri::intoSuitOf(selkind, kiri::fold(sumkind));
    countResultKind();
}

// The clicked kind is stripped by the selected tile's suit, which works because both share it.
// Characters start at 0 and need no stripping.
void GameState::hoseiiti() {
    if (circles(selkind)) {
        suitshift = selkind - 9;
        resultkind = resultkind - 9;
    } else if (bamboo(selkind)) {
        suitshift = selkind - 18;
        resultkind = resultkind - 18;
    } else {
        suitshift = selkind;
    }
}

void GameState::hoseini() { resultkind = kiri::intoSuitOf(selkind, kiri::fold(resultkind)); }

void GameState::countResultKind() {
    // Adds to what samecount already holds, so it must be zero beforehand for the limit to mean
    // four copies. The loop stops short of the removal count and leaves the shared idx at 136.
    for (idx = 0; idx < kiri::kCells; ++idx)
        if (board[idx] == sumkind) samecount += 1;
}
