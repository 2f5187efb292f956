#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"
#include "shell/util/way_marks.h"

namespace funfair::boxrace {

class MysteryBox;

/// The way on, laid on the floor from the player, door by door: to the green area while the player carries a box,
/// and otherwise to the box that FIND A BOX marked while it lies on the map, or else to the free box nearest by the
/// walk round the walls, and clear of the boss's patch, which it keeps to until that box is gone. Once no box lies on
/// the map and none is carried, no way shows.
class WayTrail : public WayMarks {
public:
    static inline SoleInstance<WayTrail> instance;

    /// The box that the way leads to with empty hands and no box marked: kept while it lies on the map, rather than
    /// changed for one that comes nearer, so that the way does not swing from one box to another as the player walks.
    Ref<MysteryBox> aimedBox;
    /// The friend who took the box that the way led to, and when: the way leads on to another, and that is said.
    std::string takenBy;
    double takenAt = -1000;
    static constexpr double kTakenSeconds = 3;
    /// Whether it is still to be said that a friend took the box that the way led to.
    bool isTakenToBeSaid() const;

    /// The walk that the marks lie along, as laid on the last frame; empty while none shows.
    std::vector<Vec3> laid;
    /// The way laid ends at the berth's edge short of its goal, which lies by the boss's patch or in it: the marks
    /// stop there, and that is said, lest it read as a way that gave out.
    bool isShortOfThePatch = false;
    /// Whether the goal is the green area.
    bool isToTheGreenArea() const;

    /// Where the walk ends, on the floor; none while no way is to be shown, or before the start and after the end.
    std::optional<Vec3> goal() const;
    /// The box lying on the map that the shortest walk from `from` reaches, on the floor; none if none lies there.
    std::optional<Vec3> nearestFreeBox(Vec3 from) const;
    /// The walk that the marks follow from a walker's feet at `from` to `to`. From the height of a walker's middle,
    /// the nearest walkable floor would be the top of a wall beside it, and the walk would run along the wall.
    /// Its turns are pulled away from the walls' ends and the doorways' jambs, towards the middle of the free floor,
    /// and its legs keep a berth off the walls and furniture that they pass, where the floor leaves room.
    std::vector<Vec3> walk(Vec3 from, Vec3 to) const;
    /// A walk whose straight legs cross the boss's red patch, or pass within a berth of it, goes round it instead, on
    /// the side where the floor is free. One whose goal lies within the berth ends at the berth's edge beside it; one
    /// whose goal lies in the patch, or that no free floor takes round it, stops short of it; one that starts in it is
    /// left as it is. So from the opening too: the patch wakes as the countdown ends, and a walk begun through it would
    /// end in it.
    std::vector<Vec3> roundThePatch(std::vector<Vec3> corners) const;
    /// The walk from `from` to `to`: round the patch, or, where that stops it short, as where the patch covers a
    /// doorway on the way, or passes within its berth, the shortest walk through another doorway that keeps clear of
    /// it, if any. A goal within the berth is come to at the berth's edge beside it.
    std::vector<Vec3> aroundThePatch(Vec3 from, Vec3 to) const;
    /// The walk that the marks lay from `from` to `to`, round the patch: whatever the way round, it keeps out of the
    /// berth round the patch, stopping short at its edge where it cannot.
    std::vector<Vec3> wayOn(Vec3 from, Vec3 to) const;
    /// The walk cut where it would first come within the berth round the patch; from within it, where it would come
    /// into the patch itself.
    std::vector<Vec3> shortOfTheBerth(std::vector<Vec3> corners) const;
    /// Where on the berth's edge round the boss's patch the way to a goal that lies within the berth ends, from a
    /// walker outside it; none where the goal lies clear of it, or the walker within it.
    std::optional<Vec3> besideThePatch(Vec3 from, Vec3 to) const;

