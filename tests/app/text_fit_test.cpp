// Every written label of the menus, the HUD and the coming-soon card fits the width of its box: the
// font does not shrink a line that is too long, it runs over the window's edge.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/game_host.h"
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

TEST(TextFitTest, EveryLabelFitsItsBox) {
    FontCache fonts;
    if (!fonts.available()) GTEST_SKIP() << "DejaVu fonts are not installed";
    for (const char* scene : {"MainMenu", "Level1", "Level11", "InfiniteMode", "Level60"}) {
        SCOPED_TRACE(scene);
        ManualWallClock wall;
        ManualDeviceClock device;
        GameHostOptions options;
        options.wallClock = &wall;
        options.deviceClock = &device;
        GameHost host(options);
        std::string error;
        ASSERT_TRUE(host.runtime().loadSceneNow(scene, &error)) << error;
        host.runtime().runFrame(1.0f / 60);
        // Hidden windows too: each is shown at some point.
        std::vector<const GameObject*> all;
        for (const auto& root : host.runtime().activeScene().roots()) all.push_back(root.get());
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
        EXPECT_GT(looked, 2);
    }
}

}  // namespace
}  // namespace rb
