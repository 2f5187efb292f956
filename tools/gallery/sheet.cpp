/*
 * Makes pictures of scenes and arranges them in a grid. contactSheet wraps each exhibit in a
 * studio with its own camera, light, floor and caption, has photograph run and capture it, and
 * passes the cells to tile. photograph works on the current world, so one must exist before it is
 * called, and it clears away what it built before it returns.
 */
#include "gallery/sheet.h"

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "kit/mesh/model.h"
#include "kit/widgets/text.h"

namespace funfair::gallery {
namespace {

constexpr float kFieldOfView = 24;
constexpr int kGap = 4;
constexpr float kCaptionPixels = 20;

void buildStudio(Object& root, const Exhibit& exhibit, const Layout& layout) {
    // The distance at which the view is exactly span high: for a span of 2.8, 1.4 / tan 12° is
    // about 6.6.
    const float distance = layout.span / 2 / std::tan(glm::radians(kFieldOfView / 2));
    Object& eye = root.addChild("Camera", {.turn = {layout.above, 180 + layout.around, 0}});
    // Backs away from the centre along the camera's own line of sight, so the turn has to be set
    // first.
    eye.setPosition(axis::up * layout.centre - eye.forward() * distance);
    eye.add<Camera>({.fieldOfView = kFieldOfView});

    auto& air = root.add<Environment>();
    // The sun turns with the camera, so the light falls from the same side of the picture whatever
    // the angle.
    air.sun.direction = maths::euler(0, 180 + layout.around, 0) * air.sun.direction;
    air.sun.shadowDistance = distance + 2 * layout.span;
    // Fog begins half a span behind the centre, which leaves the exhibit clear.
    air.fog.start = distance + layout.span / 2;
    air.fog.end = distance + 3 * layout.span;

    addFloor(root);
    exhibit.build(root.addChild("Exhibit"));

    // Converts 20 pixels to world units: with the default layout, 2.8 * 20 / 320 = 0.175.
    const float size = layout.span * kCaptionPixels / layout.cellHeight;
    // Hung from the camera at the distance where span fills the height, so half a span down is the
    // bottom edge.
    kit::worldText(eye, exhibit.caption,
                   {.at = {0, 0.8f * size - layout.span / 2, distance}, .size = size, .onTop = true});
}

}  // namespace

std::map<std::string, std::function<Image()>>& Sheet::all() {
    // Created on first use, so static sheets in other files can register in any order before main
    // begins.
    static std::map<std::string, std::function<Image()>> sheets;
    return sheets;
}

void addFloor(Object& parent) {
    const MeshPtr floor = kit::model("studio floor", [](kit::Model& m) {
        // Lowered by half its thickness, to put the top at y 0.
        m.box({2000, 1, 2000}, palette::sand, 0).at(0, -0.5f, 0);
    });
    parent.addChild("Floor").add<MeshRenderer>({.mesh = floor, .castsShadow = false});
}

Image photograph(const Template& scene, int width, int height, float seconds, Tier tier) {
    Object& root = instantiate(scene);
    // At least one step is run, even for 0 seconds, so the scene has been updated before its
    // picture is taken.
    const int frames = std::max(maths::roundHalfAway(seconds * Time::kFramesPerSecond), 1);
    for (int frame = 0; frame < frames; ++frame) World::current().step();
    Image picture = takeShot(width, height, tier).image;
    root.destroy();
    World::current().step();
    return picture;
}

Image contactSheet(const std::vector<Exhibit>& exhibits, const Layout& layout) {
    std::vector<Image> cells;
    for (const Exhibit& exhibit : exhibits) {
        cells.push_back(photograph([&](Object& root) { buildStudio(root, exhibit, layout); }, layout.cellWidth,
                                   layout.cellHeight, exhibit.seconds, layout.tier));
    }
    return tile(cells, layout.columns);
}

Image tile(const std::vector<Image>& pictures, int columns) {
    // An empty list throws at the first at(0). The first picture sets the cell size for the rest.
    const int count = static_cast<int>(pictures.size());
    const int width = pictures.at(0).width() + kGap;
    const int height = pictures.at(0).height() + kGap;
    // Rows are rounded up, so 7 pictures in 3 columns take 3 rows. Each cell carries one gap, and
    // the extra one closes the far edge.
    Image sheet(std::min(columns, count) * width + kGap, (count + columns - 1) / columns * height + kGap, palette::ink);
    for (int i = 0; i < count; ++i)
        sheet.drawImage(pictures[i], kGap + i % columns * width, kGap + i / columns * height);
    return sheet;
}

}  // namespace funfair::gallery
