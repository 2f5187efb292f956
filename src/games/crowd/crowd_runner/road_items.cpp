/*
 * Turns runner contacts into changes to the crowd, and sets up the gates, waiting runners and key
 * that a road carries. A gate and the key react only to a collider with an AllyRunner at or above
 * it, and each raises a flag on the first such touch so that the runners behind do not fire it
 * again. A gate passes control on to spawn(), which changes the member list through
 * CrowdController, rearranges the formation and then sinks the gates' parent.
 */
#include "games/crowd/crowd_runner/road_items.h"

#include "games/crowd/crowd_runner/ally_runner.h"
#include "games/crowd/crowd_runner/audio_manager.h"
#include "games/crowd/crowd_runner/crowd_controller.h"
#include "games/crowd/crowd_runner/end_game.h"
#include "games/crowd/crowd_runner/keys.h"
#include "games/crowd/crowd_runner/ui_manager.h"

namespace funfair::crowd_runner {
namespace {

constexpr float kSink = 6;
constexpr float kSinkSeconds = 2;

}  // namespace

void GateItem::onFirstFrame() {
    meshRenderer->tint = mats[typeGate == MathType::Sub ? 1 : 0];
    switch (typeGate) {
        case MathType::Add: textMesh->text = fmt::format("+{}", amount); break;
        case MathType::Mul: textMesh->text = fmt::format("X{}", amount); break;
        case MathType::Sub: textMesh->text = fmt::format("-{}", amount); break;
    }
}

void GateItem::onTriggerEnter(Collider& other) {
    if (disableGate || !other.object().getInParents<AllyRunner>()) return;
    // Both gates of the pair close before the crowd changes, so a runner that touches either one
    // later in the same rush changes nothing.
    deactivate();
    if (otherGate) otherGate->deactivate();
    spawn(*CrowdController::instance);
}

void GateItem::spawn(CrowdController& crowd) {
    const int count = static_cast<int>(crowd.crowd.size());
    AudioManager& audio = *AudioManager::instance;
    if (typeGate == MathType::Sub) {
        audio.playOneShot("death", 1, 0);
        // Walking down from the higher index keeps the lower ones valid even if a death shortens
        // the list. The count is capped by the crowd: with 5 members and an amount of 8, indices 4
        // to 0 die.
        for (int i = std::min(count, amount) - 1; i >= 0; --i) {
            if (crowd.crowd[i]) crowd.crowd[i]->die(0);
        }
    } else {
        audio.playOneShot("Addmany", 1, 0);
        // Multiplying adds only the difference: 10 runners through X3 want 20 more. The clamp then
        // cuts this to the room left below kMostRunners, and to nothing when the crowd is full.
        const int wanted = typeGate == MathType::Add ? amount : count * (amount - 1);
        const int added = std::clamp(wanted, 0, std::max(CrowdController::kMostRunners - count, 0));
        for (int i = 0; i < added; ++i) crowd.addMember(Random::pick(allyObject), object().rotation());
        crowd.isItem = true;
    }
    crowd.updateFormation();
    const Ref<Object> pair = object().parent();
    if (pair) tween::moveY(*pair, pair->position().y - kSink, kSinkSeconds).ease(Ease::Linear);
}

void GateController::onEnable() {
    const int theme = keys::theme();
    // A theme with no gate at its index leaves the whole list hidden.
    for (int i = 0; i < static_cast<int>(gates.size()); ++i) gates[i]->setActive(i == theme);
}

void AllySpawner::onFirstFrame() {
    const int index = isRandom ? Random::inclusive(0, 1) : isMelee ? 0 : 1;
    // The index is held to the last template, so a list with a single kind serves both the melee
    // and the ranged choice.
    Object& made = instantiate(aiCharacters[std::min<std::size_t>(index, aiCharacters.size() - 1)], object());
    AllyRunner& runner = *made.get<AllyRunner>();
    runner.fighter->initialize();
    runner.initialize();
    made.setLocalPosition(Vec3(0));
    made.setLocalRotation(Quat(1, 0, 0, 0));
}

void ItemGift::onFirstFrame() {
    object().setActive(keys::checkKeyAte.get() != 1);
}

void ItemGift::onTriggerEnter(Collider& other) {
    if (isTrigged || !other.object().getInParents<AllyRunner>()) return;
    isTrigged = true;
    AudioManager::instance->playOneShot("chess_level_up", 1, 0);
    UiManager::instance->giftUI->addKey();
    keys::checkKeyAte.set(1);
    object().setActive(false);
}

}  // namespace funfair::crowd_runner
