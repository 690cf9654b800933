/*
 * Compares the level's enemy count and GameOver flag with the values kept from the last frame, and
 * kicks the main camera on a change. The kept values are refreshed last, so one change gives one
 * kick.
 */
#include "level/hud/KillShake.h"

#include "game/helpers.h"
#include "level/hud/InGameUI.h"
#include "platform/core/fields.h"
#include "platform/core/runtime.h"
#include "platform/render/camera_shake.h"

void KillShake::reflect(rb::Fields& f) {
    f("killStrength", killStrength);
    f("allyStrength", allyStrength);
}

void KillShake::onUpdate() {
    if (!gameManager_.get()) gameManager_ = rb::runtime().findObjectOfType<GameManager>();
    const GameManager* gm = gameManager_.get();
    if (!gm) return;
    // At -1 no count has been taken yet, so the first frame only records one. A drop from 3 to 1
    // within a frame gives a single kick.
    if (enemies_ >= 0 && gm->BadPeopleInScene < enemies_) rb::CameraShake::kickMain(killStrength);
    // GameOver also marks a loss once its screen is up; only a hurt friend shakes.
    const InGameUI* hud = gameObject().getComponent<InGameUI>();
    const bool screenUp = hud && activeSelf(hud->GameOverUi);
    if (gm->GameOver && !gameOver_ && !screenUp) rb::CameraShake::kickMain(allyStrength);
    enemies_ = gm->BadPeopleInScene;
    gameOver_ = gm->GameOver;
}
