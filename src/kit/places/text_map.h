#pragma once

#include <map>

#include "kit/places/floor.h"
#include "kit/places/wall.h"

namespace funfair::kit {

/// What a character of a text map stands for.
struct MapSymbol {
    /// Gets the middle of a cell or a block of cells, in the parent's space, and its size along x and z.
    std::function<void(Object& parent, Vec3 at, Vec2 size)> build;
    /// Whether neighbouring cells come as one rectangle, as few as can easily be found.
    bool merges = false;
};

/// The usual entries of a legend. The `at` of their options is added to the cell's.
namespace symbols {

/// Of the size of the options it keeps only the height.
MapSymbol wall(WallOptions options = {});
MapSymbol floor(FloorOptions options = {});
MapSymbol prop(const Prop& kind, PropOptions options = {.solid = true});
/// An empty object of this name, for TextMap::marks.
MapSymbol mark(std::string name, float yaw = 0);

}  // namespace symbols

struct MapOptions {
    /// The middle of the map.
    Vec3 at{0};
    /// The side of one character's square.
    float cell = 2;
    /// A character may have several entries. Spaces and full stops need none.
    std::multimap<char, MapSymbol> legend;
};

/// A level that has been laid out.
struct TextMap {
    Object& root;
    /// Along x and z.
    Vec2 size;

    /// In reading order.
    std::vector<Ref<Object>> marks(std::string_view name) const;
    /// The first. Throws if there is none.
    Object& mark(std::string_view name) const;
};

/// The rows of a text map as it is laid out, all of one length: without the blank lines round them or the indentation
/// that they share.
std::vector<std::string> mapRows(std::string_view text);

/// Builds a level from rows of text, seen from above with +z at the top. Blank lines around the rows, and the
/// indentation that they share, are ignored. Throws on a character that the legend lacks.
TextMap layOut(Object& parent, std::string_view text, const MapOptions& options);

}  // namespace funfair::kit
