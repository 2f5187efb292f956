#pragma once

#include "prelude/prelude.h"

namespace funfair::run_away {

class GameManager;

/// An environment: its track, which scrolls past the runner in segments laid end to end, and its scenery.
class TrackScroller : public Component {
public:
    /// Segments laid end to end along z, each `kSegmentLength` long.
    static constexpr float kSegmentLength = 60;

    std::vector<Ref<Object>> paths;
    /// Scrolls away with the track, and is not put back.
    Ref<Object> building;
    /// Units a second.
    float trackSpeed = 15;
    /// Of the fog and of the camera's background.
    Colour environmentColours;
    Ref<GameManager> manager;

    /// The track as it stands at the start of a level.
    void reset();

private:
    void onFrame() override;
};

}  // namespace funfair::run_away
