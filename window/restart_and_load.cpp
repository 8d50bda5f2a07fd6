// Putting a known board back: the restart replays the last deal from the deal
// file, the load brings back the saved game unless the save file is empty.
#include "core/datafiles.h"
#include "platform/notice.h"
#include "window/form1.h"

void Form1::yarinaosi() {
    newBoardReset(NewBoard::Restart);
    boardFileRead(kDealFile, board.data(), kiri::kCells);
    fullRedraw();
}

void Form1::lood() {
    // Read whole before anything changes: an empty or broken save file leaves
    // the game as it was.
    boardFileRead(kSaveFile, savecheck.data(), savecheck.size());
    sheetx = 0;
    for (idx = 0; idx < kiri::kCells; ++idx)
        if (savecheck[idx] == kiri::kEmpty) sheetx = sheetx + 1;
    if (sheetx == kiri::kCells) {
        platform::messageBox(QStringLiteral("セーブデータがありません"));
        buttonFace(Face::NormalBar);
        return;
    }
    newBoardReset(NewBoard::Load);
    boardFileRead(kSaveFile, board.data(), board.size());
    fullRedraw();
}
