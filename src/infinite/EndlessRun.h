#pragma once
// The endless mode: the archer faces one enemy after another at the spots
// the scene lays out, the next appearing once the last has fallen. Kills
// score; a kill gives its arrow back, so the quiver counts the misses left.
// The run ends on an empty quiver or a hurt friend; the best score is kept
// in the store, where the menu shows it.
#include <cstdint>
#include <string>
#include <vector>

#include "level/GameManager.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/template_ref.h"
#include "platform/core/transform.h"
#include "platform/ui/text.h"
#include "world/EnemyScript.h"

class EndlessRun : public rb::Behaviour {
public:
    const char* typeName() const override { return "EndlessRun"; }
    void reflect(rb::Fields& f) override;
    void onEnabled() override;
    void onFirstFrame() override;
    void onUpdate() override;

    rb::TemplateRef<EnemyScript> EnemyPrefab;
    rb::Ref<rb::GameObject> FriendPrefab;
    // Where enemies stand (the root's place); a spot's first child, if any,
    // is where a friend may stand in the way.
    std::vector<rb::Ref<rb::Transform>> spots;
    rb::Ref<GameManager> gameManager;
    rb::Ref<rb::Text> ScoreText;
    rb::Ref<rb::Text> ArrowsText;
    rb::Ref<rb::Text> BestText;  // the best to beat, under the kills
    rb::Ref<rb::GameObject> PlayHud;
    rb::Ref<rb::GameObject> EndUi;
    rb::Ref<rb::Text> FinalScore;
    rb::Ref<rb::Text> BestScore;
    rb::Ref<rb::Text> Reason;
    int startArrows = 3;
    float spawnDelay = 1.2f;  // a killed enemy fades in about a second
    float endDelay = 0.8f;    // the last arrow lands before the panel shows
    // Arrows this far out have left the field for good.
    float fieldHalfWidth = 40;
    float fieldBottom = -20;
    std::string friendHurt = "You hurt a friend!";
    std::string outOfArrows = "Out of arrows!";

    int Score = 0;
    int Best = 0;        // the stored best, raised as the run beats it
    int bestBefore = 0;  // the stored best when the run began
    int seed = 0;        // the runs begun before this one
    int enemiesSent = 0;
    int lastSpot = -1;
    bool Over = false;
    float spawnIn = 0;               // seconds to the next enemy; < 0 while one stands
    float endIn = -1;                // seconds the end must still hold; < 0 while playing
    rb::Ref<EnemyScript> enemy;      // the one standing
    rb::Ref<rb::GameObject> fallen;  // the last one killed, fading
    rb::Ref<rb::GameObject> friendInWay;

    void Again();
    void HomeButton();

private:
    void SpawnNext();
    void CountKill();
    bool ClearArrows(bool landedToo);
    void ShowEnd();
    void Refresh();
};
