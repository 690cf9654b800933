/*
 * Starts a waiting routine on each enable, which runs the bindings after the delay.
 */
#include "platform/ui/timed_event.h"

#include "platform/core/fields.h"
#include "platform/core/game_object.h"

namespace rb {

void TimedEvent::reflect(Fields& f) {
    f("delay", delay, Range{0, 3600});
    f("onTime", bindings);
}

void TimedEvent::onEnabled() {
    startRoutine(callLater());
}

Routine TimedEvent::callLater() {
    co_await WaitSeconds{delay};
    // Looping over a copy keeps the iteration valid if a binding alters the list.
    const std::vector<ButtonBinding> toRun = bindings;
    const std::string who = "TimedEvent '" + gameObject().name() + "'";
    for (const ButtonBinding& b : toRun) b.run(who);
}

}  // namespace rb
