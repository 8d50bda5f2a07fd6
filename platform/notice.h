// Messages to the player and fatal errors, routed through one replaceable hook
// so tests can watch them instead of blocking on a dialog or exiting.
#pragma once

#include <QString>
#include <functional>

namespace platform {

enum class NoticeKind { Message, Fatal };
using NoticeHook = std::function<void(NoticeKind, const QString&)>;

// Every message reaches the hook with its control characters as visible
// stand-ins (an escape as \x1B, a NUL as \x00): texts quoted from a file
// can then neither drive a terminal nor cut a message short.
QString visibleText(const QString& text);

// Returns the hook that was installed before.
NoticeHook setNoticeHook(NoticeHook hook);

// Modal message with one OK button; returns once the player has read it.
void messageBox(const QString& text);

// Shows the message, then ends the program with a non-zero status. A test hook
// may throw instead of returning; if it returns, the program still ends.
[[noreturn]] void fatalError(const QString& text);

}  // namespace platform
