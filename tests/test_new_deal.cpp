/*
 * Deals new games through start() and compares the result in four places: the board array, the
 * deal file, the pictures and the window. Other tests set the game state to odd values first,
 * replace the random generator's clock, or remove the data folder. The board reaches the window
 * before the file is written, so a failed write still leaves the new deal in view.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include "platform/random.h"
#include "window/form1.h"
#include "tests/support.h"

namespace {

// The clock belongs to the shared random generator and would outlive the test. It also refers to a
// local of the test body, so it is taken off before the base class cleans up.
class NewDeal : public FormTest {
protected:
    void TearDown() override {
        platform::rng().setClock({});
        FormTest::TearDown();
    }
};

}  // namespace

TEST_F(NewDeal, FourOfEachKindAndTheDealFile) {
    // Later rounds deal over a full board, so anything left from the round before would upset the
    // counts.
    for (int round = 0; round < 3; ++round) {
        form->start();
        std::array<int, 34> count{};
        QByteArray expected;
        for (int c = 0; c < kiri::kCells; ++c) {
            const int16_t kind = form->board[c];
            // Both bounds must hold before kind is used as an index into count.
            ASSERT_GE(kind, 0);
            ASSERT_LE(kind, 33);
            ++count[kind];
            // The file holds one kind per line in cell order, each ended by CR LF, and no removal
            // count.
            expected += QByteArray::number(kind) + "\r\n";
        }
        for (int k = 0; k < 34; ++k) EXPECT_EQ(count[k], 4) << "kind " << k;
        EXPECT_EQ(form->board[kiri::kRemovalCount], 0);
        EXPECT_EQ(readFile("deta/kari.kir"), expected);
        EXPECT_EQ(form->idx, 0);
    }
}

TEST_F(NewDeal, TheWindowShowsEveryDealtFaceAfterOneCopy) {
    // The window's first paints must be over before the counter goes on, or they would add to the
    // single one expected.
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    PaintCounter window;
    form->installEventFilter(&window);
    form->start();
    EXPECT_EQ(window.paints, 1);
    // Plain and selected faces share their source offsets, so one chooseFace call serves both
    // sheets. The 17 by 8 cells of 39 by 51 pixels fill the 663 by 408 area compared at the end.
    for (int16_t c = 0; c < kiri::kCells; ++c) {
        int x, y;
        int16_t sx = 0, sy = 0;
        kiri::cellPosition(c, x, y);
        kiri::chooseFace(form->board[c], sx, sy);
        ASSERT_EQ(form->windowSurface().image().copy(x, y, 39, 51),
                  form->Picture1->surface().image().copy(sx, sy, 39, 51)) << c;
        ASSERT_EQ(form->Picture4->surface().image().copy(x, y, 39, 51),
                  form->Picture2->surface().image().copy(sx, sy, 39, 51)) << c;
    }
    // What the player sees is that image.
    EXPECT_EQ(form->grab().toImage().copy(28, 90, 663, 408),
              form->windowSurface().image().copy(28, 90, 663, 408));
}

TEST_F(NewDeal, EndsEveryGameStateButTheHelpPage) {
    form->selkind = 5;
    form->firstcell = 30;
    form->samecount = 2;
    form->gameover = 1;
    form->entryrank = 100;
    form->puzzleno = 20;
    form->hovercell = 77;
    form->helppage = 3;
    form->start();
    // 200 lies outside the kinds 0 to 33. A 0 would not do as a reset here, since it is a real
    // kind.
    EXPECT_EQ(form->selkind, 200);
    EXPECT_EQ(form->firstcell, 0);
    EXPECT_EQ(form->samecount, 0);
    EXPECT_EQ(form->gameover, 0);
    EXPECT_EQ(form->entryrank, 0);
    EXPECT_EQ(form->puzzleno, 0);
    EXPECT_EQ(form->hovercell, 0);
    EXPECT_EQ(form->helppage, 3);
}

TEST_F(NewDeal, ReseedsBeforeEveryDrawAndFinishesWithAFrozenClock) {
    int reseeds = 0;
    // The clock gives the same value each time. If that alone decided a draw, the same kind would
    // come up for ever and the deal would stop after four tiles.
    platform::rng().setClock([&] {
        ++reseeds;
        return uint64_t{1234567};
    });
    form->start();
    // Every cell takes at least one draw; kinds already full are drawn again.
    EXPECT_GT(reseeds, 136);
    std::array<int, 34> count{};
    for (int c = 0; c < kiri::kCells; ++c) ++count[form->board[c]];
    for (int k = 0; k < 34; ++k) EXPECT_EQ(count[k], 4);
}

TEST_F(NewDeal, AMissingDataFolderEndsTheGameAfterTheBoardIsShown) {
    ASSERT_TRUE(QDir(path("deta")).removeRecursively());
    try {
        form->start();
        FAIL() << "no fatal error";
    } catch (const FatalSeen& seen) {
        // The message must name the file that could not be written.
        EXPECT_TRUE(seen.text().contains("deta/kari.kir")) << seen.what();
    }
    EXPECT_EQ(form->windowSurface().image().copy(0, 0, 723, 542),
              form->Picture6->surface().image().copy(0, 0, 723, 542));
}
