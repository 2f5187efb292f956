#include "games/stealth/prophide/sign_board.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "games/stealth/prophide/ally_controller.h"
#include "games/stealth/prophide/boss_controller.h"
#include "games/stealth/prophide/camera_controller.h"
#include "games/stealth/prophide/game_manager.h"
#include "games/stealth/prophide/in_game_screen.h"
#include "games/stealth/prophide/item_controller.h"
#include "games/stealth/prophide/level_controller.h"
#include "games/stealth/prophide/menu_screen.h"
#include "games/stealth/prophide/player_controller.h"
#include "games/stealth/prophide/tag_on_screen.h"
#include "shell/level/level_life.h"
#include "shell/root/shell_ui.h"

namespace funfair::prophide {

std::vector<Rect> shownBoardsOf(const Object& map, ZoneState kind) {
    std::vector<Rect> boards;
    for (const Ref<SignBoard>& sign : map.getAllInChildren<SignBoard>()) {
        if (sign->zone != kind || !sign->board->isActiveInTree()) continue;
        if (const auto box = sign->board->get<ui::Box>()) boards.push_back(box->screenRect());
    }
    return boards;
}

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
        if (sign.overlaps(button->screenRect().grown(kButtonMargin))) return true;
    }
    return false;
}

bool SignBoard::isUnderNotice(const GameManager& game) const {
    if (!board->isActive() || !game.uiController) return false;
    const InGameScreen* screen = game.uiController->findScreen<InGameScreen>(ScreenName::InGameScreen);
    if (!screen || !screen->seekingNotice) return false;
    const Rect sign = board->get<ui::Box>()->screenRect();
    // The sign of the place the player's item belongs in gives way under the clock as every other does: the clock
    // faded over it read as the clock going out. The reminder under the player names that place meanwhile.
    for (const Ref<Object>& words : {screen->seekingNotice, screen->caughtNotice, screen->passedNotice,
                                     screen->lostText->object().parent(), screen->timeGroup, screen->reminder}) {
        if (!words || !words->isActiveInTree()) continue;
        // The reminder moves with the player, and stands where it stands on this screen: a board it only came near
        // faded for nothing, just above or below it, as the player walked.
        const float margin = words == screen->reminder ? 0.0f : kWordsMargin;
        for (const Ref<ui::Box>& part : words->getAllInChildren<ui::Box>()) {
            if (sign.overlaps(part->screenRect().grown(margin))) return true;
        }
    }
    return false;
}

bool SignBoard::isOverTheFound(const GameManager& game) const {
    const Ref<Camera> camera = Camera::main();
    if (!board->isActive() || !camera || !game.cameraController || !game.levelController ||
        !game.levelController->bossController) {
        return false;
    }
    // Through the hide and the seek, the dino and the player's toy; through the loss, the found player's toy or its
    // copy.
    const InGameScreen* screen =
        game.uiController ? game.uiController->findScreen<InGameScreen>(ScreenName::InGameScreen) : nullptr;
    const bool isPlayerShown = game.playerController && screen && screen->object().isActiveInTree();
    const Ref<Object> found = game.cameraController->found() ? game.cameraController->found()
                              : isPlayerShown                ? Ref<Object>(game.playerController->object())
                                                             : nullptr;
    if (!found) return false;
    const Rect near = board->get<ui::Box>()->screenRect().grown(kWordsMargin);
    const Vec3 across = camera->object().rotation() * axis::right;
    // Each body as a few points up its middle and across its sides: its feet, its middle and its head.
    const auto isCovered = [&](Vec3 feet, float height, float halfWidth) {
        for (float up = 0; up <= height; up += height / 2) {
            for (float side = -halfWidth; side <= halfWidth; side += halfWidth) {
                const Vec3 seen = camera->worldToViewport(feet + Vec3(0, up, 0) + across * side);
                if (seen.z > 0 && near.contains(Vec2(seen) * Screen::size())) return true;
            }
        }
        return false;
    };
    return (found->isActiveInTree() && isCovered(found->position(), kFoundHeight, kFoundHalfWidth)) ||
           isCovered(game.levelController->bossController->object().position(), kDinoHeight, kDinoHalfWidth);
}

bool SignBoard::isOverAWalkingAlly(const GameManager& game) const {
    const Ref<Camera> camera = Camera::main();
    if (!board->isActive() || !camera || !game.levelController) return false;
    // With no margin: the allies stand about the signs in the wait, and a board faded for one that only passes near
    // would not be read.
    const Rect near = board->get<ui::Box>()->screenRect();
    const Vec3 across = camera->object().rotation() * axis::right;
    for (const Ref<AllyController>& ally : game.levelController->allyControllers) {
        // Only while it is a character: settled as its toy, it stands in the place that the board names.
        if (!ally || !ally->animator || !ally->animator->object().isActiveInTree()) continue;
        const Vec3 feet = ally->object().position();
        for (float up = 0; up <= kFoundHeight; up += kFoundHeight / 2) {
            for (float side = -kFoundHalfWidth; side <= kFoundHalfWidth; side += kFoundHalfWidth) {
                const Vec3 seen = camera->worldToViewport(feet + Vec3(0, up, 0) + across * side);
                if (seen.z > 0 && near.contains(Vec2(seen) * Screen::size())) return true;
            }
        }
    }
    return false;
}

