#include "playtest/pilot.h"

#include "engine/scene/scenes.h"
#include "games/crowd/crowd_runner/ally_runner.h"
#include "games/crowd/crowd_runner/battle/battle_controller.h"
#include "games/crowd/crowd_runner/battle/battle_panel.h"
#include "games/crowd/crowd_runner/camera_controller.h"
#include "games/crowd/crowd_runner/crowd_controller.h"
#include "games/crowd/crowd_runner/crowd_movement.h"
#include "games/crowd/crowd_runner/end_game.h"
#include "games/crowd/crowd_runner/fighter.h"
#include "games/crowd/crowd_runner/game_manager.h"
#include "games/crowd/crowd_runner/road_items.h"
#include "games/crowd/crowd_runner/road_traps.h"
#include "games/crowd/crowd_runner/road_triggers.h"
#include "games/crowd/crowd_runner/weapons.h"

namespace funfair::crowd_runner {
namespace {

using playtest::Hands;

constexpr int kGameId = 27;
/// How far ahead the pilot looks for gates, and for runners and guns to pick up.
constexpr float kGateSight = 45;
constexpr float kPickupSight = 25;
constexpr float kPixelsPerUnit = 45;
constexpr float kMostPixelsAFrame = 40;
constexpr float kFingerY = 700;
/// How far ahead the pilot keeps clear of deadly parts and lava pits' pads, and by how much.
constexpr float kHazardSight = 16;
constexpr float kHazardMargin = 0.8f;
/// Nearer than this, a gate matters more than what hurts.
constexpr float kGateFirst = 9;
constexpr float kOverhead = 12;
constexpr Vec3 kTileTop{0, 0.5f, 0};

int after(const GateItem& gate, int count) {
    switch (gate.typeGate) {
        case MathType::Add: return std::min(count + gate.amount, 61);
        case MathType::Mul: return std::min(count * gate.amount, 61);
        case MathType::Sub: return count - gate.amount;
    }
    return count;
}

/// Plays the run by dragging the crowd into the better gate of each pair, or onto what it can pick up.
class CrowdRunnerPilot : public playtest::Pilot {
public:
    static constexpr int kLevels = 10;
    /// The shop's three shelves, the lucky wheel and its spin, and a normal road to its grid battle, which keep the
    /// heroes, the army and the enemy's line-up. The free spin is made due first: random hands before the tour may
    /// have spent it.
    static constexpr std::string_view kTour =
        "wait 1; tap shop; wait 1; tap shop_tab_1; wait 0.5; tap shop_tab_2; wait 0.5; tap close; wait 1; "
        "set next_time_spin text 01/01/2000 00:00:00; tap lucky_wheel; wait 1; tap spin_free; wait 8; tap close; "
        "wait 1; key b; wait 0.2; tap 540 900; wait 30";
    static void storeLevel(int level) { playtest::storeShellLevel(kGameId, level); }

    bool start(Hands& hands) override {
        if (!scenes::find<GameManager>()) return false;
        if (GameManager::gameState != GameState::Menu) return true;
        hands.tap(Vec2(540, 900));
        return false;
    }

    void play(Hands& hands) override { act(hands, true); }
    void lose(Hands& hands) override { act(hands, false); }

private:
    void act(Hands& hands, bool toWin) {
        if (const Ref<EndGame> end = scenes::find<EndGame>(); end && end->skipButton->object().isActiveInTree()) {
            hands.letGo();
            hands.tap("next");
            return;
        }
        if (GameManager::gameState == GameState::EndGame && GameManager::gameMode == GameMode::Normal) {
            return arrange(hands);
        }
        const Ref<CrowdController> crowd = scenes::find<CrowdController>();
        if (GameManager::gameState != GameState::InGame || !crowd || crowd->crowd.empty()) return hands.letGo();
        float x = target(*crowd, toWin);
        if (toWin && nearestGate(*crowd) > kGateFirst) x = clearOfHazards(*crowd, x);
        steer(hands, *crowd, x);
    }

