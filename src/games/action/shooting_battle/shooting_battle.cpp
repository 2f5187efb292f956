#include "games/action/shooting_battle/shooting_battle.h"

#include "engine/render/environment.h"
#include "games/action/shooting_battle/keys.h"
#include "shell/shell.h"
#include "shell/util/win_dance.h"

namespace funfair::SB {
namespace {

constexpr int kMostSeconds = 60;
constexpr float kCameraSeconds = 2;
constexpr float kFirstWave = 0.01f;
constexpr float kWaveSeconds = 2;
constexpr float kTurnSeconds = 0.5f;
constexpr float kFade = 0.1f;
constexpr float kMusicVolume = 0.5f;

}  // namespace

int ShootingBattle::level() {
    return storedLevel();
}

void ShootingBattle::onCreate() {
    instance.set(*this);
    if (!audioSource) audioSource = object().get<AudioSource>();
    timePlay = std::min(2 * level() + 20, kMostSeconds);
    botCount = std::ssize(allCharacter) - 1;
    uICtrl->timeTxt->text = UICtrl::clockText(timePlay);
    startBtn->object().setActive(true);
    startBtn->onClick.add(this, &ShootingBattle::OnClickStart);
}

void ShootingBattle::onFirstFrame() {
    chooseBackground();
    // Light from below, so that the toys' undersides and shadows stay bright. The sky and the horizon keep the
    // place's own light: black ones, with this renderer, would leave the whole arena grey.
    Environment::current().ambient.ground = Vec3(1);
    cameraHandle->initialize(*this);
    countStep = 0;
    randCannon.clear();
    state = GameState::None;
}

void ShootingBattle::chooseBackground() {
    for (const Ref<Object>& background : backgrounds) background->setActive(false);
    const int count = std::ssize(backgrounds);
    const int chosen = level() - 1 < count ? level() - 1 : Random::below(0, count);
    Object& background = *backgrounds[chosen];
    background.setActive(true);
    target = background.child(0);
    weaponContainer = background.child(1);
    childcount = weaponContainer->childCount();
}

void ShootingBattle::OnClickStart() {
    if (state != GameState::None || !startBtn->object().isActive()) return;
    cameraHandle->onStart(kCameraSeconds);
    startBtn->object().setActive(false);
    uICtrl->StartCountDown(timePlay);
    music = run(PlayBG());
    ShellUi::instance->inGameUi->close();
}

void ShootingBattle::OnStartGame() {
    state = GameState::Start;
    spawning = run(waves());
}

Routine ShootingBattle::waves() {
    co_await seconds(kFirstWave);
    while (true) {
        SpawnCannon();
        co_await seconds(kWaveSeconds);
    }
}

void ShootingBattle::SpawnCannon() {
    if (++countStep % stepInStage == 0) {
        if (maxCannon < childcount) {
            ++minCannon;
            ++maxCannon;
        } else {
            countStep = 0;
            minCannon = 1;
            maxCannon = 3;
        }
    }
    randCannon.clear();
    countCannon = Random::below(minCannon, maxCannon);
    while (std::ssize(randCannon) < std::min(countCannon, childcount)) {
        const int slot = Random::below(0, childcount);
        if (std::ranges::find(randCannon, slot) == randCannon.end()) randCannon.push_back(slot);
    }

    const Vec3 here = player->position();
    int nearest = 0;
    for (int i = 1; i < childcount; ++i) {
        if (glm::distance(weaponContainer->child(i).position(), here) <
            glm::distance(weaponContainer->child(nearest).position(), here)) {
            nearest = i;
        }
    }
    if (!randCannon.empty()) randCannon.erase(randCannon.begin());

    const auto wake = [this](int slot) {
        Object& place = weaponContainer->child(slot);
        Ref<Cannon> cannon = place.getInChildren<Cannon>();
        if (!cannon) cannon = instantiate(cannonTemplates.at(m_IDCannon), place).get<Cannon>();
        if (!cannon->isActive) cannon->OnActive();
    };
    wake(nearest);
    for (int slot = 0; slot < childcount; ++slot) {
        if (std::ranges::find(randCannon, slot) != randCannon.end()) wake(slot);
    }
}

void ShootingBattle::OnBotDie() {
    if (botCount-- != 1) return;
    OnGameWin();
    uICtrl->StopCountDown();
}

void ShootingBattle::OnGameWin() {
    if (state == GameState::End) return;
    Keys::Level.set(std::min(level(), 999'999) + 1);
    state = GameState::End;
    for (const Ref<Character>& fighter : allCharacter) {
        if (fighter->isDead) continue;
        tween::rotate(fighter->object(), {0, 180, 0}, kTurnSeconds);
        fighter->m_Animator->crossFadeNormalised("Dance", kFade);
        fighter->m_Animator->setFloat("Speed", 0);
        fighter->stopDodge = true;
    }
    PlaySound("CrowdCheer", 1);
    run(Endgame(true));
    spawning.stop();
}

void ShootingBattle::OnGameLose() {
    if (state == GameState::End) return;
    state = GameState::End;
    run(Endgame(false));
    PlaySound("AppError", 1);
}

Routine ShootingBattle::Endgame(bool isWin) {
    uICtrl->btnHome->object().setActive(false);
    co_await seconds(1);
    if (isWin) {
        co_await fireworksThenWin(1);
    } else {
        GameHost::instance->onLoseGame(false);
    }
}

Routine ShootingBattle::PlayBG() {
    bgMusic->volume = kMusicVolume;
    bgMusic->play();
    co_await seconds(bgMusic->clip ? bgMusic->clip->length() : 0);
    bgMusic->stop();
    co_await seconds(1);
    bgMusic->play();
}

void ShootingBattle::PlaySound(std::string_view clipName, float volume) {
    const auto clip =
        std::ranges::find_if(audioClips, [&](const AudioClipPtr& each) { return each->name() == clipName; });
    if (clip != audioClips.end()) audioSource->playOneShot(*clip, volume);
}

}  // namespace funfair::SB
