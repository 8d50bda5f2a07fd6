/*
 * Holds the data files in the source tree to fixed formats and limits: the score rows, the blank
 * save, the puzzle progress and the twenty boards. Raw bytes are compared where line endings
 * matter, and parsed values where order or range does. The board test checks each puzzle's lines
 * and tile counts; the last test then parses boards 11 to 20 and plays them with
 * puzzles::playerWins to measure how hard they are.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <numeric>

#include "platform/seqfile.h"
#include "tools/search.h"

namespace {

QString shipped(const char* relative) { return QDir(KIRITANI_SOURCE_DIR).filePath(relative); }

}  // namespace

TEST(ShippedData, ScoreFileHoldsTenAscendingEntries) {
    QFile raw(shipped("deta/score.kir"));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    EXPECT_EQ(bytes.count("\r\n"), 10);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // Together with the equal CR LF count above, this rules out a bare LF.
    EXPECT_EQ(bytes.count('\n'), 10);

    const int16_t n = platform::freeFile();
    platform::openForInput(n, shipped("deta/score.kir"));
    // Starts below zero so that a first score of 0 passes; equal neighbours pass as well.
    int previous = -1;
    const QRegularExpression date(QStringLiteral("^\\d\\d/\\d\\d/\\d\\d$"));
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(platform::readField(n).isEmpty());
        const int score = platform::readNumberField(n);
        EXPECT_GE(score, previous);
        previous = score;
        EXPECT_TRUE(date.match(platform::readField(n)).hasMatch());
    }
    platform::close(n);
}

TEST(ShippedData, EmptySaveFileAndFirstPuzzle) {
    QFile save(shipped("deta/kiroku.kir"));
    ASSERT_TRUE(save.open(QIODevice::ReadOnly));
    QByteArray empty;
    for (int i = 0; i < 137; ++i) empty += "100\r\n";
    EXPECT_EQ(save.readAll(), empty);
    QFile progress(shipped("mondai/bangou.kir"));
    ASSERT_TRUE(progress.open(QIODevice::ReadOnly));
    EXPECT_EQ(progress.readAll(), QByteArray("1\r\n"));
}

TEST(ShippedData, TwentyPuzzleBoardFiles) {
    int previousTiles = 0;
    for (int n = 1; n <= 20; ++n) {
        SCOPED_TRACE(n);
        QFile file(shipped(QStringLiteral("mondai/%1.kir").arg(n).toLatin1().constData()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = file.readAll().split('\n');
        ASSERT_EQ(lines.takeLast(), QByteArray()) << "the last line ends with CR LF too";
        ASSERT_EQ(lines.size(), 137);
        const QRegularExpression plain(QStringLiteral("^(0|[1-9][0-9]*)\r$"));
        int copies[34] = {}, empty = 0, winds = 0;
        for (int i = 0; i < 137; ++i) {
            ASSERT_TRUE(plain.match(QString::fromLatin1(lines[i])).hasMatch()) << "line " << i + 1;
            const int v = lines[i].trimmed().toInt();
            // The count comes last, once empty covers all 136 cells: a board of 14 tiles must end
            // in 122.
            if (i == 136) {
                EXPECT_EQ(v, empty) << "the removal count is the empty cells";
            } else if (v == 100) {
                ++empty;
            } else {
                // Stops the test on a bad kind, because v indexes the 34 entries of copies next.
                ASSERT_LT(v, 34) << "line " << i + 1;
                EXPECT_LE(++copies[v], 4) << "kind " << v;
                winds += v >= 27 && v <= 30;
            }
        }
        const int tiles = 136 - empty;
        EXPECT_GT(winds, 0) << "only a wind removal takes the last two tiles";
        // The first ten grow a tile or more at a time; the second ten are
        // ranked by how hard they are to find, not by their size.
        if (n <= 10) {
            EXPECT_GT(tiles, previousTiles);
        } else {
            EXPECT_GE(tiles, 14);
            EXPECT_LE(tiles, 45);
        }
        previousTiles = tiles;
    }
}

// The second half grows harder to find: a sensible player, who never looks
// beyond the move in hand, wins each at most half the time, a quarter over
// the ten, and the last three least often of all.
TEST(ShippedData, TheSecondHalfIsHardForASensiblePlayer) {
    std::vector<double> share;
    for (int n = 11; n <= 20; ++n) {
        QFile file(shipped(QStringLiteral("mondai/%1.kir").arg(n).toLatin1().constData()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        kiri::Board board{};
        QString error;
        ASSERT_TRUE(puzzles::parseBoard(file.readAll(), board, error)) << n << ": " << error.toStdString();
        // The puzzle number is the seed, so each run plays the same 400 games; a share of 0.5 is
        // 200 wins.
        share.push_back(puzzles::playerWins(board, 400, unsigned(n)) / 400.0);
        EXPECT_LE(share.back(), 0.5) << "puzzle " << n;
    }
    // The 0.0 keeps the sum in double; an integer 0 would cut every partial sum down.
    EXPECT_LE(std::accumulate(share.begin(), share.end(), 0.0) / 10, 0.25);
    // The best share among puzzles 18 to 20 must lie strictly below the worst among 11 to 17.
    EXPECT_LT(*std::max_element(share.end() - 3, share.end()), *std::min_element(share.begin(), share.end() - 3));
}
