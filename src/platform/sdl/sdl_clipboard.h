#pragma once
// The system clipboard, through SDL.
#include <string>

namespace rb {

// False when the system has no clipboard for us.
bool copyToClipboard(const std::string& text);

}  // namespace rb
