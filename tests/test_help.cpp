// The help screen through its buttons: each page against its layout, the
// opening from its three places and the close back to where it came from.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QWindow>

#include "platform/fonts.h"
#include "tests/support.h"
#include "window/form1.h"

namespace {

// expectPage takes any colour other than kWhite as yellow, so a line in a third colour needs a hue
// check of its own there.
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kYellow = qRgb(255, 255, 0);

// x and y are the line's top left corner on the panel and points its font size. A size of 48 marks
// an arrow, which expectPage measures against exact ink; other sizes get tolerances.
struct Line {
    int x, y;
    double points;
    QRgb colour;
    const char16_t* text;
};
// x and y are the face's top left corner on the panel. With suitRow set, one entry stands for nine
// faces side by side.
struct Tile {
    int x, y;
    int kind;       // a suit row gives its first kind
    bool selected;  // from the selected-look sheet
    bool suitRow = false;
};
// Pages count from 1 in the tests and in helppage, so page n is kPages[n - 1]. The tile list may
// be empty, as on page six.
struct Page {
    std::vector<Line> lines;
    std::vector<Tile> tiles;
};

// Kinds count from 0 and each suit takes nine of them, so a digit d in the suit that starts at s
// is s + d - 1: P6 is 9 + 6 - 1 = 14 and B8 is 18 + 8 - 1 = 25. The three suit rows of page one
// start at the same 0, 9 and 18.
constexpr int C1 = 0, C3 = 2, C4 = 3, C5 = 4, C7 = 6, C8 = 7;
constexpr int P6 = 14, P8 = 16, B5 = 22, B8 = 25, South = 28, Haku = 31, Chun = 33;

// Where each page puts its lines and faces, in which colour, and what each line says.
const Page kPages[6] = {
    {{{178, 40, 24, kWhite, u"「霧谷」の世界へようこそ！"},
      {28, 110, 12, kWhite, u"「霧谷」は隣り合っている同じ種類の牌を１枚にまとめていき、最終的に牌の数を０枚にするか１枚に"},
      {28, 135, 12, kWhite, u"するパズルゲームです。"},
      {28, 160, 12, kWhite, u"同じ種類とは以下の同じ列の牌です。"},
      {28, 430, 12, kWhite, u"１枚にまとめていくにはルールがあります。"}},
     {{108, 210, 0, false, true}, {108, 280, 9, false, true}, {108, 350, 18, false, true}}},
    {{{28, 20, 12, kWhite, u"例１の場合、同じ種類の「一萬」と「三萬」が隣り合っているため１枚にまとめることができます。"},
      {48, 65, 12, kWhite, u"（例１）"},
      {28, 190, 12, kWhite, u"まず、まとめたい牌の一枚目をクリックします。この時、左クリックした牌は薄い黄色になります。"},
      {28, 215, 12, kWhite, u"なお、この段階では右クリックでキャンセル可能です。"},
      {28, 240, 12, kWhite, u"次に２枚目の牌を左クリックすると、２枚の牌は１枚にまとまります。"},
      {28, 265, 12, kWhite, u"１枚目の牌のあったところは空地になり、２枚目の牌が残ります。"},
      {28, 290, 12, kYellow, u"ただし、２枚目の牌は１枚目の牌の数字と２枚目の牌の数字の合計となります（この場合は四萬。）"},
      {208, 350, 48, kWhite, u"→"}},
     {{98, 65, C1, false}, {137, 65, C3, false}, {98, 116, P6, false}, {137, 116, B8, false},
      {98, 335, C1, true}, {137, 335, C3, false}, {98, 386, P6, false}, {137, 386, B8, false},
      {337, 335, C4, false}, {298, 386, P6, false}, {337, 386, B8, false}}},
    {{{28, 20, 12, kWhite, u"２枚の牌の合計が１０を超える場合は、２つの数の合計の１桁目の数になります（例２）。"},
      {28, 45, 12, kWhite, u"２枚の牌の合計が１０の場合は「白」になります（例３）。"},
      {48, 90, 12, kWhite, u"（例２）"},
      {208, 110, 48, kWhite, u"→"},
      {48, 220, 12, kWhite, u"（例３）"},
      {208, 240, 48, kWhite, u"→"},
      {28, 360, 14, kYellow, u"注意！"},
      {28, 390, 14, kYellow, u"同じ牌は４枚しかありません。したがって、「ニ萬」と「三萬」をまとめたくても、場に既"},
      {28, 420, 14, kYellow, u"に「五萬」が４枚ある場合はまとめることができません。"}},
     {{98, 90, C8, true}, {137, 90, P6, false}, {98, 141, C7, false}, {137, 141, B8, false},
      {337, 90, P6, false}, {298, 141, C5, false}, {337, 141, B8, false},
      {98, 220, C3, true}, {137, 220, P6, false}, {98, 271, C7, false}, {137, 271, B8, false},
      {337, 220, P6, false}, {298, 271, Haku, false}, {337, 271, B8, false}}},
    {{{28, 20, 12, kWhite, u"違う種類の牌でも、数字が同じならまとめることができます。その際は使われていないもう１種類の牌"},
      {28, 45, 12, kWhite, u"になり、数字はそのままです（例４）。"},
      {48, 90, 12, kWhite, u"（例４）"},
      {208, 110, 48, kWhite, u"→"},
      {28, 260, 12, kWhite, u"「東」、「南」、「西」、「北」の４種類の牌は隣り合っている牌といっしょに消すことができます（例５）。"},
      {48, 305, 12, kWhite, u"（例５）"},
      {208, 325, 48, kWhite, u"→"}},
     {{98, 90, C8, true}, {137, 90, P6, false}, {98, 141, P8, false}, {137, 141, B5, false},
      {337, 90, P6, false}, {298, 141, B8, false}, {337, 141, B5, false},
      {98, 305, South, true}, {137, 305, P6, false}, {98, 356, P8, false}, {137, 356, B5, false},
      {298, 356, P8, false}, {337, 356, B5, false}}},
    {{{28, 20, 12, kWhite, u"「白」、「発」、「中」の３種類の牌は牌の移動に使います。もう１枚の牌は元の「白」、「発」、「中」が"},
      {28, 45, 12, kWhite, u"あった場所に移動します（例６）。"},
      {28, 70, 12, kYellow, u"なお、このケースだけ２枚の牌は隣り合っている必要はありません。"},
      {48, 115, 12, kWhite, u"（例６）"},
      {208, 135, 48, kWhite, u"→"},
      {28, 290, 14, kWhite, u"基本的なルールは以上です。次のページにはちょっとしたヒントが書いてあります。"},
      {28, 320, 14, kWhite, u"見たくない人はここでヘルプを終了してくださいね。"}},
     {{98, 115, Chun, true}, {137, 115, P6, false}, {98, 166, P8, false}, {137, 166, B5, false},
      {298, 115, B5, false}, {337, 115, P6, false}, {298, 166, P8, false}}},
    {{{228, 40, 24, kWhite, u"ちょっとしたヒント"},
      {28, 110, 12, kWhite, u"ゲームスタートの時点では、１３６枚すべての牌が使用されています。"},
      {28, 135, 12, kWhite, u"先述したとおり、同じ牌は４枚しかありません（５枚目はありえない）ので、そのままでは２枚の牌を１枚"},
      {28, 160, 12, kWhite, u"にすることはできません。"},
      {28, 185, 12, kWhite, u"そこで、「東」、「南」、「西」、「北」の牌を使って牌を消しておき、枠を確保しておく必要があります。"},
      {28, 210, 12, kWhite, u"しかし、この４種類の牌は、終盤でまとまってきた牌を消すのに必要なので、序盤ではなるべく温存して"},
      {28, 235, 12, kWhite, u"おきたいものです。"},
      {28, 260, 12, kWhite, u"地道ですが「白」を使っていきましょう。"},
      {28, 285, 12, kWhite, u"まず、同じ種類の隣り合った牌がなく孤立している牌を「白」の位置に移動させます。こうすることで「白」"},
      {28, 310, 12, kWhite, u"が３枚になるため、２つの牌をまとめて「白」を作ることが可能になります（例；三萬と七萬で白）。"},
      {28, 335, 12, kWhite, u"すると、次は三萬と七萬が３枚になるため、今度は三萬と七萬を作ることが可能になるわけです。"},
      {258, 390, 14, kWhite, u"それでは健闘を祈ります！"}},
     {}},
};

// The checks come in two kinds: referencePage rebuilds a page from its table for a comparison of
// whole images, and expectPage also examines the ink itself. The other tests lean on both, so a
// change of layout belongs in kPages alone.
class Help : public PlayTest {
protected:
    void click(platform::ImageBox* button, Qt::MouseButton b = Qt::LeftButton) {
        // The point must lie inside both buttons, which are 80 wide and 26 or 27 high. The event
        // goes to the button itself, so this works without regard to what lies over it in the
        // window.
        QTest::mouseClick(button, b, {}, QPoint(20, 10));
    }
    void next() { click(form->Image3); }
    void close() { click(form->Image4); }
    // This is the panel's stored picture, not what the window shows; the last test compares the
    // screen as well.
    QImage panel() const { return form->Picture9->surface().image(); }

