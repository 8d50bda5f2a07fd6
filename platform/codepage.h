// The code page of every text the game stores: Windows code page 932.
#pragma once

namespace platform {

inline constexpr const char* kCodePage = "windows-31j";

}  // namespace platform
