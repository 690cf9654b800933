#pragma once
// A streak behind a moving object: the places it passed in the last `time`
// seconds, drawn as a strip that narrows and fades towards its end. It keeps
// a fixed number of points and draws quads, so a moving trail allocates
// nothing. A trail that is switched off forgets its points.
#include <array>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/render/tintable.h"

namespace rb {

class TrailRenderer final : public Renderer, public Tintable {
public:
    static constexpr int kMaxPoints = 24;

    const char* typeName() const override { return "TrailRenderer"; }
    void reflect(Fields& f) override;
    void onEnabled() override;
    void onDisabled() override;
    void draw(RenderContext& ctx) const override;

    Color color() const override { return startColor; }
    void setColor(Color c) override { startColor = c; }

    float time = 0.1f;        // seconds a point stays
    float startWidth = 0.2f;  // at the object, world units
    float endWidth = 0;
    Color startColor{1, 1, 1, 0.6f};
    Color endColor{1, 1, 1, 0};
    float minVertexDistance = 0.1f;  // closer moves update the newest point

    // Ages the points by dt and adds the object's position (game time: a
    // paused game holds its trails still).
    void simulate(float dt);
    int pointCount() const { return count_; }

    static const std::vector<TrailRenderer*>& enabledTrails() { return enabledList(); }

private:
    struct Point {
        Vec2 position;
        float age = 0;
    };
    static std::vector<TrailRenderer*>& enabledList();

    std::array<Point, kMaxPoints> points_{};  // newest first
    int count_ = 0;
    float z_ = 0;
};

}  // namespace rb
