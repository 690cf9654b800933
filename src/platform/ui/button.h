#pragma once
// A pressable widget. A click is a press that goes down and comes up on the
// same button while it accepts presses; UISystem drives it from the pointer.
//
// Designer bindings ("onClick": [{"target": REF, "operation": "Restart"}])
// name an operation that the target declares in reflect(); a target that is
// an object means the first of its components that declares it. An operation
// that takes a whole number gets the binding's "argument" (0 when not given).
// Run-time listeners come after the bindings.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/ui_event.h"

namespace rb {

struct ButtonBinding {
    Ref<Object> target;  // an object or a component
    std::string operation;
    int argument = 0;
    void reflect(Fields& f);
    // Runs the operation; a missing target or operation is reported in the
    // debug log as `who` + what is missing.
    void run(const std::string& who) const;
};

class Button final : public Component {
public:
    using SoundPlayer = std::function<void(const std::string& soundName)>;

    const char* typeName() const override { return "Button"; }
    void reflect(Fields& f) override;
    // Going away while held cancels the press.
    void onDisabled() override { held_ = armed_ = false; }

    bool interactable = true;
    std::vector<ButtonBinding> bindings;  // "onClick" in content
    std::string clickSound;               // played on a click when not empty

    // Run-time listeners of the click.
    UiEvent<>& onClick() { return onClick_; }
    // Whether a press on it counts: interactable, enabled and active.
    bool acceptsPress() const { return interactable && isActiveAndEnabled(); }
    // Runs the click: the sound, the bindings, then the listeners. A binding
    // whose target or operation is missing is reported in the debug log.
    void click();

    // A press is under way: it went down on this button, which has stayed
    // enabled and active since (UISystem starts and ends presses).
    bool armed() const { return armed_; }
    void setArmed(bool a) { armed_ = held_ = a; }
    // Armed and the pointer over it: drawn pressed.
    bool held() const { return held_; }
    void setHeld(bool h) { held_ = h && armed_; }

    // How clicks make their sound; set by the app. None by default.
    static void setSoundPlayer(SoundPlayer player);

private:
    UiEvent<> onClick_;
    bool armed_ = false;
    bool held_ = false;
};

}  // namespace rb
