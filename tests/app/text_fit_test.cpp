// Every written label of the menus, the HUD and the coming-soon card fits the
// width of its box: the font does not shrink a line that is too long, it runs
// over the window's edge.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/game_host.h"
#include "game/shared_words.h"
#include "level/hud/InGameUI.h"
#include "platform/core/game_object.h"
#include "platform/sdl/font_cache.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace rb {
namespace {

// Width of the widest line, in the label's own canvas units.
float widestLine(FontCache& fonts, const Text& label) {
    const int size = FontCache::quantize(label.fontSize);
    TTF_Font* font = fonts.get(size, label.bold, 0);
    if (!font) return 0;
    float widest = 0;
    std::istringstream lines(label.text);
    for (std::string line; std::getline(lines, line);) {
        int w = 0, h = 0;
        if (line.empty() || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) continue;
        widest = std::max(widest, float(w) * label.fontSize / float(size));
    }
    return widest;
}

// Checks every label under `top`, hidden ones too (each window shows at some
// point); returns how many it measured.
int expectLabelsFit(FontCache& fonts, const GameObject& top) {
    std::vector<const GameObject*> all{&top};
    int looked = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        for (const auto& c : all[i]->children()) all.push_back(c.get());
        const Text* label = all[i]->getComponent<Text>();
        if (!label || label->text.empty()) continue;
        const float box = rectSizeOf(*all[i]).x;
        EXPECT_LE(widestLine(fonts, *label), box * 1.02f)
            << all[i]->name() << " '" << label->text << "' is wider than its box of " << box;
        ++looked;
    }
    return looked;
}

class TextFitTest : public ::testing::Test {
protected:
    FontCache fonts;
    ManualWallClock wall;
    ManualDeviceClock device;
    std::unique_ptr<GameHost> host;

    void SetUp() override {
        if (!fonts.available()) GTEST_SKIP() << "DejaVu fonts are not installed";
    }
    void open(const char* scene) {
        GameHostOptions options;
        options.wallClock = &wall;
        options.deviceClock = &device;
        host.reset();  // one game at a time
        host = std::make_unique<GameHost>(options);
        std::string error;
        ASSERT_TRUE(host->runtime().loadSceneNow(scene, &error)) << error;
        host->runtime().runFrame(1.0f / 60);
    }
};

TEST_F(TextFitTest, EveryLabelFitsItsBox) {
    for (const char* scene : {"MainMenu", "Level1", "Level11", "InfiniteMode", "Level60"}) {
        SCOPED_TRACE(scene);
        open(scene);
        int looked = 0;
        for (const auto& root : host->runtime().activeScene().roots())
            looked += expectLabelsFit(fonts, *root);
        EXPECT_GT(looked, 2);
    }
}

// The loss screen with no heart left says when the next one comes: a text
// written as the screen shows, longest when the free heart is already due.
TEST_F(TextFitTest, TheLossScreensHeartTimerFits) {
    open("Level2");
    keys::Health.set(0);
    InGameUI* hud = host->runtime().findObjectOfType<InGameUI>();
    ASSERT_TRUE(hud && hud->GameOverUi.get());
    GameObject& over = *hud->GameOverUi.get();
    over.setActive(true);
    for (int i = 0; i < 3; ++i) host->runtime().runFrame(1.0f / 60);
    const GameObject* timer = nullptr;
    std::vector<const GameObject*> all{&over};
    for (size_t i = 0; i < all.size(); ++i) {
        for (const auto& c : all[i]->children()) all.push_back(c.get());
        if (all[i]->name() == "NextIn") timer = all[i];
    }
    ASSERT_TRUE(timer);
    ASSERT_TRUE(timer->activeInHierarchy());
    EXPECT_EQ(timer->getComponent<Text>()->text, "a free heart waits in the menu");
    EXPECT_GT(expectLabelsFit(fonts, over), 3);
}

}  // namespace
}  // namespace rb
