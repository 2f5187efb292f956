// The timed steps of a turn, and the end of a level. Several may be pending at once; each reads the state again after
// every wait, and a lost level stops all that would go on with it.

#include "games/action/perfect_match/perfect_match_manager.h"
#include "shell/shell.h"

namespace funfair::FallGuys {
namespace {

constexpr float kRevealSeconds = 2;
constexpr float kShakeSeconds = 3;
constexpr float kShakeStrength = 0.1f;
constexpr float kShakesPerSecond = 100 / kShakeSeconds;
constexpr float kFallAfter = 2.5f;
constexpr float kEffectSeconds = 1.5f;
/// From the end of the countdown to the count of the standing bots, and from there to the next turn.
constexpr float kCountAfter = 4;
constexpr float kNextTurnAfter = 1;
constexpr float kCheckAfter = 0.1f;
constexpr float kCheerAfter = 2;
constexpr float kPauseSeconds = 1;
constexpr float kReportAfter = 1;
/// As the debug log names the states, in their order.
constexpr std::string_view kStateNames[] = {"InGame", "EndGame", "GameWin", "GameLose", "GAMEPAUSE"};

/// At the end of a turn, what still stands and shows the picture stays; the rest falls.
bool staysForTheWin(const StandArea& tile) {
    return tile.CheckActive() && tile.isMatWin;
}

}  // namespace

Routine PerfectMatchManager::DelayStartChoosen() {
    co_await seconds(kRevealSeconds);
    if (m_StateGame == StateGame::GameLose) co_return;
    audioManager->playOneShot("item_get", 1);
    m_IsStartChoosen = true;
    // Written before it shows, so that it never shows the last number of the turn before.
    uIPerfectMatch->UpdateTimeChoosen(m_TimeDownChoosen);
    uIPerfectMatch->ShowTimeDownChoosen(true);

    m_IdTemp = Random::below(0, static_cast<int>(std::ssize(m_PoolMatRequire)));
    m_MeshRequire->material = m_PoolMatRequire[m_IdTemp];
    showTarget(true);
    m_ListStandAreaGoals.clear();
    for (const auto& tile : m_ListStandArea) {
        if (isShownTarget(*tile)) m_ListStandAreaGoals.emplace_back(tile->object());
    }
    botsManager->BotsMoveToGoal();
}

void PerfectMatchManager::CheckEndGame() {
    if (m_StateGame == StateGame::InGame) m_StateGame = StateGame::EndGame;
    if (m_CurrLevel >= 2) {
        audioManager->stopMusic();
        dropTiles([this](const StandArea& tile) { return isShownTarget(tile); });
        checkingWin = run(DelayCheckWin());
    } else {
        checkingTutorial = run(ChangeColorMat());
    }
    uIPerfectMatch->ShowTimeDownChoosen(false);
}

void PerfectMatchManager::dropTiles(const std::function<bool(const StandArea&)>& stays) {
    for (const auto& tile : m_ListStandArea) {
        if (stays(*tile)) {
            tile->object().setActive(true);
        } else {
            run(DisableObj(tile));
        }
    }
}

Routine PerfectMatchManager::DisableObj(Ref<StandArea> tile) {
    Object& top = tile->object();
    audioManager->playOneShot("Earthquake", 1);
    tween::shakePosition(top, kShakeSeconds, {.strength = Vec3(kShakeStrength), .perSecond = kShakesPerSecond})
        .ease(Ease::InQuint);
    co_await seconds(kFallAfter);
    if (m_StateGame == StateGame::GameWin) co_return;
    top.setActive(false);
    audioManager->playOneShot("Explosion", 0.4f);
    const Placement at{.position = top.position(), .rotation = Quat(1, 0, 0, 0)};
    Ref<Object> effect = instantiate(m_FxExplosion, object(), at);
    co_await seconds(kEffectSeconds);
    effect->destroy();
}

Routine PerfectMatchManager::DelayCheckWin() {
    co_await seconds(kCountAfter);
    if (!botsManager->CheckHaveBot() || m_StateGame == StateGame::GameLose) co_return;
    m_StateGame = StateGame::InGame;
    co_await seconds(kNextTurnAfter);
    if (m_StateGame == StateGame::GameLose) co_return;
    nextTurn();
}

/// All the tiles come back, and the timer runs towards the next reveal.
void PerfectMatchManager::nextTurn() {
    showTarget(false);
    for (const auto& tile : m_ListStandAreaTotal) tile->m_Mesh->object().setActive(false);
    for (const auto& tile : m_ListStandArea) tile->Restore();
    m_IsStopTime = false;
    audioManager->play("GoatBgMusic", true);
    m_CurrLevel == 1 ? CfLevelTutorial() : ConfigLevel(m_CurrLevel);
}

/// The first level waits for the player: unless they stand on the target already, an arrow shows them the way.
Routine PerfectMatchManager::ChangeColorMat() {
    audioManager->stopMusic();
    co_await seconds(kCheckAfter);
    int playersOnTarget = 0;
    Ref<StandArea> nearest;
    const Vec3 from = m_Arrow->position();
    for (const auto& tile : m_ListStandArea) {
        tile->isMatWin = isShownTarget(*tile);
        if (!tile->isMatWin) continue;
        playersOnTarget += tile->isContainsPlayer ? 1 : 0;
        const float distance = glm::distance(tile->object().position(), from);
        if (!nearest || distance < glm::distance(nearest->object().position(), from)) nearest = tile;
    }
    m_TargetArrow = nearest ? Ref<Object>(nearest->object()) : Ref<Object>();

    if (playersOnTarget >= 1) {
        dropTiles(staysForTheWin);
        checkingWin = run(DelayCheckWin());
    } else if (m_StateGame != StateGame::GameLose && m_TargetArrow) {
        IsTutArrow = true;
        showArrow(true);
        Vec3 aim = m_TargetArrow->position();
        aim.y = m_Arrow->position().y;
        m_Arrow->lookAt(aim);
        m_StateGame = StateGame::InGame;
    }
}

void PerfectMatchManager::CheckWinTut() {
    // Only the first step onto a marked tile counts, and a fall has already ended the level.
    if (!IsTutArrow || m_StateGame == StateGame::GameLose) return;
    IsTutArrow = false;
    run(DelayCheckTutWin());
}

Routine PerfectMatchManager::DelayCheckTutWin() {
    m_StateGame = StateGame::EndGame;
    showArrow(false);
    dropTiles(staysForTheWin);
    co_await seconds(kCountAfter);
    if (m_StateGame == StateGame::GameLose) co_return;

    if (botsManager->CheckHaveBot()) {
        m_StateGame = StateGame::InGame;
        co_await seconds(kNextTurnAfter);
        if (m_StateGame != StateGame::GameLose) nextTurn();
        co_return;
    }
    if (m_StateGame == StateGame::GameWin) co_return;
    m_StateGame = StateGame::GameWin;
    co_await seconds(kCheerAfter);
    if (m_StateGame == StateGame::GameLose) co_return;
    cheer();
    m_StateGame = StateGame::GameWin;
}

void PerfectMatchManager::CheckWinWhenBotFall() {
    run(IECheckWinWhenBotFall());
}

Routine PerfectMatchManager::IECheckWinWhenBotFall() {
    if (botsManager->CheckHaveBot() || m_StateGame == StateGame::GameWin || m_StateGame == StateGame::GameLose) {
        co_return;
    }
    m_StateGame = StateGame::GAMEPAUSE;
    co_await seconds(kPauseSeconds);
    if (m_StateGame == StateGame::GameLose) co_return;
    m_StateGame = StateGame::GameWin;
    m_IsStopTime = true;
    m_IsStartChoosen = false;
    for (const Task& pending : {startChoosing, checkingWin, checkingTutorial}) pending.stop();
    co_await seconds(kReportAfter);
    if (m_StateGame == StateGame::GameLose) co_return;
    uIPerfectMatch->ShowTimeDownChoosen(false);
    cheer();
    m_StateGame = StateGame::GameWin;
    Winhandle();
}

void PerfectMatchManager::cheer() {
    audioManager->playOneShot("Woo_2", 1);
    audioManager->playOneShot("sound_win", 1);
    m_Player->OnVictory();
}

void PerfectMatchManager::Winhandle() {
    if (std::exchange(isWin, true)) return;
    GameHost::instance->onCompleteGame();
}

void PerfectMatchManager::OnGameLose() {
    run(DelayLose());
}

Routine PerfectMatchManager::DelayLose() {
    if (m_StateGame == StateGame::GameWin || m_StateGame == StateGame::GameLose) co_return;
    m_IsStopTime = true;
    m_IsStartChoosen = false;
    uIPerfectMatch->ShowTimeDownChoosen(false);
    Log::debug("hhhh DelayLose {}", kStateNames[static_cast<int>(m_StateGame)]);
    m_StateGame = StateGame::GameLose;
    co_await seconds(kReportAfter);
    audioManager->stopMusic();
    audioManager->playOneShot("sound_lose", 1);
    showArrow(false);
    GameHost::instance->onLoseGame(false);
}

}  // namespace funfair::FallGuys
