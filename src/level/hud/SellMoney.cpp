/*
 * Opening the window clears the purchase flag, locks what the gold cannot pay for, and gives way
 * to the lose screen if nothing is affordable. Sell takes the price, raises the matching shot
 * counter and locks again against the smaller balance. CloseWindow reads the flag to choose
 * between going back to the level and showing the lose screen, so onEnabled must reset it first.
 */
#include "level/hud/SellMoney.h"

#include "analytics/QuizAnalytics.h"
#include "game/shared_words.h"
#include "platform/core/fields.h"
#include "platform/core/runtime.h"
#include "platform/ui/text.h"
#include "shooting/PlayerController.h"

namespace {

int gold() {
    return keys::Gold.get();
}

}  // namespace

void SellMoney::reflect(rb::Fields& f) {
    f("_sellButtons", _sellButtons);
    f("_closeButton", _closeButton);
    f("_gameManager", _gameManager);
    f("_loseScreen", _loseScreen);
    f.operation("CloseWindow", [this] { CloseWindow(); });
}

// Handlers are added here and not in onEnabled, which runs at each opening: there they would pile
// up, and one click would buy several times.
void SellMoney::onFirstFrame() {
    // The handlers hold a Ref and test it, so a click that outlives the window does nothing. Each
    // one also carries its own copy of the entry.
    const rb::Ref<SellMoney> self(this);
    for (const TypeSellButton& entry : _sellButtons)
        if (rb::Button* b = entry._sellButton.get())
            b->onClick().add([self, entry] {
                if (SellMoney* s = self.get()) s->Sell(entry);
            });
    if (rb::Button* close = _closeButton.get())
        close->onClick().add([self] {
            if (SellMoney* s = self.get()) s->CloseWindow();
        });
}

void SellMoney::onEnabled() {
    // The flag is static and outlives the window, so a purchase from an earlier level would
    // otherwise still count here.
    _isBay = false;
    bool affordable = false;
    for (const TypeSellButton& entry : _sellButtons) {
        if (gold() < entry._money) {
            // Once locked, an entry stays locked for the rest of the attempt.
            if (rb::Button* b = entry._sellButton.get()) b->interactable = false;
        } else {
            affordable = true;
        }
    }
    // An empty _sellButtons list ends here too, as nothing was found affordable.
    if (!affordable) {
        gameObject().setActive(false);
        if (rb::GameObject* lose = _loseScreen.get()) lose->setActive(true);
    }
    SetCloseLabel("Accept defeat");
    if (!_gameManager.get()) _gameManager = rb::runtime().findObjectOfType<GameManager>();
}

rb::Async SellMoney::Sell(TypeSellButton entry) {
    rb::Runtime& rt = rb::runtime();
    // Looks at the balance before the price is taken, so it reports what the player came with.
    if (gold() < 30) QuizAnalytics::LogLowMoney();
    if (gold() >= entry._money) {
        QuizAnalytics::LogLevelArrow(rt.activeScene().buildIndex());
        keys::Gold.set(gold() - entry._money);
        if (GameManager* gm = _gameManager.get()) {
            switch (entry._type) {
                case TypeBow::Arrwo:
                    gm->KnifeOfLevel += 1;
                    break;
                case TypeBow::Sphere:
                    gm->BaloonOfLevel += 1;
                    break;
                case TypeBow::Bomb:
                    gm->BombOfLevel += 1;
                    break;
            }
        }
    }
    // Must follow the payment: with 50 gold and a price of 30, 20 are left and the same entry
    // locks.
    LockUnaffordable();
    _isBay = true;
    SetCloseLabel("Continue");
    co_await rb::WaitMs{50};
    // The scene may have gone during the wait; isEnd is static, so a stale window must not change
    // it for the next one.
    if (destroyed() || gameObject().destroyed()) co_return;
    PlayerController::isEnd = false;
}

void SellMoney::CloseWindow() {
    gameObject().setActive(false);
    if (!_isBay)
        if (rb::GameObject* lose = _loseScreen.get()) lose->setActive(true);
}

void SellMoney::LockUnaffordable() {
    for (const TypeSellButton& entry : _sellButtons)
        if (gold() < entry._money)
            if (rb::Button* b = entry._sellButton.get()) b->interactable = false;
}

void SellMoney::SetCloseLabel(const char* text) {
    rb::Button* close = _closeButton.get();
    // front() needs at least one child; a button without any keeps its look.
    if (!close || close->gameObject().children().empty()) return;
    if (rb::Text* label = close->gameObject().children().front()->getComponent<rb::Text>())
        label->text = text;
}
