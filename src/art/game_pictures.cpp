#include "art/game_pictures.h"

#include <array>
#include <thread>
#include <vector>

#include "art/picture_groups.h"

namespace rb {

void registerGamePictures(PictureLibrary& library) {
    using Group = void (*)(PictureLibrary&);
    constexpr std::array<Group, 9> kGroups{
        art::registerCharacterPictures, art::registerShotPictures,
        art::registerWorldPictures,     art::registerMechanismPictures,
        art::registerEffectPictures,    art::registerInterfacePictures,
        art::registerIconPictures,      art::registerBackgroundPictures,
        art::registerMenuPictures};
    // The groups share nothing, so each paints into a library of its own on its
    // own thread; merging them in a fixed order keeps the ids independent of timing.
    std::vector<PictureLibrary> parts(kGroups.size());
    {
        std::vector<std::jthread> workers;
        for (size_t i = 0; i < kGroups.size(); ++i)
            workers.emplace_back([&parts, &kGroups, i] { kGroups[i](parts[i]); });
    }
    for (const PictureLibrary& part : parts)
        for (int id = 0; id < part.count(); ++id) {
            const PictureInfo& info = *part.get(id);
            const int added = library.add(info.name, info.image, info.pixelsPerUnit, info.pivot);
            library.setBorder(added, info.border[0], info.border[1], info.border[2],
                              info.border[3]);
        }
}

}  // namespace rb
