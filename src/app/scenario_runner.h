#pragma once
// Runs a scenario script headless and deterministically: fixed frame time
// 1/60 s, virtual wall and device clocks that advance with the frames. Prints
// one JSON object per line. Exit status: 0 all expectations held, 1 one
// failed, 2 malformed script or content.
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>

#include "app/scenario_script.h"
#include "platform/core/clocks.h"
#include "platform/core/fields.h"

namespace rb {

class GameHost;
class GameObject;

class ScenarioRunner {
public:
    static constexpr float kFrameSeconds = ScenarioScript::kFrameSeconds;

    ScenarioRunner(GameHost& host, ManualWallClock& wall, ManualDeviceClock& device,
                   std::ostream& out);
    ~ScenarioRunner();
    int run(const ScenarioScript& script);

    // One frame with the clocks moving along.
    void frame();
    // Called just before and just after each frame's runFrame (benchmarks
    // time them); either may be empty.
    void watchFrames(std::function<void()> before, std::function<void()> after) {
        beforeFrame_ = std::move(before);
        afterFrame_ = std::move(after);
    }
    void print(const Json& line);

    // Commands served by other layers (pointer, keys, ads, push): the handler
    // returns false with an error for a line it cannot carry out.
    using Handler = std::function<bool(const ScenarioCommand&, std::string& error)>;
    void addCommand(const std::string& name, Handler handler) {
        handlers_[name] = std::move(handler);
    }

private:
    // false: the script must stop with status 2.
    bool execute(const ScenarioCommand& c);
    void expectation(const ScenarioCommand& c);
    void fail(const ScenarioCommand& c, const Json& actual);
    Json dump();
    void noteSceneChange();
    // The living object (or a component's object) TARGET names; null and an
    // error naming TARGET when there is none.
    GameObject* livingTarget(const std::string& target, std::string& error);
    void noteLivingTargets();

    GameHost& host_;
    ManualWallClock& wall_;
    ManualDeviceClock& device_;
    std::ostream& out_;
    std::map<std::string, Handler> handlers_;
    std::function<void()> beforeFrame_;
    std::function<void()> afterFrame_;
    std::string lastScene_;
    int lastIndex_ = -2;
    // Targets of the script's `expect gone` lines not yet seen alive, and
    // those seen alive at the end of some frame.
    std::set<std::string> goneTargets_;
    std::set<std::string> seenAlive_;
    bool failed_ = false;
    std::string error_;
};

}  // namespace rb
