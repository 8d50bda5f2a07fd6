// The high-score table's pure pieces: how a score caption reads as a number,
// where a result ranks, and what a typed name becomes so the file keeps it.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace kiri {

// The caption's leading decimal number; empty or not a number reads as 0.
int rowScore(const QString& caption);

// Element (0-9) of the first row whose score is at least `left`; -1 if none.
int rankRow(const std::array<int, 10>& scores, int left);

// A name as the score file can hold it and read back as one field.
QString storableName(const QString& typed);

}  // namespace kiri
