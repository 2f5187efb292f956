#pragma once

#include "engine/ui/box.h"
#include "prelude/prelude.h"

namespace funfair::prophide {

/// Shows its board only while the main camera looks down from at least `cameraHeight` above it, so that a sign over
/// a zone labels the room seen from above without crowding the low view of the player in the start menu. It fades
/// while the player walks by, so that the board never hides the player under it.
class SignBoard : public Component {
public:
    static constexpr float kPlayerClearance = 4.5f;
    static constexpr float kFadedAlpha = 0.2f;
    static constexpr float kFadePerSecond = 8;

    Ref<Object> board;
    Ref<ui::Group> fade;
    float cameraHeight = 4;

private:
    void onLateFrame() override;
};

}  // namespace funfair::prophide
