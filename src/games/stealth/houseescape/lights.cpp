#include "games/stealth/houseescape/lights.h"

#include "engine/core/time.h"
#include "games/stealth/houseescape/game.h"
#include "games/stealth/houseescape/play_screen.h"
#include "games/stealth/houseescape/stalker.h"
#include "shell/level/level_life.h"

namespace funfair::houseescape {
namespace {

/// A flame's unsteadiness, from 0 (out) to 1 (full): mostly near full, with short dips, the same on every run.
float flicker(double seconds) {
    const auto t = static_cast<float>(seconds);
    const float wave =
        std::sin(t * 13.0f) * 0.5f + std::sin(t * 31.0f + 1.3f) * 0.3f + std::sin(t * 7.0f + 0.4f) * 0.2f;
    return wave < -0.55f ? 0.35f : 1 - std::max(wave, 0.0f) * 0.15f;
}

}  // namespace

void HouseLights::onFirstFrame() {
    if (night) built_ = brightest_ = night->ambient;
    takeNight();
}

std::size_t HouseLights::nightOf(int round) const {
    if (nights.empty()) return 0;
    const auto index = static_cast<std::size_t>(std::max(round, 1) - 1);
    if (index < nights.size() || nights.size() == 1) return std::min(index, nights.size() - 1);
    return 1 + (index - 1) % (nights.size() - 1);
}

void HouseLights::takeNight() {
    const int round = GameManager::currentLevel();
    if (round == nightRound_) return;
    nightRound_ = round;
    if (nights.empty() || !night) return;
    nightIndex_ = nightOf(round);
    const Night& now = nights[nightIndex_];
    brightest_ = {built_.sky * now.hue, built_.equator * now.hue, built_.ground * now.hue};
    night->fog.colour = now.haze;
    night->sky.top = now.skyTop;
    night->sky.horizon = now.skyHorizon;
}

float HouseLights::burning() {
    const Stalker* stalker = Stalker::instance.get();
    if (!stalker || !stalker->isActive || !LevelLife::instance->isPlaying()) return 1;
    if (stalker->currentState != stalker->idleState.get()) return kLowest;
    // Down from full to their lowest over the stretch before its warning, and at their lowest through it.
    const float left = stalker->idleState->idleFor - PlayScreen::kWarnSeconds;
    return glm::mix(kLowest, 1.0f, std::clamp(left / kDimmingSeconds, 0.0f, 1.0f));
}

bool HouseLights::isFlickering() const {
    const Stalker* stalker = Stalker::instance.get();
    if (!stalker || !stalker->isActive || !LevelLife::instance->isPlaying()) return false;
    if (stalker->currentState != stalker->idleState.get()) return true;
    // Long before it comes the lamps gutter now and then, as if something moved in the house.
    const float left = stalker->idleState->idleFor;
    return left <= PlayScreen::kWarnSeconds || std::fmod(left, kGutterEvery) < kGutterSeconds;
}

void HouseLights::onFrame() {
    // A new round's night comes as it begins: the level grows with the win, over the ending still to be seen.
    if (LevelLife::instance->isPlaying()) takeNight();
    burning_ = maths::moveTowards(burning_, burning(), kChangeRate * Time::delta());
    strength_ = burning_ * (isFlickering() ? flicker(Time::sinceStart()) : 1.0f);
    for (const MaterialPtr& material : lamplight) material->colour = Colour(strength_, strength_, strength_, 1);
    const float shade = glm::mix(kShadeLeast, 1.0f, strength_);
    for (const MaterialPtr& material : shades) material->colour = Colour(shade, shade, shade, 1);
    if (!night) return;
    const float ambient = 1 - kAmbientShare * (1 - strength_);
    night->ambient = {brightest_.sky * ambient, brightest_.equator * ambient, brightest_.ground * ambient};
}

}  // namespace funfair::houseescape
