#pragma once
// A headless runtime with a tween system, and a clock read in frames.
#include "../core/runtime_fixture.h"
#include "platform/tween/tween_system.h"
#include "platform/tween/tweens.h"

namespace rb::testing {

class TweenTest : public RuntimeTest {
protected:
    // Frames of a tenth of a second unless a test says otherwise.
    void frames(int n, float seconds = 0.1f) {
        for (int i = 0; i < n; ++i) frame(seconds);
    }
    long long frameNumber() const { return runtime->time().frameCount; }

    TweenSystem tweens{*runtime};
};

inline void expectVec(Vec3 a, Vec3 b, const std::string& what, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
    EXPECT_NEAR(a.z, b.z, eps) << what;
}

}  // namespace rb::testing
