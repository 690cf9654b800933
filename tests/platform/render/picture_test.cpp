// Pictures named in content resolve to library ids; unknown names fail the load.
#include "platform/core/content_library.h"
#include "render_fixture.h"

namespace rb::testing {
namespace {

// Builds a one-object scene around a given picture value and loads it through the runtime's
// content library. The value is patched into the sprite's JSON as it stands, so the same helper
// serves a good name, an unknown one, a number and null. The tests then check either the loaded
// component and its clone or the error text.
Json sceneWithSprite(const Json& picture) {
    return Json::parse(R"({"objects": [{"name": "Archer", "components": [
        {"type": "SpriteRenderer", "sortingOrder": 3, "drawMode": "Tiled"}]}]})")
        .patch(Json::array(
            {{{"op", "add"}, {"path", "/objects/0/components/0/picture"}, {"value", picture}}}));
}

TEST_F(RenderTest, ContentNamesPicturesAndCopiesKeepThem) {
    Scene scene("Test", -1, false);
    std::string error;
    ASSERT_TRUE(
        runtime->content().buildSceneFromJson(sceneWithSprite("Test100x50"), "test", scene, error))
        << error;
    auto* s = scene.findRoot("Archer")->getComponent<SpriteRenderer>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->picture.name(), "Test100x50");
    // The id must be the one the fixture got when it added this picture to the shared library.
    EXPECT_EQ(s->picture.id(), wide);
    EXPECT_EQ(s->sortingOrder, 3);
    EXPECT_EQ(s->drawMode, SpriteDrawMode::Tiled);

    const auto copy = runtime->content().clone(*scene.findRoot("Archer"));
    EXPECT_EQ(copy->getComponent<SpriteRenderer>()->picture.id(), wide);
}

TEST_F(RenderTest, UnknownOrMistypedPictureIsALoadErrorNamingIt) {
    struct Case {
        Json picture;
        std::string mentions;
    };
    // A number has no name to quote, so the error for 42 is expected to say "picture name"
    // instead.
    const Case cases[] = {{"NoSuchBow", "NoSuchBow"}, {42, "picture name"}};
    for (const Case& c : cases) {
        // Each case loads into a new scene with an empty error, so nothing carries over from the
        // case before.
        Scene scene("Test", -1, false);
        std::string error;
        EXPECT_FALSE(runtime->content().buildSceneFromJson(sceneWithSprite(c.picture), "test",
                                                           scene, error));
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
        EXPECT_NE(error.find("picture"), std::string::npos) << error;
    }
    // No picture at all is allowed: the sprite simply draws nothing.
    Scene scene("Test", -1, false);
    std::string error;
    // The picture key is present here with a null value, not left out.
    EXPECT_TRUE(
        runtime->content().buildSceneFromJson(sceneWithSprite(nullptr), "test", scene, error))
        << error;
}

}  // namespace
}  // namespace rb::testing
