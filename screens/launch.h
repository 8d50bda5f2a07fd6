// What the game does before its event loop runs; the start-up benchmark
// starts the game through the same steps.
#pragma once

class Form1;

namespace launch {

// Font faces and message boxes.
void prepareToolkit();

void openWindow(Form1& form);

}  // namespace launch
