// The start-up and the title screen through their real handlers: what the
// window opens on, the hover highlight and its bounds, the three items and
// the back-to-title button.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "window/form1.h"
#include "window/launch.h"
#include "tests/support.h"

namespace {

const QColor kYellow(255, 255, 0);
const QColor kWhite(255, 255, 255);
// The items' hit boxes on the title panel, inside coordinates.
const QRect kBoxes[3] = {{269, 255, 211, 50}, {269, 324, 211, 50}, {269, 393, 211, 50}};

class Title : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        startUp();
    }

    // The mouse events go to the widget inside the frame, so their points are in the same
    // coordinates as kBoxes, one pixel off those of the panel itself.
    QWidget* title() const { return form->Picture10->client(); }
    void hover(QPointF at) { sendMove(title(), at); }
    void choose(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(title(), button, {}, at);
    }
    void backToTitle() { QTest::mouseClick(form->Picture13, Qt::LeftButton, {}, QPoint(40, 14)); }

    // For each item: 'Y' lit, 'W' white, '?' anything else; read off a surface.
    static std::string itemColours(platform::Surface& s) {
        std::string colours;
        for (const QRect& box : kBoxes) {
            int yellow = 0, white = 0;
            // QRect's bottom() and right() are the last row and column inside the rectangle: item
            // 1 ends at 255 + 50 - 1 = 304, so the loops must include them.
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x) {
                    const QColor c = s.image().pixelColor(x, y);
                    yellow += c == kYellow;
                    white += c == kWhite;
                }
            colours += yellow > 100 && white == 0 ? 'Y' : white > 100 && yellow == 0 ? 'W' : '?';
        }
        return colours;
    }
    std::string shown() { return itemColours(form->Picture10->surface()); }
};

}  // namespace

TEST_F(Title, TheStartUpOpensCentredOnTheTitleWithNothingDealt) {
    Form1& f = *form;
    EXPECT_EQ(f.Picture10->pos(), QPoint(0, 0));
    EXPECT_EQ(shown(), "WWW");
    // Outside the menu the panel shows the title picture; the copy holds the same.
    const QImage picture = f.Picture10->surface().picture();
    // The block from the top of item 1 to the bottom of item 3 (393 + 50 - 1 = 442) is blacked out
    // in both images, so that only the picture around the menu is compared.
    QImage seen = f.Picture10->surface().image();
    QImage expected = picture;
    for (QImage* image : {&seen, &expected})
        for (int y = 255; y <= 442; ++y)
            for (int x = 269; x <= 479; ++x) image->setPixel(x, y, 0);
    EXPECT_EQ(seen, expected);
    // The comparison covers 749 by 543 because that is what the two share: the title's inside is
    // 749 by 549, the copy's 759 by 543.
    EXPECT_EQ(f.Picture12->surface().image().copy(0, 0, 749, 543),
              f.Picture10->surface().image().copy(0, 0, 749, 543));
    // Item 1 printed at (278, 260) of the inside stands at (279, 261) of the window.
    EXPECT_EQ(f.Picture10->mapTo(form.get(), title()->mapTo(f.Picture10, QPoint(278, 260))),
              QPoint(279, 261));

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect frame = f.frameGeometry();
    // The frame counts, not the client area, so the window's caption and borders are part of what
    // is centred.
    EXPECT_EQ(frame.left(), (screen.width() - frame.width()) / 2);
    EXPECT_EQ(frame.top(), (screen.height() - frame.height()) / 2);

    EXPECT_EQ(f.Picture5->surface().image(), f.Picture7->surface().image().copy(0, 0, 677, 29));
    // isVisibleTo ignores what lies on top: the command bar counts as shown although the title
    // covers it.
    EXPECT_TRUE(f.Picture5->isVisibleTo(form.get()));
    EXPECT_FALSE(f.Picture13->isVisibleTo(form.get()));
    EXPECT_EQ(f.Label3[0]->caption(), f.scorenames[0]);
    EXPECT_FALSE(f.Label3[0]->caption().isEmpty());
    EXPECT_EQ(f.idx, 0);
    // A deal writes this file, so its absence shows that the start-up dealt no board.
    EXPECT_FALSE(QFile::exists(path("deta/kari.kir")));
}

