// Start-up and the loading of games. The end of a level is in game_host_level_end.cpp.

#include "shell/game_host.h"

#include "ads/ingame/billboards/ad_canvas_helper.h"
#include "analytics/firebase_helper.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/render/environment.h"
#include "engine/scene/resources.h"
#include "engine/ui/label.h"
#include "foundation/settings/game_resources.h"
#include "foundation/startup/launcher.h"
#include "platform/device.h"
#include "shell/data/data_manager.h"
#include "shell/data/shell_settings.h"
#include "shell/level/level_life.h"
#include "shell/menu/main_menu.h"
#include "shell/minigame.h"
#include "shell/root/in_game_ui.h"
#include "shell/root/shell_ui.h"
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
    Atmosphere& atmosphere = Environment::current();
    atmosphere.fog.start = 1000;
    atmosphere.fog.end = 1050;
    atmosphere.ambient = {};
    if (id == game_table::kThudrik) {
        atmosphere.fog.enabled = false;
        atmosphere.ambient = Ambient::flat(Vec3(1));
    }
}

// Runs as a game is destroyed, so that a slowed clock, a paused sound or a single-touch setting
// does not carry over into the menu or the next game.
void undoGlobalChanges() {
    Time::setScale(1);
    Time::setPhysicsStep(kUsualPhysicsStep);
    Input::setMultiTouch(true);
    audio::setPaused(false);
    if (const auto source = AudioController::instance->playerSoundPlayer) source->stop();
    // Effects that were asked for with a delay.
    AudioController::instance->stopRoutines();
    AdCanvasHelper::clear();
}

}  // namespace

// Only the instance, the level's life and the player's record are ready at once. The rest waits
// for the launcher to finish loading, and then goes in this order: init clears the holder and
// prepares the menu, which initGame needs to open a game or the menu.
void GameHost::onCreate() {
    instance = this;
    object().add<LevelLife>();
    DataManager::instance->loadData();
    Launcher::callbackFinishLoading.add(this, [this] {
        init();
        initGame();
        showRate();
        shellUi->watchSaving();
    });
}

void GameHost::init() {
    destroyGameHolder();
    shellUi->mainMenu->initialized();
    // With this off, releaseCache drops no template from the cache. Above the limit, the value set
    // by the scene stands.
    if (Device::description().memoryMb <= kKeepsTemplatesUpToMb) removeCacheIfEnd = false;
    if (isTest) shellUi->addMedal(kTestMedals);
}

void GameHost::initGame() {
    MainMenu& menu = *shellUi->mainMenu;
    if (DataManager::isSequenceMode()) {
        menu.object().setActive(false);
        loadGameOfSequence();
    } else {
        menu.backToMenu();
    }

    // Comes after the menu or the sequence has opened, so that a first game which is asked for
    // takes over from either. If it has no template, what was opened above stays.
    const int first = SharedSettings::idFistGame.get();
    if (SharedSettings::isShowGame.get() == 1 && templateOf(first)) {
        menu.onSelectGame(first);
        menu.object().setActive(false);
    }
}

void GameHost::showRate() {
    // Asks only if all four hold; the last keeps the prompt away while the stored day is today's
    // day of the year.
    if (SharedSettings::fistLoading.get() == 1 && SharedSettings::fistRate.get() == 1 &&
        SharedSettings::maxRate.get() == 0 && SharedSettings::dayPlay.get() != Time::local().dayOfYear) {
        promptForRating();
    }
}

// Brings the shell into its playing state first, then replaces the running game. The steps that
// the shell takes before the side screen's return apply to that screen too, but it leaves the
// running game in place and builds nothing.
void GameHost::loadGame(int stage) {
    if (stage != ShellSettings::lastGame.get()) ShellSettings::lastGame.set(stage);
    shellUi->setDepth(ShellUi::kPlayDepth);
    if (SharedSettings::showCollabBannerInButtonPlay.get() == 0) shellUi->showCollabBanner("play_game", "playgame");
    shellUi->matchHeightOnTablet(true);
    AdCanvasHelper::freeAll();
    // Otherwise the lose panel could call the revival of a game that is gone.
    secondChance = {};
    shellUi->hidePanels();
    shellUi->inGameUi->show();
    // Has to precede the event below, which names the level that this sets: level 7 is written as
    // "level007".
    showLevel(stage);
    FirebaseHelper::logEvent(fmt::format("{}_level{:03}_play", getNameCurrentGame(stage), curGameLevel));
    currentGame = stage;
    if (stage == game_table::kSideScreen) return;

    destroyGameHolder();
    LevelLife::instance->begin();
    // Taken after the old game has gone and before the new one is built, so that levelGold counts
    // whatever the new game pays in from its first moment.
    goldAtLoad_ = GameResources::getResource(ResourceType::Gold);
    setDefaultAtmosphere(stage);
    // A negative stage loads game 0, while currentGame keeps the negative number.
    const int id = std::max(stage, 0);
    if (const auto build = templateOf(id)) {
        // What the game adds to the resource store as it builds is its own, as at registration.
        const resources::Claim claim(resourceOwner(id));
        instantiate(*build, gameHolder);
    }
}

