#include "kit/widgets/edge_markers.h"

#include <algorithm>
#include <numbers>

#include "engine/core/screen.h"
#include "engine/text/emoji.h"
#include "kit/widgets/keep_clear.h"
#include "kit/widgets/motion.h"
#include "kit/widgets/text.h"

namespace funfair::kit {
namespace {

/// How far in from the edge of the screen an arrow stands, and how big it is, in virtual pixels.
constexpr float kInset = 80;
/// At least this between a large arrow and the edge.
constexpr float kEdgeGap = 10;
/// A place this far inside the edge counts as in view: a figure standing there still shows.
constexpr float kInViewMargin = 40;
/// How far an arrow keeps from the other signs, and the step it slides by along the edge.
constexpr float kClearance = 24;
constexpr float kSlideStep = 12;
/// A bearing arrow leans out over its edge at least this much (the cosine of its angle to the edge's outward way).
constexpr float kLeastOutward = 0.5f;
constexpr float kLoudSize = 200;
constexpr float kLoudSwell = 0.12f;
const Vec3 kLoudGlyph(0.7f, 1.2f, 1);
/// With a face, how far in from the arrow's box its round stands, and how wide its head is, as shares of its size.
constexpr float kFaceInset = 0.2f;
constexpr float kFaceHead = 0.36f;
/// An arrow round a figure comes no nearer to it than this share of its distance, so as not to cover it.
constexpr float kAroundLeast = 0.8f;
/// A way whose first turn is this near its place, in world units, runs straight to it.
constexpr float kStraightWayReach = 0.05f;
/// The glow: a band hugging the screen's edge on the arrow's side, strips laid one over another along the edge, each
/// this many arrows long and reaching this far in from it, so that its colour is strongest at the very edge and fades
/// within a short reach inwards, with a bright line along the edge itself: broad soft rings round the arrow lay over
/// the floor as a wash, and were read as something there rather than as a warning at the screen's edge. It is at its
/// strongest within this share of its reach, and never fainter than this while the arrow shows.
struct GlowStrip {
    float length;
    float depth;
    float alpha;
};
constexpr GlowStrip kGlowStrips[] = {{4.5f, 0.6f, 0.35f}, {3.8f, 0.36f, 0.45f}, {3.1f, 0.18f, 0.6f}, {2.7f, 0.07f, 1}};
constexpr float kGlowLength = kGlowStrips[0].length;
constexpr float kGlowFullShare = 0.35f;
constexpr float kGlowLeast = 0.4f;
/// The words under an arrow: their height and width, and the gap between them and the arrow.
constexpr float kCaptionSize = 44;
/// The kit's own box of those words, which a turn sign's cover allows for.
constexpr float kCaptionWidth = 320;
constexpr float kCaptionGap = 4;
/// Words under an arrow at a side edge keep this far in from it, so that their outline stands clear of the
/// screen's edge.
constexpr float kCaptionMargin = 28;
/// How far in from its edge, as a share of the way to the middle, a turn sign that never stands on a control may come.
constexpr float kOffControlsInmost = 0.8f;
/// Round the words, inside their backing.
constexpr float kBackingPad = 16;
/// Half the gap between a turn sign's words and another sign on its edge.
constexpr float kStackGap = 90;
/// Of two places behind, the one whose sign shows keeps it until the other is this much nearer.
constexpr float kPlainlyNearer = 3;
/// A sign's reading is held only while its place lies within this many degrees of the way that it reads: a place come
/// round further is plainly elsewhere, and the sign says so at once.
constexpr float kReadingHoldReach = 115;

}  // namespace

std::optional<std::pair<Vec2, Vec2>> EdgeMarkers::markFor(Vec3 place, float heldSide) const {
    const Vec3 seen = camera->worldToScreen(place);
    const Vec2 size = Screen::size();
    const Vec2 centre = size / 2.0f;
    const bool inFront = seen.z > 0;
    const Rect inView{Vec2(kInViewMargin), size - kInViewMargin};
    if (isSeen) {
        if (isSeen(place)) return {};
    } else if (inFront && inView.contains(Vec2(seen))) {
        return {};
    } else if (placeExtent > 0) {
        const Object& eye = camera->object();
        for (const Vec3& side : {eye.right(), -eye.right(), eye.up(), -eye.up()}) {
            const Vec3 edge = camera->worldToScreen(place + side * placeExtent);
            if (edge.z > 0 && inView.contains(Vec2(edge))) return {};
        }
    }
    // Behind the camera a place shows mirrored through the middle of the screen.
    Vec2 way = (Vec2(seen) - centre) * (inFront ? 1.0f : -1.0f);
    if (isByBearing) {
        // As seen from above with the view's heading up: what is behind is down, whatever the view's tilt.
        const Object& eye = camera->object();
        const Vec3 towards = aimFor(place) - (bearingFrom ? bearingFrom->position() : eye.position());
        way = {glm::dot(towards, maths::normalised(maths::flat(eye.right()))),
               glm::dot(towards, maths::normalised(maths::flat(eye.forward())))};
    }
    if (glm::length(way) < 1e-3f) way = {0, -1};
    if (isByBearing && squaredWay) way = squaredWay(way);
    if (isAround()) {
        way = glm::normalize(way);
        return std::pair{aroundCentre() + way * aroundRadius, way};
    }
    const Vec2 reach = centre - std::max(kInset, this->size / 2 + kEdgeGap);
    if (isByBearing && isTurnSign) {
        // Straight to the side it is nearer, halfway up; whether it is behind is told by its words under it.
        Vec2 side(way.x < 0 ? -1.0f : 1.0f, 0);
        // Held over to the side where another's arrow stands, it would read as pointing the same way: it lets go.
        if (holdsOffOthersSide && heldSide != 0 && heldSide == othersSide()) heldSide = 0;
        // Nearly straight behind, it keeps to the side that it stood on.
        const float pastBehind = glm::degrees(std::atan2(std::abs(way.x), -way.y));
        if (heldSide != 0 && side.x != heldSide && (isReadingHeld_ || pastBehind < sideHoldDegrees)) side.x = heldSide;
        // And nearly straight ahead, out of sight behind a wall, likewise.
        const float pastAhead = glm::degrees(std::atan2(std::abs(way.x), way.y));
        if (heldSide != 0 && side.x != heldSide && pastAhead < sideHoldAheadDegrees) side.x = heldSide;
        return std::pair{centre + side * reach.x, side};
    }
    const float stretch =
        std::min(reach.x / std::max(std::abs(way.x), 1e-3f), reach.y / std::max(std::abs(way.y), 1e-3f));
    return std::pair{centre + way * stretch, glm::normalize(way)};
}

float EdgeMarkers::othersSide() const {
    for (const Ref<EdgeMarkers>& others : keepClearOfArrows) {
        if (!others) continue;
        for (const Ref<ui::Box>& arrow : others->arrows) {
            if (arrow && arrow->object().isActiveInTree())
                return arrow->screenRect().centre().x < Screen::size().x / 2 ? -1.0f : 1.0f;
        }
    }
    return 0;
}

std::optional<std::pair<Vec2, Vec2>> EdgeMarkers::clearMarkFor(Vec3 place) const {
    return clearMarkFor(place, {});
}

bool EdgeMarkers::isPointing() const {
    return std::ranges::any_of(arrows,
                               [](const Ref<ui::Box>& arrow) { return arrow && arrow->object().isActiveInTree(); });
}

Rect EdgeMarkers::coverOf(Vec2 at, bool hasWordsUnder) const {
    const Vec2 half(size / 2);
    // The words hang under the round, and are wider than it.
    const float wider = std::max(0.0f, captionBox.x - kCaptionWidth) / 2;
    const Vec2 line =
        hasWordsUnder ? Vec2(std::max(0.0f, size * 0.8f + wider - half.x), kCaptionGap + captionBox.y) : Vec2(0);
    Rect cover{at - half - line, at + half + Vec2(line.x, 0)};
    if (pictureFor && isTurnSign) {
        // The picture stands beside the round, towards the middle.
        const float reach = half.x + kCaptionGap + pictureSide;
        if (at.x < Screen::size().x / 2) {
            cover.max.x = std::max(cover.max.x, at.x + reach);
        } else {
            cover.min.x = std::min(cover.min.x, at.x - reach);
        }
    }
    return cover;
}

std::optional<Rect> EdgeMarkers::figureOnScreen(Vec3 place) const {
    if (figureSize.x <= 0 || figureSize.y <= 0) return {};
    const Object& eye = camera->object();
    const Vec3 across = maths::normalised(maths::flat(eye.right())) * (figureSize.x / 2);
    const Vec3 up(0, figureSize.y / 2, 0);
    std::optional<Rect> drawn;
    for (const Vec3& corner : {place - across - up, place - across + up, place + across - up, place + across + up}) {
        const Vec3 seen = camera->worldToScreen(corner);
        if (seen.z <= 0) return {};
        const Vec2 at(seen);
        drawn = drawn ? Rect{glm::min(drawn->min, at), glm::max(drawn->max, at)} : Rect{at, at};
    }
    if (!drawn || !overlaps(*drawn, Rect{Vec2(0), Screen::size()})) return {};
    return drawn;
}

bool EdgeMarkers::hasWordsUnder(Vec3 place, Vec2 way, bool wasBehind) const {
    return isByBearing && isTurnSign && hasCaptions() && !captionOf(place, way, isSaidBehind(place, wasBehind)).empty();
}

std::string EdgeMarkers::captionOf(Vec3 place, Vec2 way, bool isBehind) const {
    return captionAt ? captionAt(place, way, isBehind) : captionFor ? captionFor(way, isBehind) : std::string();
}

std::optional<std::pair<Vec2, Vec2>> EdgeMarkers::clearMarkFor(Vec3 place, const std::vector<Rect>& taken,
                                                               float heldSide, bool wasBehind,
                                                               std::optional<float> heldHeight) const {
    auto mark = markFor(place, heldSide);
    if (!mark || (keepClearOf.empty() && keepClearOfWhatIsIn.empty() && !keepClearOfRects && taken.empty() &&
                  figures_.empty())) {
        return mark;
    }
    const Vec2 centre = Screen::size() / 2.0f;
    const Vec2 reach = centre - std::max(kInset, this->size / 2 + kEdgeGap);
    // It slides along the edge, round the corners if it must, whichever way is clear the sooner.
    // A square arrow turned on the slant reaches out to its corners; a loud one turns within its round ground.
    const Vec2 half(size / 2 * (isLoud ? 1 : std::numbers::sqrt2_v<float>));
    const bool isTurn = isByBearing && isTurnSign;
    const bool hasLine = hasWordsUnder(place, mark->second, wasBehind);
    std::vector<Ref<ui::Box>> heldContents;
    for (const Ref<Object>& holder : keepClearOfWhatIsIn) {
        if (!holder) continue;
        for (const Ref<Object>& child : holder->children()) {
            if (const Ref<ui::Box> box = child->get<ui::Box>()) heldContents.push_back(box);
        }
    }
    std::vector<Rect> controls = shownRects(keepClearOf, controlsClearance);
    std::vector<Rect> contents = shownRects(heldContents, kClearance);
    if (keepClearOfRects) {
        for (const Rect& rect : keepClearOfRects()) contents.push_back(rect);
    }
    controls.insert(controls.end(), taken.begin(), taken.end());
    for (const Ref<EdgeMarkers>& others : keepClearOfArrows) {
        if (!others) continue;
        for (const auto& boxes : {others->arrows, others->captionBoxes()}) {
            const std::vector<Rect> shown = shownRects(boxes, kClearance);
            controls.insert(controls.end(), shown.begin(), shown.end());
        }
    }
    const std::vector<Rect> controlsAlone = controls;
    controls.insert(controls.end(), contents.begin(), contents.end());
    // A squared arrow's words stand where it does, under it or beside it: they keep clear too.
    const bool hasSquaredWords =
        isByBearing && squaredWay && hasCaptions() && !captionOf(place, mark->second, isBehind(place)).empty();
    // A turn sign stands upright, with its line under it.
    const auto coverAt = [&](Vec2 at) {
        if (isTurn) return coverOf(at, hasLine);
        const Rect arrowCover{at - half, at + half};
        if (!hasSquaredWords) return arrowCover;
        const Vec2 words = captionCentre(at, isWordsBeside_);
        return Rect{glm::min(arrowCover.min, words - captionBox / 2.0f),
                    glm::max(arrowCover.max, words + captionBox / 2.0f)};
    };
    const auto isClearOfControls = [&](Vec2 at) {
        const Rect rect = coverAt(at);
        if (std::ranges::any_of(controls, [&](const Rect& control) { return overlaps(rect, control); })) return false;
        // Its words keep the other signs further off than they stand from it, so that they are never taken for
        // another's.
        if (!isTurn || !hasLine) return true;
        const Rect wider{rect.min - Vec2(kStackGap - kEdgeGap), rect.max + Vec2(kStackGap - kEdgeGap)};
        return std::ranges::none_of(taken, [&](const Rect& other) { return overlaps(wider, other); });
    };
    const auto isClear = [&](Vec2 at) {
        const Rect rect = coverAt(at);
        return isClearOfControls(at) &&
               std::ranges::none_of(figures_, [&](const Rect& figure) { return overlaps(rect, figure); });
    };
    if (isAround()) {
        // Out along its own line, or a little in, never turning: it points true wherever it stands.
        const Vec2 from = aroundCentre(), way = mark->second;
        const Rect onScreen{Vec2(kEdgeGap) + half, Screen::size() - kEdgeGap - half};
        const float least = aroundRadius * kAroundLeast, most = glm::length(Screen::size());
        const auto clearOnLine = [&](const auto& fits) -> std::optional<Vec2> {
            for (float slid = 0; slid <= most; slid += kSlideStep) {
                for (const float radius : {aroundRadius + slid, aroundRadius - slid}) {
                    if (radius < least || (slid == 0 && radius != aroundRadius)) continue;
                    const Vec2 at = from + way * radius;
                    if (onScreen.contains(at) && fits(at)) return at;
                }
            }
            return {};
        };
        if (const std::optional<Vec2> at = clearOnLine(isClear)) return std::pair{*at, way};
        // With no room on its line clear of the news as well, it keeps clear of the controls alone: a line of news
        // comes and goes, and a warning that points true matters more.
        const auto isClearOfControlsAlone = [&](Vec2 at) {
            const Rect rect{at - half, at + half};
            return std::ranges::none_of(controlsAlone, [&](const Rect& control) { return overlaps(rect, control); });
        };
        if (const std::optional<Vec2> at = clearOnLine(isClearOfControlsAlone)) return std::pair{*at, way};
        return mark;
    }
    // What of these a shown arrow would cover, standing there: where nowhere on its edge is clear, it stands where it
    // covers the least, rather than step in off its edge into the middle of the view.
    const auto coveredAt = [&](Vec2 at, const std::vector<Rect>& others) {
        float covered = 0;
        for (const Rect& other : others) {
            const Rect both = coverAt(at).intersection(other);
            if (!both.isEmpty()) covered += both.size().x * both.size().y;
        }
        return covered;
    };
    // Of the places along an edge from `start`, either way by `along`, as far as `span`, that are within it and fit,
    // the one that covers the least of `others`.
    const auto leastCoveredAlong = [&](Vec2 start, Vec2 along, float span, const auto& isWithin, const auto& fits,
                                       const std::vector<Rect>& others) -> std::optional<Vec2> {
        std::optional<Vec2> best;
        float leastCovered = std::numeric_limits<float>::max();
        for (float slid = 0; slid <= span; slid += kSlideStep) {
            for (const float way : {1.0f, -1.0f}) {
                const Vec2 at = start + along * (way * slid);
                if (!isWithin(at) || !fits(at)) continue;
                if (const float covered = coveredAt(at, others); covered < leastCovered) {
                    leastCovered = covered;
                    best = at;
                }
            }
        }
        return best;
    };
    if (isTurn) {
        // A turn sign slides only up or down its own edge: round the corner, pointing to the side from the top edge,
        // it would sit among the clock and the lines over the view.
        const float lowest = centre.y - reach.y, highest = centre.y + reach.y;
        const auto clearAlongBy = [&](Vec2 start, const auto& fits) -> std::optional<Vec2> {
            if (fits(start)) return start;
            for (float slid = kSlideStep; slid <= reach.y * 2; slid += kSlideStep) {
                for (const float way : {1.0f, -1.0f}) {
                    const Vec2 at = start + Vec2(0, way * slid);
                    if (at.y >= lowest && at.y <= highest && fits(at)) return at;
                }
            }
            return {};
        };
        const auto clearAlong = [&](Vec2 start) { return clearAlongBy(start, isClear); };
        // Clear of the controls, the arrows and the figures, if not of what else it keeps off where it can.
        const auto isClearOfAllButContents = [&](Vec2 at) {
            const Rect rect = coverAt(at);
            return std::ranges::none_of(controlsAlone, [&](const Rect& control) { return overlaps(rect, control); }) &&
                   std::ranges::none_of(figures_, [&](const Rect& figure) { return overlaps(rect, figure); });
        };
        // Where it last stood, or the nearest clear height to there, before the middle of its edge.
        if (holdsHeight && heldHeight && *heldHeight >= lowest && *heldHeight <= highest) {
            if (const std::optional<Vec2> at = clearAlong({mark->first.x, *heldHeight})) {
                return std::pair{*at, mark->second};
            }
        }
        if (const std::optional<Vec2> at = clearAlong(mark->first)) return std::pair{*at, mark->second};
        // Behind, a turn either way leads to it: with no room on its own edge it takes the other, rather than go
        // without a sign.
        if (isBehind(place) && !keepsOwnEdgeBehind) {
            if (const std::optional<Vec2> at = clearAlong({2 * centre.x - mark->first.x, mark->first.y})) {
                return std::pair{*at, -mark->second};
            }
        }
        // With room on its edge clear of the controls but not of what else it keeps off, such as signs in the view
        // that come and go as it turns, it keeps to its edge where it covers the least of them: stepped in off them,
        // it stood in the middle of the view.
        const auto isOnEdge = [&](Vec2 at) { return at.y >= lowest && at.y <= highest; };
        if (!contents.empty()) {
            if (const std::optional<Vec2> at =
                    leastCoveredAlong(mark->first, {0, 1}, reach.y * 2, isOnEdge, isClearOfAllButContents, contents)) {
                return std::pair{*at, mark->second};
            }
        }
        // No room on its edge for the controls that stand along it, such as a column of buttons, or, where each place
        // is to have a sign, for the signs already there: it steps in from the edge, on its own side, until it stands
        // clear of them, rather than sit on one. Only they move it in: what else it keeps off where it can, it may
        // stand over there.
        if ((taken.empty() && figures_.empty()) || (stepsInBesideSigns && !taken.empty()) || staysOffControls) {
            const float inward = mark->first.x < centre.x ? 1.0f : -1.0f;
            // One that never stands on a control comes further in past a column of buttons, if it must.
            const float inmost = staysOffControls ? reach.x * kOffControlsInmost : reach.x / 2;
            for (float stepped = kSlideStep; stepped <= inmost; stepped += kSlideStep) {
                if (const std::optional<Vec2> at =
                        clearAlongBy(mark->first + Vec2(inward * stepped, 0), isClearOfAllButContents)) {
                    return std::pair{*at, mark->second};
                }
            }
        }
        // No room on its edge beside the signs already there, which point the same way: it needs none of its own,
        // unless each place is to have one.
        if (!taken.empty() && !stepsInBesideSigns) return {};
        // No room on its edge beside a figure that shows there: it keeps to its edge, where it covers the least of
        // the figures, rather than come in over the view.
        if (!figures_.empty()) {
            if (const std::optional<Vec2> at =
                    leastCoveredAlong(mark->first, {0, 1}, reach.y * 2, isOnEdge, isClearOfControls, figures_)) {
                return std::pair{*at, mark->second};
            }
        }
        // Nowhere clear: it stands where it would, over what is there, unless it is never to stand on a control.
        if (staysOffControls) return std::nullopt;
        return mark;
    }
    if (isByBearing && squaredWay) {
        // Squared, it slides only along its own edge, pointing the same way: round a corner it would stand on the
        // side that its way does not name.
        const Vec2 along = glm::abs(Vec2(-mark->second.y, mark->second.x));
        const Vec2 least = centre - reach, most = centre + reach;
        const float span = glm::dot(along, reach) * 2;
        const auto isOnEdge = [&](Vec2 at) {
            return glm::all(glm::greaterThanEqual(at, least)) && glm::all(glm::lessThanEqual(at, most));
        };
        const auto clearAlongBy = [&](Vec2 start, const auto& fits) -> std::optional<Vec2> {
            if (fits(start)) return start;
            for (float slid = kSlideStep; slid <= span; slid += kSlideStep) {
                for (const float way : {1.0f, -1.0f}) {
                    const Vec2 at = start + along * (way * slid);
                    if (isOnEdge(at) && fits(at)) return at;
                }
            }
            return {};
        };
        const auto isClearOfControlsAlone = [&](Vec2 at) {
            const Rect rect = coverAt(at);
            return std::ranges::none_of(controlsAlone, [&](const Rect& control) { return overlaps(rect, control); });
        };
        // Along its edge, or in from it by no more than its own size, clear of everything: over a line along the
        // bottom, say. At a side edge with no room for its words under it, with them beside it, towards the middle.
        isWordsBeside_ = false;
        for (const bool beside : {false, true}) {
            if (beside && (!hasSquaredWords || mark->second.x == 0)) break;
            isWordsBeside_ = beside;
            for (float stepped = 0; stepped <= size; stepped += kSlideStep) {
                if (const std::optional<Vec2> at = clearAlongBy(mark->first - mark->second * stepped, isClear)) {
                    return std::pair{*at, mark->second};
                }
            }
        }
        isWordsBeside_ = false;
        // Else on its edge clear of the controls, where it covers the least of what else it keeps off where it can,
        // such as a line that moves aside for it: stepped in off that, it stood in the middle of the view, where it
        // read as pointing at something there.
        if (!contents.empty()) {
            if (const std::optional<Vec2> at =
                    leastCoveredAlong(mark->first, along, span, isOnEdge, isClearOfControlsAlone, contents)) {
                return std::pair{*at, mark->second};
            }
        }
        // No room on its edge among the controls that stand along it, such as a column of buttons: it steps in from
        // the edge just past them, pointing the same way, rather than sit on one.
        const float inwardMost = glm::dot(glm::abs(mark->second), reach) / 2;
        for (float stepped = size; stepped <= inwardMost; stepped += kSlideStep) {
            if (const std::optional<Vec2> at =
                    clearAlongBy(mark->first - mark->second * stepped, isClearOfControlsAlone)) {
                return std::pair{*at, mark->second};
            }
        }
        return mark;
    }
    // The edge as one line: along the bottom from the left, up the right, back along the top and down the left.
    const Vec2 low = centre - reach, span = reach * 2.0f;
    const float around = 2 * (span.x + span.y);
    const auto pointAt = [&](float distance) {
        float t = std::fmod(std::fmod(distance, around) + around, around);
        if (t < span.x) return low + Vec2(t, 0);
        if ((t -= span.x) < span.y) return low + Vec2(span.x, t);
        if ((t -= span.y) < span.x) return low + Vec2(span.x - t, span.y);
        return low + Vec2(0, span.y - (t - span.x));
    };
    const Vec2 from = mark->first - low;
    float start = 0;
    if (from.y <= 0.5f) {
        start = from.x;
    } else if (from.x >= span.x - 0.5f) {
        start = span.x + from.y;
    } else if (from.y >= span.y - 0.5f) {
        start = span.x + span.y + (span.x - from.x);
    } else {
        start = 2 * span.x + span.y + (span.y - from.y);
    }
    Rect moved{mark->first - half, mark->first + half};
    if (!isClear(mark->first)) {
        for (float slid = kSlideStep; slid <= around / 2; slid += kSlideStep) {
            const Vec2 ahead = pointAt(start + slid), behind = pointAt(start - slid);
            if (isClear(ahead) || isClear(behind)) {
                const Vec2 at = isClear(ahead) ? ahead : behind;
                moved = {at - half, at + half};
                break;
            }
        }
    }
    // Slid past the place, it would point across the screen: the way is taken again from where it stands.
    const Vec3 seen = camera->worldToScreen(place);
    Vec2 way = seen.z > 0 && !isByBearing ? Vec2(seen) - moved.centre() : mark->second;
    if (glm::length(way) < 1e-3f) way = mark->second;
    way = glm::normalize(way);
    if (isByBearing && !isTurnSign) {
        // Slid round a corner onto another edge, a bearing could point back into the screen, as if the foe were on
        // the player's side of it: the arrow always points out over the edge it stands on, and along that edge
        // towards the foe.
        const Vec2 at = moved.centre() - low;
        Vec2 out(0);
        if (at.x <= 0.5f) out.x = -1;
        if (at.x >= span.x - 0.5f) out.x = 1;
        if (at.y <= 0.5f) out.y = -1;
        if (at.y >= span.y - 0.5f) out.y = 1;
        if (glm::length(out) > 0) {
            out = glm::normalize(out);
            const float outward = glm::dot(way, out);
            if (outward < kLeastOutward) way = glm::normalize(way + out * (kLeastOutward - outward));
        }
    }
    return std::pair{moved.centre(), way};
}

float EdgeMarkers::captionBesideReach() const {
    return size / 2 + kCaptionGap + captionBox.x / 2;
}

Vec2 EdgeMarkers::captionCentre(Vec2 at, bool isBeside) const {
    // Under the arrow; at the bottom edge, where there is no room under it, beside it, on its right unless there is
    // no room there: towards the middle from a side edge.
    const float beside = captionBesideReach();
    if (at.y >= size && !isBeside) return at - Vec2(0, size / 2 + kCaptionGap + captionBox.y / 2);
    const bool isRoomRight = at.x + beside + captionBox.x / 2 <= Screen::size().x;
    return at + Vec2(isRoomRight ? beside : -beside, 0);
}

bool EdgeMarkers::isAround() const {
    return isByBearing && !isTurnSign && aroundRadius > 0 && bearingFrom;
}

Vec2 EdgeMarkers::aroundCentre() const {
    return Vec2(camera->worldToScreen(bearingFrom->position() + Vec3(0, aroundHeight, 0)));
}

Vec3 EdgeMarkers::aimFor(Vec3 place) const {
    return isByBearing && wayTowards ? wayTowards(place) : place;
}

bool EdgeMarkers::isBehind(Vec3 place) const {
    const Object& eye = camera->object();
    const Vec3 towards = maths::flat(aimFor(place) - (bearingFrom ? bearingFrom->position() : eye.position()));
    const Vec3 heading = maths::normalised(maths::flat(eye.forward()));
    if (glm::length(towards) < 1e-3f) return false;
    return glm::dot(glm::normalize(towards), heading) < std::cos(glm::radians(behindDegrees));
}

float EdgeMarkers::offAhead(Vec3 place) const {
    const Object& eye = camera->object();
    const Vec3 towards = maths::flat(aimFor(place) - (bearingFrom ? bearingFrom->position() : eye.position()));
    const Vec3 heading = maths::normalised(maths::flat(eye.forward()));
    if (glm::length(towards) < 1e-3f || glm::length(heading) < 1e-3f) return 0;
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(towards), heading), -1.0f, 1.0f)));
}

