/*
 * Reports SDL's zero result as true once the text is set.
 */
#include "platform/sdl/sdl_clipboard.h"

#include <SDL.h>

namespace rb {

bool copyToClipboard(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace rb
