#pragma once
// The level state object: the shared state of one attempt at a level. The
// other behaviours of the level read and write its fields directly.
#include <vector>

#include "level/MyScriptableObjectClass.h"
#include "level/SoundControl.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/template_ref.h"
#include "platform/render/picture.h"
#include "platform/render/sprite_renderer.h"

class GameManager : public rb::Behaviour {
public:
    const char* typeName() const override { return "GameManager"; }
    void reflect(rb::Fields& f) override;
    void onEnabled() override;
    void onUpdate() override;

    int KnifeOfLevel = 0;  // arrows left
    bool GameOver = false;
    bool IsBaloon = false;
    bool IsBomb = false;
    bool IsKnife = false;
    bool isUltraKnife = false;
    int BombOfLevel = 0;
    int BaloonOfLevel = 0;
    int UltraOfLevel = 0;
    // The HUD; its kind is the behaviour on its root (InGameUI).
    rb::TemplateRef<rb::Behaviour> InGameUiPrefab;
    rb::TemplateRef<SoundControl> SoundControllerPrefab;
    int BadPeopleInScene = 0;
    rb::Ref<MyScriptableObjectClass> levelData;
    bool gamewin = false;
    std::vector<rb::Picture> _backgraunds;
    rb::Ref<rb::SpriteRenderer> BgImages;
    // Live bombs, oldest first: each entry is a bomb shot's BombScript.
    std::vector<rb::Ref<rb::Behaviour>> bombs;

private:
    void ShowBackground(int buildIndex);
    void LoadCounters(int buildIndex);
};
