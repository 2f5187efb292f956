/*
 * Builds a scene to be measured: a hundred figures in a fairground, with a HUD over them. Each
 * Runner drives its own body in the physics step, while one Stopwatch rewrites a label and a bar
 * every frame.
 */
#include "bench/crowd.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "kit/figures/figure.h"
#include "kit/places/fairground.h"
#include "kit/widgets/widgets.h"

namespace funfair::bench {
namespace {

const Vec2 kField{30, 60};

/// Runs up and down the field.
class Runner : public Component {
public:
    Ref<Rigidbody> body;
    float speed = Random::range(3, 5);

private:
    void onPhysicsStep() override {
        // Multiplying by the sign tests only the end that lies ahead, 28 from the middle. At z =
        // -28.5 a negative speed turns round, and the next step does not turn it back.
        if (object().position().z * glm::sign(speed) > kField.y / 2 - 2) speed = -speed;
        // Set anew at every step, so a collision cannot slow a runner for long.
        body->setVelocity(axis::forward * speed);
        object().setForward(axis::forward * speed);
    }
};

class Stopwatch : public Component {
public:
    Ref<ui::Label> label;
    Ref<ui::Image> bar;

private:
    void onFrame() override {
        label->text = fmt::format("{:05.2f}", Time::now());
        bar->fillAmount = maths::repeat(static_cast<float>(Time::now()), 1);
    }
};

}  // namespace

void buildCrowd(Object& root) {
    root.addChild("Camera", {.at = {0, 9, -kField.y / 2 - 6}, .turn = {24, 0, 0}}).add<Camera>();
    kit::fairground(root, {.size = kField});
    for (int i = 0; i < 100; ++i) {
        // Ten rows of ten, odd rows shifted by half a gap. Number 13 is column 3 of row 1: x =
        // -3.9 + 1.3 = -2.6, z = 4 - 30 + 4 = -22.
        const Vec3 at{(i % 10 - 4.5f) * 2.6f + i / 10 % 2 * 1.3f, 0, i / 10 * 4.0f - kField.y / 2 + 4};
        Object& runner = root.addChild("Runner", {.at = at});
        runner.add<CapsuleCollider>({.radius = 0.4f, .height = 1.6f, .centre = {0, 0.8f, 0}});
        // With height and rotation frozen, bumps neither lift nor topple a figure, and setForward
        // alone decides where it faces.
        runner.add<Runner>().body =
            runner.add<Rigidbody>({.gravity = false, .freeze = Freeze::Rotation | Freeze::PositionY});
        auto& figure = kit::figure(runner, kit::Look::crowd(i));
        figure.addStates({{"Run", kit::clips::run()}});
        figure.animator().play("Run");
    }

    auto& hud = ui::canvas(root, "Hud");
    // onFrame uses label and bar unchecked, so both must be set before the first frame.
    auto& stopwatch = root.add<Stopwatch>();
    stopwatch.label = kit::text(hud, "", ui::top({0, -90}), 100);
    stopwatch.bar = kit::bar(hud, ui::top({0, -220}));
    kit::iconButton(hud, "home", "🏠", ui::topLeft({100, -100}));
    kit::pill(hud, "🏃", "100", ui::topRight({-160, -90}));
    kit::hint(hud, "HOLD TO RUN");
}

}  // namespace funfair::bench
