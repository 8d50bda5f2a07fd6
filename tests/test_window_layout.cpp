/*
 * Pins down the form's static look: the window's size and flags, then the place, font, colour and
 * picture of each panel and label, and the order in which they overlap. The expected values are
 * those of a form whose panels still stand in their parking places, most of them right of the
 * 723-pixel window. The last tests bring panels to the origin or draw into a parked one, to show
 * that what is on a surface's image is also what the window shows.
 */
#include <gtest/gtest.h>

#include <QFontInfo>

#include "platform/fonts.h"
#include "window/form1.h"
#include "tests/support.h"

using platform::PictureBox;

namespace {

class WindowLayout : public FormTest {};

QColor rgb(int r, int g, int b) { return QColor(r, g, b); }

}  // namespace

TEST_F(WindowLayout, FixedWindowWithCaptionIconAndCloseBoxOnly) {
    EXPECT_EQ(form->size(), QSize(723, 542));
    // Minimum and maximum equal to the size are what keeps the window from being resized.
    EXPECT_EQ(form->minimumSize(), QSize(723, 542));
    EXPECT_EQ(form->maximumSize(), QSize(723, 542));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("霧  谷"));
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(form->windowIcon().isNull());
    // The window prints in the desktop Gothic face at 9 points.
    EXPECT_EQ(form->windowSurface().fontName, platform::kGothic);
    EXPECT_EQ(form->windowSurface().fontSize, 9);
    EXPECT_EQ(form->windowSurface().image().size(), QSize(723, 542));
}

