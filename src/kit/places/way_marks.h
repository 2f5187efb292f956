#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/colour.h"
#include "prelude/prelude.h"

namespace funfair::kit {

struct WayMarkLook {
    /// The mesh's name, which is one per look in the world.
    std::string_view name = "Way mark";
    Colour colour;
    int count = 7;
    /// Over the floor, clear of its rugs and pools of light.
    float lift = 0.09f;
    /// Light added to the floor, for a dark place; otherwise painted over it.
    bool glows = true;
    /// How large a chevron stands, from one whose arms are 0.34 long and 0.07 wide.
    float size = 1;
    /// A dark edge painted round the chevron, so that a mark laid over a brightly lit floor, where light added to it
    /// shows no more, still reads by its edge; with one, the mark is painted, not added as light. None: no edge.
    std::optional<Colour> rim;
    /// How far that edge reaches out beyond the paint all round, for a chevron of size 1: broad enough that the edge
    /// still shows from far back.
    float rimWidth = 0.03f;
};

/// Chevrons that point along their forward, hidden until a trail lays them along its walk: under `holder`, nearest
/// first.
std::vector<Ref<Object>> wayMarks(Object& holder, const WayMarkLook& look);

}  // namespace funfair::kit
