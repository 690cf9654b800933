// The archer's shot templates must carry the behaviour that flies them: a
// bomb template without its bomb, a balloon without its balloon or an ultra
// knife without a knife or arrow is refused when the level loads, naming the
// file, the object and the field, instead of a release that fires nothing.
#include "game/game_fixture.h"
#include "platform/core/scene.h"

namespace game_test {
namespace {

class ShotTemplatesTest : public GameTest {
protected:
    ShotTemplatesTest() {
        for (const char* behaviour : {"BombScript", "Baloon2", "KNIFE", "ArrowScript"})
            templ(std::string("With") + behaviour,
                  {{"name", behaviour}, {"components", {{{"type", behaviour}}}}});
        templ("Plain", {{"name", "Plain"}, {"components", {{{"type", "SpriteRenderer"}}}}});
    }
    std::string load(const std::string& field, const std::string& prefab) {
        const rb::Json j = {
            {"objects",
             {{{"name", "Player"},
               {"children",
                {{{"name", "Aim"},
                  {"components",
                   {{{"type", "PlayerController"}, {field, {{"template", prefab}}}}}}}}}}}}};
        rb::Scene scene("Level3", 3, false);
        std::string error;
        runtime->content().buildSceneFromJson(j, "Level3.json", scene, error);
        return error;
    }
};

TEST_F(ShotTemplatesTest, EachShotTemplateCarriesItsBehaviour) {
    struct Case {
        const char* field;
        const char* good;
    };
    for (const Case c : {Case{"Granade", "WithBombScript"}, Case{"BaloonPrefab", "WithBaloon2"},
                         Case{"UltraKnife", "WithKNIFE"}, Case{"UltraKnife", "WithArrowScript"}}) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(load(c.field, c.good), "");
        const std::string error = load(c.field, "Plain");
        for (const char* named : {"Level3.json", "Player/Aim", c.field, "'Plain' must carry"})
            EXPECT_NE(error.find(named), std::string::npos) << error;
    }
    // A bomb is not a balloon.
    EXPECT_NE(load("BaloonPrefab", "WithBombScript"), "");
}

}  // namespace
}  // namespace game_test
