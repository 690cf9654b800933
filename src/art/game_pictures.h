#pragma once
#include "platform/render/picture_library.h"

namespace rb {

// Paints and registers every picture the game's content refers to by name:
// characters, shots, level objects, effects, the interface and the six act
// backgrounds. Replaces pictures of the same names.
void registerGamePictures(PictureLibrary& library);

}  // namespace rb
