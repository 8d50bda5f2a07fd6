// The game window. It owns every control and all game state (GameState); the
// game's procedures are its members, each defined in the file of this folder
// named after its topic.
#pragma once

#include <array>

#include "core/state.h"
#include "platform/controls.h"

// Which copy out of the button-face sheet (button_faces.cpp holds the table).
enum class Face {
    NormalBar,         // the normal command bar's row of normal faces
    NormalPressed,     // one pressed face of the normal command bar, at its x0
    PuzzleBar,         // the puzzle command bar's three normal faces
    PuzzlePressed,     // one pressed face of the puzzle command bar, at its x0
    BackTitlePressed,  // the back-to-title button held down
    BackTitleNormal,   // the back-to-title button released
};

class Form1 : public platform::SurfaceWidget, public GameState {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 723;
    static constexpr int kClientHeight = 542;
    // Parked: right of the client area, where a control can still be drawn
    // into and copied from while nothing of it is seen.
    static constexpr int16_t kParkedTitleX = 888;  // the title panel and the next-puzzle button
    static constexpr int16_t kParkedPanelX = 880;  // the help and high-score panels
    // Picture6's back colour, which the back-to-title button and the next
    // puzzle wipe it to; the closing message's ground too.
    static inline const QColor kBoardGreen{0, 128, 0};

    Form1();  // window.cpp: every control at its start-up place

    // The window's own persistent surface: the board image and the closing message.
    platform::Surface& windowSurface() { return surface(); }

    // Board drawing (board_drawing.cpp).
    void faceChoice(int16_t kind);  // sets sheetx/sheety to the kind's face
    void cellDrawNormal(int16_t cell, int16_t sx, int16_t sy);
    void cellDrawSelected(int16_t cell, int16_t sx, int16_t sy);
    void cellDraw(int16_t cell, int16_t sx, int16_t sy);  // both off-screen boards
    void windowCopy();  // Picture6 onto the window
    void drawAllCells();  // every cell from board into both off-screen boards
    void fullRedraw();    // drawAllCells, then one window copy
    void newBoardReset(NewBoard who);

    // New deal (deal.cpp).
    void start();  // deals a random full board and writes the deal file

    // Board files (board_files.cpp).
    void boardFileWrite(const QString& path, const int16_t* values, int count);
    void boardFileRead(const QString& path, int16_t* target, int count);
    void hiraku();  // "open": reads the puzzle puzzleno into board

    // Button-face sheet (button_faces.cpp): the copy, then its target's refresh.
    void buttonFace(Face face, int16_t x0 = 0);

    // Event handlers, wired in the constructor.
    void Form1_MouseMove(int button, int shift, double x, double y);  // selection.cpp
    void Form1_MouseDown(int button, int shift, double x, double y);  // selection.cpp
    void Image1_MouseDown(int button, int shift, double x, double y);  // score_panel.cpp
    void Image1_MouseUp(int button, int shift, double x, double y);    // score_panel.cpp
    void Image1_Click();  // result_entry.cpp
    void Timer1_Timer();  // judge.cpp

    // Hit test and selection (selection.cpp).
    void selectTile();
    void cancelSelection();

    // Move application (moves.cpp): the board writes of core/rules, then the
    // two cells drawn. The move attempt itself is GameState's.
    void haikae() override;
    void haikaesan() override;
    void haikaeni() override;

    // Score file and high-score panel (score_panel.cpp).
    void scoreFileRead();
    void scoreFileWrite();

    // Result entry (result_entry.cpp).
    void giveup();  // offers the tiles left to the table; runs at every normal game end

    // End-of-move judge (judge.cpp).
    void owari() override;  // "end": after every move, judges whether the game or puzzle is over

    // Restart and load (restart_and_load.cpp).
    void yarinaosi();  // "do again": the last deal from the deal file, from its first move
    void lood();       // "load": the saved game, or a message that there is none

    // Normal command bar (command_bar.cpp): the buttons act on the press.
    void Picture5_MouseDown(int button, int shift, double x, double y);
    void Picture5_MouseUp(int button, int shift, double x, double y);

