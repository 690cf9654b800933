// `expect active`, `inactive` and `gone` fail on a target that names nothing,
// so a misspelt name can never pass for a hidden or a destroyed object.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/game_host.h"
#include "app/scenario_runner.h"
#include "app/scenario_script.h"
#include "platform/core/clocks.h"
#include "platform/physics/hinge_joint2d.h"
#include "platform/physics/rigidbody2d.h"

namespace {

struct Case {
    const char* script;
    int status;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << '"' << c.script << "\" -> " << c.status;
}

class ScenarioExpectTest : public ::testing::TestWithParam<Case> {
protected:
    ScenarioExpectTest() : host_(options()) {}

    rb::GameHostOptions options() {
        rb::GameHostOptions o;
        o.wallClock = &wall_;
        o.deviceClock = &device_;
        return o;
    }

    // Crate (active), Hidden (inactive), Doomed (destroyed after 0.5 s) and
    // Holder, whose hinge hangs on Doomed's body.
    void buildWorld() {
        rb::Runtime& rt = host_.runtime();
        rt.createObject("Crate");
        rt.createObject("Hidden").setActive(false);
        rb::GameObject& doomed = rt.createObject("Doomed");
        auto& body = doomed.addComponent<rb::Rigidbody2D>();
        body.setBodyType(rb::BodyType::Kinematic);
        rb::GameObject& holder = rt.createObject("Holder");
        holder.addComponent<rb::Rigidbody2D>().setBodyType(rb::BodyType::Kinematic);
        holder.addComponent<rb::HingeJoint2D>().setConnectedBody(&body);
        rt.destroy(doomed, 0.5f);
    }

    int run(const std::string& text) {
        rb::ScenarioScript script;
        std::string error;
        EXPECT_TRUE(script.parse(text, error)) << error;
        rb::ScenarioRunner runner(host_, wall_, device_, out_);
        buildWorld();
        return runner.run(script);
    }

    rb::ManualWallClock wall_;
    rb::ManualDeviceClock device_;
    rb::GameHost host_;
    std::ostringstream out_;
};

TEST_P(ScenarioExpectTest, ExitStatus) {
    EXPECT_EQ(run(GetParam().script), GetParam().status) << GetParam().script << "\n" << out_.str();
}

INSTANTIATE_TEST_SUITE_P(
    Targets, ScenarioExpectTest,
    ::testing::Values(
        Case{"frames 1\nexpect active Crate\nexpect inactive Hidden", 0},
        Case{"frames 1\nexpect inactive Hiden", 1},                       // misspelt name
        Case{"frames 1\nexpect active Crat", 1},                          // misspelt name
        Case{"frames 1\nexpect inactive Holder/Nothing", 1},              // a path to nothing
        Case{"frames 1\nexpect inactive Holder:Rigidbody2D.nothing", 1},  // no such field
        Case{"frames 1\nexpect active Holder:HingeJoint2D.connectedBody", 0},
        Case{"wait 1\nexpect inactive Doomed", 1},  // destroyed is not inactive
        Case{"wait 1\nexpect gone Doomed", 0}, Case{"frames 1\nexpect gone Doomed", 1},  // not yet
        Case{"wait 1\nexpect gone Crate", 1},                                            // alive
        Case{"wait 1\nexpect gone Hidden", 1},  // hidden, not gone
        Case{"wait 1\nexpect gone Nobody", 1},  // never named anything
        Case{"wait 1\nexpect gone Holder:HingeJoint2D.connectedBody\nexpect active Holder", 0},
        Case{"wait 1\nexpect inactive Holder:HingeJoint2D.connectedBody", 1}));

}  // namespace
