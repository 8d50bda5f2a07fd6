// Result entry: giveup offers a finished game's tiles left to the table, and
// the OK button commits the pending row or closes the panel.
#include "core/datafiles.h"
#include "platform/shortdate.h"
#include "core/scores.h"
#include "window/form1.h"

namespace {

const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);

void colourRow(Form1& f, int row, QColor colour) {
    f.Label2[row]->setForeColor(colour);
    f.Label3[row]->setForeColor(colour);
    f.Label6[row]->setForeColor(colour);
    f.Label4[row]->setForeColor(colour);
}

// The removal count goes too; the board image keeps its tiles until the next new board.
void emptyBoard(Form1& f) {
    for (f.idx = 0; f.idx <= kiri::kRemovalCount; ++f.idx) f.board[f.idx] = kiri::kEmpty;
}

void copyRow(Form1& f, int from, int to) {
    f.Label3[to]->setCaption(f.Label3[from]->caption());
    f.Label6[to]->setCaption(f.Label6[from]->caption());
    f.Label4[to]->setCaption(f.Label4[from]->caption());
}

}  // namespace

void Form1::giveup() {
    Picture8->setTop(0);
    Picture8->setLeft(0);
    const int16_t left = kiri::kCells - board[kiri::kRemovalCount];
    std::array<int, 10> scores;
    for (int i = 0; i < 10; ++i) scores[i] = kiri::rowScore(Label6[i]->caption());
    if (scores[9] >= left) {
        Label5->show();
        Text1->show();
        Text1->setFocus();
    } else {
        // Only the tenth row decides: in a score file out of order some
        // higher row may still hold a larger score, and opening it would
        // commit a stale name with the emptied board's count.
        emptyBoard(*this);
        return;
    }

    const int e = kiri::rankRow(scores, left);
    if (e < 0) return;

    for (idx = 8; idx >= e; --idx) copyRow(*this, idx, idx + 1);
    Label3[e]->setCaption({});
    Label6[e]->setCaption({});
    Label4[e]->setCaption({});
    colourRow(*this, e, kYellow);
    entryrank = e + 1;
}

void Form1::Image1_Click() {
    if (entryrank >= 1 && entryrank != kiri::kTableFromButton) {
        const int e = entryrank - 1;
        // The row shows the name exactly as the score file will give it back.
        Label3[e]->setCaption(kiri::storableName(Text1->text()));
        Label6[e]->setCaption(QString::number(kiri::kCells - board[kiri::kRemovalCount]));
        Label4[e]->setCaption(platform::shortDate());
        scoreFileWrite();
        entryrank = 0;
        Label5->hide();
        Text1->hide();
        savecheck.fill(kiri::kEmpty);
        boardFileWrite(kSaveFile, savecheck.data(), savecheck.size());
        emptyBoard(*this);
        gameover = 1;
    } else {
        Picture8->setLeft(kParkedPanelX);
        for (idx = 0; idx <= 9; ++idx) colourRow(*this, idx, kWhite);
    }
    entryrank = 0;
}
