// Where the game keeps its boards, relative to the working directory.
#pragma once

#include <QString>

inline const QString kDealFile = QStringLiteral("deta/kari.kir");
inline const QString kSaveFile = QStringLiteral("deta/kiroku.kir");
inline const QString kProgressFile = QStringLiteral("mondai/bangou.kir");

inline QString puzzleFile(int number) { return QStringLiteral("mondai/%1.kir").arg(number); }
