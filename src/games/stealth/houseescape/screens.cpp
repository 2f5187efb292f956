/*
 * Drives the in-game, lose and win screens and the box that types hints. UIManager::initialize has
 * each screen set its own screenName, and lookups by name depend on it, so it must run before a
 * screen is asked for. The in-game screen polls the player and the stalker each frame and works
 * out its warning, red edge and heartbeat from what it finds. The lose and win screens reset their
 * look on each showing, then fade in, and their buttons call RadaDerave before asking for an ad.
 */
#include "games/stealth/houseescape/screens.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "engine/ui/tweens.h"
#include "foundation/settings/game_resources.h"
#include "games/stealth/houseescape/game.h"
#include "games/stealth/houseescape/keys.h"
#include "games/stealth/houseescape/stalker.h"
#include "shell/shell.h"

namespace funfair::AX {
namespace {

constexpr float kBloodSeconds = 1;
constexpr float kBloodOpacity = 0.5f;
constexpr float kWhiteSeconds = 3;
constexpr float kBlackSeconds = 2;

constexpr std::string_view kStareLine = "DON'T LOOK AT IT! HIDE!";
constexpr std::string_view kComingLine = "IT'S COMING... HIDE! 🙈";
constexpr std::string_view kHiddenLine = "HIDDEN: IT CAN'T SEE YOU";
constexpr std::string_view kKeyLine = "THE KEY! LOOK DOWN AT IT";
/// Of the red edge, by what threatens.
constexpr float kChaseEdge = 0.75f;
constexpr float kComingEdge = 0.55f;
// One pulse lasts 1 / 1.25 = 0.8 s, the same as kBeatSeconds, though nothing here lines up the two
// phases.
constexpr float kPulsesPerSecond = 1.25f;

// Height is left out, so a key on a shelf counts as near by its distance across the floor.
float flatDistance(Vec3 a, Vec3 b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

void askForInterstitial() {
    GameHost::instance->showAdsFull("replay", GameResources::getLevel(LevelType::Normal), {}, 1, true);
}

}  // namespace

void Guilder::ShowDialog(std::vector<std::string> lines) {
    object().setActive(true);
    dialogue = std::move(lines);
    indexDialogue = 0;
    revealing = run(reveal());
}

// With the routine stopped, its last step cannot later hide a box that has been shown again.
void Guilder::deactivate() {
    revealing.stop();
    object().setActive(false);
}

// Types each line at one char per 0.05 s, so 20 chars take about a second. An empty list skips the
// loop, and the box just closes after the pause.
Routine Guilder::reveal() {
    while (indexDialogue < std::ssize(dialogue)) {
        // A copy, because ShowDialog may replace the list while this routine is suspended between
        // letters.
        const std::string line = dialogue[indexDialogue];
        dialog->text.clear();
        for (const char letter : line) {
            dialog->text += letter;
            co_await seconds(kLetterSeconds);
        }
        ++indexDialogue;
        // Leaving here keeps the last line from waiting twice: it gets only the pause after the
        // loop.
        if (indexDialogue >= std::ssize(dialogue)) break;
        co_await seconds(kLinePause);
    }
    co_await seconds(kLinePause);
    object().setActive(false);
}

void InGameUi::initialize(UIManager& /*manager*/) {
    screenName = ScreenName::INGAME;
}

void InGameUi::ActiveScreen() {
    ScreenUI::ActiveScreen();
    tutorial->setActive(false);
    if (Keys::Tutorial.get() == 0) {
        tutorial->setActive(true);
        // Stored as soon as the tutorial appears, so it is not shown again even if the player
        // leaves before it times out.
        Keys::Tutorial.set(1);
        after(kTutorialSeconds, [this] { tutorial->setActive(false); });
    }
}

void InGameUi::SetActiveHUD(bool status) {
    hud->setActive(status);
    // Hints close whichever way the HUD is switched, on as well as off.
    guilder->deactivate();
}

void InGameUi::onFrame() {
    const PlayerManager* player = PlayerManager::instance.get();
    if (!player) return;
    key->object().setActive(static_cast<bool>(player->currentItemHold));
    peek->setActive(player->isInvincible);
    const auto [line, edge] = threat();
    warningStrip->setActive(!line.empty());
    if (!line.empty() && warning->text != line) warning->text = std::string(line);
    // Swings between 0.5 and 1, so a chase edge of 0.75 moves between 0.375 and 0.75.
    const float pulse = 0.75f + 0.25f * std::sin(static_cast<float>(Time::sinceStart()) * kPulsesPerSecond * 2 *
                                                 std::numbers::pi_v<float>);
    danger->object().setActive(edge > 0);
    danger->alpha = edge * pulse;
    // The heartbeat also sounds for a hidden player, but only while the stalker is about to come,
    // which is when that line has an edge above 0.
    beat(line == kComingLine || (line == kHiddenLine && edge > 0));
}

// The first match wins: a chase, then hiding, then a coming stalker, then a key close by. It uses
// the player without a check, so callers must first make sure there is one, as onFrame does.
std::pair<std::string_view, float> InGameUi::threat() const {
    const RadaDerave* game = RadaDerave::instance.get();
    const AIAgent* stalker = AIAgent::instance.get();
    const PlayerManager& player = *PlayerManager::instance;
    if (!game || game->gameState != GameState::play || !stalker || !stalker->isActive) return {};
    if (stalker->currentState == stalker->chaseState.get()) return {kStareLine, kChaseEdge};
    const bool isComing =
        stalker->currentState == stalker->idleState.get() && stalker->idleState->idleTimer <= kWarnSeconds;
    if (player.isInvincible) return {kHiddenLine, isComing ? kComingEdge : 0};
    if (isComing) return {kComingLine, kComingEdge};
    const ItemObject* key = game->levelSC->mainKey.get();
    const bool isKeyNear =
        !player.currentItemHold && flatDistance(key->object().position(), player.object().position()) < kKeyNear;
    // The hint goes once the player looks at the key, and it brings no red edge since nothing
    // threatens.
    if (isKeyNear && player.lookingAt.get() != &key->object()) return {kKeyLine, 0};
    return {};
}

void InGameUi::beat(bool isComing) {
    if (!isComing) {
        // At zero, the next warning starts with a beat at once instead of waiting out an old
        // interval.
        beatTimer = 0;
        return;
    }
    beatTimer -= Time::delta();
    if (beatTimer > 0) return;
    beatTimer = kBeatSeconds;
    AudioManager::instance->playOneShot(heartbeat, 1, 0);
}

void LoseUI::initialize(UIManager& /*manager*/) {
    screenName = ScreenName::LOSE;
    retryBtn->onClick.add(this, &LoseUI::Retry);
}

void LoseUI::ActiveScreen() {
    ScreenUI::ActiveScreen();
    // The screen keeps the hue that it was given, and only its opacity rises.
    const Colour blood = bloodScreen->colour;
    bloodScreen->colour = blood.withAlpha(0);
    tween::colour(*bloodScreen, blood.withAlpha(kBloodOpacity), kBloodSeconds);
}

void LoseUI::Retry() {
    RadaDerave::instance->replay();
    askForInterstitial();
}

void WinUI::initialize(UIManager& /*manager*/) {
    screenName = ScreenName::WIN;
    nextButton->onClick.add(this, &WinUI::Next);
}

void WinUI::ActiveScreen() {
    ScreenUI::ActiveScreen();
    // All of this undoes the end state of an earlier win, which left the cover black, the words
    // visible and the button on.
    nextButton->object().setActive(false);
    fadeOut->colour = colours::white.withAlpha(0);
    theEnd->colour = colours::white.withAlpha(0);
    reward->alpha = 0;
    // The round just won: the level has grown already.
    rewardLine->text = fmt::format("ROUND {} ESCAPED! NEXT: ROUND {}", RadaDerave::Level() - 1, RadaDerave::Level());
    fading = run(fade());
}

// The cover turns white over 0 to 3 s and black over 3 to 5 s. The words and reward wait out the
// blackening, then rise over 5 to 7 s. The button comes at 5 s, before they are fully up.
Routine WinUI::fade() {
    tween::colour(*fadeOut, colours::white, kWhiteSeconds);
    co_await seconds(kWhiteSeconds);
    tween::colour(*theEnd, colours::white, kBlackSeconds).delay(kBlackSeconds);
    tween::alpha(*reward, 1, kBlackSeconds).delay(kBlackSeconds);
    tween::colour(*fadeOut, colours::black, kBlackSeconds);
    co_await seconds(kBlackSeconds);
    nextButton->object().setActive(true);
}

void WinUI::Next() {
    RadaDerave::instance->Next();
    askForInterstitial();
}

void UIManager::initialize(RadaDerave& owner) {
    manager = owner;
    // Until this has run, screens that keep the default name all answer to INGAME.
    for (const Ref<ScreenUI>& screen : screens) screen->initialize(*this);
}

void UIManager::onFirstFrame() {
    AdAudioHelper::show(canvas, recAdAudio);
}

}  // namespace funfair::AX