TEST_F(Title, AScoreFileThatFailsEndsTheStartUpBeforeTheWindowShows) {
    QFile::remove(path("deta/score.kir"));
    Form1 fresh;
    // fatalOf gives the text of the fatal error; an empty string would mean that the start-up went
    // through.
    EXPECT_NE(fatalOf([&] { launch::openWindow(fresh); }), QString());
    EXPECT_FALSE(fresh.isVisible());
    // Too few rows fail in the same way.
    writeFile("deta/score.kir", "\"A\",1,\"00/01/01\"\r\n");
    // One row is valid in itself, but the score list needs ten. A new form is used, so nothing
    // from the first failed start-up takes part.
    Form1 shortFile;
    EXPECT_NE(fatalOf([&] { launch::openWindow(shortFile); }), QString());
    EXPECT_FALSE(shortFile.isVisible());
}

TEST_F(Title, TheItemUnderThePointerIsLitAndTheBoundsAreInclusive) {
    struct Case {
        double x, y;
        const char* colours;
    } const cases[] = {
        // across, on item 1's row
        {268, 280, "WWW"}, {268.5, 280, "WWW"}, {269, 280, "YWW"}, {479, 280, "YWW"},
        {479.5, 280, "WWW"}, {480, 280, "WWW"},
        // down, at x 300
        {300, 254, "WWW"}, {300, 255, "YWW"}, {300, 304, "YWW"}, {300, 304.5, "WWW"},
        {300, 305, "WWW"}, {300, 323, "WWW"}, {300, 324, "WYW"}, {300, 373, "WYW"},
        {300, 374, "WWW"}, {300, 392, "WWW"}, {300, 393, "WWY"}, {300, 442, "WWY"},
        {300, 443, "WWW"},
        // a lit item and then the gap: all three white again, with no trace left
        {300, 350, "WYW"}, {300, 315, "WWW"},
    };
    // A deep copy of the all-white menu. The last row of the table ends in a gap, so the whole
    // panel must match it again at the end, pixel for pixel.
    const QImage white = form->Picture10->surface().image().copy();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        // The rows build on each other: each move starts from the highlight the previous one left.
        // The position is compared without rounding, so 479.5 is already outside although 479 is
        // the last column inside.
        hover(QPointF(c.x, c.y));
        EXPECT_EQ(shown(), c.colours);
        // The off-screen copy in Picture12 is lit and cleared in step with the visible panel.
        EXPECT_EQ(itemColours(form->Picture12->surface()), c.colours);
    }
    EXPECT_EQ(form->Picture10->surface().image(), white);
}

TEST_F(Title, TheFirstItemDealsForAnyMouseButtonAndNothingActsBetweenTheItems) {
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(button);
        QFile::remove(path("deta/kari.kir"));
        choose(QPoint(300, 314), button);  // the gap between items 1 and 2
        choose(QPoint(300, 450), button);  // below item 3
        EXPECT_EQ(form->Picture10->pos(), QPoint(0, 0));
        EXPECT_FALSE(QFile::exists(path("deta/kari.kir")));

        choose(QPoint(300, 280), button);
        EXPECT_EQ(form->Picture10->pos(), QPoint(kParkedTitleX, 0));
        EXPECT_TRUE(form->Picture5->isVisible());
        EXPECT_TRUE(form->Picture13->isVisible());
        EXPECT_EQ(readFile("deta/kari.kir").count("\r\n"), 136);
        EXPECT_EQ(form->board[kiri::kRemovalCount], 0);
        EXPECT_EQ(form->windowSurface().image().copy(0, 0, 723, 542),
                  form->Picture6->surface().image().copy(0, 0, 723, 542));
        backToTitle();
        EXPECT_EQ(form->Picture10->pos(), QPoint(0, 0));
    }
}

