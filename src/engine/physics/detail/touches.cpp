/*
 * Compares this step's touches with the last step's and tells both sides of each pair what became
 * of it. `add` gathers pairs in any order; `deliver` sorts them by key, which both the removal of
 * doubles and the lookups rely on, and then keeps them as the previous step's.
 */
#include "engine/physics/detail/touches.h"

#include "engine/physics/detail/body.h"

namespace engine::physics::detail {
namespace {

/// One end of a touch. Objects and components last until the frame's end, whatever a handler does.
struct Side {
    explicit Side(const Proxy& proxy)
        : collider(proxy.collider), bodyObject(proxy.body() ? &proxy.body()->object() : nullptr) {}

    template <class Callback, class Argument>
    void notify(Callback callback, Argument&& argument) const {
        collider.object().notify(callback, argument);
        // A collider on the body's own object would otherwise be told twice.
        if (bodyObject && bodyObject != &collider.object()) bodyObject->notify(callback, argument);
    }

    Collider& collider;
    Object* bodyObject;
};

bool holds(const std::vector<Touch>& touches, const Touch& touch) {
    // Needs `touches` sorted by key, as `deliver` leaves them.
    return std::ranges::binary_search(touches, touch.key, {}, &Touch::key);
}

}  // namespace

// The smaller serial fills the upper half of the key, so 5 with 2 and 2 with 5 both give 2 << 32 |
// 5.
Touch::Touch(Proxy& first, Proxy& second)
    : key(std::uint64_t{std::min(first.serial, second.serial)} << 32 | std::max(first.serial, second.serial)),
      first(first),
      second(second) {}

void Touches::deliver() {
    // The sort has to be stable: `unique` keeps the first of equal keys, which is then the one
    // added earliest.
    std::ranges::stable_sort(current_, {}, &Touch::key);
    current_.erase(std::ranges::unique(current_, {}, &Touch::key).begin(), current_.end());
    for (const Touch& touch : previous_) {
        if (!holds(current_, touch)) send(touch, Exit);
    }
    for (const Touch& touch : current_) send(touch, holds(previous_, touch) ? Stay : Enter);
    previous_.swap(current_);
    current_.clear();
}

void Touches::send(const Touch& touch, Stage stage) const {
    // Indexed by `Stage`, so the order must match that enum.
    static constexpr std::array kTrigger{&Component::onTriggerEnter, &Component::onTriggerStay,
                                         &Component::onTriggerExit};
    static constexpr std::array kCollision{&Component::onCollisionEnter, &Component::onCollisionStay,
                                           &Component::onCollisionExit};
    // When either collider is gone, the other hears nothing either, not even an exit.
    if (!touch.first || !touch.second) return;
    const Side first(*touch.first);
    const Side second(*touch.second);
    if (kind_ == Kind::Trigger) {
        first.notify(kTrigger[stage], second.collider);
        second.notify(kTrigger[stage], first.collider);
    } else {
        first.notify(kCollision[stage],
                     Collision{second.collider, first.collider, touch.point, touch.normal, touch.relativeVelocity});
        // The normal and the velocity are turned round, so that each side gets them from its own
        // point of view.
        second.notify(kCollision[stage],
                      Collision{first.collider, second.collider, touch.point, -touch.normal, -touch.relativeVelocity});
    }
}

}  // namespace engine::physics::detail