TEST_F(WindowLayout, EveryPanelInItsPlaceWithItsLook) {
    struct Case {
        const char* name;
        PictureBox* box;
        QRect place;
        bool framed;
        bool shown;
        QColor back;
        QString font;
        // Left at {} for a panel without a picture; a default QSize is invalid, and the loop turns
        // it into the 0 by 0 of an empty image.
        QSize picture;
    };
    const QString pg = platform::kPGothic, dflt = platform::kDefaultFace;
    const QColor sys = Qt::white;
    Form1& f = *form;
    const Case cases[] = {
        {"Picture8", f.Picture8, {880, 32, 737, 545}, false, true, rgb(0, 0, 0), pg, {}},
        {"Picture10", f.Picture10, {936, 112, 751, 551}, true, true, sys, dflt, {749, 549}},
        {"Picture9", f.Picture9, {896, 16, 737, 545}, true, true, rgb(0, 0, 0), pg, {}},
        {"Picture13", f.Picture13, {608, 504, 82, 29}, false, false, sys, pg, {82, 29}},
        {"Picture12", f.Picture12, {872, 144, 761, 545}, true, true, sys, dflt, {}},
        {"Picture11", f.Picture11, {16, 80, 243, 29}, false, false, sys, pg, {}},
        {"Picture7", f.Picture7, {840, 184, 677, 116}, false, true, sys, pg, {677, 116}},
        {"Picture5", f.Picture5, {20, 29, 677, 29}, false, true, sys, pg, {}},
        {"Picture3", f.Picture3, {864, 616, 121, 97}, true, true, sys, pg, {}},
        {"Picture4", f.Picture4, {840, 136, 761, 545}, true, true, sys, dflt, {}},
        {"Picture6", f.Picture6, {880, 8, 793, 545}, true, true, rgb(0, 128, 0), pg, {749, 549}},
        {"Picture1", f.Picture1, {816, 232, 377, 217}, true, true, sys, pg, {351, 214}},
        {"Picture2", f.Picture2, {816, 368, 385, 241}, true, true, sys, pg, {351, 212}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The geometry is the outer one, frame included. Places with x of 723 or more are outside
        // the window.
        EXPECT_EQ(c.box->geometry(), c.place);
        EXPECT_EQ(c.box->framed(), c.framed);
        // Tells whether the panel would show along with the form, so a parked panel still counts
        // as shown and the form need not be on the screen.
        EXPECT_EQ(c.box->isVisibleTo(form.get()), c.shown);
        EXPECT_EQ(c.box->surface().backColor(), c.back);
        EXPECT_EQ(c.box->surface().fontName, c.font);
        EXPECT_EQ(c.box->surface().picture().size(), c.picture.isValid() ? c.picture : QSize(0, 0));
        // The frame takes one pixel on each side: the title's 751 by 551 leaves 749 by 549,
        // exactly its picture's size.
        const QSize inside = c.framed ? c.place.size() - QSize(2, 2) : c.place.size();
        EXPECT_EQ(c.box->surface().image().size(), inside);
    }
    // The back-to-title button shows the sheet's normal back-to-title face.
    EXPECT_EQ(f.Picture13->surface().image(), f.Picture7->surface().image().copy(244, 58, 82, 29));
    EXPECT_FALSE(f.Timer1->enabled());
    EXPECT_EQ(f.Timer1->interval(), 1000);
}

TEST_F(WindowLayout, SpareFacesAndImageButtons) {
    Form1& f = *form;
    // All six stand beyond the right edge and serve as stores of button faces: the visible image
    // buttons are compared with spares 0, 2 and 4 below.
    const QRect spares[6] = {{864, 640, 234, 35}, {896, 680, 234, 35}, {832, 8, 80, 27},
                             {832, 48, 80, 27},   {840, 72, 80, 26},   {840, 88, 80, 27}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(f.Image2[i]->geometry(), spares[i]) << i;
        EXPECT_EQ(f.Image2[i]->index(), i);
        EXPECT_TRUE(f.Image2[i]->isVisibleTo(form.get())) << i;
    }
    EXPECT_EQ(f.Image1->geometry(), QRect(400, 456, 234, 35));
    EXPECT_EQ(f.Image1->picture(), f.Image2[0]->picture());
    EXPECT_EQ(f.Image3->geometry(), QRect(256, 472, 80, 27));
    EXPECT_EQ(f.Image3->picture(), f.Image2[2]->picture());
    EXPECT_EQ(f.Image4->geometry(), QRect(408, 472, 80, 26));
    EXPECT_EQ(f.Image4->picture(), f.Image2[4]->picture());
    // Each button belongs to the inside of its panel, so it moves with the panel and its geometry
    // counts from the panel's corner, not the window's.
    EXPECT_EQ(f.Image3->parentWidget(), f.Picture9->client());
    EXPECT_EQ(f.Image1->parentWidget(), f.Picture8->client());
    EXPECT_EQ(f.Label7->geometry(), QRect(16, 192, 689, 97));
    EXPECT_FALSE(f.Label7->isVisibleTo(form.get()));
    EXPECT_EQ(f.Label7->font().pixelSize(), 67);
    EXPECT_EQ(f.Label7->foreColor(), QColor(255, 255, 255));
    EXPECT_TRUE(f.Label7->alignment() & Qt::AlignHCenter);
}

TEST_F(WindowLayout, HighScorePanelChildren) {
    Form1& f = *form;
    EXPECT_EQ(f.Label1->geometry(), QRect(136, 24, 481, 57));
    EXPECT_EQ(f.Label1->caption(), QStringLiteral("ＨｉｇｈＳｃｏｒｅ"));
    EXPECT_EQ(f.Label1->font().pixelSize(), 37);
    EXPECT_TRUE(f.Label1->font().bold());
    EXPECT_EQ(f.Label1->foreColor(), QColor(255, 255, 128));
    EXPECT_TRUE(f.Label1->alignment() & Qt::AlignHCenter);
    const QStringList places = {"１．", "２．", "３．", "４．", "５．",
                                "６．", "７．", "８．", "９．", "10．"};
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        // Rows are 40 pixels apart: the first is at y 112, the tenth at 112 + 40 * 9 = 472.
        const int y = 112 + 40 * i;
        EXPECT_EQ(f.Label2[i]->geometry(), QRect(40, y, 33, 25));
        EXPECT_EQ(f.Label3[i]->geometry(), QRect(88, y, 113, 25));
        EXPECT_EQ(f.Label6[i]->geometry(), QRect(208, y, 33, 25));
        EXPECT_EQ(f.Label4[i]->geometry(), QRect(264, y, 73, 25));
        EXPECT_EQ(f.Label2[i]->caption(), places[i]);
        for (platform::Label* l : {f.Label2[i], f.Label3[i], f.Label6[i], f.Label4[i]}) {
            EXPECT_EQ(l->foreColor(), QColor(255, 255, 255));
            EXPECT_EQ(l->palette().color(QPalette::Window), QColor(0, 0, 0));
            // QFontInfo names the font that was really found, so this fails if the system put
            // another in place of the one asked for.
            EXPECT_EQ(QFontInfo(l->font()).family(), QStringLiteral("IPAGothic"));
            EXPECT_EQ(l->font().pixelSize(), 16);
        }
        EXPECT_TRUE(f.Label2[i]->alignment() & Qt::AlignLeft);
        EXPECT_TRUE(f.Label3[i]->alignment() & Qt::AlignLeft);
        EXPECT_TRUE(f.Label6[i]->alignment() & Qt::AlignRight);
        EXPECT_TRUE(f.Label4[i]->alignment() & Qt::AlignRight);
    }
    EXPECT_EQ(f.Label5->geometry(), QRect(392, 384, 113, 25));
    EXPECT_EQ(f.Label5->caption(), QStringLiteral("YOUR NAME："));
    EXPECT_EQ(f.Label5->font().pixelSize(), 19);
    EXPECT_TRUE(f.Label5->alignment() & Qt::AlignRight);
    // The prompt and the name box exist from the start but stay hidden until they are shown.
    EXPECT_FALSE(f.Label5->isVisibleTo(form.get()));
    EXPECT_EQ(f.Text1->geometry(), QRect(504, 381, 129, 28));
    EXPECT_EQ(f.Text1->font().pixelSize(), 19);
    EXPECT_TRUE(f.Text1->text().isEmpty());
    EXPECT_FALSE(f.Text1->isVisibleTo(form.get()));
}

