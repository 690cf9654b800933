#pragma once
// Runs the UI: hit tests the primary pointer against the widgets, presses
// and clicks buttons, drags sliders and scroll views (and turns scroll views
// with the mouse wheel), answers Input's tap question for UI objects, and
// draws every active canvas.
//
// The UI reads the pointer after Input has applied the frame's events: its
// beginFrame asks Input to update first, so the order in which the two were
// added to the runtime does not matter. The UI never takes the pointer away
// from game code: a press on a button is still a press for everything else.
#include "platform/core/ref.h"
#include "platform/core/subsystem.h"
#include "platform/render/draw_list.h"
#include "platform/render/render_system.h"
#include "platform/ui/image_geometry.h"

namespace rb {

class Runtime;
class Input;
class GameObject;
class Button;
class Slider;
class ScrollView;
class Canvas;

class UISystem final : public Subsystem {
public:
    // Joins the runtime's frame, Input's tap resolvers and the render
    // system's overlays (when there is one); one at a time. None is owned;
    // all must outlive this system.
    UISystem(Runtime& runtime, Input& input, RenderSystem* render = RenderSystem::current());
    ~UISystem() override;
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    static UISystem& current();
    static bool exists();

    void beginFrame() override;
    void sceneUnloading(Scene&) override { releaseAll(); }

    // Draws every active canvas into the list, after what it already holds.
    void draw(DrawList& list);

    // The topmost object that takes the pointer at a screen point (origin
    // bottom left), or null: an active image or text that is a raycast
    // target, or a button, slider or scroll view.
    GameObject* hitTest(Vec2 screen);
    // The button a press at that screen point would reach, or null; it may
    // refuse presses (check acceptsPress()).
    Button* buttonAt(Vec2 screen);
    // Whether the pointer's last press went down on a widget that takes the
    // pointer (a button, a slider, a modal panel). Game code that starts
    // something on a press in the world (an aim) leaves such presses alone.
    bool pressStartedOnWidget() const { return pressOnWidget_; }

    // Centre of a button in its canvas's reference pixels, origin top left
    // (what scenario scripts press at).
    Vec2 findButtonCenter(const Button& button) const;
    // The same in window pixels, origin top left (what Input is fed with).
    Vec2 buttonCenterInWindow(const Button& button) const;

    // Drag distance, in canvas units, after which a press in a scroll view
    // becomes a scroll and no longer clicks.
    static constexpr float kDragThreshold = 10;

private:
    struct Hit {
        GameObject* object = nullptr;
        Canvas* canvas = nullptr;
    };
    Hit hitAt(Vec2 screen);
    Vec2 toCanvas(const Canvas* canvas, Vec2 screen) const;
    void press(Vec2 screen);
    void drag(Vec2 screen, float seconds);
    void release(Vec2 screen);
    void wheel(Vec2 screen, float notches);
    void glideOn(ScrollView& v);
    bool clickable(Button* b, Vec2 screen);
    void releaseAll();

    Runtime& runtime_;
    Input& input_;
    RenderSystem* render_;
    int tapResolver_ = 0;
    int overlay_ = 0;

    Ref<Button> pressed_;
    Ref<Slider> slider_;
    Ref<ScrollView> scroll_;   // under the press; scrolls once dragged far enough
    Ref<Canvas> pressCanvas_;  // the canvas the press landed on
    bool scrolling_ = false;
    bool pressOnWidget_ = false;
    Vec2 pressPoint_;  // canvas units
    Vec2 lastPoint_;
    std::vector<Ref<ScrollView>> gliding_;
    // Room kept between frames, so that walking and drawing allocate nothing.
    std::vector<Canvas*> canvases_;
    std::vector<LocalQuad> pieces_;
};

}  // namespace rb