    // A face is 39 by 51, and a row is 9 * 39 = 351 wide. The row at 108, 210 therefore covers x
    // from 108 to 458.
    QRect rectOf(const Tile& t) const { return QRect(t.x, t.y, t.suitRow ? 351 : 39, 51); }
    QImage faceOf(const Tile& t) const {
        int16_t sx = 0, sy = 0;
        // chooseFace hands back the face's corner on the sheet through sx and sy. For a suit row
        // the copy starts at the first kind and runs 351 pixels on, so the nine faces have to
        // stand side by side on the sheet.
        kiri::chooseFace(int16_t(t.kind), sx, sy);
        auto* sheet = t.selected ? form->Picture2 : form->Picture1;
        return sheet->surface().image().copy(QRect(QPoint(sx, sy), rectOf(t).size()));
    }
    // A line reaches at most the panel's right edge, one line of its size high.
    static QRect boxOf(const Line& l) {
        const int height = QFontMetrics(platform::makeFont(platform::kPGothic, l.points)).height();
        // The box opens two pixels left of the line so that ink hanging out before l.x is seen
        // too. For x = 28 it starts at 26 and is 709 wide, which makes 734 its last column.
        return QRect(l.x - 2, l.y, 735 - (l.x - 2), height);
    }

    // The page as its table says, each line printed alone onto a black panel
    // in the panel's face: what the lines say is compared, not only where they lie.
    QImage referencePage(int n) const {
        // The reference takes the panel's own size, since images of different sizes never compare
        // equal.
        platform::Surface ref(form->Picture9->surface().size(), Qt::black);
        ref.fontName = platform::kPGothic;
        for (const Tile& t : kPages[n - 1].tiles) {
            int16_t sx = 0, sy = 0;
            kiri::chooseFace(int16_t(t.kind), sx, sy);
            const QRect r = rectOf(t);
            platform::BitBlt(ref, r.x(), r.y(), r.width(), r.height(),
                             (t.selected ? form->Picture2 : form->Picture1)->surface(), sx, sy);
        }
        for (const Line& l : kPages[n - 1].lines) {
            // Colour, size and position are set afresh for every line, so no line depends on where
            // the print before it left the surface.
            ref.foreColor = QColor::fromRgb(l.colour);
            ref.fontSize = l.points;
            ref.currentX = l.x;
            ref.currentY = l.y;
            ref.print(QString::fromUtf16(l.text));
        }
        return ref.image();
    }

