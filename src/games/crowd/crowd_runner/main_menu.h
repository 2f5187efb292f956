#pragma once

#include "engine/ui/touch_area.h"
#include "games/crowd/crowd_runner/ui_manager.h"

namespace funfair::MCR {

class ShopControler;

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
    /// The settings panel's parent.
    Ref<Object> settingPanel;
    Ref<Object> tutorialDrag;

    void Initialize(UIManager& manager) override;
    void ActiveScreen() override;
    void OnClickPlay();
    void SettingOnClick();
    void OnShop();
    void RemoveAds();
    void Restore();
};

}  // namespace funfair::MCR
