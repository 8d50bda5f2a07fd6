// The score file and the high-score panel's OK button faces. The captions are
// the table; the three score arrays only carry rows to and from the file.
#include "platform/seqfile.h"
#include "core/datafiles.h"
#include "core/scores.h"
#include "window/form1.h"

// Rows are read as name, score, date, the order scoreFileWrite puts them in; reading them in
// another order would mix up the columns. The captions set here are what giveup later ranks a new
// score against.
void Form1::scoreFileRead() {
    fileno = QString::number(platform::freeFile());
    const int16_t n = fileno.toShort();
    platform::openForInput(n, kScoreFile);
    for (idx = 0; idx <= 9; ++idx) {
        scorenames[idx] = platform::readField(n);
        scorevalues[idx] = platform::readNumberField(n);
        scoredates[idx] = platform::readField(n);
        Label3[idx]->setCaption(scorenames[idx]);
        Label6[idx]->setCaption(QString::number(scorevalues[idx]));
        Label4[idx]->setCaption(scoredates[idx]);
    }
    platform::close(n);
    idx = 0;
}

// Rewrites all ten rows from the captions, so a caller changes the labels first, as Image1_Click
// does; a value set only in the arrays would be overwritten here.
void Form1::scoreFileWrite() {
    fileno = QString::number(platform::freeFile());
    const int16_t n = fileno.toShort();
    platform::openForOutput(n, kScoreFile);
    for (idx = 0; idx <= 9; ++idx) {
        scorenames[idx] = Label3[idx]->caption();
        scorevalues[idx] = static_cast<int16_t>(kiri::rowScore(Label6[idx]->caption()));
        scoredates[idx] = Label4[idx]->caption();
        platform::writeLine(n, {scorenames[idx], int(scorevalues[idx]), scoredates[idx]});
    }
    platform::close(n);
    idx = 0;
}

// The pressed face comes from Image2[1] and the normal one from Image2[0], so those two boxes must
// keep their pictures.
void Form1::Image1_MouseDown(int, int, double, double) { Image1->setPicture(Image2[1]->picture()); }

void Form1::Image1_MouseUp(int, int, double, double) { Image1->setPicture(Image2[0]->picture()); }
