// The score file and the high-score panel's OK button faces. The captions are
// the table; the three score arrays only carry rows to and from the file.
#include "platform/seqfile.h"
#include "core/datafiles.h"
#include "core/scores.h"
#include "window/form1.h"

void Form1::scoreFileRead() {
    fileno = QString::number(platform::freeFile());
    platform::openForInput(fileno.toShort(), kScoreFile);
    for (idx = 0; idx <= 9; ++idx) {
        scorenames[idx] = platform::readField(fileno.toShort());
        scorevalues[idx] = platform::readNumberField(fileno.toShort());
        scoredates[idx] = platform::readField(fileno.toShort());
        Label3[idx]->setCaption(scorenames[idx]);
        Label6[idx]->setCaption(QString::number(scorevalues[idx]));
        Label4[idx]->setCaption(scoredates[idx]);
    }
    platform::close(fileno.toShort());
    idx = 0;
}

void Form1::scoreFileWrite() {
    fileno = QString::number(platform::freeFile());
    platform::openForOutput(fileno.toShort(), kScoreFile);
    for (idx = 0; idx <= 9; ++idx) {
        scorenames[idx] = Label3[idx]->caption();
        scorevalues[idx] = static_cast<int16_t>(kiri::rowScore(Label6[idx]->caption()));
        scoredates[idx] = Label4[idx]->caption();
        platform::writeLine(fileno.toShort(), {scorenames[idx], int(scorevalues[idx]), scoredates[idx]});
    }
    platform::close(fileno.toShort());
    idx = 0;
}

void Form1::Image1_MouseDown(int, int, double, double) { Image1->setPicture(Image2[1]->picture()); }

void Form1::Image1_MouseUp(int, int, double, double) { Image1->setPicture(Image2[0]->picture()); }
