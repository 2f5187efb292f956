/*
 * Plays out what the hero meets in a room: a fight, a buff, a trap, a key or a chest. Initializing
 * arms an object and writes its label if it has one; interacting disarms it, changes the hero's
 * number where it should, and calls onComplete when the room may go on. Buffs and keys complete
 * within the call, fights and traps after a timer, and the chest at the end of a routine.
 * Hero::setHealth can lose the level on the spot, so a defeat may already be under way when
 * onComplete arrives.
 */
#include "games/crowd/crowd_runner/tower/room_objects.h"

#include "games/crowd/crowd_runner/tower/castle.h"
#include "games/crowd/crowd_runner/tower/treasure_adventure.h"
#include "shell/sound/audio_manager.h"

namespace funfair::crowd_runner::tower {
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
    // Blank at 0 or less, the same rule that setHealth passes to the counter.
    healthPointText->text = healthPoint > 0 ? std::to_string(healthPoint) : "";
}

void TowerGuardian::setHealth(int health) {
    const int old = healthPoint;
    // Stored as given, with no clamp like the hero's.
    healthPoint = health;
    counter.count(*this, healthPointText, old, health, true);
}

void TowerGuardian::interact(Hero& raida, Callback<> onComplete) {
    isActive = false;
    // Local positions match up only while the hero and the guardian share a parent, so the hero
    // has to be moved into the room first.
    raida.object().setLocalPosition(object().localPosition() - kBesideGuardian);
    const int hero = raida.healthPoint();
    // A tie loses. A hero of 10 beats a 7 and becomes 17, but falls to another 10.
    if (hero > healthPoint) {
        raida.characterAnimator().attack(*characterAnimator);
        // The hero takes the guardian's number before the next line sets it to 0; the other way
        // round there would be nothing to add.
        raida.setHealth(hero + healthPoint);
        setHealth(0);
        after(kWonSeconds, [onComplete] { onComplete(); });
    } else {
        characterAnimator->attack(raida.characterAnimator());
        after(kLostSeconds, [onComplete] { onComplete(); });
        // This starts the loss and the count down to 0; the fall itself comes from the mark in the
        // guardian's attack animation.
        raida.setHealth(0);
    }
}

void BuffItem::initialize(TreasureAdventure& /*manager*/) {
    isActive = true;
    text->text = fmt::format("{}{}", buffType == BuffType::Add ? "+" : "X", value);
}

void BuffItem::interact(Hero& raida, Callback<> onComplete) {
    isActive = false;
    const int health = raida.healthPoint();
    // With 12 health and a value of 3, Mul gives 36 and Add gives 15.
    raida.setHealth(buffType == BuffType::Mul ? health * value : health + value);
    object().setActive(false);
    AudioManager::instance->playOneShot("Buff", 0.7f);
    AudioManager::instance->playOneShot(fmt::format("Laugh{}", Random::inclusive(1, 2)), 0.7f);
    raida.characterAnimator().playAnimation("Cheer", 0, 0, true, 0);
    // Runs within this call, so the caller's next step begins before interact returns.
    onComplete();
}

void BearTrapLook::action() {
    if (jaw) tween::rotateLocal(*jaw, {0, 0, 0}, 0.12f).ease(Ease::InBack);
    if (fx) fx->play();
}

void BombLook::action() {
    if (explosion) explosion->play();
    if (mesh) mesh->setActive(false);
}

int DebuffItem::remaining(DebuffType type, int value, int health) {
    // This may go below 0, as 5 - 8 does; Hero::setHealth turns the -3 into 0.
    if (type == DebuffType::Sub) return health - value;
    // Whole division drops the rest: 7 by 2 leaves 3, and 3 by 5 leaves 0, which loses the level.
    return value == 0 ? 0 : health / value;
}

void DebuffItem::initialize(TreasureAdventure& /*manager*/) {
    isActive = true;
    // Both sets are hidden first so that only the look picked below is seen.
    for (const auto& look : subObjects) look->setActive(false);
    for (const auto& look : divideObjects) look->setActive(false);
    Object& label = text->object();
    label.setLocalPosition(label.localPosition() + Vec3(0, Random::range(-kTextJitter, kTextJitter), 0));
    const bool divides = type == DebuffType::Divide;
    // The list for this type needs at least one look, since currentObj is used without a test here
    // and in interact.
    currentObj = Random::pick(divides ? divideObjects : subObjects);
    // Only a subtraction carries its sign in the text; the division sign is a child object,
    // switched on below.
    text->text = divides ? std::to_string(value) : fmt::format("-{}", value);
    if (label.childCount() > 0) label.child(0).setActive(divides);
    currentObj->setActive(true);
}

void DebuffItem::interact(Hero& raida, Callback<> onComplete) {
    isActive = false;
    const int left = remaining(type, value, raida.healthPoint());
    raida.setHealth(left);
    if (left > 0) {
        raida.characterAnimator().playAnimation("Impact", 0, 0, true, 0);
    } else {
        raida.characterAnimator().takeDamage();
    }
    playPain();
    text->text = "";
    if (text->object().childCount() > 0) text->object().child(0).setActive(false);
    currentObj->action();
    after(kTrapSeconds, [onComplete] { onComplete(); });
}

void KeyItem::initialize(TreasureAdventure& /*manager*/) {
    isActive = true;
}

void KeyItem::interact(Hero& /*raida*/, Callback<> onComplete) {
    isActive = false;
    // The room is unlocked before onComplete, so whatever the caller does next finds it open.
    roomOwner->unlockRoom(*this);
    onComplete();
    AudioManager::instance->playOneShot("Key", 1);
}

void RequireObject::initialize(TreasureAdventure& head) {
    isActive = true;
    manager = head;
    // Read once, at this moment, so the level has to be in place before its chests are
    // initialized.
    castleLevel = head.currentLevel();
}

void RequireObject::interact(Hero& raida, Callback<> onComplete) {
    // A dead hero leaves the chest armed, and onComplete is not called.
    if (raida.healthPoint() <= 0) return;
    isActive = false;
    run(open(raida, std::move(onComplete)));
}

Routine RequireObject::open(Ref<Hero> raida, Callback<> onComplete) {
    Animator& walker = raida->characterAnimator().animator();
    walker.setFloat("MoveAmount", 1);
    walker.setBool("IsInteracting", true);
    co_await tween::moveLocal(raida->object(), object().localPosition() - kBesideChest, kWalkSeconds)
        .ease(Ease::Linear);
    // The hero can be gone after the walk; the routine then ends without onComplete.
    if (!raida) co_return;
    // With no victim the swing is only for show, and its mark finds nobody to hurt.
    raida->characterAnimator().attack({});
    const Ref<Animator> animator = raida->characterAnimator().animator();
    // The level learns of the chest as soon as the hero arrives, before the lid moves.
    if (castleLevel) castleLevel->checkObjectRequire(*this);
    bool opened = false;
    for (float waited = 0; waited < kChestSeconds; waited += Time::delta()) {
        // Set again on each pass so that the hero stays undraggable until the chest is done, even
        // if the flag is cleared in between.
        if (animator) animator->setBool("IsInteracting", true);
        // The exchange lets the lid, the sound and the effect start once, on the first frame at or
        // past half a second.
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

}  // namespace funfair::crowd_runner::tower
