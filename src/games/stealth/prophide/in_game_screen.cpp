#include "games/stealth/prophide/in_game_screen.h"

#include "games/stealth/prophide/camera_controller.h"
#include "shell/shell.h"

namespace funfair::HN {

void InGameScreen::initialize(UIController& owner) {
    ScreenUI::initialize(owner);
    screenName = ScreenName::InGameScreen;
    endHideBnt->onClick.add(this, &InGameScreen::EndHide);
    showPlayerBnt->onClick.add(this, &InGameScreen::viewPlayer);
    showBossBnt->onClick.add(this, &InGameScreen::viewBoss);
    joystick->object().setActive(false);
}

void InGameScreen::activate() {
    ScreenUI::activate();
    joystick->object().setActive(true);
    TimeObj->setActive(true);
    fill->fillAmount = 1;
    timeHide = kHideSeconds;
    timeTxt->text = fmt::format("{}", static_cast<int>(kHideSeconds));
    isActive = true;
    for (Object* hidden : {&showBossBnt->object(), &showPlayerBnt->object(), barTut.get(), rec.get(), tapTut.get(),
                           BGTut.get(), seekTxt.get()}) {
        hidden->setActive(false);
    }
    endHideBnt->object().setActive(GameManager::idTut.get() != 0);
}

void InGameScreen::onFrame() {
    if (!isActive) return;
    timeHide -= Time::delta();
    if (timeHide <= 0) {
        timeHide = 0;
        isActive = false;
        offTime();
    }
    fill->fillAmount = timeHide / kHideSeconds;
    timeTxt->text = fmt::format("{}S", static_cast<int>(timeHide));
}

void InGameScreen::stopCountdown() {
    isActive = false;
    joystick->object().setActive(false);
    endHideBnt->object().setActive(false);
    TimeObj->setActive(false);
    tapTut->setActive(false);
    seekTxt->setActive(true);
}

void InGameScreen::EndHide() {
    BGTut->setActive(false);
    stopCountdown();
    GameManager::instance->EndHide(true);
    AudioController::instance->playOneShot("button_click", 1);
}

void InGameScreen::offTime() {
    stopCountdown();
    GameManager::instance->EndHide(false);
}

void InGameScreen::viewBoss() {
    showBossBnt->object().setActive(false);
    showPlayerBnt->object().setActive(true);
    GameManager::instance->cameraController->folowBoss();
    AudioController::instance->playOneShot("button_click", 1);
}

void InGameScreen::viewPlayer() {
    showBossBnt->object().setActive(true);
    showPlayerBnt->object().setActive(false);
    GameManager::instance->cameraController->folowPlayer();
    rec->setActive(false);
    AudioController::instance->playOneShot("button_click", 1);
}

void InGameScreen::OnActionTut() {
    // A jump that lands after the clock ran out must not hint at ending the hide over the seek.
    if (GameManager::instance->hasHideEnded()) return;
    endHideBnt->object().setActive(true);
    BGTut->setActive(true);
    tapTut->setActive(true);
}

}  // namespace funfair::HN
