#pragma once

#include <vector>

#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shell/util/sole_instance.h"
#include "shell/widgets/coin_display.h"

namespace funfair::crowd_runner {

enum class ScreenName { Menu, InGame, Battle, EndGame, SlimeGame, GameOption, NextSkill };

class UiManager;
class GiftUi;
class ShopController;

/// A screen of the game's canvas. One is shown at a time.
class ScreenUi : public Component {
public:
    ScreenName screenName = ScreenName::Menu;

    virtual void initialize(UiManager& manager) { uiManager = manager; }
    virtual void activeScreen() { object().setActive(true); }
    virtual void deactivateScreen() { object().setActive(false); }

protected:
    Ref<UiManager> uiManager;
};

/// The run's own screen, which only shows.
class Ingame : public ScreenUi {
public:
    void initialize(UiManager& manager) override {
        ScreenUi::initialize(manager);
        screenName = ScreenName::InGame;
    }
};

/// A sum that rises under a counter and fades when it changes, so that a payment shows on every counter that it
/// reaches: the coins paid are gems too.
class CounterChange : public Component {
public:
    Ref<ui::Label> label;
    /// Takes the colour of a gain or of a loss.
    Ref<ui::Image> ground;
    Ref<ui::Group> group;
    Colour gain, loss;

    void show(int change, float delay);

private:
    Tween rising;
};

/// The coins: the shell's money.
class CoinDisplay : public funfair::CoinDisplay {
public:
    Ref<CounterChange> change;

    void initialize() { updateDisplay(); }
    void updateDisplay();
    /// Shows the money after a payment of `value`, and the sum under the counter.
    void showPaid(int value);
};

/// The gems, with the shop's button and its plus badge.
class DiamondDisplay : public funfair::CoinDisplay {
public:
    Ref<ui::Button> shopButton;
    Ref<Object> addBadge;
    Ref<CounterChange> change;

    /// Shows the gems held, and follows every change of them, coins' included.
    void initialize();
    /// Opens the shop, but only at the end of the road, during the last fight.
    void onShop();

private:
    void onCreate() override;
    void follow(int from, int to, float delay);
};

/// The game's canvas: its screens, one at a time, the two counters, the key banner and the home button.
class UiManager : public Component {
    void onCreate() override { instance.set(*this); }

public:
    static inline SoleInstance<UiManager> instance;

    Ref<ui::Box> recAdAudio;
    Ref<CoinDisplay> coinDisplay;
    Ref<DiamondDisplay> gemDisplay;
    Ref<GiftUi> giftUI;
    std::vector<Ref<ScreenUi>> screens;
    Ref<ui::Canvas> canvas;
    bool isShop = false;
    Ref<ui::Button> homeButtonOfCanvas;
    Ref<ShopController> shop;

    void initialize();
    /// Hides every screen, then shows the last of that name again, so its showing steps rerun.
    ScreenUi* showScreen(ScreenName name);
    template <class T>
    T* showScreen(ScreenName name) {
        ScreenUi* shown = showScreen(name);
        return shown ? shown->object().get<T>().get() : nullptr;
    }
    template <class T>
    T* getScreen(ScreenName name) {
        ScreenUi* found = nullptr;
        for (const auto& screen : screens) {
            if (screen->screenName == name) found = screen.get();
        }
        return found ? found->object().get<T>().get() : nullptr;
    }
};

}  // namespace funfair::crowd_runner
