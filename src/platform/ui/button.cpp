/*
 * Turns a click into a sound, then the bindings in list order, then the run-time listeners.
 * Bindings are resolved by name at click time: run() finds the target and findOperation() searches
 * what a component declares in reflect(). A binding that can't be resolved is logged and the next
 * one still runs.
 */
#include "platform/ui/button.h"

#include <memory>

#include "platform/core/fields.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"

namespace rb {

namespace {
// One player serves all buttons. Being a local static, it is constructed on first use, whatever
// the order of static initialisation.
Button::SoundPlayer& soundPlayer() {
    static Button::SoundPlayer player;
    return player;
}

// The operation as a call of no arguments; one that takes a number gets the
// binding's argument.
std::function<void()> findOperation(Component& c, const ButtonBinding& b) {
    Fields f(b.operation);
    c.reflect(f);
    if (f.found()) return f.found();
    // The lambda holds its own operation and number, so it needs neither f nor the binding after
    // this returns.
    if (f.foundWithNumber()) return [op = f.foundWithNumber(), n = b.argument] { op(n); };
    return {};
}
}  // namespace

void ButtonBinding::reflect(Fields& f) {
    f("target", target);
    f("operation", operation);
    f("argument", argument);
}

void Button::reflect(Fields& f) {
    f("interactable", interactable);
    f("onClick", bindings);
    f("clickSound", clickSound);
}

void Button::setSoundPlayer(SoundPlayer player) {
    soundPlayer() = std::move(player);
}

void Button::click() {
    if (!clickSound.empty() && soundPlayer()) soundPlayer()(clickSound);
    // A binding may destroy or re-bind this button; run from a copy.
    const std::vector<ButtonBinding> toRun = bindings;
    // Built before the loop, so warnings need nothing from a button that a binding has destroyed.
    const std::string who = "Button '" + gameObject().name() + "'";
    for (const ButtonBinding& b : toRun) b.run(who);
    onClick_.invoke();
}

void ButtonBinding::run(const std::string& who) const {
    Log& log = Runtime::current().log();
    if (operation.empty()) {
        log.warn(who + ": a binding names no operation");
        return;
    }
    Object* t = target.get();
    std::function<void()> op;
    if (auto* c = dynamic_cast<Component*>(t)) {
        op = findOperation(*c, *this);
    } else if (auto* o = dynamic_cast<GameObject*>(t)) {
        // The copied list keeps the components alive and the iteration valid during the search.
        const std::vector<std::shared_ptr<Component>> components = o->components();
        for (const auto& comp : components) {
            if (comp->destroyed()) continue;
            // The first component with a match wins; later ones are not asked.
            if ((op = findOperation(*comp, *this))) break;
        }
    }
    if (op) {
        op();
        return;
    }
    log.warn(who + ": " +
             (t ? "its target has no operation '" + operation + "'"
                : "the target of '" + operation + "' is missing"));
}

}  // namespace rb
