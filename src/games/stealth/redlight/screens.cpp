#include "games/stealth/redlight/screens.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "games/stealth/redlight/content/parts.h"
#include "games/stealth/redlight/game_manager.h"
#include "games/stealth/redlight/level_manager.h"

namespace funfair::redlight {
namespace {

constexpr float kPressedHintScale = 0.88f;
/// The screen's pixels between the top of the player's runner, or of its bump's word, and the line of the hint to
/// steer, which stands over them.
constexpr float kSteerHintGap = 12;

}  // namespace

void Screens::onFirstFrame() {
    showStartScreen();
    showHint(false);
    // Until the race starts the runner cannot be steered: a ring under the finger whose knob would not follow it
    // would look like a stick that does not work.
    stick->setActive(false);
    AdAudioHelper::show(object().get<ui::Canvas>(), audioAdPlace);
}

void Screens::onFrame() {
    if (steerHint->isActive()) placeSteerHint();
    // While the camera swoops down a press is not yet a run: the hint gives under it, so that the press reads as seen
    // rather than ignored.
    if (!hint->isActive()) return;
    const bool isPressedEarly = !LevelLife::instance->isPlaying() && Input::isHeld();
    hint->setLocalScale(isPressedEarly ? kPressedHintScale : 1.0f);
}

void Screens::onLateFrame() {
    // The hint to steer asks the runner to move: it goes the moment the doll begins to turn, whether the runner still
    // pushes against what blocks it or has let go, late, once the light has taken its turn for the frame.
    if (steerHint->isActive() && !timer->isSafeToMove()) showSteerHint(false);
}

void Screens::placeSteerHint() {
    const Ref<Camera> camera = Camera::main();
    const Ref<ui::Label> line = steerHint->getInChildren<ui::Label>();
    if (!camera || !line) return;
    const Player& player = *GameManager::instance->player;
    Bounds runner;
    for (const auto& mesh : player.object().getAllInChildren<MeshRenderer>()) runner.include(mesh->bounds());
    const std::optional<Rect> drawn = camera->screenRectOf(runner);
    if (!drawn) return;
    float top = drawn->max.y;
    if (const std::optional<Rect> bump = fieldWordShownAt(*camera, *player.bumpWord)) top = std::max(top, bump->max.y);
    const Rect shown = line->object().get<ui::Box>()->screenRect();
    const Rect screen = object().get<ui::Box>()->screenRect();
    const float half = shown.size().x / 2;
    const float middle = camera->worldToScreen(player.object().position()).x;
    const Vec2 goal(std::clamp(middle, screen.min.x + half, std::max(screen.min.x + half, screen.max.x - half)),
                    top + kSteerHintGap + shown.size().y / 2);
    ui::Box& box = *steerHint->get<ui::Box>();
    const std::optional<Vec2> from = box.fromScreen(shown.centre());
    const std::optional<Vec2> to = box.fromScreen(goal);
    if (from && to) box.setAnchoredPosition(box.anchoredPosition() + (*to - *from));
}

void Screens::showHint(bool state) {
    hint->setActive(state);
    placeNotices();
}

void Screens::showSteerHint(bool state) {
    steerHint->setActive(state);
    if (state) placeSteerHint();
    placeNotices();
}

void Screens::placeNotices() {
    const bool isHintShown = hint->isActive() || steerHint->isActive();
    for (const auto& notice : {shieldOnNotice, shieldUsedNotice, speedOnNotice, invisibleOnNotice}) {
        ui::Box& box = *notice->get<ui::Box>();
        if (!noticesLowAt_) noticesLowAt_ = box.anchoredPosition().y;
        box.setAnchoredPosition({box.anchoredPosition().x, *noticesLowAt_ + (isHintShown ? noticesOverHint : 0)});
    }
}

void Screens::showStartScreen() {
    startScreen->object().setActive(true);
    playerCounter->object().parent()->setActive(true);
}

void Screens::startRace() {
    showHint(true);
    stick->setActive(true);
    timer->start();
}

void Screens::showMovedOnRed() {
    showHint(false);
    showSteerHint(false);
    movedNotice->setActive(true);
}

void Screens::showFinished() {
    showHint(false);
    showSteerHint(false);
    // Nothing is steered any more, and the light no longer concerns the runner.
    stick->setActive(false);
    timer->showLight(false);
    // A booster held unused stays held for the next race, but it has nothing left to do in this one, and its button
    // stood over the runners at the line and over the banner's end.
    const Booster& booster = *GameManager::instance->booster;
    if (booster.skillButton) booster.skillButton->object().setActive(false);
    finishedNotice->setActive(true);
}

void Screens::showShield(bool isOn, bool isUsed) {
    shieldOnNotice->setActive(isOn && !isUsed);
    shieldUsedNotice->setActive(isUsed);
}

void Screens::showLasting(PlayerState state) {
    speedOnNotice->setActive(state == PlayerState::Speed);
    invisibleOnNotice->setActive(state == PlayerState::Invisible);
}

void Screens::updateCount() {
    playerCounter->text = std::to_string(LevelManager::instance->runnerCount);
}

void Screens::showPlayHud(bool shown) {
    timer->face->setActive(shown);
    playerCounter->object().parent()->setActive(shown);
    stick->setActive(shown);
    movedNotice->setActive(false);
    finishedNotice->setActive(false);
    if (!shown) showShield(false, false);
    // The speed lasts for the level, through a second chance.
    showLasting(shown ? GameManager::instance->player->playerState : PlayerState::None);
    // A level that ends before the first run would leave the hint over the panel.
    if (!shown) {
        showHint(false);
        showSteerHint(false);
    }
}

}  // namespace funfair::redlight
