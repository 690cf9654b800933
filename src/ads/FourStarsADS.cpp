/*
 * Runs the offer from its entrance to the lit fourth star. Enabling starts the button animation
 * and hooks the click, which goes through RewardedADS::ShowReward and comes back to
 * AddFourStar(bool) when the reward is earned. That overload starts a coroutine for each unearned
 * standard star and passes the time they need to AddFourStar(float), which starts the fourth star
 * and stores the result. The standard-star coroutines share _isAnimation as a lock, so their
 * punches do not overlap.
 */
#include "ads/FourStarsADS.h"

#include "game/helpers.h"
#include "game/shared_words.h"
#include "platform/core/fields.h"
#include "platform/core/runtime.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"

namespace {

// Out of its row, up to its grandparent.
void liftToGrandparent(rb::Transform& t) {
    rb::Transform* parent = t.parent();
    // A transform with no grandparent stays where it is.
    if (rb::Transform* grandparent = parent ? parent->parent() : nullptr)
        t.setParent(grandparent, true);
}

void light(rb::UIImage& image, const rb::Picture& lit) {
    image.picture = lit;
    image.overridePicture = lit;
}

}  // namespace

void FourStarsADS::reflect(rb::Fields& f) {
    f("_rewardedADS", _rewardedADS);
    f("_ADSObject", _ADSObject);
    f("_standartStars", _standartStars);
    f("_star", _star);
    f("_activeStar", _activeStar);
    f("_isAnimation", _isAnimation);
    f("_light", _light);
    f("_bow", _bow);
    f("_startLightPosition", _startLightPosition);
    f("_startADSPosition", _startADSPosition);
    f("_startBowPosition", _startBowPosition);
    f.operation("RewardedGifADS", [this] { RewardedGifADS(); });
}

void FourStarsADS::onEnabled() {
    startRoutine(Animation());
    // Added on every enable and never removed, as the window always was.
    if (rb::GameObject* ads = _ADSObject.get())
        if (rb::Button* button = ads->getComponent<rb::Button>()) {
            const rb::Ref<FourStarsADS> self(this);
            button->onClick().add([self] {
                if (FourStarsADS* me = self.get()) me->RewardedGifADS();
            });
        }
    // The f suffix selects the float overload, which has no reward check: the fourth star lights
    // after 1.5 s and the button is hidden.
    if (keys::levelStars(sceneName()).get() > 3) AddFourStar(1.5f);
}

rb::Routine FourStarsADS::Animation() {
    rb::GameObject* ads = _ADSObject.get();
    if (!ads) co_return;
    rb::Transform& button = ads->transform();
    rb::Transform* lightT = button.child(2);
    rb::Transform* bowT = button.child(1);
    if (!lightT || !bowT) co_return;
    // The resting positions are read before anything is moved, because the tweens below use them
    // as their targets.
    _startADSPosition = button.localPosition();
    _light = rb::Ref<rb::GameObject>(&lightT->gameObject());
    _startLightPosition = lightT->position();
    _bow = rb::Ref<rb::GameObject>(&bowT->gameObject());
    _startBowPosition = bowT->localPosition();

    // Both stay hidden until the sequence turns them on: the bow after the button's 0.2 s slide,
    // the light after the bow's 0.09 s more, at 0.29 s.
    setActive(_light, false);
    setActive(_bow, false);
    button.setLocalPosition({375, -695, 1});
    rb::Sequence in = rb::Tweens::sequence();
    // The callbacks capture a raw this, so the sequence is linked to the component.
    in.linkTo(*this);
    in.append(rb::Tweens::localMove(button, _startADSPosition, 0.2f).setEase(rb::Ease::Flash));
    in.appendCallback([this] {
        if (rb::GameObject* bow = _bow.get()) {
            bow->transform().setLocalPosition({887, 728, 1});
            bow->setActive(true);
        }
    });
    in.append(rb::Tweens::localMove(*bowT, _startBowPosition, 0.09f).setEase(rb::Ease::Flash));
    in.appendCallback([this] { setActive(_light, true); });

    // One second outlasts the 0.29 s entrance, so the light is already on when its first sweep
    // starts.
    co_await rb::WaitSeconds{1};
    for (;;) {
        rb::GameObject* sweep = _light.get();
        if (!sweep) co_return;
        // Each pass starts again from the top of the loop's path: a light resting at y = 3 moves
        // to -3 in 6 s. The 6.1 s wait lets that tween end before the next one takes the same
        // transform.
        sweep->transform().setPosition(_startLightPosition);
        rb::Tweens::moveY(sweep->transform(), -_startLightPosition.y, 6).play().linkTo(*this);
        co_await rb::WaitSeconds{6.1f};
    }
}

