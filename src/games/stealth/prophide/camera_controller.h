#pragma once

#include "engine/scene/component.h"
#include "prelude/prelude.h"

namespace funfair::HN {

class GameManager;

/// Follows the player through the hide, and stages the boss's entry, the search and the two endings.
class CameraController : public Component {
public:
    float speed = 4;
    /// Looks at the boss each frame.
    bool isSeek = false;
    bool endFolowPlayer = false;
    bool isLookPlayer = false;
    /// A scene drives the camera.
    bool isCamViewEnd = false;
    /// The camera that shakes.
    Ref<Object> mainCamera;
    /// The lens while the player hides, close on their toy and the zones around it once the first view has shown every
    /// zone, and while the dino seeks, wide.
    float hideFieldOfView = 0, seekFieldOfView = 0;
    Vec3 offsetMove{0, 14, -11};
    Ref<Object> target, targetBoss;
    float speedRotate = 1;
    /// Added to the boss's position where the camera looks at it.
    Vec3 posFolowShowBoss{0};
    /// y is the highest the camera goes, z the lowest z.
    Vec3 PosMax{0};
    Ref<GameManager> gameManager;

    void initialize(GameManager& manager);
    void ResetGame();
    void StartGame();
    /// Once the hide has begun.
    void closeIn();
    void showBoss();
    void moveCam(Vec3 point) { run(flyTo(point)); }
    void CloseTheDoor() { run(closeDoor()); }
    void folowBoss();
    void folowPlayer();
    void domeCam(Vec3 point);
    void doRotateCam(Vec3 angles);

private:
    /// Eases the lens to this field of view; none given, none changed.
    void zoom(float fieldOfView, float seconds, float delay = 0);

    void onLateFrame() override;
    Routine flyTo(Vec3 point);
    Routine openDoor();
    Routine closeDoor();
    Routine shake();
};

}  // namespace funfair::HN
