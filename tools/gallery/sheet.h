#pragma once

#include <map>

#include "engine/render/image.h"
#include "engine/render/quality.h"
#include "prelude/prelude.h"

namespace funfair::gallery {

/// A picture that the gallery can make, in a fresh world. Declaring one in any file of this folder adds it:
///
///     const Sheet kProps("props", [] { return contactSheet({{"Tent", buildTent}, {"Booth", buildBooth}}, {.span = 6});
///     });
class Sheet {
public:
    Sheet(std::string name, std::function<Image()> make) { all().emplace(std::move(name), std::move(make)); }

    static std::map<std::string, std::function<Image()>>& all();
};

/// Builds a scene, which brings its own camera or canvas, lets it run, takes its picture and removes it. An interface
/// needs a picture of the screen's shape.
Image photograph(const Template& scene, int width, int height, float seconds = 0, Tier tier = Tier::High);

/// A plain floor that reaches the horizon.
void addFloor(Object& parent);

/// One thing on a contact sheet. It stands on its origin and faces +z.
struct Exhibit {
    std::string caption;
    Template build;
    /// How long it runs before its picture is taken.
    float seconds = 0;
};

struct Layout {
    int columns = 6;
    int cellWidth = 260;
    int cellHeight = 320;
    /// The height of the world that a cell shows, and the height that it is centred on.
    float span = 2.8f;
    float centre = 1;
    /// Degrees that the camera is round from the front, towards +x, and above the level.
    float around = 18;
    float above = 10;
    Tier tier = Tier::High;
};

/// The exhibits in rows, each alone on a floor under the usual light.
Image contactSheet(const std::vector<Exhibit>& exhibits, const Layout& layout = {});

/// Pictures of one size, in rows.
Image tile(const std::vector<Image>& pictures, int columns);

}  // namespace funfair::gallery
