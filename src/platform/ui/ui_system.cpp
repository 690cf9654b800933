/*
 * Turns each frame's pointer input into widget actions, and paints the widgets. A frame first
 * moves the scroll views still gliding, then handles wheel, press, drag and release in that order.
 * A press finds the topmost object, climbs its parents for the widgets that handle it and
 * remembers them; drag and release act on those remembered widgets until releaseAll forgets them.
 * Hit tests and drawing use the same canvas walk, so what is painted last is what gets hit. Both
 * fill the one shared canvas list, so a walk must not start inside another.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/game_object.h"
#include "platform/core/reference_canvas.h"
#include "platform/core/runtime.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_anchor.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_walk.h"
#include "platform/ui/widget_painter.h"

namespace rb {

namespace {

UISystem* currentUi = nullptr;

// Null counts as not live, so a getComponent result or an empty Ref can be passed straight in.
template <class T>
bool live(const T* c) {
    return c && c->isActiveAndEnabled();
}

// Images and texts can opt out through raycastTarget; a live button, slider or scroll view takes
// the pointer even without a picture of its own.
bool takesPointer(const GameObject& o) {
    if (const UIImage* i = o.getComponent<UIImage>(); live(i) && i->raycastTarget) return true;
    if (const Text* t = o.getComponent<Text>(); live(t) && t->raycastTarget) return true;
    return live(o.getComponent<Button>()) || live(o.getComponent<Slider>()) ||
           live(o.getComponent<ScrollView>());
}

// The nearest object, from `o` up, that handles presses (a button or a
// slider) and the nearest that handles drags (a slider or a scroll view).
void handlersOf(GameObject& o, Button*& button, Slider*& slider, ScrollView*& scroll) {
    button = nullptr;
    slider = nullptr;
    scroll = nullptr;
    bool pressFound = false, dragFound = false;
    // Press and drag are looked for separately. From a label on a button inside a scroll view, the
    // button gets the press and the scroll view the drag.
    for (GameObject* p = &o; p && !(pressFound && dragFound); p = p->parent()) {
        Button* b = p->getComponent<Button>();
        Slider* s = p->getComponent<Slider>();
        ScrollView* v = p->getComponent<ScrollView>();
        if (!pressFound && (live(b) || live(s))) {
            pressFound = true;
            button = live(b) ? b : nullptr;
            slider = live(b) ? nullptr : s;
        }
        if (!dragFound && (live(s) || live(v))) {
            dragFound = true;
            // A slider claims the drag too, so a scroll view around it stays null and keeps still
            // while the slider moves.
            if (!live(s)) scroll = v;
        }
    }
}

}  // namespace

UISystem::UISystem(Runtime& runtime, Input& input, RenderSystem* render)
    : runtime_(runtime), input_(input), render_(render) {
    currentUi = this;
    runtime_.addSubsystem(this);
    // Both callbacks capture this, so the destructor has to take them out again.
    tapResolver_ = input_.addTapResolver([this](Vec2 screen) { return hitTest(screen); });
    if (render_) overlay_ = render_->addOverlay([this](DrawList& list) { draw(list); });
}

UISystem::~UISystem() {
    if (render_) render_->removeOverlay(overlay_);
    input_.removeTapResolver(tapResolver_);
    runtime_.removeSubsystem(this);
    // If another UI has since become the current one, it stays.
    if (currentUi == this) currentUi = nullptr;
}

UISystem& UISystem::current() {
    if (!currentUi) std::abort();  // the app creates the UI before any frame runs
    return *currentUi;
}

bool UISystem::exists() {
    return currentUi != nullptr;
}

// ---------------------------------------------------------------- pointer

void UISystem::beginFrame() {
    input_.update();
    // A resize arrives with the input: widgets move to their edges before hit tests.
    UIAnchor::layoutAll();
    const float seconds = runtime_.time().unscaledFrameTime;

    // Runs before the pointer is handled, so a view let go in this frame takes its first glide
    // step in the next. Views that are gone, inactive or at rest leave the list here.
    std::erase_if(gliding_, [&](const Ref<ScrollView>& v) {
        ScrollView* view = v.get();
        if (!live(view)) return true;
        view->glide(seconds);
        return !view->moving();
    });

    if (const float notches = input_.wheelNotches(); notches != 0)
        wheel(input_.pointerPosition(), notches);
    if (input_.pointerPressed()) press(input_.pointerPressPosition());
    // Also runs in the frame of the release, so the last stretch of movement counts before
    // release() decides between a click and a scroll. A press and release within one frame pass
    // through all three calls.
    if (input_.pointerHeld() || input_.pointerReleased()) drag(input_.pointerPosition(), seconds);
    if (input_.pointerReleased()) release(input_.pointerPosition());
}

UISystem::Hit UISystem::hitAt(Vec2 screen) {
    Hit top;
    // The walk goes in drawing order and each match replaces the one before, so the last, topmost
    // one remains. The point is converted per canvas because each has its own mapping.
    walkCanvases(canvases_, [&](GameObject& o, const WalkState& s) {
        if (!takesPointer(o)) return;
        const Vec2 p = s.mapping.screenToCanvas(screen);
        if (!s.clipContains(p)) return;
        // A held button keeps its full rectangle for hits, though drawn smaller.
        if (rectContains(o, p)) top = {&o, s.canvas};
    });
    return top;
}

GameObject* UISystem::hitTest(Vec2 screen) {
    return hitAt(screen).object;
}

Button* UISystem::buttonAt(Vec2 screen) {
    GameObject* hit = hitTest(screen);
    if (!hit) return nullptr;
    Button* b;
    Slider* s;
    ScrollView* v;
    handlersOf(*hit, b, s, v);
    return b;
}

Vec2 UISystem::toCanvas(const Canvas* canvas, Vec2 screen) const {
    // Without a canvas, the reference canvas fitted to the screen gives the units.
    const CanvasMapping m = canvas ? canvas->mapping()
                                   : CanvasMapping::fit(kReferenceCanvas, runtime_.screenWidth(),
                                                        runtime_.screenHeight());
    return m.screenToCanvas(screen);
}

void UISystem::press(Vec2 screen) {
    // Drops whatever an earlier press still holds, even if its release never came.
    releaseAll();
    const Hit hit = hitAt(screen);
    // Set for a press on the world as well, and not cleared by releaseAll, so the answer holds
    // until the next press.
    pressOnWidget_ = hit.object != nullptr;
    if (!hit.object) return;
    Button* button;
    Slider* slider;
    ScrollView* scroll;
    handlersOf(*hit.object, button, slider, scroll);
    // Later movement is measured in this canvas's units, whatever the pointer is over by then.
    pressCanvas_.reset(hit.canvas);
    pressPoint_ = lastPoint_ = toCanvas(hit.canvas, screen);
    // A button that refuses presses swallows them: nothing under it is pressed.
    if (button && button->acceptsPress()) {
        pressed_.reset(button);
        button->setArmed(true);
    }
    if (slider && slider->acceptsPress()) {
        slider_.reset(slider);
        slider->dragTo(pressPoint_);
    }
    if (scroll) {
        scroll_.reset(scroll);
        // Touching a gliding view stops it.
        scroll->setVelocity(0);
    }
}

void UISystem::drag(Vec2 screen, float seconds) {
    const Vec2 p = toCanvas(pressCanvas_.get(), screen);
    // Asked again at each step, so a slider that starts to refuse presses halfway no longer
    // follows the pointer.
    if (Slider* s = slider_.get(); live(s) && s->acceptsPress()) s->dragTo(p);
    if (ScrollView* v = scroll_.get(); live(v)) {
        // Distance in both directions counts, though only x scrolls: a move of 6 across and 8 up
        // is exactly 10 and starts the scroll.
        if (!scrolling_ && (p - pressPoint_).length() >= kDragThreshold) {
            // From where the press went down: the content sticks to the finger.
            scrolling_ = true;
            // Scrolling wins over the button it started on.
            if (Button* b = pressed_.get()) b->setArmed(false);
            // With the button forgotten, release() has nothing to click.
            pressed_.reset();
        }
        if (scrolling_) {
            // lastPoint_ is still the press point on the first scrolling step, so a press at 100
            // dragged to 112 scrolls by 12, not by 2.
            const float dx = p.x - lastPoint_.x;
            v->scrollBy(dx);
            lastPoint_ = p;
            if (seconds > 0) {
                // Smoothed, so one uneven frame does not fling the content.
                const float k = std::min(seconds * 10, 1.0f);
                v->setVelocity(v->velocity() + (dx / seconds - v->velocity()) * k);
            }
        }
    }
    // Worked out anew at each step, so the button lets go when the pointer slides off it and is
    // held again when it comes back.
    if (Button* b = pressed_.get()) b->setHeld(clickable(b, screen));
}

bool UISystem::clickable(Button* b, Vec2 screen) {
    // The fresh hit test means that a widget now covering the button also prevents the click.
    return b && b->armed() && b->acceptsPress() && buttonAt(screen) == b;
}

void UISystem::release(Vec2 screen) {
    Button* clicked = nullptr;
    // Must come before releaseAll, which disarms the button and would make this false.
    if (Button* b = pressed_.get(); clickable(b, screen)) clicked = b;
    ScrollView* v = scroll_.get();
    if (scrolling_ && live(v) && v->pageWidth > 0) v->released();
    // A paged view glides on even at zero speed; a free one needs inertia and some speed left. In
    // the remaining cases the view stops where it is.
    if (scrolling_ && live(v) && (v->pageWidth > 0 || (v->inertia && v->velocity() != 0)))
        glideOn(*v);
    else if (v)
        v->setVelocity(0);
    releaseAll();
    // Last: a click may load a scene or destroy the button.
    if (clicked) clicked->click();
}

// The wheel scrolls the scroll view under the pointer.
void UISystem::wheel(Vec2 screen, float notches) {
    GameObject* o = hitTest(screen);
    // The innermost live scroll view takes the wheel, and those around it get nothing.
    for (; o; o = o->parent())
        if (ScrollView* v = o->getComponent<ScrollView>(); live(v)) {
            v->wheel(notches);
            if (v->moving()) glideOn(*v);
            return;
        }
}

void UISystem::glideOn(ScrollView& v) {
    // A view listed twice would glide two steps in a frame.
    for (const Ref<ScrollView>& g : gliding_)
        if (g.get() == &v) return;
    gliding_.push_back(Ref<ScrollView>(&v));
}

void UISystem::releaseAll() {
    if (Button* b = pressed_.get()) b->setArmed(false);
    pressed_.reset();
    slider_.reset();
    scroll_.reset();
    pressCanvas_.reset();
    scrolling_ = false;
}

// ---------------------------------------------------------------- drawing

void UISystem::draw(DrawList& list) {
    // Laid out again because objects may have changed since beginFrame.
    UIAnchor::layoutAll();
    // Sliders place their fill and handle first, so they draw where they are.
    walkCanvases(canvases_, [](GameObject& o, const WalkState&) {
        if (Slider* s = o.getComponent<Slider>(); live(s)) s->layout();
    });
    walkCanvases(canvases_,
                 [&](GameObject& o, const WalkState& s) { paintWidgets(o, s, list, pieces_); });
}

Vec2 UISystem::findButtonCenter(const Button& button) const {
    const Canvas* canvas = rootCanvasOf(button.gameObject());
    const Vec2 centre = canvasQuadOf(button.gameObject()).centre();
    const Vec2 reference = canvas ? canvas->referenceResolution : kReferenceCanvas;
    // Canvas y runs upwards and the result downwards: in a canvas 600 high, a centre at y 100
    // becomes 500.
    return {centre.x, reference.y - centre.y};
}

Vec2 UISystem::buttonCenterInWindow(const Button& button) const {
    const Canvas* canvas = rootCanvasOf(button.gameObject());
    const CanvasMapping m = canvas ? canvas->mapping()
                                   : CanvasMapping::fit(kReferenceCanvas, runtime_.screenWidth(),
                                                        runtime_.screenHeight());
    return m.canvasToWindow(canvasQuadOf(button.gameObject()).centre());
}

}  // namespace rb
