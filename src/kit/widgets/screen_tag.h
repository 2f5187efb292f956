#pragma once

#include <functional>
#include <optional>

#include "engine/render/camera.h"
#include "engine/ui/build.h"
#include "prelude/prelude.h"

namespace funfair::kit {

/// A line on the screen over a place in the world, as a sign over it would show, that never covers a control or
/// another tag: over one, it steps up or down, as little as it takes and never further than its reach from its place,
/// or else a little aside, so that it still stands by what it names; where no such step clears, it hides. Hidden too
/// while the place is behind the camera or off the screen, and wherever it would be cut by the screen's edge.
class ScreenTag : public Component {
public:
    Ref<Camera> camera;
    /// Asked every frame: the point of the world that it stands over, or none to hide it.
    std::function<std::optional<Vec3>()> where;
    /// What shows, moved about the screen.
    Ref<ui::Box> tag;
    std::vector<Ref<ui::Box>> keepClearOf;
    /// And of whatever is shown below these, such as lines of news that come and go.
    std::vector<Ref<Object>> keepClearOfWhatIsIn;
    /// Tags that stand first: this one steps off them, and they never move for it.
    std::vector<Ref<ScreenTag>> keepClearOfTags;
    /// Asked every frame, if set: more places of the screen to keep clear of, in virtual pixels, such as where a figure
    /// that must be seen shows.
    std::function<std::vector<Rect>()> keepClearOfRects;
    /// Asked every frame, if set: places that it keeps clear of where it finds room, and stands over rather than hide.
    std::function<std::vector<Rect>()> keepClearOfWhereRoom;
    /// How far, in virtual pixels, it may step up off its place, and down.
    float reach = 160;
    float reachBelow = 160;
    /// How far in from the screen's edge it keeps, in virtual pixels: its words' outline reaches a little beyond its
    /// box, and a tag against the edge read as cut.
    float edgeMargin = 0;

    /// Where the tag stands for the camera as it is, in virtual pixels; none if it is hidden.
    std::optional<Rect> placed() const;

private:
    void onLateFrame() override;
    /// The nearest place by `over` clear of `others`, if any.
    std::optional<Rect> nearestClear(const Rect& over, const std::vector<Rect>& others) const;
};

struct ScreenTagOptions {
    float size = 44;
    Colour colour = colours::white;
    std::vector<Ref<ui::Box>> keepClearOf;
    std::vector<Ref<Object>> keepClearOfWhatIsIn;
    std::vector<Ref<ScreenTag>> keepClearOfTags;
    std::function<std::vector<Rect>()> keepClearOfRects;
    std::function<std::vector<Rect>()> keepClearOfWhereRoom;
    float reach = 160;
    float reachBelow = 160;
    float edgeMargin = 0;
};

ScreenTag& screenTag(ui::Parent parent, Ref<Camera> camera, std::function<std::optional<Vec3>()> where,
                     std::string text, const ScreenTagOptions& options);

}  // namespace funfair::kit
