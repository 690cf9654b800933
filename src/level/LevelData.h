#pragma once
// One row of the level table: the shots a level grants.
#include <string>

#include "platform/core/fields.h"

struct LevelData {
    int KnifeForLevel = 0;
    int BaloonForLevel = 0;
    int BombForLevel = 0;
    // Carried in every row; the star rating does not use them.
    int OneStarArrows = 0;
    int TwoStarArrows = 0;
    int ThreeStarArrows = 0;
    std::string Info;

    void reflect(rb::Fields& f);
};
