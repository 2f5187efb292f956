/*
 * Keeps the hero's number, model and animations, and links the two sides of a sword fight. Health
 * changes in play go through setHealth, which clamps the value, starts the counting text and
 * reports a 0 to the manager; levelUp swaps the model and leaves the number alone. An attack
 * stores its victim and triggerSkill spends it later, so the victim falls when the blow lands
 * rather than when the swing starts. putModel has to run before the hero's animator is asked for,
 * which onStartLevel sees to.
 */
#include "games/crowd/crowd_runner/tower/hero.h"

#include "games/crowd/crowd_runner/tower/castle.h"
#include "games/crowd/crowd_runner/tower/treasure_adventure.h"
#include "shell/sound/audio_manager.h"

namespace funfair::crowd_runner::tower {
namespace {

constexpr float kCountSeconds = 0.5f;
constexpr Vec3 kFacingTheTowers{0, 100, 0};

}  // namespace

void CharacterAnimator::initialize() {
    animator_ = object().getInChildren<Animator>();
}

void CharacterAnimator::playAnimation(const std::string& stateName, float normalizeTime, int /*layer*/,
                                      bool isInteracting, float delay) {
    animator_->setBool("IsInteracting", isInteracting);
    if (delay <= 0) {
        // A fade still waiting from an earlier call would otherwise cut in later and replace this
        // state.
        delayed.stop();
        animator_->crossFadeNormalised(stateName, normalizeTime);
        return;
    }
    delayed = run(fadeLater(stateName, normalizeTime, delay));
}

// The name is taken by value because the routine goes on after its caller has returned, when a
// reference could dangle.
Routine CharacterAnimator::fadeLater(std::string stateName, float normalizeTime, float delay) {
    co_await seconds(delay);
    animator_->crossFadeNormalised(stateName, normalizeTime);
}

void CharacterAnimator::attack(Ref<CharacterAnimator> victim) {
    target = victim;
    AudioManager::instance->playOneShot("swordslash", 1);
    playAnimation("Attack", 0, 0, true, 0);
    // The victim swings back 0.3 seconds later, but its own target is left as it was, so this
    // answer picks nobody new to strike.
    if (victim) victim->playAnimation("Attack", 0, 0, true, 0.3f);
}

void CharacterAnimator::triggerSkill() {
    // Emptying the target first lets one attack hurt once at most, even if the mark fires again;
    // an attack on nobody ends here too.
    if (const Ref<CharacterAnimator> victim = std::exchange(target, {})) victim->takeDamage();
}

void CharacterAnimator::takeDamage() {
    // The zero delay also drops an answering swing that has not begun yet, so the fallen model
    // does not get up to strike.
    playAnimation("Death", 0, 0, false, 0);
    AudioManager::instance->playOneShot("SwordImpact", 1);
    AudioManager::instance->playOneShot(fmt::format("Pain{}", Random::inclusive(1, 3)), 1);
    if (hitFx) hitFx->play();
}

void NumberCounter::count(Component& owner, Ref<ui::Label> text, int from, int to, bool blankAtZero) {
    counting.kill();
    const auto show = [text, blankAtZero](int value) {
        if (text) text->text = blankAtZero && value <= 0 ? "" : std::to_string(value);
    };
    // The text is derived from the share of time passed: from 10 to 15, halfway gives 12.5, shown
    // as 12. The completion writes the end value itself, so the cut to an int cannot leave the
    // text one short.
    counting = tween::value(&owner, 0.0f, 1.0f, kCountSeconds,
                            [show, from, to](float t) {
                                show(static_cast<int>(static_cast<float>(from) + static_cast<float>(to - from) * t));
                            })
                   .ease(Ease::Linear)
                   .onComplete({&owner, [show, to] { show(to); }});
}

void Hero::onFrame() {
    if (characterAnimator_) isInteracting = characterAnimator_->animator().getBool("IsInteracting");
}

void Hero::putModel(const Template& model) {
    if (model_) model_->destroy();
    model_ = instantiate(model, holder);
    model_->setLocalEuler(Vec3(0));
    characterAnimator_ = model_->get<CharacterAnimator>();
    characterAnimator_->initialize();
}

void Hero::onStartLevel(int healthStart) {
    // A count still running from the last level would write over the text set below.
    counter.stop();
    level = 0;
    putModel(levelCharacters.front());
    // Set directly rather than through setHealth, so that the text does not count up and a start
    // at 0 does not lose the level here.
    healthPoint_ = std::max(healthStart, 0);
    healthPointText->text = std::to_string(healthPoint_);
    holder->setLocalEuler(kFacingTheTowers);
    isInteracting = false;
}

void Hero::moveToRoom(CastleRoom* room) {
    if (room) currentRoom_ = *room;
    if (!currentRoom_) return;
    Object& home = currentRoom_->object();
    // Depth is read before the change of parent and put back after it, so entering a room moves
    // the hero only in x and y.
    const float z = object().position().z;
    object().setParent(home);
    const Vec3 at = home.position();
    object().setPosition({at.x + kStandX, at.y - kFloor, z});
}

void Hero::setHealth(int health) {
    const int old = healthPoint_;
    healthPoint_ = std::max(health, 0);
    counter.count(*this, healthPointText, old, healthPoint_, false);
    if (healthPoint_ == 0) manager->loseLevel();
}

void Hero::levelUp() {
    if (healthPoint_ == 0) return;
    ++level;
    // The level goes on rising past the last model: with 3 models, the first two calls show models
    // 1 and 2, and the third only raises the number.
    if (level >= static_cast<int>(levelCharacters.size())) return;
    if (levelUpFx) levelUpFx->play();
    putModel(levelCharacters[level]);
    characterAnimator_->playAnimation("Cheer", 0, 0, true, 0);
    AudioManager::instance->playOneShot("LevelUp", 1);
}

}  // namespace funfair::crowd_runner::tower
