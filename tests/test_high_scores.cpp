// The high-score table: its score file, the panel's OK button and the entry of
// a finished game's result, driven through the window's own handlers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>
#include <algorithm>
#include <functional>

#include "core/datafiles.h"
#include "platform/shortdate.h"
#include "core/scores.h"
#include "window/form1.h"
#include "tests/support.h"

namespace {

using Scores = std::array<int, 10>;
// Scores are tiles left over, so the smallest stands first and the last row, 22, is the largest
// result that still ranks. No score occurs twice, which lets a test find a row's origin by its
// score.
const Scores kLadder = {3, 5, 7, 10, 12, 14, 16, 18, 20, 22};
const Scores kTens = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);

// Name and date are quoted and the score is bare, as in "n0",3,"d0". The name goes in as raw
// bytes, so a Japanese one must be given already encoded in code page 932.
QByteArray scoreLine(const QByteArray& name, int score, const QByteArray& date) {
    return "\"" + name + "\"," + QByteArray::number(score) + ",\"" + date + "\"\r\n";
}

// Row k of a test table is named nk and dated dk, so its origin shows wherever it moves.
QByteArray tableLine(int k, int score) {
    return scoreLine("n" + QByteArray::number(k), score, "d" + QByteArray::number(k));
}

QByteArray tableFile(const Scores& scores) {
    QByteArray bytes;
    for (int k = 0; k < 10; ++k) bytes += tableLine(k, scores[k]);
    return bytes;
}

// A finished game leaves 100 in all 136 cells and in the removal count behind them, which makes
// 137 lines.
QByteArray emptySaveFile() {
    QByteArray bytes;
    for (int i = 0; i < 137; ++i) bytes += "100\r\n";
    return bytes;
}

// The fixture works on the window's own labels and handlers; the score file is written first and
// then read by the form, so each table enters the way a real one does.
class HighScoreTest : public PlayTest {
protected:
    void loadTable(const QByteArray& file) {
        writeFile(kScoreFile, file);
        form->scoreFileRead();
    }

    // A normal game that ends with `left` tiles on a board of kind 7.
    void endGame(int left) {
        // Kind 7 differs from the 100 of a cleared board, so a test can tell whether the game has
        // been ended or still waits for its entry.
        for (int i = 0; i < kiri::kCells; ++i) form->board[i] = 7;
        // Only the count decides the result: all cells stay filled, yet 5 left gives a count of
        // 136 - 5 = 131 and a score of 5.
        form->board[kiri::kRemovalCount] = static_cast<int16_t>(kiri::kCells - left);
        form->giveup();
    }

    QStringList column(const std::array<platform::Label*, 10>& labels) const {
        QStringList captions;
        for (auto* label : labels) captions << label->caption();
        return captions;
    }

    // Rows whose four labels are yellow; every other label must be white.
    std::vector<int> yellowRows() const {
        // A row with only some of its labels yellow is not returned and also fails the test, so
        // callers need not check for half-marked rows.
        std::vector<int> rows;
        for (int i = 0; i < 10; ++i) {
            const QColor c[4] = {form->Label2[i]->foreColor(), form->Label3[i]->foreColor(),
                                 form->Label6[i]->foreColor(), form->Label4[i]->foreColor()};
            if (c[0] == kYellow && c[1] == kYellow && c[2] == kYellow && c[3] == kYellow)
                rows.push_back(i);
            else
                for (const QColor& one : c) EXPECT_EQ(one, kWhite) << "row " << i;
        }
        return rows;
    }

    // isHidden asks for the widget's own state, so the answer does not change when the panel
    // around it is out of sight.
    bool promptShown() const { return !form->Label5->isHidden() && !form->Text1->isHidden(); }
};

// The three empty classes add nothing to the fixture; they only sort the tests into groups by
// name.
class HighScoreFile : public HighScoreTest {};
class HighScorePanel : public HighScoreTest {};
class ResultEntry : public HighScoreTest {};

}  // namespace

