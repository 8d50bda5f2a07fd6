// The move rules as the game tests them: adjacency by index alone and the
// twelve tests in their fixed order. No drawing and no state.
#pragma once

#include <cstdint>

namespace kiri {

// Index arithmetic only: the end of one row touches the start of the next.
bool adjacent(int16_t h, int16_t f);

enum class Rule { None, SameSuit, Wind, CrossSuit, DragonOntoSecond, DragonOntoFirst };

struct RuleChoice {
    Rule rule = Rule::None;  // None when no test holds
    int16_t crossResult = 0;  // the result kind of a cross-suit merge
};

// The first of tests 1-12 that holds for selected kind k1 and clicked kind k2;
// a pair that is not adjacent is given only tests 11 and 12.
RuleChoice chooseRule(int16_t k1, int16_t k2, bool isAdjacent);

}  // namespace kiri