TEST_F(Title, BackToTitleClearsWhatThePuzzleLeftAndTouchesNothingElse) {
    choose(QPoint(300, 280));
    clickCell(0);  // a selection, kept through the title
    // What a cleared puzzle leaves on the screen.
    form->Picture11->show();
    form->Label7->show();
    form->Image2[2]->move(480, 320);
    form->Picture6->surface().currentX = 10;
    form->Picture6->surface().currentY = 10;
    form->Picture6->surface().print(QStringLiteral("問3"));
    const QImage windowBefore = form->windowSurface().image().copy();
    const QImage selectedBoard = form->Picture4->surface().image().copy();
    const GameState before = *form;

    QTest::mousePress(form->Picture13, Qt::RightButton, {}, QPoint(40, 14));
    const QImage sheet = form->Picture7->surface().image();
    EXPECT_EQ(form->Picture13->surface().image(), sheet.copy(244, 87, 82, 29));
    EXPECT_EQ(form->Picture10->pos(), QPoint(0, 0));
    EXPECT_FALSE(form->Label7->isVisibleTo(form.get()));
    EXPECT_EQ(form->Image2[2]->pos(), QPoint(kParkedTitleX, 320));
    EXPECT_FALSE(form->Picture11->isVisibleTo(form.get()));
    // Only the board background is left on the normal off-screen board.
    platform::Surface fresh(form->Picture6->surface().size(), QColor(kBoardGreen));
    fresh.setPicture(asset("board_bg"));
    EXPECT_EQ(form->Picture6->surface().image(), fresh.image());

    EXPECT_EQ(form->windowSurface().image(), windowBefore);
    EXPECT_EQ(form->Picture4->surface().image(), selectedBoard);
    EXPECT_TRUE(form->Picture5->isVisibleTo(form.get()));
    EXPECT_TRUE(form->Picture13->isVisibleTo(form.get()));
    EXPECT_EQ(form->board, before.board);
    EXPECT_EQ(form->selkind, before.selkind);
    EXPECT_EQ(form->firstcell, before.firstcell);
    EXPECT_EQ(form->hovercell, before.hovercell);
    EXPECT_EQ(form->idx, before.idx);

    QTest::mouseRelease(form->Picture13, Qt::RightButton, {}, QPoint(40, 14));
    EXPECT_EQ(form->Picture13->surface().image(), sheet.copy(244, 58, 82, 29));
}

// The title comes back under the pointer, which rests on the button: it hears
// of the pointer there, in no item, whatever the last hover lit.
TEST_F(Title, BackToTitleTheTitleHearsOfThePointerRestingOnTheButton) {
    hover(QPointF(300, 420));
    hover(QPointF(300, 280));
    choose(QPoint(300, 280));
    sendMove(centreOf(40));  // over the board, which the title's copy never sees
    backToTitle();
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(), "WWW");
    hover(QPointF(300, 350));
    EXPECT_EQ(shown(), "WYW");
}

TEST_F(Title, BackToTitleOverTheClosingMessage) {
    choose(QPoint(300, 280));
    form->Picture5->hide();
    form->Picture11->show();
    form->puzzleno = 20;
    form->board.fill(kiri::kEmpty);
    form->board[kiri::kRemovalCount] = 136;
    form->owari();
    form->Timer1_Timer();
    form->Timer1_Timer();
    ASSERT_TRUE(form->Picture13->isVisible());

    backToTitle();
    EXPECT_EQ(form->Picture10->pos(), QPoint(0, 0));
    EXPECT_EQ(shown(), "WWW");
    // The closing message's green stays on the window beneath the title.
    EXPECT_EQ(form->windowSurface().backColor(), QColor(kBoardGreen));
    EXPECT_FALSE(form->Picture11->isVisibleTo(form.get()));
    EXPECT_FALSE(form->Label7->isVisibleTo(form.get()));

    choose(QPoint(300, 280));
    EXPECT_EQ(form->windowSurface().image().copy(0, 0, 723, 542),
              form->Picture6->surface().image().copy(0, 0, 723, 542));
    EXPECT_TRUE(form->Picture5->isVisible());
}

