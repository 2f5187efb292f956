/*
 * Connects the screens and popups to the game and passes each level reset on to the play screen
 * and the upgrade popup. Both must be in the lists, as they are used without a check.
 */
#include "games/action/path_shooter/hud.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "games/action/path_shooter/path_shooter.h"
#include "games/action/path_shooter/play_screen.h"
#include "games/action/path_shooter/upgrade_popup.h"

namespace funfair::path_shooter {

void Hud::initialize(PathShooterGame& manager) {
    game = manager;
    for (const auto& popup : popups) popup->initialize(*this);
    for (const auto& screen : screens) screen->initialize(*this);
    manager.onResetGame.add(this, &Hud::resetLevel);
    AdAudioHelper::show(canvas, audioAdPlace);
}

void Hud::resetLevel() {
    findScreen<PlayScreen>()->resetLevel();
    findPopup<UpgradePopup>()->resetLevel();
}

}  // namespace funfair::path_shooter
