#pragma once

#include "engine/render/camera.h"
#include "engine/ui/box.h"
#include "prelude/prelude.h"

namespace funfair::crowd_runner::battle {

/// A hand that shows, over and over, which fighter to drag where.
class BattleTutorial : public Component {
public:
    Ref<Camera> mainCamera;
    /// The rectangle that the hand lives in.
    Ref<ui::Box> area;
    Ref<ui::Box> hand, arrowR, arrowT;
    Vec2 offsetHand{0};
    Vec2 pos1{0}, secondPosition{0};
    Tween tween;

    /// Step 1 drags from `from` to `to`; step 2 shows the way there; any other step only stops the hand.
    void show(int step, Vec3 from, Vec3 to);
    /// A world point as a point of `area`.
    static Vec2 worldToScreenSpace(Vec3 worldPosition, const Camera& cam, const ui::Box& area);

private:
    void moveHandToFirst();
    void moveHandToSecond();
};

/// A hand that bobs over the buy button.
class BuyAllyTutorial : public Component {
public:
    Ref<Object> hand;

    void showTutorial();

private:
    Tween bobbing;
};

}  // namespace funfair::crowd_runner::battle