    // The reference is drawn with the platform's own Surface, so an error in its printing could
    // show in both images alike. The pixel checks after the comparison do not go through
    // Surface::print and would still catch it. The function must stay void because ASSERT_TRUE
    // returns from it.
    void expectPage(int n, const QImage& image) {
        SCOPED_TRACE(testing::Message() << "page " << n);
        const Page& page = kPages[n - 1];
        EXPECT_EQ(image, referencePage(n)) << "the page's words";
        for (const Tile& t : page.tiles)
            EXPECT_EQ(image.copy(rectOf(t)), faceOf(t)) << "face at " << t.x << ", " << t.y;
        // Line boxes run to the panel's right edge and so pass over faces: the box of a caption at
        // 48, 90 covers the face at 98, 90. Pixels on faces are left out, or their colours would
        // count as the line's ink.
        auto onTile = [&](QPoint p) {
            for (const Tile& t : page.tiles)
                if (rectOf(t).contains(p)) return true;
            return false;
        };
        for (const Line& l : page.lines) {
            const QRect box = boxOf(l);
            // The starting values lie outside any panel position, so the first inked pixel
            // replaces them. A line with no ink leaves full at 0 and fails the count below.
            int full = 0, left = 9999, top = 9999, bottom = -1;
            bool ownColour = true;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x) {
                    const QRgb p = image.pixel(x, y);
                    // The mask drops the alpha byte, so black counts as empty whatever its alpha.
                    if (onTile({x, y}) || (p & 0xffffff) == 0) continue;
                    // Smoothed edges are the line's colour, darkened.
                    const bool hue = l.colour == kWhite ? qRed(p) == qGreen(p) && qGreen(p) == qBlue(p)
                                                        : qRed(p) == qGreen(p) && qBlue(p) == 0;
                    ownColour = ownColour && hue;
                    // Red is at its full value in white and in yellow alike, so one channel serves
                    // both. Requiring more than ten such pixels rejects a line that left only
                    // faint ink.
                    if (qRed(p) >= 0xf0) ++full;
                    left = std::min(left, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            SCOPED_TRACE(testing::Message() << "line at " << l.x << ", " << l.y);
            EXPECT_TRUE(ownColour);
            EXPECT_GT(full, 10);
            const QFont font = platform::makeFont(platform::kPGothic, l.points);
            if (l.points == 48) {
                // The arrow is the one line whose text the test knows: its ink exactly.
                QImage alone(200, 200, QImage::Format_RGB32);
                // A new QImage holds undefined pixels, and any that were not black would be taken
                // for ink.
                alone.fill(Qt::black);
                QPainter painter(&alone);
                painter.setFont(font);
                painter.setPen(Qt::white);
                // drawText places the baseline, so the ascent is added to bring the line's top to
                // y = 0. The ink found is then relative to the line's top left corner, as x and y
                // in the table are.
                painter.drawText(QPointF(0, QFontMetrics(font).ascent()), QStringLiteral("→"));
                painter.end();
                // Uniting a null rectangle with another gives the other, so the first inked pixel
                // starts the box and each later one widens it.
                QRect ink;
                for (int y = 0; y < 200; ++y)
                    for (int x = 0; x < 200; ++x)
                        if (alone.pixel(x, y) & 0xffffff) ink |= QRect(x, y, 1, 1);
                // For the arrow of page two this moves the ink by 208, 350, from the small image
                // to its place on the panel.
                ink.translate(l.x, l.y);
                // Only three sides are compared, as the scan above keeps no right edge; the image
                // comparison covers that side.
                EXPECT_EQ(left, ink.left());
                EXPECT_EQ(top, ink.top());
                EXPECT_EQ(bottom, ink.bottom());
            } else {
                // Kana and kanji fill their size from the line's top.
                const int px = font.pixelSize();
                // The scan began at l.x - 2, so ink up to two pixels too far left is found and
                // fails here.
                EXPECT_GE(left, l.x);
                EXPECT_LE(left, l.x + 6);
                // With a pixel size of 16 the ink must begin no lower than l.y + 2, end no lower
                // than l.y + 15 and be at least 14 rows high. Above 24 pixels five rows may be
                // missing, so a size of 32 asks for 27.
                EXPECT_LE(top, l.y + 2);
                EXPECT_LE(bottom, l.y + px - 1);
                // A title of small kana may stand a little lower.
                EXPECT_GE(bottom - top + 1, px - (px > 24 ? 5 : 2));
            }
        }
        // Nothing else is drawn: no empty face, no stray line.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // Here the page is read the other way round: instead of looking for ink in each
                // line's box, every inked pixel must belong to a face or a box. Stopping at the
                // first stray pixel keeps one misplaced line from filling the log.
                if ((image.pixel(x, y) & 0xffffff) == 0 || onTile({x, y})) continue;
                bool inLine = false;
                for (const Line& l : page.lines) inLine = inLine || boxOf(l).contains(x, y);
                ASSERT_TRUE(inLine) << "ink at " << x << ", " << y;
            }
    }
};

}  // namespace

