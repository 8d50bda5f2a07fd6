// Where the high-score table lives between runs, relative to the working directory.
#pragma once

#include <QString>

inline const QString kScoreFile = QStringLiteral("deta/score.kir");
