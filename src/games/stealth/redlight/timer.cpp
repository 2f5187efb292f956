#include "games/stealth/redlight/timer.h"

#include "games/stealth/redlight/difficulty.h"
#include "games/stealth/redlight/game_manager.h"
#include "games/stealth/redlight/level_manager.h"
#include "shell/util/clock_figures.h"

namespace funfair::redlight {
namespace {

// How long before the end of their phase these happen.
constexpr float kFillLead = 0.3f;
constexpr float kRedLabelLead = 0.25f;
constexpr float kTurnBackLead = 0.1f;
/// How long after the phase asks it to the word turns, to red and to green.
constexpr float kRedTurnSeconds = 0.14f;
constexpr float kGreenTurnSeconds = 0.125f;

constexpr float kRedDigitsBelow = 10;
constexpr float kCountdownBelow = 3;
constexpr std::string_view kTimeUpWord = "TIME'S UP!";

/// How much the word swells, and for how long, the moment the light turns green, the one clear go, and the moment the
/// word turns red, a moment before the lamps, so that the plate's change is as loud as theirs.
constexpr Vec3 kChangePunch{0.22f, 0.22f, 0};
constexpr float kChangePunchSeconds = 0.35f;

}  // namespace

void Timer::start() {
    isTimeUp_ = false;
    totalTime = difficulty().timeLimit + (isStart_ ? 0 : totalTime);
    isStart_ = true;
    face->setActive(true);
    // The digits come with the clock's face, in the same frame: the face alone showed only its colon for a frame.
    showTime();
    showLight(true);
    source->stop();
    changeLight(false);
    fillBar(0);
    resetPhase(0);
}

void Timer::resetPhase(int variant) {
    GameManager::instance->planRivalMoves();
    GameManager::instance->speed = 1;
    LevelManager::instance->doll->chooseSong(variant);
    gaze_ = Gaze::Away;
    moveTime_ = greenTimes[variant];
    killTime_ = redTime;
}

void Timer::onFrame() {
    if (!LevelLife::instance->isPlaying()) return source->stop();
    if (!isStart_) return;
    moveTime_ > 0 ? countGreen() : countRed();
    countLimit();
    showTime();
    drainRed();
}

void Timer::drainRed() {
    redFor_ = isGoShown() ? 0 : redFor_ + Time::delta();
    // It drains for as long as the plate says RED LIGHT: from the word's turn, a moment before the light, to the green
    // light, a moment after the doll is asked to turn back, which is a moment before the red phase ends.
    const float wordLead = kRedLabelLead - kRedTurnSeconds;
    const float redLength = wordLead + redTime - kTurnBackLead + LevelManager::kTurnBackSeconds;
    redBar->fillAmount = maths::clamp01(1 - redFor_ / redLength);
}

void Timer::countGreen() {
    if (moveTime_ < LevelManager::kWarningSeconds && gaze_ == Gaze::Away) {
        gaze_ = Gaze::Looking;
        LevelManager::instance->turnToLook();
    }
    moveTime_ -= Time::delta();

    const float span = greenTime / GameManager::instance->speed;
    if (moveTime_ >= span - kFillLead) return;
    fillBar(1 - (moveTime_ - kFillLead) / span);
    if (moveTime_ <= kRedLabelLead) changeLight(true);
}

void Timer::fillBar(float fill) {
    bar->fillAmount = maths::clamp01(fill);
    // It fills towards the red light, and turns from green through yellow to red on the way, so that a bar near full
    // reads as the red light coming; an empty one is green, as a green light's bar is until it begins.
    fill = bar->fillAmount;
    bar->colour = fill < 0.5f ? greenPlate.mixed(amber, 2 * fill) : amber.mixed(redPlate, 2 * fill - 1);
}

void Timer::countRed() {
    if (killTime_ <= 0) {
        resetPhase(Random::below(0, std::ssize(greenTimes)));
        changeLight(false);
        return;
    }
    if (killTime_ < kTurnBackLead && gaze_ == Gaze::Looking) {
        gaze_ = Gaze::TurningBack;
        LevelManager::instance->turnAway(false);
    }
    killTime_ -= Time::delta();
}

void Timer::countLimit() {
    totalTime -= Time::delta();
    if (totalTime < 0) {
        LevelManager::instance->killPlayer();
        GameManager::instance->isOutOfTime = true;
        totalTime = 0;
        // The plate says why the runner goes down, where it went on saying GREEN LIGHT over a runner that burst as if
        // shot. Past the line nobody goes down, and it says nothing more.
        isTimeUp_ = !GameManager::instance->player->isComplete;
    }
    const bool isRunningOut = totalTime < kCountdownBelow;
    if (isRunningOut != source->isPlaying()) isRunningOut ? source->play() : source->stop();
}

void Timer::addTime(float time) {
    totalTime += time;
    showTime();
    bonusWord->text = fmt::format("+{}", static_cast<int>(std::round(time)));
    run(riseBonus());
}

Routine Timer::riseBonus() {
    constexpr float kRiseSeconds = 1.2f;
    constexpr float kRise = 60;
    // A second gift restarts the rise, and the first one's stops.
    const int rise = ++bonusRises_;
    Object& word = bonusWord->object();
    ui::Box& box = *word.parent()->get<ui::Box>();
    word.parent()->setActive(true);
    for (float t = 0; t < kRiseSeconds; t += Time::delta()) {
        const float done = t / kRiseSeconds;
        ui::Place place = bonusPlace;
        place.at.y += kRise * done;
        box.setPlace(place);
        bonusWord->colour = bonusWord->colour.withAlpha(std::min(1.0f, 3 * (1 - done)));
        co_await endOfFrame();
        if (rise != bonusRises_) co_return;
    }
    word.parent()->setActive(false);
}

void Timer::showTime() {
    showClock(*wholeSeconds, *fraction, totalTime, 100);
    // A runner across the line has nothing more to hurry for.
    const bool isUrgent = totalTime < kRedDigitsBelow && !GameManager::instance->player->isComplete;
    wholeSeconds->colour = colon->colour = fraction->colour = isUrgent ? colours::red : colours::white;
}

void Timer::changeLight(bool isRed) {
    if (std::exchange(isRedShown_, isRed) == isRed) return;
    if (!isRed) fillBar(0);
    run(turnWord(isRed));
}

Routine Timer::turnWord(bool isRed) {
    // The word turns a moment after it is asked to, in one step of word and plate together, with a jump of the whole
    // plate, where a plate that flipped under a word standing still showed the sky through it and left the word
    // floating bare.
    co_await seconds(isRed ? kRedTurnSeconds : kGreenTurnSeconds);
    // A light that changed back in the meantime keeps its own word.
    if (isRedShown_ != isRed) co_return;
    isRedWorded_ = isRed;
    // The field's lamps go red with the word, so that the two never disagree; the light that judges movement is red
    // only from its own moment.
    if (isRed) LevelManager::instance->showStop();
    showSignal();
}

void Timer::onLateFrame() {
    // Late, since the light changes after a delay that runs once the frame's components have had their turn.
    showSignal();
}

bool Timer::isRedLight() {
    return LevelManager::instance->isLooking;
}

bool Timer::isGoShown() const {
    return !isRedWorded_ && !isRedLight();
}

bool Timer::isWarning() const {
    return gaze_ == Gaze::Looking && !isRedLight();
}

void Timer::showSignal() {
    // A GREEN LIGHT that the light has not yet followed is not drawn: the plate stays red under RED LIGHT, whole, until
    // moving is safe, and then turns green under GREEN LIGHT in one step. A RED LIGHT that comes early is safe to obey,
    // and shows at once.
    const bool isGo = isGoShown() && !isTimeUp_;
    lightSlab->get<ui::Image>()->colour = isGo ? greenPlate : redPlate;
    lightLabel->text = isTimeUp_ ? std::string(kTimeUpWord) : isGo ? "GREEN LIGHT" : "RED LIGHT";
    for (const auto& hand : lightLabel->object().children()) hand->setActive(!isGo && !isTimeUp_);
    // The ring warns of a red to come, round a plate that still says go.
    warningRing->setActive(isLightShown_ && isWarning() && isGo);
    // Under RED LIGHT red's own bar, WAIT, stands in place of the one that fills up to it, DOLL TURNS: the bar's
    // words turn with the plate's, so that they never say the doll is still to turn under a plate that says red.
    bar->object().parent()->setActive(isLightShown_ && isGo);
    redBar->object().parent()->setActive(isLightShown_ && !isGo && !isTimeUp_);
    if (std::exchange(isGoShown_, isGo) != isGo && isLightShown_) {
        tween::punchScale(*lightPlate, kChangePunch, kChangePunchSeconds);
    }
}

void Timer::showLight(bool shown) {
    isLightShown_ = shown;
    lightPlate->setActive(shown);
    showSignal();
}

}  // namespace funfair::redlight