    /// 1 on a backward road, which runs towards -z, and -1 on a normal one.
    static float way() { return GameManager::gameMode == GameMode::Backward ? 1.0f : -1.0f; }

    static float halfWidthOf(const CrowdController& crowd) {
        return crowd.leftCharacter && crowd.rightCharacter
                   ? (crowd.rightCharacter->getWorldPosition().x - crowd.leftCharacter->getWorldPosition().x) / 2
                   : 0;
    }

    /// What stands in the way ahead at the crowd's height, as stretches across the road.
    static std::vector<Vec2> hazardsAhead(const CrowdController& crowd) {
        const float z = crowd.object().position().z;
        const float y = crowd.yPositionCrowd;
        std::vector<Vec2> across;
        const auto consider = [&](const Collider& volume) {
            if (!volume.isEnabled() || !volume.object().isActiveInTree()) return;
            const Bounds box = volume.bounds();
            const bool behind = way() > 0 ? box.max.z < z - kHazardSight || box.min.z > z + 2
                                          : box.min.z > z + kHazardSight || box.max.z < z - 2;
            if (behind) return;
            // What hangs overhead may come down.
            if (box.min.y > y + kOverhead || box.max.y < y - 0.5f) return;
            across.emplace_back(box.min.x, box.max.x);
        };
        for (const auto& part : scenes::findAll<ObstacleCollider>()) {
            if (const Ref<Collider> volume = part->object().get<Collider>()) consider(*volume);
        }
        for (const auto& pit : scenes::findAll<TrapLava>()) {
            if (const Ref<Collider> pad = pit->object().get<Collider>()) consider(*pad);
        }
        return across;
    }

    /// Moves the crowd's middle to the nearest place where nothing deadly ahead stands in its way, or the least.
    static float clearOfHazards(const CrowdController& crowd, float x) {
        const std::vector<Vec2> across = hazardsAhead(crowd);
        const float halfWidth = halfWidthOf(crowd) + kHazardMargin;
        const auto blocked = [&](float middle) {
            float overlap = 0;
            for (const Vec2& stretch : across) {
                overlap +=
                    std::max(0.0f, std::min(stretch.y, middle + halfWidth) - std::max(stretch.x, middle - halfWidth));
            }
            return overlap;
        };
        if (blocked(x) == 0) return x;
        float best = x;
        float bestCost = blocked(x) * 4;
        const float reach = std::max(0.0f, 7 - halfWidthOf(crowd));
        for (float middle = -reach; middle <= reach; middle += 0.25f) {
            const float cost = blocked(middle) * 4 + std::abs(middle - x);
            if (cost < bestCost) {
                bestCost = cost;
                best = middle;
            }
        }
        return best;
    }

    /// How far ahead the nearest gate still to be passed stands.
    static float nearestGate(const CrowdController& crowd) {
        const float z = crowd.object().position().z;
        float nearest = kGateSight;
        for (const auto& gate : scenes::findAll<GateItem>()) {
            const float ahead = way() * (z - gate->object().position().z);
            if (!gate->disableGate && ahead > -1) nearest = std::min(nearest, ahead);
        }
        return nearest;
    }

