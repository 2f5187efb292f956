#include "games/stealth/houseescape/screens.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "engine/ui/tweens.h"
#include "foundation/settings/game_res.h"
#include "games/stealth/houseescape/game.h"
#include "games/stealth/houseescape/keys.h"
#include "shell/shell.h"

namespace funfair::AX {
namespace {

constexpr float kBloodSeconds = 1;
constexpr float kBloodOpacity = 0.5f;
constexpr float kWhiteSeconds = 3;
constexpr float kBlackSeconds = 2;

void askForInterstitial() {
    GameMaster::Instance->ShowAdsFull("replay", GameRes::GetLevel(Level_type::Normal), {}, 1, true);
}

}  // namespace

void Guilder::ShowDialog(std::vector<std::string> lines) {
    object().setActive(true);
    dialogue = std::move(lines);
    indexDialogue = 0;
    revealing = run(reveal());
}

void Guilder::Deactive() {
    revealing.stop();
    object().setActive(false);
}

Routine Guilder::reveal() {
    while (indexDialogue < std::ssize(dialogue)) {
        const std::string line = dialogue[indexDialogue];
        dialog->text.clear();
        for (const char letter : line) {
            dialog->text += letter;
            co_await seconds(kLetterSeconds);
        }
        ++indexDialogue;
        if (indexDialogue >= std::ssize(dialogue)) break;
        co_await seconds(kLinePause);
    }
    co_await seconds(kLinePause);
    object().setActive(false);
}

void IngameUI::Initialize(UIManager& /*manager*/) {
    screenName = ScreenName::INGAME;
}

void IngameUI::ActiveScreen() {
    ScreenUI::ActiveScreen();
    tutorial->setActive(false);
    if (Keys::Tutorial.get() == 0) {
        tutorial->setActive(true);
        Keys::Tutorial.set(1);
        after(kTutorialSeconds, [this] { tutorial->setActive(false); });
    }
}

void IngameUI::SetActiveHUD(bool status) {
    hud->setActive(status);
    guilder->Deactive();
}

void IngameUI::onFrame() {
    const PlayerManager* player = PlayerManager::Instance.get();
    if (key && player) key->object().setActive(static_cast<bool>(player->currentItemHold));
}

void LoseUI::Initialize(UIManager& /*manager*/) {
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
    RadaDerave::Instance->Replay();
    askForInterstitial();
}

void WinUI::Initialize(UIManager& /*manager*/) {
    screenName = ScreenName::WIN;
    nextButton->onClick.add(this, &WinUI::Next);
}

void WinUI::ActiveScreen() {
    ScreenUI::ActiveScreen();
    nextButton->object().setActive(false);
    fadeOut->colour = colours::white.withAlpha(0);
    theEnd->colour = colours::white.withAlpha(0);
    fading = run(fade());
}

Routine WinUI::fade() {
    tween::colour(*fadeOut, colours::white, kWhiteSeconds);
    co_await seconds(kWhiteSeconds);
    tween::colour(*theEnd, colours::white, kBlackSeconds).delay(kBlackSeconds);
    tween::colour(*fadeOut, colours::black, kBlackSeconds);
    co_await seconds(kBlackSeconds);
    nextButton->object().setActive(true);
}

void WinUI::Next() {
    RadaDerave::Instance->Next();
    askForInterstitial();
}

void UIManager::Initialize(RadaDerave& owner) {
    manager = owner;
    for (const Ref<ScreenUI>& screen : screens) screen->Initialize(*this);
}

void UIManager::onFirstFrame() {
    AdAudioHelper::show(canvas, recAdAudio);
}

}  // namespace funfair::AX
