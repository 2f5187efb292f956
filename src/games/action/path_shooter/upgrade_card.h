#pragma once

#include "engine/particles/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "games/action/path_shooter/saved_upgrades.h"

namespace funfair::path_shooter {

class Hud;

enum class Payment { Money, Ads };

/// The four upgrades of the gun.
enum class Upgrade { Damage, FireRate, Reload, Magazine };

/// A button that buys one level of an upgrade, with money or, when that is short, by watching an advertisement.
class UpgradeCard : public Component {
public:
    /// What a purchase adds to the price: this much times the level it reaches, less this much.
    static constexpr int kPriceStep = 30;

    Upgrade upgrade = Upgrade::Damage;
    Ref<ui::Button> buyButton;
    Ref<ui::Label> levelText, priceText, descriptionText;
    int price = 100;
    /// Each "-" in it stands for the current value.
    std::string description;
    /// The effect at level 1, and what each further level adds, in percent.
    float firstValue = 10, plus = 5;
    /// [0] the look of a purchase with money, [1] that of one with an advertisement.
    std::vector<Ref<Object>> paymentIcons;
    Ref<ParticleSystem> upgradeFx;
    Payment payment = Payment::Money;
    Ref<Hud> hud;

    void initialize(Hud& ui);
    void onBuy();
    void setInfo(int level, int cost, float value);
    void refreshTexts() { setInfo(savedLevel(), price, value(savedLevel())); }
    void checkPrice();
    void setShown(bool status) { object().setActive(status); }
    /// Its level in the saved record.
    int savedLevel() const;
    /// v(L) = firstValue + plus x (L - 1), in percent.
    float value(int level) const { return firstValue + plus * static_cast<float>(level - 1); }
    std::string_view placement() const;

private:
    /// Raises the level, and so the gun, and the price; with `pays` it takes the money too.
    void buy(bool pays);
    /// Sets the upgrade's effect on the gun from the saved level.
    void applySaved() const;
    SavedUpgrades& data() const;
    /// The popup's four buttons look again.
    void refreshAll() const;
};

}  // namespace funfair::path_shooter
