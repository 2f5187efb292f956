#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// The components that take one of the per-frame callbacks, in the order they joined. Only World uses it.
class StepList {
public:
    StepList(Component::Step step, void (Component::*callback)()) : step_(step), callback_(callback) {}

    void add(Component& component) {
        if (component.skipsStep_[step_] || std::exchange(component.inStepList_[step_], true)) return;
        members_.emplace_back(component);
    }

    /// Calls those that were members when it began, and drops those that need no more calls.
    void run() {
        for (std::size_t i = 0, count = members_.size(); i < count; ++i) {
            Component* component = members_[i].get();
            if (component && component->live_) component->guard([&] { (component->*callback_)(); });
        }
        std::erase_if(members_, [this](const Ref<Component>& member) {
            if (!member) return true;
            member->inStepList_[step_] = member->live_ && !member->skipsStep_[step_];
            return !member->inStepList_[step_];
        });
    }

private:
    Component::Step step_;
    void (Component::*callback_)();
    std::vector<Ref<Component>> members_;
};

}  // namespace engine
