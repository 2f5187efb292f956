#pragma once

#include "prelude/prelude.h"

namespace funfair {

/// Flies coin icons to a target, such as a counter, which pulses as they land. Its first child is the icon, its second
/// a group to hold copies of it. In the world or on a screen canvas, where distances are pixels.
class FxConnection : public Component {
public:
    /// Where the coins fly to.
    Ref<Object> endPosition;
    float moveTime = 0.35f;
    /// How far coins scatter before they fly.
    float maxDistance = 0.35f;
    float moveUpDelayTime = 1;
    /// Makes a copy of the icon.
    Template coin;
    Vec3 firstPosition{0};

    void resetFx();
    /// Its own icons fly straight to the target, one after another.
    void playFx1(Vec3 point);
    /// Ten copies scatter and fly, and are cleared away after 2.5 s. The callback is not called.
    void playFx3(Vec3 point, std::function<void()> callback = {});
    /// `amount` copies fly from above the point; the target swells when the first arrives.
    void playFx4(Vec3 point, int amount);
    virtual void iconScale(Object& target);
    /// Played as the coins arrive.
    virtual void callSound() {}

private:
    void onFirstFrame() override;
    Object& copyGroup();
    Vec3 scatter() const;
};

}  // namespace funfair
