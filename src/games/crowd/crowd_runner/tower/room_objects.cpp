#include "games/crowd/crowd_runner/tower/room_objects.h"

#include "games/crowd/crowd_runner/tower/castle.h"
#include "games/crowd/crowd_runner/tower/treasure_adventure.h"
#include "shell/sound/audio_manager.h"

namespace funfair::Treasure {
namespace {

/// The hero steps up to a guardian from its left, and to the chest.
constexpr Vec3 kBesideGuardian{0.5f, 0, 0};
constexpr Vec3 kBesideChest{0.3f, 0, 0};
constexpr Vec3 kGuardianTurn{0, -130, 0};
constexpr float kWonSeconds = 0.8f;
constexpr float kLostSeconds = 0.6f;
constexpr float kTrapSeconds = 0.5f;
constexpr float kTextJitter = 0.1f;
constexpr float kWalkSeconds = 0.5f;
constexpr float kLidSeconds = 0.5f;
constexpr float kChestSeconds = 1;
constexpr Vec3 kLidOpen{-70, 0, 0};

void playPain() {
    AudioManager::instance->playOneShot(fmt::format("Pain{}", Random::inclusive(1, 3)), 1);
}

}  // namespace

void TowerGuardian::initialize(TreasureAdventure& /*manager*/) {
    isActive = true;
    object().setLocalEuler(Vec3(0));
    rootHolder->setLocalEuler(kGuardianTurn);
    characterAnimator->initialize();
    counter.stop();
    hpText->text = healthPoint > 0 ? std::to_string(healthPoint) : "";
}

void TowerGuardian::SetHealth(int health) {
    const int old = healthPoint;
    healthPoint = health;
    counter.Count(*this, hpText, old, health, true);
}

void TowerGuardian::Interact(Raida& raida, Callback<> onComplete) {
    isActive = false;
    raida.object().setLocalPosition(object().localPosition() - kBesideGuardian);
    const int hero = raida.healthPoint();
    if (hero > healthPoint) {
        raida.characterAnimator().Attack(*characterAnimator);
        raida.SetHealth(hero + healthPoint);
        SetHealth(0);
        after(kWonSeconds, [onComplete] { onComplete(); });
    } else {
        characterAnimator->Attack(raida.characterAnimator());
        after(kLostSeconds, [onComplete] { onComplete(); });
        raida.SetHealth(0);
    }
}

void BuffItem::initialize(TreasureAdventure& /*manager*/) {
    isActive = true;
    text->text = fmt::format("{}{}", buffType == BuffType::ADD ? "+" : "X", value);
}

void BuffItem::Interact(Raida& raida, Callback<> onComplete) {
    isActive = false;
    const int health = raida.healthPoint();
    raida.SetHealth(buffType == BuffType::MUL ? health * value : health + value);
    object().setActive(false);
    AudioManager::instance->playOneShot("Buff", 0.7f);
    AudioManager::instance->playOneShot(fmt::format("Laugh{}", Random::inclusive(1, 2)), 0.7f);
    raida.characterAnimator().PlayAnimation("Cheer", 0, 0, true, 0);
    onComplete();
}

void TSBearTrap::Action() {
    if (jaw) tween::rotateLocal(*jaw, {0, 0, 0}, 0.12f).ease(Ease::InBack);
    if (fx) fx->play();
}

void TSObjBomb::Action() {
    if (explosion) explosion->play();
    if (mesh) mesh->setActive(false);
}

int DebuffItem::remaining(DebuffType type, int value, int health) {
    if (type == DebuffType::SUB) return health - value;
    return value == 0 ? 0 : health / value;
}

void DebuffItem::initialize(TreasureAdventure& /*manager*/) {
    isActive = true;
    for (const auto& look : subObjs) look->setActive(false);
    for (const auto& look : divideObjs) look->setActive(false);
    Object& label = text->object();
    label.setLocalPosition(label.localPosition() + Vec3(0, Random::range(-kTextJitter, kTextJitter), 0));
    const bool divides = type == DebuffType::DIVIDE;
    currentObj = Random::pick(divides ? divideObjs : subObjs);
    text->text = divides ? std::to_string(value) : fmt::format("-{}", value);
    if (label.childCount() > 0) label.child(0).setActive(divides);
    currentObj->setActive(true);
}

void DebuffItem::Interact(Raida& raida, Callback<> onComplete) {
    isActive = false;
    const int left = remaining(type, value, raida.healthPoint());
    raida.SetHealth(left);
    if (left > 0) {
        raida.characterAnimator().PlayAnimation("Impact", 0, 0, true, 0);
    } else {
        raida.characterAnimator().TakeDamage();
    }
    playPain();
    text->text = "";
    if (text->object().childCount() > 0) text->object().child(0).setActive(false);
    currentObj->Action();
    after(kTrapSeconds, [onComplete] { onComplete(); });
}

void KeyItem::initialize(TreasureAdventure& /*manager*/) {
    isActive = true;
}

void KeyItem::Interact(Raida& /*raida*/, Callback<> onComplete) {
    isActive = false;
    roomOwner->UnlockRoom(*this);
    onComplete();
    AudioManager::instance->playOneShot("Key", 1);
}

void RequireObject::initialize(TreasureAdventure& head) {
    isActive = true;
    manager = head;
    castleLevel = head.currentLevel();
}

void RequireObject::Interact(Raida& raida, Callback<> onComplete) {
    if (raida.healthPoint() <= 0) return;
    isActive = false;
    run(open(raida, std::move(onComplete)));
}

Routine RequireObject::open(Ref<Raida> raida, Callback<> onComplete) {
    Animator& walker = raida->characterAnimator().animator();
    walker.setFloat("MoveAmount", 1);
    walker.setBool("IsInteracting", true);
    co_await tween::moveLocal(raida->object(), object().localPosition() - kBesideChest, kWalkSeconds)
        .ease(Ease::Linear);
    if (!raida) co_return;
    raida->characterAnimator().Attack({});
    const Ref<Animator> animator = raida->characterAnimator().animator();
    if (castleLevel) castleLevel->CheckObjectRequire(*this);
    bool opened = false;
    for (float waited = 0; waited < kChestSeconds; waited += Time::delta()) {
        if (animator) animator->setBool("IsInteracting", true);
        if (waited >= kLidSeconds && !std::exchange(opened, true)) {
            AudioManager::instance->playOneShot("Treasure", 0.7f);
            if (animator) animator->setFloat("MoveAmount", 0);
            tween::rotateLocal(*cover, kLidOpen, kLidSeconds).ease(Ease::OutBack);
            if (fx) fx->play();
        }
        co_await nextFrame();
    }
    onComplete();
}

}  // namespace funfair::Treasure
