// The puzzle command bar: three buttons that act on the press, each showing
// its pressed face first; the whole bar is dead once the puzzle is cleared.
#include "core/datafiles.h"
#include "window/form1.h"

namespace {

void restart(Form1& f) { f.puzzleRestart(); }

void help(Form1& f) {
    f.helpOpening(Form1::kHelpFromPuzzleBar);
    f.Picture11->refresh();
}

// The same way out as the close box; the progress file keeps the puzzle in play.
void quit(Form1& f) { f.close(); }

struct PuzzleButton {
    int16_t low, high;  // X range, both ends included
    int16_t x0;         // the pressed face's x in the sheet and on the bar
    void (*action)(Form1&);
};

// Tested in this order. Each range lies one pixel right of its face, so a
// shared frame column belongs to the button on its left.
constexpr PuzzleButton kPuzzleButtons[] = {
    {0, 81, 0, restart},
    {82, 162, 81, help},
    {163, 243, 162, quit},
};

}  // namespace

// X stays unrounded: a fraction between two ranges presses nothing.
void Form1::Picture11_MouseDown(int, int, double x, double) {
    if (gameover != 0) return;
    for (const PuzzleButton& b : kPuzzleButtons) {
        if (x < b.low || x > b.high) continue;
        buttonFace(Face::PuzzlePressed, b.x0);
        b.action(*this);
        return;
    }
}

void Form1::Picture11_MouseUp(int, int, double, double) {
    if (gameover == 0) buttonFace(Face::PuzzleBar);
}

// The puzzle start's steps but the bar's repaint, the second header line and
// the bar's placing: the bar stays pressed until the release, and the second
// line is still on Picture6.
void Form1::puzzleRestart() {
    newBoardReset(NewBoard::PuzzleRestart);
    boardFileRead(kProgressFile, &puzzleno, 1);
    hiraku();
    drawAllCells();
    puzzleHeaderNumber();
    windowCopy();
    Picture5->hide();
}
