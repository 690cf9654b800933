#include "platform/ui/button.h"

#include <memory>

#include "platform/core/fields.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"

namespace rb {

namespace {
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
    for (const ButtonBinding& b : toRun) runBinding(b);
    onClick_.invoke();
}

void Button::runBinding(const ButtonBinding& b) {
    Log& log = Runtime::current().log();
    if (b.operation.empty()) {
        log.warn("Button '" + gameObject().name() + "': a click binding names no operation");
        return;
    }
    Object* target = b.target.get();
    std::function<void()> op;
    if (auto* c = dynamic_cast<Component*>(target)) {
        op = findOperation(*c, b);
    } else if (auto* o = dynamic_cast<GameObject*>(target)) {
        const std::vector<std::shared_ptr<Component>> components = o->components();
        for (const auto& comp : components) {
            if (comp->destroyed()) continue;
            if ((op = findOperation(*comp, b))) break;
        }
    }
    if (op) {
        op();
        return;
    }
    log.warn("Button '" + gameObject().name() + "': " +
             (target ? "its target has no operation '" + b.operation + "'"
                     : "the target of '" + b.operation + "' is missing"));
}

}  // namespace rb
