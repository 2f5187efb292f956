#include "games/stealth/redlight/screens.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "games/stealth/redlight/game_manager.h"
#include "games/stealth/redlight/level_manager.h"

namespace funfair::redlight {

void Screens::onFirstFrame() {
    showStartScreen();
    showHint(false);
    // Until the race starts the runner cannot be steered: a ring under the finger whose knob would not follow it
    // would look like a stick that does not work. It stays active, unseen, so that a finger already down when the
    // race starts gets the ring under it.
    showStick(false);
    AdAudioHelper::show(object().get<ui::Canvas>(), audioAdPlace);
}

void Screens::showStartScreen() {
    startScreen->object().setActive(true);
    playerCounter->object().parent()->setActive(true);
}

void Screens::startRace() {
    showHint(true);
    showStick(true);
    stick->setActive(true);
    timer->start();
}

void Screens::showMovedOnRed() {
    showHint(false);
    showSteerHint(false);
    movedNotice->setActive(true);
}

void Screens::showStick(bool shown) {
    auto& group = stick->getOrAdd<ui::Group>();
    group.alpha = shown ? 1.0f : 0.0f;
    group.takesTouches = shown;
}

void Screens::updateCount() {
    playerCounter->text = std::to_string(LevelManager::instance->runnerCount);
}

void Screens::showPlayHud(bool shown) {
    timer->face->setActive(shown);
    playerCounter->object().parent()->setActive(shown);
    stick->setActive(shown);
    movedNotice->setActive(false);
    // A level that ends before the first run would leave the hint over the panel.
    if (!shown) {
        showHint(false);
        showSteerHint(false);
    }
}

}  // namespace funfair::redlight
