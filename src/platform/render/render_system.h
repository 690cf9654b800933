#pragma once
// Builds each frame's draw list from the scene's renderers, seen through the
// main camera, then lets overlays (the UI canvas) add theirs on top. It also
// moves particles. Headless runs leave drawing off; the list is then not built.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/subsystem.h"
#include "platform/render/draw_list.h"

namespace rb {

class Runtime;
class GameObject;
class Renderer;

class RenderSystem final : public Subsystem {
public:
    using Overlay = std::function<void(DrawList&)>;

    // Joins the runtime's frame until destroyed; the runtime must outlive it.
    explicit RenderSystem(Runtime& runtime);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // The live render system, or null.
    static RenderSystem* current();

    bool drawingEnabled = false;

    // Drawers called after the world, in the order added. Returns an id for removeOverlay.
    int addOverlay(Overlay draw);
    void removeOverlay(int id);

    // The last frame drawn.
    const DrawList& drawList() const { return list_; }
    // Builds the list now (render() does so each frame while drawing is on).
    void buildDrawList();

    void afterUpdates() override;
    void render() override;

private:
    struct Item {
        const Renderer* renderer;
        int order;
        int sequence;  // hierarchy order, keeps equal orders stable
    };
    void collect(const GameObject& o);

    Runtime& runtime_;
    DrawList list_;
    std::vector<Item> items_;
    struct OverlayEntry {
        int id;
        std::shared_ptr<Overlay> draw;
    };
    std::vector<OverlayEntry> overlays_;
    int nextOverlayId_ = 1;
};

}  // namespace rb
