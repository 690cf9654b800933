/*
 * True means SDL launched a handler, not that the page loaded.
 */
#include "platform/sdl/sdl_link.h"

#include <SDL.h>

namespace rb {

bool openUrlWithSystem(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace rb