rb::Async FourStarsADS::RewardedGifADS() {
    RewardedADS* ads = _rewardedADS.get();
    if (!ads) co_return;
    const rb::Ref<FourStarsADS> self(this);
    // Started before it is awaited (see RewardedADS::ShowReward).
    const rb::Async shown = ads->ShowReward(RewardedADS::RewardGif::FourStars, [self](bool isAdd) {
        if (FourStarsADS* me = self.get()) me->AddFourStar(isAdd);
    });
    co_await shown;
}

void FourStarsADS::AddFourStar(bool isAdd) {
    if (!isAdd) return;
    // Read before AddFourStar(float) overwrites it with 4. With s = 1 the loop starts stars 2 and
    // 1 and the delay is (3 - 1) * 0.5 = 1 s; with s = 3 it is skipped and the fourth star has no
    // delay.
    const int s = keys::levelStars(sceneName()).get();
    float timer = 0;
    if (s <= 2) {
        for (int number = 2; number >= s; --number) ActiveStandarStar(number);
        timer = static_cast<float>(3 - s) * 0.5f;
    }
    AddFourStar(timer);
}

void FourStarsADS::AddFourStar(float timer) {
    startRoutine(ActiveStar(timer));
    setActive(_ADSObject, false);
    // Stored at once, not when the star lights, so leaving during the animation does not lose the
    // result.
    keys::levelStars(sceneName()).set(4);
}

rb::Async FourStarsADS::ActiveStandarStar(int number) {
    // The lock is polled every 100 ms. The object may be destroyed during a wait, so that is
    // checked before any member is touched again.
    while (_isAnimation) {
        co_await rb::WaitMs{100};
        if (destroyed() || gameObject().destroyed()) co_return;
    }
    rb::UIImage* star = number >= 0 && number < static_cast<int>(_standartStars.size())
                            ? _standartStars[number].get()
                            : nullptr;
    // A bad index or an empty reference ends here, before the lock is taken, so it cannot hold up
    // the other stars.
    if (!star) co_return;
    _isAnimation = true;
    rb::Transform& t = star->gameObject().transform();
    liftToGrandparent(t);
    // After the lift the parent is the former grandparent, the level at which child 3 is the lit
    // container.
    if (rb::Transform* parent = t.parent())
        if (rb::Transform* lit = parent->child(3)) t.setParent(lit, true);
    rb::Sequence punch = rb::Tweens::sequence();
    punch.linkTo(*this);
    punch.append(rb::Tweens::punchScale(t, {1.2f, 1.2f, 1.2f}, 0.5f, 1, 1));
    // Frees the lock when the 0.5 s punch ends, the same half second per star that
    // AddFourStar(bool) counts.
    punch.appendCallback([this] { _isAnimation = false; });
    if (!star->gameObject().children().empty())
        star->gameObject().children().front()->setActive(false);
    light(*star, _activeStar);
}

rb::Routine FourStarsADS::ActiveStar(float timer) {
    co_await rb::WaitSeconds{timer};
    rb::UIImage* star = _star.get();
    if (!star) co_return;
    rb::Transform& t = star->gameObject().transform();
    liftToGrandparent(t);
    rb::Tweens::punchScale(t, {1.5f, 1.5f, 1.5f}, 0.5f, 1, 1).play().linkTo(*this);
    // The picture changes 0.2 s into the punch and the star moves to the lit container at 0.5 s,
    // when the punch ends. _star is fetched again after each wait because it may have gone
    // meanwhile.
    co_await rb::WaitSeconds{0.2f};
    if (rb::UIImage* s = _star.get()) light(*s, _activeStar);
    co_await rb::WaitSeconds{0.3f};
    if (rb::UIImage* s = _star.get()) {
        rb::Transform& st = s->gameObject().transform();
        if (rb::Transform* parent = st.parent())
            if (rb::Transform* lit = parent->child(3)) st.setParent(lit, true);
    }
}
