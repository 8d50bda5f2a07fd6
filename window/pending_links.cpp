// Temporary: stand-ins for the puzzle start and the help opening until their
// own files land, so the title links. Delete this file then.
#include "window/form1.h"

void Form1::nazostart() {}
void Form1::helpOpening(int16_t) {}
