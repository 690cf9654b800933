/*
 * Puts the sprite for the chosen shot kind on the HUD image; a missing image or too short a
 * sprites list leaves the old icon.
 */
#include "projectiles/BadMan.h"

void BadMan::reflect(rb::Fields& f) {
    f("sprites", sprites);
    f("image", image);
}

void BadMan::Switch(Arrow arrow) {
    if (arrow != Arrow::Boolon && arrow != Arrow::Bomb && arrow != Arrow::Arrow) return;
    const auto i = static_cast<size_t>(arrow);
    rb::UIImage* img = image.get();
    if (!img || i >= sprites.size()) return;
    img->picture = sprites[i];
    img->overridePicture = sprites[i];
}
