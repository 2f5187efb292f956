#include "games/action/battle_knife/battle_knife.h"

#include "ads/ads_helper.h"
#include "ads/ingame/audio/ad_audio_helper.h"
#include "ads/ingame/billboards/ad_canvas_helper.h"
#include "shell/shell.h"
#include "shell/util/win_dance.h"

namespace funfair::BK {
namespace {

constexpr float kBillboardScale = 2;
constexpr float kBillboardReach = 5000;
/// Levels beyond the authored ones draw from the maps from this one on.
constexpr int kFirstRepeatedMap = 3;
constexpr float kFade = 0.1f;
constexpr float kTurnToCameraSeconds = 1;

}  // namespace

void BattleKnife::onCreate() {
    cameraHandle->initialize(*this);
    booster->onTap().add(this, &BattleKnife::UseSkill);
    isSecondChance = true;
    GameHost::instance->secondChance = {this, &BattleKnife::onSecondChance};
    btnPlay->onClick.add(this, &BattleKnife::OnClickStart);
    btnHome = ShellUi::instance->homeBtn;
    ShellUi::instance->setActiveLevelText(false);
}

void BattleKnife::onFirstFrame() {
    InitializeLevel();
    if (!ShellSettings::enableSoundBg.get()) {
        bgAudio->stop();
        bgAudio->object().setActive(false);
    }
    AdAudioHelper::show(canvas, recAdAudio);
}

void BattleKnife::InitializeLevel() {
    gameState = GameState::Waiting;
    player->initialize(*this, -1);
    joystick->onStart();
    joystick->object().setActive(false);
    startButton->setActive(true);

    listCharacter.clear();
    // The fighters of a level that is built again go with their map.
    for (const Ref<BKOtherCharacter>& bot : bots) {
        if (bot) bot->object().destroy();
    }
    bots.clear();
    if (curMap) curMap->destroy();
    curMap = instantiate(chooseMap(), object());

    otherHolder = curMap->getInChildren<BK_OtherChar>(Search::IncludeInactive);
    Object& holder = otherHolder->object();
    for (int i = holder.childCount() - 1; i >= 1; --i) holder.child(i).destroy();
    placeBillboards();
    spawnFighters();
    cameraHandle->ResetCamera();
}

const Template& BattleKnife::chooseMap() const {
    const int level = GameHost::instance->curGameLevel;
    const int count = std::ssize(allMaps);
    return level - 1 < count ? allMaps[std::max(level - 1, 0)] : allMaps[Random::below(kFirstRepeatedMap, count)];
}

void BattleKnife::placeBillboards() {
    AdCanvasHelper::freeAll();
    for (const Ref<Object>& point : otherHolder->admixPos) {
        const auto board = AdCanvasHelper::genAd(AdCanvasSize::Size6x5, "BattleKnife", point->position(), false,
                                                 Vec3(0), mainCam->object(), kLookAlways, false, -1);
        if (!board) continue;
        board->object().setLocalScale(kBillboardScale);
        board->object().rotate({0, 180, 0});
    }
    AdCanvasHelper::onChangeCamera(mainCam);
    AdCanvasHelper::initClick(true, kBillboardReach, "Joystick");
}

void BattleKnife::spawnFighters() {
    posSpawn.clear();
    for (const Ref<Object>& point : otherHolder->posSpawn) posSpawn.push_back(point->position());
    std::vector<Vec3> free = posSpawn;
    const auto takeAny = [&free] {
        const int at = Random::below(0, std::ssize(free));
        const Vec3 point = free[at];
        free.erase(free.begin() + at);
        return point;
    };
    player->object().setPosition(takeAny());

    for (int i = 0; i < std::ssize(posSpawn) - 1; ++i) {
        auto& bot = *instantiate(otherCharacter, object()).get<BKOtherCharacter>();
        bot.initialize(*this, i);
        bot.object().setPosition(takeAny());
        listCharacter.emplace_back(bot);
        bots.emplace_back(bot);
    }
    otherLeftAlive = std::ssize(bots);
    aliveCount->text = std::to_string(otherLeftAlive);
    listCharacter.emplace_back(*player);
}

void BattleKnife::OnClickStart() {
    if (gameState != GameState::Waiting || booster->isWheelOpen()) return;
    joystick->object().setActive(true);
    gameState = GameState::Playing;
    ShellUi::instance->inGameUi->close();
    startButton->setActive(false);
    booster->withdrawWheel();
    player->ActiveShield();
    for (const Ref<BKCharacter>& fighter : listCharacter) {
        const Ref<BKOtherCharacter> bot = fighter->object().get<BKOtherCharacter>();
        if (!bot) continue;
        bot->activate();
        bot->ActiveShield();
    }
}

void BattleKnife::UseSkill() {
    switch (booster->spend().id) {
        case kSpeedPiece: return player->ActiveSkill(kSkillSpeed);
        case kShieldPiece: return player->ActiveSkill(kSkillShield);
        case kGunPiece: return player->ActiveSkill(kSkillGun);
    }
}

void BattleKnife::onSecondChance() {
    isSecondChance = false;
    player->Revive();
    if (std::exchange(isHomeHidden, false)) btnHome->object().setActive(true);
}

void BattleKnife::OnCharacterDead(BKCharacter& character) {
    std::erase_if(listCharacter, [&](const Ref<BKCharacter>& fighter) { return fighter.get() == &character; });
    if (&character != player.get()) {
        if (otherLeftAlive-- == 1) EndGame(true);
    } else {
        EndGame(false);
    }
    aliveCount->text = std::to_string(otherLeftAlive);
}

void BattleKnife::OnCharacterRevive(BKCharacter& character) {
    listCharacter.emplace_back(character);
}

void BattleKnife::EndGame(bool isWin) {
    Object& home = btnHome->object();
    if (home.isActive()) isHomeHidden = true;
    home.setActive(false);
    if (gameState != GameState::Playing) return;
    gameState = GameState::Over;
    hint->setActive(false);

    if (isWin) {
        cameraHandle->WinCamera();
        source->playOneShot(winSound, 1);
        tween::rotate(player->object(), {0, 180, 0}, kTurnToCameraSeconds);
        player->animationHandle->PlayAnimation("Victory", kFade, false);
    }
    run(IEEndGame(isWin));
}

Routine BattleKnife::IEEndGame(bool isWin) {
    co_await seconds(1);
    if (isWin) {
        co_await seconds(1.5f);
        co_await fireworksThenWin(1.5f);
    } else {
        GameHost::instance->onLoseGame(isSecondChance);
    }
    booster->countLevel();
}

}  // namespace funfair::BK
