/*
 * Runs a component's creation, enable and disable steps and starts its timed work. refresh
 * compares the state the component should have with live_ and calls what closes the gap. Routines
 * and delayed calls go to the world's scheduler as separate kinds, so each can be stopped without
 * the other.
 */
#include "engine/scene/component.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Taken by value, so that the action lives in the coroutine across the wait.
Routine callLater(float delay, std::function<void()> action) {
    co_await seconds(delay);
    action();
}

Routine callRepeatedly(const Component* owner, float delay, float period, std::function<void()> action) {
    // Adding to due, not to the current time, avoids drift: from time 10, delay 1 and period 0.5
    // give 11, 11.5, 12. The guard keeps an exception from ending the loop.
    for (double due = Time::now() + delay;; due += period) {
        co_await Wait(Wait::Kind::GameTime, due);
        owner->guard(action);
    }
}

}  // namespace

bool Component::isActiveAndEnabled() const {
    return enabled_ && !dying_ && object_->isActiveInTree();
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    refresh();
}

void Component::destroy() {
    World::current().doomedComponents_.emplace_back(this);
}

Task Component::run(Routine routine) {
    if (dying_ || !object_->isActiveInTree() || object_->isGoing()) return {};
    return World::current().scheduler_.start(*this, Scheduler::Kind::Routine, std::move(routine));
}

void Component::stopRoutines() {
    World::current().scheduler_.stopAll(*this, Scheduler::Kind::Routine);
}

Task Component::after(float delay, std::function<void()> action) {
    if (dying_ || object_->isGoing()) return {};
    return World::current().scheduler_.start(*this, Scheduler::Kind::Call, callLater(delay, std::move(action)));
}

Task Component::every(float delay, float period, std::function<void()> action) {
    if (dying_ || object_->isGoing()) return {};
    return World::current().scheduler_.start(*this, Scheduler::Kind::Call,
                                             callRepeatedly(this, delay, period, std::move(action)));
}

void Component::cancelCalls() {
    World::current().scheduler_.stopAll(*this, Scheduler::Kind::Call);
}

Component::Activation::Activation() {
    // Nested activations share the outermost one's number.
    if (activationDepth_++ == 0) ++activation_;
}

Component::Activation::~Activation() {
    --activationDepth_;
}

void Component::refresh() {
    const Activation activation;
    const Component* const outer = inCreationStep_;
    if (!created_ && !dying_ && object_->isActiveInTree()) {
        // Set before onCreate, so a refresh from inside it cannot create twice.
        created_ = true;
        createdIn_ = activation_;
        inCreationStep_ = this;
        guard([&] { onCreate(); });
        inCreationStep_ = outer;
    }
    // Checked after onCreate, which may have changed the state.
    if (isActiveAndEnabled() == live_) return;
    // Flipped before the callback: if onEnable disables the component, the nested refresh sees it
    // live and runs onDisable.
    live_ = !live_;
    if (live_) World::current().enlist(*this);
    inCreationStep_ = live_ ? this : outer;
    guard([&] { live_ ? onEnable() : onDisable(); });
    inCreationStep_ = outer;
}

void Component::report(const std::exception& failure) const {
    Log::error("on {}: {}", object_->path(), failure.what());
}

}  // namespace engine
