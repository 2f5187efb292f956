#pragma once

#include <array>

#include "engine/ui/touch_area.h"
#include "games/crowd/crowd_runner/ui_manager.h"

namespace funfair::crowd_runner {

class ShopController;
class GameOption;
class OfflineEarning;
class LuckySpin;

/// The settings panel: music and vibration switches, a rating, and a close button.
class SettingController : public Component {
public:
    Ref<ui::Button> audioButton, vibrationButton, rattingButton, closeButton;
    Ref<ui::Label> audioState, vibrationState;
    bool isTurnMusicOn = true;
    bool isTurnVibrationOn = true;

    void settingMusic();
    void settingVibration();
    void closeOnClick();
    void rating();

private:
    void onFirstFrame() override;
    void onEnable() override;
    void show();
};

/// The screen over a built level: a press on its start area starts the run.
class MainMenu : public ScreenUi {
public:
    Ref<ui::TouchArea> startButton;
    Ref<ui::Button> settingButton, removeAdsButton, restoreButton, shopOpenButton;
    Ref<ShopController> ShopPanel;
    Ref<ui::Button> openLuckySpinButton;
    Ref<LuckySpin> luckySpin;
    Ref<GameOption> gameOption;
    Ref<OfflineEarning> offlineEarning;
    /// The settings panel's parent.
    Ref<Object> settingPanel;
    Ref<Object> tutorialDrag;
    /// The buttons that open the tower mode.
    std::vector<Ref<ui::Button>> minigameButton;

    /// The developer's panel, which only the key "t" opens.
    Ref<Object> testPanel;
    /// The heading, which says what a backward road asks and what a normal one does.
    Ref<ui::Label> title;
    std::array<std::string, 2> titles;

    void initialize(UiManager& manager) override;
    void activeScreen() override;
    /// From the second level of the run on, shows the run options, a page further.
    void nextOption();
    void onClickPlay();
    void settingOnClick();
    void openSpin();
    void onShop();
    void removeAds();
    void restore();
    /// Puts the run away for the tower mode.
    void playMiniGame();

private:
    bool offlineChecked_ = false;
    /// The developer's keys: "b" switches normal roads on or off and builds again, "t" shows the test panel.
    void onFrame() override;
};

}  // namespace funfair::crowd_runner
