#pragma once
// The extra-shot offer that a loss opens: buy a shot with gold and play on,
// or accept defeat.
#include <vector>

#include "level/GameManager.h"
#include "level/hud/TypeSellButton.h"
#include "platform/core/async.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"

class SellMoney : public rb::Behaviour {
public:
    const char* typeName() const override { return "SellMoney"; }
    void reflect(rb::Fields& f) override;
    void onEnabled() override;
    void onFirstFrame() override;

    static inline bool _isBay = false;  // a shot was bought since the window opened
    std::vector<TypeSellButton> _sellButtons;
    rb::Ref<rb::Button> _closeButton;  // its first child carries its label
    rb::Ref<GameManager> _gameManager;
    rb::Ref<rb::GameObject> _loseScreen;

    rb::Async Sell(TypeSellButton entry);
    void CloseWindow();

private:
    void LockUnaffordable();
    void SetCloseLabel(const char* text);
};
