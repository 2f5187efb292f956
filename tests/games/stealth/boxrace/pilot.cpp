#include "playtest/pilot.h"

#include "engine/navigation/navigation.h"
#include "games/stealth/boxrace/boosters.h"
#include "games/stealth/boxrace/characters.h"
#include "games/stealth/boxrace/game_manager.h"
#include "games/stealth/boxrace/hud.h"
#include "games/stealth/boxrace/items.h"
#include "games/stealth/boxrace/level_manager.h"
#include "games/stealth/boxrace/player.h"
#include "shell/game_table.h"

namespace funfair::boxrace {
namespace {

using playtest::FirstPerson;
using playtest::Hands;

/// Where the thumb comes down on the stick's side of the landscape screen.
const Vec2 kThumb(330, 340);
constexpr int kTapFinger = 1;
/// Inside the green area, clear of its stack.
const Vec3 kDropPoint(4.5f, 0, 4.5f);
constexpr float kCornerReached = 0.6f;
/// The boss this near, or coming, and the player pulls the box over.
constexpr float kDanger = 12;
/// And takes it off again this far away.
constexpr float kSafe = 16;
/// Seconds without getting anywhere before it walks sideways for a moment.
constexpr float kStuckSeconds = 1.2f;
constexpr float kSidestepSeconds = 0.8f;
/// Before the end of the countdown.
constexpr float kWarySeconds = 2;

template <class T>
bool isOpen(const Ref<T>& panel) {
    return panel && panel->object().isActiveInTree();
}

/// Fetches the nearest box, or carries what it holds to the green area, and pulls the box disguise over itself
/// while the boss is near. The boosters before the start and the time-out's seconds are taken; the offers in play,
/// which would stop the clock for an advertisement, are not.
class BoxRacePilot : public playtest::Pilot {
public:
    static constexpr int kLevels = 3;
    static void storeLevel(int level) { playtest::storeShellLevel(game_table::kDedizAzido, level); }

    bool start(Hands& hands) override {
        const GameManager* game = GameManager::instance.get();
        if (!game || !game->hud) return false;
        if (!isOpen(game->startBoosters)) return true;
        if (!hands.tap("free_speed", kTapFinger)) hands.tap("play", kTapFinger);
        return false;
    }

    void play(Hands& hands) override {
        const GameManager* game = GameManager::instance.get();
        if (!game || game->isOver() || !game->hud) return hands.letGo();
        if (answerPanels(hands, *game, false)) return;
        const Player& player = *game->player;
        const Vec3 here = maths::flat(player.object().position());

        const Boss* boss = LevelManager::instance->currentBoss.get();
        // The boss starts looking when the countdown ends: by then it is best not to be near it.
        if (boss && (game->isStartGame || game->hud->countdownLeft < kWarySeconds)) {
            const float apart = maths::flatDistance(boss->object().position(), here);
            const bool isHunted = boss->target().get() == &player.object();
            if (!player.isDisguised() && (isHunted || apart < kDanger)) {
                hands.lift(0);
                hands.tap("hide", kTapFinger);
                return;
            }
            if (player.isDisguised()) {
                if (!isHunted && apart > kSafe) hands.tap("hide", kTapFinger);
                return hands.lift(0);
            }
        }
        walk(hands, *game, here, goalOf(*game, here));
    }

    void lose(Hands& hands) override {
        const GameManager* game = GameManager::instance.get();
        if (!game || game->isOver() || !game->hud) return hands.letGo();
        if (answerPanels(hands, *game, true)) return;
        const Player& player = *game->player;
        if (player.isDisguised()) {
            hands.tap("hide", kTapFinger);
            return;
        }
        const Boss* boss = LevelManager::instance->currentBoss.get();
        const Vec3 here = maths::flat(player.object().position());
        if (!boss) return hands.lift(0);
        walk(hands, *game, here, maths::flat(boss->object().position()));
    }

private:
    /// Taps what a panel asks for; true while one is open.
    static bool answerPanels(Hands& hands, const GameManager& game, bool isLosing) {
        const Hud& ui = *game.hud;
        if (isOpen(game.startBoosters)) {
            hands.lift(0);
            if (isLosing || !hands.tap("free_speed", kTapFinger)) hands.tap("play", kTapFinger);
            return true;
        }
        if (isOpen(ui.boosterOffer)) {
            hands.lift(0);
            hands.tap("no_thanks", kTapFinger);
            return true;
        }
        if (isOpen(ui.timeOutPanel)) {
            hands.lift(0);
            hands.tap(isLosing ? "give_up" : "more_seconds", kTapFinger);
            return true;
        }
        return false;
    }

    static Vec3 goalOf(const GameManager& game, Vec3 here) {
        const Map& map = *LevelManager::instance->currentMap;
        const bool isFull = game.player->isFull || (game.carriedCount > 0 && map.boxes.empty());
        if (isFull) return kDropPoint;
        float best = 1e9f;
        Vec3 goal = game.carriedCount > 0 ? kDropPoint : here;
        for (const Ref<MysteryBox>& box : map.boxes) {
            if (!box) continue;
            const Vec3 at = maths::flat(box->object().position());
            const navigation::Path path = navigation::findPath(here, at);
            const float length = path.corners.empty() ? 1e8f : path.length();
            if (length < best) {
                best = length;
                goal = at;
            }
        }
        return goal;
    }

    void walk(Hands& hands, const GameManager& game, Vec3 here, Vec3 goal) {
        if (maths::flatDistance(here, goal) < 0.3f) return hands.lift(0);
        const navigation::Path path = navigation::findPath(here, goal);
        Vec3 next = goal;
        for (const Vec3& corner : path.corners) {
            if (maths::flatDistance(corner, here) > kCornerReached) {
                next = corner;
                break;
            }
        }
        Vec3 way = maths::flat(next - here);
        // Stuck against something: a step to one side for a moment.
        if (maths::flatDistance(here, lastPlace_) > 0.5f) {
            lastPlace_ = here;
            stuckFor_ = 0;
        } else {
            stuckFor_ += Time::delta();
        }
        if (stuckFor_ > kStuckSeconds && sidestep_ <= 0) {
            sidestep_ = kSidestepSeconds;
            side_ = -side_;
        }
        if (sidestep_ > 0) {
            sidestep_ -= Time::delta();
            way = Vec3(way.z, 0, -way.x) * side_ - way * 0.3f;
            if (sidestep_ <= 0) stuckFor_ = 0;
        }
        if (glm::length(way) < 1e-4f) return hands.lift(0);
        const Vec3 forward = game.cameraHandle->object().forward();
        hands.steer(kThumb, FirstPerson::stickAlong(forward, glm::normalize(way)));
    }

    Vec3 lastPlace_{1e9f};
    float stuckFor_ = 0;
    float sidestep_ = 0;
    float side_ = 1;
};

const playtest::PilotRegistration<BoxRacePilot> kRegistration("boxrace");

}  // namespace
}  // namespace funfair::boxrace