TEST_F(HighScoreFile, ReadTakesThirtyFieldsInFileOrderWhateverLinesTheyStandOn) {
    QByteArray file = "\"\xB1,\xCA\xD9\",07,\"26/01/02\"\r\n";  // ｱ,ﾊﾙ: a comma inside the quotes
    file += "\"\"\r\n20\r\n\"26/01/03\"\r\n";                         // empty name, a field a line
    file += "\"c\",5\r\n\"26/01/04\",";                              // out of order, a line runs on
    file += "\"d\",30,\"26/01/05\"\r\n";
    // Six more rows bring the table to ten, or thirty fields. The eleventh row after them must be
    // left unread.
    for (int k = 4; k < 10; ++k) file += scoreLine("r" + QByteArray::number(k), k, "26/02/01");
    file += scoreLine("eleventh", 1, "26/03/01");
    // idx starts at another value so that its return to 0 can be seen as the work of the read.
    form->idx = 5;
    loadTable(file);

    EXPECT_EQ(column(form->Label3), (QStringList{QStringLiteral("ｱ,ﾊﾙ"), "", "c", "d", "r4", "r5",
                                                 "r6", "r7", "r8", "r9"}));
    // The scores stay in file order, unsorted, and 07 comes out as 7 because it passes through a
    // number.
    EXPECT_EQ(column(form->Label6), (QStringList{"7", "20", "5", "30", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(column(form->Label4), (QStringList{"26/01/02", "26/01/03", "26/01/04", "26/01/05",
                                                 "26/02/01", "26/02/01", "26/02/01", "26/02/01",
                                                 "26/02/01", "26/02/01"}));
    EXPECT_EQ(form->idx, 0);
    EXPECT_TRUE(yellowRows().empty());
}

TEST_F(HighScoreFile, ReadFailuresAreFatalAndNameTheScoreFile) {
    QByteArray short29 = tableFile(kLadder);
    // Cutting the last comma, date and line end leaves nine full rows and two fields, 9 * 3 + 2 =
    // 29, so the read runs out at the very last field.
    short29.chop(QByteArray(",\"d9\"\r\n").size());
    struct Case { const char* what; QByteArray file; const char* says; };
    const Case cases[] = {
        {"missing file", {}, "ファイルが見つかりません"},
        {"29 fields", short29, "ファイルの終わり"},
        {"letters", scoreLine("a", 1, "d").repeated(3) + "\"b\",x,\"d\"\r\n", "4 行目"},
        {"fraction", scoreLine("a", 1, "d") + "\"b\",1.5,\"d\"\r\n", "2 行目"},
        {"past 16 bits", "\"a\",32768,\"d\"\r\n", "1 行目"},
    };
    for (const Case& c : cases) {
        QFile::remove(kScoreFile);
        // A null array means no file at all, which differs from an empty one. The removal before
        // it keeps the previous case's file from standing in for the missing one.
        if (!c.file.isNull()) writeFile(kScoreFile, c.file);
        const QString message = fatalOf([&] { form->scoreFileRead(); });
        SCOPED_TRACE(testing::Message() << c.what << ": " << message.toStdString());
        EXPECT_TRUE(message.contains(kScoreFile));
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.says)));
    }

    // A missing folder has a message of its own, different from that for a missing file, and the
    // write must fail there as well.
    ASSERT_TRUE(QDir(path("deta")).removeRecursively());
    const QString noFolder = fatalOf([&] { form->scoreFileRead(); });
    EXPECT_TRUE(noFolder.contains(kScoreFile)) << noFolder.toStdString();
    EXPECT_TRUE(noFolder.contains(QStringLiteral("パスが見つかりません"))) << noFolder.toStdString();
    EXPECT_TRUE(fatalOf([&] { form->scoreFileWrite(); }).contains(kScoreFile));
}

TEST_F(HighScoreFile, WriteIsTenQuotedCrLfLinesInCodePage932) {
    loadTable(tableFile(kLadder));
    form->Label3[0]->setCaption(QStringLiteral("霧谷"));
    form->Label3[1]->setCaption(QStringLiteral("a,b"));
    form->Label3[2]->setCaption({});
    // The score is written as a number, not as the caption's text, so 011 goes into the file as
    // 11.
    form->Label6[3]->setCaption(QStringLiteral("011"));
    form->idx = 4;
    form->scoreFileWrite();

    // The four bytes are the two kanji in code page 932. Comparing the whole file also proves that
    // nothing follows the tenth line.
    QByteArray expected = scoreLine("\x96\xB6\x92\x4A", 3, "d0") + scoreLine("a,b", 5, "d1") +
                          scoreLine("", 7, "d2") + scoreLine("n3", 11, "d3");
    for (int k = 4; k < 10; ++k) expected += tableLine(k, kLadder[k]);
    EXPECT_EQ(readFile(kScoreFile), expected);
    EXPECT_EQ(form->idx, 0);

    // What was written reads back as the same table.
    const QStringList names = column(form->Label3);
    form->scoreFileRead();
    EXPECT_EQ(column(form->Label3), names);
}

