#pragma once

#include <vector>

#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shell/util/sole_instance.h"

namespace funfair::crowd_runner::battle {

/// A damage number that rises and fades after a second.
class DamageDisplay : public Component {
public:
    Ref<ui::Label> text;
    float lifeTime = 0;
    bool isActive = false;
    float speed = 3;
    Ref<Object> targetLookAt;

    void init();
    void show(std::string content, Colour colour, Vec3 position, Ref<Object> camera);

private:
    void onFrame() override;
};

/// Hands out damage numbers from a pool that grows and never shrinks.
class DamageDisplayManager : public Component {
    void onCreate() override { instance.set(*this); }

public:
    static inline SoleInstance<DamageDisplayManager> instance;

    static constexpr int kPrepared = 15;

    Ref<Object> cameraTarget;
    Template damageDisplay;
    std::vector<Ref<DamageDisplay>> container;

    DamageDisplay& show(std::string content, Colour colour, Vec3 position);

private:
    void onFirstFrame() override;
    DamageDisplay& make();
};

/// One army's health, as a bar on the screen.
class FillBar : public Component {
public:
    Ref<ui::Image> fillbar;
    float shrinkTimer = 0;

    void initializeBar(bool doAnimation);
    void updateFillBar(float normalizeAmount) { fillbar->fillAmount = normalizeAmount; }
    void deactivate() { object().setActive(false); }
};

/// A rag doll that bursts apart from the pose it was made in.
class DeadBody : public Component {
public:
    bool isInitialized = false;

    /// `direction` 1 flings it to the left, 2 to the right, anything else backwards.
    void activate(float force, int direction);

private:
    struct Part {
        Ref<Rigidbody> body;
        Vec3 position;
        Vec3 euler;
    };
    std::vector<Part> bodyPart;
};

/// Turns for ever, by axis weights.
class SelfRotate : public Component {
public:
    Vec3 direction{0, 1, 0};
    float speed = 90;

private:
    void onFrame() override;
};

/// Switches the game between normal and double speed.
class SpeedSpeedSpeed : public Component {
public:
    Ref<ui::Label> display;
    int speed = 1;

    void cycleSpeed();

private:
    void onFirstFrame() override;
};

}  // namespace funfair::crowd_runner::battle