bool EdgeMarkers::isNearReading(Vec3 place, std::size_t index) const {
    const Object& eye = camera->object();
    const Vec3 towards = maths::flat(aimFor(place) - (bearingFrom ? bearingFrom->position() : eye.position()));
    const Vec3 heading = maths::normalised(maths::flat(eye.forward()));
    const Vec3 right = maths::normalised(maths::flat(eye.right()));
    if (glm::length(towards) < 1e-3f) return true;
    const float bearing = glm::degrees(std::atan2(glm::dot(towards, right), glm::dot(towards, heading)));
    const float read = heldBehind_[index] ? 180.0f : heldStraightOn_[index] ? 0.0f : 90.0f * heldSides_[index];
    return std::abs(std::remainder(bearing - read, 360.0f)) <= kReadingHoldReach;
}

bool EdgeMarkers::isSaidBehind(Vec3 place, bool wasBehind) const {
    if (isReadingHeld_) return wasBehind;
    const Object& eye = camera->object();
    const Vec3 towards = maths::flat(aimFor(place) - (bearingFrom ? bearingFrom->position() : eye.position()));
    const Vec3 heading = maths::normalised(maths::flat(eye.forward()));
    if (glm::length(towards) < 1e-3f) return false;
    const float line = wasBehind ? behindDegrees - behindHoldDegrees : behindDegrees;
    return glm::dot(glm::normalize(towards), heading) < std::cos(glm::radians(line));
}

