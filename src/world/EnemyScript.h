#pragma once
// An enemy stickman's death state. Whatever kills it sets IsDead and
// forCount; the enemy counts itself off once and fades out.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/render/sprite_renderer.h"

class EnemyScript : public rb::Behaviour {
public:
    const char* typeName() const override { return "EnemyScript"; }
    void reflect(rb::Fields& f) override;
    void onEnabled() override;
    void onAfterUpdate() override;

    bool IsDead = false;
    bool forCount = false;  // the death still has to be counted
    float a = 1;            // opacity of the dying body
    std::vector<rb::Ref<rb::GameObject>> connectedbaloons;

    // Swaps every body part's look and shape for its alternative, once.
    void Dead();

    // The contract of every killing hit: count the enemy only once.
    static void Kill(EnemyScript* enemy);

private:
    // Returns false when the fade ended the update (a balloon already gone).
    bool Fade();
    void StoreTutorialFacts();

    bool isDead = true;                           // arms Dead
    std::vector<rb::SpriteRenderer*> renderers_;  // reused each frame
};
