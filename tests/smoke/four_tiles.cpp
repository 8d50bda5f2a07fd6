// The game as it starts, its first title item, then a board of four tiles left that three moves
// clear: characters 1 and 2 on cells 0 and 1, the red dragon on 50, east on 51.
#include "window/form1.h"
#include "window/launch.h"

int main(int argc, char** argv) {
    return launch::play(argc, argv, [](Form1& form) {
        form.Picture10_MouseDown(platform::LeftButton, 0, 300, 280);  // the normal game
        form.newBoardReset(NewBoard::Restart);
        form.board.fill(kiri::kEmpty);
        form.board[0] = 0;
        form.board[1] = 1;
        form.board[50] = 33;
        form.board[51] = 27;
        form.board[kiri::kRemovalCount] = 132;
        form.fullRedraw();
    });
}