TEST_F(HighScoreFile, TheShippedScoreFileReadsIntoTenAscendingRows) {
    // The shipped file is only opened for reading; loadTable writes its bytes to the test's own
    // score file and reads them from there.
    QFile shipped(QDir(KIRITANI_SOURCE_DIR).filePath("deta/score.kir"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    loadTable(shipped.readAll());
    // Starting below zero lets the first row hold a score of 0. Equal neighbours pass as well.
    int previous = -1;
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(form->Label3[i]->caption().isEmpty()) << i;
        const int score = form->Label6[i]->caption().toInt();
        // toInt gives 0 for text that is no number, so turning the value back into text exposes
        // such a caption as well as one with a leading zero.
        EXPECT_EQ(form->Label6[i]->caption(), QString::number(score));
        EXPECT_GE(score, previous);
        previous = score;
        EXPECT_EQ(form->Label4[i]->caption().size(), 8) << i;
    }
}

TEST_F(HighScorePanel, OkShowsItsFramedFaceWhilePressedWithAnyButton) {
    const platform::Picture normal = form->Image2[0]->picture();
    const platform::Picture pressed = form->Image2[1]->picture();
    // If both faces were the same picture, the checks below would pass without any change of face.
    ASSERT_FALSE(normal == pressed);
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        QTest::mousePress(form->Image1, button, {}, QPoint(100, 17));
        EXPECT_TRUE(form->Image1->picture() == pressed) << button;
        // The pressed face must not move or resize the button.
        EXPECT_EQ(form->Image1->geometry(), QRect(400, 456, 234, 35));
        QTest::mouseRelease(form->Image1, button, {}, QPoint(100, 17));
        EXPECT_TRUE(form->Image1->picture() == normal) << button;
    }
}

TEST_F(ResultEntry, ARankingResultOpensTheFirstRowItReachesAndShiftsTheRest) {
    // Scores after giveup, row 1 first; _ marks the pending row.
    struct Case { Scores table; int left; int rank; const char* after; };
    // The new row opens above the first score at least as big as the result, so a tie goes ahead
    // of the older entry. With 5 left in the ladder, row 2 opens, the old 5 moves to row 3 and 22
    // drops out. 22 still ties with the tenth row and ranks, while 23 does not.
    const Case cases[] = {
        {kLadder, 1, 1, "_ 3 5 7 10 12 14 16 18 20"},
        {kLadder, 0, 1, "_ 3 5 7 10 12 14 16 18 20"},
        {kLadder, 5, 2, "3 _ 5 7 10 12 14 16 18 20"},
        {kLadder, 20, 9, "3 5 7 10 12 14 16 18 _ 20"},
        {kLadder, 22, 10, "3 5 7 10 12 14 16 18 20 _"},
        {kLadder, 23, 0, "3 5 7 10 12 14 16 18 20 22"},
        {kTens, 101, 0, "10 20 30 40 50 60 70 80 90 100"},
        {kTens, 40, 4, "10 20 30 _ 40 50 60 70 80 90"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " left, table from " << c.table[0]);
        // With entryrank at 0 the click closes the panel; otherwise it would commit the entry
        // still pending from the last case and write the files.
        form->entryrank = 0;
        clickOk();  // closes the panel of the case before
        // The prompt is put away by hand because that entry was never committed; left showing, it
        // would make a result that does not rank look like one that does.
        form->Text1->hide();
        form->Label5->hide();
        form->Text1->clearFocus();
        loadTable(tableFile(c.table));
        endGame(c.left);

        EXPECT_EQ(form->Picture8->pos(), QPoint(0, 0));
        EXPECT_EQ(form->entryrank, c.rank);
        const QStringList after = QString::fromLatin1(c.after).split(u' ');
        for (int i = 0; i < 10; ++i) {
            // The opened row stays blank in all three columns, score included, until the commit
            // fills it.
            if (after[i] == u'_') {
                EXPECT_EQ(form->Label3[i]->caption(), "");
                EXPECT_EQ(form->Label6[i]->caption(), "");
                EXPECT_EQ(form->Label4[i]->caption(), "");
                continue;
            }
            // Every other row keeps its own name and date with its score.
            const auto k = std::find(c.table.begin(), c.table.end(), after[i].toInt()) - c.table.begin();
            // k is the row the score held before the shift. Scores in a table differ, so the
            // search can find only that one row, and name and date must carry the same number.
            EXPECT_EQ(form->Label6[i]->caption(), after[i]) << "row " << i;
            EXPECT_EQ(form->Label3[i]->caption(), QStringLiteral("n%1").arg(k)) << "row " << i;
            EXPECT_EQ(form->Label4[i]->caption(), QStringLiteral("d%1").arg(k)) << "row " << i;
        }
        EXPECT_EQ(yellowRows(), c.rank ? std::vector<int>{c.rank - 1} : std::vector<int>{});
        EXPECT_EQ(promptShown(), c.rank != 0);
        EXPECT_EQ(form->Text1->hasFocus(), c.rank != 0);
        // A result that does not rank ends the game at once; one that ranks waits for its commit.
        const int16_t cell = c.rank ? 7 : 100;
        for (int i = 0; i < kiri::kCells; ++i) ASSERT_EQ(form->board[i], cell) << i;
        EXPECT_EQ(form->board[kiri::kRemovalCount], c.rank ? kiri::kCells - c.left : 100);
        EXPECT_FALSE(QFile::exists(kSaveFile));
        // Opening the row changes the labels only: the file on disk keeps the old table until the
        // name is committed.
        EXPECT_EQ(readFile(kScoreFile), tableFile(c.table));
    }
}

