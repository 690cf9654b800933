/*
 * Copies the saved score to the label once, at the first frame; later changes are not followed.
 */
#include "progress/widgets/Stats.h"

#include <string>

#include "game/shared_words.h"
#include "platform/core/fields.h"
#include "platform/core/game_object.h"

void Stats::reflect(rb::Fields& f) {
    f("InfiniteScore", InfiniteScore);
}

void Stats::onFirstFrame() {
    if (rb::Text* label = InfiniteScore.get()) label->text = std::to_string(keys::inf_Score.get());
}