TEST_F(Title, FromThePuzzleModeBackToTheTitleThenTheNormalGame) {
    for (int n = 1; n <= 20; ++n) {
        QFile puzzle(QDir(KIRITANI_SOURCE_DIR).filePath(QStringLiteral("mondai/%1.kir").arg(n)));
        ASSERT_TRUE(puzzle.open(QIODevice::ReadOnly));
        writeFile(QStringLiteral("mondai/%1.kir").arg(n), puzzle.readAll());
    }
    writeFile("mondai/bangou.kir", "3\r\n");
    choose(QPoint(300, 350), Qt::MiddleButton);
    EXPECT_EQ(form->puzzleno, 3);
    EXPECT_EQ(form->Picture10->pos(), QPoint(kParkedTitleX, 0));
    EXPECT_TRUE(form->Picture11->isVisible());
    EXPECT_FALSE(form->Picture5->isVisible());
    EXPECT_TRUE(form->Picture13->isVisible());
    form->Label7->show();  // as after a clear

    backToTitle();
    choose(QPoint(300, 280));
    EXPECT_EQ(form->puzzleno, 0);
    EXPECT_TRUE(form->Picture5->isVisible());
    EXPECT_FALSE(form->Picture11->isVisible());
    EXPECT_FALSE(form->Label7->isVisible());
    // No header: the window shows exactly the board of cells just dealt.
    EXPECT_EQ(form->windowSurface().image().copy(0, 0, 723, 542),
              form->Picture6->surface().image().copy(0, 0, 723, 542));
    for (int cell = 0; cell < kiri::kCells; ++cell) {
        SCOPED_TRACE(cell);
        ASSERT_EQ(windowCell(cell), face(false, form->board[cell]));
    }
    platform::Surface bare(form->Picture6->surface().size(), QColor(kBoardGreen));
    bare.setPicture(asset("board_bg"));
    EXPECT_EQ(form->windowSurface().image().copy(0, 0, 723, 89), bare.image().copy(0, 0, 723, 89));
}

TEST_F(Title, TheHelpFromTheTitleAndItsClose) {
    choose(QPoint(300, 420), Qt::RightButton);
    EXPECT_EQ(form->idx, 1);
    EXPECT_EQ(form->helppage, 1);
    EXPECT_EQ(form->Picture10->pos(), QPoint(kParkedTitleX, 0));
    EXPECT_EQ(form->Picture9->pos(), QPoint(0, 0));
    EXPECT_FALSE(form->Picture13->isVisibleTo(form.get()));
    EXPECT_FALSE(QFile::exists(path("deta/kari.kir")));

    QTest::mouseClick(form->Image4, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(form->Picture10->pos(), QPoint(0, 0));
    EXPECT_EQ(form->Picture9->pos(), QPoint(kParkedPanelX, 0));
    EXPECT_EQ(form->helppage, 0);
    EXPECT_EQ(form->idx, 0);
    // Visible, but beneath the title: nothing of it shows.
    EXPECT_TRUE(form->Picture13->isVisibleTo(form.get()));
    EXPECT_TRUE(form->Picture13->visibleRegion().isEmpty());
}

// The screen through the hovers: the lit item, and after sixty moves back and
// forth the very pixels the first hover showed.
TEST_F(Title, SixtyHoversLeaveTheScreenAsTheFirstShowedIt) {
    const QImage start = screen();
    EXPECT_EQ(start, stored());
    hover(QPointF(300, 350));
    const QImage lit = screen();
    EXPECT_EQ(lit, stored());
    EXPECT_NE(lit, start);
    for (int i = 0; i < 60; ++i) hover(QPointF(300 + i % 7, i % 3 ? 350 : 280));
    hover(QPointF(300, 350));
    EXPECT_EQ(screen(), lit);
    hover(QPointF(300, 315));
    EXPECT_EQ(screen(), start);
}
