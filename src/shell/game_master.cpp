// Start-up and the loading of games. The end of a level is in game_master_level_end.cpp.

#include "shell/game_master.h"

#include "ads/ingame/billboards/ad_canvas_helper.h"
#include "analytics/fir_helper.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/render/environment.h"
#include "engine/scene/resources.h"
#include "engine/ui/label.h"
#include "foundation/settings/game_res.h"
#include "foundation/startup/sdk_manager.h"
#include "platform/device.h"
#include "shell/data/data_manager.h"
#include "shell/data/prefs_utils.h"
#include "shell/level/level_life.h"
#include "shell/menu/main_menu.h"
#include "shell/minigame.h"
#include "shell/root/ingame_ui.h"
#include "shell/root/my_ui.h"
#include "shell/sound/audio_controller.h"
#include "shell/util/rating_prompt.h"

namespace funfair {
namespace {

/// Devices with no more memory than this keep every template that they have loaded.
constexpr int kKeepsTemplatesUpToMb = 15999;
/// Devices with no more than this give up unused resources before each game.
constexpr int kShortOfMemoryUpToMb = 3999;
constexpr int kTestMedals = 100;
constexpr float kUsualPhysicsStep = 0.02f;

/// For a game that brings no Environment of its own.
void setDefaultAtmosphere(int id) {
    // A reference, so these writes change the current environment directly. A game built
    // afterwards can still set its own values over them.
    Atmosphere& atmosphere = Environment::current();
    atmosphere.fog.start = 1000;
    atmosphere.fog.end = 1050;
    atmosphere.ambient = {};
    // This one game gets no fog and an even white ambient light; the others keep the far fog and
    // the cleared ambient set above.
    if (id == game_table::kThudrik) {
        atmosphere.fog.enabled = false;
        atmosphere.ambient = Ambient::flat(Vec3(1));
    }
}

// Puts back the engine-wide settings that a game may have changed and that would outlive its
// objects. DestroyGameHolder calls it once a loaded game has been switched off.
void undoGlobalChanges() {
    Time::setScale(1);
    Time::setPhysicsStep(kUsualPhysicsStep);
    Input::setMultiTouch(true);
    audio::setPaused(false);
    // There may be no player yet, hence the test.
    if (const auto source = AudioController::Instance->Player) source->stop();
    // Effects that were asked for with a delay.
    AudioController::Instance->stopRoutines();
    AdCanvasHelper::Clear();
}

}  // namespace

// Sets up what later steps rely on, then waits. LevelLife must exist before the first LoadGame,
// which calls begin on it. The rest runs when the SDK manager reports that loading is done, and
// Init comes before InitGame because the latter may open a game from the menu at once.
void GameMaster::onCreate() {
    Instance = this;
    object().add<LevelLife>();
    DataManager::Instance->LoadData();
    SDKManager::CBFinishloadDing.add(this, [this] {
        Init();
        InitGame();
        ShowRate();
        myUI->watchSaving();
    });
}

void GameMaster::Init() {
    DestroyGameHolder();
    myUI->mainMenu->Initialized();
    // At 8000 MB, for example, the flag goes off and ReleaseCache then drops no templates; at
    // 16000 MB it keeps the value it had.
    if (Device::description().memoryMb <= kKeepsTemplatesUpToMb) removeCacheIfEnd = false;
    if (isTest) myUI->AddMedal(kTestMedals);
}

// Opens either the sequence or the menu, and then, if the preferences ask for it, a particular
// first game on top.
void GameMaster::InitGame() {
    MainMenu& menu = *myUI->mainMenu;
    if (DataManager::isSequenceMode()) {
        menu.object().setActive(false);
        loadGameOfSequence();
    } else {
        menu.BackToMenu();
    }

    const int first = PlayerPrefsUtil::idFistGame.get();
    // Looking the template up first means that an id without one leaves the player where the step
    // above put them.
    if (PlayerPrefsUtil::isShowGame.get() == 1 && templateOf(first)) {
        menu.OnSelectGame(first);
        menu.object().setActive(false);
    }
}

void GameMaster::ShowRate() {
    // All four conditions must hold. The last one puts the prompt off to another day: a stored day
    // of 41 blocks it on day 41 and allows it on day 42.
    if (PlayerPrefsUtil::fistLoading.get() == 1 && PlayerPrefsUtil::fistRate.get() == 1 &&
        PlayerPrefsUtil::maxRate.get() == 0 && PlayerPrefsUtil::dayPlay.get() != Time::local().dayOfYear) {
        promptForRating();
    }
}

// Replaces whatever is running with the game `stage`. The shell's own panels and level text come
// first, then the old game goes, and the new one is built last, so that it starts from restored
// settings and a ready level.
void GameMaster::LoadGame(int stage) {
    if (stage != PrefsUtils::lastGame.get()) PrefsUtils::lastGame.set(stage);
    myUI->setDepth(MyUI::kPlayDepth);
    if (PlayerPrefsUtil::showCollabBannerInBntPlay.get() == 0) myUI->ShowCollabBanner("play_game", "playgame");
    myUI->matchHeightOnTablet(true);
    AdCanvasHelper::FreeAll();
    // Drops the revive action of the previous game, which would otherwise refer to objects that
    // are about to go.
    secondChance = {};
    myUI->hidePanels();
    myUI->ingameUI->Show();
    // Must precede the log line, which reads the curGameLevel set here. Level 7 is logged as
    // "level007".
    showLevel(stage);
    FIRhelper::logEvent(fmt::format("{}_level{:03}_play", GetNameCurrGame(stage), curGameLevel));
    currentGame = stage;
    // A side screen stops here, so the game already loaded, its phase and its gold mark are left
    // as they are.
    if (stage == game_table::kSideScreen) return;

    DestroyGameHolder();
    // Before the build, so that the new game finds its level ready and not in the phase where the
    // last one ended.
    LevelLife::Instance->begin();
    // The mark from which levelGold counts; taken before the game exists, so that nothing it earns
    // is missed.
    goldAtLoad_ = GameRes::getRes(RES_type::GOLD);
    setDefaultAtmosphere(stage);
    const int id = std::max(stage, 0);
    if (const auto build = templateOf(id)) {
        // What the game adds to the resource store as it builds is its own, as at registration.
        const resources::Claim claim(resourceOwner(id));
        instantiate(*build, gameHolder);
    }
}

// Leaves curGameLevel and the text alone in sequence mode and for ids from kSideScreen up.
// Otherwise the level is one more than the wins on record, so four wins show "LEVEL 5", and a game
// without a record shows level 1.
void GameMaster::showLevel(int stage) {
    if (DataManager::isSequenceMode() || stage >= game_table::kSideScreen) return;
    const Game* record = myUI->mainMenu->GetGameInfo(stage);
    curGameLevel = record ? record->level() : 1;
    myUI->levelText->text = fmt::format("LEVEL {}", curGameLevel);
    myUI->SetActiveLevelText(stage != game_table::kDozozurOzoror && stage != game_table::kHorrorGame);
}

std::shared_ptr<Template> GameMaster::templateOf(int id) {
    const std::string_view path = game_table::templatePath(id);
    // A game without a path can still be built if openDirectly chose it. That method has already
    // checked that the id is registered, so the lookup here finds an entry.
    if (path.empty()) return id == openedDirectly_ ? std::make_shared<Template>(findMinigame(id)->build) : nullptr;

    // A path exists only for ids from 0 to 27, so the cache is not indexed with other ids. An
    // empty slot leads to a fresh lookup, also after an earlier one failed.
    const auto found = cache_[id] ? cache_[id] : resources::find<Template>(path);
    if (!found) Log::warning("game {} is not in the catalogue", id);
    if (isCache) cache_[id] = found;
    return found;
}

void GameMaster::openDirectly(int id) {
    // Thrown before anything has changed, so a caller that catches it finds the shell as it was.
    if (!findMinigame(id)) throw std::invalid_argument(fmt::format("game {} is not registered", id));
    // Has to be set before LoadGame, since templateOf compares against it for games that have no
    // path.
    openedDirectly_ = id;
    myUI->mainMenu->keepRecordOf(id);
    myUI->mainMenu->object().setActive(false);
    AudioController::Instance->StopAll();
    myUI->turnScreenFor(id);
    LoadGame(id);
}

int GameMaster::levelGold() const {
    // Spending can outweigh earning: from 500 at load, 620 now gives 120, but 450 gives 0 and not
    // a loss.
    return std::max(GameRes::getRes(RES_type::GOLD) - goldAtLoad_, 0);
}

Ref<Object> GameMaster::loadedGame() const {
    const auto games = gameHolder->childView();
    // A destroyed game stays among the children until the frame ends, so the first child may be
    // the old one; doomed ones are passed over.
    const auto found = std::ranges::find_if(games, [](const Object* game) { return !game->isDoomed(); });
    return found == games.end() ? nullptr : *found;
}

void GameMaster::DestroyGameHolder() {
    // With no game loaded nothing is reset either, so a second call in a row changes nothing.
    if (!isGameLoaded()) return;
    for (int i = gameHolder->childCount() - 1; i >= 0; --i) {
        Object& game = gameHolder->child(i);
        game.destroy();
        // It lingers until the frame ends, and must not act or be found by its successor meanwhile.
        game.setActive(false);
    }
    // Callers build the next game after this returns, so its own time scale or input settings are
    // not overwritten.
    undoGlobalChanges();
}

void GameMaster::logSelectGame(int id) const {
    FIRhelper::logEvent(fmt::format("{}_select", GetNameCurrGame(id)));
}

// Drops the cached templates other than that of `id`, provided Init has left removeCacheIfEnd on.
void GameMaster::ReleaseCache(int id) {
    for (int other = 0; other < game_table::kIdCount; ++other) {
        if (removeCacheIfEnd && other != id) cache_[other] = nullptr;
    }
    if (Device::description().memoryMb <= kShortOfMemoryUpToMb) resources::releaseUnused();
}

int GameMaster::normalLevel() {
    return GameRes::GetLevel(Level_type::Normal);
}

// The place in the pool of the current level, which counts from 1. With five games, level 7 has 6
// passed and gives place 1, in round 2. With an empty pool the result is no valid index.
int GameMaster::Stage() const {
    const int passed = std::max(normalLevel(), 1) - 1;
    return gameIDPool.empty() ? passed : passed % std::ssize(gameIDPool);
}

// Counts from 1: with five games, levels 1 to 5 are round 1 and level 6 begins round 2.
int GameMaster::Round() const {
    return gameIDPool.empty() ? 1 : (std::max(normalLevel(), 1) - 1) / std::ssize(gameIDPool) + 1;
}

void GameMaster::loadGameOfSequence() {
    // Tested before Stage is used as an index. The player is taken to the menu instead of being
    // left on an empty screen.
    if (gameIDPool.empty()) {
        Log::warning("sequence mode has no games to play");
        myUI->hidePanels();
        myUI->ingameUI->object().setActive(false);
        myUI->mainMenu->BackToMenu();
        return;
    }
    LoadGame(gameIDPool[Stage()]);
}

}  // namespace funfair
