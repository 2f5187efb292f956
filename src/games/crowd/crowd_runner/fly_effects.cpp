/*
 * Starts the flights of coins, gems and shop cards through the sole instance of each effect; where
 * that instance is absent, the call does nothing. Coins and gems use the inherited flight and add
 * their sound here, while the card's flight is built here from two tweens.
 */
#include "games/crowd/crowd_runner/fly_effects.h"

#include "engine/tween/motion.h"
#include "games/crowd/crowd_runner/audio_manager.h"
#include "shell/sound/audio_manager.h"

namespace funfair::crowd_runner {
namespace {

constexpr float kCardLife = 2.5f;
constexpr float kCardFlightExtra = 0.2f;

}  // namespace

void FxConnection::callSound() {
    if (AudioManager::instance) AudioManager::instance->playOneShot("coin_add", 1, 0);
}

void FxConnectionGem::callSound() {
    if (funfair::AudioManager::instance) funfair::AudioManager::instance->playOneShot("coin_add", 1);
}

void FxConnectionShop::playFx3(Vec3 pos, const std::string& iconText, std::function<void()> /*cb*/) {
    if (iconHero) iconHero->sprite = sprites::find("crowd_runner/CardAtlas/" + iconText);
    Object& group = object().addChild("Flight");
    // Each flight has a group of its own, so overlapping cards are cleared separately. With a
    // moveTime of 0.5 the card lands after 0.7 s, well before the group goes at 2.5 s; a moveTime
    // above 2.3 would cut the flight short.
    after(kCardLife, [flight = Ref<Object>(&group)] {
        if (flight) flight->destroy();
    });
    Object& flying = instantiate(card, group, {.position = pos});
    flying.setLocalScale(1);
    const float seconds = moveTime + kCardFlightExtra;
    tween::move(flying, endPosition->position(), seconds).ease(Ease::InOutCubic);
    tween::scale(flying, 0, seconds).ease(Ease::InOutCubic);
}

void flyCoins(Vec3 from) {
    if (FxConnection::instance) FxConnection::instance->playFx3(from);
}

void flyGems(Vec3 from) {
    if (FxConnectionGem::instance) FxConnectionGem::instance->playFx3(from);
}

void flyCard(Vec3 from, const std::string& card) {
    if (FxConnectionShop::instance) FxConnectionShop::instance->playFx3(from, card);
}

}  // namespace funfair::crowd_runner