TEST_F(Help, EachPageShowsItsLinesAndFacesAndNothingElse) {
    form->helpOpening(0);
    for (int n = 1; n <= 6; ++n) {
        // Opening already shows page one, so the button is clicked only from the second page on,
        // five times in all.
        if (n > 1) next();
        EXPECT_EQ(form->helppage, n);
        EXPECT_EQ(form->Picture9->pos(), QPoint(0, 0));
        expectPage(n, panel());
        // Nothing shows past the window's right edge (the panel's inside starts one pixel in).
        for (int y = 0; y < 541; ++y)
            for (int x = 722; x < 735; ++x) ASSERT_EQ(panel().pixel(x, y) & 0xffffff, 0u) << n;
        // On page six there is nothing to turn to: Image3 is hidden but keeps its place, and
        // Image4 moves from 408 to 320.
        const bool last = n == 6;
        EXPECT_EQ(form->Image3->isVisible(), !last);
        EXPECT_EQ(form->Image4->pos(), QPoint(last ? 320 : 408, 472));
        EXPECT_EQ(form->Image3->pos(), QPoint(256, 472));
    }
    // A page is the same however often it is drawn.
    const QImage six = panel();
    form->Picture9->surface().setBackColor(Qt::black);
    // helppage is still 6, so this draws the last page again without a click, and the result must
    // not differ by a pixel.
    form->herupu();
    EXPECT_EQ(panel(), six);
}

