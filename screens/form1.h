// The game window. It owns every control and all game state; the game's
// procedures are its members, defined in the folder of the part of the game
// they belong to.
#pragma once

#include <array>

#include "platform/controls.h"
#include "screens/state.h"

class Form1 : public platform::SurfaceWidget, public GameState {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 723;
    static constexpr int kClientHeight = 542;

    Form1();

    platform::Surface& screen() { return surface(); }

    // Board drawing (board/draw.cpp).
    void faceChoice(int16_t kind);
    void cellDrawNormal(int16_t cell, int16_t sx, int16_t sy);
    void cellDrawSelected(int16_t cell, int16_t sx, int16_t sy);
    void cellDraw(int16_t cell, int16_t sx, int16_t sy);
    void windowCopy();
    void fullRedraw();
    void newBoardReset(NewBoard who);

    // New deal (board/deal.cpp).
    void start();

    // Board files (game/boardfiles.cpp).
    void boardFileWrite(const QString& path, const int16_t* values, int count);
    void boardFileRead(const QString& path, int16_t* target, int count);
    void hiraku();

    // Event handlers, wired in the constructor.
    void Form1_MouseMove(int button, int shift, double x, double y);  // board/selection.cpp
    void Form1_MouseDown(int button, int shift, double x, double y);
    void Image1_MouseDown(int button, int shift, double x, double y);  // scores/panel.cpp
    void Image1_MouseUp(int button, int shift, double x, double y);
    void Image1_Click();  // scores/entry.cpp
    void Timer1_Timer();  // game/judge.cpp

    // Selection (board/selection.cpp).
    void selectTile();
    void cancelSelection();

    // Move rules and move application (board/moves.cpp).
    void moveAttempt();
    void haikae();
    void haikaesan();
    void haikaeni();

    // Score file and high-score panel (scores/panel.cpp).
    void scoreFileRead();
    void scoreFileWrite();

    // Result entry (scores/entry.cpp).
    void giveup();

    // End-of-move judge (game/judge.cpp).
    void owari();

    // Controls, bottom of the stack first.
    platform::Label* Label7;
    std::array<platform::ImageBox*, 6> Image2;
    platform::PictureBox* Picture2;
    platform::PictureBox* Picture1;
    platform::PictureBox* Picture6;
    platform::PictureBox* Picture4;
    platform::PictureBox* Picture3;
    platform::PictureBox* Picture5;
    platform::PictureBox* Picture7;
    platform::PictureBox* Picture11;
    platform::PictureBox* Picture12;
    platform::PictureBox* Picture13;
    platform::PictureBox* Picture9;
    platform::PictureBox* Picture10;
    platform::PictureBox* Picture8;

    // High-score panel.
    platform::Label* Label1;
    std::array<platform::Label*, 10> Label2;
    std::array<platform::Label*, 10> Label3;
    std::array<platform::Label*, 10> Label6;
    std::array<platform::Label*, 10> Label4;
    platform::Label* Label5;
    platform::TextBox* Text1;
    platform::ImageBox* Image1;

    // Help panel.
    platform::ImageBox* Image3;
    platform::ImageBox* Image4;

    platform::Timer* Timer1;

private:
    void buildHighScorePanel(const platform::Picture& okFace);
    void buildHelpPanel(const platform::Picture& nextFace, const platform::Picture& closeFace);
    void wireEvents();
    void placeAndEmpty(int16_t onto, int16_t emptied);
};

// The game's pictures, compiled in as resources.
platform::Picture asset(const char* name);
