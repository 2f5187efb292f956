#include "playtest/pilot.h"

#include "engine/navigation/navigation.h"
#include "games/stealth/houseescape/game.h"
#include "games/stealth/houseescape/keys.h"
#include "games/stealth/houseescape/player.h"
#include "games/stealth/houseescape/stalker.h"
#include "shell/level/level_life.h"

namespace funfair::houseescape {
namespace {

using playtest::FirstPerson;
using playtest::Hands;

/// On the landscape screen: the stick at the lower left, the dragging thumb on the right, clear of the buttons.
const FirstPerson::Layout kThumbs{.stick = {320, 300}, .pad = {1300, 700}, .degreesPerPixel = 0.15f};
constexpr int kTapFinger = 2;
/// Near enough to the key to look down at it and pick it up.
constexpr float kKeyReach = 1.3f;
/// In front of the exit, inside.
constexpr float kExitStand = 1.5f;
constexpr float kCornerReached = 0.35f;
/// Walks only once the view is this near its way, so as not to swing into walls.
constexpr float kWalkCone = 50;

const VictoryDoor* exitOf(const House& level) {
    for (const Ref<Usable>& thing : level.usables) {
        if (const auto* exit = dynamic_cast<const VictoryDoor*>(thing.get())) return exit;
    }
    return nullptr;
}

/// Fetches the key, opens the doors on its way, and leaves by the exit. When the stalker chases, it looks away from
/// it and walks on backwards or sideways, which sends it off in four seconds.
class HouseEscapePilot : public playtest::Pilot {
public:
    static constexpr int kLevels = 2;
    static void storeLevel(int level) {
        Keys::level.set(level);
        playtest::storeShellLevel(18, level);
    }

    bool start(Hands& /*hands*/) override {
        const GameManager* game = GameManager::instance.get();
        return game && LevelLife::instance->isPlaying();
    }

    void play(Hands& hands) override {
        const GameManager* game = GameManager::instance.get();
        if (!game || !LevelLife::instance->isPlaying()) return thumbs.letGo(hands);
        const PlayerManager& player = *game->playerManager;
        const House& level = *game->houseScene;
        const VictoryDoor* exit = exitOf(level);
        const Vec3 feet = player.object().position();
        const Vec3 eye = player.eyeCamera->position();
        const Vec3 forward = player.eyeCamera->forward();

        if (player.hidingIn) {
            hands.tap("hide", kTapFinger);
            return thumbs.letGo(hands);
        }

        const bool holdsKey = static_cast<bool>(player.heldItem);
        const Object& keyObject = level.mainKey->object();
        const Vec3 goal =
            holdsKey ? exit->object().position() + exit->object().forward() * -kExitStand : keyObject.position();
        const Vec3 lookAt = holdsKey ? exit->object().position() + Vec3(0, 1.2f, 0) : keyObject.position();

        // Whatever is in the way, a closed door is opened.
        if (const Ref<Object> seen = player.lookingAt) {
            const Door* door = seen->get<Door>().get();
            const bool isDoorShut = door && !door->isOpen && !door->isInteracting;
            if (isDoorShut && (!dynamic_cast<const VictoryDoor*>(door) || holdsKey)) hands.tap("interact", kTapFinger);
            if (!holdsKey && seen.get() == &keyObject) hands.tap("pickup", kTapFinger);
        }

        const float left = glm::length(maths::flat(goal - feet));
        const float arrived = holdsKey ? 0.4f : kKeyReach;
        const Vec3 next = left <= arrived ? feet : nextCorner(feet, goal);
        const Vec3 walk = maths::flat(next - feet);

        const Stalker* stalker = game->agent.get();
        const bool isChased = stalker && stalker->currentState == stalker->chaseState.get();
        if (isChased) {
            // Facing away: the view looks the way from the stalker to the player.
            const Vec3 away = maths::flat(feet - stalker->object().position());
            thumbs.act(hands, eye, forward, eye + away, walk);
            return;
        }
        if (left <= arrived) {
            thumbs.act(hands, eye, forward, lookAt, Vec3(0));
            return;
        }
        const Vec3 ahead = Vec3(next.x, eye.y, next.z);
        const bool isFacingWay = FirstPerson::isFacing(eye, forward, ahead, kWalkCone);
        thumbs.act(hands, eye, forward, ahead, isFacingWay ? walk : Vec3(0));
    }

    void lose(Hands& hands) override {
        const GameManager* game = GameManager::instance.get();
        if (!game || !LevelLife::instance->isPlaying()) return thumbs.letGo(hands);
        const PlayerManager& player = *game->playerManager;
        const Stalker& stalker = *game->agent;
        // Stares at the stalker whenever it is about.
        const Vec3 eye = player.eyeCamera->position();
        const Vec3 target = stalker.stalkerModel->model->isActiveInTree()
                                ? stalker.object().position() + Vec3(0, 1.5f, 0)
                                : eye + player.eyeCamera->forward();
        thumbs.act(hands, eye, player.eyeCamera->forward(), target, Vec3(0));
    }

private:
    static Vec3 nextCorner(Vec3 from, Vec3 goal) {
        const navigation::Path path = navigation::findPath(from, goal);
        for (const Vec3& corner : path.corners) {
            if (glm::length(maths::flat(corner - from)) > kCornerReached) return corner;
        }
        return goal;
    }

    FirstPerson thumbs{kThumbs};
};

const playtest::PilotRegistration<HouseEscapePilot> kRegistration("houseescape");

}  // namespace
}  // namespace funfair::houseescape