std::vector<Ref<ui::Box>> EdgeMarkers::captionBoxes() const {
    std::vector<Ref<ui::Box>> boxes;
    for (const Ref<ui::Label>& words : captions_) {
        if (words) boxes.emplace_back(words->object().get<ui::Box>());
    }
    return boxes;
}

float EdgeMarkers::glowFor(float distance) const {
    if (glowReach <= 0 || distance >= glowReach) return 0;
    const float full = glowReach * kGlowFullShare;
    return std::clamp(kGlowLeast + (1 - kGlowLeast) * (glowReach - distance) / (glowReach - full), kGlowLeast, 1.0f);
}

ui::Box& EdgeMarkers::arrow(std::size_t index) {
    while (arrows.size() <= index) {
        ui::Box& made = ui::box(object(), "EdgeArrow", ui::anchored({0, 0}, {}, {size, size}));
        made.setPivot({0.5f, 0.5f});
        if (glowReach > 0) {
            // Lying along the bottom edge, and turned to lie along a side one; half of each strip off the screen,
            // beyond the edge, so that its rounded ends show and its long side lies on the edge.
            auto& glow = glowsUnder ? ui::box(*glowsUnder, "Glow", ui::anchored({0, 0}, {}, {size, size}))
                                    : ui::box(made, "Glow", ui::centre({0, 0}, {size, size}));
            // Each an outline as thick as half its depth, so filled: drawn by the same shader as the arrow's ground,
            // and in the same call, where a filled panel of this size would take calls of its own.
            for (const GlowStrip& strip : kGlowStrips) {
                const float depth = size * strip.depth;
                ui::panel(glow, ui::centre({0, 0}, {size * strip.length, depth * 2}), colours::clear,
                          {.radius = depth, .outline = depth, .outlineColour = glowColour.withAlpha(strip.alpha)});
            }
            auto& fades = glow.object().add<ui::Group>();
            fades.takesTouches = false;
            glows_.emplace_back(fades);
        } else {
            glows_.emplace_back();
        }
        const bool hasFace = isLoud && face;
        if (isLoud) {
            // With a face, the round is smaller, leaving room on its rim for the head that points.
            ui::panel(made, ui::fill(size * (hasFace ? kFaceInset : 0.12f)), hasFace ? faceGround : palette::cream,
                      {.radius = size / 2, .outline = 8, .outlineColour = palette::coral});
            pulse(made, kLoudSwell);
        }
        faces_.emplace_back();
        if (hasFace) faces_.back() = icon(made, *face, ui::fill(size * (kFaceInset + 0.06f)));
        // The emoji points up; the box turns it. Loud, it is narrowed, so that its tip reads at a glance.
        const ui::Place headPlace = hasFace ? ui::centre({0, size * (0.5f - kFaceHead / 2)}, Vec2(size * kFaceHead))
                                            : ui::fill(isLoud ? size * 0.2f : 0);
        ui::Image& shown = picture ? ui::picture(made, *picture, headPlace) : icon(made, glyph, headPlace);
        if (isLoud) shown.object().setLocalScale((picture ? Vec3(1) : kLoudGlyph) * headScale);
        turnSprite_ = shown.sprite;
        turnScale_ = shown.object().localScale();
        glyphs_.emplace_back(shown);
        arrows.emplace_back(made);
        captions_.emplace_back();
        captionBackings_.emplace_back();
        pictures_.emplace_back();
        if (pictureFor && isTurnSign) {
            auto& frame = ui::box(object(), "Picture", ui::anchored({0, 0}, {}, Vec2(pictureSide)));
            ui::panel(frame, ui::fill(), palette::cream,
                      {.radius = pictureSide / 2, .outline = 6, .outlineColour = palette::coral});
            ui::Image& shown = ui::picture(frame, Sprite{}, ui::fill(pictureSide * 0.08f));
            shown.scaling = ui::Scaling::Cover;
            shown.shape.radius = ui::kRound;
            frame.object().setActive(false);
            pictures_.back() = shown;
        }
        if (hasCaptions()) {
            // Made first, so that it is drawn under the words.
            if (captionBacking) {
                ui::Image& backing =
                    ui::panel(object(), ui::anchored({0, 0}, {}, captionBox), *captionBacking, {.radius = ui::kRound});
                backing.object().setActive(false);
                captionBackings_.back() = backing;
            }
            // Beside the arrow, not in it, so that it stays upright as the arrow turns.
            ui::Label& words = text(object(), "", ui::anchored({0, 0}, {}, captionBox), kCaptionSize);
            words.object().setActive(false);
            captions_.back() = words;
        }
    }
    return *arrows[index];
}

