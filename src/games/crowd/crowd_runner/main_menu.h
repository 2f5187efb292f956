#pragma once

#include <array>

#include "engine/ui/touch_area.h"
#include "games/crowd/crowd_runner/ui_manager.h"

namespace funfair::MCR {

class ShopControler;
class GameOption;
class OfflineEarning;
class LuckySpin;

/// The settings panel: music and vibration switches, a rating, and a close button.
class SettingCtrl : public Component {
public:
    Ref<ui::Button> audioButton, vibrationButton, rattingButton, closeButton;
    Ref<ui::Label> audioState, vibrationState;
    bool isTurnMusicOn = true;
    bool isTurnVibrationOn = true;

    void SettingMusic();
    void SettingVibration();
    void CloseOnClick();
    void Ratting();

private:
    void onFirstFrame() override;
    void onEnable() override;
    void show();
};

/// The screen over a built level: a press on its start area starts the run.
class MainMenu : public ScreenUI {
public:
    Ref<ui::TouchArea> startButton;
    Ref<ui::Button> settingButton, removeAdsBtn, restoreBtn, bntShop;
    Ref<ShopControler> ShopPanel;
    Ref<ui::Button> openLuckySpinBtn;
    Ref<LuckySpin> luckySpin;
    Ref<GameOption> gameOption;
    Ref<OfflineEarning> offlineEarning;
    /// The settings panel's parent.
    Ref<Object> settingPanel;
    Ref<Object> tutorialDrag;
    /// The buttons that open the tower mode.
    std::vector<Ref<ui::Button>> minigameBtn;

    /// The developer's panel, which only the key "t" opens.
    Ref<Object> testPanel;
    /// The heading, which says what a backward road asks and what a normal one does.
    Ref<ui::Label> title;
    std::array<std::string, 2> titles;

    void initialize(UIManager& manager) override;
    void ActiveScreen() override;
    /// From the second level of the run on, shows the run options, a page further.
    void NextOption();
    void OnClickPlay();
    void SettingOnClick();
    void OpenSpin();
    void OnShop();
    void RemoveAds();
    void Restore();
    /// Puts the run away for the tower mode.
    void PlayMiniGame();

private:
    bool offlineChecked_ = false;
    /// The developer's keys: "b" switches normal roads on or off and builds again, "t" shows the test panel.
    void onFrame() override;
};

}  // namespace funfair::MCR
