// Scenes come in from black: the darkness is drawn over everything and
// gone a third of a second later; the scene itself runs from its first frame.
#include <gtest/gtest.h>

#include "app/game_host.h"
#include "platform/render/render_system.h"

namespace rb {
namespace {

// The black over the game: only the ads (a native view on a phone) draw above it.
float topDarkness(const DrawList& list) {
    const auto& commands = list.commands();
    for (auto c = commands.rbegin(); c != commands.rend(); ++c) {
        if (c->kind != DrawCommand::Kind::Quad) continue;
        const DrawQuad& q = list.quad(c->index);
        const bool fullWindow = q.corners[0] == Vec2{0, 0} &&
                                q.corners[2] == Vec2{float(list.width), float(list.height)};
        if (fullWindow && q.picture < 0) return q.tint.r == 0 ? q.tint.a : 0;
    }
    return 0;
}

TEST(SceneFadeTest, ANewSceneFadesInFromBlackWithoutWaiting) {
    ManualWallClock wall;
    ManualDeviceClock device;
    GameHostOptions options;
    options.wallClock = &wall;
    options.deviceClock = &device;
    GameHost host(options);
    host.render().drawingEnabled = true;
    std::string error;
    ASSERT_TRUE(host.runtime().loadSceneNow("Level1", &error)) << error;
    host.runtime().runFrame(1.0f / 60);
    EXPECT_GT(topDarkness(host.render().drawList()), 0.8f);
    float last = 1;
    for (int i = 0; i < 10; ++i) {
        host.runtime().runFrame(1.0f / 60);
        const float now = topDarkness(host.render().drawList());
        EXPECT_LE(now, last);
        last = now;
    }
    for (int i = 0; i < 10; ++i) host.runtime().runFrame(1.0f / 60);
    EXPECT_EQ(topDarkness(host.render().drawList()), 0);
    // A reload fades again.
    host.runtime().loadScene("Level1");
    host.runtime().runFrame(1.0f / 60);
    host.runtime().runFrame(1.0f / 60);
    EXPECT_GT(topDarkness(host.render().drawList()), 0.5f);
}

}  // namespace
}  // namespace rb
