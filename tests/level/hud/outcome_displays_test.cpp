// The gold and heart displays follow the store on every physics step.
#include <memory>

#include "level/hud/Health.h"
#include "level/hud/Money.h"
#include "game/level_fixture.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

namespace game_test {
namespace {

class DisplaysTest : public GameTest {
protected:
    // The tween system attaches to the base's runtime and is in place before the scene loads. The
    // destructor releases it while that runtime still exists.
    DisplaysTest() : tweens(std::make_unique<rb::TweenSystem>(*runtime)) { load("Level1"); }
    ~DisplaysTest() override { tweens.reset(); }

    Money& goldDisplay() {
        rb::GameObject& o = object("Gold");
        // The object stays inactive until its fields are filled in, so the display finds its text
        // and popup when it is enabled. Activating it first would enable it with empty references.
        o.setActive(false);
        o.transform().setPosition({960, 800, 0});
        rb::Text& amount = object("Amount", &o.transform()).addComponent<rb::Text>();
        rb::GameObject& popup = object("Popup", &o.transform());
        popup.addComponent<rb::UIImage>();
        Money& m = o.addComponent<Money>();
        m.textMoney = &amount;
        m._sellAnimation = &popup;
        o.setActive(true);
        return m;
    }
    // The spawned popups, oldest first.
    static std::vector<rb::GameObject*> popups(const Money& m) {
        // The template is itself a child whose name starts with "Popup", so it is left out by
        // identity rather than by name. Popups already destroyed but still listed as children are
        // skipped as well.
        std::vector<rb::GameObject*> out;
        for (const auto& ch : m.gameObject().children())
            if (!ch->destroyed() && ch.get() != m._sellAnimation.get() &&
                ch->name().rfind("Popup", 0) == 0)
                out.push_back(ch.get());
        return out;
    }
    static float alpha(const rb::GameObject* o) {
        return o->getComponent<rb::UIImage>()->color().a;
    }

    Health& heartDisplay() {
        rb::GameObject& o = object("Hearts");
        o.setActive(false);
        rb::UIImage& heart = object("Heart", &o.transform()).addComponent<rb::UIImage>();
        // The display remembers this picture as its full heart and puts it back when hearts
        // return, so it must be set before the object is activated.
        heart.picture = rb::Picture("HeartFull");
        rb::Text& count = object("Count", &o.transform()).addComponent<rb::Text>();
        Health& h = o.addComponent<Health>();
        h.imageHealth = &heart;
        h.textHealth = &count;
        h.spriteNullHealth = rb::Picture("HeartEmpty");
        o.setActive(true);
        return h;
    }

    std::unique_ptr<rb::TweenSystem> tweens;
};

TEST_F(DisplaysTest, GoldShowsNoPopupWhenEnabledAndOneForEachChange) {
    // Stored before the display is enabled, so 100 is its starting amount and not a change that
    // deserves a popup.
    prefs.setInt("Gold", 100);
    Money& m = goldDisplay();
    EXPECT_FALSE(m._sellAnimation->activeSelf());
    runFor(0.5f);
    EXPECT_EQ(m.textMoney->text, "100");
    EXPECT_TRUE(popups(m).empty());

    prefs.setInt("Gold", 75);  // a purchase
    runFor(0.05f);
    EXPECT_EQ(m.textMoney->text, "75");
    EXPECT_EQ(m.money, 75);
    ASSERT_EQ(popups(m).size(), 1u);
    prefs.setInt("Gold", 85);  // a win
    runFor(0.5f);
    const auto shown = popups(m);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[0]->activeSelf());
    // The first drops towards the bottom edge and fades; the second waits its turn.
    EXPECT_LT(shown[0]->transform().position().y, 800);
    EXPECT_LT(alpha(shown[0]), 1);
    EXPECT_FLOAT_EQ(shown[1]->transform().position().y, 800);
    EXPECT_FLOAT_EQ(alpha(shown[1]), 1);
    // About 5.15 seconds after the first change its popup is gone and the second has begun to
    // fade. Popups run one after another, roughly five seconds each, so the second needs the
    // further wait below.
    runFor(4.6f);
    ASSERT_EQ(popups(m).size(), 1u);
    EXPECT_LT(alpha(popups(m)[0]), 1);
    runFor(5.1f);
    EXPECT_TRUE(popups(m).empty());
}

TEST_F(DisplaysTest, HeartsAtOrBelowZeroShowTheEmptyHeartOnEveryStep) {
    for (const int hearts : {0, -1}) {
        SCOPED_TRACE(hearts);
        // For 0 nothing is written on the first pass, which shows that a missing key counts as no
        // hearts.
        if (hearts != 0) prefs.setInt("Health", hearts);  // 0: the key is absent
        Health& h = heartDisplay();
        EXPECT_EQ(h._deffaultSprite.name(), "HeartFull");
        // The event count keeps growing over both passes, so only the difference from here is
        // compared.
        const int before = analytics.count("res_zerohearts");
        runFor(1.0f);
        EXPECT_EQ(h.imageHealth->picture.name(), "HeartEmpty");
        EXPECT_EQ(h.imageHealth->overridePicture.name(), "HeartEmpty");
        EXPECT_FALSE(h.textHealth->gameObject().activeSelf());
        // One refresh as it is enabled, then one per physics step.
        EXPECT_NEAR(analytics.count("res_zerohearts") - before, 51, 2);
        prefs.setInt("Health", 1);
        runFor(0.05f);
        EXPECT_EQ(h.imageHealth->picture.name(), "HeartFull");
        EXPECT_EQ(h.imageHealth->overridePicture.name(), "HeartFull");
        EXPECT_TRUE(h.textHealth->gameObject().activeSelf());
        EXPECT_EQ(h.textHealth->text, "1");
        // The display is removed and a frame passes before the next round. A leftover one would go
        // on refreshing and add its own events to the count.
        runtime->destroy(h.gameObject());
        prefs.setInt("Health", 0);
        frame();
    }
}

}  // namespace
}  // namespace game_test
