/*
 * Covers separate platform services: random numbers, the short date, fonts and notices. The random
 * tests fix the seed or the clock to make results predictable, and the notice tests swap the
 * global hook that receives messages and fatal errors.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <set>

#include "platform/fonts.h"
#include "platform/notice.h"
#include "platform/random.h"
#include "platform/shortdate.h"
#include "tests/support.h"

using namespace platform;

TEST(Randomness, DrawsLieInTheUnitInterval) {
    Random r;
    r.seed(12345);
    for (int i = 0; i < 100000; ++i) {
        const double v = r.rnd();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
    }
}

TEST(Randomness, ReseedsWithinOneClockTickStillVary) {
    Random r;
    r.setClock([] { return uint64_t{424242}; });
    std::set<int> kinds;
    for (int i = 0; i < 200; ++i) {
        r.randomize();
        // Scaling by 34 and truncating gives 0 to 33. In 200 even draws a given kind is missed
        // with a chance of about 1 in 400, so more than 30 different kinds is a mild demand.
        kinds.insert(static_cast<int>(r.rnd() * 34));
    }
    // A reseed from the clock alone would give one kind, again and again.
    EXPECT_GT(kinds.size(), 30u);
}

TEST(Randomness, ASeedMakesTheSequenceRepeatable) {
    Random a, b;
    a.seed(7);
    b.seed(7);
    // randomize() reads the clock, so both generators need the same fixed one for their sequences
    // to stay equal.
    a.setClock([] { return uint64_t{1}; });
    b.setClock([] { return uint64_t{1}; });
    for (int i = 0; i < 10; ++i) {
        a.randomize();
        b.randomize();
        EXPECT_EQ(a.rnd(), b.rnd());
    }
}

TEST(ShortDate, TwoDigitYearMonthDay) {
    EXPECT_EQ(shortDate(QDate(2026, 1, 5)), QStringLiteral("26/01/05"));
    EXPECT_EQ(shortDate(QDate(2000, 12, 31)), QStringLiteral("00/12/31"));
}

TEST(Fonts, DesktopFaceNamesMapToIpaGothicAtPixelSizes) {
    struct Case { double points; int pixels; };
    // The sizes follow points * 4 / 3, rounded to the nearest pixel: 20 gives 26.67 and so 27, 28
    // gives 37.33 and so 37.
    for (const Case& c : {Case{9, 12}, Case{12, 16}, Case{14.25, 19}, Case{20, 27}, Case{24, 32},
                          Case{27.75, 37}, Case{28, 37}, Case{48, 64}, Case{50.25, 67}})
        EXPECT_EQ(pointsToPixels(c.points), c.pixels) << c.points;
    // QFontInfo reports the font actually matched, not the one asked for, so these checks need the
    // IPA fonts installed.
    EXPECT_EQ(QFontInfo(makeFont(kGothic, 12)).family(), QStringLiteral("IPAGothic"));
    EXPECT_EQ(QFontInfo(makeFont(kPGothic, 12)).family(), QStringLiteral("IPAPGothic"));
    EXPECT_EQ(QFontInfo(makeFont(kDefaultFace, 12)).family(), QStringLiteral("IPAPGothic"));
    EXPECT_TRUE(makeFont(kGothic, 27.75, true).bold());
}

TEST(Notices, OneHookSeesMessagesAndFatalErrors) {
    std::vector<std::pair<NoticeKind, QString>> seen;
    NoticeHook old = setNoticeHook([&](NoticeKind kind, const QString& text) {
        seen.emplace_back(kind, text);
        if (kind == NoticeKind::Fatal) throw FatalSeen(text);
    });
    messageBox(QStringLiteral("セーブされていません"));
    EXPECT_THROW(fatalError(QStringLiteral("deta/x.kir: だめ")), FatalSeen);
    // The hook holds a reference to the local list, so it must be taken out before the test
    // returns.
    setNoticeHook(old);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, NoticeKind::Message);
    EXPECT_EQ(seen[1].first, NoticeKind::Fatal);
    EXPECT_EQ(seen[1].second, QStringLiteral("deta/x.kir: だめ"));
}

TEST(Notices, FatalErrorEndsTheProgramWithAFailingStatus) {
    // The statement runs in a child process, so clearing the hook there leaves this process's hook
    // alone.
    EXPECT_EXIT(
        {
            setNoticeHook({});
            fatalError(QStringLiteral("deta/score.kir: ファイルが見つかりません。"));
        },
        ::testing::ExitedWithCode(1), "deta/score.kir");
}
