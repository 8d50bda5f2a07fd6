/*
 * Hands the command line to launch::play and returns its result.
 */
#include "window/launch.h"

int main(int argc, char** argv) { return launch::play(argc, argv); }
