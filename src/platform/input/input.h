#pragma once
// The frame's view of the pointer, the fingers and the keyboard.
//
// A window back end (or the scenario runner) queues raw events at any time;
// they take effect together at the start of the next frame, so every
// behaviour of a frame sees the same state. Positions are screen pixels with
// the origin at the bottom left and y up.
//
// The primary pointer is mouse button 0, or the first finger when the mouse
// is not held. A press and a release in the same frame both count. On a press
// the tap resolvers are asked, in the order added, which object lies under
// the pointer; the first answer gets onTapped on its active behaviours.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/subsystem.h"
#include "platform/input/input_event.h"
#include "platform/input/touch.h"

namespace rb {

class Runtime;
class GameObject;

class Input final : public Subsystem {
public:
    using TapResolver = std::function<GameObject*(Vec2 screenBottomLeft)>;

    // Joins the runtime's frame; one Input at a time. Not owned by the runtime.
    explicit Input(Runtime& runtime);
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    static Input& current();
    static bool exists();

    // Raw events, in window pixels (origin top left); applied next frame.
    void queue(InputEvent event);

    // Applies the queued events; does the work once per frame however often
    // it is called, so systems that read input can call it first to make
    // sure they see this frame's state whatever their place in the frame.
    void update();
    void beginFrame() override { update(); }

    // ---- the primary pointer
    bool pointerPressed() const { return pressed_; }    // went down this frame
    bool pointerHeld() const { return held_; }          // down at the end of the frame
    bool pointerReleased() const { return released_; }  // went up this frame
    Vec2 pointerPosition() const { return position_; }
    // Where the last press went down (this frame's, when pointerPressed()).
    Vec2 pointerPressPosition() const { return pressPosition_; }

    // ---- fingers, the primary pointer first as touch 0
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }

    // A key by its name ("Escape", "A", "F11"; letters in either case) this frame.
    bool keyPressed(std::string_view name) const;
    // Mouse-wheel notches turned this frame; positive scrolls towards the end
    // (down, or right).
    float wheelNotches() const { return wheel_; }

    // ---- a screen over the game (a shown ad) takes what is meant for it.
    // The taker is asked about each press that begins (mouse or finger) and
    // each key, with the screen position; a press it takes reaches nothing
    // else, and neither do its moves and its release, which go to the taker.
    // A press the game already holds stays the game's. Null: none.
    using Taker = std::function<bool(const InputEvent& event, Vec2 screen)>;
    void setTaker(Taker taker) { taker_ = std::move(taker); }

    // ---- taps. Returns an id for removeTapResolver.
    int addTapResolver(TapResolver resolver);
    void removeTapResolver(int id);

private:
    struct Finger {
        long long rawId = 0;
        int id = 0;  // as reported in touches()
        Vec2 position;
        Vec2 lastFramePosition;
        bool began = false;  // this frame
        bool ended = false;  // this frame
        bool endNextFrame = false;
    };
    enum class Source { None, Mouse, Finger };

    void startFrame();
    void apply(const InputEvent& e);
    void pointerDown(Vec2 screen);
    void pointerMove(Vec2 screen);
    void pointerUp(Vec2 screen);
    Vec2 toScreen(Vec2 window) const;
    int freeTouchId() const;
    void buildTouches();
    void resolveTap();
    // Whether the taker takes the event (and the rest of its press).
    bool taken(const InputEvent& e, Vec2 screen);

    Runtime& runtime_;
    std::vector<InputEvent> queued_;
    // The events being applied; the two lists trade places each frame and
    // keep their room, so a frame of pointer moves does not allocate.
    std::vector<InputEvent> applying_;
    long long appliedFrame_ = -1;

    Source source_ = Source::None;
    long long primaryFinger_ = 0;  // raw id when source_ is Finger
    bool pressed_ = false;
    bool held_ = false;
    bool released_ = false;
    bool primaryEndNextFrame_ = false;  // a press and release in one frame
    Vec2 position_;
    Vec2 lastFramePosition_;
    Vec2 pressPosition_;

    std::vector<Finger> fingers_;  // fingers other than the primary one
    std::vector<Touch> touches_;
    std::vector<std::string> keys_;
    float wheel_ = 0;

    struct Resolver {
        int id;
        TapResolver fn;
    };
    std::vector<Resolver> resolvers_;
    Taker taker_;
    bool mouseTaken_ = false;
    std::vector<long long> takenFingers_;  // raw ids
    int nextResolverId_ = 1;
};

}  // namespace rb