    /// The way laid from `from` to `to` on this frame: the one laid before, through the doorways it still has to pass,
    /// while it still reaches the goal, keeps clear of the boss's patch and is not much longer than the best, which is
    /// taken otherwise. Between two ways of about one length, the best flipped from one doorway to the other and back
    /// as the walker went on along it.
    std::vector<Vec3> keptWayOn(Vec3 from, Vec3 to);
    /// The way kept may be this much longer than the best, and this many steps on top, before the best takes its place.
    static constexpr float kLongerShare = 1.25f;
    static constexpr float kLongerBy = 3;
    /// Forgets the way laid, so that the next is the best from where the walker stands.
    void forgetTheWay() { kept_ = {}; }

    /// The round patch on the floor where the boss sees, or will once the countdown ends.
    struct Patch {
        Vec3 centre;
        float radius = 0;
    };
    /// None without a boss on the map.
    std::optional<Patch> patch() const;
    /// The walk goes round the boss's patch this far outside its edge, and no mark lies nearer.
    static constexpr float kPatchBerth = 1.5f;

    /// The layers of the walls and furniture that bound the free floor; not the doors, which swing open.
    LayerMask standInTheWay = LayerMask::all();

private:
    /// Adds turns where a leg passes too near what stands beside it.
    void easeOffTheSides(std::vector<Vec3>& corners) const;
    /// Where along a leg the walls or furniture beside it stand nearest, within the berth that a leg keeps: how near,
    /// and how far across the leg a turn there would be moved to the middle of the free floor.
    struct Tightest {
        float room = 0;
        Vec3 at{0};
        Vec3 across{0};
        float shift = 0;
    };
    Tightest tightestBeside(Vec3 from, Vec3 to) const;

    /// The walk asks the same of the floor again and again, within a frame and frame after frame while its ends stay:
    /// how far it is free from a point along a way, and whether a leg lies on the walkable floor. Their answers are
    /// kept, by the exact figures asked, for as long as nothing that they depend on moves: the map, and what stands
    /// on it that a walker does not, the boxes where they lie and the player's hiding.
    struct Asked {
        std::array<std::uint32_t, 6> figures{};
        bool operator==(const Asked&) const = default;
    };
    struct AskedHash {
        std::size_t operator()(const Asked& asked) const;
    };
    float freeAlong(Vec3 at, Vec3 way) const;
    bool isWalkable(Vec3 from, Vec3 to) const;
    /// Forgets the answers of the floor's free room once anything that they depend on has moved.
    void forgetWhatMoved() const;
    mutable std::unordered_map<Asked, float, AskedHash> freeRoom_;
    mutable std::unordered_map<Asked, bool, AskedHash> walkable_;
    mutable std::vector<float> standing_;
    mutable const void* map_ = nullptr;

    /// The way laid on the last frame, from the first doorway that it still has to pass, each doorway's middle a turn
    /// of it, and where each doorway stands in it.
    struct KeptDoorway {
        size_t turn = 0;
        Vec3 middle{0};
        /// Across the doorway, towards the side that the way goes on to.
        Vec3 onward{0};
        float gapHalf = 0;
    };
    struct Kept {
        Vec3 goal{0};
        std::vector<Vec3> turns;
        std::vector<KeptDoorway> doorways;
    };
    Kept kept_;
    /// Keeps the way through `way` from its first doorway on, each doorway it passes through a turn of it.
    void keep(const std::vector<Vec3>& way, Vec3 to);
    /// Whether the way keeps clear of the berth round the boss's patch, but for where it starts within it.
    bool keepsClearOfThePatch(const std::vector<Vec3>& way) const;
    /// How far from the middle of the patch the leg `leg` of `way` keeps.
    static float keptOff(const Patch& seen, const std::vector<Vec3>& way, size_t leg);

    /// Keeps the box that the way leads to, or takes the nearest once it is gone, noting a friend who took it.
    void aim();
    /// The box lying on the map that the shortest walk from `from` reaches; none if none lies there.
    Ref<MysteryBox> nearestBoxFrom(Vec3 from) const;

    void onCreate() override { instance.set(*this); }
    void onLateFrame() override;
};

}  // namespace funfair::boxrace
