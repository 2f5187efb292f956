#include "playtest/pilot.h"

#include "games/action/path_shooter/gun.h"
#include "games/action/path_shooter/hud.h"
#include "games/action/path_shooter/level_loader.h"
#include "games/action/path_shooter/path_shooter.h"
#include "games/action/path_shooter/player.h"
#include "games/action/path_shooter/upgrade_card.h"
#include "games/action/path_shooter/upgrade_popup.h"

namespace funfair::path_shooter {
namespace {

using playtest::Hands;

/// Where the finger comes down to drag, and how far it may stray before it lifts and starts again.
const Vec2 kDragFrom(540, 900);
constexpr float kStray = 380;
/// The most that a thumb flicks in one frame.
constexpr float kFlick = 70;
constexpr float kGain = 0.35f;

float wrapped(float degrees) {
    return std::remainder(degrees, 360.0f);
}

/// Buys one level of each upgrade that it is offered, with money or by watching, then drags the crosshair onto the
/// nearest toy and holds the blaster's trigger on it.
class PathShooterPilot : public playtest::Pilot {
public:
    static constexpr int kLevels = 10;
    static void storeLevel(int level) { PathShooterGame::setLevel(level); }

    bool start(Hands& hands) override {
        if (!LevelLife::instance->isReady()) return true;
        const Ref<UpgradePopup> popup = Hud::instance->findPopup<UpgradePopup>();
        if (!popup->object().isActive()) return false;
        for (const auto& offer : popup->cards) {
            if (!offer->object().isActive()) continue;
            const std::string& name = offer->buyButton->object().name;
            if (bought_.contains(name)) continue;
            if (hands.tap(name)) bought_.insert(name);
            return false;
        }
        hands.tap("play");
        return false;
    }

    void play(Hands& hands) override {
        const Player& player = *PathShooterGame::instance->player;
        const Ref<Enemy> target = nearest(player);
        if (!LevelLife::instance->isPlaying() || player.isOnPath || !target) return hands.lift();

        const Vec3 eye = player.camera->object().position();
        const Vec3 towards = target->centre() - eye;
        const float yaw = glm::degrees(std::atan2(towards.x, towards.z));
        const float pitch = glm::degrees(std::atan2(-towards.y, std::hypot(towards.x, towards.z)));
        Vec2 drag(wrapped(yaw - player.directionRotation.y), -wrapped(pitch - player.directionRotation.x));
        // A drag turns the view a frame or two later, so it closes only part of the gap each time.
        drag *= kGain / player.lookSpeed;
        if (glm::length(drag) > kFlick) drag *= kFlick / glm::length(drag);

        if (!hands.isDown() || glm::distance(finger_, kDragFrom) > kStray) {
            hands.lift();
            finger_ = kDragFrom;
            hands.hold(finger_);
            return;
        }
        finger_ += drag;
        hands.hold(finger_);
    }

private:
    static Ref<Enemy> nearest(const Player& player) {
        const Ref<PathLevel> level = PathShooterGame::instance->levelManager->currentLevel;
        if (!level || level->waveIndex >= std::ssize(level->waves)) return {};
        Ref<Enemy> best;
        float bestDistance = 0;
        for (const auto& enemy : level->currentWave().enemies) {
            if (!enemy->isAwake) continue;
            const float distance = glm::distance(enemy->object().position(), player.object().position());
            if (!best || distance < bestDistance) {
                best = enemy;
                bestDistance = distance;
            }
        }
        return best;
    }

    std::set<std::string> bought_;
    Vec2 finger_ = kDragFrom;
};

const playtest::PilotRegistration<PathShooterPilot> kRegistration("path_shooter");

}  // namespace
}  // namespace funfair::path_shooter
