#include "games/stealth/escape/ui_controller.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "games/stealth/escape/guard.h"
#include "games/stealth/escape/map_controller.h"
#include "games/stealth/escape/player_controller.h"
#include "shell/shell.h"

namespace funfair::escape {
namespace {

constexpr float kWarningSeconds = 10;
/// How long the tags on traps stay once play starts, the last of it fading.
constexpr float kTagsLingerSeconds = 4;
constexpr float kTagsFadeSeconds = 1;
/// How long each line on the spikes shows before the next.
constexpr float kTrapsLineSeconds = 2.5f;
/// How much bigger the clock grows at each second that it beats.
constexpr float kBeat = 0.22f;
constexpr Colour kCalm = Colour::hex(0xffffff);
constexpr Colour kWarning = Colour::hex(0xff4040);

}  // namespace

void UIController::onFirstFrame() {
    AdAudioHelper::show(canvas, audioAdPlace);
    stick->setActive(false);
    if (trapsText) trapsText->object().setActive(false);
    startArea->pressed.add(this, [this](const ui::Pointer&) { onStart(); });
    // The shell's home button goes home by itself.
    homeButton = ShellUi::instance->homeButton;
}

void UIController::onFrame() {
    placeHand();
    // The first map with traps says so while its overview waits for the first touch, for as long as the player reads.
    if (trapsText && mapController && mapController->isWaitingToStart) {
        trapsText->object().setActive(mapController->introducesTraps);
    }
    turnTrapsLines();
    showTrapTags();
    if (!seenText) return;
    bool isSeen = false;
    if (mapController && !mapController->isWaitingToStart && player && !player->isDead && !player->isWin) {
        for (const Ref<Guard>& guard : mapController->guards) {
            if (guard && !guard->isDead && !guard->isChasing && guard->isDetected) isSeen = true;
        }
    }
    seenText->object().setActive(isSeen);
    // The warning of a guard's sight is the more urgent, and stands where the words on the traps do.
    if (isSeen && trapsText) trapsText->object().setActive(false);
}

void UIController::showTrapTags() {
    if (!mapController) return;
    if (mapController->isWaitingToStart) {
        tagsShownFor_ = 0;
    } else {
        tagsShownFor_ += Time::delta();
    }
    // Whole over the overview, then on into play for a while, fading over its last second, so that a newcomer who
    // starts at once still matches each tag with its trap.
    const float shown = std::clamp((kTagsLingerSeconds - tagsShownFor_) / kTagsFadeSeconds, 0.0f, 1.0f);
    for (const Ref<Object>& tag : mapController->trapTags) {
        if (!tag) continue;
        tag->setActive(shown > 0);
        if (shown <= 0) continue;
        for (const Ref<ui::Group>& words : tag->getAllInChildren<ui::Group>()) words->alpha = shown;
        for (const Ref<LineRenderer>& leader : tag->getAllInChildren<LineRenderer>()) {
            leader->colour = leader->colour.withAlpha(shown);
        }
    }
}

void UIController::turnTrapsLines() {
    if (trapsLines.empty() || !trapsText || !trapsText->object().isActiveInTree()) {
        trapsShownFor_ = 0;
        return;
    }
    const auto turn = static_cast<std::size_t>(trapsShownFor_ / kTrapsLineSeconds) % trapsLines.size();
    for (std::size_t i = 0; i < trapsLines.size(); ++i) trapsLines[i]->setActive(i == turn);
    trapsShownFor_ += Time::delta();
}

void UIController::placeHand() {
    const Ref<Camera> eye = Camera::main();
    if (!hand || !hint->isActive() || !player || !eye) return;
    const Vec3 beside = eye->worldToScreen(player->object().position() + handFromPlayer);
    if (beside.z <= 0) return;
    if (const auto offset = hand->fromScreen(Vec2(beside)))
        hand->setAnchoredPosition(hand->anchoredPosition() + *offset);
}

void UIController::warnOfTime(float secondsLeft) {
    const bool isNear = secondsLeft <= kWarningSeconds;
    for (const Ref<ui::Label>& label : {secondsText, hundredthsText, colonText}) {
        if (label) label->colour = isNear ? kWarning : kCalm;
    }
    if (!clockFace) return;
    // A beat at each whole second, falling away before the next.
    const float sinceBeat = 1 - (secondsLeft - std::floor(secondsLeft));
    const float swell = isNear && secondsLeft > 0 ? kBeat * std::pow(1 - sinceBeat, 3.0f) : 0;
    clockFace->setLocalScale(Vec3(1 + swell));
}

void UIController::onStart() {
    if (!hint->isActive()) return;
    stick->setActive(true);
    ShellUi::instance->inGameUi->close();
    hint->setActive(false);
    mapController->onStart();
    // The words go with the first touch, where they stayed a few seconds over the stick that came up under them.
    if (trapsText) trapsText->object().setActive(false);
}

}  // namespace funfair::escape