bool SignBoard::isUnderYou(const GameManager& game) const {
    if (!board->isActive() || !game.playerController) return false;
    const PlayerController& player = *game.playerController;
    std::vector<Rect> marks;
    if (player.lessonUi) {
        if (const Ref<TagOnScreen> you = player.lessonUi->getInChildren<TagOnScreen>()) {
            if (const auto on = you->screenRect()) marks.push_back(*on);
        }
    }
    if (player.disguiseBadge && player.disguiseBadge->isActiveInTree()) {
        marks.push_back(player.disguiseBadge->get<ui::Box>()->screenRect());
    }
    const Rect sign = board->get<ui::Box>()->screenRect();
    return std::ranges::any_of(marks, [&](const Rect& on) { return sign.overlaps(on); });
}

bool SignBoard::isCut() const {
    if (!board->isActive()) return false;
    const Rect sign = board->get<ui::Box>()->screenRect();
    const Vec2 size = Screen::size();
    if (sign.min.x < 0 || sign.max.x > size.x || sign.min.y < lowestOnScreen || sign.max.y > size.y) return true;
    // The home button in the corner cuts it as the screen's edge does.
    const ShellUi* shell = ShellUi::instance.get();
    return shell && shell->homeButton && shell->homeButton->object().isActiveInTree() &&
           sign.overlaps(shell->homeButton->box().screenRect());
}

void SignBoard::onLateFrame() {
    const Ref<Camera> camera = Camera::main();
    const bool above = camera && camera->object().position().y >= object().position().y + cameraHeight;
    if (board->isActive() != above) board->setActive(above);
    // Grown first, so that whatever it is measured against below sees it as it is drawn.
    if (!madeScale_) madeScale_ = board->localScale();
    if (camera && keepsSizeBeyond > 0) {
        const float away = glm::distance(camera->object().position(), object().position());
        board->setLocalScale(*madeScale_ * std::max(1.0f, away / keepsSizeBeyond));
    }
    const GameManager* game = GameManager::instance.get();
    if (!fade || !game) return;
    // A sign stays to be read as the player walks by it, or up to it: it fades only where it would stand over the
    // player's toy, or under the words and marks below. Faded for a player who only passed near, the room's names
    // went out one by one as the player walked about.
    isUnderWords_ = isUnderNotice(*game);
    // Once the level is told to the shell, its panel stands over the room: a board drawn over its dimmer showed
    // through the panel's corner.
    // So does the lesson's panel at the start, whose dimmer the boards were drawn over.
    const MenuScreen* menu =
        game->uiController ? game->uiController->findScreen<MenuScreen>(ScreenName::MenuScreen) : nullptr;
    const bool isUnderPanel = (LevelLife::instance && LevelLife::instance->isReported()) ||
                              (menu && menu->newGameLesson && menu->newGameLesson->isActiveInTree());
    // While the wait's line says to read the signs, they stay whole over the allies walking in: drawn over whatever
    // stands before them, an ally passes beneath a sign rather than fade it just as it is to be read.
    const bool isRead = menu && menu->waitTip && menu->waitTip->isActiveInTree();
    if (const auto canvas = board->get<ui::Canvas>()) canvas->onTop = isRead;
    const bool isOverBody = isOverTheFound(*game) || isUnderPanel;
    const bool isOverTheLoss = isOverBody || isCut();
    const bool isUnderTheTag = isUnderYou(*game);
    // Over the player or the dino it goes whole, since even a faded board veils what it stands over; over an ally
    // that walks by it fades, as it does for the player passing, so that the ally shows through and the board is
    // still read.
    float wanted = isOverBody ? 0.0f
                   : isUnderWords_ || isOverTheLoss || isUnderViewButton(*game) || isUnderTheTag ||
                           (!isRead && isOverAWalkingAlly(*game))
                       ? kFadedAlpha
                       : 1.0f;
    // It comes back only once it has been clear for a moment: a board at the edge of the home button or of YOU as the
    // view drifts went solid and faded by turns, and read as flickering.
    if (wanted > heldWanted_) {
        solidWait_ += Time::delta();
        if (solidWait_ < kHoldSeconds) {
            wanted = heldWanted_;
        } else {
            heldWanted_ = wanted;
        }
    } else {
        heldWanted_ = wanted;
        solidWait_ = 0;
    }
    fade->alpha += (wanted - fade->alpha) * std::min(1.0f, kFadePerSecond * Time::delta());
    // Under words it goes at once, YOU's too: for a moment words would stand over words, or a sign over the loss.
    if (isUnderWords_ || isOverTheLoss || isUnderTheTag) fade->alpha = std::min(fade->alpha, kFadedAlpha);
    if (isUnderPanel) fade->alpha = 0;
}

}  // namespace funfair::prophide
