/*
 * Gives each shot kind its button name and script word; both tables are indexed by the kind's
 * number, so their order must match the enum's.
 */
#include "app/solver/shot.h"

namespace rb {

const char* buttonFor(ShotKind kind) {
    constexpr const char* buttons[] = {"ArrowButton", "BombButton", "BaloonButton",
                                       "UltraArrowButton"};
    return buttons[static_cast<int>(kind)];
}

const char* wordFor(ShotKind kind) {
    constexpr const char* words[] = {"arrow", "bomb", "balloon", "ultra"};
    return words[static_cast<int>(kind)];
}

}  // namespace rb
