#include "games/party/bowls/bowl.h"

#include "engine/core/time.h"
#include "engine/tween/motion.h"
#include "games/party/bowls/bowls_controller.h"
#include "shell/level/level_life.h"

namespace funfair::bowls {
namespace {

const Vec3 kUpsideDown(-180, 0, 0);
const Vec3 kOpen(350, 0, 0);
constexpr float kOpenSeconds = 0.35f;
/// From a wrong tap to the lifting of the bowl that held the marbles: the tapped bowl is seen empty first.
constexpr float kRevealDelay = 0.5f;

}  // namespace

void Bowl::onCreate() {
    positionOrigin = object().position();
    rotationOrigin = object().rotation();
}

void Bowl::resetPlace() {
    moving_.stop();
    revealing_.stop();
    tween::kill(object());
    isChecked = false;
    object().setPosition(positionOrigin);
    object().setEuler(kUpsideDown);
}

void Bowl::onPress() {
    if (!collider || !collider->isEnabled()) return;
    BowlsController& game = *BowlsController::instance;
    // One tap decides the level; the colliders go off with it, but a second finger may land in the same frame.
    if (LevelLife::instance->isDecided()) return;
    const bool wins = holdsMarbles() && !isChecked;
    isChecked = true;
    Log::info("{}", wins ? "Win" : "Lose");
    tween::rotate(object(), kOpen, kOpenSeconds);
    if (wins) {
        // The marbles stay on the table, in the game, as the bowl lifts away.
        for (int i = std::min(2, object().childCount()) - 1; i >= 0; --i) {
            object().child(i).setParent(game.gameRoot);
        }
    }
    moving_ = run(moving());
    if (wins)
        game.win();
    else
        game.lose();
}

void Bowl::reveal(Object& table) {
    revealing_ = run(revealing(table));
}

Routine Bowl::revealing(Ref<Object> table) {
    co_await seconds(kRevealDelay);
    for (int i = object().childCount() - 1; i >= 0; --i) object().child(i).setParent(*table);
    tween::rotate(object(), kOpen, kOpenSeconds);
}

Routine Bowl::moving() {
    while (true) {
        const Vec3 at = object().position();
        const Vec3 to = openPlace->position();
        const Vec3 step = to - at;
        const float most = kOpenSpeed * Time::delta();
        object().setPosition(glm::length(step) <= most ? to : at + glm::normalize(step) * most);
        co_await nextFrame();
    }
}

}  // namespace funfair::bowls
