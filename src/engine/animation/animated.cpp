/*
 * Keeps one list of enabled animated components and advances it once a frame. Enabling a component
 * lists it, and the end of each step drops those gone or disabled.
 */
#include "engine/animation/animated.h"

#include "engine/core/time.h"
#include "engine/scene/world.h"

namespace engine {

/// Advances everything animated, in the order it was enabled.
class Animations : public Service {
public:
    Animations() { World::current().phase(Phase::Animation).add(this, &Animations::step); }

    void add(Animated& member) {
        // The flag prevents a second entry, which would advance the component twice a frame.
        if (!std::exchange(member.listed_, true)) members_.emplace_back(member);
    }

private:
    void step() {
        const float scaled = Time::delta();
        // By index, because a clip's event may enable more of them.
        for (std::size_t i = 0; i < members_.size(); ++i) {
            Animated* member = members_[i].get();
            if (!member || !member->isActiveAndEnabled()) continue;
            const float seconds = member->usesUnscaledTime ? Time::unscaledDelta() : scaled;
            member->guard([&] { member->advance(seconds * std::max(member->speed, 0.0f)); });
        }
        // Clearing the flag here lets a component enabled again later rejoin, at the end of the
        // list.
        std::erase_if(members_, [](const Ref<Animated>& member) {
            return !member || !(member->listed_ = member->isActiveAndEnabled());
        });
    }

    std::vector<Ref<Animated>> members_;
};

void Animated::onEnable() {
    service<Animations>().add(*this);
}

}  // namespace engine