    // Help screen (help_screen.cpp): opened from the title, the normal command
    // bar or the puzzle command bar; idx keeps the origin until the close.
    // From the title it also parks the title panel; from the puzzle bar it
    // shows that bar's pressed face once the page is drawn.
    static constexpr int16_t kHelpFromBar = 0;
    static constexpr int16_t kHelpFromTitle = 1;
    static constexpr int16_t kHelpFromPuzzleBar = 2;
    void helpOpening(int16_t origin);
    void herupu();  // "help": draws the page helppage
    void Image3_MouseDown(int button, int shift, double x, double y);  // next-page button
    void Image3_MouseUp(int button, int shift, double x, double y);
    void Image3_Click();
    void Image4_MouseDown(int button, int shift, double x, double y);  // help close button
    void Image4_MouseUp(int button, int shift, double x, double y);
    void Image4_Click();

    // Help pages (help_pages.cpp).
    void helpPage(int16_t page);  // draws page 1-6 onto the help panel; others draw nothing

    // Puzzle start (puzzle_start.cpp).
    void nazostart();  // "puzzle start": the puzzle of the progress file on a new board
    void puzzleHeaderNumber();  // "問" and puzzleno on Picture6
    void printOnBoard(int16_t x, double size, const QString& text);  // a header line at y 7
    // The next-puzzle button is Image2(2); all six elements share these.
    void Image2_MouseDown(int index, int button, int shift, double x, double y);
    void Image2_MouseUp(int index, int button, int shift, double x, double y);
    void Image2_Click(int index);

    // Puzzle command bar (puzzle_bar.cpp).
    void Picture11_MouseDown(int button, int shift, double x, double y);
    void Picture11_MouseUp(int button, int shift, double x, double y);
    void puzzleRestart();  // the puzzle of the progress file again from its start

    // Start-up and title screen (title.cpp).
    void Form1_Load();    // the start-up: title, centring, normal bar, score file
    void centreWindow();  // the outer frame centred on the whole screen
    void Picture10_MouseMove(int button, int shift, double x, double y);  // the hover highlight
    void Picture10_MouseDown(int button, int shift, double x, double y);  // the choice of an item
    void Picture13_MouseDown(int button, int shift, double x, double y);  // back to the title
    void Picture13_MouseUp(int button, int shift, double x, double y);

    // Controls, bottom of the stack first.
    platform::Label* Label7;                  // cleared message, on the window's surface
    std::array<platform::ImageBox*, 6> Image2;  // spare faces: OK, NEXT, help close (normal, pressed); 2 is also the next-puzzle button
    platform::PictureBox* Picture2;   // selected-look tile sheet
    platform::PictureBox* Picture1;   // normal tile sheet
    platform::PictureBox* Picture6;   // normal off-screen board, the source of every window copy
    platform::PictureBox* Picture4;   // selected-look off-screen board
    platform::PictureBox* Picture3;   // what the window showed under the selected cell
    platform::PictureBox* Picture5;   // normal command bar
    platform::PictureBox* Picture7;   // button-face sheet, never shown
    platform::PictureBox* Picture11;  // puzzle command bar
    platform::PictureBox* Picture12;  // title copy, the title menu's drawing source
    platform::PictureBox* Picture13;  // back-to-title button
    platform::PictureBox* Picture9;   // help panel
    platform::PictureBox* Picture10;  // title panel
    platform::PictureBox* Picture8;   // high-score panel

    // High-score panel.
    platform::Label* Label1;                  // "ＨｉｇｈＳｃｏｒｅ" heading
    std::array<platform::Label*, 10> Label2;  // place numbers "１．" to "10．"
    std::array<platform::Label*, 10> Label3;  // names
    std::array<platform::Label*, 10> Label6;  // scores (tiles left)
    std::array<platform::Label*, 10> Label4;  // dates
    platform::Label* Label5;                  // "YOUR NAME：" prompt
    platform::TextBox* Text1;                 // name box
    platform::ImageBox* Image1;               // OK button

    // Help panel.
    platform::ImageBox* Image3;  // next-page button
    platform::ImageBox* Image4;  // help close button

    platform::Timer* Timer1;  // the closing message's delay, and nothing else

private:
    void buildHighScorePanel(const platform::Picture& okFace);
    void buildHelpPanel(const platform::Picture& nextFace, const platform::Picture& closeFace);
    void wireEvents();
    void placeAndEmpty(int16_t onto, int16_t emptied);
    void showChangedCell(int16_t cell, int16_t sx, int16_t sy);
};

// The game's pictures, compiled in as resources.
platform::Picture asset(const char* name);
