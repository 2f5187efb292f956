/*
 * Moves the drone and the two portals with tweens. Activating the drone sets it over a row and
 * starts a coroutine that visits the panels in order, breaks the weak ones and then flies off; the
 * portals only grow and shrink here.
 */
#include "games/party/glass_bridge/drone.h"

namespace funfair::glass_bridge {
namespace {

constexpr float kFanTurnSeconds = 0.1f;
const Vec3 kLeaving(0, 30, 10);
constexpr float kLeavingSeconds = 5;

}  // namespace

void Drone::onFirstFrame() {
    for (const auto& fan : fans) {
        // Each loop adds a half turn to the last, so a fan makes five turns a second; linear
        // easing keeps the speed even.
        tween::rotateLocal(*fan, {0, 0, 180}, kFanTurnSeconds, tween::Turn::Relative)
            .ease(Ease::Linear)
            .loops(Tween::kForever, Loop::Incremental);
    }
}

void Drone::activate(PanelRow& spawnGlass) {
    object().setActive(true);
    Vec3 at = object().localPosition();
    // Row and drone share a parent, so their local x values compare directly.
    at.x = spawnGlass.object().localPosition().x;
    object().setLocalPosition(at);
    panels = spawnGlass.panels;
    index = 0;
    // An earlier flight shares index and panels with the new one, and the two together would skip
    // panels.
    flight_.stop();
    flight_ = run(fly());
}

Routine Drone::fly() {
    while (index < std::ssize(panels)) {
        const Panel& glass = *panels[index];
        const float z = glass.object().position().z;
        // Panels 1.5 apart take 0.5 seconds at speed 3. One level with the drone or behind it
        // gives zero, not a negative time.
        const float seconds = std::max(0.0f, z - object().position().z) / kSpeed;
        co_await tween::moveZ(object(), z, seconds).ease(Ease::Linear);
        // The status is read on arrival, as it may have changed during the flight.
        if (panels[index]->status == PanelStatus::Breaks) panels[index]->breakApart();
        ++index;
    }
    // Neither tween is awaited, so the climb and the move ahead run together.
    tween::moveY(object(), object().position().y + kLeaving.y, kLeavingSeconds);
    tween::moveZ(object(), object().position().z + kLeaving.z, kLeavingSeconds);
}

void Portal::activate() {
    for (const auto& portal : {inPortal, outPortal}) {
        portal->setActive(true);
        portal->setLocalScale(0);
        tween::scale(*portal, kOpenSize, 1).ease(Ease::Linear);
    }
}

void Portal::deactivate() {
    // The objects stay active at scale zero; activate starts them from there again.
    for (const auto& portal : {inPortal, outPortal}) tween::scale(*portal, 0, 1).ease(Ease::Linear);
}

}  // namespace funfair::glass_bridge
