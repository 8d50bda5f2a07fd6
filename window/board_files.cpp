// Board files: one 16-bit number per line, CR LF, always written whole.
#include "core/datafiles.h"

#include "platform/seqfile.h"
#include "window/form1.h"

void Form1::boardFileWrite(const QString& path, const int16_t* values, int count) {
    fileno = QString::number(platform::freeFile());
    const int16_t n = fileno.toShort();
    platform::openForOutput(n, path);
    // Its own counter: the judge writes the progress file in the middle of its
    // steps, and idx belongs to whoever called.
    for (int i = 0; i < count; ++i) platform::writeLine(n, {int(values[i])});
    platform::close(n);
}

void Form1::boardFileRead(const QString& path, int16_t* target, int count) {
    fileno = QString::number(platform::freeFile());
    const int16_t n = fileno.toShort();
    platform::openForInput(n, path);
    for (idx = 0; idx < count; ++idx) target[idx] = platform::readNumberLine(n);
    platform::close(n);
}

void Form1::hiraku() {
    if (puzzleno >= 1 && puzzleno <= kPuzzles) boardFileRead(puzzleFile(puzzleno), board.data(), board.size());
}