TEST_F(Help, OpenedFromTheTitleTheCloseBringsTheTitleBack) {
    form->Picture10->move(0, 0);
    // The argument ends up in idx and tells the close where to go back to: 1 for the title, 2 for
    // the puzzle bar and 0 for the game.
    form->helpOpening(1);
    // Title and help panel leave the view by moving to a parked x, not by being hidden, so the
    // tests ask for their positions and not for their visibility.
    EXPECT_EQ(form->Picture10->pos(), QPoint(kParkedTitleX, 0));
    EXPECT_EQ(form->Picture9->pos(), QPoint(0, 0));
    EXPECT_EQ(form->idx, 1);
    EXPECT_EQ(form->helppage, 1);
    EXPECT_FALSE(form->Picture13->isVisible());
    close();
    EXPECT_EQ(form->Picture10->pos(), QPoint(0, 0));
    EXPECT_EQ(form->Picture9->pos(), QPoint(kParkedPanelX, 0));
    EXPECT_EQ(form->helppage, 0);
    EXPECT_EQ(form->idx, 0);
    EXPECT_TRUE(form->Picture13->isVisible()) << "beneath the title";
    // The close also wipes the panel's stored picture to black, so no part of the page just read
    // is left on it while it is parked.
    const QImage erased = panel();
    for (int y = 0; y < erased.height(); ++y)
        for (int x = 0; x < erased.width(); ++x) ASSERT_EQ(erased.pixel(x, y) & 0xffffff, 0u);
}