TEST_F(ResultEntry, CommitFillsTheRowWritesBothFilesAndEndsTheGame) {
    loadTable(tableFile(kLadder));
    // The save file gets a content no finished game would write, so its replacement by 137 lines
    // shows that the commit rewrote it.
    writeFile(kSaveFile, "5\r\n");
    endGame(5);
    typeJapanese(QStringLiteral("霧谷"));
    // The date is taken just before the click, as the commit stamps the row with the current day.
    const QString today = platform::shortDate();
    clickOk();

    EXPECT_EQ(form->Label3[1]->caption(), QStringLiteral("霧谷"));
    EXPECT_EQ(form->Label6[1]->caption(), "5");
    EXPECT_EQ(form->Label4[1]->caption(), today);
    QByteArray expected = scoreLine("n0", 3, "d0") + scoreLine("\x96\xB6\x92\x4A", 5, today.toLatin1());
    // Rows 1 to 8 of the old table follow the new entry one place lower; row 9, with its 22, has
    // dropped out.
    for (int k = 1; k < 9; ++k) expected += tableLine(k, kLadder[k]);
    EXPECT_EQ(readFile(kScoreFile), expected);
    EXPECT_EQ(readFile(kSaveFile), emptySaveFile());
    for (int i = 0; i <= kiri::kRemovalCount; ++i) ASSERT_EQ(form->board[i], 100) << i;
    EXPECT_EQ(form->gameover, 1);
    // Back at 0, entryrank makes the next click a plain close. The commit itself leaves the panel
    // open with the new row still yellow.
    EXPECT_EQ(form->entryrank, 0);
    EXPECT_FALSE(form->Label5->isVisibleTo(form->Picture8));
    EXPECT_FALSE(form->Text1->isVisibleTo(form->Picture8));
    // The typed name stays in the hidden box, where the next entry will find it.
    EXPECT_EQ(form->Text1->text(), QStringLiteral("霧谷"));
    EXPECT_EQ(form->Picture8->pos(), QPoint(0, 0));
    EXPECT_EQ(yellowRows(), std::vector<int>{1});

    // The second click closes the panel and touches nothing else.
    const QStringList names = column(form->Label3);
    clickOk();
    EXPECT_EQ(form->Picture8->pos(), QPoint(kParkedPanelX, 0));
    EXPECT_TRUE(yellowRows().empty());
    EXPECT_EQ(form->entryrank, 0);
    EXPECT_EQ(column(form->Label3), names);
    EXPECT_EQ(readFile(kScoreFile), expected);
}

