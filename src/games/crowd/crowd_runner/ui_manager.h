#pragma once

#include <vector>

#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "shell/util/sole_instance.h"
#include "shell/widgets/coin_display.h"

namespace funfair::MCR {

enum class ScreenName { MENU, INGAME, BATTLE, ENDGAME, SLIMEGAME, GAMEOPTION, NEXTSKILL };

class UIManager;
class GiftUI;
class ShopControler;

/// A screen of the game's canvas. One is shown at a time.
class ScreenUI : public Component {
public:
    ScreenName screenName = ScreenName::MENU;

    virtual void initialize(UIManager& manager) { uiManager = manager; }
    virtual void ActiveScreen() { object().setActive(true); }
    virtual void DeactiveScreen() { object().setActive(false); }

protected:
    Ref<UIManager> uiManager;
};

/// The run's own screen, which only shows.
class Ingame : public ScreenUI {
public:
    void initialize(UIManager& manager) override {
        ScreenUI::initialize(manager);
        screenName = ScreenName::INGAME;
    }
};

/// The coins: the shell's money.
class CoinDisplay : public funfair::CoinDisplay {
public:
    void initialize() { UpdateDisplay(); }
    void UpdateDisplay();
};

/// The gems, with the shop's button and its plus badge.
class DiamondDisplay : public funfair::CoinDisplay {
public:
    Ref<ui::Button> bntOnShop;
    Ref<Object> Add;

    /// Shows the gems held, and follows every change of them, coins' included.
    void initialize();
    /// Opens the shop, but only at the end of the road, during the last fight.
    void OnShop();

private:
    void onCreate() override;
};

/// The game's canvas: its screens, one at a time, the two counters, the key banner and the home button.
class UIManager : public Component {
    void onCreate() override { instance.set(*this); }

public:
    static inline SoleInstance<UIManager> instance;

    Ref<ui::Box> recAdAudio;
    Ref<CoinDisplay> coinDisplay;
    Ref<DiamondDisplay> GemDisplay;
    Ref<GiftUI> giftUI;
    std::vector<Ref<ScreenUI>> screens;
    Ref<ui::Canvas> canvas;
    bool isShop = false;
    Ref<ui::Button> btnHome;
    Ref<ShopControler> shop;

    void initialize();
    /// Hides every screen, then shows the last of that name again, so its showing steps rerun.
    ScreenUI* ShowScreen(ScreenName name);
    template <class T>
    T* ShowScreen(ScreenName name) {
        ScreenUI* shown = ShowScreen(name);
        return shown ? shown->object().get<T>().get() : nullptr;
    }
    template <class T>
    T* GetScreen(ScreenName name) {
        ScreenUI* found = nullptr;
        for (const auto& screen : screens) {
            if (screen->screenName == name) found = screen.get();
        }
        return found ? found->object().get<T>().get() : nullptr;
    }
};

}  // namespace funfair::MCR
