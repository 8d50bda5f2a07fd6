// After every move: a normal game ends with one tile or none, a puzzle is
// cleared only with none; the last puzzle's clear leads to the closing message.
#include "core/datafiles.h"
#include "window/form1.h"

namespace {

const char16_t* const kClosingLines[6] = {
    u"おめでとうございます！",
    u"以上で「なぞキリ」２０問終了です。",
    u"やりこんだ人には簡単だったかな？",
    u"そのうちに「なぞキリエディター」",
    u"を作って自由に問題の配布ができる",
    u"ようにしますから、御期待ください。",
};

}  // namespace

void Form1::owari() {
    const int16_t removed = board[kiri::kRemovalCount];
    if (puzzleno == 0) {
        if (removed == kiri::kCells - 1 || removed == kiri::kCells) {
            Picture8->setTop(0);
            Picture8->setLeft(0);
            giveup();
        }
        return;
    }
    if (removed != kiri::kCells) return;
    gameover = 1;
    Label7->setCaption(QStringLiteral("CONGRATULATION！"));
    puzzleno = puzzleno + 1;
    const bool seriesDone = puzzleno == kPuzzles + 1;
    // After the twentieth the file goes straight back to 1, in one write: a
    // 21 left by a kill between two writes would be a puzzle nobody can play,
    // and a failed write leaves 20, which is played again.
    const int16_t next = seriesDone ? int16_t(1) : puzzleno;
    boardFileWrite(kProgressFile, &next, 1);
    if (!seriesDone) {
        Image2[2]->setLeft(480);
        Image2[2]->setTop(320);
    }
    Label7->show();
    if (seriesDone) {
        Picture13->hide();
        puzzleno = 1;
        idx = 0;
        Timer1->setEnabled(true);
    }
}

void Form1::Timer1_Timer() {
    idx = idx + 1;
    if (idx < 2) return;
    Timer1->setEnabled(false);
    Picture11->hide();
    Label7->hide();
    Picture13->show();
    platform::Surface& window = windowSurface();
    window.setBackColor(kBoardGreen);
    window.foreColor = Qt::white;
    window.fontSize = 20;
    window.currentY = 150;
    for (const char16_t* line : kClosingLines) {
        window.currentX = 150;
        window.print(QString::fromUtf16(line));
    }
    refresh();
}
