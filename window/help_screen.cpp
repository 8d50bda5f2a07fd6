// The help screen: the panel moved over the whole window, its next-page and
// help close buttons. idx keeps where the help was opened until the close,
// since nothing else can be reached while the panel covers the window.
#include "window/form1.h"

void Form1::helpOpening(int16_t origin) {
    if (origin == kHelpFromTitle) {
        idx = kHelpFromTitle;
        Picture10->setLeft(kParkedTitleX);
    }
    Picture9->setLeft(0);
    Picture9->setTop(0);
    Image3->setLeft(256);
    Image4->setLeft(408);
    Image3->show();
    Image4->show();
    helppage = 1;
    idx = origin;
    herupu();
    // The puzzle bar's pressed help face goes to the screen only now.
    if (origin == kHelpFromPuzzleBar) Picture11->refresh();
}

void Form1::herupu() {
    Picture13->hide();
    if (helppage >= 1 && helppage <= 5) {
        helpPage(helppage);
    } else if (helppage == 6) {
        Image3->hide();
        Image4->setLeft(320);
        helpPage(6);
    }
}

void Form1::Image3_MouseDown(int, int, double, double) { Image3->setPicture(Image2[3]->picture()); }

void Form1::Image3_MouseUp(int, int, double, double) { Image3->setPicture(Image2[2]->picture()); }

void Form1::Image3_Click() {
    helppage = helppage + 1;
    Picture9->surface().setBackColor(Qt::black);
    Picture9->refresh();
    herupu();
}

// The pressed face is a row taller; the button grows downwards.
void Form1::Image4_MouseDown(int, int, double, double) { Image4->setPicture(Image2[5]->picture()); }

void Form1::Image4_MouseUp(int, int, double, double) { Image4->setPicture(Image2[4]->picture()); }

void Form1::Image4_Click() {
    if (idx == kHelpFromTitle) Picture10->setLeft(0);
    Picture9->setLeft(kParkedPanelX);
    Picture9->surface().setBackColor(Qt::black);
    helppage = 0;
    Picture13->show();
    idx = 0;
}
