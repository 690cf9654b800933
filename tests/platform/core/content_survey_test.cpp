// What a scene places, asked without building it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/content_library.h"
#include "platform/core/runtime.h"
#include "platform/prefs/pref_store.h"

namespace rb::testing {
namespace {

class SurveyTest : public ::testing::Test {
protected:
    SurveyTest() {
        // The test's name is part of the path, so tests of this fixture do not share files; one of
        // them rewrites a scene.
        dir = std::filesystem::temp_directory_path() /
              ("rb_survey_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir / "scenes");
        std::filesystem::create_directories(dir / "templates");
        // The list and the files differ on purpose: Missing is listed but never written, Broken is
        // cut off in mid-list, and Outside is written below but not listed.
        write("build.json",
              R"({"scenes": ["Inline", "Nested", "ByTemplate", "Plain", "Missing", "Broken"]})");
        write("scenes/Inline.json",
              R"({"objects": [{"name": "Canvas", "components": [{"type": "Card"}]}]})");
        write("scenes/Nested.json", R"({"objects": [{"name": "A", "children": [
                 {"name": "B", "children": [{"name": "C", "components": [{"type": "Card"}]}]}]}]})");
        // The component is two steps away: the scene places Sign, a child of Sign places Board,
        // and only Board carries the Card.
        write("scenes/ByTemplate.json", R"({"objects": [{"template": "Sign"}]})");
        write("templates/Sign.json", R"({"name": "Sign", "children": [{"template": "Board"}]})");
        write("templates/Board.json", R"({"name": "Board", "components": [{"type": "Card"}]})");
        write("scenes/Plain.json",
              R"({"objects": [{"name": "Canvas", "components": [{"type": "Other"}]}]})");
        write("scenes/Broken.json", R"({"objects": [)");
        write("scenes/Outside.json",
              R"({"objects": [{"name": "Canvas", "components": [{"type": "Card"}]}]})");
        RuntimeConfig config;
        config.assetsDir = dir.string();
        config.prefs = &prefs;
        runtime = std::make_unique<Runtime>(config);
        runtime->log().echoToStderr = false;
    }
    ~SurveyTest() override {
        // The runtime goes first, as it works on this folder and holds a pointer to prefs.
        runtime.reset();
        std::filesystem::remove_all(dir);
    }
    void write(const std::string& rel, const std::string& text) {
        std::ofstream(dir / rel) << text;
    }
    bool uses(const std::string& scene) { return runtime->content().sceneUses(scene, "Card"); }

    std::filesystem::path dir;
    PrefStore prefs;
    std::unique_ptr<Runtime> runtime;
};

TEST_F(SurveyTest, FindsAComponentOnAnyObjectOrInsideThePlacedTemplates) {
    EXPECT_TRUE(uses("Inline"));
    EXPECT_TRUE(uses("Nested"));
    EXPECT_TRUE(uses("ByTemplate"));
    EXPECT_FALSE(uses("Plain"));
    // The same scene holds a Card but no Other, so the answer must depend on the type asked for
    // and not only on the scene.
    EXPECT_FALSE(runtime->content().sceneUses("Inline", "Other"));
}

TEST_F(SurveyTest, ScenesThatCannotBeReadOrAreNotBuiltPlaceNothing) {
    // Both are in the build list, so the answer is false because the content cannot be read: one
    // has no file, the other does not parse.
    EXPECT_FALSE(uses("Missing"));
    EXPECT_FALSE(uses("Broken"));
    EXPECT_FALSE(uses("Outside"));  // a file, but no scene of the build list
    // As a path this would lead back to Inline.json, which does hold a Card, so a true here would
    // mean that the name was followed as a path.
    EXPECT_FALSE(uses("../scenes/Inline"));
}

TEST_F(SurveyTest, TheAnswerIsReadOncePerScene) {
    EXPECT_FALSE(uses("Plain"));
    // The file now does hold a Card, yet the first answer stands for as long as this runtime
    // lives. Scene loading differs: it reads a changed file anew.
    write("scenes/Plain.json", R"({"objects": [{"name": "X", "components": [{"type": "Card"}]}]})");
    EXPECT_FALSE(uses("Plain"));
}

}  // namespace
}  // namespace rb::testing
