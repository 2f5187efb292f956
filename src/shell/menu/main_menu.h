#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "shell/menu/game.h"

namespace funfair {

class AnimalsQuestion;
class GameSelectButton;
class LuckySpin;
struct WheelPiece;

/// The menu: a list of cards for the games and the side games. It keeps the saved game list, and decides which games
/// are open.
class MainMenu : public Component {
public:
    /// The second puts a fixed card for the most played game first.
    enum class Version { Plain, MostPlayedFirst };

    /// The list's slots for native advertisements.
    static inline std::vector<Ref<Object>> nativeAdCards;

    Version version = Version::Plain;
    GameLibrary gameLibrary;
    std::vector<GameMostPlayer> gameMostPlayers;
    /// Pictures for the first game's card, of which remote configuration picks one.
    std::vector<Sprite> thumbnails;
    GameContains gameOwner;
    Ref<ui::Canvas> canvasScaler;
    /// In the order they were made, which need not be that of the list.
    std::vector<Ref<GameSelectButton>> gameSelectButtons;
    /// The list with all that surrounds it, which a side game hides.
    Ref<Object> scroll;
    /// The list's rows. What it holds from the start goes after the games.
    Ref<ui::Layout> content;
    Ref<GameSelectButton> selectGameMostPlayer;
    Template gameCardTemplate;
    Template nativeAdTemplate;
    /// The hint that points at the shop.
    Ref<Object> tutSkin;
    Ref<LuckySpin> luckySpin;
    Ref<Object> guessVoice;
    Ref<AnimalsQuestion> animalsQuestion;
    Ref<ui::Button> buttonVoice, buttonQuestion;

    /// Builds the list. Called once, when start-up ends, just before the menu is first shown.
    void initialized();
    bool isBuilt() const { return isBuilt_; }
    /// Shows the menu.
    void backToMenu();
    /// Brings the cards' texts up to date.
    void refreshMenu();
    static void setActiveNative(bool status);

    /// Starts a game behind the transition. The second form is for a trial of a locked one.
    void onSelectGame(int id);
    void onSelectGame(int id, const Game& game);
    void unlockGame(const Game& game);
    /// Hides a side game's screen and brings the list back, behind the transition.
    void leaveSideGame(Object& screen);

    /// The saved record of a game, or null. Use it at once.
    const Game* getGameInfo(int id) const;
    /// Gives a game that has no card a record too.
    void keepRecordOf(int id);
    /// Counts a result, and nothing else: for a game with end screens of its own.
    void updateGameData(int id, bool isWin);
    /// Takes a loss back.
    void updateGameDataSecond(int id);

private:
    void onFirstFrame() override;
    void onEnable() override;

    void delayInit();
    void spawnSelectGame();
    /// The id that comes first, whether or not the library has it.
    int spawnFirstGame();
    void spawnGame(const Game& game);
    void spawnNativeSlots();
    void loadData();
    void updateGameSiblingIndex();
    void updateStateGameWhenChangeIndex();
    void startGame(int id);
    void openVoice();
    void openQuiz();
    /// Pays a prize of the wheel: medals for the pieces 1 and 2, money for those above.
    void onSpinComplete(const WheelPiece& piece);

    bool isBuilt_ = false;
};

}  // namespace funfair
