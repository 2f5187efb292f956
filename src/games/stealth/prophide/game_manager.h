#pragma once

#include "foundation/settings/shared_settings.h"
#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::prophide {

class CameraController;
class DataManager;
class LevelController;
class PlayerController;
class UIController;

/// The course of a level: the start menu, the spawning, the items, the hide and the seek, and the report of its end.
/// Each level is a fresh copy of the game, so only the stored keys carry over.
class GameManager : public Component {
public:
    static inline SoleInstance<GameManager> instance;

    static constexpr StoredInt storedLevel{"levelHN", 1};
    /// The map index: the map number is one more.
    static constexpr StoredInt storedMap{"levelMapHN", 0};
    /// 0 while the tutorial runs.
    static constexpr StoredInt newGame{"newGame", 0};
    /// Levels won: 0 and 1 are the tutorial's.
    static constexpr StoredInt decoysVisited{"idTut", 0};

    Ref<DataManager> dataManager;
    Ref<UIController> uiController;
    Ref<CameraController> cameraController;
    Ref<LevelController> levelController;
    Ref<PlayerController> playerController;
    std::vector<int> itemIds;

    static bool isTutorial() { return newGame.get() != 1; }
    /// The number of the map that normal levels play, of those that there are.
    static int mapNumber();
    static constexpr int kMaps = 1;

    void initialize();
    void reset();
    void startGame() { beginHide(); }
    /// The play button: the camera and the player turn to the room and the allies come in.
    void beginHide();
    void assignForTutorial(int skinId);
    void assignAfterSpin(int skinId);
    /// The hide begins.
    void startHide();
    /// The hide is over, by the button (true) or the clock. Only the first call of a level counts.
    void finishHide(bool isByButton);
    bool hasHideEnded() const { return hideEnded_; }
    /// The clock ended the hide, not the player.
    bool didTimeRunOut() const { return timeRanOut_; }
    void onCompleteGame();
    void onLose();

private:
    void onCreate() override;
    void onFirstFrame() override;
    void assignItems(int skinId, int itemCount, int firstDrawn);
    void showBoss();
    static void advanceBoss(int levelBefore);

    bool hideEnded_ = false;
    bool timeRanOut_ = false;
};

}  // namespace funfair::prophide
