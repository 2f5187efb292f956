#include "games/stealth/houseescape/end_screens.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/tweens.h"
#include "foundation/settings/game_resources.h"
#include "games/stealth/houseescape/game.h"
#include "games/stealth/houseescape/play_screen.h"
#include "games/stealth/houseescape/stalker.h"
#include "games/stealth/houseescape/ui_manager.h"
#include "shell/game_host.h"

namespace funfair::houseescape {
namespace {

constexpr float kBloodSeconds = 1;
/// Soft, as the fair's own colours are: the edge warms at the catch rather than runs with red.
constexpr float kBloodOpacity = 0.32f;
constexpr float kWhiteSeconds = 3;
constexpr float kBlackSeconds = 2;
/// Of the dark's time, how soon the win's card is up whole.
constexpr float kCardSeconds = 0.4f;
/// Of the white's time, how soon its light is whole; and how the glow grows over it.
constexpr float kLightLead = 0.6f;
constexpr float kGlowFirstScale = 0.3f;
constexpr float kGlowLastScale = 3;
constexpr float kKeyFirstScale = 0.3f;

/// Why the round is won: the key, and, where the stalker came, the getting away from it; where it never came, that
/// the player was out before it did, so that a quick round still tells of the bear that waited. In capitals, as the
/// card's other lines are.
constexpr std::string_view kKeyLetOutLine = "THE KEY LET YOU OUT BEFORE THE BEAR CAME!";
constexpr std::string_view kEscapedItLine = "YOU GOT AWAY FROM IT, AND THE KEY LET YOU OUT!";
/// Why it caught the player, as it did: only what happened, in capitals as the card's other lines are. What saves
/// is one line under it, the same whatever the catch, so that the advice reads as one rule told again.
constexpr std::string_view kCaughtByLookLine = "IT SAW YOU LOOKING AT IT";
constexpr std::string_view kCaughtByReachLine = "IT CAME WITHIN REACH";
/// What saves, under every catch: its look counts on the face and its grab within reach, so the back is turned to it
/// and the player walks on, or hides.
constexpr std::string_view kGetAwayLine = "TURN YOUR BACK AND WALK AWAY, OR HIDE IN A WARDROBE";

void askForInterstitial() {
    GameHost::instance->showAdsFull("replay", GameResources::getLevel(LevelType::Normal), {}, 1, true);
}

}  // namespace

void LoseScreen::initialize(UIManager& /*manager*/) {
    screenName = ScreenName::Lose;
    retryButton->onClick.add(this, &LoseScreen::retry);
}

void LoseScreen::appear() {
    Screen::appear();
    const Stalker* stalker = Stalker::instance.get();
    const bool isByReach = stalker && stalker->caughtBy == Catch::ByReach;
    reasonLine->text = std::string(isByReach ? kCaughtByReachLine : kCaughtByLookLine);
    if (adviceLine) adviceLine->text = std::string(kGetAwayLine);
    // Its look adds up over the whole chase, and counts only while it is in sight: the card says how long it was
    // faced, with the eye's ring full as it was in play.
    const bool isByLook = stalker && stalker->caughtBy == Catch::ByLook;
    if (lookTallyLine) {
        lookTallyLine->object().setActive(isByLook);
        if (isByLook) lookTallyLine->text = lookTally(ChaseState::kAttackSeconds);
    }
    if (lookFullRing) lookFullRing->setActive(isByLook);
    // The screen keeps the hue that it was given, and only its opacity rises.
    const Colour blood = bloodOverlay->colour;
    bloodOverlay->colour = blood.withAlpha(0);
    tween::colour(*bloodOverlay, blood.withAlpha(kBloodOpacity), kBloodSeconds);
    bringing_ = run(bringCard());
}

Routine LoseScreen::bringCard() {
    for (const Ref<ui::Group>& part : {scene, card}) {
        if (!part) continue;
        part->alpha = 0;
        part->object().setActive(false);
    }
    co_await seconds(kCardAfter);
    for (const Ref<ui::Group>& part : {scene, card}) {
        if (!part) continue;
        part->object().setActive(true);
        tween::alpha(*part, 1, kCardFadeSeconds);
    }
}

std::string LoseScreen::lookTally(float total) {
    // Said as what the player did, in the words that the first coming told them: what counted was their facing it.
    const int tenths = static_cast<int>(std::lround(total * 10));
    return fmt::format("YOU FACED IT FOR {}.{} S", tenths / 10, tenths % 10);
}

void LoseScreen::retry() {
    GameManager::instance->replay();
    askForInterstitial();
}

void WinScreen::initialize(UIManager& /*manager*/) {
    screenName = ScreenName::Win;
    nextButton->onClick.add(this, &WinScreen::goNext);
}

void WinScreen::appear() {
    Screen::appear();
    nextButton->object().setActive(false);
    if (nextWait) nextWait->setActive(true);
    if (nextWaitFill) nextWaitFill->fillAmount = 0;
    fadeOut->colour = colours::white.withAlpha(0);
    endTitle->colour = colours::white.withAlpha(0);
    reward->alpha = 0;
    doorLight->alpha = 0;
    doorGlow->setLocalScale(Vec3(kGlowFirstScale));
    if (lightKey) {
        lightKey->alpha = 0;
        lightKey->object().setLocalScale(Vec3(kKeyFirstScale));
        if (!lightKeyAt_) lightKeyAt_ = lightKey->object().get<ui::Box>()->anchoredPosition();
        lightKey->object().get<ui::Box>()->setAnchoredPosition(*lightKeyAt_);
    }
    if (lightKeyBadge) lightKeyBadge->alpha = 1;
    // The card's own key shows only once the key from the light has come down onto its badge.
    if (cardKey) cardKey->setActive(false);
    // The round just won: the level has grown already.
    rewardLine->text = fmt::format("ROUND {} DONE", GameManager::currentLevel() - 1);
    if (lightWords) {
        lightWords->object().setActive(true);
        lightWords->alpha = 1;
    }
    if (lightRoundLine) lightRoundLine->text = rewardLine->text;
    // What the player did: with the stalker come after them this round, they got away from it too.
    const Stalker* stalker = Stalker::instance.get();
    whyLine->text = std::string(stalker && stalker->hasComeThisRound ? kEscapedItLine : kKeyLetOutLine);
    nextRoundLine->text = fmt::format("NEXT: ROUND {}", GameManager::currentLevel());
    fading_ = run(fade());
}

Routine WinScreen::fade() {
    tween::colour(*fadeOut, colours::white, kWhiteSeconds);
    // The light comes ahead of the white, and its glow grows to fill the view as the white does.
    tween::alpha(*doorLight, 1, kWhiteSeconds * kLightLead);
    tween::scale(*doorGlow, kGlowLastScale, kWhiteSeconds);
    if (lightKey) {
        tween::alpha(*lightKey, 1, kWhiteSeconds * kLightLead);
        tween::scale(lightKey->object(), 1, kWhiteSeconds * kLightLead).ease(Ease::OutBack);
    }
    co_await seconds(kWhiteSeconds);
    // The key goes down to its place at the trophy's foot as the card comes up round it, and is gone into it: whole
    // all the way, and the card's key showing only as it lands, where one fading out on its way down over the card's
    // key already shown read as a second key behind the badge.
    if (lightKey && cardKey) {
        ui::Box& box = *lightKey->object().get<ui::Box>();
        // To the key on its badge, as placed on the card.
        const ui::Box& to = *cardKey->parent()->get<ui::Box>();
        tween::anchoredPosition(box, to.anchoredPosition(), kCardSeconds).ease(Ease::InOutQuad);
        tween::scale(box.object(), to.size().x / box.size().x, kCardSeconds).ease(Ease::InOutQuad);
        if (lightKeyBadge) tween::alpha(*lightKeyBadge, 0, kCardSeconds * kBadgeGoes);
    }
    // The card says it again: the white's words give way to it as it comes.
    if (lightWords) tween::alpha(*lightWords, 0, kCardSeconds * kBadgeGoes);
    // The card comes up, ribbon, title and all, as the white starts to go dark, and reads whole well before the next
    // button shows: one that took the whole of the dark to come up sat washed out while its count stood still. A
    // title that followed left the ribbon empty for a moment.
    tween::colour(*endTitle, colours::white, kCardSeconds);
    tween::alpha(*doorLight, 0, kBlackSeconds);
    tween::alpha(*reward, 1, kCardSeconds);
    tween::colour(*fadeOut, colours::black, kBlackSeconds);
    if (nextWaitFill) tween::field(*nextWaitFill, tween::Amount, nextWaitFill->fillAmount, 1.0f, kBlackSeconds);
    // From when the card reads, the whole seconds left till the button shows, counted down over the bar.
    const float counted = kBlackSeconds - kCardSeconds;
    if (nextWaitLine) nextWaitLine->text = fmt::format("READY IN {}", static_cast<int>(std::ceil(counted)));
    co_await seconds(kCardSeconds);
    if (lightKey && cardKey) {
        lightKey->alpha = 0;
        cardKey->setActive(true);
    }
    if (lightWords) lightWords->object().setActive(false);
    for (float left = counted; left > 0; left -= Time::delta()) {
        if (nextWaitLine) nextWaitLine->text = fmt::format("READY IN {}", static_cast<int>(std::ceil(left)));
        co_await nextFrame();
    }
    if (nextWait) nextWait->setActive(false);
    nextButton->object().setActive(true);
}

void WinScreen::goNext() {
    GameManager::instance->goNext();
    askForInterstitial();
}

}  // namespace funfair::houseescape
