// The puzzle start: the puzzle the progress file names, on a new board under
// its header, with the puzzle command bar in place of the normal one; and the
// next-puzzle button that a clear offers.
#include "core/datafiles.h"
#include "window/form1.h"

void Form1::nazostart() {
    newBoardReset(NewBoard::PuzzleStart);
    boardFileRead(kProgressFile, &puzzleno, 1);
    buttonFace(Face::PuzzleBar);
    hiraku();
    drawAllCells();  // the header goes in before the window copy
    puzzleHeaderNumber();
    printOnBoard(520, 12, QStringLiteral("クリア条件：牌をすべて消す"));
    windowCopy();
    Picture5->hide();
    Picture11->show();
    Picture11->setTop(43);
    Picture11->setLeft(15);
}

void Form1::puzzleHeaderNumber() { printOnBoard(10, 20, QStringLiteral("問") + QString::number(puzzleno)); }

// One white header line on the normal off-screen board, shown at once.
void Form1::printOnBoard(int16_t x, double size, const QString& text) {
    platform::Surface& board6 = Picture6->surface();
    board6.foreColor = Qt::white;
    board6.fontSize = size;
    board6.currentX = x;
    board6.currentY = 7;
    board6.print(text);
    Picture6->refresh();
}

// Only element 2 ever lies on the window; the others take no index test either.
void Form1::Image2_MouseDown(int, int, int, double, double) { Image2[2]->setPicture(Image2[3]->picture()); }

// Parked before the click arrives, which still comes.
void Form1::Image2_MouseUp(int, int, int, double, double) {
    Image2[2]->setLeft(kParkedTitleX);
    Image2[2]->setPicture(Image3->picture());
}

void Form1::Image2_Click(int index) {
    if (index != 2) return;
    Label7->hide();
    Picture6->surface().setBackColor(kBoardGreen);
    Picture6->refresh();
    nazostart();
}
