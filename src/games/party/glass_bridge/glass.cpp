/*
 * Runs one pane of the bridge: it lights the pane for a while, breaks it under a jumper and throws
 * its shards. A collision acts by status: a pane that Breaks goes through DestroyGlass, then makes
 * whichever of PlayerManager or BotMoving touched it fall. OnVictory takes the same breaking path
 * after a delay, with no jumper involved.
 */
#include "games/party/glass_bridge/glass.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "foundation/device/game_helper.h"
#include "games/party/glass_bridge/bot_moving.h"
#include "games/party/glass_bridge/glass_bridge.h"
#include "games/party/glass_bridge/player_manager.h"
#include "shell/sound/audio_manager.h"

namespace funfair::Bridge {
namespace {

constexpr float kShardTorque = 10;

}  // namespace

void Glass::onCreate() {
    ColorBase = ThisGlass->tint;
    ColorFlicker = {0, 1, 0, 1};
    intact->setActive(true);
    broken->setActive(false);
}

void Glass::Flicker(Colour currentColor) {
    ThisGlass->tint = currentColor;
}

Routine Glass::OnFlicker(float _timeFlicker, bool autoRs) {
    // Each flash takes a number, and only the latest may restore the tint. If flash 1 lasts 2 s
    // and flash 2 starts after 1 s, flash 1 wakes to find flashes_ at 2 and leaves the colour
    // alone. isFlickerAll is read after the wait, so a reveal used meanwhile also keeps the pane
    // lit.
    const int flash = ++flashes_;
    Flicker(ColorFlicker);
    co_await seconds(_timeFlicker);
    if (autoRs && flash == flashes_ && !GlassBridge::instance->isFlickerAll) Flicker(ColorBase);
}

void Glass::onCollisionEnter(const Collision& collision) {
    Object& body = collision.other.object();
    if (!body.hasTag("Player")) return;
    if (status == GlassStatus::Breaks) {
        DestroyGlass();
        if (const auto player = body.get<PlayerManager>()) {
            player->fall();
        } else if (const auto bot = body.get<BotMoving>()) {
            bot->fall();
        }
        // With the status moved on from Breaks, a later contact cannot break the pane or drop a
        // jumper again.
        status = GlassStatus::Broken;
    }
    isBlock = true;
}

void Glass::onCollisionStay(const Collision& collision) {
    if (status == GlassStatus::Safe && collision.other.object().hasTag("Player")) isBlock = true;
}

void Glass::DestroyGlass() {
    AudioManager::instance->playOneShot(Random::below(0, 2) == 0 ? "Glass1" : "Glass2", 1);
    GameHelper::vibrate(VibrationType::VibrationSuccess);
    intact->setActive(false);
    broken->setActive(true);
    object().get<Collider>()->setEnabled(false);
    for (Object* shard : BrokenGlass->childView()) {
        const auto body = shard->get<Rigidbody>();
        if (!body) continue;
        // Physics does not move a kinematic body, so the shard is released before it gets its
        // speed and spin.
        body->setKinematic(false);
        body->setVelocity({static_cast<float>(Random::below(-10, 10)), -8, static_cast<float>(Random::below(-5, 5))});
        body->addTorque(shard->up() * kShardTorque);
    }
}

Routine Glass::OnVictory(float _TimeFlicker) {
    co_await seconds(_TimeFlicker);
    DestroyGlass();
    Fx->play();
}

}  // namespace funfair::Bridge
