// The normal command bar: eight buttons that act on the press, each showing
// its pressed face before its action runs; the release puts every normal face back.
#include "core/datafiles.h"
#include "window/form1.h"

namespace {

void giveUp(Form1& f) {
    f.giveup();
    f.gameover = 1;  // whether or not the result made the table
}

void newDeal(Form1& f) { f.start(); }

void restart(Form1& f) {
    f.gameover = 0;
    f.yarinaosi();
}

void save(Form1& f) {
    f.boardFileWrite(kSaveFile, f.board.data(), f.board.size());
    f.idx = 0;
}

void load(Form1& f) { f.lood(); }

void highScore(Form1& f) {
    f.Picture8->setLeft(0);
    f.Picture8->setTop(0);
    f.entryrank = kiri::kTableFromButton;
}

void help(Form1& f) { f.helpOpening(Form1::kHelpFromBar); }

// The same way out as the close box: the window goes and the event loop ends
// once this press returns. No file is open between events, so none is left half written.
void quit(Form1& f) { f.close(); }

struct BarButton {
    int16_t low, high;    // X range, both ends included; low is also the face's x in the sheet
    bool whileInPlay;     // acts only while gameover is 0
    void (*action)(Form1&);
};

// Tested in this order; a shared frame column belongs to the button on its right.
constexpr BarButton kBarButtons[] = {
    {0, 82, true, giveUp},
    {109, 189, false, newDeal},
    {190, 270, false, restart},
    {271, 351, true, save},
    {352, 432, true, load},
    {433, 513, false, highScore},
    {514, 594, false, help},
    {595, 675, false, quit},
};

}  // namespace

// X stays unrounded: a fraction between two ranges presses nothing.
void Form1::Picture5_MouseDown(int, int, double x, double) {
    for (const BarButton& b : kBarButtons) {
        if (x < b.low || x > b.high) continue;
        if (b.whileInPlay && gameover != 0) continue;
        buttonFace(Face::NormalPressed, b.low);
        b.action(*this);
        return;
    }
}

void Form1::Picture5_MouseUp(int, int, double, double) { buttonFace(Face::NormalBar); }
