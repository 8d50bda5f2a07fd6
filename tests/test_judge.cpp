// What follows a move: the normal game's end, a cleared puzzle, and the
// closing message two ticks after the last puzzle.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTest>
#include <cerrno>

#include "core/datafiles.h"
#include "platform/fonts.h"
#include "platform/seqfile.h"
#include "window/form1.h"
#include "tests/support.h"

namespace {

using EndOfMove = PlayTest;

// Low to high: fewer tiles left is the better result, so 0 or 1 goes in above the 3.
const std::vector<int> kScores = {3, 5, 7, 10, 12, 14, 16, 18, 20, 22};

// East on cell 40 beside characters 5 on 41: a wind removal of two tiles.
// Characters 2 and 3 on cells 60 and 61: a merge of two into one.
const std::vector<std::pair<int, int>> kTiles = {{40, 27}, {41, 4}, {60, 1}, {61, 2}};

}  // namespace

// The end hangs on the removal count that layBoard sets, not on the tiles lying there. Of 136
// tiles, 132 removed means four left: a merge takes one and leaves 3, a wind removal takes two and
// leaves 2. From 134 a wind removal reaches 136 and ends the game, although cells 60 and 61 still
// hold tiles.
TEST_F(EndOfMove, ANormalGameEndsWithOneTileOrNoneLeft) {
    struct Case {
        const char* what;
        int removedBefore;
        bool wind;  // else a merge
        bool ends;
    } const cases[] = {
        {"a merge to three tiles left", 132, false, false},
        {"a merge to one tile left", 134, false, true},
        {"a wind removal to none left", 134, true, true},
        {"a wind removal to two left", 132, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reopen();
        writeScores(kScores);
        layBoard(kTiles, c.removedBefore);
        clickCell(c.wind ? 40 : 60);
        clickCell(c.wind ? 41 : 61);
        // At (0, 0) Picture8 is in view. At x 880 it is parked to the right of the 723 pixel wide
        // board image.
        EXPECT_EQ(form->Picture8->pos(), c.ends ? QPoint(0, 0) : QPoint(880, 32));
        // The result is offered once: row 1 opens and the old rows move down one.
        EXPECT_EQ(form->entryrank, c.ends ? 1 : 0);
        EXPECT_EQ(form->Label6[0]->caption(), c.ends ? "" : "3");
        EXPECT_EQ(form->Label6[1]->caption(), c.ends ? "3" : "5");
        EXPECT_EQ(form->Label6[2]->caption(), c.ends ? "5" : "7");
        // A puzzle's ending uses these three, so the end of a normal game must leave them alone.
        EXPECT_EQ(form->gameover, 0);
        EXPECT_FALSE(form->Label7->isVisible());
        EXPECT_FALSE(form->Timer1->enabled());
    }
}

TEST_F(EndOfMove, APuzzleIsClearedOnlyWithNoTileLeft) {
    struct Case {
        int puzzle;
        int removedBefore;
        bool wind;
        const char* progressAfter;  // null: not written
        int puzzlenoAfter;
    } const cases[] = {
        {7, 134, true, "8\r\n", 8},
        {19, 134, true, "20\r\n", 20},
        {7, 134, false, nullptr, 7},  // one tile left
        {7, 132, true, nullptr, 7},
    };
    for (const Case& c : cases) {
        // One number names the case: puzzle 7 with 134 removed and a wind move gives 7000 + 1340 +
        // 1 = 8341.
        SCOPED_TRACE(c.puzzle * 1000 + c.removedBefore * 10 + c.wind);
        reopen();
        // The 5 matches none of the puzzles played, so an untouched file can be told from a
        // written one. It also shows that the 8 after puzzle 7 comes from puzzleno, since counting
        // on from the file would give 6.
        writeFile(QStringLiteral("mondai/bangou.kir"), "5\r\n");
        layBoard(kTiles, c.removedBefore);
        form->puzzleno = int16_t(c.puzzle);
        form->Picture13->show();
        clickCell(c.wind ? 40 : 60);
        clickCell(c.wind ? 41 : 61);
        const bool cleared = c.progressAfter != nullptr;
        EXPECT_EQ(readFile(QStringLiteral("mondai/bangou.kir")),
                  cleared ? QByteArray(c.progressAfter) : QByteArray("5\r\n"));
        EXPECT_EQ(form->puzzleno, c.puzzlenoAfter);
        EXPECT_EQ(form->gameover, cleared ? 1 : 0);
        EXPECT_EQ(form->Label7->isVisible(), cleared);
        EXPECT_EQ(form->Label7->caption(), cleared ? "CONGRATULATION！" : "");
        EXPECT_EQ(form->Image2[2]->pos(), cleared ? QPoint(480, 320) : QPoint(832, 8));
        EXPECT_TRUE(form->Picture13->isVisible());
        EXPECT_FALSE(form->Timer1->enabled());
        EXPECT_EQ(form->Picture8->pos(), QPoint(880, 32)) << "no high-score table in a puzzle";
    }
}

TEST_F(EndOfMove, TheLastPuzzleStartsTheSeriesAgainAndClosesTwoTicksLater) {
    layBoard(kTiles, 134);
    form->puzzleno = 20;
    form->Picture11->show();
    form->Picture13->show();
    clickCell(40);
    clickCell(41);
    EXPECT_EQ(readFile(QStringLiteral("mondai/bangou.kir")), "1\r\n");
    EXPECT_EQ(form->puzzleno, 1);
    EXPECT_EQ(form->gameover, 1);
    EXPECT_TRUE(form->Label7->isVisible());
    EXPECT_EQ(form->Image2[2]->pos(), QPoint(832, 8)) << "no next puzzle after the last";
    EXPECT_FALSE(form->Picture13->isVisible());
    EXPECT_TRUE(form->Timer1->enabled());
    EXPECT_EQ(form->Timer1->interval(), 1000);
    EXPECT_EQ(form->idx, 0);

    const QImage board = form->windowSurface().image();
    // The tick is called directly, so the test need not wait for the interval. The first one only
    // counts idx up; the second closes the series.
    form->Timer1->onTimer();
    EXPECT_EQ(form->idx, 1);
    EXPECT_EQ(form->windowSurface().image(), board);
    EXPECT_TRUE(form->Timer1->enabled());
    EXPECT_TRUE(form->Label7->isVisible());

    form->Timer1->onTimer();
    EXPECT_FALSE(form->Timer1->enabled());
    EXPECT_FALSE(form->Picture11->isVisible());
    EXPECT_FALSE(form->Label7->isVisible());
    EXPECT_TRUE(form->Picture13->isVisible());
    EXPECT_EQ(form->Picture13->pos(), QPoint(608, 504));

    // Plain green with six white lines from (150, 150) down, one line apart.
    const QImage shown = form->windowSurface().image();
    const int line = QFontMetrics(platform::makeFont(platform::kGothic, 20)).height();
    int whiteRows[6] = {};
    // Grows to the bounding box of all pixels that are not board green. If nothing is drawn it
    // stays null with left 0, and the check against 150 fails.
    QRect ink;
    for (int y = 0; y < 542; ++y)
        for (int x = 0; x < 723; ++x) {
            const QRgb p = shown.pixel(x, y) & 0xffffff;
            if (p == (kBoardGreen & 0xffffff)) continue;
            ink |= QRect(x, y, 1, 1);
            // Only pure white counts here, not the blended edges of the letters. With a line
            // height of 27, for example, y 209 falls in row (209 - 150) / 27 = 2.
            if (p == 0xffffff && y >= 150 && y < 150 + 6 * line) whiteRows[(y - 150) / line] += 1;
        }
    EXPECT_GE(ink.left(), 150);
    EXPECT_GE(ink.top(), 150);
    EXPECT_LT(ink.bottom(), 150 + 6 * line);
    for (int n : whiteRows) EXPECT_GT(n, 100);
    EXPECT_EQ(form->windowSurface().backColor(), QColor(kBoardGreen));
    EXPECT_EQ(form->windowSurface().fontSize, 20);
}

// The last clear writes the progress file once: whichever step of it fails,
// the file holds 20 (played again) or 1, never a 21 that nothing can play.
TEST_F(EndOfMove, TheLastClearNeverLeavesTwentyOneInTheProgressFile) {
    // A write has three steps, so faults 1 to 3 hit it and faults 4 to 6 are never reached. A
    // second write would run into those and end in a fatal error.
    for (int failing = 1; failing <= 6; ++failing) {
        SCOPED_TRACE(failing);
        writeFile(kProgressFile, "20\r\n");
        form->puzzleno = 20;
        form->board[kiri::kRemovalCount] = 136;
        int step = 0;
        platform::setWriteFault([&](platform::WriteStep) { return ++step == failing ? ENOSPC : 0; });
        const QString message = fatalOf([&] { form->owari(); });
        // The hook refers to this round's step counter, so it must be gone before the round ends.
        platform::setWriteFault({});
        const QByteArray left = readFile(kProgressFile);
        EXPECT_EQ(left, message.isEmpty() ? "1\r\n" : "20\r\n") << message.toStdString();
        EXPECT_EQ(message.isEmpty(), failing > 3) << "one write of three steps";
    }
}
