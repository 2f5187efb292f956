#pragma once

#include "prelude/prelude.h"

namespace funfair {

/// Flies coin icons to a target, such as a counter, which pulses as they land. Its first child is the icon, its second
/// a group to hold copies of it. In the world or on a screen canvas, where distances are pixels.
class FXConnection : public Component {
public:
    /// Where the coins fly to.
    Ref<Object> endPos;
    float moveTime = 0.35f;
    /// How far coins scatter before they fly.
    float maxDistance = 0.35f;
    float moveUpDelayTime = 1;
    /// Makes a copy of the icon.
    Template coin;
    Vec3 firstPos{0};

    void ResetFx();
    /// Its own icons fly straight to the target, one after another.
    void PlayFx1(Vec3 point);
    /// Ten copies scatter and fly, and are cleared away after 2.5 s. The callback is not called.
    void PlayFx3(Vec3 point, std::function<void()> callback = {});
    /// `amount` copies fly from above the point; the target swells when the first arrives.
    void PlayFX4(Vec3 point, int amount);
    virtual void IconScale(Object& target);
    /// Played as the coins arrive.
    virtual void CallSound() {}

private:
    void onFirstFrame() override;
    Object& copyGroup();
    Vec3 scatter() const;
};

}  // namespace funfair
