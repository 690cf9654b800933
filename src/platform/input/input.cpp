/*
 * Turns queued window events into one frame's pointer, touch, key and wheel state. update() clears
 * the per-frame flags, swaps the queue out, offers each event to the taker before applying it,
 * then builds the touch list and resolves the tap last. The order matters: touches_ is derived
 * from flags that startFrame resets and apply sets, and tap handlers must find it finished. The
 * latest Input constructed is the current one, and current() aborts when there is none.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"

namespace rb {

namespace {
Input* currentInput = nullptr;

bool sameKey(std::string_view a, std::string_view b) {
    // The four-iterator form makes names of different lengths unequal. The casts are needed
    // because tolower is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}
}  // namespace

Input::Input(Runtime& runtime) : runtime_(runtime) {
    currentInput = this;
    runtime_.addSubsystem(this);
}

Input::~Input() {
    runtime_.removeSubsystem(this);
    // A newer Input may have taken the place already; it must stay current.
    if (currentInput == this) currentInput = nullptr;
}

Input& Input::current() {
    if (!currentInput) std::abort();  // the app creates Input before any frame runs
    return *currentInput;
}

bool Input::exists() {
    return currentInput != nullptr;
}

void Input::queue(InputEvent event) {
    queued_.push_back(std::move(event));
}

void Input::update() {
    const long long frame = runtime_.time().frameCount;
    if (frame == appliedFrame_) return;
    // Marked before any callback runs, so an update() called from a tap handler returns at once
    // instead of restarting the frame halfway through.
    appliedFrame_ = frame;

    startFrame();
    // Handlers may queue more events (a scripted tap); those wait for next frame.
    applying_.swap(queued_);
    for (const InputEvent& e : applying_) apply(e);
    applying_.clear();
    buildTouches();
    resolveTap();
}

bool Input::keyPressed(std::string_view name) const {
    return std::any_of(keys_.begin(), keys_.end(),
                       [&](const std::string& k) { return sameKey(k, name); });
}

int Input::addTapResolver(TapResolver resolver) {
    const int id = nextResolverId_++;
    resolvers_.push_back({id, std::move(resolver)});
    return id;
}

void Input::removeTapResolver(int id) {
    std::erase_if(resolvers_, [id](const Resolver& r) { return r.id == id; });
}

// ---------------------------------------------------------------- events

void Input::startFrame() {
    pressed_ = false;
    released_ = false;
    keys_.clear();
    wheel_ = 0;
    lastFramePosition_ = position_;

    // Erasing comes before the promotion below, so a one-frame tap lasts two frames: down and up
    // in frame 5 shows Began in 5 and Ended in 6, and the finger is gone in 7.
    std::erase_if(fingers_, [](const Finger& f) { return f.ended; });
    for (Finger& f : fingers_) {
        f.began = false;
        f.lastFramePosition = f.position;
        if (f.endNextFrame) {
            f.endNextFrame = false;
            f.ended = true;
        }
    }
}

Vec2 Input::toScreen(Vec2 window) const {
    // Flips y: with a screen 600 high, window y 100 becomes 500.
    return {window.x, static_cast<float>(runtime_.screenHeight()) - window.y};
}

bool Input::taken(const InputEvent& e, Vec2 screen) {
    using K = InputEvent::Kind;
    const auto finger = std::find(takenFingers_.begin(), takenFingers_.end(), e.id);
    switch (e.kind) {
        case K::PointerDown:
            // The taker is not asked while a mouse or finger holds the primary pointer. Once the
            // mouse press is taken, a further PointerDown is swallowed without asking.
            if (!mouseTaken_ && (held_ || !taker_ || !taker_(e, screen))) return false;
            mouseTaken_ = true;
            return true;
        case K::PointerMove:
        case K::PointerUp:
            if (!mouseTaken_) return false;
            // The answer is ignored here: the whole press belongs to the taker, and its moves and
            // release are kept from the game even if the taker has since been set to null.
            if (taker_) taker_(e, screen);
            if (e.kind == K::PointerUp) mouseTaken_ = false;
            return true;
        case K::TouchDown:
            if (finger != takenFingers_.end()) return true;
            if (!taker_ || !taker_(e, screen)) return false;
            takenFingers_.push_back(e.id);
            return true;
        case K::TouchMove:
        case K::TouchUp:
            if (finger == takenFingers_.end()) return false;
            if (taker_) taker_(e, screen);
            if (e.kind == K::TouchUp) takenFingers_.erase(finger);
            return true;
        case K::Key:
            return taker_ && taker_(e, screen);
        default:
            return false;
    }
}

void Input::apply(const InputEvent& e) {
    const Vec2 p = toScreen(e.pos);
    if (taken(e, p)) return;
    // Read before the event changes anything. While a finger holds the primary pointer, mouse
    // events must neither move nor release it.
    const bool fingerOwnsPointer = source_ == Source::Finger && held_;
    auto finger = [&](long long rawId) -> Finger* {
        for (Finger& f : fingers_)
            if (f.rawId == rawId && !f.ended && !f.endNextFrame) return &f;
        return nullptr;
    };

    switch (e.kind) {
        case InputEvent::Kind::PointerDown:
            if (fingerOwnsPointer) return;
            source_ = Source::Mouse;
            pointerDown(p);
            return;
        case InputEvent::Kind::PointerMove:
            if (fingerOwnsPointer) return;
            source_ = Source::Mouse;
            pointerMove(p);
            return;
        case InputEvent::Kind::PointerUp:
            if (source_ == Source::Mouse) pointerUp(p);
            return;
        case InputEvent::Kind::TouchDown:
            // A finger becomes primary when nothing is held; source_ is set first so that its
            // later moves and release are matched by raw id. Otherwise it joins fingers_, unless
            // that id is already down.
            if (!held_) {
                source_ = Source::Finger;
                primaryFinger_ = e.id;
                pointerDown(p);
            } else if (!finger(e.id) && !(fingerOwnsPointer && e.id == primaryFinger_)) {
                fingers_.push_back({e.id, freeTouchId(), p, p, true, false, false});
            }
            return;
        case InputEvent::Kind::TouchMove:
            if (fingerOwnsPointer && e.id == primaryFinger_) {
                pointerMove(p);
            } else if (Finger* f = finger(e.id)) {
                f->position = p;
            }
            return;
        case InputEvent::Kind::TouchUp:
            if (fingerOwnsPointer && e.id == primaryFinger_) {
                pointerUp(p);
            } else if (Finger* f = finger(e.id)) {
                f->position = p;
                // A finger that went down this frame still shows as Began once.
                (f->began ? f->endNextFrame : f->ended) = true;
            }
            return;
        case InputEvent::Kind::Key:
            keys_.push_back(e.key);
            return;
        case InputEvent::Kind::Wheel:
            wheel_ += e.pos.x;
            return;
        case InputEvent::Kind::Resize:
            // Sizes under one pixel are ignored, so the last usable screen size stays; fractions
            // are cut off, 799.6 giving 799.
            if (e.pos.x >= 1 && e.pos.y >= 1)
                runtime_.setScreenSize(static_cast<int>(e.pos.x), static_cast<int>(e.pos.y));
            return;
        case InputEvent::Kind::Quit:
            runtime_.quit();
            return;
    }
}

void Input::pointerDown(Vec2 screen) {
    position_ = screen;
    // A press while already held moves the pointer but does not count as a new press, so
    // pressPosition_ keeps the first one.
    if (held_) return;
    held_ = true;
    pressed_ = true;
    pressPosition_ = screen;
    // Drops an Ended still owed to the last tap; touch 0 starts over with Began.
    primaryEndNextFrame_ = false;
}

void Input::pointerMove(Vec2 screen) {
    position_ = screen;
}

void Input::pointerUp(Vec2 screen) {
    position_ = screen;
    if (!held_) return;
    held_ = false;
    released_ = true;
    // Touch readers see a tap of one frame as Began, then Ended.
    if (pressed_) primaryEndNextFrame_ = true;
}

int Input::freeTouchId() const {
    // Smallest free id from 1 up, as 0 is the primary pointer: with 1 and 3 in use it gives 2. An
    // ended finger keeps its id until startFrame erases it.
    for (int id = 1;; ++id)
        if (std::none_of(fingers_.begin(), fingers_.end(),
                         [id](const Finger& f) { return f.id == id; }))
            return id;
}

void Input::buildTouches() {
    touches_.clear();
    const Vec2 delta = position_ - lastFramePosition_;
    // Began wins over a release in the same frame; primaryEndNextFrame_ then survives this call
    // and yields Ended on the next one, when pressed_ is false again.
    if (pressed_) {
        touches_.push_back({0, position_, {}, TouchPhase::Began});
    } else if (released_ || primaryEndNextFrame_) {
        touches_.push_back({0, position_, delta, TouchPhase::Ended});
        primaryEndNextFrame_ = false;
    } else if (held_) {
        touches_.push_back(
            {0, position_, delta, delta == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved});
    }
    for (const Finger& f : fingers_) {
        const Vec2 d = f.position - f.lastFramePosition;
        TouchPhase phase = d == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
        if (f.began) phase = TouchPhase::Began;
        if (f.ended) phase = TouchPhase::Ended;
        touches_.push_back({f.id, f.position, f.began ? Vec2{} : d, phase});
    }
}

void Input::resolveTap() {
    if (!pressed_) return;
    // A copy, because a resolver may add or remove resolvers while the loop runs. One removed
    // meanwhile is still asked in this pass.
    const std::vector<Resolver> resolvers = resolvers_;
    for (const Resolver& r : resolvers) {
        // Uses the place of the press, since later moves in the same frame may have carried
        // position_ elsewhere.
        GameObject* hit = r.fn(pressPosition_);
        if (!hit) continue;
        // Callbacks may add or remove components; hold on to the current ones.
        const std::vector<std::shared_ptr<Component>> components = hit->components();
        // Activity is checked at each turn, so a behaviour disabled by an earlier handler is
        // skipped. The first object hit ends the search even if none of its behaviours respond.
        for (const auto& c : components)
            if (c->isBehaviour() && c->isActiveAndEnabled())
                static_cast<Behaviour*>(c.get())->onTapped();
        return;
    }
}

}  // namespace rb