TEST_F(WindowLayout, StackingOrderTopFirst) {
    Form1& f = *form;
    const std::vector<QWidget*> topFirst = {
        f.Picture8, f.Picture10, f.Picture9, f.Picture13, f.Picture12, f.Picture11, f.Picture7,
        f.Picture5, f.Picture3,  f.Picture4, f.Picture6,  f.Picture1,  f.Picture2,  f.Label7};
    // Qt paints children in list order, so a higher index lies on top.
    const QObjectList& stack = form->children();  // bottom first
    auto level = [&](QObject* w) { return stack.indexOf(w); };
    // Comparing neighbours is enough: if each panel lies above the next, the whole list is in
    // order.
    for (size_t i = 1; i < topFirst.size(); ++i)
        EXPECT_GT(level(topFirst[i - 1]), level(topFirst[i])) << i;
    for (auto* spare : f.Image2) {
        EXPECT_LT(level(spare), level(f.Picture2));
        // indexOf gives -1 for a widget that is not a child of the form, and -1 would pass the
        // check above.
        EXPECT_GT(level(spare), -1);
    }
    // The name box lies above the labels of its panel.
    const QObjectList& panel = f.Picture8->children();
    EXPECT_GT(panel.indexOf(f.Text1), panel.indexOf(f.Label4[9]));
}

TEST_F(WindowLayout, APanelAtTheOriginCoversTheClientArea) {
    form->start();
    for (PictureBox* p : {form->Picture10, form->Picture9, form->Picture8}) {
        // Each of the three is larger than 723 by 542, so from (0, 0) it covers the client area
        // completely.
        p->move(0, 0);
        // The window shows the panel's own image, cut at the client area, and nothing else.
        const QImage shot = form->grab().toImage();
        EXPECT_EQ(shot.size(), QSize(723, 542));
        EXPECT_EQ(shot, p->grab().toImage().copy(0, 0, 723, 542));
        // Parks the panel again before the next round. The title lies above Picture9, and would
        // hide it if it stayed at the origin.
        p->setLeft(880);
    }
}

TEST_F(WindowLayout, TitlePanelInsideBeginsAtOneOneOfTheWindow) {
    PictureBox* title = form->Picture10;
    title->move(0, 0);
    // Marks one pixel of the surface's image directly. It must turn up one to the right and one
    // down in the window, because the frame line takes up the first column and row.
    title->surface().image().setPixel(278, 260, qRgb(12, 34, 56));
    const QImage shot = form->grab().toImage();
    EXPECT_EQ(shot.pixel(279, 261), qRgb(12, 34, 56));
    // The frame line runs along the top and left edges.
    EXPECT_EQ(shot.pixel(0, 100), shot.pixel(100, 0));
    // The line is one pixel wide: column 1 already shows the inside.
    EXPECT_NE(shot.pixel(0, 100), shot.pixel(1, 100));
}

TEST_F(WindowLayout, ParkedPanelsDrawAndCopyLikeVisibleOnes) {
    platform::Surface& parked = form->Picture12->surface();
    // The source point (39, 51) is one cell across and one down on Picture1. Picture12 stands at x
    // 872, outside the window, so the copy can only work if drawing goes to the surface's image
    // and does not depend on the panel being on view.
    platform::BitBlt(parked, 10, 10, 39, 51, form->Picture1->surface(), 39, 51);
    EXPECT_EQ(parked.image().copy(10, 10, 39, 51),
              form->Picture1->surface().image().copy(39, 51, 39, 51));
}
