#pragma once
// The ads SDK's placeholder ads in the window: a banner strip along the
// bottom edge, and full-screen interstitial and rewarded ads over everything
// with a close button (a rewarded video counts down to its reward first;
// closing it sooner earns nothing). A shown full-screen ad takes every press,
// as it would on a phone, and the back key (Escape), which closes it; a
// banner takes the presses on itself.
//
// It also moves the SDK's time on at the start of each frame, after input,
// so callbacks due by then reach the main thread in this frame.
#include <cstdint>

#include "platform/core/math.h"
#include "platform/core/subsystem.h"
#include "platform/input/input_event.h"

namespace rb {

class AdsSdk;
class DrawList;
class Input;
class RenderSystem;
class Runtime;

class AdScreen final : public Subsystem {
public:
    // Banner height in reference-canvas pixels: it stays below the HUD's
    // bottom row of buttons at any window shape.
    static constexpr float kBannerHeight = 40;

    struct Rect {
        float x = 0, y = 0, w = 0, h = 0;  // window pixels, origin top left
        bool contains(Vec2 window) const {
            return window.x >= x && window.x <= x + w && window.y >= y && window.y <= y + h;
        }
    };
    // Where everything goes in a window of this size.
    struct Layout {
        float scale = 1;  // window pixels per reference pixel
        Rect banner, card, header, close, bar;
        static Layout of(int width, int height);
    };

    // Joins the frame (after input) and the drawing (after the UI); render may be null.
    AdScreen(Runtime& runtime, Input& input, RenderSystem* render, AdsSdk& sdk);
    ~AdScreen() override;
    AdScreen(const AdScreen&) = delete;
    AdScreen& operator=(const AdScreen&) = delete;

    void beginFrame() override;

private:
    bool take(const InputEvent& e, Vec2 screen);
    void draw(DrawList& list) const;
    void drawBanner(DrawList& list, const Layout& l) const;
    void drawFullScreen(DrawList& list, const Layout& l) const;

    Runtime& runtime_;
    Input& input_;
    RenderSystem* render_;
    AdsSdk& sdk_;
    int overlay_ = 0;
    bool pressOnClose_ = false;
};

}  // namespace rb