void GameHost::showLevel(int stage) {
    // In sequence mode, and for ids from the side screen on, the level and its text stay as they
    // were.
    if (DataManager::isSequenceMode() || stage >= game_table::kSideScreen) return;
    const Game* record = shellUi->mainMenu->getGameInfo(stage);
    curGameLevel = record ? record->level() : 1;
    shellUi->levelText->text = fmt::format("LEVEL {}", curGameLevel);
    shellUi->setActiveLevelText(stage != game_table::kDozozurOzoror && stage != game_table::kHorrorGame);
}

std::shared_ptr<Template> GameHost::templateOf(int id) {
    const std::string_view path = game_table::templatePath(id);
    // A game without a path in the catalogue loads only if openDirectly named it. That method has
    // checked that it is registered, so the lookup here finds it.
    if (path.empty()) return id == openedDirectly_ ? std::make_shared<Template>(findMinigame(id)->build) : nullptr;

    // A template that was not found is stored as null, so the next request looks for it again.
    const auto found = cache_[id] ? cache_[id] : resources::find<Template>(path);
    if (!found) Log::warning("game {} is not in the catalogue", id);
    if (isCache) cache_[id] = found;
    return found;
}

void GameHost::openDirectly(int id) {
    if (!findMinigame(id)) throw std::invalid_argument(fmt::format("game {} is not registered", id));
    // Set before loadGame, whose call to templateOf relies on it.
    openedDirectly_ = id;
    shellUi->mainMenu->keepRecordOf(id);
    shellUi->mainMenu->object().setActive(false);
    AudioController::instance->stopAll();
    shellUi->turnScreenFor(id);
    loadGame(id);
}

int GameHost::levelGold() const {
    // With 500 gold at load, 530 now gives 30, and 450 gives 0.
    return std::max(GameResources::getResource(ResourceType::Gold) - goldAtLoad_, 0);
}

Ref<Object> GameHost::loadedGame() const {
    const auto games = gameHolder->childView();
    // A destroyed game stays among the children until the frame ends. Passing over it lets the
    // holder count as empty at once, and lets a successor loaded in the same frame be found.
    const auto found = std::ranges::find_if(games, [](const Object* game) { return !game->isDoomed(); });
    return found == games.end() ? nullptr : *found;
}

void GameHost::destroyGameHolder() {
    // With no running game, time, touch and sound are left alone as well.
    if (!isGameLoaded()) return;
    for (int i = gameHolder->childCount() - 1; i >= 0; --i) {
        Object& game = gameHolder->child(i);
        game.destroy();
        // It lingers until the frame ends, and must not act or be found by its successor meanwhile.
        game.setActive(false);
    }
    undoGlobalChanges();
}

void GameHost::logSelectGame(int id) const {
    FirebaseHelper::logEvent(fmt::format("{}_select", getNameCurrentGame(id)));
}

void GameHost::releaseCache(int id) {
    for (int other = 0; other < game_table::kIdCount; ++other) {
        if (removeCacheIfEnd && other != id) cache_[other] = nullptr;
    }
    // Comes after the cache has let go, since a template still held there is in use.
    if (Device::description().memoryMb <= kShortOfMemoryUpToMb) resources::releaseUnused();
}

int GameHost::normalLevel() {
    return GameResources::getLevel(LevelType::Normal);
}

int GameHost::stage() const {
    // Levels count from 1, and anything lower reads as 1. With a pool of three, level 5 has four
    // levels behind it, which gives place 1 here and pass 2 in round().
    const int passed = std::max(normalLevel(), 1) - 1;
    return gameIdPool.empty() ? passed : passed % std::ssize(gameIdPool);
}

int GameHost::round() const {
    return gameIdPool.empty() ? 1 : (std::max(normalLevel(), 1) - 1) / std::ssize(gameIdPool) + 1;
}

void GameHost::loadGameOfSequence() {
    // Has to be caught here: stage() gives a number even for an empty pool, and indexing with it
    // would read outside the vector. The player gets the menu instead.
    if (gameIdPool.empty()) {
        Log::warning("sequence mode has no games to play");
        shellUi->hidePanels();
        shellUi->inGameUi->object().setActive(false);
        shellUi->mainMenu->backToMenu();
        return;
    }
    loadGame(gameIdPool[stage()]);
}

}  // namespace funfair
