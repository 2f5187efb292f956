#include "games/stealth/prophide/sign_board.h"

#include "engine/render/camera.h"
#include "games/stealth/prophide/game_manager.h"
#include "games/stealth/prophide/in_game_screen.h"
#include "games/stealth/prophide/player_controller.h"

namespace funfair::prophide {

bool SignBoard::isUnderViewButton(const GameManager& game) const {
    if (!board->isActive() || !game.uiController) return false;
    const InGameScreen* screen = game.uiController->findScreen<InGameScreen>(ScreenName::InGameScreen);
    if (!screen || !screen->showPlayerButton) return false;
    // Each button with its line of text under it.
    std::vector<Ref<ui::Box>> buttons;
    for (const auto& button : {screen->showPlayerButton, screen->showBossButton}) {
        buttons.push_back(button->object().get<ui::Box>());
        for (const auto& part : button->object().children()) {
            if (const auto box = part->get<ui::Box>()) buttons.push_back(box);
        }
    }
    const Rect sign = board->get<ui::Box>()->screenRect();
    for (const Ref<ui::Box>& button : buttons) {
        if (!button->object().isActiveInTree()) continue;
        const Rect near = button->screenRect();
        if (sign.max.x > near.min.x - kButtonMargin && sign.min.x < near.max.x + kButtonMargin &&
            sign.max.y > near.min.y - kButtonMargin && sign.min.y < near.max.y + kButtonMargin) {
            return true;
        }
    }
    return false;
}

bool SignBoard::isUnderNotice(const GameManager& game) const {
    if (!board->isActive() || !game.uiController) return false;
    const InGameScreen* screen = game.uiController->findScreen<InGameScreen>(ScreenName::InGameScreen);
    if (!screen || !screen->seekingNotice) return false;
    const Rect sign = board->get<ui::Box>()->screenRect();
    for (const Ref<Object>& words :
         {screen->seekingNotice, screen->caughtNotice, screen->passedNotice, screen->lostText->object().parent()}) {
        if (!words->isActiveInTree()) continue;
        for (const Ref<ui::Box>& part : words->getAllInChildren<ui::Box>()) {
            const Rect on = part->screenRect();
            if (sign.max.x > on.min.x - kWordsMargin && sign.min.x < on.max.x + kWordsMargin &&
                sign.max.y > on.min.y - kWordsMargin && sign.min.y < on.max.y + kWordsMargin) {
                return true;
            }
        }
    }
    return false;
}

void SignBoard::onLateFrame() {
    const Ref<Camera> camera = Camera::main();
    const bool above = camera && camera->object().position().y >= object().position().y + cameraHeight;
    if (board->isActive() != above) board->setActive(above);
    const GameManager* game = GameManager::instance.get();
    if (!fade || !game) return;
    const bool isPassed = game->playerController && maths::flatDistance(game->playerController->object().position(),
                                                                        object().position()) < kPlayerClearance;
    isUnderWords_ = isUnderNotice(*game);
    const float wanted = isPassed || isUnderWords_ || isUnderViewButton(*game) ? kFadedAlpha : 1.0f;
    fade->alpha += (wanted - fade->alpha) * std::min(1.0f, kFadePerSecond * Time::delta());
    // Under words it goes at once: for a moment words would stand over words.
    if (isUnderWords_) fade->alpha = std::min(fade->alpha, kFadedAlpha);
}

}  // namespace funfair::prophide
