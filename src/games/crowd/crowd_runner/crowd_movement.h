#pragma once

#include "games/crowd/crowd_runner/level_controller.h"

namespace funfair::crowd_runner {

class CrowdController;

/// Carries the crowd along the road and shifts it across by horizontal drags, with the camera in tow.
class CrowdMovement : public Component {
public:
    Ref<CrowdController> crowdController;
    float horizontalSpeed = 0;
    float maxSpeedHori = 12.5f;
    float kIncreaseSpeedHori = 1;
    float kConvertPxtoWorldUnit = 45;
    float kcheckzero = 0.005f;
    float kcheckpx = 2;
    float kCurrentSpeed = 1;
    /// Sideways distance still to go.
    float xAxisInput = 0;
    float previousTouchX = -10000;
    float currentYaw = 0;
    float targetYaw = 0;
    int framesSinceTurn = 0;
    float moveAmount = 0;
    float edgeCheck = 6.5f;
    bool isLoopAudio = true;
    float timeDelay = 0;
    float minksh = 0.8f, maxksh = 1.8f, minsh = 11, maxsh = 16, mindxin = 0.05f, maxndxin = 1;
    float maxMoveWhen1 = 0.8f;

    void updateLogic();

private:
    void readTouch();
    void moveHorizontal(float touchX);
    void moveHorizontally();
    void increaseSpeed();
    void calculateRotation();
    void decreaseRotation();
    void applyRotation();

    std::optional<RoadProjection> projection;
    bool held = false;
    float touchX = 0;
};

}  // namespace funfair::crowd_runner
