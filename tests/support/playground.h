/*
 * Builds named colliders and bodies, and offers a component that records the physics callbacks its
 * object receives. A test places blocks and balls, adds a Witness to one, steps the world, and
 * then reads with take() what happened and in which order.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "support/near.h"
#include "support/world_fixture.h"

// Small pieces for the tests of physics and navigation.

namespace engine {

// A block gets a collider but no Rigidbody, unlike a ball.
inline Object& addBlock(const std::string& name, Vec3 at, Vec3 size, Vec3 turn = {}) {
    Object& block = Object::create(name, {.at = at, .turn = turn});
    block.add<BoxCollider>({.size = size});
    return block;
}

/// Its top is at height 0.
inline Object& addFloor(float across = 200) {
    // A height of 1 centred at -0.5 spans -1 to 0.
    return addBlock("floor", {0, -0.5f, 0}, {across, 1, across});
}

inline Rigidbody& addBall(const std::string& name, Vec3 at, Rigidbody::Options options = {}, float radius = 0.5f) {
    Object& ball = Object::create(name, {.at = at});
    ball.add<SphereCollider>({.radius = radius});
    return ball.add<Rigidbody>(options);
}

/// Writes down what its object is told, as "enter floor", and counts the stays.
class Witness : public Component {
public:
    // Empties the list, so each call returns only what was heard since the last; `stays` is not
    // reset.
    std::vector<std::string> take() { return std::exchange(heard_, {}); }

    int stays = 0;
    // Does nothing by default, so it can be called unchecked; a replacement must be callable too.
    // It runs after the entry has been noted.
    std::function<void(Collider&)> onEnter = [](Collider&) {};
    Vec3 normal;
    Vec3 relativeVelocity;

private:
    void note(const std::string& what, const Collider& other) { heard_.push_back(what + " " + other.object().name); }

    void onTriggerEnter(Collider& other) override {
        note("enter", other);
        onEnter(other);
    }
    // Stays are only counted, as noting each one would bury the other events in the list.
    void onTriggerStay(Collider&) override { ++stays; }
    void onTriggerExit(Collider& other) override { note("exit", other); }
    void onCollisionEnter(const Collision& collision) override {
        note("touch", collision.other);
        // Each new touch overwrites these two, so they describe the latest.
        normal = collision.normal;
        relativeVelocity = collision.relativeVelocity;
    }
    void onCollisionExit(const Collision& collision) override { note("leave", collision.other); }
    void onControllerHit(const ControllerHit& hit) override { note("hit", hit.other); }
    void onPress() override { heard_.push_back("press"); }
    void onRelease() override { heard_.push_back("release"); }

    std::vector<std::string> heard_;
};

}  // namespace engine
