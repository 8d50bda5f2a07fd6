/*
 * Checks the files that hold a board as one number per line, written and read by boardFileWrite
 * and boardFileRead, and the puzzles that hiraku opens by number. The tests compare raw bytes on
 * one side and the values in memory on the other, so a mistake shared by writer and reader still
 * shows. Relative names work because the fixture makes its scratch folder the working directory.
 * Failures come back as message text through fatalOf.
 */
#include <gtest/gtest.h>

#include "core/datafiles.h"
#include "window/form1.h"
#include "tests/support.h"

namespace {

using BoardFiles = FormTest;

// For example, lines(2, 5) gives "5\r\n5\r\n".
QByteArray lines(int count, int value) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i) bytes += QByteArray::number(value) + "\r\n";
    return bytes;
}

}  // namespace

TEST_F(BoardFiles, WriteIsOnePlainNumberPerCrLfLine) {
    // 136 and -1 are no tile kinds: numbers pass through both ways without a range check.
    const int16_t values[5] = {0, 33, 100, 136, -1};
    form->boardFileWrite("deta/kiroku.kir", values, 5);
    EXPECT_EQ(readFile("deta/kiroku.kir"), QByteArray("0\r\n33\r\n100\r\n136\r\n-1\r\n"));
    int16_t back[5] = {};
    form->boardFileRead("deta/kiroku.kir", back, 5);
    EXPECT_TRUE(std::equal(back, back + 5, values));
    // The read leaves idx at the count of numbers it was asked for.
    EXPECT_EQ(form->idx, 5);
}

TEST_F(BoardFiles, WriteReplacesTheWholeFile) {
    // The old file is much longer, so anything left of it would show after the second line.
    writeFile("deta/kari.kir", lines(200, 5));
    const int16_t values[2] = {1, 2};
    form->boardFileWrite("deta/kari.kir", values, 2);
    EXPECT_EQ(readFile("deta/kari.kir"), QByteArray("1\r\n2\r\n"));
}

TEST_F(BoardFiles, ALongerFileIsReadFromItsStart) {
    writeFile("deta/kari.kir", lines(136, 4) + "99\r\n");
    form->boardFileRead("deta/kari.kir", form->board.data(), 136);
    EXPECT_EQ(form->board[135], 4);
    // The 137th line, 99, would land here if the read went past the count it was given.
    EXPECT_EQ(form->board[kiri::kRemovalCount], 0);
}

TEST_F(BoardFiles, FailuresNameTheFileAndWhatFailed) {
    writeFile("deta/short.kir", lines(136, 1));
    writeFile("deta/bad.kir", "1\r\n2\r\nx\r\n");
    struct Case { QString file; int count; QString says; };
    // In turn: 136 lines where 137 are asked for, a missing file in an existing folder, a missing
    // folder, and text that is no number on the third line, counted from 1.
    const Case cases[] = {
        {"deta/short.kir", 137, QStringLiteral("ファイルの終わり")},
        {"deta/none.kir", 1, QStringLiteral("ファイルが見つかりません")},
        {"gone/kari.kir", 1, QStringLiteral("パスが見つかりません")},
        {"deta/bad.kir", 3, QStringLiteral("3 行目")},
    };
    for (const Case& c : cases) {
        std::array<int16_t, 137> target{};
        const QString message = fatalOf([&] { form->boardFileRead(c.file, target.data(), c.count); });
        EXPECT_TRUE(message.contains(c.file)) << c.file.toStdString() << ": " << message.toStdString();
        EXPECT_TRUE(message.contains(c.says)) << message.toStdString();
    }
    const int16_t one[1] = {1};
    EXPECT_TRUE(fatalOf([&] { form->boardFileWrite("gone/kari.kir", one, 1); }).contains("gone/kari.kir"));
}

TEST_F(BoardFiles, HirakuReadsThePuzzleOfItsNumberOnly) {
    QByteArray puzzle;
    // Every odd cell is empty, 68 of the 136, which is the removal count on the last line.
    for (int i = 0; i < kiri::kCells; ++i) puzzle += QByteArray::number(i % 2 ? 100 : i % 34) + "\r\n";
    puzzle += "68\r\n";
    writeFile("mondai/1.kir", puzzle);
    writeFile("mondai/20.kir", puzzle);
    for (int16_t number : {int16_t(1), int16_t(20)}) {
        // Clears the cells and the count, so nothing read for number 1 can pass for number 20.
        form->newBoardReset(NewBoard::PuzzleStart);
        form->puzzleno = number;
        form->hiraku();
        EXPECT_EQ(form->board[0], 0);
        EXPECT_EQ(form->board[1], 100);
        EXPECT_EQ(form->board[2], 2);
        EXPECT_EQ(form->board[kiri::kRemovalCount], 68);
    }
    // Outside 1 to 20 nothing is opened (no such files exist) and the board stays.
    for (int16_t number : {int16_t(0), int16_t(21), int16_t(-1)}) {
        form->newBoardReset(NewBoard::PuzzleStart);
        form->puzzleno = number;
        form->hiraku();
        for (int i = 0; i <= kiri::kRemovalCount; ++i) ASSERT_EQ(form->board[i], 0) << number;
    }
    // A number within the range is opened, and the message names the file built from it.
    form->puzzleno = 7;
    EXPECT_TRUE(fatalOf([&] { form->hiraku(); }).contains("mondai/7.kir"));
}
