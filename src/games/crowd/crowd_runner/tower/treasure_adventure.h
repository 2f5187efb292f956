#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/layer.h"
#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::crowd_runner::tower {

class CastleLevel;
class CastleRoom;
class Hero;
class TowerUiManager;

/// The side camera of the mode: orthographic, fitted to a portrait design area, and moved along the row of towers.
class TowerCamera : public Component {
    void onCreate() override { instance.set(*this); }

public:
    static inline SoleInstance<TowerCamera> instance;

    Ref<Camera> mainCamera;
    /// Where the camera stands while it looks at x = 0.
    Vec3 offset{0, 4, -10};

    void initialize();
    void moveToX(float x, float time, Callback<> onComplete = {});
    void resetCamera();
    /// Fits a design area of this width and height: its height where the screen is wider, else its width.
    void setOrthoCameraSize(float width, float height, float duration);
    void setOrthoSize(float size, float duration);

private:
    Tween orthoTween;
    Tween moving;
    bool initialized = false;
};

/// The rooms' templates: a plain room, which is how the hero's side grows, and the hero's own tower.
struct TowerObjectContainerSO {
    Template roomPrefab;
    Template castleTower;
};

struct LevelContainerSO {
    /// The last is never played.
    std::vector<Template> levels;
};

/// The head of the tower mode: picks the level and the scenery, takes the drags that move the hero from room to room,
/// and ends each level once. It reports nothing to the shell.
class TreasureAdventure : public Component {
public:
    enum class GameState { Ready, Playing, Action };

    Ref<TowerCamera> cameraHandle;
    Ref<TowerUiManager> uiManager;
    /// Every initialised room lights up while the hero is dragged, and goes dark when it is let go.
    Event<> onSelectRoom;
    Event<> onRoomSelected;
    TowerObjectContainerSO objContainer;
    LevelContainerSO levelContainer;
    /// The scenery themes, each with its own sky.
    std::vector<Template> themes;
    /// Drags are taken only while this is set.
    bool isActive = false;
    Layer layerContact;
    Layer layerPlayer;
    Ref<Hero> raida;

    static GameState gameState() { return gameState_; }
    static void switchGameState(GameState newState) { gameState_ = newState; }

    /// The tower level: the level store's common level, never below 1.
    static int level();
    /// The scenery theme that the next level shows, within the themes there are.
    int themeIndex() const;

    CastleLevel* currentLevel() const { return currentLevel_.get(); }

    /// Opens the mode from the crowd runner's menu: hides the run's screens, shows the mode's own and loads a level.
    void enter();
    void loadLevel();
    void winLevel();
    void loseLevel();
    /// Back to the crowd runner's run.
    void backToMainGame();

    /// The index of the template that tower level `level` plays out of `count`; one of the first `count - 2` at random
    /// once the authored ones have been played.
    static int templateFor(int level, int count);

private:
    void onFrame() override;
    void initialize();
    void generateEnvironment();
    void handleControl();
    void showMode(bool shown);
    Routine defeat();
    Routine victory();

    static inline GameState gameState_ = GameState::Ready;

    bool initialized = false;
    int shownTheme = -1;
    Ref<Object> currentThemes;
    Ref<CastleLevel> currentLevel_;
    bool isDragging_ = false;
    Ref<CastleRoom> roomSelect_;
};

}  // namespace funfair::crowd_runner::tower
