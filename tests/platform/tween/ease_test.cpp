// The easing curves, sampled against values worked out from their formulas.
#include <gtest/gtest.h>

#include <string>

#include "platform/tween/ease.h"

namespace rb {
namespace {

struct EaseCase {
    Ease ease;
    // Not confined to 0 to 1: at t = 0.5 OutBack gives 1.087697 and InBack gives -0.087698.
    float at[3];  // eased progress at t = 0.25, 0.5, 0.75
};

TEST(Ease, CurvesAtSampleTimes) {
    const EaseCase cases[] = {
        {Ease::Linear, {0.250000f, 0.500000f, 0.750000f}},
        {Ease::InSine, {0.076120f, 0.292893f, 0.617317f}},
        {Ease::OutSine, {0.382683f, 0.707107f, 0.923880f}},
        {Ease::InOutSine, {0.146447f, 0.500000f, 0.853553f}},
        {Ease::InQuad, {0.062500f, 0.250000f, 0.562500f}},
        {Ease::OutQuad, {0.437500f, 0.750000f, 0.937500f}},
        {Ease::InOutQuad, {0.125000f, 0.500000f, 0.875000f}},
        {Ease::InCubic, {0.015625f, 0.125000f, 0.421875f}},
        {Ease::OutCubic, {0.578125f, 0.875000f, 0.984375f}},
        {Ease::InOutCubic, {0.062500f, 0.500000f, 0.937500f}},
        {Ease::OutBack, {0.817410f, 1.087697f, 1.064137f}},
        {Ease::InBack, {-0.064137f, -0.087698f, 0.182590f}},
        {Ease::OutElastic, {0.911612f, 1.015625f, 1.005524f}},
        {Ease::OutBounce, {0.472656f, 0.765625f, 0.972656f}},
        // Three parts: end, start, end.
        {Ease::Flash, {1, 0, 1}},
    };
    for (const EaseCase& c : cases) {
        const float ts[3] = {0.25f, 0.5f, 0.75f};
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(evaluate(c.ease, ts[i]), c.at[i], 1e-5f)
                << easeName(c.ease) << " at " << ts[i];
        // Every curve starts at the start and ends exactly at the end.
        EXPECT_EQ(evaluate(c.ease, 0), 0) << easeName(c.ease);
        // Compared exactly, unlike the samples above, so that an eased value lands on its target
        // without a rounding remainder.
        EXPECT_EQ(evaluate(c.ease, 1), 1) << easeName(c.ease);
        // Times past the end hold the end value.
        EXPECT_EQ(evaluate(c.ease, 1.5f), 1) << easeName(c.ease);
        // Each name must lead back to its own curve, so a name missing from the lookup or shared
        // by two curves fails here.
        Ease back;
        ASSERT_TRUE(easeFromName(easeName(c.ease), back));
        EXPECT_EQ(back, c.ease);
    }
    Ease none;
    EXPECT_FALSE(easeFromName("OutWobble", none));
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

TEST(Ease, FlashJumpsBetweenTheEndsAndFinishesAtTheEnd) {
    struct FlashCase {
        // The span is cut into this many equal parts that alternate between the two ends, counted
        // so that the last part is the end. With 4 parts, t = 0.3 falls in the second (0.3 * 4 =
        // 1.2) and gives 1. An even count therefore opens with 0 and an odd count with 1.
        float parts;
        float t;
        float expected;
    };
    const FlashCase cases[] = {
        {1, 0.01f, 1}, {1, 0.99f, 1},                              // one part: the end at once
        {2, 0.25f, 0}, {2, 0.75f, 1},                              // a jump half way
        {4, 0.1f, 0},  {4, 0.3f, 1},  {4, 0.6f, 0}, {4, 0.9f, 1},  // four parts
        {5, 0.1f, 1},  {5, 0.3f, 0},  {5, 0.5f, 1}, {5, 0.99f, 1},
    };
    for (const FlashCase& c : cases)
        EXPECT_EQ(evaluate(Ease::Flash, c.t, c.parts), c.expected)
            << c.parts << " parts at " << c.t;
    // Leaves out the part count, so this runs on the default. The half-step offset keeps the
    // samples away from t = 0 and t = 1.
    for (float t = 0.005f; t < 1; t += 0.01f) {
        const float v = evaluate(Ease::Flash, t);
        EXPECT_TRUE(v == 0 || v == 1) << "no gliding at " << t;
    }
}

}  // namespace
}  // namespace rb
