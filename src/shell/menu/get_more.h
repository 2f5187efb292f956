#pragma once

#include "engine/ui/button.h"
#include "prelude/prelude.h"

namespace funfair {

/// The popup for a player who is short of medals: it offers some for an advertisement, and some for money.
class GetMore : public Component {
public:
    static constexpr int kMedalsForAd = 3;
    static constexpr int kMedalsForMoney = 5;
    static constexpr int kPrice = 10000;

    Ref<ui::Button> moneyButton, adButton, closeButton;
    /// The part that grows and shrinks, in front of a dimmed screen that does not.
    Ref<Object> board;
    /// Whether the money was enough.
    Event<bool> purchaseTried;

    void show();

private:
    void onCreate() override;

    void watchAd();
    void buy();
    void close();
    void hide();

    Tween scaling_;
};

}  // namespace funfair
