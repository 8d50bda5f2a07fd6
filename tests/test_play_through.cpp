// A short game played to its end with the mouse: the last moves, the name
// typed into the table, and the score file the next start reads back.
#include <gtest/gtest.h>

#include <QStringDecoder>
#include <QTest>

#include "platform/shortdate.h"
#include "window/form1.h"
#include "tests/support.h"

using PlayThrough = PlayTest;

TEST_F(PlayThrough, ABoardClearedWithTheMouseEntersTheTableAndTheScoreFile) {
    writeScores({3, 5, 7, 10, 12, 14, 16, 18, 20, 22});
    writeFile(QStringLiteral("deta/kiroku.kir"), "7\r\n");
    // Four tiles left: characters 1 and 2, red far off, east just after it
    // at the start of the next row.
    layBoard({{0, 0}, {1, 1}, {50, 33}, {51, 27}}, 132);

    clickCell(0);
    clickCell(1);  // characters 3 on cell 1
    EXPECT_EQ(form->board[1], 2);
    clickCell(1);
    clickCell(50);  // the red dragon gives its cell
    EXPECT_EQ(form->board[50], 2);
    EXPECT_EQ(form->board[1], kiri::kEmpty);
    EXPECT_EQ(form->Picture8->pos(), QPoint(880, 32));
    clickCell(50);
    clickCell(51);  // east takes its neighbour along: no tile left
    for (int cell : {0, 1, 50, 51}) EXPECT_EQ(windowCell(cell), face(false, kiri::kEmpty));

    ASSERT_EQ(form->Picture8->pos(), QPoint(0, 0));
    ASSERT_EQ(form->entryrank, 1);
    ASSERT_TRUE(form->Text1->isVisible());
    typeJapanese(QStringLiteral("霧谷"));
    QTest::keyClicks(form->Text1, "\"");
    typeJapanese(QStringLiteral("太"));
    QTest::keyClicks(form->Text1, ",");
    typeJapanese(QStringLiteral("郎"));
    ASSERT_EQ(form->Text1->text(), QStringLiteral("霧谷\"太,郎"));
    clickOk();

    const QString shown = QStringLiteral("霧谷＂太,郎");
    EXPECT_EQ(form->Label3[0]->caption(), shown);
    EXPECT_EQ(form->Label6[0]->caption(), "0");
    EXPECT_EQ(form->Label6[9]->caption(), "20");
    EXPECT_EQ(form->gameover, 1);
    const QByteArray bytes = readFile(QStringLiteral("deta/score.kir"));
    EXPECT_EQ(bytes.count("\r\n"), 10);
    EXPECT_TRUE(bytes.endsWith(",\"00/01/01\"\r\n"));
    QStringDecoder decode("windows-31j");
    const QString text = decode(bytes);
    EXPECT_FALSE(decode.hasError());
    EXPECT_TRUE(text.startsWith(QStringLiteral("\"%1\",0,\"%2\"\r\n\"A\",3,").arg(shown, platform::shortDate())))
        << text.toStdString();
    EXPECT_EQ(readFile(QStringLiteral("deta/kiroku.kir")), QByteArray("100\r\n").repeated(137));

    clickOk();
    EXPECT_EQ(form->Picture8->pos(), QPoint(kParkedPanelX, 0));

    // The next start shows the same ten rows.
    reopen();
    form->scoreFileRead();
    EXPECT_EQ(form->Label3[0]->caption(), shown);
    EXPECT_EQ(form->Label6[0]->caption(), "0");
    EXPECT_EQ(form->Label4[0]->caption(), platform::shortDate());
    EXPECT_EQ(form->Label3[9]->caption(), "I");
    EXPECT_EQ(form->Label6[9]->caption(), "20");
}
