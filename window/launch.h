// What the game does before its event loop runs; the start-up benchmark
// starts the game through the same steps.
#pragma once

#include <functional>

class Form1;

namespace launch {

// Font faces and message boxes.
void prepareToolkit();

// The start-up (the window's Load), then the window shown.
void openWindow(Form1& form);

// The whole run: toolkit, window, event loop. `then` runs once the window is
// open, before the first event.
int play(int argc, char** argv, const std::function<void(Form1&)>& then = {});

}  // namespace launch