TEST_F(ResultEntry, WithNothingPendingOneClickClosesAndTouchesNoFile) {
    loadTable(tableFile(kLadder));
    writeFile(kSaveFile, "5\r\n");
    // Two ways to reach an open panel without an entry to commit, each followed by the same single
    // click.
    const std::function<void()> opens[] = {
        [&] { endGame(23); },  // a result that does not rank
        [&] {                  // the high-score button
            form->Picture8->setLeft(0);
            form->Picture8->setTop(0);
            // 100 lies outside the ranks 1 to 10, and the click has to treat it like 0: close the
            // panel, write nothing and set entryrank back to 0.
            form->entryrank = 100;
        },
    };
    const auto table = [&] { return column(form->Label3) + column(form->Label6) + column(form->Label4); };
    const QStringList before = table();
    for (const auto& open : opens) {
        // gameover is cleared before each round so that the check for 0 after the click means
        // something; a commit would have set it to 1.
        form->gameover = 0;
        open();
        clickOk();
        EXPECT_EQ(form->Picture8->pos(), QPoint(kParkedPanelX, 0));
        EXPECT_EQ(form->entryrank, 0);
        EXPECT_EQ(form->gameover, 0);
        EXPECT_FALSE(promptShown());
        EXPECT_TRUE(yellowRows().empty());
        EXPECT_EQ(table(), before);
        EXPECT_EQ(readFile(kScoreFile), tableFile(kLadder));
        EXPECT_EQ(readFile(kSaveFile), QByteArray("5\r\n"));
    }
}

TEST_F(ResultEntry, InAScoreFileOutOfOrderOnlyTheTenthRowDecidesWhetherAResultRanks) {
    // A bigger score above the tenth row must not open for a result the tenth row refuses.
    const Scores unsorted = {50, 3, 5, 7, 10, 12, 14, 16, 18, 20};
    // 30 is more than the 20 in the tenth row, so it is refused before the search. Searching first
    // would have opened row 1, because 50 is at least 30.
    loadTable(tableFile(unsorted));
    endGame(30);
    EXPECT_EQ(form->entryrank, 0);
    EXPECT_FALSE(promptShown());
    EXPECT_TRUE(yellowRows().empty());
    EXPECT_EQ(form->Label3[0]->caption(), "n0");
    EXPECT_EQ(form->Label6[0]->caption(), "50");
    for (int i = 0; i <= kiri::kRemovalCount; ++i) ASSERT_EQ(form->board[i], 100) << i;
    clickOk();
    EXPECT_EQ(form->Picture8->pos(), QPoint(kParkedPanelX, 0));
    EXPECT_EQ(readFile(kScoreFile), tableFile(unsorted));
    EXPECT_FALSE(QFile::exists(kSaveFile));

    // When the tenth row lets it in, the first row at least as big opens, as in any table.
    const Scores tenthRanks = {50, 3, 5, 7, 10, 12, 14, 16, 18, 40};
    // Now 30 is under the tenth row's 40, so the search runs from the top and stops at once at the
    // 50, which gives rank 1.
    loadTable(tableFile(tenthRanks));
    endGame(30);
    EXPECT_EQ(form->entryrank, 1);
    EXPECT_TRUE(promptShown());
    // 106 is 136 - 30: the count is still there because the game waits for the commit.
    EXPECT_EQ(form->board[kiri::kRemovalCount], 106);
}

TEST_F(ResultEntry, TheNameBoxOffersTheLastNameForTheNextEntry) {
    loadTable(tableFile(kLadder));
    endGame(1);
    EXPECT_EQ(form->Text1->text(), "");
    clickOk();  // nothing typed: an empty name
    EXPECT_EQ(form->Label3[0]->caption(), "");
    EXPECT_TRUE(readFile(kScoreFile).startsWith("\"\",1,"));
    clickOk();

    endGame(2);
    typeJapanese(QStringLiteral("はなこ"));
    // The first click commits the name and the second closes the panel, so the next game starts
    // with nothing pending.
    clickOk();
    clickOk();
    // A result of 0 opens row 1 above the earlier 1 and 2. Nothing is typed this time, so the name
    // offered in the box is the one committed.
    endGame(0);
    EXPECT_TRUE(promptShown());
    EXPECT_EQ(form->Text1->text(), QStringLiteral("はなこ"));
    clickOk();
    const QString hanako = QStringLiteral("はなこ");
    // The latest entry stands first, the nameless 1 second and the 2 third, with the old first row
    // pushed down to fourth place.
    EXPECT_EQ(column(form->Label3).mid(0, 4), (QStringList{hanako, "", hanako, "n0"}));
    EXPECT_EQ(column(form->Label6).mid(0, 4), (QStringList{"0", "1", "2", "3"}));
}

