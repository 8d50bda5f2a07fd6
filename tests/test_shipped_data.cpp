#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "platform/seqfile.h"

namespace {

QString shipped(const char* relative) { return QDir(KIRITANI_SOURCE_DIR).filePath(relative); }

}  // namespace

TEST(ShippedData, ScoreFileHoldsTenAscendingEntries) {
    QFile raw(shipped("deta/score.kir"));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    EXPECT_EQ(bytes.count("\r\n"), 10);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count('\n'), 10);

    const int16_t n = platform::freeFile();
    platform::openForInput(n, shipped("deta/score.kir"));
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
