#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "shell/controls/touch_pad.h"

namespace funfair::VanTorTab {

class UpgradeBtn;
class VantorTabGameManager;
class VantorTabUIManager;

/// A screen of the game's own.
class ScreenUI : public Component {
public:
    Ref<VantorTabUIManager> uiManager;

    virtual void Initialize(VantorTabUIManager& manager) { uiManager = manager; }
    virtual void Active() { object().setActive(true); }
    virtual void Deactive() { object().setActive(false); }
};

/// What is on the screen during play: the look pad, the crosshair, the ammunition, the money and the level.
class ScreenInGame : public ScreenUI {
public:
    Ref<ui::Button> playButton;
    Ref<TouchPad> touchPad;
    Ref<ui::Label> countTxt, monneyTxt, level;
    /// The crosshair.
    Ref<Animator> pointAtk;
    /// Shown over the screen when the player is caught.
    Ref<Object> die;
    /// Tells a newcomer how to play, until the first touch.
    Ref<Object> hint;

    void Initialize(VantorTabUIManager& manager) override;
    void OnPlayBtn();
    void UpdateCount();
    void ResetLevel();
    void SetGoldText(int startValue, int endValue, float delayTime);

private:
    static constexpr float kCountSeconds = 1;
    static constexpr float kCountDelay = 0.2f;
};

/// A popup of the game's own.
class PopupUI : public Component {
public:
    Ref<VantorTabUIManager> uiManager;
    Callback<> onClose;

    virtual void Initialize(VantorTabUIManager& manager) { uiManager = manager; }
    virtual void Show(Callback<> close);
    /// Runs the close action once.
    virtual void Hide();
};

/// Offers two of the four upgrades before each level. Closing it starts the level.
class UpgradePopup : public PopupUI {
public:
    /// Those it may offer.
    std::vector<Ref<UpgradeBtn>> upgradeBtns;
    Ref<UpgradeBtn> damgeUpgrade, timeShootUpgrade, reloadUpgrade, totalUpgrade;
    Ref<ui::Button> closeBtn;

    void Initialize(VantorTabUIManager& manager) override;
    void Show(Callback<> close) override;
    void DeactiveBtn();
    /// Raises each price by what its level has added since the template's.
    void ResetLevel();
    /// Rewrites the four buttons' texts and looks.
    void UpdateLevel();
    std::array<Ref<UpgradeBtn>, 4> all() const { return {damgeUpgrade, timeShootUpgrade, reloadUpgrade, totalUpgrade}; }

private:
    void showOne(UpgradeBtn& button);
};

/// Finds the game's screens and popups by their class.
class VantorTabUIManager : public Component {
public:
    static inline Ref<VantorTabUIManager> Instance;

    Ref<ui::Canvas> canvas;
    /// Where an audio advertisement shows its icon.
    Ref<ui::Box> posAudio;
    std::vector<Ref<ScreenUI>> screens;
    std::vector<Ref<PopupUI>> popups;
    Ref<VantorTabGameManager> gameManager;

    void Initialize(VantorTabGameManager& manager);
    void ResetUILevel();
    /// Below 10000 as it is, then in thousands, millions and billions: 10K, 2M.
    static std::string ConvertMoneyToString(long long money);

    /// Shows the screens that are a T and hides the others. The last T, or none.
    template <class T>
    Ref<T> ActiveScreen() {
        Ref<T> found;
        for (const auto& screen : screens) {
            T* as = dynamic_cast<T*>(screen.get());
            as ? screen->Active() : screen->Deactive();
            if (as) found = *as;
        }
        return found;
    }
    template <class T>
    Ref<T> GetScreen() const {
        for (const auto& screen : screens) {
            if (T* as = dynamic_cast<T*>(screen.get())) return *as;
        }
        return {};
    }
    template <class T>
    Ref<T> ShowPopup(Callback<> close) {
        Ref<T> found;
        for (const auto& popup : popups) {
            if (T* as = dynamic_cast<T*>(popup.get())) {
                as->Show(close);
                found = *as;
            }
        }
        return found;
    }
    template <class T>
    Ref<T> GetPopup() const {
        Ref<T> found;
        for (const auto& popup : popups) {
            if (T* as = dynamic_cast<T*>(popup.get())) found = *as;
        }
        return found;
    }

private:
    void onCreate() override { Instance = this; }
};

}  // namespace funfair::VanTorTab
