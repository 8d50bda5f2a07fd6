/*
 * Drives the numbered-file functions from both ends: some tests write through them and compare the
 * raw bytes, others lay down raw bytes and read them back. freeFile() supplies a number, an open
 * call ties it to a path, reads and writes go by that number, and close() gives it back. Failures
 * arrive as a FatalSeen exception whose text is checked for the path and the reason. A fatal error
 * also releases what was open, so nothing is closed after one.
 */
#include <gtest/gtest.h>

#include <QStringEncoder>

#include "platform/seqfile.h"
#include "tests/support.h"

using namespace platform;

namespace {

class SequentialFiles : public GameDirTest {};

QStringList readFields(const QString& file, int count) {
    const int16_t n = freeFile();
    openForInput(n, file);
    QStringList fields;
    for (int i = 0; i < count; ++i) fields << readField(n);
    close(n);
    return fields;
}

}  // namespace

// Quotes set the comma inside a,b apart from the commas between fields, and a number gets neither
// quotes nor padding. Two writeLine() calls give two lines, each with its own CR LF.
TEST_F(SequentialFiles, WritesQuotedTextsPlainNumbersAndCrLf) {
    const int16_t n = freeFile();
    openForOutput(n, "deta/out.kir");
    writeLine(n, {QStringLiteral("a,b"), 7, QStringLiteral("26/12/21")});
    writeLine(n, {100});
    close(n);
    EXPECT_EQ(readFile("deta/out.kir"), QByteArray("\"a,b\",7,\"26/12/21\"\r\n100\r\n"));
}

// The raw bytes are checked as well as the round trip, because a writer and a reader sharing a
// wrong encoding would still agree with each other.
TEST_F(SequentialFiles, TextIsCodePage932BothWays) {
    const int16_t n = freeFile();
    openForOutput(n, "deta/jp.kir");
    writeLine(n, {QStringLiteral("霧谷あ"), 3});
    close(n);
    // 霧 96 B6, 谷 92 4A, あ 82 A0 in code page 932.
    EXPECT_EQ(readFile("deta/jp.kir"), QByteArray("\"\x96\xB6\x92\x4A\x82\xA0\",3\r\n"));
    EXPECT_EQ(readFields("deta/jp.kir", 2), (QStringList{QStringLiteral("霧谷あ"), "3"}));
}

TEST_F(SequentialFiles, FieldsEndAtCommasAndLineEndsWhateverLinesTheyStandOn) {
    // Thirty fields: ten entries of three, spread over lines in every way.
    QByteArray bytes;
    // Entry 0 stands on one line, entry 1 has a line for each field, and entry 2 breaks after its
    // score and runs into entry 3 with a comma. Entry 9 falls in case 0 again, so the file ends
    // with a line end.
    for (int i = 0; i < 10; ++i) {
        // Entry 3 has a comma inside its quotes. Splitting there would shift each later field by
        // one, which the comparisons by index catch.
        const QByteArray name = "\"n" + QByteArray::number(i) + (i == 3 ? ",x\"" : "\"");
        const QByteArray score = QByteArray::number(i);
        const QByteArray date = "\"d" + QByteArray::number(i) + "\"";
        switch (i % 3) {
        case 0: bytes += name + "," + score + "," + date + "\r\n"; break;
        case 1: bytes += name + "\r\n" + score + "\r\n" + date + "\r\n"; break;
        default: bytes += name + "," + score + "\r\n" + date + ","; break;
        }
    }
    writeFile("deta/s.kir", bytes);
    const QStringList fields = readFields("deta/s.kir", 30);
    ASSERT_EQ(fields.size(), 30);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(fields[3 * i], i == 3 ? QStringLiteral("n3,x") : QStringLiteral("n%1").arg(i));
        EXPECT_EQ(fields[3 * i + 1], QString::number(i));
        EXPECT_EQ(fields[3 * i + 2], QStringLiteral("d%1").arg(i));
    }
}

TEST_F(SequentialFiles, EmptyQuotedTextAndLfOnlyLines) {
    // The last field has neither a comma nor a line end behind it, so the end of the file must
    // finish it.
    writeFile("deta/e.kir", "\"\",5,\"\"\n\"z\",6,\"w\"");
    EXPECT_EQ(readFields("deta/e.kir", 6), (QStringList{"", "5", "", "z", "6", "w"}));
}

