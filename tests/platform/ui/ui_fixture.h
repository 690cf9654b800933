#pragma once
// A headless runtime with Input and the UI, and helpers that build widgets
// in canvas units (origin bottom left) and drive the pointer the way the
// scenario runner does (reference pixels, origin top left).
#include <memory>
#include <string>

#include "../core/runtime_fixture.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_components.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"

namespace rb::testing {

class UiTest : public RuntimeTest {
protected:
    UiTest() {
        registerUiComponents(ComponentTypes::shared());
        input = std::make_unique<Input>(*runtime);
        ui = std::make_unique<UISystem>(*runtime, *input, nullptr);
    }
    ~UiTest() override {
        ui.reset();
        input.reset();
    }

    GameObject& canvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        GameObject& c = object(name);
        c.addComponent<Canvas>().sortingOrder = sortingOrder;
        return c;
    }
    // An image of `size` centred at canvas point `at` (world position).
    GameObject& panel(const std::string& name, GameObject& parent, Vec2 at,
                      Vec2 size = {200, 100}) {
        GameObject& o = object(name, &parent.transform());
        o.transform().setPosition({at.x, at.y, 0});
        o.addComponent<UIRect>().size = size;
        o.addComponent<UIImage>();
        return o;
    }
    // A button that counts its clicks.
    Button& button(const std::string& name, GameObject& parent, Vec2 at, Vec2 size = {200, 100}) {
        Button& b = panel(name, parent, at, size).addComponent<Button>();
        b.onClick().add([this, name] { clicks.push_back(name); });
        return b;
    }

    // Destroys every object of the scene (end of the next frame).
    void clearScene() {
        const auto roots = runtime->activeScene().roots();
        for (const auto& r : roots) runtime->destroy(*r);
        frame();
        clicks.clear();
    }

    // Pointer commands, one frame each, at reference pixels (origin top left).
    Vec2 window(Vec2 reference) const {
        return CanvasMapping::fit({1920, 1080}, runtime->screenWidth(), runtime->screenHeight())
            .referenceTopLeftToWindow(reference);
    }
    void send(InputEvent::Kind kind, Vec2 reference, long long id = 0) {
        InputEvent e;
        e.kind = kind;
        e.pos = window(reference);
        e.id = id;
        input->queue(e);
    }
    void press(Vec2 reference) {
        send(InputEvent::Kind::PointerDown, reference);
        frame();
    }
    void move(Vec2 reference) {
        send(InputEvent::Kind::PointerMove, reference);
        frame();
    }
    void release(Vec2 reference) {
        send(InputEvent::Kind::PointerUp, reference);
        frame();
    }
    void click(Vec2 reference) {
        press(reference);
        release(reference);
    }
    // Canvas point (origin bottom left) as reference pixels (origin top left).
    static Vec2 ref(Vec2 canvasPoint) { return {canvasPoint.x, 1080 - canvasPoint.y}; }

    std::unique_ptr<Input> input;
    std::unique_ptr<UISystem> ui;
    std::vector<std::string> clicks;
};

}  // namespace rb::testing
