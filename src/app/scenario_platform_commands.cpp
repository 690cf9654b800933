/*
 * Turns script lines into what a player or an SDK would cause: the handlers registered here queue
 * input events, script ad outcomes or deliver a push message. A handler that queues input or a
 * push runs its frames itself, so the next script line sees the game after them. The pointer
 * commands share one remembered position, which release reuses. Handlers index and convert their
 * words without checks and rely on the script parser to have refused malformed lines; the frames
 * they run must also match the parser's frame table.
 */
#include "app/scenario_platform_commands.h"

#include <cstdlib>
#include <memory>
#include <utility>

#include "app/aim_drag.h"
#include "app/field_path.h"
#include "app/game_host.h"
#include "app/scenario_runner.h"
#include "platform/core/reference_canvas.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_mapping.h"
#include "platform/ui/ui_system.h"

namespace rb {

namespace {

// Presses, moves and releases in reference-canvas pixels (origin top left).
void pointer(GameHost& host, InputEvent::Kind kind, Vec2 canvas) {
    InputEvent e;
    e.kind = kind;
    // Input events carry window pixels, so the canvas point is mapped here, just before queueing.
    e.pos = referenceCanvas(host).referenceTopLeftToWindow(canvas);
    host.input().queue(e);
}

}  // namespace

// The handlers keep references to host and runner, so both must still exist whenever a command
// runs. Adding a name twice replaces the earlier handler.
void addPlatformScenarioCommands(GameHost& host, ScenarioRunner& runner) {
    // Shared ownership, because the handlers outlive this function and must all see one position.
    // It starts at the middle of the canvas, where a release without an earlier press would land.
    auto lastPointer = std::make_shared<Vec2>(kReferenceCanvas * 0.5f);
    auto number = [](const std::string& s) { return static_cast<float>(std::atof(s.c_str())); };
    // press X Y and move X Y: one pointer event at that point, then a frame.
    for (const auto& [name, kind] : {std::pair{"press", InputEvent::Kind::PointerDown},
                                     std::pair{"move", InputEvent::Kind::PointerMove}}) {
        // kind = kind copies the structured binding into the lambda; capturing a binding by its
        // plain name is not allowed before C++20.
        runner.addCommand(name, [&host, &runner, lastPointer, number, kind = kind](
                                    const ScenarioCommand& c, std::string&) {
            *lastPointer = {number(c.words[0]), number(c.words[1])};
            pointer(host, kind, *lastPointer);
            runner.frame();
            return true;
        });
    }
    runner.addCommand("release",
                      [&host, &runner, lastPointer](const ScenarioCommand&, std::string&) {
                          pointer(host, InputEvent::Kind::PointerUp, *lastPointer);
                          runner.frame();
                          return true;
                      });
    // tap X Y: press and release in one frame, as a mouse click or a fast finger can.
    runner.addCommand(
        "tap", [&host, &runner, lastPointer, number](const ScenarioCommand& c, std::string&) {
            *lastPointer = {number(c.words[0]), number(c.words[1])};
            pointer(host, InputEvent::Kind::PointerDown, *lastPointer);
            pointer(host, InputEvent::Kind::PointerUp, *lastPointer);
            runner.frame();
            return true;
        });
    runner.addCommand("key", [&host, &runner](const ScenarioCommand& c, std::string&) {
        InputEvent e;
        e.kind = InputEvent::Kind::Key;
        e.key = c.rest;
        host.input().queue(e);
        runner.frame();
        return true;
    });
    runner.addCommand("click",
                      [&host, &runner, lastPointer](const ScenarioCommand& c, std::string& error) {
                          FieldPath path(host.runtime());
                          Object* target = path.target(c.rest, error);
                          if (!target) return false;
                          // The path can resolve to a Button, a game object or another component.
                          // The last two lead to the Button on the same object.
                          Button* button = dynamic_cast<Button*>(target);
                          if (auto* o = dynamic_cast<GameObject*>(target))
                              button = o->getComponent<Button>();
                          if (auto* comp = dynamic_cast<Component*>(target); comp && !button)
                              button = comp->gameObject().getComponent<Button>();
                          // An inactive button is an error, which ends the run with status 2
                          // instead of counting as a failed expectation.
                          if (!button || !button->gameObject().activeInHierarchy()) {
                              error = "'" + c.rest + "' is not an active button";
                              return false;
                          }
                          // The click is a real pointer press at the button's centre, not a direct
                          // call on the button. Press and release get a frame each, the two frames
                          // the parser counts for click.
                          const Vec2 centre = host.ui().findButtonCenter(*button);
                          *lastPointer = centre;
                          pointer(host, InputEvent::Kind::PointerDown, centre);
                          runner.frame();
                          pointer(host, InputEvent::Kind::PointerUp, centre);
                          runner.frame();
                          return true;
                      });
    // ads fill|fail|earn|close ...: the next loads fill or fail; the next shown
    // ads are watched to the end (earn) or closed at once (close).
    runner.addCommand("ads", [&host](const ScenarioCommand& c, std::string&) {
        for (const std::string& o : c.words) {
            using O = AdsSdk::Outcome;
            // Whatever is not one of the first three words means Close here; the parser lets
            // through just the four known outcomes. No frame runs for this command.
            host.ads().script(o == "fill"   ? O::Fill
                              : o == "fail" ? O::Fail
                              : o == "earn" ? O::Earn
                                            : O::Close);
        }
        return true;
    });
    runner.addCommand("push", [&host, &runner](const ScenarioCommand& c, std::string&) {
        host.push().deliver({c.rest, {}});
        runner.frame();
        return true;
    });
    runner.addCommand(
        "aim", [&host, &runner, lastPointer, number](const ScenarioCommand& c, std::string& error) {
            AimDrag drag;
            if (!aimDrag(host, number(c.words[0]), number(c.words[1]), drag, error)) return false;
            const Vec2 start = drag.start;
            const Vec2 end = drag.end;
            pointer(host, InputEvent::Kind::PointerDown, start);
            runner.frame();
            // The same end point is sent for three frames, so the drag is held there before the
            // release. With the press and release frames that makes 1 + 3 + 1 = 5, the parser's
            // count for aim.
            for (int i = 0; i < 3; ++i) {
                pointer(host, InputEvent::Kind::PointerMove, end);
                runner.frame();
            }
            pointer(host, InputEvent::Kind::PointerUp, end);
            runner.frame();
            *lastPointer = end;
            return true;
        });
}

}  // namespace rb
