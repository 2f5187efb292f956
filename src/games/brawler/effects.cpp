/*
 * Scatters a burst of coins, flies them to the player and pays for each on arrival; it also stops
 * health bars from turning with their characters. Every coin runs its own routine, and the
 * routines share a count of coins still in flight, so the last one to land switches the whole
 * burst off.
 */
#include "games/brawler/effects.h"

#include "games/brawler/data.h"
#include "games/brawler/game_manager.h"
#include "games/brawler/hud.h"
#include "games/brawler/player.h"

namespace funfair::brawler {
namespace {

/// What every coin pays before the upgrade and the extra.
constexpr int kCoinMoney = 5;

}  // namespace

Routine FXD_Money::playSoon() {
    co_await nextFrame();
    playFx();
}

void FXD_Money::playFx() {
    flying_ = 0;
    for (const Ref<Object>& coin : object().children()) {
        moveOut(*coin);
        // The routine waits out the scatter before it touches the count, so by then this loop has
        // counted every coin.
        run(moveIn(coin));
        ++flying_;
    }
}

void FXD_Money::moveOut(Object& coin) {
    coin.setActive(true);
    coin.setLocalPosition(Vec3(0));
    coin.setEuler({0, static_cast<float>(Random::inclusive(0, 179)), 0});
    const Vec3 middle = object().position();
    tween::moveX(coin, middle.x + Random::range(distanceMin, distanceMax), speedOut).ease(outEase);
    tween::moveZ(coin, middle.z + Random::range(distanceMin, distanceMax), speedOut).ease(outEase);
}

Routine FXD_Money::moveIn(Ref<Object> coin) {
    co_await seconds(speedOut);
    const Ref<GameManager> game = GameManager::instance.get();
    const Ref<PlayerController> player = game ? game->playerCharacter : Ref<PlayerController>();
    if (!player) co_return;
    const Vec3 start = coin->position();
    const float distance = std::max(glm::distance(object().position(), player->object().position()), 0.1f);
    // Takes t from 0 to 1 in distance / speedIn seconds: 6 units at speed 12 last 0.5 s. The 0.1
    // floor above prevents a division by zero.
    const float rate = speedIn / distance;
    float t = 0;
    while (t < 1) {
        t += rate * Time::delta();
        const float blend = maths::clamp01(eased(moveCurve, maths::clamp01(t)));
        // The player's position is read anew each frame, so a moving player is still met when the
        // blend reaches 1.
        coin->setPosition(start + (player->object().position() + axis::up - start) * blend);
        co_await nextFrame();
    }
    player->countEarnMoney += DataUpgradeItemMenu::getValueUpgradeMoney() + moneyPerCoinExtra() + kCoinMoney;
    playSound(kSoundCoin);
    coin->setActive(false);
    if (--flying_ > 0) co_return;
    object().setPosition(Vec3(0));
    object().setActive(false);
}

void PivotHealth::onEnable() {
    object().setLocalPosition(Vec3(0));
}

void PivotHealth::onLateFrame() {
    object().setRotation(Quat());
}

}  // namespace funfair::brawler
