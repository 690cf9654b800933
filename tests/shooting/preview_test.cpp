// The trajectory preview and the tutorial help line.
#include "game/archer_fixture.h"

namespace game_test {
namespace {

using PreviewTest = ArcherTest;

TEST_F(PreviewTest, DotsFollowTheClosedFormFlightFromTheArrowPoint) {
    PlayerController& pc = archer("Level2", row(3, 0, 0));
    aim(0, 6);  // strength 1, angle 0: start velocity (60, 0)
    ASSERT_EQ(pc.dotsList.size(), 14u);
    EXPECT_TRUE(pc.dotsParent->activeSelf());
    const rb::Vec3 first = pc.dotsList[0]->localPosition();
    // The first dot stands for 0.024 s of flight: 60 * 0.024 = 1.44 across and 0.5 * 9.81 * 0.024
    // * 0.024 = 0.00282528 down, from the arrow point at (0.5, 0.25). The fourteenth is at 14 *
    // 0.024 = 0.336 s.
    EXPECT_NEAR(first.x, 0.5f + 1.44f, 1e-5);
    EXPECT_NEAR(first.y, 0.25f - 0.00282528f, 1e-6);
    const rb::Vec3 last = pc.dotsList[13]->localPosition();
    EXPECT_NEAR(last.x, 0.5f + 60 * 0.336f, 1e-3);
    EXPECT_NEAR(last.y, 0.25f - 0.5f * 9.81f * 0.336f * 0.336f, 1e-4);
    // Each dot is 4/14 smaller than the one before it.
    EXPECT_NEAR(pc.dotsList[0]->localScale().x, 4, 1e-5);
    // Thirteen steps of 4/14 down from 4 leave 4/14, so the last dot is small but never 0.
    EXPECT_NEAR(pc.dotsList[13]->localScale().x, 4.0f / 14, 1e-4);
}

TEST_F(PreviewTest, WeakDragHidesTheDotsAndTheyAreMadeOnce) {
    PlayerController& pc = archer("Level2", row(3, 0, 0));
    // Strength is (units - 1) / 5, so 1.95 units give 0.19, just under the 0.2 that a shot needs,
    // and 2 units reach it.
    aim(0, 1.95f);
    EXPECT_TRUE(pc.dotsList.empty());
    EXPECT_FALSE(pc.dotsParent->activeSelf());
    move({-2, 0});
    ASSERT_EQ(pc.dotsList.size(), 14u);
    rb::Transform* first = pc.dotsList[0].get();
    move({-4, 1});
    EXPECT_EQ(pc.dotsList[0].get(), first);
    move({-1.5f, 0});
    // Only the parent is hidden; the dots stay in the list for the next strong drag.
    EXPECT_FALSE(pc.dotsParent->activeSelf());
}

TEST_F(PreviewTest, HelpLineInTheFirstTutorialAppearsOnceItsStepIsReached) {
    PlayerController& pc = archer("Level1", row(3, 0, 0));
    aim(0, 6);
    // Dragging reaches the step; the line is drawn from the next dragging frame.
    EXPECT_EQ(prefs.getInt("Level1Tutor2", 0), 1);
    move({-6, 0.1f});
    ASSERT_EQ(pc.helpDotsList.size(), 50u);
    // The line is tilted by turning its parent, so the dots keep the same local positions as an
    // untilted preview.
    EXPECT_NEAR(pc.helpDotsParent->transform().eulerAngles().z, -2, 1e-3);
    EXPECT_EQ(pc.helpDotsList[0]->gameObject().getComponent<rb::SpriteRenderer>()->color(),
              (rb::Color{0, 1, 0.050980393f, 0.54509807f}));
    EXPECT_NEAR(pc.helpDotsList[0]->localPosition().x, 0.5f + 1.44f, 1e-5);
}

TEST_F(PreviewTest, HelpLineInLevel18StaysForEveryKind) {
    PlayerController& pc = archer("Level18", row(3, 0, 0));
    aim(30, 4);
    ASSERT_EQ(pc.helpDotsList.size(), 50u);
    EXPECT_NEAR(pc.helpDotsParent->transform().eulerAngles().z, -6, 1e-3);
    release({0, 0});
    hud().BaloonButton();
    frames(3);
    EXPECT_EQ(pc.helpDotsList.size(), 50u);
}

TEST_F(PreviewTest, OtherLevelsHaveNoHelpLine) {
    PlayerController& pc = archer("Level2", row(3, 0, 0));
    // The tutorial step is marked as reached beforehand, so the level alone must keep the line
    // away.
    prefs.setInt("Level1Tutor2", 1);
    aim(0, 6);
    EXPECT_TRUE(pc.helpDotsList.empty());
}

}  // namespace
}  // namespace game_test
