/*
 * Adds the saved ratings of levels 1 to kLevelCount onto ADSStars.
 */
#include "progress/rewards/star_total.h"

#include "game/shared_words.h"

int storeStarTotal() {
    int sum = keys::ADSStars.get();
    for (int n = 1; n <= scenes::kLevelCount; ++n) sum += keys::levelStars(scenes::level(n)).get();
    keys::Star.set(sum);
    return sum;
}
