/*
 * Gives a panel its looks and its response to being landed on. Contact with a Player or a Bot
 * leads through the status to breakApart and that jumper's fall, or just marks the panel occupied.
 * Flashes run as overlapping routines that agree through the counter flashes_ and the game's
 * isFlickerAll on who may restore the colour.
 */
#include "games/party/glass_bridge/panel.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "foundation/device/game_helper.h"
#include "games/party/glass_bridge/bot.h"
#include "games/party/glass_bridge/game_manager.h"
#include "games/party/glass_bridge/player.h"
#include "shell/sound/audio_manager.h"

namespace funfair::glass_bridge {
namespace {

constexpr float kShardTorque = 10;

}  // namespace

void Panel::onCreate() {
    baseColour = pane->tint;
    flashColour = {0, 1, 0, 1};
    intact->setActive(true);
    broken->setActive(false);
}

void Panel::flicker(Colour currentColor) {
    pane->tint = currentColor;
}

Routine Panel::flashFor(float lasting, bool resets) {
    const int flash = ++flashes_;
    flicker(flashColour);
    co_await seconds(lasting);
    // All three conditions are read after the wait. Of two overlapping flashes numbered 3 and 4,
    // the third finds flashes_ at 4 and does nothing, and the fourth restores the colour.
    if (resets && flash == flashes_ && !GameManager::instance->isFlickerAll) flicker(baseColour);
}

void Panel::onCollisionEnter(const Collision& collision) {
    Object& body = collision.other.object();
    // Bots must carry this tag too, or the Bot branch below could not be reached.
    if (!body.hasTag("Player")) return;
    if (status == PanelStatus::Breaks) {
        breakApart();
        if (const auto player = body.get<Player>()) {
            player->fall();
        } else if (const auto bot = body.get<Bot>()) {
            bot->fall();
        }
        status = PanelStatus::Broken;
    }
    isOccupied = true;
}

void Panel::onCollisionStay(const Collision& collision) {
    // leap() clears the flag when a jumper leaves. If another one still stands here, its
    // continuing contact sets the flag again.
    if (status == PanelStatus::Safe && collision.other.object().hasTag("Player")) isOccupied = true;
}

void Panel::breakApart() {
    AudioManager::instance->playOneShot(Random::below(0, 2) == 0 ? "Glass1" : "Glass2", 1);
    GameHelper::vibrate(VibrationType::VibrationSuccess);
    intact->setActive(false);
    broken->setActive(true);
    // With the collider off nothing can land here any more, and NextPairSign reads the same switch
    // to hide the panel's sign.
    object().get<Collider>()->setEnabled(false);
    for (Object* shard : shards->childView()) {
        const auto body = shard->get<Rigidbody>();
        if (!body) continue;
        body->setKinematic(false);
        // Each shard drops at 8 and scatters at random, up to 10 sideways and up to 5 along the
        // bridge's z axis.
        body->setVelocity({static_cast<float>(Random::below(-10, 10)), -8, static_cast<float>(Random::below(-5, 5))});
        body->addTorque(shard->up() * kShardTorque);
    }
}

Routine Panel::onVictory(float _TimeFlicker) {
    co_await seconds(_TimeFlicker);
    breakApart();
    breakFx->play();
}

}  // namespace funfair::glass_bridge