TEST_F(Help, OpenedFromTheCommandBarTheCloseGoesBackToTheGameAsItWas) {
    form->Picture10->move(kParkedTitleX, 0);
    form->buttonFace(Face::NormalBar);
    // Each pair is a cell and its kind. Four tiles are laid, and 132 is the 136 of a full board
    // less those four.
    layBoard({{0, 1}, {1, 2}, {40, 30}, {41, 5}}, 132);
    // This leaves a north, kind 30, selected in cell 40. The picture and board kept below thus
    // hold a half-made move, which help must neither drop nor finish.
    clickCell(40);
    form->Picture13->show();
    const QImage window = form->windowSurface().image();
    const kiri::Board board = form->board;

    const QPointF at(550, 14);
    QMouseEvent press(QEvent::MouseButtonPress, at, form->Picture5->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // Only a press is sent, with no release, and sendEvent delivers it before returning. Help
    // therefore has to be open already at the next check: this bar acts on the press, unlike the
    // help buttons, which click on release.
    QApplication::sendEvent(form->Picture5, &press);
    EXPECT_EQ(form->Picture9->pos(), QPoint(0, 0));
    EXPECT_EQ(form->idx, 0);
    EXPECT_EQ(form->helppage, 1);
    EXPECT_FALSE(form->Picture13->isVisible());
    expectPage(1, panel());

    // Closing from page two shows that the way back does not depend on the page reached.
    next();
    close();
    EXPECT_EQ(form->Picture9->pos(), QPoint(kParkedPanelX, 0));
    EXPECT_EQ(form->Picture10->pos(), QPoint(kParkedTitleX, 0));
    EXPECT_EQ(form->windowSurface().image(), window);
    EXPECT_EQ(form->board, board);
    EXPECT_EQ(form->selkind, 30);
    EXPECT_EQ(form->firstcell, 40);
    EXPECT_TRUE(form->Picture13->isVisible());
    EXPECT_EQ(form->idx, 0);
    // The game goes on: the selected north goes with its neighbour.
    clickCell(41);
    EXPECT_EQ(form->board[40], kiri::kEmpty);
    EXPECT_EQ(form->board[41], kiri::kEmpty);
}

TEST_F(Help, OpenedFromThePuzzleBarTheCloseShowsThePuzzleAgain) {
    form->Picture10->move(kParkedTitleX, 0);
    form->Picture11->show();
    form->Picture13->show();
    // With 2 the close has to leave the title parked and both Picture11 and Picture13 visible,
    // where 1 would bring the title back.
    form->helpOpening(2);
    EXPECT_EQ(form->idx, 2);
    EXPECT_FALSE(form->Picture13->isVisible());
    close();
    EXPECT_EQ(form->Picture10->pos(), QPoint(kParkedTitleX, 0));
    EXPECT_TRUE(form->Picture11->isVisible());
    EXPECT_TRUE(form->Picture13->isVisible());
    EXPECT_EQ(form->idx, 0);
}

TEST_F(Help, AfterACloseFromPageSixTheNextOpeningStartsAfresh) {
    form->helpOpening(0);
    for (int n = 2; n <= 6; ++n) next();
    // If page six had not hidden the button, the checks of its return further down would prove
    // nothing.
    ASSERT_FALSE(form->Image3->isVisible());
    close();
    // isVisibleTo asks for the button's state up to the panel only, so it does not depend on
    // whether the window itself is shown.
    EXPECT_FALSE(form->Image3->isVisibleTo(form->Picture9)) << "the close leaves the buttons";
    EXPECT_EQ(form->Image4->pos(), QPoint(320, 472));
    // Since the close leaves the buttons as page six set them, the opening has to show Image3 and
    // move Image4 back to 408.
    form->helpOpening(0);
    EXPECT_EQ(form->helppage, 1);
    EXPECT_TRUE(form->Image3->isVisible());
    EXPECT_EQ(form->Image3->pos(), QPoint(256, 472));
    EXPECT_EQ(form->Image4->pos(), QPoint(408, 472));
    expectPage(1, panel());
}

TEST_F(Help, ButtonsShowTheirPressedFacesWhileHeldWithAnyButton) {
    form->helpOpening(0);
    // normal and pressed are indexes into Image2. The second button's pressed face is one pixel
    // higher than its normal one, 27 against 26, so the size has to change along with the picture
    // and back again.
    struct Case {
        platform::ImageBox* button;
        int normal, pressed;
        QSize normalSize, pressedSize;
    } const cases[] = {
        {form->Image3, 2, 3, {80, 27}, {80, 27}},
        {form->Image4, 4, 5, {80, 26}, {80, 27}},
    };
    for (const Case& c : cases)
        // Released off the button, so the left button does not click.
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            QTest::mousePress(c.button, b, {}, QPoint(20, 10));
            EXPECT_TRUE(c.button->picture() == form->Image2[c.pressed]->picture()) << b;
            EXPECT_EQ(c.button->size(), c.pressedSize);
            // x = 200 lies beyond the button's 80 pixels, yet the release must still put the
            // normal face back.
            QTest::mouseRelease(c.button, b, {}, QPoint(200, 10));
            EXPECT_TRUE(c.button->picture() == form->Image2[c.normal]->picture()) << b;
            EXPECT_EQ(c.button->size(), c.normalSize);
        }
    // Only the left button clicks.
    EXPECT_EQ(form->helppage, 1);
    EXPECT_EQ(form->Picture9->pos(), QPoint(0, 0));
}

