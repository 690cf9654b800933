/*
 * Draws the simulated ads over the game and takes the input that belongs to them. beginFrame()
 * advances the SDK, draw() runs as a render overlay and shows the banner and the full-screen card,
 * and take() returns true for an event the ad keeps. Drawing and hit tests both get their
 * rectangles from Layout::of(), so a button is pressed where it is seen. The render system may be
 * null; then only the drawing is left out.
 */
#include "platform/sdk/ad_screen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/reference_canvas.h"
#include "platform/core/runtime.h"
#include "platform/input/input.h"
#include "platform/render/draw_list.h"
#include "platform/render/render_system.h"
#include "platform/sdk/ads_sdk.h"

namespace rb {

namespace {

constexpr Color kShade{0.03f, 0.03f, 0.06f, 0.93f};
constexpr Color kCard{0.97f, 0.97f, 0.99f, 1};
constexpr Color kInk{0.12f, 0.12f, 0.18f, 1};
constexpr Color kMuted{0.38f, 0.38f, 0.46f, 1};
constexpr Color kInterstitial{0.16f, 0.42f, 0.86f, 1};
constexpr Color kRewarded{0.93f, 0.55f, 0.1f, 1};
constexpr Color kBadge{1, 0.8f, 0.15f, 1};
constexpr Color kStrip{0.11f, 0.11f, 0.15f, 1};
constexpr Color kWhite{1, 1, 1, 1};

// Corners run round the rectangle from the top left, in window pixels with y growing downwards.
void quad(DrawList& list, const AdScreen::Rect& r, Color c) {
    DrawQuad q;
    q.corners[0] = {r.x, r.y};
    q.corners[1] = {r.x + r.w, r.y};
    q.corners[2] = {r.x + r.w, r.y + r.h};
    q.corners[3] = {r.x, r.y + r.h};
    q.tint = c;
    list.add(q);
}

void text(DrawList& list, const AdScreen::Rect& r, std::string s, float px, Color c,
          TextAlign align = TextAlign::Center) {
    DrawText t;
    t.text = std::move(s);
    t.topLeft = {r.x, r.y};
    t.size = {r.w, r.h};
    t.pixelSize = px;
    t.color = c;
    t.align = align;
    list.add(std::move(t));
}

}  // namespace

AdScreen::Layout AdScreen::Layout::of(int width, int height) {
    Layout l;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // One scale for both axes, the smaller ratio, keeps proportions on any window shape. At a
    // scale of 0.5 the card is 520 by 310 pixels and the close button 42 square, 9 pixels in from
    // the card's top right corner.
    const float s = std::min(w / kReferenceCanvas.x, h / kReferenceCanvas.y);
    l.scale = s;
    // Rounded to whole pixels, so the strip's top edge does not fall between two pixel rows.
    const float bannerH = std::round(kBannerHeight * s);
    l.banner = {0, h - bannerH, w, bannerH};
    const float cw = 1040 * s, ch = 620 * s;
    l.card = {(w - cw) / 2, (h - ch) / 2, cw, ch};
    l.header = {l.card.x, l.card.y, cw, 120 * s};
    const float closeSize = 84 * s;
    l.close = {l.card.x + cw - closeSize - 18 * s, l.card.y + 18 * s, closeSize, closeSize};
    l.bar = {l.card.x + 90 * s, l.card.y + ch - 150 * s, cw - 180 * s, 34 * s};
    return l;
}

AdScreen::AdScreen(Runtime& runtime, Input& input, RenderSystem* render, AdsSdk& sdk)
    : runtime_(runtime), input_(input), render_(render), sdk_(sdk) {
    runtime_.addSubsystem(this);
    input_.setTaker([this](const InputEvent& e, Vec2 screen) { return take(e, screen); });
    if (render_) overlay_ = render_->addOverlay([this](DrawList& list) { draw(list); });
}

AdScreen::~AdScreen() {
    // The overlay and the taker both capture this, so they must be unhooked before the object
    // goes.
    if (render_) render_->removeOverlay(overlay_);
    input_.setTaker(nullptr);
    runtime_.removeSubsystem(this);
}

void AdScreen::beginFrame() {
    // The SDK is given wall time rather than the game's frame time, so a countdown does not depend
    // on the game's time scale.
    sdk_.advance(runtime_.wallMs());
}

bool AdScreen::take(const InputEvent& e, Vec2 screen) {
    using K = InputEvent::Kind;
    const Layout l = Layout::of(runtime_.screenWidth(), runtime_.screenHeight());
    // Input has y up and the layout has y down: in a window 600 high, a press at y = 10 becomes
    // 590, near the bottom edge where the banner lies.
    const Vec2 window{screen.x, static_cast<float>(runtime_.screenHeight()) - screen.y};
    if (!sdk_.showing()) {
        // A press on the banner is the banner's (a test ad opens nothing).
        const bool down = e.kind == K::PointerDown || e.kind == K::TouchDown;
        // Only the press is kept from the game; its release and any moves pass through.
        return down && sdk_.bannerShown() && l.banner.contains(window);
    }
    switch (e.kind) {
        case K::Key:
            // The back key closes the ad; other keys (a screenshot) go on.
            if (e.key != "Escape") return false;
            sdk_.closeShown();
            return true;
        case K::PointerDown:
        case K::TouchDown:
            // Closing takes a press and a release both on the button, so sliding off it before
            // letting go cancels.
            pressOnClose_ = l.close.contains(window);
            return true;
        case K::PointerUp:
        case K::TouchUp:
            if (pressOnClose_ && l.close.contains(window)) sdk_.closeShown();
            // Cleared on every release, wherever it lands, so an old press cannot combine with a
            // later release.
            pressOnClose_ = false;
            return true;
        default:
            // Everything else, such as pointer moves, is swallowed too, so the game underneath
            // does not react while an ad covers it.
            return true;
    }
}

void AdScreen::draw(DrawList& list) const {
    const Layout l = Layout::of(list.width, list.height);
    if (sdk_.bannerShown()) drawBanner(list, l);
    // Drawn after the banner, so the shade and the card lie over it.
    if (sdk_.showing()) drawFullScreen(list, l);
}

void AdScreen::drawBanner(DrawList& list, const Layout& l) const {
    const Rect& b = l.banner;
    const float s = l.scale;
    quad(list, b, kStrip);
    // At least one pixel, or the line could vanish in small windows: at a scale of 0.25 it would
    // be only half a pixel high.
    quad(list, {b.x, b.y, b.w, std::max(1.0f, 2 * s)}, kBadge);
    const Rect badge{b.x + 16 * s, b.y + 7 * s, 52 * s, b.h - 12 * s};
    quad(list, badge, kBadge);
    text(list, badge, "AD", 22 * s, kInk);
    // Short texts: a banner drawn every frame must not allocate.
    text(list, {badge.x + badge.w + 18 * s, b.y, b.w * 0.6f, b.h}, "Test banner ad", 22 * s, kWhite,
         TextAlign::Left);
}

void AdScreen::drawFullScreen(DrawList& list, const Layout& l) const {
    // Needs an ad to be showing; draw() checks that before calling.
    const AdsSdk::Showing& shown = *sdk_.showing();
    const bool rewarded = shown.ad->format() == AdFormat::Rewarded;
    const float s = l.scale;
    quad(list, {0, 0, static_cast<float>(list.width), static_cast<float>(list.height)}, kShade);
    quad(list, l.card, kCard);
    quad(list, l.header, rewarded ? kRewarded : kInterstitial);
    const Rect badge{l.header.x + 36 * s, l.header.y + 34 * s, 92 * s, 52 * s};
    quad(list, badge, kBadge);
    text(list, badge, "AD", 32 * s, kInk);
    text(list, {badge.x + badge.w + 28 * s, l.header.y, l.card.w * 0.6f, l.header.h},
         rewarded ? "Rewarded video" : "Interstitial ad", 50 * s, kWhite, TextAlign::Left);

    // The close button: a square with a cross.
    quad(list, l.close, {0, 0, 0, 0.35f});
    const Rect& c = l.close;
    // Insets the cross by 30% on each side, so it spans the middle 40% of the button.
    const float in = c.w * 0.3f;
    for (const auto& [a, b] :
         {std::pair{Vec2{c.x + in, c.y + in}, Vec2{c.x + c.w - in, c.y + c.h - in}},
          std::pair{Vec2{c.x + c.w - in, c.y + in}, Vec2{c.x + in, c.y + c.h - in}}}) {
        DrawLine cross;
        cross.points = {a, b};
        cross.width = 7 * s;
        cross.color = kWhite;
        list.add(std::move(cross));
    }

    const Rect body{l.card.x + 60 * s, l.header.y + l.header.h + 50 * s, l.card.w - 120 * s,
                    70 * s};
    text(list, body, "A test ad of the simulated ads SDK", 44 * s, kInk);
    const Rect unit{body.x, body.y + 80 * s, body.w, 50 * s};
    text(list, unit, "ad unit " + shown.ad->unitId(), 30 * s, kMuted);
    // Where an advertiser's picture would be.
    const Rect creative{body.x + 60 * s, unit.y + 66 * s, body.w - 120 * s, 120 * s};
    quad(list, creative, rewarded ? Color{1, 0.93f, 0.82f, 1} : Color{0.87f, 0.92f, 1, 1});
    text(list, creative, "Your game could be here", 40 * s, rewarded ? kRewarded : kInterstitial);
    // An interstitial has no reward to count down to, so it gets a hint in place of the bar and
    // status below.
    if (!rewarded) {
        text(list, {body.x, l.bar.y - 20 * s, body.w, 60 * s}, "Close the ad to go on", 36 * s,
             kMuted);
        return;
    }
    // The countdown to the reward.
    const double total =
        std::max(0.001, static_cast<double>(shown.earnMs - shown.shownMs) / 1000.0);
    const double left = sdk_.countdownSeconds();
    // The filled share comes from the time left: a reward due after 5 s with 2 s to go gives 1 - 2
    // / 5 = 0.6. An earned reward or a negative earnMs fills the bar whatever the countdown says.
    // The floor of 0.001 on the total keeps the division from being by zero.
    const float done = shown.earned || shown.earnMs < 0
                           ? 1.0f
                           : static_cast<float>(std::clamp(1.0 - left / total, 0.0, 1.0));
    quad(list, l.bar, {0.85f, 0.85f, 0.9f, 1});
    quad(list, {l.bar.x, l.bar.y, l.bar.w * done, l.bar.h}, kRewarded);
    // The seconds are rounded up, so 0.2 s left still reads as 1 and 0 appears only once no time
    // remains. The earned case is tested first, so it wins over a negative earnMs.
    const std::string status =
        shown.earned       ? "Reward earned! Close the ad to go on"
        : shown.earnMs < 0 ? "Closing the ad"
                           : "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) +
                                 " s  \xC2\xB7  closing now earns nothing";
    text(list, {body.x, l.bar.y + l.bar.h + 14 * s, body.w, 50 * s}, status, 32 * s, kInk);
}

}  // namespace rb