    /// Before a grid battle: drags a fighter onto a free tile while the hand asks for it, then starts the fight.
    static void arrange(Hands& hands) {
        const Ref<battle::BattleController> battle = scenes::find<battle::BattleController>();
        if (!battle || GameManager::battleState != BattleState::Prepare || !battle->panel()) return hands.letGo();
        const battle::BattlePanel& panel = *battle->panel();
        if (!panel.isShowTutorial) {
            if (hands.isDown()) return hands.lift();
            hands.tap("start_battle");
            return;
        }
        const battle::Tiled* empty = battle->getEmptySlot();
        AICharacter* fighter = nullptr;
        for (const Ref<battle::Tiled>& tile : battle->gridAlly) {
            if (tile->character) fighter = tile->character.get();
        }
        if (!empty || !fighter) return;
        const Camera& camera = *CameraController::instance->mainCamera;
        const auto onScreen = [&](Vec3 at) { return Vec2(camera.worldToScreen(at)); };
        if (!hands.isDown()) {
            dragFrames = 0;
            hands.hold(onScreen(fighter->object().position()));
            return;
        }
        // A tile is picked at its top. A few frames on the fighter to pick it up, a few to carry it, then it is let go
        // over the tile.
        constexpr int kPickFrames = 3, kCarryFrames = 12;
        ++dragFrames;
        if (dragFrames < kPickFrames) return;
        if (dragFrames < kPickFrames + kCarryFrames) {
            const Vec2 from = onScreen(battle->dragged() ? battle->dragged()->object().position() : Vec3(0));
            const Vec2 to = onScreen(empty->object().position() + kTileTop);
            const float share = static_cast<float>(dragFrames - kPickFrames + 1) / kCarryFrames;
            hands.hold(glm::mix(from, to, share));
            return;
        }
        hands.hold(onScreen(empty->object().position() + kTileTop));
        if (dragFrames > kPickFrames + kCarryFrames + 2) hands.lift();
    }

    static float target(const CrowdController& crowd, bool toWin) {
        // On a raised lane, the middle is the only safe place.
        if (crowd.yPositionCrowd > 0) return 0;
        const float z = crowd.object().position().z;
        const int count = static_cast<int>(crowd.crowd.size());
        const float halfWidth =
            crowd.leftCharacter && crowd.rightCharacter
                ? (crowd.rightCharacter->getWorldPosition().x - crowd.leftCharacter->getWorldPosition().x) / 2
                : 0;
        Ref<GateItem> best;
        float nearest = kGateSight;
        for (const auto& gate : scenes::findAll<GateItem>()) {
            const float ahead = way() * (z - gate->object().position().z);
            if (gate->disableGate || ahead < -1 || ahead > nearest) continue;
            nearest = ahead;
            best = gate;
        }
        if (best && best->otherGate) {
            const int mine = after(*best, count);
            const int other = after(*best->otherGate, count);
            if (toWin ? other > mine : other < mine) best = best->otherGate;
        }
        if (toWin) {
            for (const auto& runner : scenes::findAll<AllyRunner>()) {
                const float ahead = way() * (z - runner->object().position().z);
                if (!runner->collected && !runner->isDead && ahead > 0 && ahead < std::min(kPickupSight, nearest - 4)) {
                    return runner->object().position().x;
                }
            }
        }
        if (best) return inside(*best, halfWidth, crowd.holder->position().x);
        if (!toWin) return 0;
        for (const auto& gun : scenes::findAll<GroundWeapon>()) {
            const float ahead = way() * (z - gun->object().position().z);
            if (ahead > 0 && ahead < kPickupSight) return gun->object().position().x;
        }
        return 0;
    }

    /// The place nearest to `now` for the crowd's middle that keeps all of it within the gate.
    static float inside(const GateItem& gate, float halfWidth, float now) {
        const float middle = gate.object().position().x;
        const float room = gate.object().get<BoxCollider>()->size().x / 2 - halfWidth - 0.9f;
        return room <= 0 ? middle : std::clamp(now, middle - room, middle + room);
    }

    static void steer(Hands& hands, const CrowdController& crowd, float targetX) {
        const float pending = crowd.crowdMovement->xAxisInput;
        const float error = targetX - crowd.holder->position().x - pending;
        if (!hands.isDown()) {
            finger = 540;
            hands.hold({finger, kFingerY});
            return;
        }
        const float step = std::clamp(error * kPixelsPerUnit, -kMostPixelsAFrame, kMostPixelsAFrame);
        if (finger + step < 40 || finger + step > 1040) return hands.lift();
        finger += step;
        hands.hold({finger, kFingerY});
    }

    static inline float finger = 540;
    static inline int dragFrames = 0;
};

const playtest::PilotRegistration<CrowdRunnerPilot> kRegistration("crowd_runner");

}  // namespace
}  // namespace funfair::crowd_runner
