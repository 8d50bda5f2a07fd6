#pragma once

namespace platform {

// Routes messages and fatal errors to modal dialogs captioned with the game's name.
void installMessageBoxes();

}  // namespace platform