void EdgeMarkers::onLateFrame() {
    std::size_t shown = 0;
    std::vector<Rect> taken;
    figures_.clear();
    if (camera && places) {
        const std::vector<Vec3> all = places();
        // A place gone (a toy caught) shifts those after it: what was held for one would go to another.
        if (heldSides_.size() != all.size()) {
            heldSides_.assign(all.size(), 0);
            heldStraightOn_.assign(all.size(), false);
            heldAhead_.assign(all.size(), false);
            aheadSince_.assign(all.size(), 0);
            heldBehind_.assign(all.size(), false);
            heldHeights_.assign(all.size(), std::nullopt);
            readSince_.assign(all.size(), 0);
            goneSince_.assign(all.size(), -1);
            chosenBehind_.reset();
        }
        for (const Vec3& place : all) {
            if (const std::optional<Rect> drawn = figureOnScreen(place)) figures_.push_back(*drawn);
        }
        // The nearest of the places behind that get a sign, when only it is to have one. The one chosen keeps the
        // sign until another is plainly nearer, so that two about as far off behind, one on each side, do not pass
        // it from side to side.
        std::optional<std::size_t> nearestBehind;
        if (signsOnlyNearestBehind && isByBearing && isTurnSign) {
            const Vec3 from = bearingFrom ? bearingFrom->position() : camera->object().position();
            const auto isCandidate = [&](std::size_t i) {
                return i < all.size() && isBehind(all[i]) && markFor(all[i]);
            };
            const auto distance = [&](std::size_t i) { return maths::flatDistance(all[i], from); };
            for (std::size_t i = 0; i < all.size(); ++i) {
                if (isCandidate(i) && (!nearestBehind || distance(i) < distance(*nearestBehind))) nearestBehind = i;
            }
            if (nearestBehind && chosenBehind_ && isCandidate(*chosenBehind_) &&
                distance(*nearestBehind) > distance(*chosenBehind_) - kPlainlyNearer) {
                nearestBehind = chosenBehind_;
            }
            chosenBehind_ = nearestBehind;
        }
        for (std::size_t i = 0; i < all.size(); ++i) {
            const Vec3& place = all[i];
            const bool isPassedOver = nearestBehind && i != *nearestBehind && isBehind(place);
            const double now = Time::sinceStart();
            const bool remembers = readingRememberedSeconds > 0 && isTurnSign;
            if (remembers && goneSince_[i] >= 0) {
                if (now - goneSince_[i] > readingRememberedSeconds) {
                    heldSides_[i] = 0;
                    heldBehind_[i] = false;
                    heldStraightOn_[i] = false;
                    heldAhead_[i] = false;
                    goneSince_[i] = -1;
                } else {
                    // Back now, it holds what it read from here on.
                    readSince_[i] = now;
                    aheadSince_[i] = now;
                }
            }
            isReadingHeld_ = readingHoldSeconds > 0 && isTurnSign && heldSides_[i] != 0 &&
                             now - readSince_[i] < readingHoldSeconds && isNearReading(place, i);
            const float sideBefore = heldSides_[i];
            const bool straightBefore = heldStraightOn_[i], behindBefore = heldBehind_[i];
            isWordsBeside_ = false;
            const auto mark = isPassedOver ? std::nullopt
                                           : clearMarkFor(place, taken, heldSides_[i], heldBehind_[i], heldHeights_[i]);
            const bool isWordsBeside = isWordsBeside_;
            isWordsBeside_ = false;
            if (!isBehind(place) && !mark && remembers && heldSides_[i] != 0) {
                if (goneSince_[i] < 0) goneSince_[i] = now;
            } else if (!isBehind(place) && !mark) {
                heldSides_[i] = 0;
                heldBehind_[i] = false;
                heldStraightOn_[i] = false;
                heldAhead_[i] = false;
            }
            if (!mark) {
                heldHeights_[i].reset();
                continue;
            }
            goneSince_[i] = -1;
            if (holdsHeight && isTurnSign) heldHeights_[i] = mark->first.y;
            if (isTurnSign) heldSides_[i] = mark->first.x < Screen::size().x / 2 ? -1.0f : 1.0f;
            const bool hasLine = hasWordsUnder(place, mark->second, heldBehind_[i]);
            const bool isBehindNow = isSaidBehind(place, heldBehind_[i]);
            heldBehind_[i] = isBehindNow;
            if (isTurnSign && !(hasBehindHead() && isBehindNow)) {
                const float within = heldStraightOn_[i] ? 2 * straightOnDegrees : straightOnDegrees;
                if (!isReadingHeld_)
                    heldStraightOn_[i] = straightOnDegrees > 0 && !isBehindNow && offAhead(place) < within;
            }
            // Pointing straight on along a way open to the place, it may stand ahead rather than on its edge; the edge
            // is still what it holds to. A way that goes round a hedge or a wall keeps to the edge, where a sign in the
            // middle aimed straight at the hedge and stood over the way to take. Where it stands is held as its
            // reading is, so that it does not hop between the middle and the edge from step to step; never ahead for
            // a place behind.
            if (isTurnSign && straightOnAt) {
                const bool isOpenAhead = heldStraightOn_[i] && !isBehindNow &&
                                         maths::flatDistance(aimFor(place), place) <= kStraightWayReach;
                const bool isHeld =
                    sideBefore != 0 && readingHoldSeconds > 0 && now - aheadSince_[i] < readingHoldSeconds;
                if (isOpenAhead != heldAhead_[i] && (isBehindNow || !isHeld)) {
                    heldAhead_[i] = isOpenAhead;
                    aheadSince_[i] = now;
                }
            }
            const Vec2 placed =
                isTurnSign && straightOnAt && heldAhead_[i] ? *straightOnAt * Screen::size() : mark->first;
            if (spreadsApart) {
                // A turn sign with words under it keeps another on its edge further off than its words stand
                // from it, so that the words are never taken for the other's.
                const Rect cover = coverOf(placed, hasLine);
                const float gap = hasLine ? kStackGap : kEdgeGap;
                taken.push_back({cover.min - Vec2(gap), cover.max + Vec2(gap)});
            }
            ui::Box& shape = arrow(shown++);
            const Vec2 anchor = placed / Screen::size();
            shape.setAnchors(anchor, anchor);
            const float turn = glm::degrees(std::atan2(-mark->second.x, mark->second.y));
            if (isTurnSign) {
                // The sign stands upright; only its arrow turns.
                shape.object().setLocalEuler({0, 0, 0});
                const bool isDown = pointsDownBehind && isBehindNow;
                ui::Image& glyph = *glyphs_[shown - 1];
                if (hasBehindHead() && isBehindNow) {
                    if (!behindSprite_)
                        behindSprite_ = behindPicture ? behindPicture : engine::text::emoji(*behindGlyph);
                    glyph.sprite = behindSprite_;
                    const float mirror = placed.x < Screen::size().x / 2 ? 1.0f : -1.0f;
                    glyph.object().setLocalScale(Vec3(mirror, 1, 1) * headScale);
                    glyph.object().setLocalEuler({0, 0, 0});
                } else {
                    if (hasBehindHead()) {
                        glyph.sprite = turnSprite_;
                        glyph.object().setLocalScale(turnScale_);
                    }
                    glyph.object().setLocalEuler({0, 0, isDown ? 180.0f : heldStraightOn_[i] ? 0.0f : turn});
                }
            } else {
                shape.object().setLocalEuler({0, 0, turn});
                // The face keeps upright as its arrow turns round it.
                if (const Ref<ui::Image>& upright = faces_[shown - 1]) upright->object().setLocalEuler({0, 0, -turn});
            }
            shape.object().setActive(true);
            // A sign that has just come holds nothing: only a change of what a shown sign says is held.
            const bool isChanged =
                heldSides_[i] != sideBefore || heldStraightOn_[i] != straightBefore || heldBehind_[i] != behindBefore;
            if ((sideBefore != 0 || remembers) && isChanged) readSince_[i] = now;
            if (const Ref<ui::Group>& glow = glows_[shown - 1]; glow && bearingFrom) {
                // The glow lies at the edge of the screen that the arrow points to, out along its line: round a
                // figure, rather than redden the figure, and at the edge, beyond an arrow that stands in from it.
                float out = std::numeric_limits<float>::max();
                for (int axis = 0; axis < 2; ++axis) {
                    const float way = mark->second[axis];
                    if (std::abs(way) < 1e-3f) continue;
                    const float edge = way > 0 ? Screen::size()[axis] : 0;
                    out = std::min(out, (edge - placed[axis]) / way);
                }
                if (out == std::numeric_limits<float>::max()) out = 0;
                glow->alpha = glowFor(maths::flatDistance(place, bearingFrom->position()));
                const Vec2 edgeAt = placed + mark->second * out;
                if (glowKept) glow->alpha *= glowKept(edgeAt, size * kGlowLength / 2);
                // Along the edge that it stands nearest, a side one or the top or bottom, however its arrow turns.
                const Vec2 fromEdge = glm::min(edgeAt, Screen::size() - edgeAt);
                const float along = fromEdge.x < fromEdge.y ? 90.0f : 0.0f;
                glow->object().setLocalEuler({0, 0, glowsUnder ? along : along - shape.object().localEuler().z});
                if (glowsUnder) {
                    // Apart from the arrow, it does not turn with it: it stands out along the arrow's way.
                    const Vec2 at = edgeAt / Screen::size();
                    glow->object().get<ui::Box>()->setAnchors(at, at);
                    glow->object().setActive(true);
                } else {
                    // Within the arrow, which turns to point: out along its way.
                    glow->object().get<ui::Box>()->setAnchoredPosition({0, out});
                }
            }
            if (const Ref<ui::Image>& picture = pictures_[shown - 1]) {
                const std::optional<Sprite> sprite = pictureFor(i);
                Object& frame = *picture->object().parent();
                frame.setActive(sprite.has_value());
                if (sprite) {
                    picture->sprite = *sprite;
                    const float inward = placed.x < Screen::size().x / 2 ? 1.0f : -1.0f;
                    const Vec2 at = placed + Vec2(inward * (size / 2 + kCaptionGap + pictureSide / 2), 0);
                    frame.get<ui::Box>()->setAnchors(at / Screen::size(), at / Screen::size());
                }
            }
            if (const Ref<ui::Label>& words = captions_[shown - 1]) {
                // Under the arrow; at the bottom edge, where there is no room under it, beside it towards the
                // middle, clear of what stands over the bottom edge.
                // Beside it, the words start at its round, on its right unless there is no room there, so that
                // they neither stand off from it nor change sides as it moves by a little.
                const bool isLow = placed.y < size || isWordsBeside;
                const bool isRoomRight = placed.x + captionBesideReach() + captionBox.x / 2 <= Screen::size().x;
                Vec2 at = captionCentre(placed, isWordsBeside);
                words->style.align = !isLow ? ui::Align::Centre : isRoomRight ? ui::Align::Start : ui::Align::End;
                words->text = captionOf(place, mark->second, isBehindNow);
                // Under an arrow at a side edge, the words stand as near under its middle as they can while keeping
                // a margin from that edge, rather than flush with it.
                if (!isLow) {
                    const float half = std::min(words->preferredSize().x, captionBox.x) / 2 + kCaptionMargin;
                    at.x = std::clamp(at.x, half, std::max(half, Screen::size().x - half));
                }
                words->object().get<ui::Box>()->setAnchors(at / Screen::size(), at / Screen::size());
                words->object().setActive(!words->text.empty());
                if (const Ref<ui::Image>& backing = captionBackings_[shown - 1]) {
                    // Just round the words, wherever in their box they stand.
                    const float width = std::min(words->preferredSize().x, captionBox.x);
                    const float slack = (captionBox.x - width) / 2;
                    const float middle = words->style.align == ui::Align::Start ? at.x - slack
                                         : words->style.align == ui::Align::End ? at.x + slack
                                                                                : at.x;
                    ui::Box& box = *backing->object().get<ui::Box>();
                    box.setAnchors(Vec2(middle, at.y) / Screen::size(), Vec2(middle, at.y) / Screen::size());
                    box.setSize({width + 2 * kBackingPad, captionBox.y});
                    backing->object().setActive(words->object().isActive());
                }
            }
        }
    }
    isReadingHeld_ = false;
    for (std::size_t i = shown; i < arrows.size(); ++i) {
        arrows[i]->object().setActive(false);
        if (glowsUnder && glows_[i]) glows_[i]->object().setActive(false);
        if (captions_[i]) captions_[i]->object().setActive(false);
        if (captionBackings_[i]) captionBackings_[i]->object().setActive(false);
        if (pictures_[i]) pictures_[i]->object().parent()->setActive(false);
    }
}

EdgeMarkers& edgeMarkers(ui::Parent parent, Ref<Camera> camera, std::function<std::vector<Vec3>()> places) {
    auto& markers = ui::box(parent, "EdgeMarkers", ui::fill()).object().add<EdgeMarkers>();
    markers.camera = camera;
    markers.places = std::move(places);
    return markers;
}

EdgeMarkers& warningMarkers(ui::Parent parent, Ref<Camera> camera, std::function<std::vector<Vec3>()> places,
                            Ref<Object> bearingFrom, std::vector<Ref<ui::Box>> keepClearOf) {
    EdgeMarkers& markers = edgeMarkers(parent, std::move(camera), std::move(places));
    markers.size = kLoudSize;
    markers.isLoud = true;
    markers.isByBearing = true;
    markers.bearingFrom = std::move(bearingFrom);
    markers.keepClearOf = std::move(keepClearOf);
    return markers;
}

}  // namespace funfair::kit
