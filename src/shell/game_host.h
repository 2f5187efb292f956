#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "prelude/prelude.h"
#include "shell/game_table.h"

namespace engine {
class ClipPlayer;
}

namespace funfair {

class ShellUi;

/// The hub of the shell. It loads a game below `gameHolder`, hears how each level ended, and asks for the
/// advertisements that go between levels.
class GameHost : public Component {
public:
    /// The level that a request names when it belongs to none.
    static constexpr int kNoLevel = 99;

    static inline Ref<GameHost> instance;

    // Set by the scene.

    /// Gives the player 100 medals at start-up.
    bool isTest = false;
    Ref<ShellUi> shellUi;
    Ref<Object> gameHolder;
    /// Whether templates are kept once loaded, and whether selecting a game lets go of the others'.
    bool isCache = true;
    bool removeCacheIfEnd = true;
    /// The games that sequence mode plays in turn.
    std::vector<int> gameIdPool;
    Ref<ClipPlayer> noAds;

    // For the running game.

    int currentGame = 0;
    /// Its wins plus one. Never below 1; sequence mode leaves it as it is.
    int curGameLevel = 1;
    /// Revives the player after the lose panel's advertisement. Every load clears it.
    Callback<> secondChance;

    /// How the level of the loaded game ended. The shell takes the first report after a load or a second chance, and
    /// drops any other with an error in the log: a game that reports twice is at fault, and its tests fail. The
    /// level's life (see LevelLife) follows the reports, the second chance and the loads. A loss may say in a few
    /// words what beat the player, for the lose panel to tell them.
    void onCompleteGame();
    void onLoseGame(bool isShowSecondChance, std::string_view reason = {});
    /// The gold that the running game has paid into the player's store since it was loaded, which the win panel shows
    /// beside its own prize. Spending leaves it at 0.
    int levelGold() const;

    /// Asks for an interstitial under "full_" + `txt`. If one started it answers true, and `action` runs once when the
    /// last advertisement of the turn is over. Otherwise `action` never runs. `index` is the show flag of a placement
    /// that has no rule.
    bool showAdsFull(std::string_view txt, int level, Callback<> action = {}, int index = 1, bool isShow2 = true);
    /// The same, but `action` runs at once if none started.
    void afterInterstitial(std::string_view txt, int level, Callback<> action);
    /// Asks for a rewarded advertisement, and runs `action` if it is earned. 0 if one started.
    int showAdsGift(std::string_view placement, int level, Callback<> action);
    /// Tells the player that no advertisement is available.
    void showNoAds();

    /// The place in `gameIdPool` that the stored normal level stands for, and the pass through it, from 1.
    int stage() const;
    int round() const;
    static std::string_view getNameCurrentGame(int id) { return game_table::analyticsName(id); }
    /// The stored level that the shell's requests for advertisements name.
    static int normalLevel();

    // For the rest of the shell.

    void loadGame(int stage);
    /// Leaves the menu for any registered game at once, even one that the menu cannot load. Until another is opened
    /// this way, `loadGame` can load it again.
    void openDirectly(int id);
    bool isGameLoaded() const { return static_cast<bool>(loadedGame()); }
    /// The root of the running game, or none.
    Ref<Object> loadedGame() const;
    /// Ends the running game, and undoes what it may have done to time, touch and sound.
    void destroyGameHolder();
    void showEndScene() { destroyGameHolder(); }
    void logSelectGame(int id) const;
    void releaseCache(int id);

    /// Revives the player, who may then report the level once more.
    void onSecondChance();
    /// Sequence mode: the same game again, or the next of the pool.
    void onReplay();
    void onNextGame(bool isWin);

private:
    void onCreate() override;

    void init();
    void initGame();
    static void showRate();

    void showLevel(int stage);
    /// Null if there is nothing to load.
    std::shared_ptr<Template> templateOf(int id);
    /// False, after an error, for a report that the shell must not take.
    bool takeReport(bool isWin);
    void endLevel(bool isWin);
    void loadGameOfSequence();
    void actionAdsReplay();
    void doNextGame();
    Routine sequenceTransition(bool isNextGame);

    std::array<std::shared_ptr<Template>, game_table::kIdCount> cache_;
    std::optional<int> openedDirectly_;
    int goldAtLoad_ = 0;
};

}  // namespace funfair
