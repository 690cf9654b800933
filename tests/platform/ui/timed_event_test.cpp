// A timed event calls its bindings its delay after its object shows, each
// time it shows, and not at all when hidden again first.
#include "platform/ui/timed_event.h"

#include "ui_fixture.h"

namespace rb::testing {
namespace {

TEST_F(UiTest, ATimedEventCallsItsBindingsItsDelayAfterEachShow) {
    GameObject& target = object("Target");
    probe(target, "t");
    GameObject& shown = object("Shown");
    shown.setActive(false);
    TimedEvent& event = shown.addComponent<TimedEvent>();
    event.delay = 0.5f;
    event.bindings.push_back({Ref<Object>(&target), "Ping"});
    auto pings = [] {
        return std::count(journal().begin(), journal().end(), std::string("t:Ping"));
    };
    shown.setActive(true);
    for (int i = 0; i < 29; ++i) frame();
    EXPECT_EQ(pings(), 0);
    frame();
    EXPECT_EQ(pings(), 1);
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(pings(), 1);
    // Hidden before its time: nothing; shown again: once more.
    shown.setActive(false);
    shown.setActive(true);
    for (int i = 0; i < 10; ++i) frame();
    shown.setActive(false);
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(pings(), 1);
    shown.setActive(true);
    for (int i = 0; i < 31; ++i) frame();
    EXPECT_EQ(pings(), 2);
}

}  // namespace
}  // namespace rb::testing
