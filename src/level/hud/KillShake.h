#pragma once
// Shakes the picture when an enemy goes down or a friend is hurt: a few
// tenths of a second, on the main camera's CameraShake. Only looks.
#include "level/GameManager.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

class KillShake : public rb::Behaviour {
public:
    const char* typeName() const override { return "KillShake"; }
    void reflect(rb::Fields& f) override;
    void onUpdate() override;

    float killStrength = 1;
    float allyStrength = 0.6f;

private:
    rb::Ref<GameManager> gameManager_;
    int enemies_ = -1;
    bool gameOver_ = false;
};
