/*
 * Binds the fields of a table row to their names, which stored level data must match.
 */
#include "level/LevelData.h"

void LevelData::reflect(rb::Fields& f) {
    f("KnifeForLevel", KnifeForLevel);
    f("BaloonForLevel", BaloonForLevel);
    f("BombForLevel", BombForLevel);
    f("OneStarArrows", OneStarArrows);
    f("TwoStarArrows", TwoStarArrows);
    f("ThreeStarArrows", ThreeStarArrows);
    f("Info", Info);
}