TEST(HighScoreNames, WhatATypedNameBecomesInTheScoreFile) {
    struct Case { QString typed; QString stored; };
    // The quote has to change because it marks the ends of a field, while a comma is kept, being
    // inside quotes. What the code page cannot hold becomes one full-width question mark per
    // character, so the emoji gives one and not two. Carriage return and line feed each become a
    // space, hence the two between a and b.
    const Case cases[] = {
        {QStringLiteral("a\"b\""), QStringLiteral("a＂b＂")},
        {QStringLiteral("a,b"), QStringLiteral("a,b")},
        {QStringLiteral("Renée"), QStringLiteral("Ren？e")},
        {QStringLiteral("x😀y"), QStringLiteral("x？y")},
        {QString(QChar(0xD800)), QStringLiteral("？")},
        {QStringLiteral("a\uFEFFb"), QStringLiteral("a？b")},  // a byte-order mark must not vanish
        {QStringLiteral("〜−‖¢£¬—¥‾"), QStringLiteral("～－∥￠￡￢―￥￣")},
        {QStringLiteral("a\r\nb\tc"), QStringLiteral("a  b c")},
        {QStringLiteral("霧谷 はなこ　ｷﾘﾀﾆ①"), QStringLiteral("霧谷 はなこ　ｷﾘﾀﾆ①")},
        {{}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kiri::storableName(c.typed), c.stored) << c.typed.toStdString();
}

TEST(HighScoreRows, AScoreCaptionReadsAsItsLeadingNumber) {
    // Blanks and a sign may come before the digits, and reading stops at the first other
    // character. Without a digit the score is 0; full-width digits do not count.
    const std::pair<QString, int> cases[] = {
        {"22", 22}, {"07", 7}, {"  5", 5}, {"-3", -3}, {"+4", 4}, {"12 tiles", 12},
        {"", 0}, {"x9", 0}, {"-", 0}, {QStringLiteral("１２"), 0},
    };
    for (const auto& [caption, score] : cases)
        EXPECT_EQ(kiri::rowScore(caption), score) << caption.toStdString();
}

TEST(HighScoreNames, EveryCodePointComesOutAsOneThatReadsBackAsItself) {
    std::vector<char32_t> all;
    // Surrogates are left out because alone they are no characters: 65536 - 2048 = 63488 values go
    // in, followed by three from beyond that range.
    for (char32_t c = 0; c < 0x10000; ++c)
        if (!QChar::isSurrogate(c)) all.push_back(c);
    for (char32_t c : {U'\U0001F600', U'\U00020B9F', U'\U0010FFFD'}) all.push_back(c);
    const QString stored = kiri::storableName(QString::fromUcs4(all.data(), qsizetype(all.size())));

    // Counting in UCS-4 makes a character beyond 16 bits count once, not as the two units it takes
    // in a QString.
    EXPECT_EQ(stored.toUcs4().size(), qsizetype(all.size()));  // one for one
    EXPECT_FALSE(stored.contains(u'"'));
    for (QChar c : stored) ASSERT_NE(c.category(), QChar::Other_Control) << int(c.unicode());
    QStringEncoder encode("windows-31j");
    const QByteArray bytes = encode(stored);
    EXPECT_FALSE(encode.hasError());
    QStringDecoder decode("windows-31j");
    // Encoding without an error is not enough, as a character may be stored under a code that
    // decodes to another one. Only the way back shows that a name read from the file equals the
    // name shown.
    EXPECT_EQ(QString(decode(bytes)), stored);
}

TEST_F(ResultEntry, ANameWithAQuoteAndACommaReadsBackAsShown) {
    loadTable(tableFile(kLadder));
    // The first score at least 4 is the 5 in row 2, so the entry lands at index 1.
    endGame(4);
    QTest::keyClicks(form->Text1, QStringLiteral("\"KIRI\", 2"));
    clickOk();
    EXPECT_EQ(form->Label3[1]->caption(), QStringLiteral("＂KIRI＂, 2"));

    // A second form has none of the first one's labels to fall back on, so what it shows can only
    // come from the file just written.
    Form1 next;
    next.scoreFileRead();
    EXPECT_EQ(column(next.Label3), column(form->Label3));
    EXPECT_EQ(column(next.Label6), column(form->Label6));
}
