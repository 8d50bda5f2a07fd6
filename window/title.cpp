// Start-up and the title screen: the Load event, the title menu with its hover
// highlight, and the back-to-title button.
#include <QGuiApplication>
#include <QScreen>

#include "window/form1.h"

namespace {

// The title menu. The title copy Picture12 uses the same inside coordinates
// as the title panel; a box holds its bounds.
struct TitleItem {
    const char16_t* text;
    int16_t x, y;  // where the item's line is printed
    int16_t left, top, right, bottom;
};

constexpr TitleItem kTitleItems[3] = {
    {u"普通の霧谷", 278, 260, 269, 255, 479, 304},   // the normal game
    {u"な ぞ キ リ", 272, 330, 269, 324, 479, 373},  // the puzzle mode
    {u"ヘ  ル  プ", 278, 400, 269, 393, 479, 442},   // the help
};
constexpr double kItemPoints = 28;  // the items' font size
// The title panel's size: the whole panel goes back and forth with its copy.
constexpr int kTitleWidth = 751, kTitleHeight = 551;
const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);

// 1 to 3 for the item whose box holds the position, 0 for none; the first box wins.
int titleItemAt(double x, double y) {
    for (int i = 0; i < 3; ++i) {
        const TitleItem& item = kTitleItems[i];
        if (x >= item.left && x <= item.right && y >= item.top && y <= item.bottom) return i + 1;
    }
    return 0;
}

// The three items, each in white unless it is the one lit.
void printTitleItems(platform::Surface& onto, int lit) {
    for (int i = 0; i < 3; ++i) {
        onto.foreColor = i + 1 == lit ? kYellow : kWhite;
        onto.currentX = kTitleItems[i].x;
        onto.currentY = kTitleItems[i].y;
        onto.fontSize = kItemPoints;
        onto.print(QString::fromUtf16(kTitleItems[i].text));
    }
}

}  // namespace

void Form1::Form1_Load() {
    Picture10->setLeft(0);
    Picture10->setTop(0);
    printTitleItems(Picture10->surface(), 0);
    platform::BitBlt(Picture12->surface(), 0, 0, kTitleWidth, kTitleHeight, Picture10->surface(), 0, 0);
    Picture12->refresh();
    Picture10->refresh();
    centreWindow();
    buttonFace(Face::NormalBar);
    scoreFileRead();
}

void Form1::centreWindow() {
    // The outer frame, caption and borders included, centred on the whole
    // display; a screen smaller than the frame leaves it past both edges alike.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QSize frame = frameGeometry().size();
    move(screen.left() + (screen.width() - frame.width()) / 2,
         screen.top() + (screen.height() - frame.height()) / 2);
}

void Form1::Picture10_MouseMove(int, int, double x, double y) {
    printTitleItems(Picture12->surface(), titleItemAt(x, y));
    Picture12->refresh();
    platform::BitBlt(Picture10->surface(), 0, 0, kTitleWidth, kTitleHeight, Picture12->surface(), 0, 0);
    Picture10->refresh();
}

void Form1::Picture10_MouseDown(int, int, double x, double y) {
    switch (titleItemAt(x, y)) {
    case 1:
        Picture5->show();
        start();
        Picture10->setLeft(kParkedTitleX);
        Picture13->show();
        break;
    case 2:
        nazostart();
        Picture10->setLeft(kParkedTitleX);
        Picture13->show();
        break;
    case 3:
        // The help opening from the title marks its origin in idx and parks
        // the title panel before it opens the help.
        helpOpening(kHelpFromTitle);
        break;
    default:
        break;
    }
}

void Form1::Picture13_MouseDown(int, int, double, double) {
    buttonFace(Face::BackTitlePressed);
    Picture10->setLeft(0);
    Picture10->setTop(0);
    Label7->hide();
    Image2[2]->setLeft(kParkedTitleX);
    // Wipes the tiles and the puzzle header, keeping the board background.
    Picture6->surface().setBackColor(kBoardGreen);
    Picture6->refresh();
    Picture11->hide();
}

void Form1::Picture13_MouseUp(int, int, double, double) { buttonFace(Face::BackTitleNormal); }