// Through the window, as Qt makes the second press a double-click: it is
// still a press, so the second release clicks as well.
TEST_F(Help, ADoubleClickOnTheNextPageButtonTurnsTwoPages) {
    form->helpOpening(0);
    // The event goes to the native window, so the point inside the button is first turned into
    // window coordinates.
    const QPoint onNext = form->Image3->mapTo(form.get(), QPoint(20, 10));
    QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, onNext);
    // Page one plus two turns is three; were the second press not taken as a press, the page would
    // stay at 2.
    EXPECT_EQ(form->helppage, 3);
    expectPage(3, panel());
}

TEST_F(Help, HerupuOutsideTheSixPagesOnlyHidesTheBackToTitleButton) {
    form->helpOpening(0);
    const QImage one = panel();
    for (int16_t page : {int16_t(0), int16_t(7), int16_t(-1)}) {
        // Picture13 is shown again before each value, or the hiding by the round before would hide
        // a failure in this one.
        form->Picture13->show();
        form->helppage = page;
        form->herupu();
        EXPECT_FALSE(form->Picture13->isVisible()) << page;
        EXPECT_EQ(panel(), one) << page;
        EXPECT_TRUE(form->Image3->isVisible());
    }
}

// What the screen shows after each step, from each of the three places the
// help opens from: the whole page, its last line too, with no refresh after it.
TEST_F(Help, TheScreenShowsEveryWholePageFromEachOrigin) {
    enum Origin { Title, CommandBar, PuzzleBar };
    for (Origin origin : {Title, CommandBar, PuzzleBar}) {
        SCOPED_TRACE(testing::Message() << "origin " << origin);
        reopen();
        form->buttonFace(Face::NormalBar);
        if (origin == Title) {
            form->Picture10->move(0, 0);
            // The title takes its clicks on client(), not on Picture10 itself, while the two bars
            // below are clicked directly.
            QTest::mouseClick(form->Picture10->client(), Qt::LeftButton, {}, QPoint(300, 410));
        } else if (origin == CommandBar) {
            form->Picture10->move(kParkedTitleX, 0);
            QTest::mouseClick(form->Picture5, Qt::LeftButton, {}, QPoint(550, 14));
        } else {
            form->Picture10->move(kParkedTitleX, 0);
            writeFile(QStringLiteral("mondai/bangou.kir"), "0\r\n");
            form->nazostart();
            QTest::mouseClick(form->Picture11, Qt::LeftButton, {}, QPoint(120, 14));
        }
        // Without the panel in place the page checks would only repeat the same failure, so the
        // test ends here.
        ASSERT_EQ(form->Picture9->pos(), QPoint(0, 0));
        for (int n = 1; n <= 6; ++n) {
            SCOPED_TRACE(testing::Message() << "page " << n);
            if (n > 1) next();
            // The screen is read right after the click; a repaint forced in between could cover up
            // a part that was drawn into the stored picture but never shown.
            const QImage shown = screen();
            EXPECT_EQ(shown, stored());
            // Each line on the screen as it stands printed alone (the panel's inside is at 1, 1).
            const QImage ref = referencePage(n);
            for (const Line& l : kPages[n - 1].lines) {
                // The window shows 722 by 541 pixels of the panel, so boxes are cut to that before
                // comparing. Shifting by one matches the two images: panel pixel 26, 20 is looked
                // up at 27, 21 on the screen.
                const QRect box = boxOf(l) & QRect(0, 0, 722, 541);
                EXPECT_EQ(shown.copy(box.translated(1, 1)), ref.copy(box)) << "line at " << l.x << ", " << l.y;
            }
        }
        close();
        EXPECT_EQ(screen(), stored()) << "after the close";
    }
}
