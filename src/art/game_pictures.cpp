#include "art/game_pictures.h"

#include <array>
#include <vector>

#include "art/picture_groups.h"
#include "art/side_by_side.h"

namespace rb {

void registerGamePictures(PictureLibrary& library) {
    using Group = void (*)(PictureLibrary&);
    constexpr std::array<Group, 11> kGroups{
        art::registerCharacterPictures, art::registerShotPictures,
        art::registerWorldPictures,     art::registerMechanismPictures,
        art::registerEffectPictures,    art::registerInterfacePictures,
        art::registerIconPictures,      art::registerBackgroundPictures,
        art::registerMenuPictures,      art::registerRewardPictures,
        art::registerHintPictures};
    // The groups share nothing, so each paints into a library of its own on its
    // own thread; merging them in a fixed order keeps the ids independent of timing.
    std::vector<PictureLibrary> parts(kGroups.size());
    art::sideBySide(kGroups.size(), [&parts, &kGroups](size_t i) { kGroups[i](parts[i]); });
    for (PictureLibrary& part : parts) library.merge(std::move(part));
}

}  // namespace rb
