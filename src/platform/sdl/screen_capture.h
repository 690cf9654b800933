#pragma once
// The frame a window has drawn, as pixels: the game's screen capture. Call it
// after drawing and before presenting (after a present the back buffer is
// undefined).
#include "platform/render/image.h"

struct SDL_Renderer;

namespace rb {

class SdlWindow;

Image captureWindow(SdlWindow& window);
// The renderer's current output, opaque; an empty image on failure.
Image readRendererPixels(SDL_Renderer* renderer);

}  // namespace rb
