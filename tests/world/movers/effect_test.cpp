// Effect copies remove themselves 1 s after they appear.
#include "game/game_fixture.h"
#include "platform/core/ref.h"
#include "world/movers/ParticleEffect.h"

namespace game_test {
namespace {

class EffectTest : public GameTest {};

TEST_F(EffectTest, AnEffectCopyIsGoneOneSecondAfterItIsEnabled) {
    load("Level2");
    rb::GameObject& blood =
        templ("Blood", {{"name", "Blood"}, {"components", {{{"type", "ParticleEffect"}}}}});
    frames(3);
    rb::Ref<rb::GameObject> copy(runtime->instantiate(blood));
    runFor(0.95f);
    EXPECT_TRUE(copy.get());
    runFor(0.1f);
    EXPECT_FALSE(copy.get());
    // The template itself never runs, so it stays for the next copy.
    EXPECT_TRUE(rb::Ref<rb::GameObject>(blood).get());
}

TEST_F(EffectTest, EnablingAgainSchedulesAgainButTheFirstScheduleStands) {
    load("Level2");
    rb::GameObject& o = object("Pop");
    o.setActive(false);
    o.addComponent<ParticleEffect>();
    o.setActive(true);
    rb::Ref<rb::GameObject> effect(o);
    runFor(0.5f);
    o.setActive(false);
    runFor(0.2f);
    o.setActive(true);
    runFor(0.25f);
    EXPECT_TRUE(effect.get());
    runFor(0.1f);
    EXPECT_FALSE(effect.get());
}

}  // namespace
}  // namespace game_test
