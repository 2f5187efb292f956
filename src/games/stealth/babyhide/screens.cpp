#include "games/stealth/babyhide/screens.h"

#include "engine/input/input.h"
#include "games/stealth/babyhide/game.h"
#include "games/stealth/babyhide/keys.h"
#include "games/stealth/babyhide/sound.h"

namespace funfair::BHAS {
namespace {

const Colour kCaught{1, 0, 0, 1};

}  // namespace

void BHAS_UIManager::onFirstFrame() {
    joystickParent->setActive(false);
    tapToPlay->onClick.add(this, &BHAS_UIManager::TapToPlay);
    tutorialBtn_1->onClick.add(this, &BHAS_UIManager::Tutorial_1);
}

void BHAS_UIManager::TapToPlay() {
    BHAS_GameController& game = *BHAS_GameController::instance;
    if (game.state != kBeforePlay) return;
    game.StartGame();
    tapToPlay->object().setActive(false);
    attackPoint->setActive(true);
    joystickParent->setActive(true);
    ShowTutorial();
    if (hint) hint->setActive(!isTutorialOpen());
}

void BHAS_UIManager::ShowTutorial() {
    if (Keys::ShowTutorial.get() != 0) {
        tutorialPanel->setActive(false);
        return;
    }
    tutorialPanel->setActive(true);
    Keys::ShowTutorial.set(1);
}

void BHAS_UIManager::Tutorial_1() {
    tutorialBtn_1->object().setActive(false);
    tutorial_2->setActive(true);
}

void BHAS_UIManager::ResetSkull() {
    const BHAS_GameController& game = *BHAS_GameController::instance;
    const int count = game.mapManager->curMap ? game.mapManager->curMap->enemyAmount : 0;
    for (int i = 0; i < count; ++i) {
        Object& skull = instantiate(skullPrefab, skullListTf);
        skulls.emplace_back(skull.getInChildren<ui::Image>());
    }
}

void BHAS_UIManager::UpdateSkull() {
    const BHAS_MapController& map = *BHAS_GameController::instance->mapManager->curMap;
    const int last = std::min(static_cast<int>(skulls.size()) - map.enemyAmount, static_cast<int>(skulls.size()) - 1);
    for (int i = 0; i <= last; ++i) {
        if (skulls[i]) skulls[i]->colour = kCaught;
    }
}

std::string BHAS_UIManager::timeOf(int time) {
    const int minutes = time / 60;
    const int rest = time % 60;
    const char* separator = rest > 9 ? ":" : ":0";
    return time >= 600 ? fmt::format("{}{}{}", minutes, separator, rest)
                       : fmt::format("0{}{}{}", minutes, separator, rest);
}

void BHAS_UIManager::UpdateTime(int time) {
    if (time <= kHurrySeconds) {
        const BHAS_SoundManager& sound = *BHAS_GameController::instance->soundManager;
        BHAS_GameController::instance->soundManager->playSoundFx(sound.effTimeOut);
        timeText->object().setActive(true);
        timeText->colour = kCaught;
        blinking = run(blink());
    }
    timeText->text = timeOf(time);
}

Routine BHAS_UIManager::blink() {
    co_await seconds(kBlinkSeconds);
    timeText->object().setActive(false);
}

void BHAS_Tutorial_2::onFrame() {
    for (const Touch& touch : Input::touches()) {
        if (touch.phase == TouchPhase::Began) {
            tutorialPanel->setActive(false);
            return;
        }
    }
}

Routine BHAS_TapToPlay::pulse() {
    while (true) {
        co_await tween::scale(object(), Vec3(kLarge), 0.5f);
        co_await tween::scale(object(), Vec3(kSmall), 0.8f);
    }
}

}  // namespace funfair::BHAS
