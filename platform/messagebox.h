#pragma once

namespace platform {

// Routes messages and fatal errors to modal dialogs captioned with the game's name,
// unless KIRITANI_UNATTENDED=1, where they go to standard error.
void installMessageBoxes();

}  // namespace platform
