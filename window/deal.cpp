#include <cmath>

#include "core/datafiles.h"
#include "platform/random.h"
#include "window/form1.h"

void Form1::start() {
    newBoardReset(NewBoard::Deal);
    platform::Random& random = platform::rng();
    for (idx = 0; idx < kiri::kCells; ++idx) {
        // A kind whose four tiles are out is drawn again, each time after a reseed.
        for (;;) {
            random.randomize();
            board[idx] = static_cast<int16_t>(std::floor(random.rnd() * kiri::kKinds));
            if (kindcount[board[idx]] <= 3) break;
        }
        kindcount[board[idx]] += 1;
        faceChoice(board[idx]);
        cellDraw(idx, sheetx, sheety);
    }
    windowCopy();
    boardFileWrite(kDealFile, board.data(), kiri::kCells);  // the cells alone
    idx = 0;
}
