// Where the game keeps its records, relative to the working directory.
#pragma once

#include <QString>
#include <cstdint>

inline const QString kScoreFile = QStringLiteral("deta/score.kir");     // ten rows of name, score, date
inline const QString kDealFile = QStringLiteral("deta/kari.kir");       // the last deal, for the restart
inline const QString kSaveFile = QStringLiteral("deta/kiroku.kir");     // the saved game
inline const QString kProgressFile = QStringLiteral("mondai/bangou.kir");  // the puzzle to play next

constexpr int16_t kPuzzles = 20;  // the puzzle boards, played in order from 1
inline QString puzzleFile(int number) { return QStringLiteral("mondai/%1.kir").arg(number); }