TEST_F(SequentialFiles, NumberLinesAndTheirErrors) {
    struct Case { QByteArray content; bool ok; int value; int badLine; };
    const Case cases[] = {
        {"0\r\n", true, 0, 0},
        {"33\r\n", true, 33, 0},
        {"-5\r\n", true, -5, 0},
        {"32767\r\n", true, 32767, 0},
        {"-32768", true, -32768, 0},
        {"32768\r\n", false, 0, 1},
        {" 5\r\n", false, 0, 1},
        {"5 \r\n", false, 0, 1},
        {"3,4\r\n", false, 0, 1},
        {"1.5\r\n", false, 0, 1},
        {"abc\r\n", false, 0, 1},
        {"+5\r\n", false, 0, 1},
        {"\r\n", false, 0, 1},
    };
    for (const Case& c : cases) {
        writeFile("deta/b.kir", "7\r\n" + c.content);
        const int16_t n = freeFile();
        openForInput(n, "deta/b.kir");
        EXPECT_EQ(readNumberLine(n), 7);
        if (c.ok) {
            EXPECT_EQ(readNumberLine(n), c.value) << c.content.constData();
            close(n);
            continue;
        }
        try {
            readNumberLine(n);
            ADD_FAILURE() << "no error for " << c.content.constData();
        } catch (const FatalSeen& seen) {
            EXPECT_TRUE(seen.text().contains("deta/b.kir")) << seen.what();
            EXPECT_TRUE(seen.text().contains(QStringLiteral("2 行目"))) << seen.what();
        }
        // The fatal error closed the file: its number is free again.
        EXPECT_EQ(freeFile(), n);
    }
}

TEST_F(SequentialFiles, MissingFolderMissingFileAndReadingPastTheEndAreFatal) {
    writeFile("deta/one.kir", "1\r\n");
    // With reads at 0 the open itself has to fail. The file one.kir holds one line, so its first
    // read succeeds and the second meets the end.
    struct Case { const char* path; int reads; const char* says; };
    const Case cases[] = {
        {"nowhere/x.kir", 0, "パスが見つかりません"},
        {"deta/none.kir", 0, "ファイルが見つかりません"},
        {"deta/one.kir", 2, "ファイルの終わり"},
    };
    for (const Case& c : cases) {
        try {
            const int16_t n = freeFile();
            openForInput(n, c.path);
            for (int i = 0; i < c.reads; ++i) readNumberLine(n);
            ADD_FAILURE() << "no error for " << c.path;
        } catch (const FatalSeen& seen) {
            EXPECT_TRUE(seen.text().contains(c.path)) << seen.what();
            EXPECT_TRUE(seen.text().contains(QString::fromUtf8(c.says))) << seen.what();
        }
    }
    EXPECT_THROW(openForOutput(freeFile(), "nowhere/x.kir"), FatalSeen);
}

TEST_F(SequentialFiles, AWriteThatFailsPartWayLeavesTheOldFileWhole) {
    writeFile("deta/keep.kir", "old\r\n");
    const int16_t out = freeFile();
    openForOutput(out, "deta/keep.kir");
    writeLine(out, {1});
    // The line already written must not show on disk yet: the old content stays until close().
    EXPECT_EQ(readFile("deta/keep.kir"), QByteArray("old\r\n"));
    // Any fatal error before the close abandons the new content.
    EXPECT_THROW(openForInput(freeFile(), "deta/missing.kir"), FatalSeen);
    EXPECT_EQ(readFile("deta/keep.kir"), QByteArray("old\r\n"));
    // The failure was on another file, yet it released this one too, so numbering starts at 1
    // again.
    EXPECT_EQ(freeFile(), 1);
}

TEST_F(SequentialFiles, FileNumbersAreFreedByClose) {
    writeFile("deta/a.kir", "1\r\n");
    const int16_t a = freeFile();
    openForInput(a, "deta/a.kir");
    const int16_t b = freeFile();
    EXPECT_NE(a, b);
    openForInput(b, "deta/a.kir");
    close(a);
    EXPECT_EQ(freeFile(), a);
    close(b);
}
