/*
 * Drives the game by touch alone, from the menu to the end of a hide. The start step taps
 * whichever menu button is showing and reports true once the level is no longer merely ready. The
 * play step then works afresh from the current state on each call: it finds the zone matching the
 * player's item, steers along the navigation path to it, and lets go there before tapping to end
 * the hide.
 */
#include "playtest/pilot.h"

#include "engine/navigation/navigation.h"
#include "games/stealth/prophide/game_manager.h"
#include "games/stealth/prophide/in_game_screen.h"
#include "games/stealth/prophide/item_controller.h"
#include "games/stealth/prophide/item_map.h"
#include "games/stealth/prophide/level_controller.h"
#include "games/stealth/prophide/menu_screen.h"
#include "games/stealth/prophide/player_controller.h"
#include "games/stealth/prophide/spin_item.h"
#include "shell/level/level_life.h"

namespace funfair::prophide {
namespace {

using playtest::Hands;

const Vec2 kThumb(540, 700);
/// Near enough to the middle of a zone to stand still there.
constexpr float kSettled = 1.2f;
// Wider than on dry floor: 1.6 from the middle counts as arrived in water, but not elsewhere.
constexpr float kInWater = 2;

bool shown(const Ref<ui::Button>& button) {
    return button && button->object().isActiveInTree();
}

/// The zone where the player's item belongs.
Ref<ZoneCollider> goal(const PlayerController& player, const ItemMap& map) {
    // The first match in the map's order wins, not the nearest; without an item model the result
    // is empty.
    for (const auto& zone : map.hidingZones) {
        if (player.itemModel && zone->zoneState == player.itemModel->zoneState) return zone;
    }
    return {};
}

/// Taps through the menu, walks to where the item belongs, stands still and ends the hide.
class PropHidePilot : public playtest::Pilot {
public:
    static constexpr int kLevels = 3;
    static void storeLevel(int level) {
        GameManager::storedLevel.set(level);
        // Level 3 stores 3, 2 and 1 in these three settings; level 1 stores 1, 0 and 0.
        GameManager::decoysVisited.set(level - 1);
        GameManager::newGame.set(level > 2 ? 1 : 0);
    }

    bool start(Hands& hands) override {
        const GameManager& game = *GameManager::instance;
        if (!LevelLife::instance->isReady()) return true;
        const MenuScreen& menu = *game.uiController->findScreen<MenuScreen>(ScreenName::MenuScreen);
        for (const auto& [button, name] : {std::pair{menu.menuPlayButton, "play"},
                                           {menu.closeTutorialButton, "got_it"},
                                           {menu.spinItem->spinPlayButton, "confirm"},
                                           {menu.eventTrigger, "start_hiding"}}) {
            // At most one tap a call, the earliest shown in the list, so each screen can change
            // before the next look.
            if (shown(button)) {
                hands.tap(name);
                break;
            }
        }
        return false;
    }

    void play(Hands& hands) override {
        const GameManager& game = *GameManager::instance;
        if (game.hasHideEnded()) return hands.letGo();
        const PlayerController& player = *game.playerController;
        const Vec3 at = player.object().position();
        const Ref<ZoneCollider> zone = goal(player, *game.levelController->itemMap);
        if (!zone) return hands.letGo();
        const Vec3 to = zone->landingPoint->position();
        // Water is reached by a jump, from wherever the way to its middle meets the rim.
        const float settled = zone->isOnJump ? kInWater : kSettled;
        if (player.isOnJump || player.isLesson || maths::flatDistance(at, to) < settled) {
            hands.letGo();
            const InGameScreen& screen = *game.uiController->findScreen<InGameScreen>(ScreenName::InGameScreen);
            // Outside the lesson the tap waits until the running sound has stopped, which may take
            // a later call after the let go.
            if (shown(screen.endHideButton) && (player.isLesson || !player.isRunningSound)) hands.tap("end_hide");
            return;
        }
        const auto path = navigation::findPath(at, to).corners;
        Vec3 next = to;
        for (const Vec3& corner : path) {
            // Skips corners underfoot, which give no useful direction: with corners 0.1 and 2.5
            // away it steers for the second. If none is far enough, it heads straight for the
            // landing point.
            if (maths::flatDistance(at, corner) > 0.3f) {
                next = corner;
                break;
            }
        }
        hands.steer(kThumb, playtest::stickTowards(at, next));
    }
};

const playtest::PilotRegistration<PropHidePilot> kRegistration("prophide");

}  // namespace
}  // namespace funfair::prophide
