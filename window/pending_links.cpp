// Temporary: a stand-in for the puzzle start until its own file lands, so the
// title links. Delete this file then.
#include "window/form1.h"

void Form1::nazostart() {}
