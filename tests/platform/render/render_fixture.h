/*
 * Sets up what the render tests share: registered render components, a fixed window size, two
 * library pictures and a render system bound to the runtime. Tests place a camera and sprites with
 * the helpers, advance a frame, then read the result through drawn or quads.
 */
#pragma once
// A headless runtime with a render system drawing into its list, and a few
// pictures of known sizes.
#include "../core/runtime_fixture.h"
#include "platform/render/camera.h"
#include "platform/render/render_components.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"

namespace rb::testing {

class RenderTest : public RuntimeTest {
protected:
    RenderTest() {
        registerRenderComponents(ComponentTypes::shared());
        runtime->setScreenSize(1920, 1080);  // 40 pixels per world unit at half-height 13.5
        render.drawingEnabled = true;
        PictureLibrary& lib = PictureLibrary::shared();
        wide = lib.add("Test100x50", Image(100, 50));
        square = lib.add("Test100x100", Image(100, 100));
        // Borders of 25 on each side of a 100-pixel picture leave a 50-pixel middle, giving sliced
        // sprites UV cuts at 0.25 and 0.75.
        lib.setBorder(square, 25, 25, 25, 25);
    }

    // Cameras look along +z, so the default z of -10 puts the z = 0 plane in front.
    Camera& camera(Vec3 at = {0, 0, -10}) {
        GameObject& o = object("Main Camera");
        o.transform().setPosition(at);
        return o.addComponent<Camera>();
    }
    SpriteRenderer& sprite(GameObject& o, const char* picture, int order = 0) {
        auto& s = o.addComponent<SpriteRenderer>();
        s.picture = Picture(picture);
        s.sortingOrder = order;
        return s;
    }
    const DrawList& drawn() { return render.drawList(); }
    // Returns copies, so a result can be kept and compared after later frames rebuild the list.
    std::vector<DrawQuad> quads() {
        std::vector<DrawQuad> out;
        for (const DrawCommand& c : drawn().commands())
            if (c.kind == DrawCommand::Kind::Quad) out.push_back(drawn().quad(c.index));
        return out;
    }

    RenderSystem render{*runtime};
    int wide = -1;
    int square = -1;
};

inline void expectNear(Vec2 a, Vec2 b, const char* what, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
}

}  // namespace rb::testing
