// Effect copies remove themselves 1 s after they appear.
#include <filesystem>
#include <fstream>
#include <string>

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

// Every template that bursts particles once is an effect, and each of its
// copies must remove itself, or every hit of a level would leave an object
// behind; its particles must be gone by then.
TEST(EffectTemplates, EveryBurstRemovesItselfAfterItsParticles) {
    int effects = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(RB_ASSETS_DIR) + "/templates")) {
        std::ifstream in(entry.path());
        const rb::Json root = rb::Json::parse(in);
        bool removesItself = false;
        for (const auto& c : root.value("components", rb::Json::array()))
            removesItself = removesItself || c.value("type", "") == "ParticleEffect";
        // The bursts anywhere in the template, root first.
        std::vector<const rb::Json*> open{&root};
        while (!open.empty()) {
            const rb::Json& o = *open.back();
            open.pop_back();
            for (const auto& c : o.value("components", rb::Json::array())) {
                if (c.value("type", "") != "ParticleSystem" || c.value("loop", false)) continue;
                SCOPED_TRACE(entry.path().filename().string());
                ++effects;
                EXPECT_TRUE(removesItself);
                EXPECT_LE(c.value("lifetime", 1.0f), 1.0f);
            }
            if (const auto kids = o.find("children"); kids != o.end())
                for (const auto& child : *kids) open.push_back(&child);
        }
    }
    EXPECT_GE(effects, 3);  // blood, pop, explosion at least
}

}  // namespace
}  // namespace game_test
