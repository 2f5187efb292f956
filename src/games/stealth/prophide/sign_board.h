#pragma once

#include "prelude/prelude.h"

namespace funfair::HN {

/// Shows its board only while the main camera looks down from at least `cameraHeight` above it, so that a sign over
/// a zone labels the room seen from above without crowding the low view of the player in the start menu.
class SignBoard : public Component {
public:
    Ref<Object> board;
    float cameraHeight = 4;

private:
    void onLateFrame() override;
};

}  // namespace funfair::HN
