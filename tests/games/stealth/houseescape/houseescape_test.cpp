#include <functional>
#include <map>
#include <set>

#include "engine/core/screen.h"
#include "engine/core/segment_entry.h"
#include "engine/core/strings.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/typeset.h"
#include "engine/ui/tree.h"
#include "games/stealth/houseescape/content/house_map.h"
#include "games/stealth/houseescape/content/parts.h"
#include "games/stealth/houseescape/content/rooms.h"
#include "games/stealth/houseescape/end_screens.h"
#include "games/stealth/houseescape/game.h"
#include "games/stealth/houseescape/lights.h"
#include "games/stealth/houseescape/lines.h"
#include "games/stealth/houseescape/narrator.h"
#include "games/stealth/houseescape/play_screen.h"
#include "games/stealth/houseescape/player.h"
#include "games/stealth/houseescape/screen.h"
#include "games/stealth/houseescape/side.h"
#include "games/stealth/houseescape/stalker.h"
#include "games/stealth/houseescape/ui_manager.h"
#include "games/stealth/houseescape/way.h"
#include "journey_support/journey.h"
#include "kit/figures/figure.h"
#include "kit/places/props.h"
#include "kit/widgets/edge_markers.h"
#include "kit/widgets/gives_way.h"
#include "shell/level/level_life.h"
#include "shell/root/shell_ui.h"
#include "shell/util/clear_sight.h"
#include "support/sanitizers.h"

namespace funfair::houseescape {
namespace {

constexpr int kId = 18;
/// One frame of the game's logic.
constexpr float kOneFrame = 1.0f / 60;

/// Whether a walk goes through a thin upright leaf from one face to the other, rather than along it or round its end.
bool passesThrough(const navigation::Path& path, const Bounds& leaf) {
    constexpr float kStep = 0.05f;
    const Vec3 size = leaf.size();
    const int along = size.x > size.z ? 0 : 2;
    const int across = 2 - along;
    const float middle = leaf.centre()[across];
    int side = 0;
    for (size_t i = 1; i < path.corners.size(); ++i) {
        const Vec3 a = path.corners[i - 1];
        const Vec3 b = path.corners[i];
        const int steps = 1 + static_cast<int>(glm::length(b - a) / kStep);
        for (int step = 0; step <= steps; ++step) {
            const Vec3 at = glm::mix(a, b, static_cast<float>(step) / static_cast<float>(steps));
            if (at[along] < leaf.min[along] || at[along] > leaf.max[along]) {
                side = 0;
                continue;
            }
            const int now = at[across] < middle ? -1 : 1;
            if (side != 0 && now != side) return true;
            side = now;
        }
    }
    return false;
}

/// How far apart two colours stand, 0 for the same and about 1.7 for black and white.
float difference(Colour a, Colour b) {
    return glm::length(Vec3(a.r - b.r, a.g - b.g, a.b - b.b));
}

/// How strongly a thing of the play screen is drawn, with every fade above it.
float drawnAlpha(const Object& thing) {
    float alpha = -1;
    ui::walkBoxes(*UIManager::instance->canvas, [&](ui::Box& box, const ui::Inherited& state) {
        if (&box.object() == &thing) alpha = state.alpha;
    });
    return alpha;
}

class HouseEscape : public Journey {
protected:
    /// Past the waking, into play.
    /// The game opened at `level`, past its first play's lessons, and played from its start until the round's
    /// opening has said its piece, so that the way's signs and lines answer.
    void open(int level = 1) {
        play(
            fmt::format("set is_show_rate int 1; set ax_tutorial int 1; level houseescape {}; boot; open houseescape; "
                        "wait 7",
                        level));
        waitOutTheOpening();
    }
    /// Opened on the small screen in the first round, the stalker kept from coming and the key in hand: the doors and
    /// their frames as one meets them on the way out.
    void openOnTheSmallScreenWithTheKeyInHand() {
        play(R"(device {"screen":[960,540]})");
        open();
        game().agent->idleState->idleFor = 1000;
        player().equip(*house().mainKey);
    }
    /// Opened at `level` on the small screen, the stalker kept from coming and the guide box done: the signs and the
    /// frame as one meets them walking the house.
    void openOnTheSmallScreenWithTheGuideDone(int level) {
        play(R"(device {"screen":[960,540]})");
        open(level);
        game().agent->idleState->idleFor = 1000;
        for (int step = 0; step < 60 && playScreen().narrator->object().isActive(); ++step) play("wait 0.5");
    }
    void waitOutTheOpening() {
        for (int step = 0; step < 200 && playScreen().isRoundOpening(); ++step) play("wait 0.1");
        ASSERT_FALSE(playScreen().isRoundOpening());
    }
    /// The stalker's first coming of the play told, in the guide box, while which the line waits, and the stalker
    /// sent back into hiding before it shows, with the lamps up again: its comings from then on are told by the line.
    /// Opened, with the stalker's first coming told in the guide box (the line tells the later ones) and the key in
    /// hand: where its warnings may send the player out.
    void holdTheKeyAfterTheStalkersLesson() {
        open();
        hearTheStalkersLesson();
        player().equip(*house().mainKey);
        play("wait 0.1");
    }
    /// Stands the player on the floor at `at`, with the stalker a second short of its coming, and lets the warning
    /// that it comes show.
    void standWithItAboutToCome(Vec3 at, float seconds) {
        const float floor = house().startSpot->position().y;
        player().object().setPosition({at.x, floor, at.z});
        Stalker& stalker = *game().agent;
        stalker.switchTo(*stalker.idleState);
        stalker.idleState->idleFor = PlayScreen::kWarnSeconds - 1;
        play(fmt::format("wait {}", seconds));
    }
    /// Walks the player along `walk` in steps of `step`, facing the way, with the stalker kept on its way and never
    /// quite come, a twentieth of a second a step; `onStep` is given where each step stands.
    void walkWithItComing(const navigation::Path& walk, float step, const std::function<void(Vec3 at)>& onStep) {
        const float floor = house().startSpot->position().y;
        Stalker& stalker = *game().agent;
        Vec3 at = walk.corners.front();
        for (std::size_t corner = 1; corner < walk.corners.size(); ++corner) {
            const Vec3 to = walk.corners[corner];
            while (maths::flatDistance(at, to) > step) {
                const Vec3 ahead = maths::normalised(maths::flat(to - at));
                at += ahead * step;
                player().object().setPosition({at.x, floor, at.z});
                player().lookAngles = {0, glm::degrees(std::atan2(ahead.x, ahead.z)), 0};
                stalker.idleState->idleFor = PlayScreen::kWarnSeconds - 1;
                play("wait 0.05");
                onStep(at);
            }
        }
    }
    /// Walks the player past each wardrobe and up to it: across its front at a few distances about the edge of its
    /// reach, and towards it from aside, looking along the walk or turned a little towards the wardrobe's side, a frame
    /// a step at a walk's pace. `eachWalk` is called as each walk begins, the player stood at its start; `eachStep`
    /// before each step is played, and `afterStep` after it with whether the hide button shows, the line said, and
    /// whether it sends the player to a wardrobe.
    void walkPastEveryWardrobe(
        const std::function<void()>& eachWalk, const std::function<void()>& eachStep,
        const std::function<void(bool isHideShown, const std::string& line, bool isSending)>& afterStep) {
        const float floor = house().startSpot->position().y;
        const auto standAt = [&](Vec3 at, Vec3 ahead, float turn) {
            player().object().setPosition({at.x, floor, at.z});
            player().lookAngles = {0, glm::degrees(std::atan2(ahead.x, ahead.z)) + turn, 0};
        };
        for (HidingPlace* wardrobe : all<HidingPlace>()) {
            const Vec3 spot = wardrobe->outsideSpot->position();
            const Vec3 front = maths::normalised(maths::flat(spot - wardrobe->object().position()));
            const Vec3 across = glm::cross(Vec3(0, 1, 0), front);
            std::vector<std::pair<Vec3, Vec3>> walks;
            for (const float off : {0.0f, 1.0f, 2.0f}) {
                for (const float side : {1.0f, -1.0f})
                    walks.emplace_back(spot + front * off - across * side * 3.0f,
                                       spot + front * off + across * side * 3.0f);
            }
            for (const float side : {-1.0f, 0.0f, 1.0f})
                walks.emplace_back(spot + front * 4.0f + across * side * 2.5f, spot + across * side * 0.5f);
            for (const auto& [from, to] : walks) {
                const navigation::Path walk = navigation::findPath(from, to);
                if (walk.corners.size() < 2 || walk.length() > 8) continue;
                for (const float towards : {0.0f, 30.0f}) {
                    Vec3 at = walk.corners.front();
                    // Set down at the walk's start first, where the line is said afresh.
                    standAt(at, maths::flat(walk.corners[1] - at), 0);
                    play("wait 0.05");
                    eachWalk();
                    for (std::size_t corner = 1; corner < walk.corners.size(); ++corner) {
                        constexpr float kStride = 0.025f;
                        while (maths::flatDistance(at, walk.corners[corner]) > kStride) {
                            const Vec3 ahead = maths::normalised(maths::flat(walk.corners[corner] - at));
                            at += ahead * kStride;
                            // Turned towards the wardrobe's side of the walk by `towards`.
                            standAt(at, ahead, glm::cross(ahead, -front).y > 0 ? towards : -towards);
                            eachStep();
                            play(fmt::format("wait {}", kOneFrame));
                            afterStep(player().hideControl->object().isActiveInTree(),
                                      playScreen().warningStrip->isActiveInTree() ? playScreen().warning->text : "",
                                      playScreen().isSendingToWardrobe());
                        }
                    }
                }
            }
        }
    }
    void hearTheStalkersLesson() {
        Stalker& stalker = *game().agent;
        stalker.switchTo(*stalker.idleState);
        stalker.idleState->idleFor = PlayScreen::kWarnSeconds + 0.5f;
        const Narrator& box = *playScreen().narrator;
        const auto isTold = [&] {
            return box.isSpeaking() && box.script[box.lineIndex].text.starts_with("IT GETS WHO FACES IT");
        };
        for (int step = 0; step < 20 && !isTold(); ++step) play("wait 0.1");
        ASSERT_TRUE(isTold());
        stalker.idleState->idleFor = 1000;
        for (int step = 0; step < 200 && playScreen().narrator->isSpeaking(); ++step) play("wait 0.1");
        ASSERT_FALSE(playScreen().narrator->isSpeaking());
        stalker.switchTo(*stalker.idleState);
        stalker.idleState->idleFor = 1000;
        play("wait 2");
    }

    static GameManager& game() { return *GameManager::instance; }
    static PlayerManager& player() { return *game().playerManager; }
    /// Level on the floor, the way the view looks and its right.
    static Vec3 flatAhead() { return maths::normalised(maths::flat(player().viewDirection())); }
    static Vec3 flatRight() { return maths::normalised(maths::flat(player().eyeCamera->right())); }
    /// How far, in degrees and to the right, the view that the eye's camera draws has turned since it looked along
    /// `before`.
    static float turnedSince(Vec3 before) {
        const Vec3 ahead = player().eyeCamera->forward();
        const float degrees = glm::degrees(std::atan2(ahead.x, ahead.z) - std::atan2(before.x, before.z));
        return std::remainder(degrees, 360.0f);
    }
    static House& house() { return *game().houseScene; }
    /// A push on the walk stick from a room's middle: where it set out, its heading in degrees, how far the stick
    /// leans aside, and the way the view looked before it.
    struct Push {
        Vec3 from;
        int bearing = 0;
        int aside = 0;
        Vec3 aheadBefore;
    };
    /// From where the player starts and where the key may lie, at every eighth of a turn, with the stick pushed
    /// straight or leaning either way: the player stood there facing so for `settleSeconds`, the stick pressed and
    /// dragged, `whilePushed` called as it is held, then let go.
    void pushFromEveryRoom(float settleSeconds, const std::function<void(const Push&)>& whilePushed) {
        const Vec3 start = house().startSpot->position();
        std::vector<Vec3> froms{start};
        for (const Ref<Object>& spot : house().keySpots) froms.push_back(spot->position());
        for (const Vec3& from : froms) {
            for (int bearing = 0; bearing < 360; bearing += 45) {
                for (const int aside : {-120, 0, 120}) {
                    player().object().setPosition(Vec3(from.x, start.y, from.z));
                    player().lookAngles = {0, static_cast<float>(bearing), 0};
                    play(fmt::format("wait {}", settleSeconds));
                    const Vec3 ahead = maths::flat(player().eyeCamera->forward());
                    play("press 2 320 300");
                    for (int y = 310; y <= 460; y += 30)
                        play(fmt::format("move 2 {} {}", 320 + aside * (y - 300) / 160, y));
                    whilePushed({from, bearing, aside, ahead});
                    play("release 2; wait 0.1");
                }
            }
        }
    }
    /// What stands solid between the eye and the room: walls, posts, leaves and furniture, not the player, the key
    /// or the stalker.
    static QueryFilter solidToTheEye() {
        return QueryFilter(~LayerMask{Layer("Player"), Layer("Item"), Layer("Stalker")}).solidOnly();
    }
    /// The screen of the game in play, with its signs, lines and buttons.
    static PlayScreen& playScreen() { return *UIManager::instance->findScreen<PlayScreen>(ScreenName::InGame); }
    /// Stands the player this far from where the key lies, on its side towards the start.
    static void standOffTheKey(float distance) {
        const Vec3 key = house().mainKey->object().position();
        const Vec3 start = house().startSpot->position();
        player().object().setPosition(Vec3(key.x, start.y, key.z) +
                                      maths::normalised(maths::flat(start - key)) * distance);
    }

    template <class T>
    static std::vector<T*> all() {
        std::vector<T*> found;
        for (const Ref<Usable>& thing : house().usables) {
            if (auto* one = dynamic_cast<T*>(thing.get())) found.push_back(one);
        }
        return found;
    }

    /// Opened, the stalker kept away, and every door but the way out open: a house to walk about in.
    void openWithEveryDoorOpen() {
        open();
        game().agent->idleState->idleFor = 100000;
        for (Door* door : all<Door>()) {
            if (dynamic_cast<VictoryDoor*>(door)) continue;
            door->resetState();
            door->useBy(&player());
        }
        play("wait 0.8");
    }
    /// The door nearest the round's start.
    static Door& doorNearestTheStart() {
        const Vec3 start = house().startSpot->position();
        return *std::ranges::min(all<Door>(), {},
                                 [&](Door* one) { return glm::distance(one->object().position(), start); });
    }
    /// The key in hand, a step before the door nearest the start on the start's side, looking at it: its OPEN shows.
    Door& standBeforeTheNearestDoorWithTheKey() {
        player().equip(*house().mainKey);
        const Vec3 start = house().startSpot->position();
        Door& door = doorNearestTheStart();
        const Vec3 at = door.object().position();
        player().object().setPosition(at + maths::normalised(maths::flat(start - at)) * 1.3f);
        face(at + Vec3(0, 1.2f, 0));
        play("wait 0.3");
        return door;
    }

    /// Opened, the stalker kept away, and the player stood a little short of the key facing it, until the eye has
    /// tipped down towards it and PICK UP shows.
    void standAtTheKeyTippedTowardsIt() {
        open();
        game().agent->idleState->idleFor = 1000;
        const Vec3 keyAt = house().mainKey->object().position();
        const float height = player().object().position().y;
        const Vec3 at = keyAt + Vec3(0, 0, -1.2f);
        player().object().setPosition({at.x, height, at.z});
        face(keyAt);
        play("wait 1.5");
        ASSERT_TRUE(player().pickUpControl->object().isActiveInTree());
    }
    /// Turns the view level towards `at`, as a drag would.
    /// Stands the player this far from the key, looking level at it, until the eye has tipped down towards it.
    void tipTheEyeTowardsTheKeyFrom(float distance) {
        standOffTheKey(distance);
        face(house().mainKey->object().position());
        player().lookAngles.x = 0;
        play("wait 0.6");
        ASSERT_GT(player().eyeTip, 5) << "the eye tips towards the key ahead";
    }
    /// Where the arrows at the screen's edge and their words stand, of those that show.
    static std::vector<Rect> shownPartsOf(const kit::EdgeMarkers& arrows) {
        std::vector<Rect> parts;
        for (const Ref<ui::Box>& arrow : arrows.arrows) {
            if (arrow->object().isActiveInTree()) parts.push_back(arrow->screenRect());
        }
        for (const Ref<ui::Label>& words : arrows.captions()) {
            if (words && words->object().isActiveInTree() && !words->text.empty())
                parts.push_back(words->object().get<ui::Box>()->screenRect());
        }
        return parts;
    }
    static void face(Vec3 at) {
        const Vec3 to = at - player().eyeCamera->position();
        player().lookAngles = {0, glm::degrees(std::atan2(to.x, to.z)), 0};
    }
    /// On the small screen in the first round, its opening's lines done: the player stood before each side of every
    /// door, looking across it by each of `turns` at its plaque's height and tipped down by each of `tips`; `check`
    /// is given where each was seen from.
    void everyPlaqueSeenOnTheSmallScreen(std::initializer_list<float> turns, std::initializer_list<float> tips,
                                         const std::function<void(const std::string& where)>& check) {
        openOnTheSmallScreenWithTheGuideDone(1);
        for (Door* door : all<Door>()) {
            const Vec3 at = door->object().position();
            for (const float sign : {-1.0f, 1.0f}) {
                const Vec3 back = door->object().forward() * sign;
                const Vec3 side(back.z, 0, -back.x);
                for (const float turn : turns) {
                    for (const float tip : tips) {
                        player().object().setPosition(at + back * 2.4f);
                        face(at + side * turn + Vec3(0, 0.6f, 0));
                        player().lookAngles.x = tip;
                        play("wait 0.3");
                        check(fmt::format("{} at {} tipped {}", door->object().name, turn, tip));
                    }
                }
            }
        }
    }
    /// The player at the front room's far left, looking along it to the right, and the stalker on its rounds standing
    /// still in the middle of it, beyond spotting them: gives it.
    static Stalker& onItsRoundsDownTheFrontRoom() {
        const float floor = house().startSpot->position().y;
        player().object().setPosition({-11.25f, floor, -5});
        face({10, floor + 1.2f, -5});
        Stalker& stalker = *game().agent;
        // Out of hiding first, which shows it up near the player, then where it is meant to stand.
        stalker.switchTo(*stalker.patrolState);
        stalker.showUp({0, floor, -5});
        stalker.pathAgent->setEnabled(false);
        return stalker;
    }

    /// Lays the dot on a point, up or down as well as round: the eye stands back from where the player does, by as
    /// much as the walls round let it, so that it is aimed again from where it then stands.
    void aimTheDotAt(Vec3 at) {
        for (int again = 0; again < 3; ++again) {
            play("wait 0.1");
            const Vec3 to = at - player().eyeCamera->position();
            player().lookAngles = {glm::degrees(std::atan2(to.y, glm::length(maths::flat(to)))),
                                   glm::degrees(std::atan2(to.x, to.z)), 0};
        }
    }
    /// Stands the player `distance` inside the way out, facing it at `height` and then turned by `turn` degrees, with
    /// the stalker kept away for the whole of a long look round, which outlasts its hiding.
    static void standInsideTheExit(const Object& exit, float distance, float height, float turn) {
        game().agent->idleState->idleFor = 100;
        const Vec3 inside = exit.position() - exit.forward() * distance;
        player().object().setPosition(Vec3(inside.x, house().startSpot->position().y, inside.z));
        face(exit.position() + Vec3(0, height, 0));
        player().lookAngles.y += turn;
    }

    /// Whether `point` shows in the player's view with nothing in the way short of the last `clearance` of the line.
    static bool isInClearView(Vec3 point, float clearance) {
        const Camera& eye = *player().eyeCamera->get<Camera>();
        const Vec3 seen = eye.worldToScreen(point);
        const Vec2 size = funfair::Screen::size();
        if (seen.z <= 0 || seen.x < 0 || seen.y < 0 || seen.x > size.x || seen.y > size.y) return false;
        const Vec3 line = point - eye.object().position();
        const auto hit =
            physics::raycast({eye.object().position(), glm::normalize(line)}, glm::length(line), player().reachLayers);
        return !hit || hit->distance > glm::length(line) - clearance;
    }

    /// Places along the walk that the way trail lays: each of its turns and halfway between.
    static std::vector<Vec3> standsAlongTheWalk() {
        const std::vector<Vec3> walk = WayTrail::instance->walk();
        std::vector<Vec3> stands;
        for (std::size_t corner = 0; corner + 1 < walk.size(); ++corner) {
            stands.push_back(walk[corner]);
            stands.push_back(glm::mix(walk[corner], walk[corner + 1], 0.5f));
        }
        return stands;
    }

    /// The first wardrobe, with the player standing before it and facing it, where its HIDE shows.
    static HidingPlace& standBeforeAWardrobe() {
        HidingPlace& wardrobe = *all<HidingPlace>().front();
        player().object().setPosition(wardrobe.outsideSpot->position());
        face(wardrobe.object().position() + Vec3(0, 1, 0));
        return wardrobe;
    }

    /// The player at the round's start, a moment on: the heading of the way's first stretch from there.
    Vec3 wayOnFromTheStart() {
        player().object().setPosition(house().startSpot->position());
        play("wait 0.2");
        const std::vector<Vec3>& walk = WayTrail::instance->walk();
        if (walk.size() < 2) {
            ADD_FAILURE() << "no way on from the start";
            return Vec3(0, 0, 1);
        }
        return maths::normalised(maths::flat(walk[1] - walk[0]));
    }

    /// The player hidden in the first wardrobe.
    HidingPlace& hideInAWardrobe() {
        HidingPlace& wardrobe = standBeforeAWardrobe();
        play("wait 0.1; tap hide; wait 0.2");
        EXPECT_TRUE(player().isInvincible);
        return wardrobe;
    }

    /// The stalker come out a few steps from `wardrobe` and walking its rounds.
    Stalker& stalkerOnItsRoundsBy(const HidingPlace& wardrobe) {
        Stalker& stalker = *game().agent;
        stalker.showUp(wardrobe.outsideSpot->position() + Vec3(0, 0, -3));
        stalker.switchTo(*stalker.patrolState);
        play("wait 0.2");
        return stalker;
    }

    /// The player hidden in the first wardrobe, with the stalker on its rounds by it held still wherever it is put,
    /// facing the wardrobe so that its back is never turned to the player.
    struct StalkerHeldByTheWardrobe {
        Stalker& stalker;
        HidingPlace& wardrobe;
        /// Along the floor, from the wardrobe's front out to where the stalker first came.
        Vec3 across;
        void standAt(Vec3 at) const {
            stalker.object().setPosition(at);
            stalker.object().setForward(maths::flat(wardrobe.outsideSpot->position() - at));
        }
    };
    StalkerHeldByTheWardrobe hideWithTheStalkerHeldBy() {
        HidingPlace& wardrobe = hideInAWardrobe();
        Stalker& stalker = stalkerOnItsRoundsBy(wardrobe);
        stalker.pathAgent->setEnabled(false);
        stalker.patrolState->idleFor = 1000;
        return {stalker, wardrobe,
                maths::normalised(maths::flat(stalker.object().position() - wardrobe.outsideSpot->position()))};
    }

    /// Each two stops of the stalker's rounds in turn: it stands still at the first, on its rounds and just shown,
    /// and the player stands at the second looking at where it stands; then `each` is called.
    template <typename Each>
    void standOffTheStalkerAtEachTwoStops(Each&& each) {
        Stalker& stalker = *game().agent;
        const float floor = house().startSpot->position().y;
        for (const Ref<Waypoint>& point : stalker.patrolPoints) {
            for (const Ref<Waypoint>& other : stalker.patrolPoints) {
                if (point == other) continue;
                const Vec3 at = other->object().position();
                player().object().setPosition({at.x, floor, at.z});
                stalker.switchTo(*stalker.patrolState);
                stalker.showUp(point->object().position());
                stalker.pathAgent->setEnabled(false);
                stalker.shownFor = 0;
                face(point->object().position() + Vec3(0, 0.8f, 0));
                each();
            }
        }
    }

    /// The key laid at each of its places in turn, as a round lays it there; then `each` is called with the place's
    /// number. What the HUD keeps off depends on where the key lies, so that a check made at one drawn place may pass
    /// by luck.
    template <typename Each>
    void atEachKeyPlace(Each&& each) {
        for (std::size_t spot = 0; spot < house().keySpots.size(); ++spot) {
            layTheKeyAt(spot);
            each(spot);
        }
    }
    /// The key laid at its place `spot`, as a round lays it there.
    static void layTheKeyAt(std::size_t spot) {
        Object& key = house().mainKey->object();
        key.setPosition(house().keySpots[spot]->position());
        key.setEuler({0, 0, 0});
        if (house().mainKey->body) house().mainKey->body->setVelocity(Vec3(0));
    }

    /// With the key at each of the later rounds' places in turn, the walk to it from the start and, with it in hand,
    /// from there to the way out: `each` is given the place's number, whether the key is held and the stands along
    /// that walk. The key is dropped again after each place.
    template <typename Each>
    void alongEachLaterWalk(Each&& each) {
        const float height = player().object().position().y;
        atEachKeyPlace([&](std::size_t spot) {
            if (spot == 0) return;
            for (const bool isKeyHeld : {false, true}) {
                const Vec3 from = isKeyHeld ? house().keySpots[spot]->position() : house().startSpot->position();
                player().object().setPosition({from.x, height, from.z});
                if (isKeyHeld) player().equip(*house().mainKey);
                play("wait 0.1");
                each(spot, isKeyHeld, standsAlongTheWalk());
            }
            player().dropItem();
        });
    }

    /// The door shut again, then opened by the player standing a step off it on the side `from` (-1 or 1) of it,
    /// its swing done.
    void openFrom(Door& door, float from) {
        door.resetState();
        const Vec3 opener = door.object().toWorld({0, 0, from * 1.2f});
        player().object().setPosition({opener.x, house().startSpot->position().y, opener.z});
        play("wait 0.05");
        door.useBy(&player());
        play("wait 0.7");
    }

    /// The stalker on its rounds, come out at `at` and standing still there, turned to `yaw` degrees.
    static Stalker& stalkerStillOnItsRoundsAt(Vec3 at, float yaw) {
        Stalker& stalker = *game().agent;
        stalker.switchTo(*stalker.patrolState);
        stalker.showUp(at);
        stalker.pathAgent->setEnabled(false);
        stalker.object().setEuler({0, yaw, 0});
        return stalker;
    }

    /// The stalker after the player, come out of hiding this far off them and held there, turned towards them.
    Stalker& stalkerChasingStillAt(Vec3 offset) {
        Stalker& stalker = *game().agent;
        stalker.switchTo(*stalker.chaseState);
        stalker.showUp(player().object().position() + offset);
        stalker.pathAgent->setEnabled(false);
        stalker.object().setEuler({0, glm::degrees(std::atan2(-offset.x, -offset.z)), 0});
        return stalker;
    }
    /// As `stalkerChasingStillAt`, its chase kept going while a test looks: it neither strikes nor gives up.
    Stalker& stalkerHeldInAChaseAt(Vec3 offset) {
        Stalker& stalker = stalkerChasingStillAt(offset);
        stalker.chaseState->untilGone = stalker.chaseState->untilStrike = 100;
        return stalker;
    }

    /// The player at the start, a moment on.
    /// Where the badges in the top corners, the route card and the home button stand on the screen.
    static std::vector<Rect> cornerPieces() {
        const PlayScreen& screen = playScreen();
        std::vector<Rect> shown;
        for (const Ref<Object>& piece : {screen.roundCorner->object().parent(), screen.route, screen.keyWanted,
                                         Ref<Object>(screen.key->object())}) {
            if (piece && piece->isActiveInTree()) shown.push_back(piece->get<ui::Box>()->screenRect());
        }
        shown.push_back(ShellUi::instance->homeButton->box().screenRect());
        return shown;
    }
    /// The buttons at the side that show.
    static std::vector<Rect> buttonsShown() {
        std::vector<Rect> shown;
        for (const CaptionedButton* button :
             {player().useControl.get(), player().hideControl.get(), player().pickUpControl.get()}) {
            if (button->object().isActiveInTree()) shown.push_back(button->box().screenRect());
        }
        return shown;
    }
    /// A door's plaque read from where the eye stands: where its board is drawn, how strongly its words are, and
    /// whether the way goes through its door.
    struct PlaqueSeen {
        Rect drawn;
        float alpha;
        bool isOnTheWay;
        /// Where its door itself, the leaf or the doorway, shows in the picture.
        std::optional<Rect> doorSeen;
    };
    /// Whether the shut leaf of `door` is drawn at a point of the screen: the ray through it goes in through the
    /// doorway's near face and meets the leaf's middle plane inside the doorway, where the box that stops walkers
    /// stands out past both faces with the knobs. At the height of what hangs in front of its head, a plaque or the
    /// EXIT board, the frame keeps under that sign: the leaf beside it is not asked after there.
    /// Of 81 rays through the gold frame, a little in from its edges, how many meet something that stands before
    /// `door`: the wall beside it, or a nearer wall or furniture, short of the doorway's face on the eye's side.
    /// Of 9 by 9 rays through the door's frame, or of the 9 down one of its columns from the left (0 to 8), how many
    /// meet what stands before the door.
    static int raysThroughTheFrameBeforeTheDoor(const Door& door, std::optional<int> column = std::nullopt) {
        const Camera& eye = *player().eyeCamera->get<Camera>();
        const PlayScreen& screen = playScreen();
        const QueryFilter sight = QueryFilter(screen.sightLayers).solidOnly();
        // The doorway's face on the eye's side, a little in from the wall's face.
        const float near = kDoorwayDepth / 2 - 0.05f;
        const float eyeSide = door.object().toLocal(eye.object().position()).z > 0 ? 1.0f : -1.0f;
        const Rect inside = screen.doorOutline->screenRect().grown(-PlayScreen::kDoorOutlineGap - 4);
        int before = 0;
        for (int i = column.value_or(0); i <= column.value_or(8); ++i) {
            for (int j = 0; j <= 8; ++j) {
                const Vec2 point = inside.min + inside.size() * Vec2(i / 8.0f, j / 8.0f);
                const auto hit = physics::raycast(eye.screenPointToRay(point), 30, sight);
                if (hit && !hit->object().isWithin(door.object()) &&
                    door.object().toLocal(hit->point).z * eyeSide >= near)
                    ++before;
            }
        }
        return before;
    }
    static bool showsTheLeafAt(const Door& door, Vec2 point) {
        const Camera& eye = *player().eyeCamera->get<Camera>();
        const Object& frame = door.object();
        const Ray ray = eye.screenPointToRay(point);
        const Vec3 from = frame.toLocal(ray.origin);
        const Vec3 along = frame.toLocal(ray.origin + ray.direction) - from;
        const float eyeSide = from.z > 0 ? 1.0f : -1.0f;
        if (along.z * eyeSide >= 0) return false;
        for (const float depth : {eyeSide * door.opening.max.z, 0.0f}) {
            const Vec3 at = from + along * ((depth - from.z) / along.z);
            if (at.x < door.opening.min.x || at.x > door.opening.max.x || at.y < 0 || at.y > door.opening.max.y)
                return false;
        }
        for (const Ref<Object>& sign : frame.children()) {
            if (sign->name != "RoomPlaqueBack" && sign->name != "ExitSignBoard") continue;
            const std::optional<Rect> drawn = screenRectOf(*sign, eye);
            if (drawn && sign->localPosition().z * eyeSide > 0 && point.y >= drawn->min.y - PlayScreen::kDoorOutlineGap)
                return false;
        }
        const ui::Box& copy = *playScreen().wayPlaque;
        if (copy.object().isActiveInTree() && point.y >= copy.screenRect().min.y - PlayScreen::kDoorOutlineGap)
            return false;
        return true;
    }
    static std::vector<PlaqueSeen> plaquesSeen() {
        std::vector<PlaqueSeen> seen;
        const Camera& eye = *player().eyeCamera->get<Camera>();
        const std::vector<Rect>& read = playScreen().plaquesInSight();
        for (const Ref<MeshRenderer>& board : house().plaqueBacks) {
            const std::optional<Rect> drawn = screenRectOf(board->object(), eye);
            if (!drawn || std::ranges::find(read, *drawn) == read.end()) continue;
            const Object& frame = *board->object().parent();
            for (const Ref<Object>& plaque : frame.children()) {
                if (plaque->name != "RoomPlaque" || plaque->localPosition().z * board->object().localPosition().z <= 0)
                    continue;
                float alpha = -1;
                ui::walkBoxes(*plaque->get<ui::Canvas>(), [&](ui::Box& box, const ui::Inherited& state) {
                    if (box.object().get<ui::Label>()) alpha = state.alpha;
                });
                const Door* door = frame.get<Door>().get();
                seen.push_back({*drawn, alpha, WayTrail::instance->goal() && WayTrail::instance->leadsThrough(frame),
                                door ? playScreen().doorSeenAt(*door) : std::nullopt});
            }
        }
        return seen;
    }
    void standAtTheStart() {
        player().object().setPosition(house().startSpot->position());
        play("wait 0.1");
    }
    /// The house open, the player at its start, a moment on.
    void openAtTheStart() {
        open();
        standAtTheStart();
    }

    /// The stalker back to keeping to itself, a moment on.
    void stalkerBackToIdle() {
        Stalker& stalker = *game().agent;
        stalker.switchTo(*stalker.idleState);
        play("wait 0.1");
    }

    /// The arrows at the edge that point to the stalker: loud, where those of the way on are quiet.
    /// A plaque over one face of an inner door, with the door's middle and the flat way out from it to that face.
    struct DoorPlaque {
        Door* door;
        Ref<Object> plaque;
        Vec3 middle;
        Vec3 side;
    };
    /// Every plaque of every inner door; the way out, whose sign is its own, has none.
    static std::vector<DoorPlaque> innerDoorPlaques() {
        std::vector<DoorPlaque> plaques;
        for (Door* door : all<Door>()) {
            if (door->object().get<VictoryDoor>()) continue;
            const Vec3 middle = door->object().position();
            for (const Ref<Object>& child : door->object().children()) {
                if (child->name != "RoomPlaque") continue;
                plaques.push_back({door, child, middle, maths::normalised(maths::flat(child->position() - middle))});
            }
        }
        return plaques;
    }

    /// Where a mark that faces the eye is drawn on the screen, at its size now.
    static Rect drawnRectOf(const Object& mark, const Camera& eye) {
        const Vec2 half = mark.get<ui::Box>()->rect().size() * (mark.localScale().x / 2);
        const Vec3 right = eye.object().right() * half.x;
        const Vec3 up = eye.object().up() * half.y;
        Rect drawn{Vec2(1e9f), Vec2(-1e9f)};
        for (const Vec3& corner : {mark.position() - right - up, mark.position() + right - up,
                                   mark.position() - right + up, mark.position() + right + up}) {
            const Vec2 at(eye.worldToScreen(corner));
            drawn = Rect{glm::min(drawn.min, at), glm::max(drawn.max, at)};
        }
        return drawn;
    }
    static kit::EdgeMarkers& stalkerArrows() {
        const PlayScreen& screen = playScreen();
        std::vector<Ref<kit::EdgeMarkers>> markers = screen.object().getAllInChildren<kit::EdgeMarkers>();
        std::erase_if(markers, [](const Ref<kit::EdgeMarkers>& one) { return !one->isLoud; });
        EXPECT_EQ(markers.size(), 1U);
        return *markers.front();
    }

    /// The words under the stalker's arrow now shown, or none.
    static std::string stalkerArrowWords() {
        for (const Ref<ui::Label>& words : stalkerArrows().object().getAllInChildren<ui::Label>()) {
            if (words->object().isActiveInTree()) return words->text;
        }
        return {};
    }

    /// The edge that the stalker's arrow now shown stands on, LEFT or RIGHT, or none.
    static std::string stalkerArrowEdge() {
        for (const Ref<ui::Box>& arrow : stalkerArrows().arrows) {
            if (arrow->object().isActiveInTree())
                return arrow->screenRect().centre().x < funfair::Screen::size().x / 2 ? "LEFT" : "RIGHT";
        }
        return {};
    }

    /// The side that the stalker's arrow now shown points to, as it stands on that side's edge: LEFT, RIGHT, AHEAD
    /// up and BEHIND down; or none.
    static std::string stalkerArrowSide() {
        for (const Ref<ui::Box>& arrow : stalkerArrows().arrows) {
            if (!arrow->object().isActiveInTree()) continue;
            const Vec3 way = arrow->object().localRotation() * Vec3(0, 1, 0);
            if (std::abs(way.y) > std::abs(way.x)) return way.y > 0 ? "AHEAD" : "BEHIND";
            return way.x < 0 ? "LEFT" : "RIGHT";
        }
        return {};
    }

    /// Facing the stalker in a chase, the look's ring alone, with its words, stands whole on the screen and off the
    /// stalker as drawn, wherever it stands before the player, straight ahead and to either side; the ring of its
    /// leaving waits for the back to be turned to it.
    void expectTheChasesRingAloneAndOffTheStalker() {
        open();
        PlayScreen& screen = playScreen();
        standAtTheStart();
        Stalker& stalker = *game().agent;
        const Camera& eye = *player().eyeCamera->get<Camera>();
        const auto drawnOf = [](const Object& part) {
            std::optional<Rect> whole;
            for (const Ref<ui::Box>& one : part.getAllInChildren<ui::Box>()) {
                if (!one->object().isActiveInTree()) continue;
                const Rect at = one->screenRect();
                if (at.size().x >= funfair::Screen::size().x) continue;
                whole = whole ? Rect{glm::min(whole->min, at.min), glm::max(whole->max, at.max)} : at;
            }
            return whole.value_or(Rect{});
        };
        const Vec3 ahead = flatAhead();
        const Vec3 right = flatRight();
        // To the left, short of the bed: beyond it, the stalker stood inside its frame, hidden from the eye.
        for (const auto& [forward, across] :
             {std::pair{4.0f, 0.0f}, std::pair{3.0f, -1.5f}, std::pair{5.0f, 1.5f}, std::pair{3.0f, 0.8f}}) {
            const Vec3 offset = ahead * forward + right * across;
            stalkerChasingStillAt(offset);
            play("wait 0.3");
            stalker.object().setPosition(player().object().position() + offset);
            stalker.chaseState->untilStrike = stalker.chaseState->untilGone = 100;
            face(stalker.object().position() + Vec3(0, 1, 0));
            play("wait 0.1");
            const std::string where = fmt::format("{} m ahead, {} m across", forward, across);
            ASSERT_TRUE(screen.lookMeter->object().isActiveInTree()) << where;
            const std::optional<Rect> figure = screenRectOf(*stalker.stalkerModel->model, eye);
            ASSERT_TRUE(figure) << where;
            EXPECT_FALSE(screen.awayMeter->object().isActiveInTree()) << where;
            const Rect ring = drawnOf(screen.lookMeter->object());
            const Rect screenArea{Vec2(0), funfair::Screen::size()};
            EXPECT_GT(ring.size().x, 0) << where;
            EXPECT_FALSE(ring.overlaps(*figure)) << where;
            EXPECT_EQ(ring.intersection(screenArea).size(), ring.size()) << where;
            stalkerBackToIdle();
        }
    }

    /// Each long line, set by hand with the stick held at places about its half of the screen, stands whole on the
    /// screen and clear of the stick and the button.
    void expectEveryLineWholeBesideTheStick() {
        PlayScreen& screen = playScreen();
        const Vec3 key = house().mainKey->object().position();
        standOffTheKey(1.2f);
        face(key);
        play("wait 0.2");
        ASSERT_TRUE(player().pickUpControl->object().isActiveInTree());
        // Held still, with what it would say set by hand.
        screen.setEnabled(false);
        const std::vector<std::string> lines{"IT SEES YOU! TURN LEFT TILL IT'S BEHIND!",
                                             "IT'S AHEAD OF YOU! TURN RIGHT!",
                                             "IT'S ON YOUR RIGHT! TURN LEFT!",
                                             "KEEP IT BEHIND YOU! HIDE IN A WARDROBE!",
                                             "KEEP IT BEHIND YOU TILL IT GOES!",
                                             "IT'S COMING... HIDE IN A WARDROBE! 🙈",
                                             "IT'S STAYING NEAR. SNEAK OUT BEHIND ITS BACK",
                                             "ITS BACK IS TURNED. SNEAK AWAY!",
                                             "ITS BACK IS TURNED: SNEAK PAST IT TO THE EXIT",
                                             "IT'S ON THE WAY OUT: HIDE, OR WAIT TILL IT TURNS",
                                             "THE KEY IS RIGHT BY YOU! LOOK ROUND",
                                             "THE KEY IS AT YOUR FEET! LOOK DOWN",
                                             "IT'S NEAR! HIDE BEFORE IT SEES YOU",
                                             "IT'S HERE! HIDE BEFORE IT SEES YOU"};
        const Vec2 size = funfair::Screen::size();
        for (const Vec2& thumb : {Vec2(800, 480), Vec2(300, 200), Vec2(420, 820), Vec2(940, 380)}) {
            play(fmt::format("press 2 {} {}; wait 0.1; move 2 {} {}; wait 0.1", thumb.x, thumb.y, thumb.x,
                             thumb.y + 60));
            for (const std::string& line : lines) {
                screen.warningStrip->setActive(true);
                screen.warning->text = line;
                play("wait 0.05");
                screen.placeLine();
                const Rect placed = screen.warningStrip->get<ui::Box>()->screenRect();
                const std::string where = fmt::format("{} with the stick at {}, {}", line, thumb.x, thumb.y);
                EXPECT_TRUE(placed.min.x >= 0 && placed.min.y >= 0 && placed.max.x <= size.x && placed.max.y <= size.y)
                    << where << ": the line runs off the screen";
                for (const Ref<ui::Box>& stick : {player().joystick->background, player().joystick->knob}) {
                    EXPECT_FALSE(stick->object().isActiveInTree() && placed.overlaps(stick->screenRect()))
                        << where << ": the line is on the stick";
                }
                EXPECT_FALSE(placed.overlaps(player().pickUpControl->box().screenRect())) << where << ": on the button";
            }
            play("release 2; wait 0.1");
        }
    }

    /// Whether a line low in the view stands clear of the stick, at rest or held.
    static bool isClearOfTheStick(const Object& strip) {
        const Rect line = strip.get<ui::Box>()->screenRect();
        for (const Ref<ui::Box>& stick : {player().joystick->restMark, player().joystick->background}) {
            if (stick->object().isActiveInTree() && !line.intersection(stick->screenRect()).isEmpty()) return false;
        }
        return true;
    }

    /// What an arrow at the edge must keep off: the home button, the key's place in the corner (or the key there
    /// once it is held) and then the button that drops it.
    static std::vector<Rect> keptControls(const PlayScreen& screen, bool isKeyHeld) {
        std::vector<Rect> kept{ShellUi::instance->homeButton->box().screenRect(),
                               (isKeyHeld ? screen.key->object() : *screen.keyWanted).get<ui::Box>()->screenRect()};
        if (isKeyHeld) kept.push_back(player().pickUpControl->box().screenRect());
        return kept;
    }

    /// The quiet arrow at the edge that points the way on, not the one to a wardrobe.
    static kit::EdgeMarkers& wayArrows() {
        const PlayScreen& screen = playScreen();
        std::vector<Ref<kit::EdgeMarkers>> markers = screen.object().getAllInChildren<kit::EdgeMarkers>();
        std::erase_if(markers, [](const Ref<kit::EdgeMarkers>& one) {
            return one->isLoud || one->object().name == "WardrobeSign";
        });
        EXPECT_EQ(markers.size(), 1U);
        return *markers.front();
    }

    /// Whether the marks that show lead on towards `goal`, each nearer it along the walk than the one before, the
    /// first nearer than the player; gives how many show.
    static int marksLeadingTo(Vec3 goal) {
        float before = navigation::findPath(player().object().position(), goal).length();
        int shown = 0;
        for (const Ref<Object>& mark : WayTrail::instance->marks) {
            if (!mark->isActive()) continue;
            const float left = navigation::findPath(mark->position(), goal).length();
            EXPECT_LT(left, before) << "mark " << shown;
            before = left;
            ++shown;
        }
        return shown;
    }

    /// Wherever the stalker stands round the player, with the key in hand or not, its arrow and its words cover none
    /// of the controls at the edge.
    void expectTheStalkersArrowClearOfTheControls() {
        PlayScreen& screen = playScreen();
        const kit::EdgeMarkers& markers = stalkerArrows();
        player().object().setPosition(house().startSpot->position());
        // The key in hand or not, and hidden with it, when the button to get out stands under the one to drop it.
        for (const int held : {0, 1, 2}) {
            const bool isKeyHeld = held > 0, isHidden = held > 1;
            if (isKeyHeld) player().equip(*house().mainKey);
            if (isHidden) {
                standBeforeAWardrobe();
                play("wait 0.1; tap hide");
            }
            play("wait 0.2");
            std::vector<Rect> kept = keptControls(screen, isKeyHeld);
            // Nor the stick, at rest or held.
            for (const Ref<ui::Box>& stick : {player().joystick->restMark, player().joystick->background}) {
                if (stick->object().isActiveInTree()) kept.push_back(stick->screenRect());
            }
            EXPECT_GE(kept.size(), isKeyHeld ? 4U : 3U) << "the stick shows at rest";
            // And the word under the button that drops the key.
            if (isKeyHeld) kept.push_back(player().pickUpControl->text->object().get<ui::Box>()->screenRect());
            if (isHidden) {
                EXPECT_TRUE(player().hideControl->object().isActive());
                kept.push_back(player().hideControl->box().screenRect());
                kept.push_back(player().hideControl->text->object().get<ui::Box>()->screenRect());
            }
            for (int bearing = 0; bearing < 360; bearing += 15) {
                const float turn = glm::radians(static_cast<float>(bearing));
                Stalker& stalker = *game().agent;
                stalker.showUp(player().object().position() + Vec3(std::sin(turn), 0, std::cos(turn)) * 5.0f);
                stalker.pathAgent->setEnabled(false);
                stalker.object().setEuler({0, static_cast<float>(bearing) + 180, 0});
                stalker.switchTo(*stalker.chaseState);
                play("wait 0.1");
                for (const Ref<ui::Box>& arrow : markers.arrows) {
                    if (!arrow->object().isActiveInTree()) continue;
                    // Its round ground, which the arrow turns within.
                    const Vec2 middle = arrow->screenRect().centre();
                    const Rect ground{middle - Vec2(markers.size / 2), middle + Vec2(markers.size / 2)};
                    for (const Rect& control : kept) {
                        EXPECT_TRUE(ground.intersection(control).isEmpty())
                            << "bearing " << bearing << (isKeyHeld ? ", key held" : "") << (isHidden ? ", hidden" : "");
                    }
                    // Nor do its words, under it or beside it.
                    for (const Ref<ui::Label>& words : markers.captions()) {
                        if (!words || !words->object().isActiveInTree()) continue;
                        const Rect box = words->object().get<ui::Box>()->screenRect();
                        for (const Rect& control : kept) {
                            EXPECT_FALSE(box.overlaps(control))
                                << "bearing " << bearing << (isKeyHeld ? ", key held" : "")
                                << (isHidden ? ", hidden" : "") << ": " << words->text;
                        }
                    }
                    // Nor does the way's arrow stand on it.
                    for (const Ref<ui::Box>& way : wayArrows().arrows) {
                        if (!way->object().isActiveInTree()) continue;
                        EXPECT_TRUE(ground.intersection(way->screenRect()).isEmpty())
                            << "bearing " << bearing << ": the way's arrow on the stalker's";
                    }
                }
            }
        }
    }

    /// Before each door, from either side, with the key in hand while the stalker is foretold: DROP stands over OPEN at
    /// the right edge, and no blue sign there (to the way on or to a wardrobe) stands on either or on their words.
    void expectNoSignOnAButtonBeforeEachDoor() {
        const PlayScreen& screen = playScreen();
        player().equip(*house().mainKey);
        int signs = 0;
        for (Door* door : all<Door>()) {
            for (const float side : {-1.0f, 1.0f}) {
                game().agent->idleState->idleFor = PlayScreen::kWarnSeconds - 1;
                const Vec3 at = door->object().position();
                player().object().setPosition(Vec3(at.x, house().startSpot->position().y, at.z) +
                                              door->object().forward() * (side * 1.3f));
                face(at + Vec3(0, 1.2f, 0));
                play("wait 0.2");
                if (!player().useControl->object().isActive()) continue;
                std::vector<Rect> buttons;
                for (const Ref<CaptionedButton>& button : {player().useControl, player().pickUpControl}) {
                    buttons.push_back(button->box().screenRect());
                    buttons.push_back(button->text->object().get<ui::Box>()->screenRect());
                }
                for (const Ref<kit::EdgeMarkers>& markers : screen.object().getAllInChildren<kit::EdgeMarkers>()) {
                    if (markers->isLoud) continue;
                    for (const Ref<ui::Box>& arrow : markers->arrows) {
                        if (!arrow->object().isActiveInTree()) continue;
                        ++signs;
                        for (const Rect& button : buttons) {
                            EXPECT_FALSE(arrow->screenRect().overlaps(button))
                                << markers->object().name << " before a door, side " << side;
                        }
                    }
                }
            }
        }
        EXPECT_GT(signs, 0) << "no sign showed before any door";
    }

    /// The start, and a step before each door on either side: where the player is stood to see what the screen shows.
    static std::vector<Vec3> theStartAndBeforeEachDoor() {
        std::vector<Vec3> stands{house().startSpot->position()};
        for (Door* door : all<Door>()) {
            for (const float side : {-1.0f, 1.0f}) {
                const Vec3 at = door->object().position();
                stands.push_back(Vec3(at.x, house().startSpot->position().y, at.z) +
                                 door->object().forward() * (side * 1.3f));
            }
        }
        return stands;
    }

    /// With the key in hand, at the start and before each door from either side, turned every way, with the stalker
    /// foretold and not: no sign at the edge, arrow or words, meets a button that shows or the word under it.
    void expectNoHintOnAButton() {
        const PlayScreen& screen = playScreen();
        player().equip(*house().mainKey);
        const std::vector<Vec3> stands = theStartAndBeforeEachDoor();
        int captions = 0;
        for (const Vec3& stand : stands) {
            for (const bool isForetold : {true, false}) {
                for (int bearing = 0; bearing < 360; bearing += 30) {
                    game().agent->idleState->idleFor = isForetold ? PlayScreen::kWarnSeconds - 1 : 60;
                    player().object().setPosition(stand);
                    player().lookAngles = {0, static_cast<float>(bearing), 0};
                    play("wait 0.2");
                    std::vector<Rect> buttons;
                    for (const Ref<CaptionedButton>& button :
                         {player().useControl, player().hideControl, player().pickUpControl}) {
                        if (!button->object().isActiveInTree()) continue;
                        buttons.push_back(button->box().screenRect());
                        buttons.push_back(button->text->object().get<ui::Box>()->screenRect());
                    }
                    for (const Ref<kit::EdgeMarkers>& markers : screen.object().getAllInChildren<kit::EdgeMarkers>()) {
                        std::vector<std::pair<Rect, std::string>> hints;
                        for (const Ref<ui::Box>& arrow : markers->arrows) {
                            if (arrow->object().isActiveInTree()) hints.emplace_back(arrow->screenRect(), "its arrow");
                        }
                        for (const Ref<ui::Label>& words : markers->captions()) {
                            if (!words || !words->object().isActiveInTree() || words->text.empty()) continue;
                            ++captions;
                            // The words as they are drawn in their box, which may be wider than they are.
                            const Rect box = words->object().get<ui::Box>()->screenRect();
                            const float wide = std::min(words->preferredSize().x, box.size().x);
                            const float from = words->style.align == ui::Align::Start ? box.min.x
                                               : words->style.align == ui::Align::End ? box.max.x - wide
                                                                                      : box.centre().x - wide / 2;
                            hints.emplace_back(Rect{{from, box.min.y}, {from + wide, box.max.y}}, words->text);
                        }
                        for (const auto& [hint, what] : hints) {
                            for (const Rect& button : buttons) {
                                EXPECT_FALSE(hint.overlaps(button))
                                    << markers->object().name << ": " << what << " on a button, turned " << bearing
                                    << " at " << stand.x << ", " << stand.z;
                            }
                        }
                    }
                }
            }
        }
        EXPECT_GT(captions, 0) << "no sign said anything";
    }

    /// With the key in hand, at the start and before each door from either side: the route card shows, names the room
    /// of the way out, and stands clear of DROP and its word.
    void expectTheRouteCardToTheExitClearOfDrop() {
        const PlayScreen& screen = playScreen();
        player().equip(*house().mainKey);
        const std::vector<Vec3> stands = theStartAndBeforeEachDoor();
        std::set<std::string> said;
        for (const Vec3& stand : stands) {
            player().object().setPosition(stand);
            play("wait 0.2");
            const std::string where = fmt::format("at {}, {}", stand.x, stand.z);
            ASSERT_TRUE(screen.route->isActiveInTree()) << where;
            EXPECT_TRUE(screen.goalRoomLine->text.starts_with("EXIT IN "))
                << where << ": " << screen.goalRoomLine->text;
            said.insert(screen.goalRoomLine->text);
            const Rect card = screen.route->get<ui::Box>()->screenRect();
            for (const Rect& drop : {player().pickUpControl->box().screenRect(),
                                     player().pickUpControl->text->object().get<ui::Box>()->screenRect()}) {
                EXPECT_FALSE(card.overlaps(drop)) << where << ": the card on DROP";
            }
        }
        EXPECT_GT(said.size(), 1U) << "the card said the same wherever the player stood";
    }

    /// Key in hand before each door, from either side: OPEN's word stands clear of the bottom edge, and the key in
    /// the hand clear of OPEN.
    void expectOpenClearBeforeEachDoor() {
        player().equip(*house().mainKey);
        const Camera& eye = *player().eyeCamera->get<Camera>();
        const float height = funfair::Screen::size().y;
        int shown = 0;
        for (Door* door : all<Door>()) {
            for (const float side : {-1.0f, 1.0f}) {
                for (const float off : {0.9f, 1.3f}) {
                    game().agent->idleState->idleFor = 100;
                    const Vec3 at = door->object().position();
                    player().object().setPosition(Vec3(at.x, house().startSpot->position().y, at.z) +
                                                  door->object().forward() * (side * off));
                    face(at + Vec3(0, 1.2f, 0));
                    play("wait 0.2");
                    if (!player().useControl->object().isActive()) continue;
                    ++shown;
                    const Rect word = player().useControl->text->object().get<ui::Box>()->screenRect();
                    EXPECT_GE(std::min(word.min.y, height - word.max.y), height * 0.03f) << "OPEN's word on the edge";
                    const std::optional<Rect> key = screenRectOf(house().mainKey->object(), eye, true);
                    ASSERT_TRUE(key);
                    EXPECT_FALSE(key->overlaps(player().useControl->box().screenRect()))
                        << fmt::format("the key over OPEN, side {} at {}: key ({:.0f}, {:.0f})-({:.0f}, {:.0f})", side,
                                       off, key->min.x, key->min.y, key->max.x, key->max.y);
                }
            }
        }
        EXPECT_GT(shown, 0);
    }

    /// The first round's hint to find the key is on screen, begun or whole.
    static bool isHintShown() {
        const ui::Label& line = *playScreen().narrator->lineLabel;
        return line.object().isActiveInTree() && line.text.starts_with("HINT:");
    }

    /// Whether the hint shows at some step of 0.3 s within `seconds`.
    bool hintsToFindTheKeyWithin(float seconds) {
        for (float waited = 0; waited < seconds; waited += 0.3f) {
            play("wait 0.3");
            if (isHintShown()) return true;
        }
        return false;
    }
};

// The first play's hands show what the thumbs do only once a drag does it: not over the waking, while the view is
// not the player's.
TEST_F(HouseEscape, TheLessonsHandsShowOnlyOnceTheControlsAnswer) {
    play("set is_show_rate int 1; level houseescape 1; boot; open houseescape; wait 2");
    const PlayScreen& screen = playScreen();
    const Ref<ui::Label> lesson = screen.tutorial->getInChildren<ui::Label>();
    ASSERT_TRUE(lesson);
    ASSERT_FALSE(LevelLife::instance->isPlaying());
    EXPECT_FALSE(lesson->object().isActiveInTree()) << "shown over the waking";
    play("wait 5");
    ASSERT_TRUE(LevelLife::instance->isPlaying());
    EXPECT_TRUE(lesson->object().isActiveInTree());
    EXPECT_FALSE(player().isMovementBlocked || player().isTurningBlocked);
}

TEST_F(HouseEscape, OnePressOfHideLetsThePlayerOutWithoutShuttingThemInAgain) {
    open();
    ASSERT_TRUE(LevelLife::instance->isPlaying());
    // Standing in front of the wardrobe, looking at it, the hide button takes the player in.
    HidingPlace& wardrobe = standBeforeAWardrobe();
    play("wait 0.1");
    EXPECT_EQ(player().hideControl->text->text, "HIDE");
    play("tap hide; wait 0.2");
    ASSERT_TRUE(player().isInvincible);
    ASSERT_EQ(player().hidingIn.get(), &wardrobe);
    EXPECT_EQ(player().hideControl->text->text, "GET OUT");

    // The ray still meets the wardrobe from where the player stands inside it; the press that lets them out is spent.
    play("wait 0.5; tap hide; wait 0.2");
    EXPECT_FALSE(player().isInvincible);
    EXPECT_FALSE(player().hidingIn);
    EXPECT_FALSE(wardrobe.used);
}

// Out of a wardrobe the player faces as they looked through the slats, aside, up or down: turned back to the room in
// one frame, the view jumped off what they had watched. A view tipped down rises back to level, a little a frame. The
// way on shows the moment they are out.
TEST_F(HouseEscape, OutOfAWardrobeThePlayerFacesAsTheyLookedNeverTurnedInOneFrameAndIsShownTheWay) {
    open();
    ASSERT_TRUE(LevelLife::instance->isPlaying());
    HidingPlace& wardrobe = standBeforeAWardrobe();
    play("wait 0.1");
    const Vec3 goingIn = maths::normalised(maths::flat(player().yawPivot->forward()));
    play("tap hide; wait 0.2");
    ASSERT_TRUE(player().isInvincible);
    EXPECT_LT(glm::dot(maths::flat(player().yawPivot->forward()), goingIn), -0.9f) << "inside, it faces the room";
    const Vec2 lookedInside = {player().lookAngles.x, player().lookAngles.y};
    // No more than this much turn in a frame, up, down or round.
    constexpr float kMostAFrame = 1;
    for (const Vec2& lookedAbout : {Vec2(0, 0), Vec2(-20, 70), Vec2(25, -130), Vec2(40, 100)}) {
        if (!player().isInvincible) {
            player().faceAlong(goingIn);
            play("wait 0.3; tap hide; wait 0.2");
            ASSERT_TRUE(player().isInvincible);
        }
        player().lookAngles = Vec3(lookedInside + lookedAbout, 0);
        play("wait 0.3");
        const auto heading = [] { return maths::normalised(maths::flat(player().yawPivot->forward())); };
        const Vec3 looked = heading();
        Vec3 before = looked;
        float pitchBefore = player().lookAngles.x;
        play("tap hide");
        ASSERT_FALSE(player().isInvincible);
        for (int frame = 0; frame < 30; ++frame) {
            const Vec3 now = heading();
            EXPECT_LE(glm::degrees(maths::angleBetween(before, now)), kMostAFrame)
                << "looked " << lookedAbout.y << " aside inside, frame " << frame;
            EXPECT_LE(std::abs(player().lookAngles.x - pitchBefore), kMostAFrame) << "frame " << frame;
            before = now;
            pitchBefore = player().lookAngles.x;
            play("wait 0.016");
        }
        EXPECT_GT(glm::dot(heading(), looked), 0.999f) << "looked " << lookedAbout.y << " aside inside";
        // Tipped down, it is on its way back to level; up, it stays.
        if (lookedAbout.x > 0) {
            EXPECT_LT(player().lookAngles.x, lookedInside.x + lookedAbout.x - 5) << "tipped down " << lookedAbout.x;
        } else {
            EXPECT_NEAR(player().lookAngles.x, lookedInside.x + lookedAbout.x, 0.01f);
        }
        EXPECT_GE(WayTrail::instance->walk().size(), 2U);
        EXPECT_TRUE(wayArrows().isPointing() ||
                    WayTrail::instance->isInView(*player().eyeCamera->get<Camera>(), LayerMask::all()));
        EXPECT_TRUE(playScreen().route->isActiveInTree());
    }
    // Back to face its doors, it takes the player in again.
    player().faceAlong(goingIn);
    play("wait 0.3; tap hide; wait 0.2");
    ASSERT_TRUE(player().isInvincible);
    ASSERT_EQ(player().hidingIn.get(), &wardrobe);
}

// Every wardrobe in the house takes in one who stands before it looking at it, key in hand or not, wherever on its
// doors the dot rests: low on them, the ray fell on the floor at its feet, and the warning had sent the player there.
TEST_F(HouseEscape, EveryWardrobeOffersToHideOneWhoStandsBeforeItLookingAtIt) {
    open(2);
    ASSERT_EQ(all<HidingPlace>().size(), 3U);
    for (const bool isKeyHeld : {false, true}) {
        if (isKeyHeld) player().equip(*house().mainKey);
        for (HidingPlace* wardrobe : all<HidingPlace>()) {
            const Vec3 at = wardrobe->object().position();
            const Vec3 front = wardrobe->object().forward();
            // Where a walk up to it stops, a step further back, and a little to one side.
            for (const Vec3& stand : {front * 1.2f, front * 2.0f, front * 1.4f + wardrobe->object().right() * 0.4f}) {
                player().object().setPosition(at + stand + Vec3(0, 0.05f, 0));
                for (const float height : {0.4f, 1.2f, 2.0f}) {
                    const Vec3 to = at + front * 0.5f + Vec3(0, height, 0) - player().yawPivot->position();
                    player().lookAngles = {glm::degrees(std::atan2(-to.y, glm::length(maths::flat(to)))),
                                           glm::degrees(std::atan2(to.x, to.z)), 0};
                    play("wait 0.3");
                    ASSERT_TRUE(LevelLife::instance->isPlaying());
                    EXPECT_TRUE(player().hideControl->object().isActive())
                        << "wardrobe at " << at.x << ", " << at.z << ", " << glm::length(stand) << " off, dot "
                        << height << " high, key " << isKeyHeld;
                    EXPECT_EQ(player().hideControl->text->text, "HIDE");
                }
            }
        }
    }
    // Turned away from it, no HIDE shows.
    HidingPlace& wardrobe = *all<HidingPlace>().front();
    player().object().setPosition(wardrobe.outsideSpot->position());
    face(wardrobe.outsideSpot->position() * 2.0f - wardrobe.object().position());
    play("wait 0.3");
    EXPECT_FALSE(player().hideControl->object().isActive());
}

// In every round, before the key is held, the way's arrow points where the walk to the key turns first from here,
// not at the furthest mark, which may lie round a corner through a wall, and never to the way out; one arrow at most.
class HouseEscapeWaysArrow : public HouseEscape {
protected:
    void pointsToTheWalksFirstTurn(int round) {
        open(round);
        const WayTrail& trail = *WayTrail::instance;
        const Object& key = house().mainKey->object();
        ASSERT_EQ(trail.goal().get(), &key) << "round " << round;
        const Vec3 eye = player().yawPivot->position();
        ASSERT_GE(trail.walk().size(), 2U);
        EXPECT_LT(maths::flatDistance(trail.walk().back(), key.position()), 0.5f) << "the walk ends at the key";
        Vec3 first = trail.walk().back();
        for (std::size_t corner = 1; corner < trail.walk().size(); ++corner) {
            if (maths::flatDistance(trail.walk()[corner], eye) > WayTrail::kPassedReach) {
                first = trail.walk()[corner];
                break;
            }
        }
        for (int bearing = 0; bearing < 360; bearing += 45) {
            const float turn = glm::radians(static_cast<float>(bearing));
            const Vec3 heading(std::sin(turn), 0, std::cos(turn));
            const std::optional<Vec3> points = trail.turnTowards(eye, heading);
            const bool isAhead = maths::angleBetween(maths::flat(first - eye), heading) <= WayTrail::kAheadDegrees;
            EXPECT_EQ(points.has_value(), !isAhead) << "round " << round << ", bearing " << bearing;
            if (points) {
                EXPECT_LT(glm::distance(*points, first), 1e-3f) << "round " << round;
            }
        }
        // Turned about in the room, the way's arrows never show two at once.
        for (int step = 0; step < 8; ++step) {
            player().yawPivot->setEuler({0, step * 45.0f, 0});
            play("wait 0.1");
            int shown = 0;
            for (const Ref<ui::Box>& arrow : wayArrows().arrows) shown += arrow->object().isActiveInTree() ? 1 : 0;
            EXPECT_LE(shown, 1) << "round " << round;
        }
    }
};

TEST_F(HouseEscapeWaysArrow, PointsToTheWalksFirstTurnTowardsTheKeyInRound1) {
    pointsToTheWalksFirstTurn(1);
}
TEST_F(HouseEscapeWaysArrow, PointsToTheWalksFirstTurnTowardsTheKeyInRound2) {
    pointsToTheWalksFirstTurn(2);
}
TEST_F(HouseEscapeWaysArrow, PointsToTheWalksFirstTurnTowardsTheKeyInRound3) {
    pointsToTheWalksFirstTurn(3);
}

// A round whose key lies rooms away: the marks on the floor lead to it, and once it is held, to the way out.
TEST_F(HouseEscape, TheWayOnLeadsToTheKeyAndOnceItIsHeldToTheWayOut) {
    open(2);
    const WayTrail& trail = *WayTrail::instance;
    Object& key = house().mainKey->object();
    EXPECT_EQ(trail.goal().get(), &key);
    EXPECT_GE(marksLeadingTo(key.position()), 3);
    // Turned from the way, an arrow at the edge points to it; facing it, the marks on the floor are enough.
    const Vec3 eye = player().yawPivot->position();
    ASSERT_GE(trail.walk().size(), 2U);
    const Vec3 alongTheWay = maths::flat(trail.walk()[1] - eye);
    EXPECT_TRUE(trail.turnTowards(eye, -alongTheWay));
    EXPECT_FALSE(trail.turnTowards(eye, alongTheWay));

    player().equip(*house().mainKey);
    play("wait 0.1");
    const Ref<Object> exit = trail.goal();
    ASSERT_TRUE(exit);
    EXPECT_TRUE(exit->get<VictoryDoor>());
    EXPECT_GE(marksLeadingTo(trail.goalPoint()), 3);

    // Dropped, the key is what is to be found again.
    player().dropItem();
    play("wait 0.1");
    EXPECT_EQ(trail.goal().get(), &key);

    // Hidden in a wardrobe, the player is shown no way.
    player().isInvincible = true;
    play("wait 0.1");
    EXPECT_FALSE(trail.goal());
    EXPECT_EQ(marksLeadingTo(key.position()), 0);
}

// No sign to turn shows while the way on is in the view, a mark of it on the floor plainly ahead, in the middle of the
// view, where TURN BACK stood beside the door that was the way; turned from it, the sign shows.
TEST_F(HouseEscape, NoTurnSignShowsWhileTheWayOnIsInView) {
    open(2);
    // In the middle of the view across, and off its top and bottom edges, where a sign at the edge stands over a
    // mark: one moving along the floor at the view's very foot is not the way seen.
    const auto isOnScreen = [](Vec3 point) {
        const Vec3 seen = player().eyeCamera->get<Camera>()->worldToScreen(point);
        const Vec2 size = funfair::Screen::size();
        constexpr float kEdge = 60;
        return isInClearView(point, 0.3f) && std::abs(seen.x - size.x / 2) < size.x * 0.3f && seen.y > kEdge &&
               seen.y < size.y - kEdge;
    };
    game().agent->idleState->idleFor = 1000;
    int signs = 0;
    int views = 0;
    const float height = player().object().position().y;
    // With the key at each of the later rounds' places in turn, walked to from the start and from there to the way out:
    // along the walk, at each of its turns and halfway between, turned every way round.
    alongEachLaterWalk([&](std::size_t spot, bool isKeyHeld, const std::vector<Vec3>& stands) {
        for (int at = 0; at < std::ssize(stands) * 12; ++at) {
            const int bearing = (at % 12) * 30;
            if (at % 12 == 0) player().object().setPosition({stands[at / 12].x, height, stands[at / 12].z});
            player().lookAngles = {0, static_cast<float>(bearing), 0};
            play("wait 0.2");
            bool isWayInView = false;
            for (const Ref<Object>& mark : WayTrail::instance->marks) {
                if (mark->isActiveInTree() && isOnScreen(mark->position())) isWayInView = true;
            }
            bool isSignShown = false;
            for (const Ref<ui::Box>& arrow : wayArrows().arrows) isSignShown |= arrow->object().isActiveInTree();
            EXPECT_FALSE(isSignShown && isWayInView) << "key place " << spot << ", stand " << at / 12 << ", bearing "
                                                     << bearing << (isKeyHeld ? ", key in hand" : "");
            signs += isSignShown ? 1 : 0;
            views += isWayInView ? 1 : 0;
        }
    });
    EXPECT_GT(signs, 0) << "turned from the way, no sign showed";
    EXPECT_GT(views, 0) << "the marks never showed";
}

// At the start of the second round, facing whichever way the last round left the view, a glimpse of the way may show:
// a mark on the floor in the corner, under the doorway at the view's side. That is not the way in view, and the sign
// to turn stands; no sign shows only while a mark lies plainly ahead, in the middle of the view.
TEST_F(HouseEscape, AGlimpseOfTheWayInTheViewsCornerLeavesTheSignStanding) {
    open(2);
    game().agent->idleState->idleFor = 1000;
    const Camera& eye = *player().eyeCamera->get<Camera>();
    const Vec2 size = funfair::Screen::size();
    int cornerGlimpses = 0;
    for (int turn = 0; turn < 360; turn += 5) {
        player().lookAngles = {0, static_cast<float>(turn), 0};
        play("wait 0.2");
        bool isPlainlyAhead = false;
        bool isGlimpsed = false;
        for (const Ref<Object>& mark : WayTrail::instance->marks) {
            if (!mark->isActiveInTree() || !isInClearView(mark->position(), 0.3f)) continue;
            const float x = eye.worldToScreen(mark->position()).x;
            (std::abs(x - size.x / 2) < size.x * 0.3f ? isPlainlyAhead : isGlimpsed) = true;
        }
        const bool isSignShown = std::ranges::any_of(
            wayArrows().arrows, [](const Ref<ui::Box>& arrow) { return arrow->object().isActiveInTree(); });
        if (isPlainlyAhead || !isGlimpsed) continue;
        ++cornerGlimpses;
        EXPECT_TRUE(isSignShown) << "turned " << turn << " from the round's start: a mark in the corner and no sign";
    }
    EXPECT_GT(cornerGlimpses, 0) << "the way was never glimpsed at the view's side";
}

// The converse: wherever the player stands and faces, with no sign of the way on shown, the way is seen, a mark of it,
// its next turn or its goal in the clear, not merely in the picture behind a wall, where the sign went and nothing
// guided; facing the key straight through the walls, the sign stays.
TEST_F(HouseEscape, ASignOfTheWayOnStaysUntilTheWayIsSeen) {
    open(4);
    // The stalker stays away, whose warning alone would be said.
    game().agent->idleState->idleFor = 1000;
    const Camera& eye = *player().eyeCamera->get<Camera>();
    const auto isSeen = [](Vec3 point) { return isInClearView(point, 0.8f); };
    const auto isSignShown = [] {
        return std::ranges::any_of(wayArrows().arrows,
                                   [](const Ref<ui::Box>& arrow) { return arrow->object().isActiveInTree(); });
    };
    const Vec3 key = house().mainKey->object().position();
    face(key);
    play("wait 0.2");
    ASSERT_FALSE(isSeen(key + Vec3(0, 0.1f, 0))) << "the key lies rooms away, behind walls";
    bool isMarkSeen = false;
    for (const Ref<Object>& mark : WayTrail::instance->marks)
        isMarkSeen |= mark->isActiveInTree() && isSeen(mark->position());
    EXPECT_TRUE(isSignShown() || isMarkSeen) << "facing the key through the walls, nothing guides";

    // With the key at each of the later rounds' places in turn, along the walk to it from the start and with it in hand
    // to the way out, at each turn, turned every way round.
    const float height = player().object().position().y;
    alongEachLaterWalk([&](std::size_t spot, bool isKeyHeld, std::vector<Vec3> stands) {
        // And off the walk, in the rooms, before each wardrobe.
        for (HidingPlace* wardrobe : all<HidingPlace>()) stands.push_back(wardrobe->outsideSpot->position());
        for (std::size_t stand = 0; stand < stands.size(); ++stand) {
            player().object().setPosition({stands[stand].x, height, stands[stand].z});
            for (int bearing = 0; bearing < 360; bearing += 30) {
                player().lookAngles = {0, static_cast<float>(bearing), 0};
                play("wait 0.2");
                // With the key a step or two away, the line says where to look for it, and there is no way to
                // point.
                const std::optional<Vec3> next = WayTrail::instance->nextPoint(eye.object().position());
                if (isSignShown() || !next) continue;
                // The key, or the way out's door by its middle.
                const Vec3 goal = WayTrail::instance->goal()->position() + Vec3(0, isKeyHeld ? 1.1f : 0.1f, 0);
                bool isWaySeen = isSeen(goal);
                for (const Ref<Object>& mark : WayTrail::instance->marks) {
                    isWaySeen |= mark->isActiveInTree() && isSeen(mark->position());
                }
                isWaySeen |= isSeen(*next + Vec3(0, 0.5f, 0));
                // The walk's next turn a few steps off in the clear, plainly ahead, is the way on, under the view's
                // foot as it may be.
                isWaySeen |= WayTrail::isInClearLine(eye.object().position(), *next) &&
                             maths::angleBetween(maths::flat(*next - eye.object().position()), flatAhead()) <=
                                 WayTrail::kPlainlyAheadDegrees;
                // A door that the walk goes through, shut before the marks beyond it, is the way on, seen by its
                // middle or beside either of its posts.
                for (Door* door : all<Door>()) {
                    if (!WayTrail::instance->leadsThrough(door->object())) continue;
                    const Vec3 middle = door->object().position() + Vec3(0, 1.1f, 0);
                    for (const float aside : {0.0f, -0.8f, 0.8f})
                        isWaySeen |= isSeen(middle + door->object().right() * aside);
                }
                EXPECT_TRUE(isWaySeen) << "key place " << spot << ", stand " << stand << ", bearing " << bearing
                                       << ": no sign and the way unseen" << (isKeyHeld ? ", key in hand" : "");
            }
        }
    });
}

// Walked up to, the EXIT sign over the way out stays whole in the view: level from across the hall, and looked up at a
// little from a couple of steps off, as a sign over a door is.
TEST_F(HouseEscape, TheExitsSignStaysInTheViewWhileTheDoorIsWalkedUpTo) {
    open();
    const Camera& eye = *player().eyeCamera->get<Camera>();
    const Vec2 size = funfair::Screen::size();
    const Object& exit = all<VictoryDoor>().front()->object();
    Ref<ui::Label> sign;
    for (const Ref<ui::Label>& label : exit.getAllInChildren<ui::Label>()) {
        if (label->text == "EXIT") sign = label;
    }
    ASSERT_TRUE(sign);
    for (const float distance : {6.0f, 5.0f, 4.0f, 3.0f, 2.2f, 1.6f}) {
        standInsideTheExit(exit, distance, 0, 0);
        player().lookAngles.x = distance < 3 ? -25.0f : 0.0f;
        play("wait 0.3");
        // The tops of its letters and their foot, for letters up to 0.42 high.
        for (const float up : {-0.5f, 0.6f}) {
            const Vec3 seen = eye.worldToScreen(sign->object().position() + Vec3(0, up * 0.42f, 0));
            EXPECT_TRUE(seen.z > 0 && seen.y > 0 && seen.y < size.y)
                << fmt::format("{} m inside the exit, the sign's {} at {:.0f} of {:.0f}", distance,
                               up > 0 ? "top" : "foot", seen.y, size.y);
        }
    }
}

// The EXIT letters stand on a board of their own, hung over the door: seen from down the hall at a slant, across it or
// straight on, every corner of them lies on that board, where alone they were read as words on the wall beside the
// doorway.
TEST_F(HouseEscape, TheExitsSignIsABoardOverTheDoorWithItsLettersOnIt) {
    open();
    game().agent->idleState->idleFor = 1000;
    const Camera& eye = *player().eyeCamera->get<Camera>();
    const Object& exit = all<VictoryDoor>().front()->object();
    Ref<ui::Label> sign;
    for (const Ref<ui::Label>& label : exit.getAllInChildren<ui::Label>()) {
        if (label->text == "EXIT") sign = label;
    }
    ASSERT_TRUE(sign);
    Ref<Object> board;
    for (const Ref<MeshRenderer>& part : exit.getAllInChildren<MeshRenderer>()) {
        if (part->object().name == "ExitSignBoard") board = part->object();
    }
    ASSERT_TRUE(board) << "the letters hang alone";
    int seen = 0;
    for (const float distance : {2.0f, 3.5f, 5.0f}) {
        for (const float across : {-4.0f, -2.0f, 0.0f, 2.0f, 4.0f}) {
            const Vec3 at = exit.position() - exit.forward() * distance + exit.right() * across;
            player().object().setPosition({at.x, house().startSpot->position().y, at.z});
            face(sign->object().position());
            player().lookAngles.x = -20;
            play("wait 0.3");
            if (!isInClearView(sign->object().position(), 0.5f)) continue;
            const std::optional<Rect> drawn = screenRectOf(*board, eye);
            ASSERT_TRUE(drawn);
            ++seen;
            for (const Vec2& corner :
                 {Vec2(-0.4f, -0.13f), Vec2(0.4f, -0.13f), Vec2(-0.4f, 0.13f), Vec2(0.4f, 0.13f)}) {
                const Vec3 point = sign->object().position() + exit.right() * corner.x + Vec3(0, corner.y, 0);
                EXPECT_TRUE(drawn->contains(Vec2(eye.worldToScreen(point))))
                    << fmt::format("{} m in and {} across: a corner of the letters off their board", distance, across);
            }
        }
    }
    EXPECT_GT(seen, 5);
}

// The way out only at the view's edge, a post of it or half of it, is easily missed: its sign to turn stays until the
// door stands well inside the view, and goes once it does.
TEST_F(HouseEscape, TheWayOutsSignStaysUntilTheDoorStandsWellInTheView) {
    open();
    const Camera& eye = *player().eyeCamera->get<Camera>();
    const Vec2 size = funfair::Screen::size();
    const auto isOnScreen = [&](Vec3 point) {
        const Vec3 seen = eye.worldToScreen(point);
        return seen.z > 0 && seen.x > 0 && seen.y > 0 && seen.x < size.x && seen.y < size.y;
    };
    player().equip(*house().mainKey);
    const Object& exit = all<VictoryDoor>().front()->object();
    int atTheEdge = 0;
    int wellIn = 0;
    for (const float distance : {3.0f, 4.5f, 6.0f}) {
        for (float turn = -80; turn <= 80; turn += 5) {
            standInsideTheExit(exit, distance, 1.1f, turn);
            play("wait 0.3");
            const Vec3 middle = exit.position() + Vec3(0, 1.1f, 0);
            const bool isPostSeen =
                isOnScreen(middle + exit.right() * 0.7f) || isOnScreen(middle - exit.right() * 0.7f);
            bool isSignShown = false;
            for (const Ref<ui::Box>& arrow : wayArrows().arrows) isSignShown |= arrow->object().isActiveInTree();
            const Vec3 seen = eye.worldToScreen(middle);
            // Right by it, the trail has ended and no sign is wanted, wherever the door stands.
            const bool isSignWanted = WayTrail::instance->nextPoint(player().yawPivot->position()).has_value();
            if (isPostSeen && !isOnScreen(middle) && isSignWanted) {
                ++atTheEdge;
                EXPECT_TRUE(isSignShown) << "only a post in view, " << distance << " m, turned " << turn;
            } else if (seen.z > 0 && seen.x > size.x * 0.25f && seen.x < size.x * 0.75f) {
                ++wellIn;
                EXPECT_FALSE(isSignShown) << "well in the view, " << distance << " m, turned " << turn;
            }
        }
    }
    EXPECT_GT(atTheEdge, 0) << "the way out was never at the edge of the view";
    EXPECT_GT(wellIn, 0) << "the way out was never well in the view";
}

// The first round teaches the way: the door nearest the start, and the one nearest the key, is the one that the walk
// from the key to the way out goes through.
TEST_F(HouseEscape, TheFirstRoundsNearestDoorLeadsOnToTheWayOut) {
    open(1);
    std::vector<Door*> doors = all<Door>();
    std::erase_if(doors, [](Door* door) { return dynamic_cast<VictoryDoor*>(door) != nullptr; });
    const auto nearest = [&](Vec3 to) {
        return std::ranges::min(doors, {}, [&](Door* one) {
            return glm::distance(maths::flat(one->object().position()), maths::flat(to));
        });
    };
    const Vec3 key = house().keySpots.front()->position();
    const Object& exit = all<VictoryDoor>().front()->object();
    const navigation::Path out = navigation::findPath(key, exit.position() - exit.forward() * 1.5f);
    ASSERT_TRUE(out.complete);
    for (const Vec3& from : {house().startSpot->position(), key}) {
        Door& door = *nearest(from);
        EXPECT_TRUE(passesThrough(out, door.door->get<SeeThrough>()->bounds()))
            << fmt::format("the door at ({}, {}) nearest ({}, {}) leads elsewhere", door.object().position().x,
                           door.object().position().z, from.x, from.z);
    }
}

TEST_F(HouseEscape, TheFirstRoundsKeyLiesAtTheFirstSpotAndLaterRoundsNeverThere) {
    open(1);
    const Vec3 first = house().keySpots.front()->position();
    // It has fallen to the floor since.
    EXPECT_LT(glm::distance(Vec2(house().mainKey->object().position().x, house().mainKey->object().position().z),
                            Vec2(first.x, first.z)),
              0.5f);

    play("set level_ax int 2");
    for (int round = 0; round < 12; ++round) {
        house().resetHouse();
        EXPECT_GT(glm::distance(house().mainKey->object().position(), first), 1) << "round " << round;
    }

    // The later rounds send the player to three rooms or more, none of them the hall of the way out, where a key found
    // at once ended the round before the stalker could come: with two of three places in the living room, round after
    // round felt the same. Each place is drawn about as often as any other.
    const std::vector<Ref<Object>>& spots = house().keySpots;
    const Object& exit = all<VictoryDoor>().front()->object();
    const std::optional<Room> wayOut = roomAt(exit.position() - exit.forward() * 1.5f);
    ASSERT_TRUE(wayOut);
    std::set<std::string> rooms;
    for (std::size_t spot = 1; spot < spots.size(); ++spot) {
        const std::optional<Room> room = roomAt(spots[spot]->position());
        ASSERT_TRUE(room) << "place " << spot << " lies in no room";
        EXPECT_NE(room->name, wayOut->name) << "place " << spot << " lies in the hall of the way out";
        rooms.insert(std::string(room->name));
    }
    EXPECT_GE(rooms.size(), 3U) << "the later rounds' places lie in " << rooms.size() << " rooms";
    constexpr int kRounds = 800;
    std::vector<int> drawn(spots.size());
    for (int round = 0; round < kRounds; ++round) {
        house().resetHouse();
        const Vec3 at = house().mainKey->object().position();
        const auto nearest = std::ranges::min_element(
            spots, {}, [&](const Ref<Object>& spot) { return glm::distance(spot->position(), at); });
        ++drawn[static_cast<std::size_t>(nearest - spots.begin())];
    }
    EXPECT_EQ(drawn.front(), 0);
    const int fair = kRounds / static_cast<int>(spots.size() - 1);
    for (std::size_t spot = 1; spot < spots.size(); ++spot) {
        EXPECT_GT(drawn[spot], fair * 2 / 3) << "place " << spot << " drawn " << drawn[spot] << " of " << kRounds;
        EXPECT_LT(drawn[spot], fair * 4 / 3) << "place " << spot << " drawn " << drawn[spot] << " of " << kRounds;
    }
}

TEST_F(HouseEscape, TheStalkerOpensPlainDoorsButNotTheLockedExit) {
    open();
    Door& door = *all<Door>().front();
    ASSERT_FALSE(dynamic_cast<VictoryDoor*>(&door));
    door.useBy(nullptr);
    EXPECT_TRUE(door.isOpen);

    VictoryDoor& exit = *all<VictoryDoor>().front();
    exit.useBy(nullptr);
    play("wait 1");
    EXPECT_FALSE(exit.isOpen);
    EXPECT_TRUE(LevelLife::instance->isPlaying());
    EXPECT_TRUE(reports(kId).empty());
}

TEST_F(HouseEscape, AWinRaisesTheRoundAndEachRoundIsRecordedOnce) {
    open();
    EXPECT_EQ(play("pilot 120")["result"].asText(), "win");
    play("wait 7");
    EXPECT_EQ(setting("level_ax").asInt(), 2);

    // The next round begins from the win screen; a catch ends it as a loss, and leaves the round where it was.
    play("tap next; wait 1");
    ASSERT_TRUE(LevelLife::instance->isPlaying());
    game().agent->catchPlayer();
    play("wait 2");
    EXPECT_EQ(setting("level_ax").asInt(), 2);
    EXPECT_THAT(reports(kId), testing::ElementsAre("win", "lose"));
}

// Won, the player is told so by the time there is something to press: when the next button shows, the card that says
// the round is escaped and why stands whole over the dark, clear of the button.
TEST_F(HouseEscape, TheWinsCardIsWholeAndSaysWhyOnceTheNextButtonShows) {
    open();
    ASSERT_EQ(play("pilot 120")["result"].asText(), "win");
    const WinScreen& screen = *UIManager::instance->findScreen<WinScreen>(ScreenName::Win);
    float waited = 0;
    int whiteSteps = 0;
    for (; waited < 8 && !screen.nextButton->object().isActiveInTree(); waited += 0.1f) {
        play("wait 0.1");
        // The ribbon never stands empty: its title comes up with the card it is on.
        if (screen.object().isActiveInTree() && screen.reward->alpha > 0.1f) {
            EXPECT_GE(screen.endTitle->colour.a, screen.reward->alpha - 0.15f) << waited << " s into the win";
        }
        // The white never stands blank: while it covers the view and the card is not up, the light's rays are.
        if (!screen.object().isActiveInTree() || screen.fadeOut->colour.a < 0.5f || screen.reward->alpha > 0.5f)
            continue;
        ++whiteSteps;
        EXPECT_GT(screen.doorLight->alpha, 0.5f) << waited << " s into the win";
        // The card's ribbon, and its words, come up with the card.
        EXPECT_EQ(screen.rewardLine->text, "ROUND 1 DONE");
    }
    EXPECT_GT(whiteSteps, 5);
    ASSERT_TRUE(screen.nextButton->object().isActiveInTree());
    EXPECT_GT(waited, 4.5f) << "the next button waits for the fade";
    EXPECT_GT(screen.reward->alpha, 0.95f);
    EXPECT_THAT(texts(), testing::Contains("ROUND 1 DONE"));
    EXPECT_THAT(texts(), testing::Contains("THE KEY LET YOU OUT BEFORE THE BEAR CAME!"));
    // One heading: the title, on the card's ribbon.
    const std::vector<std::string> shown = texts();
    EXPECT_EQ(std::ranges::count_if(shown, [](const std::string& text) { return text.find("ESCAPED") != text.npos; }),
              1);
    EXPECT_EQ(screen.endTitle->text, "YOU ESCAPED!");
    EXPECT_THAT(texts(), testing::Contains("NEXT: ROUND 2"));
    const Rect button = screen.nextButton->object().get<ui::Box>()->screenRect();
    for (const Ref<ui::Label>& line : {screen.rewardLine, screen.nextRoundLine, screen.endTitle})
        EXPECT_TRUE(line->object().get<ui::Box>()->screenRect().intersection(button).isEmpty()) << line->text;
}

// Won, what was won is said over the white from its first frame, the escape and the round, where a medallion stood
// alone on it for three seconds; and it gives way to the card that says it again.
TEST_F(HouseEscape, TheWinsWhiteSaysWhatWasWonFromItsFirstFrame) {
    open();
    ASSERT_EQ(play("pilot 120")["result"].asText(), "win");
    const WinScreen& screen = *UIManager::instance->findScreen<WinScreen>(ScreenName::Win);
    ASSERT_TRUE(screen.lightWords);
    int whiteSteps = 0;
    for (float waited = 0; waited < 8 && !screen.nextButton->object().isActiveInTree(); waited += 0.05f) {
        play("wait 0.05");
        if (!screen.object().isActiveInTree() || screen.reward->alpha > 0) continue;
        ++whiteSteps;
        ASSERT_TRUE(screen.lightWords->object().isActiveInTree()) << waited << " s into the win";
        EXPECT_GT(screen.lightWords->alpha, 0.99f) << waited << " s into the win";
        EXPECT_THAT(texts(), testing::Contains("YOU ESCAPED!")) << waited << " s into the win";
        EXPECT_THAT(texts(), testing::Contains("ROUND 1 DONE")) << waited << " s into the win";
        // Whole on the screen, and off the key's badge in the light's middle.
        const Rect view = screen.object().get<ui::Box>()->screenRect();
        const Rect key = screen.lightKey->object().get<ui::Box>()->screenRect();
        for (const Ref<ui::Label>& line : screen.lightWords->object().getAllInChildren<ui::Label>()) {
            const Rect at = line->object().get<ui::Box>()->screenRect();
            EXPECT_TRUE(view.contains(at.min) && view.contains(at.max)) << line->text;
            EXPECT_TRUE(at.intersection(key).isEmpty()) << line->text;
        }
    }
    EXPECT_GT(whiteSteps, 40) << "the white was not seen";
    ASSERT_TRUE(screen.nextButton->object().isActiveInTree());
    EXPECT_FALSE(screen.lightWords->object().isActiveInTree()) << "said twice over the card";
}

// Won, the key from the light goes down onto the card's badge whole, and the card's own key shows only as it lands:
// one key at a time over the card, where the key fading out on its way down over the card's key already shown read
// as a second key behind the badge.
TEST_F(HouseEscape, TheWinsKeyLandsOnTheCardAsOneKey) {
    open();
    ASSERT_EQ(play("pilot 120")["result"].asText(), "win");
    const WinScreen& screen = *UIManager::instance->findScreen<WinScreen>(ScreenName::Win);
    ASSERT_TRUE(screen.lightKey && screen.cardKey);
    int flying = 0;
    for (float waited = 0; waited < 8 && !screen.nextButton->object().isActiveInTree(); waited += 0.02f) {
        play("wait 0.02");
        if (!screen.object().isActiveInTree() || screen.reward->alpha <= 0) continue;
        const bool cardKeyShows = screen.cardKey->isActiveInTree();
        if (cardKeyShows) {
            EXPECT_EQ(screen.lightKey->alpha, 0) << waited << " s into the win: two keys over the card";
        } else {
            ++flying;
            EXPECT_EQ(screen.lightKey->alpha, 1) << waited << " s into the win: a faded key over the card";
        }
    }
    EXPECT_GT(flying, 5) << "the key's flight down was not seen";
    ASSERT_TRUE(screen.nextButton->object().isActiveInTree());
    EXPECT_TRUE(screen.cardKey->isActiveInTree()) << "no key on the card";
    EXPECT_EQ(screen.lightKey->alpha, 0);
}

// Won, from the moment the card comes up to when the next button shows, a bar stands in the button's place and fills
// up to that moment: the wait reads as one, where the card stood for two seconds with nothing to press under it. It is
// solid, a bright fill sweeping over a deeper ground: a dim grey bar read as a button that was off. It is slim, under
// words that count the seconds down: a bar of the button's own shape with no word read as a blank button. It never
// says NEXT: its own NEXT, under the button's, read as NEXT drawn twice.
TEST_F(HouseEscape, TheNextButtonsPlaceFillsUpWhileTheCardComesUp) {
    open();
    ASSERT_EQ(play("pilot 120")["result"].asText(), "win");
    const WinScreen& screen = *UIManager::instance->findScreen<WinScreen>(ScreenName::Win);
    ASSERT_TRUE(screen.nextWait && screen.nextWaitFill);
    const auto brightness = [](Colour colour) { return colour.r + colour.g + colour.b; };
    for (const Ref<ui::Image>& part : screen.nextWait->getAllInChildren<ui::Image>(Search::IncludeInactive)) {
        // The bar's own ground and fill, not the shine on them.
        if (part->object().parent().get() != screen.nextWait.get()) continue;
        EXPECT_FLOAT_EQ(part->colour.a, 1) << "a see-through part of the bar";
        if (part.get() != screen.nextWaitFill.get()) {
            EXPECT_GT(brightness(screen.nextWaitFill->colour), brightness(part->colour) + 0.2f) << "a dull fill";
        }
    }
    float lastFill = -1;
    int waits = 0;
    for (float waited = 0; waited < 8 && !screen.nextButton->object().isActiveInTree(); waited += 0.1f) {
        play("wait 0.1");
        if (!screen.object().isActiveInTree()) continue;
        // One NEXT at a time: the button's, once it can be pressed; the bar that fills in its place says nothing.
        EXPECT_EQ(std::ranges::count(texts(), "NEXT"), screen.nextButton->object().isActiveInTree() ? 1 : 0)
            << waited << " s into the win";
        if (screen.reward->alpha < 0.3f) continue;
        if (screen.nextButton->object().isActiveInTree()) break;
        ++waits;
        EXPECT_TRUE(screen.nextWait->isActiveInTree()) << waited << " s into the win: nothing in the button's place";
        EXPECT_THAT(texts(), testing::AnyOf(testing::Contains("READY IN 2"), testing::Contains("READY IN 1")))
            << waited << " s into the win: the bar says nothing of the wait";
        EXPECT_LT(screen.nextWaitFill->object().get<ui::Box>()->screenRect().size().y,
                  screen.nextButton->object().get<ui::Box>()->screenRect().size().y / 3)
            << "a bar the shape of the button";
        EXPECT_GT(screen.nextWaitFill->fillAmount, lastFill) << waited << " s into the win: the bar stood still";
        lastFill = screen.nextWaitFill->fillAmount;
    }
    EXPECT_GT(waits, 5);
    ASSERT_TRUE(screen.nextButton->object().isActiveInTree());
    EXPECT_GT(lastFill, 0.8f) << "the bar was far from full as the button came";
    EXPECT_FALSE(screen.nextWait->isActiveInTree()) << "the bar stayed under the button";
    const Rect button = screen.nextButton->object().get<ui::Box>()->screenRect();
    const Rect bar = screen.nextWait->get<ui::Box>()->screenRect();
    EXPECT_LT(glm::distance(bar.centre(), button.centre()), 1.0f);
}

// Won, the card is up whole early in the dark, and from then the count under it goes down at once: a card that came
// up over the whole of the dark sat washed out while READY IN 2 stood still.
TEST_F(HouseEscape, TheWinsCountGoesDownFromWhenItsCardReads) {
    open();
    ASSERT_EQ(play("pilot 120")["result"].asText(), "win");
    const WinScreen& screen = *UIManager::instance->findScreen<WinScreen>(ScreenName::Win);
    constexpr float kStep = 0.05f;
    std::optional<float> wholeAt, changedAt;
    std::string firstCount;
    float waited = 0;
    for (; waited < 8 && !screen.nextButton->object().isActiveInTree(); waited += kStep) {
        play(fmt::format("wait {}", kStep));
        if (!screen.object().isActiveInTree()) continue;
        if (!wholeAt && screen.reward->alpha >= 0.99f) {
            wholeAt = waited;
            firstCount = screen.nextWaitLine->text;
        }
        if (wholeAt && !changedAt && screen.nextWaitLine->text != firstCount) changedAt = waited;
    }
    ASSERT_TRUE(screen.nextButton->object().isActiveInTree());
    ASSERT_TRUE(wholeAt && changedAt);
    EXPECT_LE(*wholeAt, waited - 1.2f) << "the card read whole only as the button came";
    EXPECT_LE(*changedAt - *wholeAt, 1.0f) << firstCount << " stood still under the whole card";
}

// Won after the stalker came, the card says that the player got away from it, not only that the key let them out;
// the next round, won with it never come, says that the key let them out before it came.
TEST_F(HouseEscape, TheWinSaysThePlayerGotAwayFromTheStalkerWhereItCame) {
    open();
    const WinScreen& screen = *UIManager::instance->findScreen<WinScreen>(ScreenName::Win);
    Stalker& stalker = *game().agent;
    stalker.switchTo(*stalker.chaseState);
    play("wait 0.1");
    stalkerBackToIdle();
    game().onWin();
    play("wait 7");
    EXPECT_EQ(screen.whyLine->text, "YOU GOT AWAY FROM IT, AND THE KEY LET YOU OUT!");
    play("tap next; wait 1");
    ASSERT_TRUE(LevelLife::instance->isPlaying());
    stalker.idleState->idleFor = 100;
    game().onWin();
    play("wait 7");
    EXPECT_EQ(screen.whyLine->text, "THE KEY LET YOU OUT BEFORE THE BEAR CAME!");
}

// While the stalker keeps out of sight with its coming far off, the corner says that it is in the house and will
// come, the guide box quiet; once the lamps go down for its coming, and while it is out, the line and its arrow say it
// instead.
TEST_F(HouseEscape, TheCornerSaysTheStalkerIsInTheHouseTillItsComingIsForetold) {
    open();
    PlayScreen& screen = playScreen();
    Stalker& stalker = *game().agent;
    stalker.idleState->idleFor = 100;
    play("wait 3");
    ASSERT_TRUE(screen.narrator->object().isActive());
    EXPECT_FALSE(screen.stalkerAbout->isActiveInTree()) << "beside the guide box as it speaks";
    screen.narrator->deactivate();
    struct Case {
        float idleFor;
        bool isTold;
    };
    for (const Case& one : {Case{100, true}, Case{PlayScreen::kWarnSeconds + HouseLights::kDimmingSeconds - 1, false},
                            Case{PlayScreen::kWarnSeconds - 1, false}}) {
        stalker.switchTo(*stalker.idleState);
        stalker.idleState->idleFor = one.idleFor;
        play("wait 0.1");
        EXPECT_EQ(screen.stalkerAbout->isActiveInTree(), one.isTold) << one.idleFor << " s before it comes";
    }
    stalker.switchTo(*stalker.chaseState);
    stalker.chaseState->untilGone = stalker.chaseState->untilStrike = 100;
    play("wait 0.1");
    EXPECT_FALSE(screen.stalkerAbout->isActiveInTree()) << "told as lurking while it is after the player";
}

// The stalker is the one bear in the house: a teddy holding the rounds' balloons in the bedroom, stood in view under
// the first words that name the orange bear, was taken for it. The balloons stand by a toy of another kind.
TEST_F(HouseEscape, NoFigureInTheHouseButTheStalkerIsABear) {
    open();
    std::vector<std::string> bears;
    const std::function<void(const Object&)> look = [&](const Object& object) {
        if (object.name == kit::props::teddy.name && !object.isWithin(game().agent->object())) {
            bears.push_back(object.path());
        }
        for (const Object* child : object.childView()) look(*child);
    };
    look(game().object());
    EXPECT_TRUE(bears.empty()) << fmt::format("{}", fmt::join(bears, ", "));
    // The bunch still stands by its holder in the bedroom's corner.
    const RoundKeepsakes& keepsakes = *game().object().getAllInChildren<RoundKeepsakes>().front();
    const Ref<Object> drum = game().houseScene->object().findBelow(kit::props::drum.name);
    ASSERT_TRUE(drum);
    EXPECT_LT(glm::distance(maths::flat(drum->position()), maths::flat(keepsakes.tokens.front()->position())), 1.5f);
}

// Each round begins in a night of its own, and with one more balloon tied by the drum for each round escaped before
// it; won, the ending keeps the night and the balloons of the round escaped, and the next round brings its own, where
// every round looked the same walk.
TEST_F(HouseEscape, EachRoundBeginsInANightOfItsOwnAndWithABalloonForEveryRoundEscaped) {
    open();
    const HouseLights& lights = *game().object().getAllInChildren<HouseLights>().front();
    ASSERT_GE(lights.nights.size(), 4U);
    const auto balloons = [] {
        const auto& tokens = game().object().getAllInChildren<RoundKeepsakes>().front()->tokens;
        return std::ranges::count_if(tokens, [](const Ref<Object>& token) { return token->isActiveInTree(); });
    };
    const auto haze = [&] { return lights.night->fog.colour; };
    std::vector<Colour> hazes;
    for (int round = 1; round <= 6; ++round) {
        ASSERT_TRUE(LevelLife::instance->isPlaying()) << "round " << round;
        EXPECT_EQ(lights.nightIndex(), lights.nightOf(round)) << "round " << round;
        EXPECT_EQ(balloons(), round - 1) << "round " << round;
        if (!hazes.empty()) {
            // Inside, the night's hue is only a touch on the haze, so that the rooms keep their colours.
            EXPECT_GT(difference(haze(), hazes.back()), 0.02f) << "round " << round << " in the last round's night";
        }
        hazes.push_back(haze());
        game().agent->idleState->idleFor = 100;
        game().onWin();
        play("wait 2");
        EXPECT_EQ(haze(), hazes.back()) << "the ending of round " << round << " in the next round's night";
        EXPECT_EQ(balloons(), round - 1) << "the ending of round " << round;
        play("wait 5; tap next; wait 1");
    }
    // Past the last night, the second comes round again: only the first round's is its own alone.
    EXPECT_EQ(lights.nightOf(static_cast<int>(lights.nights.size()) + 1), 1U);
}

// A full bunch of balloons keeps out of every doorway and the walk through it: the later ones, tied further out along
// the bedroom's walls, stood before the hall's door, and one who went for it walked into a balloon filling the view.
TEST_F(HouseEscape, AFullBunchOfBalloonsKeepsOutOfTheDoorways) {
    open(10);
    const auto& tokens = game().object().getAllInChildren<RoundKeepsakes>().front()->tokens;
    ASSERT_TRUE(std::ranges::all_of(tokens, [](const Ref<Object>& token) { return token->isActiveInTree(); }));
    // The doorway and the last steps up to it, with the room a balloon takes: the fifth, 2.6 m off the hall's door,
    // filled half the view of one stood before it.
    constexpr float kDoorwaysReach = 2.75f;
    int doors = 0;
    for (const Ref<Usable>& thing : game().houseScene->usables) {
        if (!thing->object().get<Door>()) continue;
        ++doors;
        const Vec3 doorway = maths::flat(thing->object().position());
        for (const Ref<Object>& balloon : tokens) {
            const float off = glm::distance(doorway, maths::flat(balloon->position()));
            EXPECT_GE(off, kDoorwaysReach) << "balloon " << (&balloon - tokens.data()) << " " << off
                                           << " m from the door " << thing->object().path();
        }
    }
    EXPECT_GE(doors, 4);
}

// Past the balloons there are, the rounds escaped beyond them are counted over the bunch, where the room of round eight
// looked as round seven's.
TEST_F(HouseEscape, EveryRoundEscapedShowsPastTheLastBalloon) {
    const auto keepsakes = []() -> const RoundKeepsakes& {
        return *game().object().getAllInChildren<RoundKeepsakes>().front();
    };
    const auto shown = [&] {
        const auto balloons =
            std::ranges::count_if(keepsakes().tokens, [](const Ref<Object>& token) { return token->isActiveInTree(); });
        const ui::Label& tag = *keepsakes().beyond;
        return fmt::format("{} {}", balloons, tag.object().isActiveInTree() ? tag.text : "");
    };
    open();
    ASSERT_EQ(keepsakes().tokens.size(), 6U);
    for (const auto& [round, expected] : {std::pair(1, "0 "), {7, "6 "}, {8, "6 +1"}, {12, "6 +5"}, {7, "6 "}}) {
        play(fmt::format("set level_ax int {}", round));
        game().replay();
        play("wait 0.5");
        EXPECT_EQ(shown(), expected) << "round " << round;
    }
}

// On the small screen the count of the rounds past the balloons stands whole among them and clear of the corner pieces
// from the round's starting view, tipped down as the last round ended, and wherever the bunch is seen across the
// bedroom: over their heads it stood half off the top edge as the round began, and ran into the round's number.
TEST_F(HouseEscape, OnASmallScreenTheBalloonsCountStandsWholeAndOffTheCorners) {
    play(R"(device {"screen":[960,540]})");
    open(10);
    const auto tag = [] { return game().object().getAllInChildren<RoundKeepsakes>().front()->beyond; };
    const Camera& eye = *player().eyeCamera->get<Camera>();
    const Vec2 size = funfair::Screen::size();
    const auto checkWhole = [&](const std::string& view) {
        const Vec3 middle = tag()->object().position();
        const Vec3 seen = eye.worldToScreen(middle);
        if (!tag()->object().isActiveInTree() || seen.z <= 0 || seen.x < 0 || seen.x > size.x || seen.y < 0 ||
            seen.y > size.y)
            return false;
        const std::vector<Rect> corners = cornerPieces();
        // Its letters' corners, for a count of two figures about 0.42 high.
        for (const Vec3& corner : {Vec3(-0.3f, -0.25f, -0.3f), Vec3(0.3f, 0.25f, 0.3f), Vec3(-0.3f, 0.25f, -0.3f),
                                   Vec3(0.3f, -0.25f, 0.3f)}) {
            const Vec3 at = eye.worldToScreen(middle + corner);
            EXPECT_TRUE(at.z > 0 && at.x > 0 && at.x < size.x && at.y > 0 && at.y < size.y)
                << view << fmt::format(": a corner of the count at {:.0f}, {:.0f}", at.x, at.y);
            for (const Rect& piece : corners) {
                EXPECT_FALSE(piece.contains(Vec2(at)))
                    << view << fmt::format(": under a corner piece at {:.0f}, {:.0f}", at.x, at.y);
            }
        }
        return true;
    };
    // Round ten escaped facing the bunch from where the rounds begin, looking down: the way of looking carries over
    // into the next.
    standAtTheStart();
    face(tag()->object().position());
    player().lookAngles.x = 22;
    play("wait 0.1");
    game().agent->idleState->idleFor = 100;
    game().onWin();
    play("wait 7; tap next");
    int starting = 0;
    for (int step = 0; step < 40; ++step) {
        play("wait 0.25");
        if (checkWhole(fmt::format("{:.2f} s into the round", 0.25f * static_cast<float>(step + 1)))) ++starting;
    }
    EXPECT_GT(starting, 20) << "the count out of the round's starting view";
    const Vec3 middle = tag()->object().position();
    int seen = 0;
    const float floor = house().startSpot->position().y;
    for (const float out : {2.5f, 4.0f, 5.5f}) {
        for (const float aside : {-1.2f, 0.0f, 1.2f}) {
            const Vec3 from(middle.x + out + aside, floor, middle.z + out - aside);
            player().object().setPosition(from);
            face(middle);
            player().lookAngles.x = 0;
            play("wait 0.3");
            if (checkWhole(fmt::format("{} out, {} aside", out, aside))) ++seen;
        }
    }
    EXPECT_GT(seen, 3);
}

// The locked exit's words end once the key is taken: the guide box never says it is locked while the line below
// tells the player to open it.
TEST_F(HouseEscape, TheLockedExitsWordsEndOnceTheKeyIsInHand) {
    open();
    game().agent->idleState->idleFor = 100;
    const ui::Label& guide = *playScreen().narrator->lineLabel;
    const auto saysLocked = [&] {
        return guide.object().isActiveInTree() &&
               (guide.text.starts_with("IT'S") || guide.text.starts_with("I NEED TO FIND"));
    };
    VictoryDoor& exit = *all<VictoryDoor>().front();
    exit.useBy(&player());
    play("wait 0.5");
    ASSERT_TRUE(saysLocked()) << "the locked exit said nothing";
    player().equip(*house().mainKey);
    for (int step = 0; step < 20; ++step) {
        play("wait 0.25");
        EXPECT_FALSE(saysLocked()) << guide.text << " at " << step;
    }
}

// Come near the door that the way goes through, a little off to its side, its plaque rises under the corner pieces;
// then the name shows again on the screen over the door, whole and clear of them, and the plaque is not drawn. With the
// door itself under the corner pieces, the name does not show at all: slid aside off it, it stood over the wall. A
// door's plaque that is not the way is not drawn either, its name shown again only while it is the only one in sight.
// Read in the open, there is no copy.
TEST_F(HouseEscape, TheWaysPlaqueUnderACornerPieceShowsAgainClearOfIt) {
    open(1);
    game().agent->idleState->idleFor = 1000;
    const PlayScreen& screen = playScreen();
    for (int step = 0; step < 60 && screen.narrator->object().isActive(); ++step) play("wait 0.5");
    // The key in hand: the way out goes through the door nearest the start.
    player().equip(*house().mainKey);
    Door& door = doorNearestTheStart();
    const Vec3 at = door.object().position();
    const Vec3 back = maths::normalised(maths::flat(house().startSpot->position() - at));
    const Vec3 side(back.z, 0, -back.x);
    const auto standAndLook = [&](float off, float turn) {
        player().object().setPosition(at + back * off);
        face(at + side * turn + Vec3(0, 0.6f, 0));
        player().lookAngles.x = -4;
        play("wait 0.3");
    };
    const Rect whole{Vec2(0), funfair::Screen::size()};
    standAndLook(2.2f, 0.4f);
    ASSERT_TRUE(WayTrail::instance->leadsThrough(door.object()));
    ASSERT_TRUE(screen.wayPlaque->object().isActiveInTree()) << "the way's plaque under the corner, and no copy";
    EXPECT_EQ(screen.wayPlaqueName->text, "HALL");
    const Rect copy = screen.wayPlaque->screenRect();
    EXPECT_EQ(whole.intersection(copy), copy) << "the copy cut by the screen's edge";
    for (const Rect& corner : cornerPieces()) EXPECT_FALSE(corner.overlaps(copy)) << "the copy under a corner piece";
    // Read once: the plaque itself, whose ends peeked out past the corner piece over the copy, is not drawn meanwhile,
    // and the door's other plaques are.
    const auto plaqueAlpha = [&](bool isReadHere) {
        const Vec3 eye = player().eyeCamera->position();
        constexpr float kByTheDoor = 3;
        for (const Ref<ui::Canvas>& plaque : house().object().getAllInChildren<ui::Canvas>()) {
            const Object& board = plaque->object();
            if (board.name != "RoomPlaque" || glm::distance(board.position(), at) > kByTheDoor) continue;
            const bool isHere = board.parent()->toLocal(eye).z * board.localPosition().z > 0;
            if (isHere != isReadHere) continue;
            float alpha = -1;
            ui::walkBoxes(*plaque, [&](ui::Box& box, const ui::Inherited& state) {
                if (box.object().get<ui::Label>()) alpha = state.alpha;
            });
            return alpha;
        }
        return -2.0f;
    };
    ASSERT_GE(plaqueAlpha(true), 0) << "no plaque over the door";
    EXPECT_LT(plaqueAlpha(true), 0.01f) << "the plaque drawn beside its copy";
    // Further aside, the door under the corner pieces and the buttons: no name stands beside them, over the wall.
    standAndLook(2.6f, 1.4f);
    EXPECT_FALSE(screen.wayPlaque->object().isActiveInTree()) << "a copy off its door, by the corner pieces";
    EXPECT_LT(plaqueAlpha(true), 0.01f) << "the plaque drawn cut under the corner pieces";
    // Squarely before it, a few steps off, the plaque is read in the open.
    standAndLook(3.5f, 0);
    EXPECT_FALSE(screen.wayPlaque->object().isActiveInTree()) << "a copy of a plaque read in the open";
    EXPECT_GT(plaqueAlpha(true), 0.99f) << "the plaque gone, read in the open";
    // Without the key, in the first round, the key lies in this room: the door is not the way.
    player().dropItem();
    house().mainKey->object().setPosition(house().keySpots.front()->position());
    standAndLook(2.6f, 1.4f);
    ASSERT_FALSE(WayTrail::instance->leadsThrough(door.object()));
    EXPECT_LT(plaqueAlpha(true), 0.01f) << "a plaque off the way drawn under a corner piece";
    // Off the way, its name shows again only where it is the only one in sight, lest it crowd the way's.
    EXPECT_EQ(screen.wayPlaque->object().isActiveInTree(), plaquesSeen().size() == 1);
    if (screen.wayPlaque->object().isActiveInTree()) {
        EXPECT_EQ(screen.wayPlaqueName->text, "HALL");
        for (const Rect& corner : cornerPieces()) EXPECT_FALSE(corner.overlaps(screen.wayPlaque->screenRect()));
    }
}

// On the small screen, a door's plaque that the HUD covers even in part, or that the top edge cuts, is not drawn: HALL
// read HA behind the key's place. Its name shows again for the way's door, or for the only name in sight, as its door's
// own sign or not at all: right over the middle of the door's visible part, with room between it and the corner pieces
// and the buttons, never over another door's sign or the EXIT board. Put under the piece that covered it, KITCHEN stood
// against the route card; put at the middle of the top edge, KITCHEN read as the room one stood in; slid aside off its
// door to keep between the corner pieces, HALL stood over the home button with a sliver of its door at the edge under
// it, or over the wall beside a door under the key's place, and LIVING ROOM ran into the round's number.
TEST_F(HouseEscape, OnASmallScreenNoDoorsNameShowsCutAndItsCopyStandsOverItsDoorClearOfTheHud) {
    int covered = 0;
    int copied = 0;
    int inTheMiddle = 0;
    everyPlaqueSeenOnTheSmallScreen({-1.6f, -1.2f, 0, 1.2f, 1.6f}, {-4, 0, 8}, [&](const std::string& where) {
        const PlayScreen& screen = playScreen();
        const Vec2 size = funfair::Screen::size();
        std::vector<Rect> hud = cornerPieces();
        std::ranges::copy(buttonsShown(), std::back_inserter(hud));
        const std::vector<PlaqueSeen> seen = plaquesSeen();
        std::optional<PlaqueSeen> due;
        for (const PlaqueSeen& plaque : seen) {
            const bool isCovered = plaque.drawn.max.y > size.y || std::ranges::any_of(hud, [&](const Rect& piece) {
                                       return piece.overlaps(plaque.drawn);
                                   });
            if (!isCovered) continue;
            ++covered;
            EXPECT_LT(plaque.alpha, 0.01f) << where << ": a plaque drawn cut by the HUD or the top edge";
            if ((plaque.isOnTheWay || seen.size() == 1) && plaque.doorSeen && !due) due = plaque;
        }
        const std::optional<Rect> exit = screenRectOf(house().exitBoard->object(), *player().eyeCamera->get<Camera>());
        if (!screen.wayPlaque->object().isActiveInTree()) {
            // A door seen whole in the middle of the screen, clear of the corner pieces, with no other sign in the
            // picture for its name to cover: the name is not lost.
            const bool isExitSeen = exit && exit->overlaps(Rect{Vec2(0), size});
            const bool isInTheMiddle =
                due && due->doorSeen->min.x > size.x * 0.3f && due->doorSeen->max.x < size.x * 0.7f;
            EXPECT_FALSE(isInTheMiddle && seen.size() == 1 && !isExitSeen) << where << ": a name lost, not read again";
            return;
        }
        ++copied;
        ASSERT_TRUE(due) << where << ": a name shown again with its door out of sight";
        const Rect copy = screen.wayPlaque->screenRect();
        const Rect door = *due->doorSeen;
        EXPECT_TRUE(copy.min.x >= 0 && copy.min.y >= 0 && copy.max.x <= size.x && copy.max.y <= size.y) << where;
        for (const Rect& piece : hud) {
            EXPECT_FALSE(piece.overlaps(copy.grown(PlayScreen::kWayPlaqueGap))) << where << ": the copy crowds the HUD";
        }
        // Nor over or under a corner piece, whose name it read as: HALL over the home button.
        for (const Rect& corner : cornerPieces()) {
            EXPECT_FALSE(corner.max.x > copy.min.x && corner.min.x < copy.max.x)
                << where << ": the copy by a corner piece";
        }
        // Over its door: across its middle as seen, the door wider than half the copy, and standing on its top.
        EXPECT_NEAR(copy.centre().x, door.centre().x, 1) << where << ": the copy off its door";
        EXPECT_GE(door.size().x, copy.size().x / 2) << where << ": the copy over a sliver of its door";
        EXPECT_GE(copy.min.y, door.min.y) << where << ": the copy under its door's foot";
        EXPECT_LE(copy.min.y, door.max.y + 1) << where << ": the copy off over its door's top";
        if (door.min.x > size.x * 0.3f && door.max.x < size.x * 0.7f) ++inTheMiddle;
        for (const PlaqueSeen& plaque : seen) {
            if (plaque.drawn != due->drawn) {
                EXPECT_FALSE(plaque.drawn.overlaps(copy)) << where << ": over another's sign";
            }
        }
        if (exit) {
            EXPECT_FALSE(exit->intersection(Rect{Vec2(0), size}).overlaps(copy)) << where << ": over EXIT";
        }
    });
    EXPECT_GT(covered, 8);
    EXPECT_GT(copied, 3);
    EXPECT_GT(inTheMiddle, 0) << "the copy never stood over a door in the middle of the view";
}

// On the small screen, the way's sign at the side keeps off the doors' signs, the plaques and the EXIT board, as seen:
// KEY: TURN LEFT stood over the EXIT board's cut end at the left edge. Asked from before every door, turned towards
// either edge, and from about the rooms with the doors open, turned all round.
TEST_F(HouseEscape, TheWaysSignKeepsOffTheDoorsSigns) {
    int pointed = 0;
    int bySigns = 0;
    const auto shownRects = [](const kit::EdgeMarkers& markers) {
        std::vector<Rect> shown;
        for (const Ref<ui::Box>& arrow : markers.arrows) {
            if (arrow && arrow->object().isActiveInTree()) shown.push_back(arrow->screenRect());
        }
        for (const Ref<ui::Label>& words : markers.object().getAllInChildren<ui::Label>()) {
            if (!words->text.empty()) shown.push_back(words->object().get<ui::Box>()->screenRect());
        }
        return shown;
    };
    play(R"(device {"screen":[960,540]})");
    open(1);
    game().agent->idleState->idleFor = 1000;
    for (int step = 0; step < 60 && playScreen().narrator->object().isActive(); ++step) play("wait 0.5");
    // Before every door, its signs turned towards an edge, where the way's sign stands.
    for (Door* door : all<Door>()) {
        const Vec3 at = door->object().position();
        for (const float sign : {-1.0f, 1.0f}) {
            const Vec3 back = door->object().forward() * sign;
            for (const float off : {2.4f, 4.0f}) {
                for (float turn = -50; turn <= 50; turn += 5) {
                    player().object().setPosition(at + back * off);
                    face(at + Vec3(0, 1.8f, 0));
                    player().lookAngles.y += turn;
                    play("wait 0.2");
                    const kit::EdgeMarkers& way = wayArrows();
                    if (!way.isPointing()) continue;
                    ++pointed;
                    const std::vector<Rect> signs = playScreen().signsInSight();
                    if (!signs.empty()) ++bySigns;
                    const std::string where =
                        fmt::format("{} side {} {} m off turned {}", door->object().name, sign, off, turn);
                    for (const Rect& part : shownRects(way)) {
                        for (const Rect& drawn : signs) {
                            EXPECT_FALSE(part.overlaps(drawn)) << where << ": the way's sign over a door's sign";
                        }
                    }
                }
            }
        }
    }
    // And from about the rooms, the doors open, turned all round, where the EXIT board and far plaques show down the
    // hall: there the edge may have no room clear of them beside the stick and the home button, and the sign keeps to
    // its edge, where it covers the least of them, rather than step in off them into the middle of the view. That
    // is seldom.
    for (Door* door : all<Door>()) {
        if (!dynamic_cast<VictoryDoor*>(door) && !door->isOpen) door->useBy(&player());
    }
    play("wait 1");
    std::vector<Vec3> spots{house().startSpot->position()};
    for (const Ref<Object>& spot : house().keySpots) spots.push_back(spot->position());
    int farBySigns = 0, overSigns = 0;
    const float width = funfair::Screen::size().x;
    for (const Vec3& spot : spots) {
        for (float turn = 0; turn < 360; turn += 10) {
            player().object().setPosition(spot);
            player().lookAngles = {0, turn, 0};
            play("wait 0.2");
            const kit::EdgeMarkers& way = wayArrows();
            if (!way.isPointing()) continue;
            ++pointed;
            const std::vector<Rect> signs = playScreen().signsInSight();
            if (signs.empty()) continue;
            ++bySigns;
            ++farBySigns;
            const std::string where = fmt::format("at {},{} turned {}", spot.x, spot.z, turn);
            for (const Ref<ui::Box>& arrow : way.arrows) {
                if (!arrow->object().isActiveInTree()) continue;
                const float x = arrow->screenRect().centre().x;
                EXPECT_TRUE(x < way.size || x > width - way.size) << where << ": stepped in off the edge";
            }
            const std::vector<Rect> parts = shownRects(way);
            if (std::ranges::any_of(parts, [&](const Rect& part) {
                    return std::ranges::any_of(signs, [&](const Rect& drawn) { return part.overlaps(drawn); });
                })) {
                ++overSigns;
            }
        }
    }
    EXPECT_GT(farBySigns, 8);
    EXPECT_LE(overSigns * 8, farBySigns) << "the way's sign stood over a door's sign where it could have kept off";
    EXPECT_GT(pointed, 4);
    EXPECT_GT(bySigns, 2);
}

// On the small screen, key in hand, as the stalker is about to come, turned all round along the walk: its arrow stands
// at the edge that it points through, or in from it by no more than its own size, where RIGHT: IT COMES stood in the
// middle of the view, off the key in the hand and the line; and its words and the line stand well apart, where BEHIND:
// IT COMES stood just off the line's end and read as one with it.
TEST_F(HouseEscape, TheStalkersArrowStandsAtItsEdgeAndApartFromTheLine) {
    play(R"(device {"screen":[960,540]})");
    holdTheKeyAfterTheStalkersLesson();
    const Vec2 screen = funfair::Screen::size();
    const kit::EdgeMarkers& markers = stalkerArrows();
    int pointed = 0, withTheLine = 0;
    const std::vector<Vec3> stands = standsAlongTheWalk();
    for (std::size_t stand = 0; stand < stands.size(); stand += 2) {
        standWithItAboutToCome(stands[stand], 0.6f);
        for (float turn = 0; turn < 360; turn += 30) {
            player().lookAngles = {0, turn, 0};
            play("wait 0.3");
            const std::string words = stalkerArrowWords();
            const std::string where = fmt::format("stand {} turned {}: {}", stand, turn, words);
            for (const Ref<ui::Box>& arrow : markers.arrows) {
                if (!arrow->object().isActiveInTree()) continue;
                ++pointed;
                const Vec2 at = arrow->screenRect().centre();
                const float fromEdge = words.find("LEFT") != std::string::npos     ? at.x
                                       : words.find("RIGHT") != std::string::npos  ? screen.x - at.x
                                       : words.find("BEHIND") != std::string::npos ? at.y
                                                                                   : screen.y - at.y;
                EXPECT_LE(fromEdge, markers.size * 1.6f) << where << ": stepped in off its edge";
            }
            if (!playScreen().warningStrip->isActiveInTree()) continue;
            const Rect line = playScreen().warningStrip->get<ui::Box>()->screenRect();
            for (const Ref<ui::Image>& backing : markers.captionBackings()) {
                if (!backing || !backing->object().isActiveInTree()) continue;
                ++withTheLine;
                EXPECT_FALSE(backing->box().screenRect().overlaps(line.grown(PlayScreen::kLineRoomFromArrow * 0.75f)))
                    << where << ": its words run into the line, " << playScreen().warning->text;
            }
        }
    }
    EXPECT_GT(pointed, 20);
    EXPECT_GT(withTheLine, 20);
}

// On the small screen, as the view frames the way out with its EXIT sign under the home button in the corner, the
// button gives way, faint, so that the word reads through it; framed clear of it, the button is whole.
TEST_F(HouseEscape, TheHomeButtonGivesWayOverTheExitSign) {
    openOnTheSmallScreenWithTheGuideDone(1);
    const Object& board = house().exitBoard->object();
    const Vec3 out = maths::normalised(maths::flat(board.parent()->forward() * board.localPosition().z));
    const Rect home = ShellUi::instance->homeButton->box().screenRect();
    const Ref<ui::Group> fade = ShellUi::instance->homeButton->object().get<ui::Group>();
    int under = 0;
    int clear = 0;
    for (const float turn : {0.0f, 15.0f, 25.0f, 32.0f}) {
        for (const float pitch : {0.0f, -8.0f, -16.0f}) {
            player().object().setPosition(board.position() + out * 2.6f -
                                          Vec3(0, board.position().y - house().startSpot->position().y, 0));
            face(board.position());
            player().lookAngles += Vec3(pitch, turn, 0);
            play("wait 0.6");
            const std::optional<Rect> sign = screenRectOf(board, *player().eyeCamera->get<Camera>());
            if (!sign) continue;
            const float alpha = fade ? fade->alpha : 1.0f;
            const std::string where = fmt::format("turned {} and up {}", turn, -pitch);
            if (sign->overlaps(home)) {
                ++under;
                EXPECT_LT(alpha, 0.5f) << where << ": the home button stands whole over EXIT";
            } else {
                ++clear;
                EXPECT_GT(alpha, 0.99f) << where << ": the home button faint away from the sign";
            }
        }
    }
    EXPECT_GT(under, 0) << "the sign never came under the home button";
    EXPECT_GT(clear, 0);
}

// OPEN shows with the dot on a door and also just beside it: while it shows, a gold frame stands round the door it
// opens, so that the dot and the button agree on which door. The frame outlines the door as it is seen: shut, the leaf
// as much as the wall beside the doorway lets through from a slant (round the whole leaf, it stood over that wall, off
// to one side of the door); open, the doorway (round the swung leaf, it stood over the wall the leaf lay behind). It
// never shows with the door out of sight. Asked of every door from both sides, straight on and from a slant, at the
// small screen's size: every ray through the frame meets the door or passes through its doorway, and every ray that
// meets the shut leaf passes through the frame.
TEST_F(HouseEscape, TheDoorThatOpenOpensIsFramedAsItIsSeenWhileItsButtonShows) {
    openOnTheSmallScreenWithTheKeyInHand();
    const Camera& eye = *player().eyeCamera->get<Camera>();
    const PlayScreen& screen = playScreen();
    const QueryFilter sight = QueryFilter(screen.sightLayers).solidOnly();
    // Kept inside the screen, the frame stands a little in from its edges.
    const Rect view = Rect{Vec2(0), funfair::Screen::size()}.grown(-PlayScreen::kDoorOutlineGap - 2);
    int framed = 0;
    int beside = 0;
    for (Door* door : all<Door>()) {
        for (const bool isOpened : {false, true}) {
            // The way out, opened, ends the round.
            if (isOpened && dynamic_cast<VictoryDoor*>(door)) continue;
            for (const float sign : {-1.0f, 1.0f}) {
                for (const float aside : {0.0f, 0.9f, 1.5f}) {
                    const Vec3 at = door->object().position();
                    const Vec3 back = door->object().forward() * sign;
                    const Vec3 across(back.z, 0, -back.x);
                    player().object().setPosition(at + back * 1.3f + across * aside);
                    face(at + Vec3(0, 1.2f, 0));
                    play("wait 0.2");
                    if (isOpened != door->isOpen) {
                        door->useBy(&player());
                        play("wait 1");
                    }
                    for (float turn = -60; turn <= 60; turn += 10) {
                        face(at + Vec3(0, 1.2f, 0));
                        player().lookAngles.y += turn;
                        play("wait 0.1");
                        const std::string where = fmt::format("{} {} side {} aside {} turned {}", door->object().name,
                                                              isOpened ? "open" : "shut", sign, aside, turn);
                        if (!screen.doorOutline->object().isActiveInTree()) continue;
                        ASSERT_TRUE(player().useControl->object().isActiveInTree()) << where;
                        if (player().useShownFor.get() != static_cast<Usable*>(door)) continue;
                        ++framed;
                        const auto met = physics::raycast(
                            {player().eyeCamera->position(), player().eyeCamera->forward()}, 10, player().reachLayers);
                        if (!met || !met->object().isWithin(door->object())) ++beside;
                        const Rect frame = screen.doorOutline->screenRect();
                        // A doorway seen from a slant is a slanted shape in the picture, and the frame square round
                        // it: a little of the wall shows in its corners, never more.
                        const int overWall = raysThroughTheFrameBeforeTheDoor(*door);
                        EXPECT_LE(overWall, 81 / 8)
                            << where << ": the frame stands over the wall beside the door at " << overWall << " of 81";
                        if (isOpened) continue;
                        for (int i = 0; i <= 24; ++i) {
                            for (int j = 0; j <= 14; ++j) {
                                const Vec2 point = view.min + view.size() * Vec2(i / 24.0f, j / 14.0f);
                                const auto hit = physics::raycast(eye.screenPointToRay(point), 30, sight);
                                if (!hit || !hit->object().isWithin(*door->door) || !showsTheLeafAt(*door, point))
                                    continue;
                                EXPECT_TRUE(frame.grown(4).contains(point))
                                    << where << ": the leaf shows outside the frame at " << point.x << "," << point.y;
                            }
                        }
                    }
                }
            }
            if (door->isOpen) {
                door->useBy(&player());
                play("wait 1");
            }
        }
    }
    EXPECT_GT(framed, 40);
    EXPECT_GT(beside, 0) << "OPEN never showed with the dot beside the door";
}

// Seen past the end of a wall that stands nearer, a door shows as a sliver beside it: the gold frame, round the leaf as
// far as its own doorway lets it show, stood mostly over that nearer wall, round a door hardly to be seen. Stood off
// every door on both sides, across the room from it and along its wall, and looking at it and past it: wherever the
// frame shows, most rays through it meet the door or pass through its doorway.
TEST_F(HouseEscape, TheDoorsFrameShowsOnlyRoundADoorMostlySeen) {
    openOnTheSmallScreenWithTheKeyInHand();
    const PlayScreen& screen = playScreen();
    const float floor = house().startSpot->position().y;
    int framed = 0;
    for (Door* door : all<Door>()) {
        for (const float sign : {-1.0f, 1.0f}) {
            const Vec3 at = door->object().position();
            const Vec3 back = door->object().forward() * sign;
            const Vec3 across(back.z, 0, -back.x);
            for (const float off : {0.8f, 1.3f, 2.0f, 3.0f}) {
                for (const float aside : {-3.0f, -2.2f, -1.6f, -1.1f, 1.1f, 1.6f, 2.2f, 3.0f}) {
                    const Vec3 stand = at + back * off + across * aside;
                    const std::optional<Room> room = roomAt(stand), doorSide = roomAt(at + back * 1.5f);
                    if (!room || !doorSide || room->name != doorSide->name) continue;
                    player().object().setPosition({stand.x, floor, stand.z});
                    for (float turn = -30; turn <= 30; turn += 10) {
                        face(at + Vec3(0, 1.2f, 0));
                        player().lookAngles.y += turn;
                        play("wait 0.1");
                        if (!screen.doorOutline->object().isActiveInTree()) continue;
                        if (player().useShownFor.get() != static_cast<Usable*>(door)) continue;
                        ++framed;
                        const int overOther = raysThroughTheFrameBeforeTheDoor(*door);
                        EXPECT_LE(overOther, 81 / 2)
                            << door->object().name << " side " << sign << " off " << off << " aside " << aside
                            << " turned " << turn << ": the frame stands over what is before the door at " << overOther
                            << " of 81";
                        // Nor does either side of it stand over a nearer wall that the door is glimpsed past.
                        for (const int side : {0, 8}) {
                            EXPECT_LE(raysThroughTheFrameBeforeTheDoor(*door, side), 9 / 2)
                                << door->object().name << " side " << sign << " off " << off << " aside " << aside
                                << " turned " << turn << ": the frame's " << (side == 0 ? "left" : "right")
                                << " side stands over what is before the door";
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(framed, 20);
}

// The gold frame stays round the doorway while the leaf swings, open or shut: round the swinging leaf it slid off the
// doorway with it, over the wall. Come so near that the door runs past the top edge, it fills the view and shows no
// frame, which ran along the top edge under the corner pieces and the guide box, a border round the screen.
TEST_F(HouseEscape, TheDoorsFrameStaysRoundTheDoorwayAsTheLeafSwingsAndGoesWhereTheDoorFillsTheView) {
    openOnTheSmallScreenWithTheKeyInHand();
    const PlayScreen& screen = playScreen();
    const Camera& eye = *player().eyeCamera->get<Camera>();
    const Vec2 size = funfair::Screen::size();
    int swung = 0, filling = 0;
    for (Door* door : all<Door>()) {
        if (dynamic_cast<VictoryDoor*>(door)) continue;
        for (const float sign : {-1.0f, 1.0f}) {
            for (const float distance : {0.7f, 1.6f, 2.2f}) {
                const Vec3 at = door->object().position();
                const Vec3 back = door->object().forward() * sign;
                player().object().setPosition(at + back * distance);
                face(at + Vec3(0, 1.2f, 0));
                play("wait 0.2");
                if (player().useShownFor.get() != static_cast<Usable*>(door)) continue;
                const std::string where = fmt::format("{} side {} {} m off", door->object().name, sign, distance);
                if (const std::optional<Rect> seen = screen.doorSeenAt(*door); seen && seen->max.y >= size.y - 1) {
                    ++filling;
                    EXPECT_FALSE(screen.doorOutline->object().isActiveInTree()) << where << ": framed, past the top";
                    continue;
                }
                // While it swings open, every ray through the doorway passes through the frame.
                door->useBy(&player());
                const Bounds& opening = door->opening;
                for (int step = 0; step < 4; ++step) {
                    play("wait 0.1");
                    if (!screen.doorOutline->object().isActiveInTree()) continue;
                    ++swung;
                    const Rect frame = screen.doorOutline->screenRect().grown(4);
                    for (int i = 1; i < 16; ++i) {
                        for (int j = 1; j < 9; ++j) {
                            const Vec2 point = size * Vec2(i / 16.0f, j / 9.0f);
                            const auto ray = eye.screenPointToRay(point);
                            const Vec3 from = door->object().toLocal(ray.origin);
                            const Vec3 along = door->object().toLocal(ray.origin + ray.direction) - from;
                            if (std::abs(along.z) < 1e-4f) continue;
                            // Through the doorway: through both its faces within the opening.
                            const auto isWithin = [&](float face) {
                                const Vec3 on = from + along * ((face - from.z) / along.z);
                                return on.x >= opening.min.x && on.x <= opening.max.x && on.y >= opening.min.y &&
                                       on.y <= opening.max.y;
                            };
                            if (!isWithin(opening.min.z) || !isWithin(opening.max.z)) continue;
                            EXPECT_TRUE(frame.contains(point))
                                << where << ": the doorway shows outside the frame at " << point.x << "," << point.y;
                        }
                    }
                }
                play("wait 0.5");
                door->useBy(&player());
                play("wait 1");
                ASSERT_FALSE(door->isOpen);
            }
        }
    }
    EXPECT_GT(swung, 10);
    EXPECT_GT(filling, 0) << "no door came near enough to fill the view";
}

// The gold frame sits on the door as drawn, from the kinds of place a door is opened from: in an open doorway, whose
// outline is the screen, no frame shows (it ran round the screen, under the buttons); a step before a shut door, its
// top stands under the door's plaque (it cut through the name); from a slant, its sides stand on the leaf (outlined out
// to the doorway's near face, it stood over the doorway's side, off to one side of the door).
TEST_F(HouseEscape, TheDoorsGoldFrameSitsOnTheDoorUnderItsPlaque) {
    openOnTheSmallScreenWithTheGuideDone(2);
    player().equip(*house().mainKey);
    const PlayScreen& screen = playScreen();
    const Camera& eye = *player().eyeCamera->get<Camera>();
    const Vec2 size = funfair::Screen::size();
    struct Spot {
        const char* what;
        float off, aside;
        bool isOpened;
        /// How far across the doorway the dot is put: in the doorway, on the frame's post, which OPEN answers too.
        float lookAside = 0;
    };
    int inTheDoorway = 0;
    int underThePlaque = 0;
    int onTheLeaf = 0;
    for (Door* door : all<Door>()) {
        const bool isExit = dynamic_cast<VictoryDoor*>(door) != nullptr;
        for (const float sign : {-1.0f, 1.0f}) {
            for (const Spot& spot :
                 {Spot{"in the doorway", 0.6f, 0, true, 0.9f}, Spot{"a step before", 1.3f, 0, false},
                  Spot{"at a slant", 2.4f, 2.0f, false}, Spot{"at a slant near", 1.3f, 1.2f, false}}) {
                if (spot.isOpened && isExit) continue;
                const Vec3 at = door->object().position();
                const Vec3 back = door->object().forward() * sign;
                const Vec3 across(back.z, 0, -back.x);
                player().object().setPosition(at + back * spot.off + across * spot.aside);
                face(at + Vec3(0, 1.2f, 0));
                play("wait 0.2");
                if (spot.isOpened != door->isOpen) {
                    door->useBy(&player());
                    play("wait 1");
                }
                // The leaf swung open pushes one aside out of its way.
                player().object().setPosition(at + back * spot.off + across * spot.aside);
                face(at + across * spot.lookAside + Vec3(0, 1.2f, 0));
                play("wait 0.3");
                const std::string where = fmt::format("{} side {} {}", door->object().name, sign, spot.what);
                const bool isShown = screen.doorOutline->object().isActiveInTree() &&
                                     player().useShownFor.get() == static_cast<Usable*>(door);
                const Rect frame = screen.doorOutline->screenRect();
                if (spot.isOpened) {
                    ASSERT_TRUE(player().useControl->object().isActiveInTree()) << where << ": no SHUT to frame for";
                    ++inTheDoorway;
                    EXPECT_FALSE(isShown) << where << ": the frame outlines the screen";
                }
                if (isShown) {
                    EXPECT_LE(frame.size().x * frame.size().y, size.x * size.y / 2)
                        << where << ": over most of the view";
                }
                if (!spot.isOpened && isShown) {
                    for (const Ref<Object>& board : door->object().children()) {
                        if (board->name != "RoomPlaqueBack") continue;
                        const std::optional<Rect> plaque = screenRectOf(*board, eye);
                        if (!plaque ||
                            std::ranges::find(screen.plaquesInSight(), *plaque) == screen.plaquesInSight().end())
                            continue;
                        ++underThePlaque;
                        EXPECT_LE(frame.max.y, plaque->min.y) << where << ": the frame's top cuts through the plaque";
                    }
                    // Just inside each side of the frame, half way up, the leaf itself is drawn.
                    const float middle = (frame.min.y + frame.max.y) / 2;
                    for (const float x : {frame.min.x + PlayScreen::kDoorOutlineGap + 6,
                                          frame.max.x - PlayScreen::kDoorOutlineGap - 6}) {
                        if (x <= PlayScreen::kDoorOutlineGap * 2 + 6 ||
                            x >= size.x - PlayScreen::kDoorOutlineGap * 2 - 6)
                            continue;
                        ++onTheLeaf;
                        EXPECT_TRUE(showsTheLeafAt(*door, {x, middle}))
                            << where << ": the frame's side at " << x << " stands off the leaf";
                    }
                }
                if (door->isOpen) {
                    door->useBy(&player());
                    play("wait 1");
                }
            }
        }
    }
    EXPECT_GT(inTheDoorway, 4);
    EXPECT_GT(underThePlaque, 4);
    EXPECT_GT(onTheLeaf, 10);
}

// On the small screen the guide box's lesson on the stalker, typed out whole, stands at the box's full size on two
// lines, the box grown down to hold them and the stalker's face under it clear of it: shrunk onto one line, the rule
// read small, IT GETS WHO FACES IT OR COMES IN REACH: TURN AWAY, OR HIDE. Fewer boxes speak while it does.
TEST_F(HouseEscape, TheGuideBoxsLongLineWrapsAtItsFullSizeAndSpeaksAlone) {
    play(R"(device {"screen":[960,540]})");
    open();
    Stalker& stalker = *game().agent;
    stalker.switchTo(*stalker.idleState);
    stalker.idleState->idleFor = PlayScreen::kWarnSeconds + 0.5f;
    const Narrator& box = *playScreen().narrator;
    const ui::Label& words = *box.lineLabel;
    const auto isWhole = [&] {
        return box.isSpeaking() && words.text.starts_with("IT GETS WHO FACES IT") &&
               words.text == box.script[box.lineIndex].text;
    };
    // From its first letter it is laid out whole, the words still to come faint: typed onto an empty box, the rule,
    // cut off by the round's end, read as a clipped sentence, IT GETS WHO FACES IT OR COMES IN REAC. The box and the
    // words' extent stay as they are till the last letter.
    const auto isLesson = [&] {
        return box.isSpeaking() && box.script[box.lineIndex].text.starts_with("IT GETS WHO FACES IT");
    };
    for (int step = 0; step < 400 && !isLesson(); ++step) play("wait 0.02");
    ASSERT_TRUE(isLesson());
    ASSERT_LT(box.typed().size(), 4U) << "caught at its first letters";
    const Rect firstPlate = box.object().get<ui::Box>()->screenRect();
    const Rect firstWords = words.textRect();
    EXPECT_EQ(words.block().lines, 2) << "the sentence's second line not laid out yet";
    const std::size_t glyphs = words.block().glyphs.size();
    const std::size_t faint = std::ranges::count_if(
        words.block().glyphs, [](const text::Glyph& glyph) { return glyph.colour && glyph.colour->a < 0.5f; });
    EXPECT_GT(faint, glyphs / 2) << "the words to come not faint";
    EXPECT_LT(faint, glyphs) << "the typed letters faint";
    for (int step = 0; step < 100 && !isWhole(); ++step) play("wait 0.1");
    ASSERT_TRUE(isWhole());
    EXPECT_EQ(box.typed(), words.text) << "typed out, the line is all in full colour";
    EXPECT_EQ(words.block().glyphs.size(), glyphs);
    EXPECT_NEAR(box.object().get<ui::Box>()->screenRect().size().y, firstPlate.size().y, 0.5f)
        << "the box changed size as it was typed";
    EXPECT_NEAR(words.textRect().size().x, firstWords.size().x, 1.0f) << "the words' extent changed as typed";
    EXPECT_NEAR(words.textRect().size().y, firstWords.size().y, 1.0f) << "the words' extent changed as typed";
    stalker.idleState->idleFor = 1000;
    play("wait 0.1");
    const text::Block& set = words.block();
    ASSERT_FALSE(set.glyphs.empty());
    EXPECT_NEAR(set.glyphs.front().size, words.style.size, 0.5f) << "the rule shrunk";
    EXPECT_EQ(set.lines, 2);
    const Rect plate = box.object().get<ui::Box>()->screenRect();
    const Rect room = words.object().get<ui::Box>()->screenRect();
    EXPECT_EQ(plate.intersection(room), room) << "the words' room stands out of the box";
    EXPECT_LE(words.textRect().size().y, words.object().get<ui::Box>()->rect().size().y + 0.5f)
        << "the words stand out of their room";
    EXPECT_LE(plate.max.y, funfair::Screen::size().y) << "the box cut by the top edge";
    ASSERT_TRUE(playScreen().stalkerFace->isActiveInTree());
    EXPECT_FALSE(playScreen().stalkerFace->get<ui::Box>()->screenRect().overlaps(plate))
        << "the stalker's face under the grown box";
    // Until it has spoken, the route card, which warns of nothing, stands aside, and so does a door's name shown
    // again: the rule, the face, the card and the name crowded the top of the view at once.
    play("wait 0.5");
    EXPECT_LT(drawnAlpha(*playScreen().route), 0.05f) << "the route card speaks over the rule";
    EXPECT_FALSE(playScreen().wayPlaque->object().isActiveInTree()) << "a door's name speaks over the rule";
    for (int step = 0; step < 100 && box.isSpeaking() && words.text.starts_with("IT GETS"); ++step) play("wait 0.1");
    play("wait 1");
    EXPECT_GT(drawnAlpha(*playScreen().route), 0.95f) << "the route card stays away after the rule";
}

// The exit without the key reads as locked before it is pressed, a lock on a grey button, where it offered OPEN; and
// its words go with it: turned to the next door, whose button offers OPEN, the guide box no longer says IT'S LOCKED!
// over it.
TEST_F(HouseEscape, TheLockedExitReadsLockedAndItsWordsStayWithIt) {
    open();
    game().agent->idleState->idleFor = 100;
    const ui::Label& guide = *playScreen().narrator->lineLabel;
    const auto saysLocked = [&] { return guide.object().isActiveInTree() && guide.text.starts_with("IT'S"); };
    const auto buttonReads = [&] {
        const ui::Button& face = *player().useControl->object().get<ui::Button>();
        return player().useControl->text->text + " " + face.label->text;
    };
    for (int step = 0; step < 60 && playScreen().narrator->object().isActive(); ++step) play("wait 0.5");
    VictoryDoor& exit = *all<VictoryDoor>().front();
    const Vec3 at = exit.object().position();
    const auto standBeforeTheExit = [&] {
        player().object().setPosition(at - maths::flat(exit.object().forward()) * 1.3f);
        face(at + Vec3(0, 1.2f, 0));
        play("wait 0.3");
        ASSERT_TRUE(player().useControl->object().isActive()) << "no button before the exit";
    };
    standBeforeTheExit();
    EXPECT_EQ(buttonReads(), "LOCKED 🔒");
    const Colour locked = player().useControl->object().get<ui::Button>()->image->colour;
    exit.useBy(&player());
    play("wait 0.3");
    ASSERT_TRUE(saysLocked()) << "the locked exit said nothing";

    // The next door, while the exit's words are still being typed.
    Door& next = doorNearestTheStart();
    ASSERT_NE(&next, &exit);
    const Vec3 nextAt = next.object().position();
    player().object().setPosition(nextAt +
                                  maths::normalised(maths::flat(house().startSpot->position() - nextAt)) * 1.3f);
    face(nextAt + Vec3(0, 1.2f, 0));
    play("wait 0.2");
    ASSERT_TRUE(player().useControl->object().isActive());
    EXPECT_EQ(buttonReads(), "OPEN 🚪");
    EXPECT_NE(player().useControl->object().get<ui::Button>()->image->colour, locked) << "a grey OPEN";
    EXPECT_FALSE(saysLocked()) << "IT'S LOCKED! over the next door's OPEN";

    // With the key, the exit offers OPEN again.
    player().equip(*house().mainKey);
    standBeforeTheExit();
    EXPECT_EQ(buttonReads(), "OPEN 🚪");
}

// The first wardrobe come near, in sight, says in the guide box what it is for, before the stalker ever comes, and
// once only: a step or two off it, before its button shows.
TEST_F(HouseEscape, TheFirstWardrobeComeNearSaysWhatHidingIsFor) {
    open();
    game().agent->idleState->idleFor = 100;
    const ui::Label& guide = *playScreen().narrator->lineLabel;
    const auto isTipShown = [&] { return guide.object().isActiveInTree() && guide.text.starts_with("A WARDROBE!"); };
    // Past the opening lines.
    for (int step = 0; step < 60 && playScreen().narrator->object().isActive(); ++step) play("wait 0.5");
    // Two steps back from where its button shows, facing it.
    HidingPlace& wardrobe = standBeforeAWardrobe();
    const Vec3 back = maths::normalised(maths::flat(wardrobe.outsideSpot->position() - wardrobe.object().position()));
    player().object().setPosition(wardrobe.outsideSpot->position() + back * 3.2f);
    face(wardrobe.object().position() + Vec3(0, 1, 0));
    play("wait 0.3");
    ASSERT_FALSE(player().hideControl->object().isActive());
    bool isShown = false;
    for (int step = 0; step < 10 && !isShown; ++step) {
        play("wait 0.3");
        isShown = isTipShown();
    }
    EXPECT_TRUE(isShown) << "no word on what a wardrobe is for";
    for (int step = 0; step < 40 && playScreen().narrator->object().isActive(); ++step) play("wait 0.5");
    player().object().setPosition(house().startSpot->position());
    play("wait 0.3");
    standBeforeAWardrobe();
    play("wait 1");
    EXPECT_FALSE(isTipShown()) << "said again";
}

// Near a wardrobe seen only half in at the view's edge, nothing is said of it yet: the lesson came with no wardrobe to
// be seen. Turned to face it, it is said.
TEST_F(HouseEscape, TheWardrobesLessonWaitsUntilTheWardrobeIsPlainlyInView) {
    open();
    game().agent->idleState->idleFor = 100;
    PlayScreen& screen = playScreen();
    const ui::Label& guide = *screen.narrator->lineLabel;
    const auto isTipShown = [&] { return guide.object().isActiveInTree() && guide.text.starts_with("A WARDROBE!"); };
    for (int step = 0; step < 60 && screen.narrator->object().isActive(); ++step) play("wait 0.5");
    HidingPlace& wardrobe = standBeforeAWardrobe();
    const Vec3 back = maths::normalised(maths::flat(wardrobe.outsideSpot->position() - wardrobe.object().position()));
    player().object().setPosition(wardrobe.outsideSpot->position() + back * 3.2f);
    face(wardrobe.object().position() + Vec3(0, 1, 0));
    const float facing = player().lookAngles.y;
    const Camera& eye = *player().eyeCamera->get<Camera>();
    const Vec3 doors = wardrobe.insideSpot->position() + Vec3(0, 1, 0);
    // Turned well right, then back until the wardrobe's doors come in at the left edge of the picture.
    bool isAtTheEdge = false;
    for (float turn = 90; turn > 0 && !isAtTheEdge; turn -= 1) {
        player().lookAngles.y = facing + turn;
        play("wait 0.05");
        const float x = eye.worldToScreen(doors).x / funfair::Screen::size().x;
        isAtTheEdge = x < 0.07f && screen.isWardrobeInSight(wardrobe.object());
    }
    ASSERT_TRUE(isAtTheEdge);
    ASSERT_FALSE(player().hideControl->object().isActive());
    for (int step = 0; step < 6; ++step) {
        play("wait 0.3");
        EXPECT_FALSE(isTipShown()) << "said of a wardrobe at the view's edge";
    }
    player().lookAngles.y = facing;
    bool isShown = false;
    for (int step = 0; step < 10 && !isShown; ++step) {
        play("wait 0.3");
        isShown = isTipShown();
    }
    EXPECT_TRUE(isShown) << "no word on the wardrobe faced";
}

// Hidden, with the stalker on its rounds seen through the slats under GET OUT: the button gives way, its word whole,
// while the line bids the player stay; once the line bids them sneak out behind its back, the way out stands whole.
TEST_F(HouseEscape, GetOutStandsWholeWhileTheLineBidsThePlayerSneakOut) {
    open();
    PlayScreen& screen = playScreen();
    HidingPlace& wardrobe = hideInAWardrobe();
    const CaptionedButton& getOut = *player().hideControl;
    ASSERT_TRUE(getOut.object().isActiveInTree());
    ASSERT_EQ(getOut.text->text, "GET OUT");
    Stalker& stalker = *game().agent;
    const Camera& eye = *player().eyeCamera->get<Camera>();
    const Ray ray = eye.screenPointToRay(getOut.box().screenRect().centre());
    stalker.switchTo(*stalker.patrolState);
    stalker.showUp(ray.origin + ray.direction * 4.0f - Vec3(0, 0.6f, 0));
    stalker.pathAgent->setEnabled(false);
    stalker.patrolState->idleFor = 1000;
    // Facing the wardrobe: told to stay hidden.
    stalker.object().setForward(maths::flat(wardrobe.outsideSpot->position() - stalker.object().position()));
    play("wait 0.5");
    EXPECT_EQ(screen.warning->text, "IT'S NEAR! STAY HIDDEN TILL IT'S FURTHER OFF");
    EXPECT_LT(getOut.object().get<ui::Group>()->alpha, 0.5f) << "it hides the stalker";
    EXPECT_GT(drawnAlpha(getOut.text->object()), 0.99f) << "its word";
    // Its back turned, a while on: told to sneak out, and GET OUT stands whole for it.
    stalker.object().setForward(maths::flat(stalker.object().position() - wardrobe.outsideSpot->position()));
    play(fmt::format("wait {}", PlayScreen::kWaitToldSeconds + PlayScreen::kLineHoldSeconds));
    ASSERT_EQ(screen.warning->text, "IT'S STAYING NEAR. SNEAK OUT BEHIND ITS BACK");
    EXPECT_GT(getOut.object().get<ui::Group>()->alpha, 0.95f) << "dimmed while the line bids the player out";
}

// The key dropped at the feet and the view turned about: the line says where it lies, and bids the dot on it only
// while it lies plainly in the picture, where the dot can reach it, not while a corner of it shows at the edge.
TEST_F(HouseEscape, TheKeyDroppedUnderTheViewIsNotBidTheDot) {
    open();
    game().agent->idleState->idleFor = 1000;
    PlayScreen& screen = playScreen();
    const Camera& eye = *player().eyeCamera->get<Camera>();
    int below = 0;
    int about = 0;
    for (int heading = 0; heading < 360; heading += 45) {
        standAtTheStart();
        player().lookAngles = {0, static_cast<float>(heading), 0};
        player().equip(*house().mainKey);
        play("wait 0.3");
        player().dropItem();
        play("wait 1");
        const float yaw = player().lookAngles.y;
        for (const float pitch : {0.0f, 10.0f, 20.0f, 40.0f})
            for (const float turn : {-90.0f, -60.0f, -40.0f, -20.0f, 0.0f, 20.0f, 40.0f, 60.0f, 90.0f}) {
                player().lookAngles = {pitch, yaw + turn, 0};
                play("wait 0.3");
                if (!screen.warningStrip->isActive()) continue;
                const std::string where = fmt::format("heading {}, pitch {}, turned {}", heading, pitch, turn);
                const Vec3 seen = eye.worldToScreen(house().mainKey->object().position());
                const Vec2 size = funfair::Screen::size();
                const bool isPlainlyIn = seen.z > 0 && Rect{size * 0.1f, size * 0.9f}.contains(Vec2(seen));
                if (screen.warning->text == "THE KEY! PUT THE DOT ON IT") {
                    EXPECT_TRUE(isPlainlyIn) << where << ": the dot bid to a key out of the picture";
                }
                if (screen.warning->text == "THE KEY IS AT YOUR FEET! LOOK DOWN") ++below;
                if (screen.warning->text == "THE KEY IS RIGHT BY YOU! LOOK ROUND") ++about;
            }
    }
    EXPECT_GT(below + about, 0);
}

// Out in the open, the stalker after the player in sight where the corner's card, the key's place or the raised DROP
// stands: that one gives way to it, faint, DROP's word still whole; with the stalker in sight elsewhere on the screen,
// they stand whole.
TEST_F(HouseEscape, TheCornerPiecesAndTheButtonsGiveWayToTheStalkerInSight) {
    open();
    PlayScreen& screen = playScreen();
    player().equip(*house().mainKey);
    const Camera& eye = *player().eyeCamera->get<Camera>();
    const float floor = house().startSpot->position().y;
    const CaptionedButton& drop = *player().pickUpControl;
    struct Piece {
        std::string_view name;
        std::function<Rect()> drawn;
        std::function<float()> alpha;
    };
    const std::array pieces{
        Piece{"the route card", [&] { return screen.route->get<ui::Box>()->screenRect(); },
              [&] { return drawnAlpha(screen.goalRoomLine->object()); }},
        Piece{"the key's place", [&] { return screen.key->object().get<ui::Box>()->screenRect(); },
              [&] { return drawnAlpha(screen.key->object()); }},
        Piece{"DROP", [&] { return drop.box().screenRect(); }, [&] { return drop.object().get<ui::Group>()->alpha; }},
    };
    int seen = 0;
    for (const Piece& piece : pieces) {
        for (int heading = 0; heading < 360; heading += 30) {
            standAtTheStart();
            // Tipped down, so that the top of the view looks at the floor a couple of steps off.
            player().lookAngles = {35, static_cast<float>(heading), 0};
            play("wait 0.2");
            ASSERT_TRUE(drop.object().isActiveInTree());
            // Its middle where the eye sees the piece's middle, and then across at the other side of the view.
            const auto standUnder = [&](Vec2 at) {
                const Ray ray = eye.screenPointToRay(at);
                constexpr float kMiddle = 0.8f;
                if (ray.direction.y >= -0.05f) return false;
                const float along = (floor + kMiddle - ray.origin.y) / ray.direction.y;
                const Vec3 stand = ray.origin + ray.direction * along;
                if (glm::length(maths::flat(stand - player().object().position())) < 1.3f) return false;
                stalkerHeldInAChaseAt(Vec3(stand.x, floor, stand.z) - player().object().position());
                play("wait 0.3");
                return screen.isStalkerInSight();
            };
            const Rect area = piece.drawn();
            if (!standUnder(area.centre())) continue;
            ++seen;
            const std::string where = fmt::format("{}, heading {}", piece.name, heading);
            EXPECT_LT(piece.alpha(), 0.5f) << where << ": it hides the stalker";
            if (piece.name == "DROP") {
                EXPECT_GT(drawnAlpha(drop.text->object()), 0.99f) << where << ": its word";
            }
            const Vec2 size = funfair::Screen::size();
            if (!standUnder(Vec2(size.x - area.centre().x, area.centre().y))) continue;
            EXPECT_GT(piece.alpha(), 0.95f) << where << ": faded with the stalker elsewhere";
        }
    }
    EXPECT_GT(seen, 5);
}

// Hidden, the buttons and the key in the hand give way where the stalker shows under them through the slats, and
// stand whole again once it has moved off them.
TEST_F(HouseEscape, HiddenTheButtonsAndTheKeyGiveWayToTheStalkerUnderThem) {
    open();
    player().equip(*house().mainKey);
    hideInAWardrobe();
    Stalker& stalker = *game().agent;
    const Camera& eye = *player().eyeCamera->get<Camera>();
    const auto groupOf = [](const CaptionedButton& button) { return button.object().get<ui::Group>(); };
    for (const Ref<CaptionedButton>& button : {player().hideControl, player().pickUpControl}) {
        ASSERT_TRUE(button->object().isActiveInTree());
        // Stood some way off through the slats, its middle under the button's.
        const Ray ray = eye.screenPointToRay(button->box().screenRect().centre());
        stalker.switchTo(*stalker.patrolState);
        stalker.showUp(ray.origin + ray.direction * 4.0f - Vec3(0, 0.6f, 0));
        stalker.pathAgent->setEnabled(false);
        stalker.patrolState->idleFor = 100;
        play("wait 0.5");
        EXPECT_LT(groupOf(*button)->alpha, 0.5f) << button->object().name;
        stalker.switchTo(*stalker.idleState);
        play("wait 0.5");
        EXPECT_GT(groupOf(*button)->alpha, 0.95f) << button->object().name;
    }
    // The key in the hand.
    const std::optional<Rect> keyDrawn = screenRectOf(house().mainKey->object(), eye, true);
    ASSERT_TRUE(keyDrawn);
    // Held low, the key is looked past down onto the floor: the stalker stands where the line past it is waist high.
    const Ray ray = eye.screenPointToRay(keyDrawn->centre());
    const float floor = house().startSpot->position().y;
    ASSERT_LT(ray.direction.y, 0);
    const float waist = 0.6f;
    stalker.switchTo(*stalker.patrolState);
    stalker.showUp(ray.at((floor + waist - ray.origin.y) / ray.direction.y) - Vec3(0, waist, 0));
    stalker.pathAgent->setEnabled(false);
    stalker.patrolState->idleFor = 100;
    play("wait 0.2");
    EXPECT_TRUE(playScreen().isHeldKeyGivingWay());
    stalker.switchTo(*stalker.idleState);
    play("wait 0.2");
    EXPECT_FALSE(playScreen().isHeldKeyGivingWay());
}

// Caught while the eye had tipped down towards the key ahead, the player begins the next round looking where they
// themselves looked, not at the floor.
TEST_F(HouseEscape, TheRoundAfterACatchBeginsWithTheViewWhereThePlayerLeftIt) {
    open();
    ASSERT_NO_FATAL_FAILURE(tipTheEyeTowardsTheKeyFrom(2.5f));
    game().agent->catchPlayer();
    play("wait 1.5; tap retry; wait 0.05");
    ASSERT_TRUE(LevelLife::instance->isPlaying());
    const float pitch = -glm::degrees(std::asin(std::clamp(player().viewDirection().y, -1.0f, 1.0f)));
    EXPECT_NEAR(pitch, player().lookAngles.x, 2) << "the round begins looking down";
}

// Over every door, on each face of the wall, a plaque names the room beyond it, read from that side: the bedroom's
// two doors, which look alike, read as the ways to two rooms.
TEST_F(HouseEscape, OverEachDoorItsPlaqueNamesTheRoomBeyond) {
    open();
    std::set<std::string> bedroomWays;
    for (Door* door : all<Door>()) {
        if (door->object().get<VictoryDoor>()) continue;
        const Vec3 middle = door->object().position();
        int plaques = 0;
        for (const Ref<Object>& child : door->object().children()) {
            if (child->name != "RoomPlaque") continue;
            ++plaques;
            const Vec3 side = maths::normalised(maths::flat(child->position() - middle));
            // Read from its own side, looking through the doorway.
            EXPECT_LT(glm::dot(child->forward(), side), 0) << door->object().name;
            const std::optional<Room> beyond = roomAt(middle - side * 1.5f);
            const std::optional<Room> here = roomAt(middle + side * 1.5f);
            ASSERT_TRUE(beyond && here);
            const Ref<ui::Label> label = child->getInChildren<ui::Label>();
            ASSERT_TRUE(label);
            EXPECT_EQ(label->text, engine::strings::upper(beyond->name));
            if (here->name == "bedroom") bedroomWays.insert(label->text);
        }
        EXPECT_EQ(plaques, 2) << "a plaque on each face";
    }
    EXPECT_EQ(bedroomWays, (std::set<std::string>{"HALL", "LIVING ROOM"}));
}

// Walking up to a door with the view level, its plaque stays whole in the picture until the door is a few steps off:
// higher up, it was cut at the screen's top while the door was still well ahead.
TEST_F(HouseEscape, ADoorsPlaqueStaysWholeInTheViewAsTheDoorComesNear) {
    open();
    game().agent->idleState->idleFor = 1000;
    const float floor = house().startSpot->position().y;
    const Camera& eye = *player().eyeCamera->get<Camera>();
    // In the middle of the view's top, clear of the round's badge and the home button in its corners.
    const float top = funfair::Screen::size().y;
    int seen = 0;
    for (const auto& [door, plaque, middle, side] : innerDoorPlaques()) {
        player().object().setPosition({middle.x + side.x * 2.6f, floor, middle.z + side.z * 2.6f});
        face({middle.x, floor + 1.55f, middle.z});
        play("wait 0.1");
        const Rect drawn = drawnRectOf(*plaque, eye);
        ++seen;
        EXPECT_LE(drawn.max.y, top) << door->object().name << ": its plaque's top is cut off " << drawn.min.y << " "
                                    << drawn.max.y << " " << drawn.min.x << " " << drawn.max.x << " pitch "
                                    << player().viewDirection().y;
        EXPECT_GE(drawn.min.y, 0) << door->object().name;
    }
    EXPECT_GT(seen, 4);
}

// Walking up to any door, turned a little either way and with the key found or not, every piece in the top corners,
// the guide box and the home button along the top edge stay whole over its plaque as drawn: the HUD is drawn over the
// house, and one that gave way to a sign read as the sign drawn over it.
TEST_F(HouseEscape, TheHudStaysWholeOverADoorsPlaqueAsTheDoorIsWalkedUpTo) {
    open();
    game().agent->idleState->idleFor = 1000;
    PlayScreen& screen = playScreen();
    const float floor = house().startSpot->position().y;
    const Camera& eye = *player().eyeCamera->get<Camera>();
    // Each piece as drawn, and whether it shows: by every group over it, words included.
    const std::vector<std::pair<const char*, Ref<Object>>> corners{
        {"the key's place", screen.keyWanted},
        {"the key in hand", screen.key->object()},
        {"the round's number", screen.roundCorner->object().parent()},
        {"the round's words", screen.roundCorner->object()},
        {"the route card", screen.route},
        {"the route's first line", screen.goalRoomLine->object()},
        {"the route's second line", screen.nextRoomLine->object()},
        {"the guide box", screen.narrator->object()},
        {"the home button", ShellUi::instance->homeButton->object()},
    };
    // How solid it is drawn, by every group over it, words included.
    const auto drawnAlphaOf = [](const Object& piece) {
        float alpha = 1;
        std::vector<Ref<ui::Group>> unfaded;
        for (Ref<const Object> at = piece; at; at = at->parent()) {
            const Ref<ui::Group> group = at->get<ui::Group>();
            if (!group) continue;
            if (group->unfadedBy) unfaded.push_back(group->unfadedBy);
            if (std::ranges::find(unfaded, group) == unfaded.end()) alpha *= group->alpha;
        }
        return alpha;
    };
    int over = 0;
    for (const bool isKeyHeld : {false, true}) {
        if (isKeyHeld) player().equip(*house().mainKey);
        for (const auto& [door, plaque, middle, side] : innerDoorPlaques()) {
            const Vec3 across(side.z, 0, -side.x);
            for (const float distance : {1.6f, 2.2f, 3.0f}) {
                for (const float aside : {-0.6f, 0.0f, 0.6f}) {
                    const Vec3 at = middle + side * distance + across * aside;
                    player().object().setPosition({at.x, floor, at.z});
                    face({middle.x + across.x * aside * 2, floor + 1.55f, middle.z + across.z * aside * 2});
                    // The guide box with a line in it, as a door's hint or the opening's lines have it.
                    if (!screen.narrator->object().isActive())
                        screen.narrator->showLines(std::vector<std::string>{"I NEED TO GET OUT OF THIS HOUSE!"});
                    play("wait 0.1");
                    const Rect drawn = drawnRectOf(*plaque, eye);
                    for (const auto& [what, corner] : corners) {
                        ASSERT_TRUE(corner) << what;
                        if (!corner->isActiveInTree() || !corner->get<ui::Box>()->screenRect().overlaps(drawn))
                            continue;
                        ++over;
                        EXPECT_GT(drawnAlphaOf(*corner), 0.999f)
                            << what << " gives way over the plaque of " << door->object().name << ", key held "
                            << isKeyHeld << ", " << distance << " m, aside " << aside;
                    }
                }
            }
        }
    }
    EXPECT_GT(over, 10) << "the walks never brought a piece over a plaque";
}

// Seen from the far side of its door, through the doorway, a plaque hung low shows its back: every line of sight to its
// face from there meets the dark board behind it first, so that its words are never seen backwards.
TEST_F(HouseEscape, APlaqueSeenFromBehindThroughItsDoorwayShowsItsBoardNotItsWords) {
    open();
    const float floor = house().startSpot->position().y;
    // Whether the way from `from` to `to` passes through `box` before it gets there.
    const auto passesThrough = [](Vec3 from, Vec3 to, const Bounds& box) {
        const std::optional<float> enters = whereSegmentEnters(box, from, to);
        return enters && *enters < 1;
    };
    int checked = 0;
    for (Door* door : all<Door>()) {
        if (door->object().get<VictoryDoor>()) continue;
        const Vec3 middle = door->object().position();
        std::vector<Ref<Object>> backs;
        for (const Ref<Object>& child : door->object().children()) {
            if (child->name == "RoomPlaqueBack") backs.push_back(child);
        }
        for (const Ref<Object>& plaque : door->object().children()) {
            if (plaque->name != "RoomPlaque") continue;
            const Vec3 side = maths::normalised(maths::flat(plaque->position() - middle));
            const auto back = std::ranges::find_if(
                backs, [&](const Ref<Object>& one) { return glm::dot(one->position() - middle, side) > 0; });
            ASSERT_NE(back, backs.end()) << door->object().name << ": a plaque with no board behind it";
            const Bounds board = (*back)->get<MeshRenderer>()->bounds();
            const Vec2 half = plaque->get<ui::Box>()->rect().size() * (plaque->localScale().x / 2);
            for (const float off : {0.4f, 1.0f, 2.0f, 3.5f}) {
                const Vec3 eye = Vec3(middle.x, floor + 1.6f, middle.z) - side * off;
                for (const Vec3& corner : {plaque->position() - plaque->right() * half.x - plaque->up() * half.y,
                                           plaque->position() + plaque->right() * half.x - plaque->up() * half.y,
                                           plaque->position() - plaque->right() * half.x + plaque->up() * half.y,
                                           plaque->position() + plaque->right() * half.x + plaque->up() * half.y}) {
                    ++checked;
                    EXPECT_TRUE(passesThrough(eye, corner, board))
                        << door->object().name << ", " << off << " m off on the far side: the words seen from behind";
                }
            }
        }
    }
    EXPECT_GT(checked, 40);
}

// The key lying on the floor under the stick's ring shows through it: the ring and its knob fade there, and stand
// whole again once it is off them or in the hand.
TEST_F(HouseEscape, TheStickLetsTheKeyUnderItShowThrough) {
    open(2);
    game().agent->idleState->idleFor = 100;
    player().object().setPosition(house().startSpot->position());
    player().lookAngles = {30, 0, 0};
    play("wait 0.2");
    const Camera& eye = *player().eyeCamera->get<Camera>();
    const ui::Box& ring = *playScreen().joystick->background;
    const Ref<ui::Group> group = ring.object().get<ui::Group>();
    ASSERT_TRUE(group);
    // The thumb rests on the stick, not pushing it.
    const Vec2 rest = ring.screenRect().centre();
    play(fmt::format("press 1 {} {}; wait 0.1", rest.x, rest.y));
    ASSERT_TRUE(ring.object().isActiveInTree());
    ASSERT_LT(glm::length(playScreen().joystick->direction()), 0.1f);
    // On the floor under the middle of the ring.
    const Ray ray = eye.screenPointToRay(ring.screenRect().centre());
    const float floor = house().startSpot->position().y;
    ASSERT_LT(ray.direction.y, 0);
    const Vec3 under = ray.origin + ray.direction * ((floor + 0.06f - ray.origin.y) / ray.direction.y);
    Object& key = house().mainKey->object();
    key.setPosition(under);
    play("wait 0.5");
    EXPECT_LT(group->alpha, 0.5f) << "the ring hides the key";
    // With its middle just beside the ring and its length under it, it shows through too.
    const Vec2 beside(ring.screenRect().max.x + 12, ring.screenRect().centre().y);
    const Ray besideRay = eye.screenPointToRay(beside);
    key.setPosition(besideRay.origin +
                    besideRay.direction * ((floor + 0.06f - besideRay.origin.y) / besideRay.direction.y));
    play("wait 0.5");
    ASSERT_FALSE(ring.screenRect().contains(Vec2(eye.worldToScreen(key.position()))));
    EXPECT_LT(group->alpha, 0.5f) << "the ring hides the key's length";
    key.setPosition(under + player().eyeCamera->right() * 3.0f);
    play("wait 0.5");
    EXPECT_GT(group->alpha, 0.95f);
    play("release 1");
}

// Where two ways round to the key are about as long, the way holds to the door it leads through: walked along the
// hall and back, it swaps from the bedroom's door to the kitchen's further on than it swaps back, so that a step to
// and fro never swaps it.
TEST_F(HouseEscape, TheWayHoldsToItsDoorWhereTwoWaysRoundAreAboutAsLong) {
    open(2);
    game().agent->idleState->idleFor = 1000;
    const auto spotIn = [](std::string_view name) {
        return *std::ranges::find_if(house().keySpots, [&](const Ref<Object>& spot) {
            const std::optional<Room> room = roomAt(spot->position());
            return room && room->name == name;
        });
    };
    house().mainKey->object().setPosition(spotIn("living room")->position());
    const auto doorBetween = [&](std::string_view one, std::string_view other) -> Door& {
        const std::vector<Door*> doors = all<Door>();
        return **std::ranges::find_if(doors, [&](Door* door) {
            const Vec3 at = door->object().position();
            const Vec3 across = door->object().forward() * 1.5f;
            const std::optional<Room> a = roomAt(at + across);
            const std::optional<Room> b = roomAt(at - across);
            return a && b && ((a->name == one && b->name == other) || (a->name == other && b->name == one));
        });
    };
    const Door& bedroomDoor = doorBetween("bedroom", "hall");
    const Door& kitchenDoor = doorBetween("hall", "kitchen");
    const float floor = house().startSpot->position().y;
    // Along the hall, from under the bedroom's door to before the kitchen's.
    const Vec3 from = bedroomDoor.object().position() + Vec3(0, 0, -1.8f);
    const Vec3 to = kitchenDoor.object().position() + Vec3(-1.8f, 0, 0);
    const auto isByTheBedroom = [&](float share) {
        const Vec3 at = glm::mix(from, to, share);
        player().object().setPosition({at.x, floor, at.z});
        play("wait 0.05");
        const WayTrail& trail = *WayTrail::instance;
        EXPECT_NE(trail.leadsThrough(bedroomDoor.object()), trail.leadsThrough(kitchenDoor.object())) << share;
        return trail.leadsThrough(bedroomDoor.object());
    };
    constexpr int kSteps = 40;
    bool wasByTheBedroom = isByTheBedroom(0);
    ASSERT_TRUE(wasByTheBedroom);
    // Walks the line step by step one way, and gives where the way swapped doors; it may swap only once.
    const auto walk = [&](int first, int last, int by) {
        std::optional<float> swapped;
        for (int step = first; step != last + by; step += by) {
            const float share = static_cast<float>(step) / kSteps;
            const bool now = isByTheBedroom(share);
            if (now != wasByTheBedroom) {
                EXPECT_FALSE(swapped) << "swapped again at " << share;
                swapped = share;
            }
            wasByTheBedroom = now;
        }
        return swapped;
    };
    const std::optional<float> swapped = walk(1, kSteps, 1);
    ASSERT_FALSE(wasByTheBedroom) << "by the kitchen at its door";
    const std::optional<float> swappedBack = walk(kSteps - 1, 0, -1);
    ASSERT_TRUE(swapped && swappedBack);
    EXPECT_GT((*swapped - *swappedBack) * glm::distance(from, to), 1.5f) << "swapped back where it swapped";
}

// Taking up the key that the eye had tipped down towards leaves the view where it was, rather than lifting it onto
// the wall the key lay under at once; then the view rises gently back to level by itself, where it had stayed on the
// floor, and the player had to drag it up to see the way on.
TEST_F(HouseEscape, TakingUpTheKeyLeavesTheViewWhereItWasThenLevelsItGently) {
    open();
    ASSERT_NO_FATAL_FAILURE(tipTheEyeTowardsTheKeyFrom(1.5f));
    const auto pitch = [] { return -glm::degrees(std::asin(std::clamp(player().viewDirection().y, -1.0f, 1.0f))); };
    const float before = pitch();
    play("tap pickup; wait 0.05");
    ASSERT_TRUE(player().heldItem) << "the key is taken up";
    EXPECT_NEAR(pitch(), before, 2) << "the view jumped off the floor";
    float previous = pitch();
    for (int step = 0; step < 40; ++step) {
        play("wait 0.05");
        EXPECT_LE(previous - pitch(), 3) << "the view leapt up at " << step;
        previous = pitch();
    }
    EXPECT_NEAR(previous, 0, 1) << "the view stayed on the floor after the key was taken";
}

// The key in hand is drawn after the world by a camera of the eye's own, with the depths cleared, so that no wall or
// door that the eye comes near cuts into it; it shows where the eye would show it, and once dropped the eye sees it
// again on the floor.
TEST_F(HouseEscape, TheKeyInHandIsDrawnOverTheWorldWhereTheEyeWouldShowIt) {
    open();
    const Ref<Camera> eye = player().eyeCamera->get<Camera>();
    const auto parts = [] { return house().mainKey->object().getAllInChildren<MeshRenderer>(); };
    ASSERT_FALSE(parts().empty());
    const auto seenBy = [&](const Camera& camera) {
        return std::ranges::all_of(parts(), [&](const Ref<MeshRenderer>& part) {
            return camera.cullingMask.contains(part->object().layer());
        });
    };
    EXPECT_TRUE(seenBy(*eye)) << "the key lying on the floor is the eye's to draw";
    player().equip(*house().mainKey);
    play("wait 0.2");
    const std::vector<Ref<Camera>> cameras = Camera::all();
    const auto eyeAt = std::ranges::find(cameras, eye);
    ASSERT_NE(eyeAt, cameras.end());
    const auto hand = std::find_if(eyeAt + 1, cameras.end(), [&](const Ref<Camera>& camera) {
        return camera->backdrop == Backdrop::None && seenBy(*camera);
    });
    ASSERT_NE(hand, cameras.end()) << "no camera draws the key in hand over the world";
    EXPECT_TRUE(std::ranges::none_of(parts(), [&](const Ref<MeshRenderer>& part) {
        return eye->cullingMask.contains(part->object().layer());
    })) << "the world's camera still draws the key in hand, where a wall cuts it";
    for (const Vec3& corner : {Vec3(-0.1f, -0.1f, 0.5f), Vec3(0.2f, 0.1f, 0.9f)}) {
        const Vec3 at = player().eyeCamera->toWorld(corner);
        EXPECT_LT(glm::distance(Vec2((*hand)->worldToScreen(at)), Vec2(eye->worldToScreen(at))), 0.5f)
            << "the hand's camera sees otherwise than the eye";
    }
    player().dropItem();
    play("wait 0.2");
    EXPECT_TRUE(seenBy(*eye)) << "the dropped key is the eye's to draw again";
}

// Caught, the player is told why: it struck because they looked at it; and where it took them from out of the
// picture, to one side, that it saw their face from there.
TEST_F(HouseEscape, TheLossSaysWhyItCaughtThePlayer) {
    openAtTheStart();
    Stalker& stalker = stalkerChasingStillAt(flatAhead() * 3.0f);
    play("wait 0.1");
    ASSERT_TRUE(playScreen().isStalkerInSight());
    stalker.catchPlayer();
    play("wait 2");
    EXPECT_THAT(texts(), testing::Contains("IT CAUGHT YOU!"));
    EXPECT_THAT(texts(), testing::Contains("IT SAW YOU LOOKING AT IT"));
    EXPECT_THAT(texts(), testing::Contains("YOU FACED IT FOR 2.0 S"));
    // What saves is one line, the same whatever the catch.
    EXPECT_THAT(texts(), testing::Contains("TURN YOUR BACK AND WALK AWAY, OR HIDE IN A WARDROBE"));
}

// Close up before the eye, the stalker fills the picture with most of its figure off the screen: it is in sight, and
// no ring says IT'S BEHIND THIS over its face, nor does its arrow point to it.
TEST_F(HouseEscape, AStalkerCloseUpFillingTheViewIsInSight) {
    open();
    PlayScreen& screen = playScreen();
    for (const float distance : {0.9f, 1.3f, 2.0f}) {
        standAtTheStart();
        stalkerHeldInAChaseAt(flatAhead() * distance);
        play("wait 0.1");
        EXPECT_TRUE(screen.isStalkerInSight()) << distance << " m off";
        EXPECT_FALSE(screen.stalkerMarkAt()) << distance << " m off";
    }
}

// Caught by a stalker off the edge of the view, the player sees what caught them: the view turns to its face, which
// stands near the middle of the view before the card covers it, and the card with its retry button follows within a
// second.
TEST_F(HouseEscape, ACatchFromOffTheScreenShowsTheFaceBeforeTheCard) {
    open();
    standAtTheStart();
    Stalker& stalker = stalkerChasingStillAt(flatRight() * 3.0f);
    play("wait 0.1");
    ASSERT_FALSE(playScreen().isStalkerInSight());
    stalker.catchPlayer();
    const LoseScreen& lose = *UIManager::instance->findScreen<LoseScreen>(ScreenName::Lose);
    const Camera& eye = *player().eyeCamera->get<Camera>();
    const Vec2 size = funfair::Screen::size();
    bool wasFaceSeen = false;
    float cardAfter = -1;
    for (float waited = 0; waited < 1.5f && cardAfter < 0; waited += 0.05f) {
        play("wait 0.05");
        if (lose.retryButton->object().isActiveInTree() || lose.reasonLine->object().isActiveInTree()) {
            cardAfter = waited + 0.05f;
            break;
        }
        const Vec3 face = eye.worldToScreen(stalker.stalkerModel->head->position());
        if (face.z > 0 && std::abs(face.x - size.x / 2) < size.x * 0.15f &&
            std::abs(face.y - size.y / 2) < size.y * 0.2f)
            wasFaceSeen = true;
    }
    EXPECT_TRUE(wasFaceSeen) << "the face never stood near the middle of the view before the card";
    EXPECT_GT(cardAfter, 0.4f) << "the card came before the face had been seen";
    EXPECT_LE(cardAfter, 1.0f) << "the card and its retry button came late, or not at all";
    EXPECT_TRUE(lose.retryButton->object().isActiveInTree());
    EXPECT_TRUE(lose.bloodOverlay->object().isActiveInTree()) << "the lose screen shows at once, its red first";
}

// What kills is seen first: its look counts only while the stalker is drawn and in sight, not wherever the player
// faces its way. Out of the picture at the side, or behind a wall, faced from within its reach, the eye's ring waits
// and no catch comes; in the open ahead, it counts. Its look still adds up over the whole chase: built up while it
// was seen, it is kept through a turn to where it is not.
TEST_F(HouseEscape, ALookOnTheStalkerCountsOnlyWhileItIsInSight) {
    openAtTheStart();
    const Vec3 from = player().object().position();
    const float facing = player().lookAngles.y;
    const Vec3 ahead = flatAhead();
    // A wall straight ahead of the eye within its reach, for the stalker to stand just beyond.
    std::optional<Vec3> beyondAWall;
    for (int heading = 0; heading < 360 && !beyondAWall; heading += 15) {
        const float yaw = glm::radians(facing + static_cast<float>(heading));
        const Vec3 way(std::sin(yaw), 0, std::cos(yaw));
        const Vec3 eye = player().eyeCamera->position();
        const auto hit = physics::raycast({eye, way}, 4.5f, game().agent->sightLayers);
        if (!hit || hit->distance < 1.5f || hit->object().name != "Wall") continue;
        // Whole behind it, not seen under a lintel or past a post.
        const Vec3 behind = maths::flat(eye + way * (hit->distance + 1.2f)) + Vec3(0, from.y, 0);
        const QueryFilter walls = QueryFilter(game().agent->sightLayers).solidOnly();
        if (std::ranges::all_of(std::array{0.4f, 0.8f, 1.4f}, [&](float up) {
                return physics::linecast(eye, behind + Vec3(0, up, 0), walls).has_value();
            }))
            beyondAWall = behind;
    }
    ASSERT_TRUE(beyondAWall) << "no wall stands within reach of the start";
    struct Case {
        std::string where;
        Vec3 offset;
        bool isFacedStraight;
        bool isSeen;
    };
    // Off the screen at the side: turned a little from it, where it still counted as faced.
    for (const Case& one : {Case{"ahead in the open", ahead * 4.0f, true, true},
                            Case{"at the side, off the screen", flatRight() * 4.0f, false, false},
                            Case{"beyond a wall", *beyondAWall - from, true, false}}) {
        standAtTheStart();
        player().lookAngles = {0, facing - (one.isFacedStraight ? 0 : 10), 0};
        Stalker& stalker = stalkerChasingStillAt(one.offset);
        stalker.object().setPosition(from + one.offset);
        stalker.chaseState->untilGone = 100;
        if (one.isFacedStraight) face(stalker.object().position() + Vec3(0, 1, 0));
        play("wait 0.1");
        ASSERT_EQ(stalker.currentState, stalker.chaseState.get()) << one.where;
        ASSERT_FALSE(stalker.isFacedAway()) << one.where;
        ASSERT_TRUE(stalker.seesTarget(Stalker::kAttackReach, 179)) << one.where;
        ASSERT_EQ(stalker.isInPlayersSight(), one.isSeen) << one.where;
        play("wait 2.5");
        EXPECT_EQ(LevelLife::instance->isDecided(), one.isSeen) << one.where;
        if (one.isSeen) {
            EXPECT_EQ(stalker.caughtBy, Catch::ByLook);
            game().replay();
            play("wait 0.5");
            continue;
        }
        EXPECT_EQ(stalker.chaseState->lookedShare(), 0) << one.where << ": its look counted unseen";
        EXPECT_FALSE(stalker.chaseState->isLookCounting) << one.where;
        EXPECT_FALSE(playScreen().lookMeter->object().isActiveInTree() && playScreen().lookFill->fillAmount > 0)
            << one.where << ": the eye filled for a stalker not in sight";
    }
    // Built up in sight, the look is kept while it is out of the picture, and taken up again once it is back.
    standAtTheStart();
    player().lookAngles = {0, facing, 0};
    Stalker& stalker = stalkerChasingStillAt(ahead * 4.0f);
    stalker.chaseState->untilGone = 100;
    play("wait 1.2");
    const float built = stalker.chaseState->lookedShare();
    ASSERT_GT(built, 0.4f);
    player().lookAngles.y = facing + 90;
    play("wait 1");
    ASSERT_FALSE(stalker.isInPlayersSight());
    EXPECT_NEAR(stalker.chaseState->lookedShare(), built, 0.01f) << "the look moved while it was out of sight";
    player().lookAngles.y = facing;
    play("wait 1.2");
    ASSERT_TRUE(LevelLife::instance->isDecided());
    EXPECT_EQ(stalker.caughtBy, Catch::ByLook);
    EXPECT_EQ(LoseScreen::lookTally(2), "YOU FACED IT FOR 2.0 S");
}

// Turned to where it is to come, as its mark there asks to be read, the player is not taken by what they have not
// seen: wherever it shows, its look counts only on frames that it is in sight, and none of it before it shows. Stood
// where its place is behind a wall and where it is in the open, in each room the key may lie.
TEST_F(HouseEscape, TurnedToWhereItComesBeforeItShowsThePlayerIsNotCaughtUnseen) {
    open();
    hearTheStalkersLesson();
    Stalker& stalker = *game().agent;
    int hiddenComings = 0;
    int facedUnseen = 0;
    // Where the player starts and where the key may lie; and just beyond a wall from a waypoint, where the one it
    // comes to is that waypoint, unseen behind the wall.
    std::vector<Vec3> froms{house().startSpot->position()};
    for (const Ref<Object>& spot : house().keySpots) froms.push_back(spot->position());
    const float floor = house().startSpot->position().y;
    const QueryFilter walls = QueryFilter(stalker.sightLayers).solidOnly();
    for (const Ref<Waypoint>& point : stalker.patrolPoints) {
        const Vec3 from = maths::flat(point->object().position()) + Vec3(0, floor + 1, 0);
        for (int heading = 0; heading < 360; heading += 30) {
            const Vec3 way(std::sin(glm::radians(float(heading))), 0, std::cos(glm::radians(float(heading))));
            const auto hit = physics::raycast({from, way}, 4, walls);
            if (!hit || hit->distance < 0.8f || hit->object().name != "Wall") continue;
            const Vec3 beyond = from + way * (hit->distance + 1.2f);
            // On the floor of a room, with room about it, and nearest to this waypoint.
            const auto ground = physics::raycast({beyond + Vec3(0, 1, 0), Vec3(0, -1, 0)}, 3, walls);
            if (!ground || std::abs(ground->point.y - floor) > 0.1f) continue;
            if (physics::linecast(beyond, beyond + way * 0.6f, walls) ||
                physics::linecast(beyond, beyond - glm::cross(way, Vec3(0, 1, 0)) * 0.6f, walls) ||
                physics::linecast(beyond, beyond + glm::cross(way, Vec3(0, 1, 0)) * 0.6f, walls))
                continue;
            player().object().setPosition(Vec3(beyond.x, floor, beyond.z));
            if (glm::distance(stalker.showUpPlace(), point->object().position()) > 0.01f) continue;
            froms.push_back(Vec3(beyond.x, floor, beyond.z));
            break;
        }
        if (froms.size() > house().keySpots.size() + 4) break;
    }
    for (const Vec3& at : froms) {
        standWithItAboutToCome(at, 0.1f);
        const std::optional<Vec3> place = playScreen().foretoldPlace();
        ASSERT_TRUE(place);
        face(*place);
        stalker.idleState->idleFor = 0.5f;
        bool wasShown = false;
        float seenFor = 0;
        for (int frame = 0; frame < 200 && LevelLife::instance->isPlaying(); ++frame) {
            face(stalker.currentState == stalker.idleState.get() ? *place
                                                                 : stalker.object().position() + Vec3(0, 1, 0));
            play("wait 0.017");
            if (stalker.currentState == stalker.idleState.get()) continue;
            if (!wasShown && !stalker.isInTheOpenFromTheEye()) ++hiddenComings;
            wasShown = true;
            if (stalker.pathAgent->isEnabled()) stalker.pathAgent->setEnabled(false);
            if (stalker.currentState != stalker.chaseState.get() || LevelLife::instance->isDecided()) break;
            const bool isSeen = stalker.isInPlayersSight();
            if (isSeen) seenFor += 0.017f;
            if (!isSeen && !stalker.isFacedAway() && stalker.seesTarget(Stalker::kAttackReach, 179)) ++facedUnseen;
            EXPECT_TRUE(!stalker.chaseState->isLookCounting || isSeen) << "its look counted unseen";
        }
        if (LevelLife::instance->isDecided()) {
            EXPECT_EQ(stalker.caughtBy, Catch::ByLook);
            EXPECT_GE(seenFor, ChaseState::kAttackSeconds - 0.1f) << "caught by a look with it in sight for less";
            game().replay();
            play("wait 0.5");
        }
        stalker.switchTo(*stalker.idleState);
        stalker.idleState->idleFor = 1000;
        play("wait 0.1");
    }
    // The fault's own case was met: it showed behind a wall, faced from within its reach.
    EXPECT_GT(hiddenComings, 0);
    EXPECT_GT(facedUnseen, 0);
}

// What warns of its nearness is up before it is within its grab, long enough to act on: walked in after the player
// from each waypoint within a chase's reach, through doorways too, with the player standing still facing each way,
// the red edge, a line on it, and its arrow or the stalker itself in sight all show for half a second and more before
// it takes them.
TEST_F(HouseEscape, ItsNearnessIsShownLongEnoughBeforeItIsWithinReachFromEverySide) {
    open();
    hearTheStalkersLesson();
    PlayScreen& screen = playScreen();
    Stalker& stalker = *game().agent;
    constexpr float kReactionSeconds = 0.5f;
    constexpr float kFrame = 1.0f / 60;
    const float facing = player().lookAngles.y;
    // Played a frame at a time until it takes the player, or, `isChaseOnly`, gives up its chase: how long the red
    // edge, a line and its arrow, its ring or the stalker itself in sight had all stood by the end. Its look and its
    // going are held off, so that only its grab decides.
    const auto warnedForUntilTheEnd = [&](bool isChaseOnly) {
        float warnedFor = 0;
        for (int frame = 0; frame < 600 && LevelLife::instance->isPlaying(); ++frame) {
            play("wait 0.0167");
            if (!LevelLife::instance->isPlaying()) break;
            const bool isWarned = screen.danger->object().isActiveInTree() && screen.warningStrip->isActiveInTree() &&
                                  (stalkerArrows().isPointing() || screen.isStalkerInSight() ||
                                   screen.stalkerMark->object().isActiveInTree());
            warnedFor = isWarned ? warnedFor + kFrame : 0;
            stalker.chaseState->untilGone = stalker.chaseState->untilStrike = 100;
            if (isChaseOnly && stalker.currentState != stalker.chaseState.get()) break;
        }
        return warnedFor;
    };
    int walkedIn = 0;
    int throughADoorway = 0;
    std::vector<Vec3> froms{house().startSpot->position()};
    for (const Ref<Object>& spot : house().keySpots) froms.push_back(spot->position());
    const float floor = house().startSpot->position().y;
    for (const Vec3& from : froms) {
        for (const Ref<Waypoint>& point : stalker.patrolPoints) {
            const Vec3 start = point->object().position();
            if (glm::distance(start, from) > Stalker::kChaseReach - 1 || glm::distance(start, from) < 3) continue;
            const bool isThroughADoorway = physics::linecast(from + Vec3(0, 1, 0), start + Vec3(0, 1, 0),
                                                             QueryFilter(stalker.sightLayers).solidOnly())
                                               .has_value();
            for (const float heading : {0.0f, 90.0f, 180.0f, 270.0f}) {
                player().object().setPosition({from.x, floor, from.z});
                player().lookAngles = {0, facing + heading, 0};
                play("wait 0.05");
                Stalker& after = stalkerChasingStillAt(start - player().object().position());
                after.pathAgent->setEnabled(true);
                after.chaseState->untilGone = after.chaseState->untilStrike = 100;
                const std::string where = fmt::format("from {:.1f},{:.1f} facing {}", start.x, start.z, heading);
                const float warnedFor = warnedForUntilTheEnd(true);
                if (!LevelLife::instance->isDecided()) {
                    stalkerBackToIdle();
                    continue;
                }
                ++walkedIn;
                throughADoorway += isThroughADoorway;
                EXPECT_EQ(after.caughtBy, Catch::ByReach) << where;
                EXPECT_GE(warnedFor, kReactionSeconds - kFrame / 2)
                    << where << ": taken with its nearness shown so short";
                game().replay();
                play("wait 0.5");
            }
        }
    }
    // Come out of hiding at a waypoint close by, it is warned of from before it shows, where it shows, through to its
    // grab.
    int comeClose = 0;
    for (const Vec3& from : froms) {
        for (const float heading : {0.0f, 180.0f}) {
            standWithItAboutToCome(from, 0.1f);
            player().lookAngles = {0, facing + heading, 0};
            stalker.idleState->idleFor = 1;
            if (glm::distance(stalker.showUpPlace(), player().object().position()) > 4) continue;
            // Told it comes near, where its arrow says where.
            play("wait 0.05");
            if (stalkerArrows().isPointing()) {
                EXPECT_TRUE(stalkerArrowWords().find("NEAR, ") != std::string::npos) << stalkerArrowWords();
            }
            const float warnedFor = warnedForUntilTheEnd(false);
            if (!LevelLife::instance->isDecided()) {
                stalkerBackToIdle();
                continue;
            }
            ++comeClose;
            EXPECT_GE(warnedFor, kReactionSeconds) << "come close by " << from.x << "," << from.z;
            game().replay();
            play("wait 0.5");
        }
    }
    EXPECT_GE(walkedIn, 8);
    EXPECT_GT(throughADoorway, 0);
    EXPECT_GT(comeClose, 0);
}

// The stalker's arrow follows the player's own turn in the frame it is made: the view turned a whole circle either
// way, a step a frame, with the stalker still on its rounds near by and its back turned, the arrow names its true
// side at every step clear of the lines between sides, and one of the two sides by a line; ahead in sight it needs
// none.
TEST_F(HouseEscape, TheStalkersArrowNamesItsSideAtEveryStepOfAWholeTurn) {
    open();
    hearTheStalkersLesson();
    standAtTheStart();
    PlayScreen& screen = playScreen();
    Stalker& stalker = *game().agent;
    // How far past a line between two sides the side said before may hold.
    constexpr float kByTheLine = 25;
    int named = 0;
    // On its rounds, and, before it comes, where it will show.
    for (const bool isComing : {false, true}) {
        Vec3 at = player().object().position() + (flatRight() * 0.6f - flatAhead()) * 4.0f;
        if (isComing) {
            stalker.switchTo(*stalker.idleState);
            stalker.idleState->idleFor = PlayScreen::kForetellSeconds - 1;
            at = stalker.showUpPlace();
        } else {
            stalker.switchTo(*stalker.patrolState);
            stalker.showUp(at);
            stalker.pathAgent->setEnabled(false);
            const Vec3 away = at - player().object().position();
            stalker.object().setEuler({0, glm::degrees(std::atan2(away.x, away.z)), 0});
        }
        const float start = player().lookAngles.y;
        for (const float step : {10.0f, -10.0f}) {
            for (int turned = 0; turned <= 360; turned += 10) {
                player().lookAngles.y = start + step * static_cast<float>(turned) / 10;
                if (isComing) stalker.idleState->idleFor = PlayScreen::kForetellSeconds - 1;
                play("wait 0.0167");
                ASSERT_EQ(stalker.currentState, isComing ? static_cast<State*>(stalker.idleState.get())
                                                         : static_cast<State*>(stalker.patrolState.get()));
                const Vec3 ahead = maths::normalised(maths::flat(player().eyeCamera->forward()));
                const Vec3 right = maths::normalised(maths::flat(player().eyeCamera->right()));
                const Vec3 to = maths::flat(at - player().object().position());
                const float bearing = glm::degrees(std::atan2(glm::dot(to, right), glm::dot(to, ahead)));
                const std::string said = stalkerArrowSide();
                const std::string where = fmt::format("turned {} by {}: at {:.0f} degrees, said {} [{}]", turned, step,
                                                      bearing, said.empty() ? "nothing" : said, stalkerArrowWords());
                const auto sideAt = [](float degrees) -> std::string {
                    if (std::abs(degrees) >= 120) return "BEHIND";
                    if (std::abs(degrees) <= 30) return "AHEAD";
                    return degrees < 0 ? "LEFT" : "RIGHT";
                };
                if (said.empty()) {
                    EXPECT_TRUE(screen.isStalkerInSight() || screen.stalkerMark->object().isActiveInTree()) << where;
                    continue;
                }
                ++named;
                const std::string truly = sideAt(bearing);
                const bool isByALine = sideAt(bearing - kByTheLine) != truly || sideAt(bearing + kByTheLine) != truly;
                if (!isByALine) {
                    EXPECT_EQ(said, truly) << where;
                } else {
                    EXPECT_TRUE(said == truly || said == sideAt(bearing - kByTheLine) ||
                                said == sideAt(bearing + kByTheLine))
                        << where;
                }
            }
        }
    }
    EXPECT_GT(named, 80);
}

// The catch startles without shocking, beside the fair's bright rooms: the view tips only a little, never goes in
// towards it and opens a little wider, the bear stands whole enough in the picture to be known, its head in it, and
// the edge warms with a rosy glow rather than a strong red.
TEST_F(HouseEscape, ACatchStartlesWithoutShocking) {
    openAtTheStart();
    Stalker& stalker = stalkerChasingStillAt(flatAhead() * 3.0f);
    play("wait 0.1");
    const Camera& eye = *player().eyeCamera->get<Camera>();
    const float width = eye.fieldOfView;
    stalker.catchPlayer(Catch::ByReach);
    const LoseScreen& lose = *UIManager::instance->findScreen<LoseScreen>(ScreenName::Lose);
    const Vec2 size = funfair::Screen::size();
    float mostTip = 0;
    float mostGlow = 0;
    bool wasSeenWhole = false;
    for (float waited = 0; waited < 1.2f; waited += 0.05f) {
        play("wait 0.05");
        mostTip = std::max(mostTip, std::abs(std::remainder(player().eyeCamera->localEuler().z, 360.0f)));
        mostGlow = std::max(mostGlow, lose.bloodOverlay->colour.a);
        const std::optional<Rect> drawn = screenRectOf(*stalker.stalkerModel->model, eye);
        const Vec3 head = eye.worldToScreen(stalker.stalkerModel->head->position());
        if (drawn && head.z > 0 && head.y < size.y && drawn->size().y < size.y * 1.4f) wasSeenWhole = true;
        EXPECT_LE(player().eyeCamera->localPosition().z, 0.01f) << "the eye went in towards it";
    }
    EXPECT_LE(mostTip, 5.0f) << "the view tipped hard";
    EXPECT_TRUE(wasSeenWhole) << "the bear was thrust into the view, its head out of it";
    EXPECT_LE(mostGlow, 0.35f) << "the edge ran red";
    const Colour glow = lose.bloodOverlay->colour;
    EXPECT_GT(glow.b, 0.5f) << "a blood red, not the fair's rose";
    // The view opens a little wider over the catch, so that the bear two steps off stands smaller, and the next
    // round begins at its own width.
    EXPECT_GT(eye.fieldOfView, width * 1.1f);
    game().replay();
    play("wait 0.5");
    EXPECT_FLOAT_EQ(eye.fieldOfView, width);
}

// Walked into by a chasing stalker that was faced, the loss says it came within reach, not that the player looked;
// and the words stand on a card, as the win's do.
TEST_F(HouseEscape, ALossByReachSaysSoOnACard) {
    open();
    Stalker& stalker = *game().agent;
    const Vec3 at = player().object().position();
    stalker.showUp(at + flatAhead() * 1.0f);
    stalker.switchTo(*stalker.chaseState);
    face(stalker.object().position() + Vec3(0, 1, 0));
    play("wait 2");
    ASSERT_TRUE(LevelLife::instance->isDecided());
    EXPECT_EQ(stalker.caughtBy, Catch::ByReach);
    EXPECT_THAT(texts(), testing::Contains("IT CAME WITHIN REACH"));
    EXPECT_THAT(texts(), testing::Not(testing::Contains("IT SAW YOU LOOKING AT IT")));
    EXPECT_THAT(texts(), testing::Contains("TURN YOUR BACK AND WALK AWAY, OR HIDE IN A WARDROBE"));
    const LoseScreen& lose = *UIManager::instance->findScreen<LoseScreen>(ScreenName::Lose);
    const Rect words = lose.reasonLine->object().get<ui::Box>()->screenRect();
    bool isOnCard = false;
    for (const Ref<ui::Image>& image : lose.object().getAllInChildren<ui::Image>()) {
        const Rect card = image->object().get<ui::Box>()->screenRect();
        if (image.get() != lose.bloodOverlay.get() && card.contains(words.min) && card.contains(words.max))
            isOnCard = true;
    }
    EXPECT_TRUE(isOnCard);
}

// The way out seen from the garden, the round is over: no button to open a door or drop the key, and no line of one
// still looking for the way out, stands over it.
TEST_F(HouseEscape, NoButtonOrLineStandsOverTheEndingOnceTheRoundIsWon) {
    open();
    // Lines enough to be still speaking at the end.
    playScreen().narrator->showLines(std::vector<std::string>(10, "I NEED TO GET OUT"));
    const ui::Image& dot = *playScreen().dot;
    EXPECT_TRUE(dot.object().isActiveInTree()) << "the dot shows while the player aims";
    ASSERT_EQ(play("pilot 120")["result"].asText(), "win");
    play("wait 0.2");
    EXPECT_FALSE(dot.object().isActiveInTree());
    EXPECT_FALSE(player().useControl->object().isActive());
    EXPECT_FALSE(player().pickUpControl->object().isActive());
    EXPECT_FALSE(player().hideControl->object().isActive());
    EXPECT_FALSE(playScreen().narrator->object().isActive());
}

/// The share of the key's box that shows on the screen, and how many of the marks of the way on it go under the key,
/// counting into `seen` those on it.
float keyShownShare() {
    const Rect screen{Vec2(0), funfair::Screen::size()};
    const std::optional<Rect> key = screenRectOf(GameManager::instance->houseScene->mainKey->object(),
                                                 *GameManager::instance->playerManager->eyeCamera->get<Camera>());
    if (!key || !key->overlaps(screen)) return 0;
    const Vec2 in = key->intersection(screen).size();
    return in.x * in.y / (key->size().x * key->size().y);
}
int marksUnderTheKey(int& seen) {
    const Rect screen{Vec2(0), funfair::Screen::size()};
    const Camera& eye = *GameManager::instance->playerManager->eyeCamera->get<Camera>();
    const std::optional<Rect> key = screenRectOf(GameManager::instance->houseScene->mainKey->object(), eye);
    if (!key || !key->overlaps(screen)) return 0;
    int under = 0;
    for (const Ref<Object>& mark : WayTrail::instance->marks) {
        if (!mark->isActiveInTree()) continue;
        const std::optional<Rect> drawn = screenRectOf(*mark, eye);
        if (!drawn || !drawn->overlaps(screen)) continue;
        ++seen;
        under += key->intersection(screen).overlaps(drawn->intersection(screen)) ? 1 : 0;
    }
    return under;
}

// Key in hand, stood along the way out with the view ahead on it, at the turns too, a while at each stand: the hand
// tucks the key down smaller into the corner where a mark of the way comes under it, and nearly every mark stays clear
// of it. It no longer lowers it out of sight where even tucked it would cover one, and it turns back at most once a
// second, so a mark may lie under the small key for a moment: this asked that none ever did, and the key went and came
// back within half a second along the walk, in and out of the corner, and read as lost.
TEST_F(HouseEscape, TheKeyInHandCoversFewMarksOfTheWayAlongTheWalkOut) {
    open();
    game().agent->idleState->idleFor = 1000;
    player().equip(*house().mainKey);
    const float height = player().object().position().y;
    std::vector<Vec3> froms{house().startSpot->position()};
    for (const Ref<Object>& spot : house().keySpots) froms.push_back(spot->position());
    for (std::size_t from = 0; from < froms.size(); ++from) {
        player().object().setPosition({froms[from].x, height, froms[from].z});
        play("wait 0.1");
        const std::vector<Vec3> walk = WayTrail::instance->walk();
        ASSERT_GE(walk.size(), 2U);
        // Points along the walk, a step apart, and the point a little further on that the eye looks along to.
        const auto along = [&](float distance) {
            for (std::size_t corner = 1; corner < walk.size(); ++corner) {
                const float leg = glm::length(maths::flat(walk[corner] - walk[corner - 1]));
                if (distance <= leg) return glm::mix(walk[corner - 1], walk[corner], leg > 0 ? distance / leg : 0);
                distance -= leg;
            }
            return walk.back();
        };
        int seen = 0;
        int under = 0;
        int stands = 0;
        int shown = 0;
        for (float distance = 0; maths::flatDistance(along(distance), walk.back()) > 2; distance += 0.5f) {
            const Vec3 at = along(distance);
            player().object().setPosition({at.x, height, at.z});
            const Vec3 ahead = maths::flat(along(distance + 2) - at);
            if (glm::length(ahead) < 0.1f) continue;
            player().lookAngles = {0, glm::degrees(std::atan2(ahead.x, ahead.z)), 0};
            // Long enough for the hand to have moved since the stand before.
            play("wait 1.2");
            ++stands;
            shown += keyShownShare() >= 0.1f ? 1 : 0;
            under += marksUnderTheKey(seen);
        }
        EXPECT_GT(seen, 20) << "from place " << from;
        EXPECT_LE(under * 10, seen) << "from place " << from << ": " << under << " of " << seen
                                    << " marks under the key";
        // Nearly all the walk the hand shows what it holds, where lowered whole at every mark it was gone for a third
        // of the walk from the kitchen's far corner.
        EXPECT_GE(shown * 5, stands * 4) << "from place " << from << ": shown at " << shown << " of " << stands;
    }
}

// Key in hand, walked up to each door on the way out, facing it, on the small screen: while OPEN shows, the key in the
// hand stays whole and big enough to be read as held beside the buttons, the marks of the way going under it there;
// tucked by them into the corner at its smallest, it was all but lost by OPEN.
TEST_F(HouseEscape, TheKeyInHandStaysWholeAndLargeBesideAButton) {
    play(R"(device {"screen":[960,540]})");
    open();
    game().agent->idleState->idleFor = 1000;
    Item& key = *house().mainKey;
    player().equip(key);
    const float height = player().object().position().y;
    const Rect screen{Vec2(0), funfair::Screen::size()};
    int beside = 0;
    for (Door* door : all<Door>()) {
        const Vec3 at = door->object().position();
        for (const auto& [sign, aside] : {std::pair(-1.0f, -1.0f), std::pair(-1.0f, 0.0f), std::pair(-1.0f, 1.0f),
                                          std::pair(1.0f, -1.0f), std::pair(1.0f, 0.0f), std::pair(1.0f, 1.0f)}) {
            // Walked up to it, straight or aslant, the view on it, over the marks of the way that lead through it.
            float shownFor = 0;
            const Vec3 ahead = door->object().forward() * sign;
            const Vec3 across(ahead.z, 0, -ahead.x);
            for (float off = 4.5f; off > 1.3f; off -= 0.1f) {
                const Vec3 stand = maths::flat(at + ahead * off + across * (aside * off / 4.5f));
                player().object().setPosition({stand.x, height, stand.z});
                face(at + Vec3(0, 0.9f, 0));
                play("wait 0.1");
                shownFor = player().useControl->object().isActiveInTree() ? shownFor + 0.1f : 0;
                if (shownFor < 0.25f) continue;
                ++beside;
                const std::optional<Rect> drawn = screenRectOf(key.object(), *player().eyeCamera->get<Camera>());
                ASSERT_TRUE(drawn.has_value());
                EXPECT_EQ(screen.intersection(*drawn), *drawn) << "the key cut by the screen's edge";
                EXPECT_GE(key.object().localScale().x, key.heldScale.x * 0.7f) << "the key small by OPEN, " << off;
                for (CaptionedButton* button : {player().useControl.get(), player().pickUpControl.get()}) {
                    if (button->object().isActiveInTree()) {
                        EXPECT_FALSE(button->box().screenRect().overlaps(*drawn));
                    }
                }
            }
        }
    }
    EXPECT_GE(beside, 20);
}

// The key in the hand stands on a plate of its own, round it as drawn wherever the hand has it, and a glove holds it
// by its ring, so that it reads as held and not as a key lying on the floor or a lamp's foot under it; let go, the
// plate and the glove go with the hand. The glove stands beside the key, not on it: what keeps the key clear of the
// marks and the buttons measures the key alone, where a glove measured with it tucked the key further into the corner.
TEST_F(HouseEscape, TheKeyInHandStandsOnAPlateOfItsOwnInAGlove) {
    open(1);
    waitOutTheOpening();
    game().agent->idleState->idleFor = 1000;
    Key& key = *house().mainKey->object().get<Key>();
    ASSERT_TRUE(key.heldPlate);
    ASSERT_TRUE(key.heldHand);
    EXPECT_FALSE(key.heldPlate->isActiveInTree()) << "a plate under the key lying on the floor";
    EXPECT_FALSE(key.heldHand->isActiveInTree()) << "a glove on the key lying on the floor";
    player().equip(key);
    const Camera& eye = *player().eyeCamera->get<Camera>();
    int seen = 0;
    for (int step = 0; step < 40 && !LevelLife::instance->isDecided(); ++step) {
        play("pilot 0.25");
        // Won, the key is left in the lock, off the hand.
        if (LevelLife::instance->isDecided()) break;
        if (!player().heldItem || !key.shape->isActiveInTree()) continue;
        ASSERT_TRUE(key.heldPlate->isActiveInTree()) << step;
        const std::optional<Rect> plate = screenRectOf(*key.heldPlate, eye);
        const std::optional<Rect> shape = screenRectOf(*key.shape, eye);
        if (!plate || !shape) continue;
        ++seen;
        EXPECT_EQ(plate->grown(6).intersection(*shape), *shape) << "the key runs off its plate at " << step;
        EXPECT_LT(plate->size().x, shape->size().x * 1.8f) << "the plate swamps the key at " << step;
        ASSERT_TRUE(key.heldHand->isActiveInTree()) << step;
        const std::optional<Rect> glove = screenRectOf(*key.heldHand, eye);
        ASSERT_TRUE(glove) << step;
        // On the ring, the end towards the middle of the view, and not over the teeth.
        EXPECT_LT(glove->min.x, shape->centre().x) << "the glove off the key's ring at " << step;
        EXPECT_LT(glove->min.y, shape->centre().y) << "the glove over the key at " << step;
        const std::optional<Rect> held = screenRectOf(key.object(), eye);
        ASSERT_TRUE(held) << step;
        EXPECT_EQ(shape->grown(2).intersection(*held), *held) << "the key measured with more than itself at " << step;
    }
    EXPECT_GT(seen, 5);
    if (player().heldItem) {
        player().dropItem();
        play("wait 0.1");
        EXPECT_FALSE(key.heldPlate->isActiveInTree()) << "the plate left under the dropped key";
        EXPECT_FALSE(key.heldHand->isActiveInTree()) << "the glove left holding the dropped key";
    }
}

// At the key, the view tipped down towards it, a press on PICK UP that slides a little up turns into a look, as any
// drag begun on a button does: the view goes up by that look alone. The tip was kept apart from the player's look and
// let go once the look passed level, and the view swung up by all of it, some forty degrees, off the key.
TEST_F(HouseEscape, APressOnPickUpThatSlidesUpLooksUpOnlyByItsSlide) {
    ASSERT_NO_FATAL_FAILURE(standAtTheKeyTippedTowardsIt());
    const float tipped = player().lookAngles.x + player().eyeTip;
    ASSERT_GT(player().eyeTip, 20) << "the view not tipped towards the key";
    const Vec2 on = player().pickUpControl->box().screenRect().centre();
    play(fmt::format("press 0 {} {}", on.x, on.y));
    constexpr float kSlide = 20;
    for (int step = 1; step <= 8; ++step) play(fmt::format("move 0 {} {}", on.x, on.y + kSlide * step));
    play("release 0");
    const float looked = tipped - (player().lookAngles.x + player().eyeTip);
    ASSERT_GT(looked, 1) << "the slide did not look";
    for (int step = 0; step < 20; ++step) {
        play("wait 0.05");
        EXPECT_LE(tipped - (player().lookAngles.x + player().eyeTip), looked + 1) << "the view swung up at " << step;
    }
    EXPECT_FALSE(player().heldItem) << "a look taken for a press";
}

// A look held as the key is taken keeps the view where the player holds it: it does not rise back to level under them.
TEST_F(HouseEscape, TheViewStaysDownAfterTheKeyIsTakenWhileALookIsHeld) {
    ASSERT_NO_FATAL_FAILURE(standAtTheKeyTippedTowardsIt());
    play("press 1 1400 500");
    const Vec2 on = player().pickUpControl->box().screenRect().centre();
    play(fmt::format("press 0 {} {}", on.x, on.y));
    play("release 0");
    play("wait 0.05");
    ASSERT_TRUE(player().heldItem) << "the key not taken";
    const float taken = player().lookAngles.x + player().eyeTip;
    ASSERT_GT(taken, 20) << "the view not tipped towards the key";
    play("wait 2");
    EXPECT_NEAR(player().lookAngles.x + player().eyeTip, taken, 0.5f) << "the view rose under a held look";
    play("release 1");
}

// Walked out by the pilot with the key from its first place and from each of the later rounds' places, round after
// round, looked at every 0.05 s: the pilot wins from each, the hand slides the key into the corner and back turning
// back at most once a second, and the key shows whole nearly all the while, where it went out of sight and came back
// within 0.3 s, and came back and went again within 0.7 s, and hung from the pivot a frame behind the eye, or tucked
// below the bottom edge, it showed at times as a sliver.
TEST_F(HouseEscape, TheKeyInHandTurnsBackAtMostOnceASecondAndStaysInSightFromEveryPlace) {
    open(1);
    WinScreen& screen = *UIManager::instance->findScreen<WinScreen>(ScreenName::Win);
    constexpr float kStep = 0.05f;
    constexpr float kWhole = 0.9f;
    for (std::size_t spot = 0; spot < house().keySpots.size(); ++spot) {
        if (spot > 0) {
            // The next round, with the key laid at this place as the round's draw might have laid it.
            screen.goNext();
            play("wait 0.5");
            ASSERT_TRUE(LevelLife::instance->isPlaying());
            layTheKeyAt(spot);
        }
        game().agent->idleState->idleFor = 1000;
        float last = 0;
        int lastWay = 0;
        std::optional<float> turned;
        int held = 0;
        int shown = 0;
        int moves = 0;
        int seen = 0;
        int under = 0;
        for (int step = 0; step < 1600 && LevelLife::instance->isPlaying(); ++step) {
            // The pilot plays on to the frame's end past the time asked for: the time is as the answer gives it.
            const auto t = static_cast<float>(play(fmt::format("pilot {}", kStep))["t"].asDouble());
            if (!player().heldItem || !player().heldItem->isHeld()) continue;
            ++held;
            // Whole, or as good as: a sliver at the bottom edge did not read as a key in the hand.
            shown += keyShownShare() >= kWhole ? 1 : 0;
            under += marksUnderTheKey(seen);
            // How far out of its pose the hand has the key, growing as it tucks it away and shrinking as it brings it
            // back.
            const float out = glm::length(player().handShift());
            const int way = out > last + 1e-4f ? 1 : out < last - 1e-4f ? -1 : 0;
            last = out;
            if (way == 0 || way == lastWay) continue;
            ++moves;
            if (turned) {
                EXPECT_GE(t - *turned, 1.0f)
                    << fmt::format("from place {}, at {:.2f} s: the hand turned back within a second", spot, t);
            }
            turned = t;
            lastWay = way;
        }
        ASSERT_FALSE(LevelLife::instance->isPlaying()) << "from place " << spot << " the walk out did not end";
        EXPECT_THAT(reports(kId), testing::Each(testing::Eq("win"))) << "from place " << spot;
        ASSERT_GT(held, 40) << "from place " << spot;
        EXPECT_GE(shown * 20, held * 19) << "from place " << spot << ", the key shown at " << shown << " of " << held;
        EXPECT_LE(under * 10, seen) << "from place " << spot << ", " << under << " of " << seen
                                    << " marks under the key";
        if (spot > 0) {
            EXPECT_GT(moves, 1) << "from place " << spot << ", the hand never tucked the key away and back";
        }
        play("wait 6");
    }
    EXPECT_EQ(reports(kId).size(), house().keySpots.size());
}

// Once the way out opens, the key stays in its lock: the hand no longer shows it over the garden, and the next round
// finds it lying in the house again.
TEST_F(HouseEscape, TheKeyInHandIsLeftInTheLockOverTheEnding) {
    open();
    const auto isKeyDrawn = [] {
        const auto parts = house().mainKey->object().getAllInChildren<MeshRenderer>();
        return std::ranges::any_of(Camera::all(), [&](const Ref<Camera>& camera) {
            return std::ranges::any_of(parts, [&](const Ref<MeshRenderer>& part) {
                return part->object().isActiveInTree() && camera->cullingMask.contains(part->object().layer());
            });
        });
    };
    player().equip(*house().mainKey);
    play("wait 0.2");
    EXPECT_TRUE(isKeyDrawn()) << "the key in hand is drawn while the round goes on";
    ASSERT_EQ(play("pilot 120")["result"].asText(), "win");
    for (int step = 0; step < 4; ++step) {
        play("wait 0.5");
        EXPECT_FALSE(isKeyDrawn()) << "the key hangs in the view over the ending, " << step * 0.5f + 0.5f << " s in";
    }
    game().goNext();
    play("wait 0.2");
    EXPECT_TRUE(isKeyDrawn()) << "the next round's key is not drawn where it lies";
}

// The HIDE HERE mark brought up under the corners' badges, the route card beside the key and the buttons, as the
// view turns from its wardrobe, slides aside clear of them with room between, or stands down, where it was read cut
// behind the key's badge in the top corner and butted into EXIT IN THIS ROOM; and it stays whole inside the screen,
// where the top edge cut it.
TEST_F(HouseEscape, TheHideHereMarkKeepsOffTheCornersAndTheButtons) {
    open();
    player().equip(*house().mainKey);
    Stalker& stalker = *game().agent;
    HidingPlace& wardrobe = *all<HidingPlace>().front();
    const Vec3 out = maths::normalised(maths::flat(wardrobe.outsideSpot->position() - wardrobe.object().position()));
    PlayScreen& screen = playScreen();
    std::vector<Ref<ui::Box>> corners{screen.key->object().get<ui::Box>(),
                                      screen.roundCorner->object().parent()->get<ui::Box>(),
                                      screen.route->get<ui::Box>()};
    if (ShellUi* shell = ShellUi::instance.get(); shell && shell->homeButton)
        corners.push_back(shell->homeButton->box());
    int nearCorner = 0;
    int nearTop = 0;
    for (const float away : {2.0f, 3.5f})
        for (const float pitch : {-10.0f, 0.0f, 10.0f, 20.0f, 28.0f, 35.0f}) {
            player().object().setPosition(wardrobe.outsideSpot->position() + out * away);
            for (int turn = -70; turn <= 70; turn += 2) {
                stalker.idleState->idleFor = PlayScreen::kWarnSeconds - 1;
                face(wardrobe.targetMark->position());
                player().lookAngles += Vec3(pitch, static_cast<float>(turn), 0);
                play("wait 0.1");
                if (!wardrobe.targetMark->isActiveInTree()) continue;
                // Where it is drawn, facing the eye at its size now.
                const Object& mark = *wardrobe.targetMark;
                const Camera& eye = *player().eyeCamera->get<Camera>();
                const Rect drawn = drawnRectOf(mark, eye);
                std::vector<Rect> keepOff;
                for (const Ref<ui::Box>& corner : corners) {
                    if (corner->object().isActiveInTree()) keepOff.push_back(corner->screenRect());
                }
                for (const CaptionedButton* button : {player().useControl.get(), player().hideControl.get()}) {
                    if (button->object().isActiveInTree()) keepOff.push_back(button->box().screenRect());
                }
                // Whole inside the screen: HIDE HERE stood cut by the top edge.
                const Rect whole{Vec2(0), funfair::Screen::size()};
                nearTop += drawn.max.y > whole.max.y - 60 ? 1 : 0;
                EXPECT_EQ(whole.intersection(drawn), drawn)
                    << "pitch " << pitch << ", turn " << turn << ": the mark cut by the screen's edge";
                for (const Rect& off : keepOff) {
                    nearCorner += drawn.grown(200).overlaps(off) ? 1 : 0;
                    constexpr float kRoom = 12;
                    EXPECT_FALSE(drawn.grown(kRoom).overlaps(off))
                        << "pitch " << pitch << ", turn " << turn << ": the mark covers or butts into a badge";
                }
            }
        }
    EXPECT_GT(nearCorner, 0) << "the mark never came near a corner";
    EXPECT_GT(nearTop, 0) << "the mark never came near the top edge";
}

// The HIDE HERE mark on the wardrobe sent to, turned to a view from straight before it or well to either side, stands
// whole: no end of it goes in behind the wardrobe's own edge.
TEST_F(HouseEscape, TheHideHereMarkIsWholeFromEitherSide) {
    open();
    Stalker& stalker = *game().agent;
    stalker.idleState->idleFor = PlayScreen::kWarnSeconds + 1;
    play("wait 1.5");
    HidingPlace& wardrobe = *all<HidingPlace>().front();
    const Object& place = wardrobe.object();
    const Vec3 mark = wardrobe.targetMark->position();
    const Vec2 half = wardrobe.targetMark->get<ui::Box>()->rect().size() / 2.0f * 0.004f;
    int views = 0;
    // Two steps and a half out as well as three: the eye keeps well off the walls of the wardrobe's corner, and from
    // three out to one side it saw the mark only from where it stood pressed into that corner.
    for (int view = 0; view < 10; ++view) {
        const float side = std::array{-70.0f, -45.0f, 0.0f, 45.0f, 70.0f}[view % 5];
        const float out = view < 5 ? 3.0f : 2.5f;
        const float turn = glm::radians(side);
        const Vec3 ahead = maths::normalised(maths::flat(place.forward()));
        const Vec3 across = maths::normalised(maths::flat(place.right()));
        const Vec3 stand = place.position() + (ahead * std::cos(turn) + across * std::sin(turn)) * out;
        player().object().setPosition({stand.x, player().object().position().y, stand.z});
        // Looking at it, where it shows only while it is in sight.
        for (int aim = 0; aim < 2; ++aim) {
            face(mark);
            const Vec3 to = mark - player().eyeCamera->position();
            player().lookAngles.x = glm::degrees(std::atan2(-to.y, glm::length(maths::flat(to))));
            play("wait 0.2");
        }
        // Where a wall stands to that side, or another wardrobe is nearer, it is not the one sent to.
        if (!wardrobe.targetMark->isActiveInTree()) continue;
        ++views;
        const Vec3 eye = player().eyeCamera->position();
        const Vec3 right = flatRight();
        for (const Vec3& corner :
             {mark - right * half.x + Vec3(0, half.y, 0), mark + right * half.x + Vec3(0, half.y, 0),
              mark - right * half.x - Vec3(0, half.y, 0), mark + right * half.x - Vec3(0, half.y, 0)}) {
            const Vec3 line = corner - eye;
            const auto hit = physics::raycast({eye, glm::normalize(line)}, glm::length(line), player().reachLayers);
            EXPECT_FALSE(hit && hit->object().isWithin(place)) << "side " << side << ": an end behind its edge";
        }
    }
    EXPECT_GE(views, 3);
}

// Told that it comes and to hide, with a wardrobe in plain sight straight ahead and the stalker due well to one side,
// the player is sent to that wardrobe, and its HIDE HERE stays as the view sways by a few degrees, where a walk a hair
// to the side of the middle counted as on the side the stalker's arrow names and the mark came and went.
TEST_F(HouseEscape, AWardrobeStraightAheadIsSentToWithTheStalkerDueToOneSide) {
    open();
    Stalker& stalker = *game().agent;
    HidingPlace& wardrobe = *all<HidingPlace>().front();
    const Object& place = wardrobe.object();
    const Vec3 ahead = maths::normalised(maths::flat(place.forward()));
    const Vec3 across = maths::normalised(maths::flat(place.right()));
    // Three steps out, well round to its right, clear of its reach.
    const float round = glm::radians(70.0f);
    const Vec3 stand = place.position() + (ahead * std::cos(round) + across * std::sin(round)) * 3.0f;
    player().object().setPosition({stand.x, player().object().position().y, stand.z});
    const Vec3 mark = wardrobe.targetMark->position();
    for (const float sway : {0.0f, -3.0f, 3.0f, -1.0f, 1.0f, 0.0f}) {
        stalker.idleState->idleFor = PlayScreen::kWarnSeconds - 1;
        face(mark);
        const Vec3 to = mark - player().eyeCamera->position();
        player().lookAngles.x = glm::degrees(std::atan2(-to.y, glm::length(maths::flat(to))));
        player().lookAngles.y += sway;
        play("wait 0.2");
        // The set-up stands for what it asks: it is to come well to one side, not ahead nor behind.
        const Vec3 toIt = maths::flat(stalker.showUpPlace() - player().object().position());
        const Vec3 view = maths::normalised(maths::flat(player().eyeCamera->forward()));
        const Side due = sideOf(Vec2(glm::dot(toIt, flatRight()), glm::dot(toIt, view)));
        ASSERT_TRUE(due == Side::Left || due == Side::Right) << "sway " << sway;
        EXPECT_EQ(playScreen().warning->text, "IT'S COMING... HIDE IN A WARDROBE! 🙈") << "sway " << sway;
        EXPECT_TRUE(playScreen().isSendingToWardrobe()) << "sway " << sway << ": not sent to the wardrobe ahead";
        EXPECT_TRUE(wardrobe.targetMark->isActiveInTree()) << "sway " << sway << ": no HIDE HERE on it";
    }
}

// It comes out of its cloud with a growl, heard under the sound switch: the chase counts as music, and with the music
// off its coming was silent.
TEST_F(HouseEscape, TheStalkerComesWithAGrowlThoughTheMusicIsOff) {
    for (const bool isSoundOn : {true, false}) {
        SCOPED_TRACE(isSoundOn);
        play(fmt::format("set audio_music_cf int 1; set audio_sound_cf int {}", isSoundOn ? 0 : 1));
        if (isSoundOn) open();
        Stalker& stalker = *game().agent;
        stalker.switchTo(*stalker.idleState);
        stalker.idleState->idleFor = 0.5f;
        forgetJournal();
        play("wait 1");
        ASSERT_NE(stalker.currentState, stalker.idleState.get()) << "it never came";
        EXPECT_EQ(std::ranges::count(journalNames("sound"), "growl"), isSoundOn ? 1 : 0);
        EXPECT_THAT(journalNames("sound"), testing::Not(testing::Contains("music_chase")));
    }
}

TEST_F(HouseEscape, TheStalkerIsForetoldOnScreenAndByAHeartbeatAndTheWardrobePeeksOut) {
    open();
    // Its first coming is told in the guide box; the line tells the later ones.
    hearTheStalkersLesson();
    PlayScreen& screen = playScreen();
    Stalker& stalker = *game().agent;
    ASSERT_EQ(stalker.currentState, stalker.idleState.get());
    stalker.idleState->idleFor = PlayScreen::kWarnSeconds + 1;
    play("wait 0.5");
    forgetJournal();
    EXPECT_FALSE(screen.warningStrip->isActiveInTree()) << "a quiet house says nothing";

    play("wait 1");
    EXPECT_TRUE(screen.warningStrip->isActiveInTree());
    EXPECT_EQ(screen.warning->text, "IT'S COMING... HIDE IN A WARDROBE! 🙈");
    EXPECT_TRUE(screen.danger->object().isActiveInTree());
    EXPECT_THAT(journalNames("sound"), testing::Contains("heartbeat"));
    EXPECT_THAT(journalNames("sound"), testing::Not(testing::Contains("growl"))) << "heard before it comes";

    // Looking at a wardrobe from across the room shows no hide button, so the one line says to walk up to one.
    HidingPlace& wardrobe = *all<HidingPlace>().front();
    const Vec3 outside = wardrobe.outsideSpot->position();
    const Vec3 away = maths::flat(outside - wardrobe.object().position());
    player().object().setPosition(outside + maths::normalised(away) * 2.5f);
    face(wardrobe.object().position() + Vec3(0, 1, 0));
    play("wait 0.2");
    ASSERT_FALSE(player().hideControl->object().isActive());
    EXPECT_EQ(screen.warning->text, "IT'S COMING... HIDE IN A WARDROBE! 🙈");
    EXPECT_TRUE(screen.isSendingToWardrobe());
    // The wardrobe it is sent to is marked on its doors, from across the room, and no other is.
    for (const HidingPlace* other : all<HidingPlace>())
        EXPECT_EQ(other->targetMark->isActiveInTree(), other == &wardrobe) << other->object().name;
    EXPECT_TRUE(isClearOfTheStick(*screen.warningStrip));

    // Within reach the button shows, and the line says only to hide.
    player().object().setPosition(outside);
    face(wardrobe.object().position() + Vec3(0, 1, 0));
    play("wait 0.2");
    ASSERT_TRUE(player().hideControl->object().isActive());
    EXPECT_EQ(screen.warning->text, "IT'S COMING... HIDE! 🙈");
    EXPECT_FALSE(screen.isSendingToWardrobe());
    EXPECT_FALSE(wardrobe.targetMark->isActiveInTree()) << "before it, the hide button says it";

    // Hidden, the view turns to the room and looks out between the doors' slats.
    play("tap hide; wait 0.2");
    ASSERT_TRUE(player().isInvincible);
    EXPECT_TRUE(screen.peek->isActiveInTree());
    EXPECT_GT(glm::dot(player().viewDirection(), wardrobe.object().forward()), 0.99f);
    EXPECT_EQ(screen.warning->text, "HIDDEN: IT CAN'T SEE YOU");
}

TEST_F(HouseEscape, TheLampsBurnLowerAsTheStalkersComingNearsAndComeUpAgainOnceItHasGone) {
    open();
    const HouseLights& lights = *house().object().get<HouseLights>();
    Stalker& stalker = *game().agent;
    ASSERT_EQ(stalker.currentState, stalker.idleState.get());
    play("wait 0.5");
    const float quiet = lights.strength();
    EXPECT_GT(quiet, 0.9f);

    // Its time nearly out, the lamps have burned well down, flickers or not.
    stalker.idleState->idleFor = PlayScreen::kWarnSeconds + 1;
    play("wait 2");
    const float low = lights.strength();
    EXPECT_LT(low, quiet * 0.6f);
    // Their pools go down with them, and their shades less far, so that a dark lamp is still seen for one.
    EXPECT_NEAR(lights.lamplight.front()->colour.r, low, 0.01f);
    EXPECT_GT(lights.shades.front()->colour.r, 0.4f);
    EXPECT_GT(lights.shades.front()->colour.r, low);

    // Sent off again with the whole of a new time, the lamps come up.
    stalker.switchTo(*stalker.idleState);
    play("wait 2");
    EXPECT_GT(lights.strength(), low + 0.4f);
}

// With no sound, the dimming lamps are all that tell of its coming: the line says why, once, for a while, as they go
// down, before the warning of its last seconds. Long before it comes they stay up, so that the word is always kept.
TEST_F(HouseEscape, TheLampsDimmingIsToldOnScreenForAWhileOnlyAsItComes) {
    open();
    // Its first coming is told in the guide box; the line tells the later ones.
    hearTheStalkersLesson();
    const PlayScreen& screen = playScreen();
    const HouseLights& lights = *house().object().get<HouseLights>();
    Stalker& stalker = *game().agent;
    const auto isTold = [&] {
        return screen.warningStrip->isActiveInTree() && screen.warning->text == "THE LIGHTS DIM... IT'S COMING";
    };
    const float onItsWay = PlayScreen::kWarnSeconds + HouseLights::kDimmingSeconds;
    stalker.idleState->idleFor = onItsWay + 5;
    for (float waited = 0; stalker.idleState->idleFor > onItsWay + 1; waited += 0.3f) {
        ASSERT_LT(waited, 60.0f);
        play("wait 0.3");
        EXPECT_FALSE(isTold()) << "told with " << stalker.idleState->idleFor << " s to go";
        EXPECT_GT(lights.steadyStrength(), 0.9f)
            << "the lamps went down with " << stalker.idleState->idleFor << " s to go";
    }
    float toldFor = 0;
    for (float waited = 0; waited < 20 && stalker.idleState->idleFor > PlayScreen::kWarnSeconds; waited += 0.3f) {
        play("wait 0.3");
        if (!isTold()) continue;
        EXPECT_LT(lights.steadyStrength(), 0.7f) << "told before the lamps are seen to dim";
        toldFor += 0.3f;
    }
    EXPECT_GE(toldFor, 3.0f);
    EXPECT_LE(toldFor, 6.0f) << "it stays, and keeps the key's hints off the screen";
}

// The first time it comes in a play, before it can catch anyone, the guide box at the top says what it does and the
// two ways out, typed whole and standing for a while, clear of the line low in the view that tells its coming; it
// comes again in the next round untold.
TEST_F(HouseEscape, ItsFirstComingTellsWhatItDoesAndTheWaysOutInTheGuideBox) {
    open();
    PlayScreen& screen = playScreen();
    Stalker& stalker = *game().agent;
    // Both ways it takes the player, as the loss's card names them: by its look on their face and by its reach.
    constexpr std::string_view kLesson = "IT GETS WHO FACES IT OR COMES IN REACH: TURN AWAY, OR HIDE";
    const auto isLessonShown = [&] {
        return screen.narrator->object().isActiveInTree() && screen.narrator->lineLabel->text == kLesson;
    };
    const Rect whole{{0, 0}, funfair::Screen::size()};
    const auto comeAgain = [&] {
        stalker.switchTo(*stalker.idleState);
        stalker.idleState->idleFor = PlayScreen::kWarnSeconds + HouseLights::kDimmingSeconds + 0.5f;
    };
    comeAgain();
    EXPECT_FALSE(isLessonShown());
    float shownFor = 0;
    bool wasChased = false;
    for (float waited = 0; waited < PlayScreen::kWarnSeconds + HouseLights::kDimmingSeconds + 3 && !wasChased;
         waited += 0.1f) {
        play("wait 0.1");
        wasChased = stalker.currentState == stalker.chaseState.get();
        if (!isLessonShown()) continue;
        shownFor += 0.1f;
        const Rect box = screen.narrator->object().get<ui::Box>()->screenRect();
        EXPECT_EQ(whole.intersection(box).size(), box.size()) << "the lesson is cut off";
        // The one voice: the line low in the view waits while the box says it.
        EXPECT_FALSE(screen.warningStrip->isActiveInTree()) << "said beside the lesson: " << screen.warning->text;
    }
    EXPECT_GE(shownFor, 3.0f) << "whole for too short a while to read";
    EXPECT_TRUE(wasChased) << "it never came";
    // Out and after the player, the chase's line speaks, and the lesson is over.
    play("wait 0.1");
    EXPECT_FALSE(isLessonShown());

    game().replay();
    play("wait 1");
    comeAgain();
    bool isToldAgain = false;
    for (float waited = 0; waited < 8; waited += 0.2f) {
        play("wait 0.2");
        isToldAgain = isToldAgain || isLessonShown();
    }
    EXPECT_FALSE(isToldAgain);
}

// Over the stalker out and about, the guide box steps back from whatever it says, and the line speaks at once.
// The guide box's longest line, typed whole, keeps a margin inside the box at either end, where shrunk to the width
// of its box it ran from one rounded end to the other.
TEST_F(HouseEscape, TheGuideBoxsLongestLineKeepsAMarginAtEitherEnd) {
    open();
    PlayScreen& screen = playScreen();
    const std::string longest = "IT GETS WHO FACES IT: TURN AWAY, OR HIDE IN A WARDROBE";
    screen.narrator->showLines(std::vector<std::string>{longest});
    play(fmt::format("wait {}", Narrator::kLetterSeconds * static_cast<float>(longest.size()) + 0.3f));
    ui::Label& words = *screen.narrator->lineLabel;
    ASSERT_EQ(words.text, longest);
    const Rect box = words.object().parent()->get<ui::Box>()->screenRect();
    const Rect held = words.object().get<ui::Box>()->screenRect();
    const float drawn = std::min(words.preferredSize().x, held.size().x);
    EXPECT_GE((box.size().x - drawn) / 2, 80.0f) << "the words run to the box's ends";
}

TEST_F(HouseEscape, OverTheStalkerAboutTheGuideBoxStepsBack) {
    open();
    PlayScreen& screen = playScreen();
    screen.narrator->showLines(std::vector<std::string>{"I NEED TO GET OUT OF THIS HOUSE!"});
    play("wait 0.5");
    EXPECT_GT(drawnAlpha(screen.narrator->object()), 0.95f);
    Stalker& stalker = *game().agent;
    stalker.showUp(player().object().position() + flatAhead() * 3.0f);
    stalker.switchTo(*stalker.patrolState);
    play("wait 0.3");
    ASSERT_TRUE(screen.narrator->isSpeaking());
    // The line, or in the first chase what its rings mean in the line's stead.
    EXPECT_TRUE(screen.warningStrip->isActiveInTree() || screen.ringsLesson->object().isActiveInTree());
    EXPECT_LT(drawnAlpha(screen.narrator->object()), 0.05f) << "the box over " << screen.warning->text;
}

// Key in hand, the round is mostly won before it shows: the dimming says to get out before it comes, not that it is
// coming, which the player would then never see.
TEST_F(HouseEscape, TheLampsDimmingWithTheKeyInHandSaysToGetOutFirst) {
    open();
    // Its first coming is told in the guide box; the line tells the later ones.
    hearTheStalkersLesson();
    const PlayScreen& screen = playScreen();
    Stalker& stalker = *game().agent;
    player().equip(*house().mainKey);
    stalker.idleState->idleFor = PlayScreen::kWarnSeconds + HouseLights::kDimmingSeconds - 1;
    std::set<std::string> told;
    for (float waited = 0; waited < 8 && stalker.idleState->idleFor > PlayScreen::kWarnSeconds; waited += 0.3f) {
        play("wait 0.3");
        if (screen.warningStrip->isActiveInTree()) told.insert(screen.warning->text);
    }
    EXPECT_TRUE(told.contains("THE LIGHTS DIM... GET OUT BEFORE IT COMES!"));
    EXPECT_FALSE(told.contains("THE LIGHTS DIM... IT'S COMING"));

    // Sent out, the player is shown the way: turned from it, the way's sign stays up under the line.
    stalker.switchTo(*stalker.idleState);
    player().object().setPosition(house().startSpot->position());
    play("wait 2");
    const std::vector<Vec3> walk = WayTrail::instance->walk();
    ASSERT_GE(walk.size(), 2U);
    const Vec3 to = maths::flat(walk[1] - walk[0]);
    player().lookAngles = {0, glm::degrees(std::atan2(-to.x, -to.z)), 0};
    stalker.idleState->idleFor = PlayScreen::kWarnSeconds + HouseLights::kDimmingSeconds - 1;
    bool isSignedWhileTold = false;
    for (float waited = 0; waited < 8 && stalker.idleState->idleFor > PlayScreen::kWarnSeconds; waited += 0.3f) {
        play("wait 0.3");
        if (!screen.warningStrip->isActiveInTree() ||
            screen.warning->text != "THE LIGHTS DIM... GET OUT BEFORE IT COMES!")
            continue;
        for (const Ref<ui::Label>& label : wayArrows().object().getAllInChildren<ui::Label>()) {
            if (label->object().isActiveInTree() && label->text.starts_with("EXIT:")) isSignedWhileTold = true;
        }
    }
    EXPECT_TRUE(isSignedWhileTold);
}

// Vanished from one in the open, its going is told as the lamps come up, for a while, with the way's sign showing the
// way on; a new round does not tell it.
TEST_F(HouseEscape, TheStalkersGoingIsToldToOneInTheOpen) {
    open();
    const PlayScreen& screen = playScreen();
    Stalker& stalker = *game().agent;
    const auto isTold = [&] {
        return screen.warningStrip->isActiveInTree() && screen.warning->text == "IT'S GONE... FOR NOW";
    };
    play("wait 1");
    EXPECT_FALSE(isTold()) << "told before it ever came";
    // Facing away from the way on.
    const std::vector<Vec3> walk = WayTrail::instance->walk();
    ASSERT_GE(walk.size(), 2U);
    const Vec3 to = maths::flat(walk[1] - walk[0]);
    player().lookAngles = {0, glm::degrees(std::atan2(-to.x, -to.z)), 0};
    stalker.switchTo(*stalker.patrolState);
    play("wait 0.5");
    EXPECT_FALSE(isTold()) << "told while it is about";
    stalker.switchTo(*stalker.idleState);
    play("wait 0.5");
    EXPECT_TRUE(isTold());
    EXPECT_TRUE(wayArrows().isPointing()) << "the way's sign waits while its going is told";
    play("wait 4");
    EXPECT_FALSE(isTold()) << "it stays, and keeps the key's hints off the screen";

    stalker.switchTo(*stalker.patrolState);
    play("wait 0.5");
    game().replay();
    play("wait 0.5");
    EXPECT_FALSE(isTold()) << "told as a new round begins";
}

TEST_F(HouseEscape, TheHintToFindTheKeyIsSaidOnlyWhileTheKeyIsNotHeld) {
    open(1);
    ASSERT_TRUE(hintsToFindTheKeyWithin(12)) << "without the key, the first round's hint comes";
    player().equip(*house().mainKey);
    play("wait 0.1");
    EXPECT_FALSE(isHintShown()) << "picking the key up ends the hint";
}

// The goal shows from the start of play: the key's place in the corner stands empty until the key is in hand.
TEST_F(HouseEscape, TheKeysPlaceShowsEmptyFromTheStartUntilTheKeyIsHeld) {
    open(1);
    const PlayScreen& screen = playScreen();
    ASSERT_TRUE(LevelLife::instance->isPlaying());
    EXPECT_TRUE(screen.keyWanted->isActiveInTree());
    EXPECT_FALSE(screen.key->object().isActiveInTree());
    player().equip(*house().mainKey);
    play("wait 0.1");
    EXPECT_FALSE(screen.keyWanted->isActiveInTree());
    EXPECT_TRUE(screen.key->object().isActiveInTree());
}

// Each round's play begins with its number, for a moment.
TEST_F(HouseEscape, EachRoundBeginsWithItsNumberForAMoment) {
    constexpr float kDotRoom = 24;
    open(2);
    const PlayScreen& screen = playScreen();
    game().goNext();
    play("wait 0.2");
    EXPECT_TRUE(screen.roundTitle->object().isActiveInTree());
    EXPECT_EQ(screen.roundLine->text, "ROUND 2");
    // Well apart from the opening line over it, and clear of the dot in the middle.
    const Rect ribbon = screen.roundLine->object().get<ui::Box>()->screenRect();
    const Rect line = screen.narrator->lineLabel->object().parent()->get<ui::Box>()->screenRect();
    EXPECT_GT(line.min.y - ribbon.max.y, 150.0f);
    EXPECT_GT(ribbon.min.y, funfair::Screen::size().y / 2 + 20);
    // The ribbon as drawn, its tails and all, leaves the dot's ring room round it, so that the dot reads as the dot
    // from the first moment of play: its tails came down to touch it.
    Rect drawn = ribbon;
    for (const Ref<ui::Image>& part : screen.roundLine->object().parent()->getAllInChildren<ui::Image>()) {
        const Rect at = part->object().get<ui::Box>()->screenRect();
        drawn = {glm::min(drawn.min, at.min), glm::max(drawn.max, at.max)};
    }
    const Rect ring = screen.dot->object().get<ui::Box>()->screenRect().grown(PlayScreen::kDotRingReach);
    EXPECT_TRUE(drawn.intersection(ring.grown(kDotRoom)).isEmpty()) << "the round's ribbon crowds the dot";
    play("wait 2.5");
    EXPECT_FALSE(screen.roundTitle->object().isActiveInTree());
    // Once the ribbon has gone, the number stays small in a corner, clear of the controls and the key's place.
    const ui::Box& corner = *screen.roundCorner->object().parent()->get<ui::Box>();
    EXPECT_TRUE(corner.object().isActiveInTree());
    EXPECT_EQ(screen.roundCorner->text, "ROUND 2");
    const Rect pill = corner.screenRect();
    for (const bool isKeyHeld : {false, true}) {
        for (const Rect& kept : keptControls(screen, isKeyHeld)) EXPECT_TRUE(pill.intersection(kept).isEmpty());
    }
    for (const Ref<CaptionedButton>& action : {player().useControl, player().hideControl, player().pickUpControl})
        EXPECT_TRUE(pill.intersection(action->box().screenRect()).isEmpty());
    EXPECT_TRUE(pill.intersection(line).isEmpty());
}

// Each round begins by saying where to look first: with its number, the room that the key lies in, in the words of
// the room's name, or THIS ROOM for the room the round begins in; and for each round after a win too.
TEST_F(HouseEscape, EachRoundBeginsBySayingWhichRoomTheKeyLiesIn) {
    open();
    const PlayScreen& screen = playScreen();
    const auto said = [&] {
        const std::optional<Room> keyIn = roomAt(house().mainKey->object().position());
        const std::optional<Room> startIn = roomAt(house().startSpot->position());
        if (!keyIn) return std::string("no room");
        if (startIn && startIn->name == keyIn->name) return std::string("THE KEY IS IN THIS ROOM");
        return "THE KEY IS IN THE " + engine::strings::upper(keyIn->name);
    };
    EXPECT_EQ(screen.keyRoomLine->text, "THE KEY IS IN THIS ROOM") << "the first round's key lies by the start";
    std::set<std::string> rooms;
    for (int round = 2; round < 12; ++round) {
        game().onWin();
        play("wait 0.1");
        game().goNext();
        play("wait 0.2");
        ASSERT_TRUE(screen.keyRoomLine->object().isActiveInTree()) << "round " << round;
        EXPECT_EQ(screen.keyRoomLine->text, said()) << "round " << round;
        rooms.insert(screen.keyRoomLine->text);
        // Clear of the opening line's box over it and of the round's ribbon under it.
        const Rect words = screen.keyRoomLine->object().get<ui::Box>()->screenRect();
        EXPECT_TRUE(words.intersection(screen.roundLine->object().get<ui::Box>()->screenRect()).isEmpty());
        EXPECT_TRUE(
            words.intersection(screen.narrator->lineLabel->object().parent()->get<ui::Box>()->screenRect()).isEmpty());
    }
    EXPECT_GE(rooms.size(), 2U) << "the key's place changes from round to round";
}

// Under the key's place, the key's sign says the room it lies in and the room to go to next, whatever the eye faces:
// with the key at each of its places and the player in each room, and turned each way, the sign shows, and the door
// between the room they stand in and the one it names is a door that the walk to the key goes through.
TEST_F(HouseEscape, TheKeysSignNamesItsRoomAndADoorOnTheWalkFromEveryRoom) {
    open(2);
    game().agent->idleState->idleFor = 1000;
    const PlayScreen& screen = playScreen();
    using engine::strings::upper;
    // The two rooms that each plain door stands between.
    std::vector<std::pair<Door*, std::set<std::string>>> doors;
    for (Door* door : all<Door>()) {
        if (door->object().get<VictoryDoor>()) continue;
        const Vec3 middle = door->object().position();
        for (const Vec3& across : {door->object().forward(), door->object().right()}) {
            const std::optional<Room> one = roomAt(middle + maths::flat(across) * 1.5f);
            const std::optional<Room> other = roomAt(middle - maths::flat(across) * 1.5f);
            if (one && other && one->name != other->name)
                doors.push_back({door, {upper(one->name), upper(other->name)}});
        }
    }
    ASSERT_EQ(doors.size(), 4U);
    // A step off each key place, and a step into each room from each of its doors, so that the player stands in every
    // room, the hall of the way out too, which has no key place.
    std::vector<Vec3> stands;
    for (const Ref<Object>& standing : house().keySpots) stands.push_back(standing->position() + Vec3(0.7f, 0, 0.7f));
    for (const auto& [door, between] : doors) {
        const Vec3 middle = door->object().position();
        for (const Vec3& across : {door->object().forward(), door->object().right()}) {
            for (const float side : {-1.5f, 1.5f}) {
                const Vec3 at = middle + maths::flat(across) * side;
                if (const std::optional<Room> here = roomAt(at); here && between.contains(upper(here->name)))
                    stands.push_back(at);
            }
        }
    }
    std::set<std::string> rooms;
    for (const Vec3& at : stands) {
        if (const std::optional<Room> here = roomAt(at)) rooms.insert(std::string(here->name));
    }
    ASSERT_EQ(rooms.size(), 4U) << "a stand in every room";
    std::set<std::string> named;
    atEachKeyPlace([&](std::size_t spot) {
        const Vec3 key = house().keySpots[spot]->position();
        const std::optional<Room> keyIn = roomAt(key);
        ASSERT_TRUE(keyIn);
        for (const Vec3& at : stands) {
            const std::optional<Room> here = roomAt(at);
            ASSERT_TRUE(here);
            player().object().setPosition(Vec3(at.x, house().startSpot->position().y, at.z));
            for (int heading = 0; heading < 360; heading += 90) {
                player().lookAngles = {0, static_cast<float>(heading), 0};
                play("wait 0.2");
                const std::string where =
                    fmt::format("key at {}, standing in the {}, facing {}", keyIn->name, here->name, heading);
                ASSERT_TRUE(screen.route->isActiveInTree()) << where;
                if (here->name == keyIn->name) {
                    EXPECT_EQ(screen.goalRoomLine->text, "KEY IN THIS ROOM") << where;
                    continue;
                }
                EXPECT_EQ(screen.goalRoomLine->text, "KEY IN THE " + upper(keyIn->name)) << where;
                // With the key in the room to go to, the one line says it: no THROUGH THE KITCHEN under KEY IN THE
                // KITCHEN.
                const std::string prefix = "THROUGH THE ";
                std::string next = upper(keyIn->name);
                if (!screen.nextRoomLine->text.empty()) {
                    ASSERT_TRUE(screen.nextRoomLine->text.starts_with(prefix)) << where;
                    next = screen.nextRoomLine->text.substr(prefix.size());
                    EXPECT_NE(next, upper(keyIn->name)) << where << ": the key's room said twice";
                }
                named.insert(next);
                const auto door = std::ranges::find_if(doors, [&](const auto& one) {
                    return one.second == std::set<std::string>{upper(here->name), next};
                });
                ASSERT_NE(door, doors.end()) << where << ": no door to the " << next;
                EXPECT_TRUE(WayTrail::instance->leadsThrough(door->first->object())) << where << ", to the " << next;
            }
        }
    });
    EXPECT_EQ(named.size(), 4U) << "every room is named as the way on from somewhere";
    // Hidden in a wardrobe, where no way is shown, it still says where the key is.
    const std::string said = screen.goalRoomLine->text;
    player().isInvincible = true;
    play("wait 0.2");
    EXPECT_TRUE(screen.route->isActiveInTree()) << "hidden";
    EXPECT_EQ(screen.goalRoomLine->text, said) << "hidden";
}

// The route card read against where the body stands at every step of a walk: from the start through the doorways to
// the key, with it in hand on to the way out, and again in the rounds after a win and after a catch, from their first
// frame. It never sends the player to the room they stand in, nor says the goal is in this room while it is not.
TEST_F(HouseEscape, TheRouteCardFitsTheRoomStoodInAtEveryStepOfAWalk) {
    open();
    const PlayScreen& screen = playScreen();
    using engine::strings::upper;
    // Where the body stands: in a room, or in the mouth of a doorway on the room's side of it, which looks as much
    // the room as its floor does; in the doorway itself it is between the two.
    const auto roomStoodIn = [&](Vec3 feet) -> std::optional<Room> {
        if (const std::optional<Room> room = roomAt(feet)) return room;
        for (Door* door : all<Door>()) {
            const Vec3 middle = door->object().position();
            if (maths::flatDistance(middle, feet) > 1.25f) continue;
            for (const Vec3& across : {door->object().forward(), door->object().right()}) {
                const float along = glm::dot(maths::flat(feet - middle), maths::normalised(maths::flat(across)));
                if (std::abs(along) < 0.4f) continue;
                if (const std::optional<Room> side =
                        roomAt(middle + maths::normalised(maths::flat(across)) * (along > 0 ? 1.5f : -1.5f)))
                    return side;
            }
        }
        return std::nullopt;
    };
    int checked = 0, inDoorways = 0;
    const auto expectTheCardFits = [&](const std::string& where) {
        const std::optional<Room> here = roomStoodIn(player().object().position());
        if (here && !roomAt(player().object().position())) ++inDoorways;
        if (!here || !WayTrail::instance->goal() || !screen.route->isActiveInTree()) return;
        const std::optional<Room> goalIn = roomStoodIn(WayTrail::instance->goalPoint());
        ASSERT_TRUE(goalIn) << where;
        const bool isGoalHere = goalIn->name == here->name;
        const std::string in =
            fmt::format("{}: standing in the {}, goal in the {}, the card says {} / {}", where, here->name,
                        goalIn->name, screen.goalRoomLine->text, screen.nextRoomLine->text);
        EXPECT_EQ(screen.goalRoomLine->text.ends_with("IN THIS ROOM"), isGoalHere) << in;
        if (!isGoalHere) {
            EXPECT_TRUE(screen.goalRoomLine->text.ends_with("IN THE " + upper(goalIn->name))) << in;
            EXPECT_NE(screen.nextRoomLine->text, "THROUGH THE " + upper(here->name)) << in;
        }
        ++checked;
    };
    // Steps along the way trail's walk, a frame at a time, until the goal is within reach.
    const auto walkToTheGoal = [&](const std::string& what) {
        expectTheCardFits(what + ", before the first step");
        for (int step = 0; step < 600; ++step) {
            const Ref<Object> goal = WayTrail::instance->goal();
            const std::vector<Vec3> walk = WayTrail::instance->walk();
            if (!goal || walk.size() < 2) return;
            const Vec3 feet = player().object().position();
            if (maths::flatDistance(feet, WayTrail::instance->goalPoint()) < 0.5f) return;
            // A shut door on the way is opened as the player comes up to it.
            for (Door* door : all<Door>()) {
                if (door->isOpen || door->object().get<VictoryDoor>() ||
                    maths::flatDistance(door->object().position(), feet) > 1.5f ||
                    !WayTrail::instance->leadsThrough(door->object()))
                    continue;
                door->useBy(&player());
                play("wait 0.6");
                expectTheCardFits(fmt::format("{}, opening a door", what));
            }
            const Vec3 to = maths::flat(walk[1] - feet);
            const float length = glm::length(to);
            const Vec3 stepped = length > 0.08f ? feet + to / length * 0.08f : Vec3(walk[1].x, feet.y, walk[1].z);
            player().object().setPosition(Vec3(stepped.x, feet.y, stepped.z));
            play("wait 0.016");
            expectTheCardFits(fmt::format("{}, step {}", what, step));
        }
        ADD_FAILURE() << what << ": the goal was not reached";
    };
    const auto walkTheRound = [&](const std::string& round) {
        game().agent->idleState->idleFor = 1000;
        walkToTheGoal(round + ", to the key");
        player().equip(*house().mainKey);
        play("wait 0.016");
        walkToTheGoal(round + ", with the key to the way out");
    };
    walkTheRound("round 1");
    ASSERT_EQ(play("pilot 120")["result"].asText(), "win");
    play("wait 7; tap next");
    for (int frame = 0; frame < 20; ++frame) {
        play("wait 0.016");
        expectTheCardFits(fmt::format("round 2, frame {}", frame));
    }
    walkTheRound("round 2");
    game().agent->catchPlayer();
    play("wait 1.5; tap retry");
    for (int frame = 0; frame < 20; ++frame) {
        play("wait 0.016");
        expectTheCardFits(fmt::format("round 2 again, frame {}", frame));
    }
    walkTheRound("round 2 again");
    EXPECT_GT(checked, 200);
    EXPECT_GT(inDoorways, 20) << "steps in the mouths of doorways";
}

// Across every doorway, down its middle or by either post, from either side and a frame at a time, for the key and
// with the key in hand for the way out: the card speaks from the room the body stands in, on that side of the door,
// and in the doorway itself from the room the player faces, which is the one they see; where it spoke from the room
// they came from, and said GO TO THE KITCHEN to one who stood in the kitchen's doorway looking into it.
TEST_F(HouseEscape, TheRouteCardFitsTheRoomOnEachSideOfEveryDoorwayWalkedThrough) {
    open();
    game().agent->idleState->idleFor = 1000;
    const PlayScreen& screen = playScreen();
    using engine::strings::upper;
    const float floor = house().startSpot->position().y;
    std::vector<Door*> doors = all<Door>();
    std::erase_if(doors, [](Door* door) { return dynamic_cast<VictoryDoor*>(door) != nullptr; });
    int checked = 0;
    for (const bool isKeyHeld : {false, true}) {
        if (isKeyHeld) player().equip(*house().mainKey);
        for (Door* door : doors) {
            const Object& frame = door->object();
            for (const float from : {-1.0f, 1.0f}) {
                for (const float side : {-1.1f, 0.0f, 1.1f}) {
                    openFrom(*door, from);
                    const Vec3 ahead = frame.toWorld({0, 0, -from}) - frame.position();
                    for (float z = 1.8f; z >= -1.8f; z -= 0.08f) {
                        const Vec3 at = frame.toWorld({side, 0, z * from});
                        player().object().setPosition({at.x, floor, at.z});
                        player().lookAngles = {0, glm::degrees(std::atan2(ahead.x, ahead.z)), 0};
                        play("wait 0.016");
                        // The doorway itself is as deep as its walls; right at its ends the body is in either.
                        constexpr float kDoorwayEnd = 0.3f;
                        if (!screen.route->isActiveInTree() || std::abs(std::abs(z) - kDoorwayEnd) < 0.05f) continue;
                        const std::optional<Room> here =
                            roomAt(frame.toWorld({0, 0, (z > kDoorwayEnd ? 1.5f : -1.5f) * from}));
                        if (!here) continue;
                        const std::string in = fmt::format(
                            "the door at ({}, {}), {} from the middle, {} in: in the {}, the card says {} / {}",
                            frame.position().x, frame.position().z, side, z * from, here->name,
                            screen.goalRoomLine->text, screen.nextRoomLine->text);
                        EXPECT_NE(screen.nextRoomLine->text, "THROUGH THE " + upper(here->name)) << in;
                        EXPECT_FALSE(screen.goalRoomLine->text.ends_with("IN THE " + upper(here->name))) << in;
                        ++checked;
                    }
                }
            }
        }
    }
    EXPECT_GT(checked, 100);
}

// The round after a win shows its number too, begun from the win screen's button as a player does.
TEST_F(HouseEscape, TheRoundAfterAWinBeginsWithItsNumber) {
    open();
    const PlayScreen& screen = playScreen();
    ASSERT_EQ(play("pilot 120")["result"].asText(), "win");
    play("wait 7; tap next; wait 0.3");
    ASSERT_TRUE(LevelLife::instance->isPlaying());
    EXPECT_TRUE(screen.roundTitle->object().isActiveInTree());
    EXPECT_GT(screen.roundTitle->alpha, 0.5f);
    EXPECT_EQ(screen.roundLine->text, "ROUND 2");
}

// NEXT asks for an advertisement: the round's number waits until it has closed, rather than come and go under it.
TEST_F(HouseEscape, TheRoundsNumberShowsOnceTheAdvertisementAfterAWinHasClosed) {
    play(R"(device {"ads": {"interstitial": "fill"}})");
    play(R"(set cf_ads_placement text {"full_replay": {"flag": 1}})");
    open();
    const PlayScreen& screen = playScreen();
    ASSERT_EQ(play("pilot 120")["result"].asText(), "win");
    play("wait 7; tap next; wait 0.5");
    ASSERT_THAT(controls(), testing::Contains("ad_close"));
    for (float waited = 0; waited < 30 && std::ranges::count(controls(), "ad_close") > 0; waited += 0.3f) {
        EXPECT_FALSE(screen.roundTitle->object().isActiveInTree()) << "not under the advertisement, at " << waited;
        play("wait 0.3");
    }
    ASSERT_THAT(controls(), testing::Not(testing::Contains("ad_close")));
    play("wait 0.3");
    EXPECT_TRUE(screen.roundTitle->object().isActiveInTree());
    EXPECT_EQ(screen.roundLine->text, "ROUND 2");
}

TEST_F(HouseEscape, APlayerWhoHasTheKeyBeforeTheHintsTurnIsNotToldToFindIt) {
    open(1);
    player().equip(*house().mainKey);
    EXPECT_FALSE(hintsToFindTheKeyWithin(12));
}

// Nor one who has had it offered before the hint's turn, and looked away from it again without taking it: the key is
// found, and the hint would be typed only to be cut off by its taking.
TEST_F(HouseEscape, APlayerOfferedTheKeyBeforeTheHintsTurnIsNotToldToFindIt) {
    play("set is_show_rate int 1; set ax_tutorial int 1; level houseescape 1; boot; open houseescape; wait 6.5");
    ASSERT_FALSE(isHintShown());
    standOffTheKey(1.2f);
    face(house().mainKey->object().position());
    play("wait 0.3");
    ASSERT_TRUE(player().pickUpControl->object().isActive()) << "the key is offered";
    player().lookAngles.y += 180;
    EXPECT_FALSE(hintsToFindTheKeyWithin(12));
}

// The dot on the key from across the room shows no button, so the screen says to walk up to it; within reach the
// button shows and the line goes.
// Turned little by little from facing the key beyond reach until it is out of the picture, the line bids the player
// walk up to it only while it stands well inside the view, never while a sliver of it shows at the edge, where the
// way's sign still says to turn to it.
TEST_F(HouseEscape, TheKeyIsToldToBeWalkedUpToOnlyWhileItIsWellInTheView) {
    open();
    game().agent->idleState->idleFor = 1000;
    PlayScreen& screen = playScreen();
    const Vec3 key = house().mainKey->object().position();
    standOffTheKey(4);
    play("wait 0.3");
    const Vec3 to = key - player().eyeCamera->position();
    const Vec2 facing{glm::degrees(std::atan2(-to.y, glm::length(maths::flat(to)))),
                      glm::degrees(std::atan2(to.x, to.z))};
    const Vec2 size = engine::Screen::size();
    int told = 0;
    for (const float side : {-1.0f, 1.0f}) {
        for (float turn = 0; turn <= 80; turn += 4) {
            player().lookAngles = {facing.x, facing.y + side * turn, 0};
            play("wait 0.15");
            if (!screen.warningStrip->isActiveInTree() ||
                screen.warning->text != "THE KEY! WALK UP TO IT, THEN PRESS PICK UP")
                continue;
            ++told;
            const Vec3 seen = Camera::main()->worldToScreen(key);
            EXPECT_TRUE(seen.z > 0 && seen.x > size.x * 0.05f && seen.x < size.x * 0.95f)
                << "told to walk up to the key at the edge, turned " << side * turn;
        }
    }
    EXPECT_GT(told, 2) << "never told to walk up to the key in plain view";
}

TEST_F(HouseEscape, TheKeyUnderTheDotBeyondReachIsToldToBeWalkedUpTo) {
    open();
    PlayScreen& screen = playScreen();
    const Vec3 key = house().mainKey->object().position();
    const auto lookFrom = [&](float distance) {
        standOffTheKey(distance);
        play("wait 0.3");
        const Vec3 to = key - player().eyeCamera->position();
        player().lookAngles = {glm::degrees(std::atan2(-to.y, glm::length(maths::flat(to)))),
                               glm::degrees(std::atan2(to.x, to.z)), 0};
        play("wait 0.3");
    };
    lookFrom(4);
    ASSERT_FALSE(player().pickUpControl->object().isActive());
    EXPECT_TRUE(screen.warningStrip->isActiveInTree());
    EXPECT_EQ(screen.warning->text, "THE KEY! WALK UP TO IT, THEN PRESS PICK UP");

    lookFrom(1.5f);
    ASSERT_TRUE(player().pickUpControl->object().isActive());
    EXPECT_FALSE(screen.warningStrip->isActiveInTree());

    // Within the look's reach with the dot above it, it is offered as it is walked up to, not only once the dot is
    // laid on it.
    lookFrom(2.4f);
    player().lookAngles.x = -12;
    play("wait 0.3");
    EXPECT_TRUE(player().pickUpControl->object().isActive());
    EXPECT_FALSE(screen.warningStrip->isActiveInTree());
}

// What the dot picks up is the key as drawn: its ring and its shaft's tip, from every side, and not the floor a
// step beyond either end, unless the view passes over the key lying before the feet, where it is picked up as it is
// walked up to.
TEST_F(HouseEscape, TheWholeDrawnKeyAndNoMoreAnswersTheDot) {
    open();
    Item& key = *house().mainKey;
    auto* shaped = dynamic_cast<Key*>(&key);
    ASSERT_TRUE(shaped && shaped->shape);
    Bounds drawn;
    for (const Ref<MeshRenderer>& part : shaped->shape->getAllInChildren<MeshRenderer>()) drawn.include(part->bounds());
    ASSERT_FALSE(drawn.isEmpty());
    const Vec3 size = drawn.size();
    const Vec3 along = size.x > size.z ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
    const float half = glm::dot(size, along) / 2;
    const Vec3 middle = drawn.centre();
    const Vec3 start = house().startSpot->position();
    const auto isPickedUpLookingAt = [&](Vec3 at, Vec3 from) {
        player().object().setPosition(Vec3(from.x, start.y, from.z));
        // The eye stands off what it faces, so the aim is taken again from where it then stands.
        for (int aim = 0; aim < 3; ++aim) {
            play("wait 0.2");
            const Vec3 to = at - player().eyeCamera->position();
            player().lookAngles = {glm::degrees(std::atan2(-to.y, glm::length(maths::flat(to)))),
                                   glm::degrees(std::atan2(to.x, to.z)), 0};
        }
        play("wait 0.2");
        return player().pickUpControl->object().isActive() && player().pickUpControl->text->text == "PICK UP";
    };
    // From a little over an arm's length off, where the body stands clear of the key and never nudges it.
    const auto standingOff = [&](Vec3 at, float side) {
        const Vec3 way = glm::angleAxis(glm::radians(side), Vec3(0, 1, 0)) * along;
        const float clear = std::max(1.4f, 1.2f - glm::dot(at - middle, way));
        return at + way * clear;
    };
    const Vec3 lying = key.object().position();
    for (const float end : {-1.0f, 1.0f}) {
        const Vec3 tip = middle + along * end * (half - 0.03f);
        const Vec3 beyond = middle + along * end * (half + 0.5f) - Vec3(0, size.y / 2, 0);
        for (const float side : {0.0f, 90.0f, 180.0f, 270.0f}) {
            EXPECT_TRUE(isPickedUpLookingAt(tip, standingOff(tip, side))) << "end " << end << ", from " << side;
            // Looked over, it lies before the feet, within reach, or under the view, where the eye has drawn back.
            const Vec3 from = standingOff(beyond, side);
            const bool isBeforeFeet = glm::dot(maths::normalised(maths::flat(beyond - from)),
                                               maths::normalised(maths::flat(lying - beyond))) < -0.5f;
            const bool isPickedUp = isPickedUpLookingAt(beyond, from);
            const bool isUnderTheView =
                maths::flatDistance(player().eyeCamera->position(), lying) < PlayerManager::kItemUnderfoot;
            // Within reach and well inside the view, it is offered wherever the dot lies.
            const bool isPlainlyBefore =
                maths::flatDistance(player().object().position(), lying) <= PlayerManager::kItemReach &&
                player().isPlainlyInView(lying);
            EXPECT_EQ(isPickedUp, isBeforeFeet || isUnderTheView || isPlainlyBefore)
                << "beyond end " << end << ", from " << side;
        }
    }
    ASSERT_LT(glm::distance(key.object().position(), lying), 0.01f) << "the key lay still";
}

// Walked up to with the view level, as one walks, the key is offered from as far as the look reaches, and on to
// where it has sunk below the view; turned away from it, or beyond that reach, it is not.
TEST_F(HouseEscape, TheKeyWalkedUpToIsOfferedWithTheViewLevel) {
    open();
    const Vec3 key = house().mainKey->object().position();
    const Vec3 start = house().startSpot->position();
    for (const auto& [distance, turn, isOffered] : {std::tuple{1.2f, 0.0f, true},
                                                    {1.7f, 0.0f, true},
                                                    {3.1f, 0.0f, true},
                                                    {1.2f, 90.0f, false},
                                                    {4.0f, 0.0f, false}}) {
        standOffTheKey(distance);
        play("wait 0.1");
        face(key);
        player().lookAngles.y += turn;
        play("wait 0.3");
        EXPECT_EQ(player().pickUpControl->object().isActive(), isOffered) << distance << " m off, turned " << turn;
        if (isOffered) {
            EXPECT_EQ(player().pickUpControl->text->text, "PICK UP");
        }
    }
    standOffTheKey(1.4f);
    face(key);
    play("wait 0.3; tap pickup; wait 0.2");
    EXPECT_TRUE(player().heldItem);

    // Behind a shut door, within reach all the same, it is not.
    player().dropItem();
    const Door& door = doorNearestTheStart();
    const Vec3 through = door.object().forward();
    house().mainKey->object().setPosition(door.object().position() + through * 0.7f + Vec3(0, 0.1f, 0));
    player().object().setPosition(door.object().position() - through * 0.9f + Vec3(0, start.y, 0));
    play("wait 0.3");
    // The dot on the floor before the door, the key straight on beyond it.
    const Vec3 floor = door.object().position() - through * 0.65f;
    const Vec3 to = floor - player().eyeCamera->position();
    player().lookAngles = {glm::degrees(std::atan2(-to.y, glm::length(maths::flat(to)))),
                           glm::degrees(std::atan2(to.x, to.z)), 0};
    play("wait 0.3");
    ASSERT_FALSE(door.isOpen);
    ASSERT_FALSE(player().useControl->object().isActive()) << "the dot is on the floor, not the door";
    EXPECT_FALSE(player().pickUpControl->object().isActive() && player().pickUpControl->text->text == "PICK UP");
}

// At each of its places, the key within reach and plainly in the view, off to one side of the heading as the player
// looks down at the floor, is offered without the dot laid on it, where only the dot, or turning square to it, did.
TEST_F(HouseEscape, TheKeyWithinReachAndPlainlyInTheViewIsOfferedOffToOneSide) {
    open();
    game().agent->idleState->idleFor = 1000;
    const float floor = house().startSpot->position().y;
    const Vec2 size = funfair::Screen::size();
    int tried = 0;
    for (std::size_t spot = 0; spot < house().keySpots.size(); ++spot) {
        house().mainKey->object().setPosition(house().keySpots[spot]->position());
        play("wait 1");
        const Vec3 key = house().mainKey->object().position();
        for (int bearing = 0; bearing < 360; bearing += 30) {
            const float turn = glm::radians(static_cast<float>(bearing));
            const Vec3 stand = key + Vec3(std::sin(turn), 0, std::cos(turn)) * 1.4f;
            player().object().setPosition({stand.x, floor, stand.z});
            play("wait 0.05");
            // Where the body does not fit, by a wall or furniture, it is put out elsewhere.
            if (maths::flatDistance(player().object().position(), stand) > 0.1f) continue;
            for (const float off : {-38.0f, 38.0f}) {
                const Vec3 to = key - player().eyeCamera->position();
                player().lookAngles = {35, glm::degrees(std::atan2(to.x, to.z)) + off, 0};
                play("wait 0.3");
                const Vec3 seen = player().eyeCamera->get<Camera>()->worldToScreen(key);
                const Rect inside{size * 0.15f, size * 0.85f};
                if (seen.z <= 0 || !inside.contains(Vec2(seen)) || !isInClearView(key + Vec3(0, 0.05f, 0), 0.3f))
                    continue;
                ++tried;
                EXPECT_TRUE(player().pickUpControl->object().isActive() &&
                            player().pickUpControl->text->text == "PICK UP")
                    << fmt::format("the key at its place {}, from {} degrees round it, {} degrees off the view", spot,
                                   bearing, off);
            }
        }
    }
    EXPECT_GT(tried, 20);
}

// Walked up to with the view level and on over it with the stick held, the key is offered from as far as the look
// reaches, all the way onto it, and on past it while the player walks on away from it: a press then takes it, where
// it went out of the picture under the heels and was lost. Stopped short of it, turned away, it is not offered.
TEST_F(HouseEscape, TheKeyWalkedOverIsOfferedFromTheLooksReachUntilItIsWellBehind) {
    open();
    game().agent->idleState->idleFor = 1000;
    const Vec3 key = house().mainKey->object().position();
    const Vec3 start = house().startSpot->position();
    const Vec3 towards = maths::normalised(maths::flat(key - start));
    // From the far side of the room, so that there is floor to walk on past it.
    const auto walkOver = [&](bool tapPast) {
        house().mainKey->object().setPosition(key);
        player().object().setPosition(Vec3(key.x, start.y, key.z) - towards * 4.5f);
        player().lookAngles = {0, glm::degrees(std::atan2(towards.x, towards.z)), 0};
        play("wait 0.3; press 2 320 300; move 2 320 340; move 2 320 420");
        std::vector<std::pair<float, bool>> offers;
        bool tapped = false;
        for (int step = 0; step < 40 && !player().heldItem; ++step) {
            play("wait 0.05");
            const float along = glm::dot(maths::flat(player().object().position() - key), towards);
            const bool isOffered =
                player().pickUpControl->object().isActive() && player().pickUpControl->text->text == "PICK UP";
            offers.emplace_back(along, isOffered);
            if (tapPast && along > 1.2f && isOffered && !tapped) {
                play("tap pickup");
                tapped = true;
            }
            if (along > 1.6f) break;
        }
        play("release 2; wait 0.1");
        return offers;
    };
    int before = 0, over = 0, past = 0;
    for (const auto& [along, isOffered] : walkOver(false)) {
        const std::string where = fmt::format("{:.2f} m along", along);
        if (along < -3.4f) {
            EXPECT_FALSE(isOffered) << where << ": beyond the look's reach";
        } else if (along > -3.1f && along < -0.5f) {
            EXPECT_TRUE(isOffered) << where << ": walked up to within the look's reach";
            ++before;
        } else if (std::abs(along) <= 0.5f) {
            EXPECT_TRUE(isOffered) << where << ": stood on";
            ++over;
        } else if (along > 0.5f && along < 1.6f) {
            EXPECT_TRUE(isOffered) << where << ": walked on past";
            ++past;
        }
    }
    EXPECT_GT(before, 5);
    EXPECT_GT(over, 2);
    EXPECT_GT(past, 2);
    walkOver(true);
    EXPECT_TRUE(player().heldItem) << "the press once past it did not take it";

    // Stopped a step past it and turned away from it, it is not offered.
    player().dropItem();
    house().mainKey->object().setPosition(key);
    player().object().setPosition(Vec3(key.x, start.y, key.z) + towards * 0.8f);
    player().lookAngles = {0, glm::degrees(std::atan2(towards.x, towards.z)), 0};
    play("wait 0.3");
    EXPECT_FALSE(player().pickUpControl->object().isActive() && player().pickUpControl->text->text == "PICK UP");
}

// Stood on the key, or a step off it, it is offered while it lies in front of the view, not once walked past, behind or
// beside it out of the picture: the press on PICK UP takes it up, and the press on DROP lets it go for good, though it
// then lies at the feet.
TEST_F(HouseEscape, TheKeyStoodOnIsOfferedOnlyWhileItLiesInFront) {
    open();
    const Vec3 key = house().mainKey->object().position();
    int offered = 0, notOffered = 0;
    for (const float distance : {0.3f, 0.9f}) {
        for (const float turn : {0.0f, 20.0f, -20.0f, 90.0f, 180.0f, 270.0f}) {
            // The key laid back where it lay: the body stood on it nudges it.
            house().mainKey->object().setPosition(key);
            if (house().mainKey->body) house().mainKey->body->setVelocity(Vec3(0));
            standOffTheKey(distance);
            play("wait 0.2");
            face(house().mainKey->object().position());
            player().lookAngles.y += turn;
            player().lookAngles.x = 0;
            play("wait 0.2");
            // Where it lies now, from the feet, off the heading.
            const Vec3 lying = house().mainKey->object().position();
            ASSERT_LT(maths::flatDistance(player().object().position(), lying), PlayerManager::kItemUnderfoot);
            const float off = maths::angleBetween(maths::flat(player().viewDirection()),
                                                  maths::flat(lying - player().object().position()));
            if (off > 20 && off < 70) continue;
            // Walked past, behind or beside the view and out of the picture, it is not offered.
            const bool isInFront = off <= 20;
            (isInFront ? offered : notOffered)++;
            EXPECT_EQ(player().pickUpControl->object().isActive() && player().pickUpControl->text->text == "PICK UP",
                      isInFront)
                << distance << " m off, turned " << turn << ", lying " << off << " degrees off the heading";
        }
    }
    EXPECT_GE(offered, 2);
    EXPECT_GE(notOffered, 4);
    standOffTheKey(0.6f);
    play("wait 0.1");
    face(key);
    player().lookAngles.x = 0;
    play("wait 0.3");
    play("tap pickup; wait 0.2");
    ASSERT_TRUE(player().heldItem);
    play("tap pickup; wait 0.2");
    EXPECT_FALSE(player().heldItem) << "the press that dropped the key took it up again";
}

// Wherever the key lies, walked up to from any side with the view level, no wardrobe beside it offers to hide
// instead of the key being picked up, with its button where the key's would be.
TEST_F(HouseEscape, NoWardrobeOffersToHideOverTheKeyAtAnyOfItsPlaces) {
    open();
    const float floor = house().startSpot->position().y;
    int offered = 0;
    for (const Ref<Object>& spot : house().keySpots) {
        house().mainKey->object().setPosition(spot->position());
        for (int bearing = 0; bearing < 360; bearing += 45) {
            const float turn = glm::radians(static_cast<float>(bearing));
            const Vec3 at = spot->position() + Vec3(std::sin(turn), 0, std::cos(turn)) * 1.2f;
            player().object().setPosition({at.x, floor, at.z});
            play("wait 0.05");
            face(spot->position());
            player().lookAngles.x = 0;
            play("wait 0.3");
            // Only where the player can stand there, clear of walls and furniture.
            if (glm::distance(maths::flat(player().object().position()), maths::flat(at)) > 0.2f) continue;
            const std::string where =
                fmt::format("key at {}, {} from {}", spot->position().x, spot->position().z, bearing);
            offered += player().pickUpControl->object().isActive();
            EXPECT_FALSE(player().hideControl->object().isActive()) << where;
        }
    }
    EXPECT_GT(offered, 10);
}

// Walked up to along the walk from the start with the view level, at a walk's pace, the key at each of its places is
// offered while its middle is still on screen, where it had slid below the view's bottom edge before it was.
TEST_F(HouseEscape, TheKeyWalkedUpToIsOfferedWhileItIsStillInSight) {
    open();
    const Camera& eye = *player().eyeCamera->get<Camera>();
    const Vec3 start = house().startSpot->position();
    for (std::size_t spot = 0; spot < house().keySpots.size(); ++spot) {
        Object& key = house().mainKey->object();
        key.setPosition(house().keySpots[spot]->position());
        player().object().setPosition(start);
        player().lookAngles = {0, 0, 0};
        play("wait 1");
        const Vec3 lying = key.position();
        const navigation::Path walk = navigation::findPath(start, lying);
        ASSERT_GE(walk.corners.size(), 2U) << "spot " << spot;
        // The points a walk passes every 0.1 s, from the start to a step short of the key.
        std::vector<Vec3> steps;
        for (std::size_t corner = 1; corner < walk.corners.size(); ++corner) {
            const Vec3 from = walk.corners[corner - 1];
            const Vec3 leg = walk.corners[corner] - from;
            for (float along = 0; along < glm::length(leg); along += player().walkSpeed * 0.1f) {
                steps.push_back(from + maths::normalised(leg) * along);
            }
        }
        bool isOffered = false;
        for (std::size_t step = 0; step + 1 < steps.size() && !isOffered; ++step) {
            if (maths::flatDistance(steps[step], lying) < 0.7f) break;
            player().object().setPosition(Vec3(steps[step].x, start.y, steps[step].z));
            // Level, along the walk; within the last few steps, straight at the key, as one heads for it.
            const Vec3 ahead = maths::flatDistance(steps[step], lying) < PlayerManager::kTipReach
                                   ? lying - steps[step]
                                   : steps[step + 1] - steps[step];
            player().lookAngles = {0, glm::degrees(std::atan2(ahead.x, ahead.z)), 0};
            play("wait 0.1");
            isOffered = player().pickUpControl->object().isActive() && player().pickUpControl->text->text == "PICK UP";
            if (!isOffered) continue;
            Bounds shape;
            for (const Ref<MeshRenderer>& part : key.getAllInChildren<MeshRenderer>()) shape.include(part->bounds());
            const Vec3 seen = eye.worldToScreen(shape.centre());
            const Vec2 size = funfair::Screen::size();
            EXPECT_TRUE(seen.z > 0 && seen.x > 0 && seen.x < size.x && seen.y > 0 && seen.y < size.y)
                << fmt::format("spot {}: offered {:.2f} m off with the key's middle at {}, {} on a {} by {} screen",
                               spot, maths::flatDistance(steps[step], lying), seen.x, seen.y, size.x, size.y);
        }
        EXPECT_TRUE(isOffered) << "spot " << spot << " " << lying.x << " " << lying.z;
    }
}

// Near the key, with the dot anywhere above it, the key is picked up, and no line stands over it or moves about.
TEST_F(HouseEscape, TheLineThatPointsOutTheKeyNearByLeavesTheKeyInSight) {
    open();
    PlayScreen& screen = playScreen();
    const Vec3 key = house().mainKey->object().position();
    standOffTheKey(1.75f);
    const Vec2 lineAt = screen.warningStrip->get<ui::Box>()->anchoredPosition();
    for (float above = 0.5f; above < 1.45f; above += 0.1f) {
        play("wait 0.3");
        const Vec3 to = key + Vec3(0, above, 0) - player().eyeCamera->position();
        player().lookAngles = {glm::degrees(std::atan2(-to.y, glm::length(maths::flat(to)))),
                               glm::degrees(std::atan2(to.x, to.z)), 0};
        play("wait 0.3");
        EXPECT_TRUE(player().pickUpControl->object().isActive()) << above << " m above it";
        if (!screen.warningStrip->isActiveInTree()) continue;
        EXPECT_EQ(screen.warningStrip->get<ui::Box>()->anchoredPosition(), lineAt) << screen.warning->text;
        Bounds shape;
        for (const Ref<MeshRenderer>& part : house().mainKey->object().getAllInChildren<MeshRenderer>()) {
            shape.include(part->bounds());
        }
        const Vec2 seen(Camera::main()->worldToScreen(shape.centre()));
        EXPECT_FALSE(screen.warningStrip->get<ui::Box>()->screenRect().contains(seen))
            << fmt::format("the line covers the key with the dot {} m above it", above);
    }
}

// Near the key with it out of the picture, the line never asks to put the dot on what cannot be seen: it says to look
// down while the key is at the feet, and round while it lies behind, at the feet too, where it is not offered.
TEST_F(HouseEscape, TheKeyNearByAndOutOfThePictureIsToldWhereToLook) {
    open();
    PlayScreen& screen = playScreen();
    const Vec3 key = house().mainKey->object().position();
    standOffTheKey(1.2f);
    face(key);
    player().lookAngles.y += 180;
    player().lookAngles.x = -10;
    play("wait 0.4");
    ASSERT_FALSE(player().pickUpControl->object().isActive());
    EXPECT_TRUE(screen.warningStrip->isActiveInTree());
    EXPECT_EQ(screen.warning->text, "THE KEY IS RIGHT BY YOU! LOOK ROUND");
    // At the feet and behind the view, it is not offered, what cannot be seen: the line says where to look.
    standOffTheKey(0.3f);
    play("wait 0.4");
    EXPECT_FALSE(player().pickUpControl->object().isActive());
    EXPECT_TRUE(screen.warningStrip->isActiveInTree());
    EXPECT_EQ(screen.warning->text, "THE KEY IS RIGHT BY YOU! LOOK ROUND");
    // Looked at, it is offered, and no line stands over it.
    standOffTheKey(1.2f);
    face(key);
    play("wait 0.4");
    EXPECT_TRUE(player().pickUpControl->object().isActive());
    EXPECT_FALSE(screen.warningStrip->isActiveInTree() && screen.warning->text.starts_with("THE KEY IS"));
}

// The route card under KEY IN THIS ROOM bids LOOK ROUND only while the key is out of sight: in the picture, it says
// so, and offered, it says to take it, never LOOK ROUND over the key itself.
TEST_F(HouseEscape, TheRouteCardSaysTheKeyIsFoundOnceItIsInSight) {
    open();
    PlayScreen& screen = playScreen();
    const Vec3 key = house().mainKey->object().position();
    struct Stand {
        float distance;
        float turned;
        std::string_view said;
    };
    for (const Stand& stand : {Stand{1.2f, 0, "PICK IT UP"}, Stand{1.2f, 180, "LOOK ROUND"}, Stand{4.5f, 0, "IN SIGHT"},
                               Stand{1.2f, 180, "LOOK ROUND"}}) {
        standOffTheKey(stand.distance);
        face(key);
        player().lookAngles.y += stand.turned;
        play("wait 0.4");
        const std::string where = fmt::format("{} m off the key, turned {}", stand.distance, stand.turned);
        ASSERT_TRUE(screen.route->isActiveInTree()) << where;
        ASSERT_EQ(screen.goalRoomLine->text, "KEY IN THIS ROOM") << where;
        EXPECT_EQ(screen.nextRoomLine->text, stand.said) << where;
    }
    // From the living room's door, across the longest room in the house to its far corner: the key that shows there,
    // whole and sparkling, is in sight as it is from halfway, whichever round laid it there.
    const float floor = house().startSpot->position().y;
    house().mainKey->object().setPosition({11.0f, key.y, 2.5f});
    for (const Vec3& at : {Vec3(0.4f, floor, 5), Vec3(5, floor, 4.5f)}) {
        player().object().setPosition(at);
        face({11.0f, floor, 2.5f});
        play("wait 0.4");
        const std::string where = fmt::format("{:.1f} m off the key", glm::distance(at, Vec3(11.0f, floor, 2.5f)));
        ASSERT_EQ(screen.goalRoomLine->text, "KEY IN THIS ROOM") << where;
        EXPECT_EQ(screen.nextRoomLine->text, "IN SIGHT") << where;
    }
}

// A shut door on the way, a step or two off and in the picture but not under the dot, is pointed out: the dot on it
// brings its OPEN, and then the line is still; turned away from it, nothing is said of it.
TEST_F(HouseEscape, ADoorOnTheWayNearByButNotUnderTheDotIsPointedOut) {
    open();
    PlayScreen& screen = playScreen();
    const auto said = [&] { return screen.warningStrip->isActiveInTree() ? screen.warning->text : std::string(); };
    int doorsTold = 0;
    for (Door* door : all<Door>()) {
        if (door->object().get<VictoryDoor>()) continue;
        const Vec3 at = door->object().position();
        for (const Vec3& across : {door->object().forward(), door->object().right()}) {
            for (const float side : {-2.0f, 2.0f}) {
                player().object().setPosition(at + maths::flat(across) * side);
                face(at + Vec3(0, 1.2f, 0));
                play("wait 0.3");
                if (door->isOpen || !WayTrail::instance->leadsThrough(door->object())) continue;
                const std::string where = fmt::format("{} m from the door at {}", side, at.x);
                if (!player().useControl->object().isActive()) continue;
                EXPECT_NE(said(), "A DOOR! PUT THE DOT ON IT") << where << ", the dot on it";
                player().lookAngles.y += 38;
                play("wait 0.3");
                if (player().lookingAt) continue;
                EXPECT_EQ(said(), "A DOOR! PUT THE DOT ON IT") << where << ", the dot beside it";
                player().lookAngles.y += 142;
                play("wait 0.3");
                EXPECT_NE(said(), "A DOOR! PUT THE DOT ON IT") << where << ", turned away";
                ++doorsTold;
            }
        }
    }
    EXPECT_GT(doorsTold, 0);
}

// Told to walk up to a wardrobe with none in view, a calm sign at the edge points to the nearest, and the way on
// gives way to it.
TEST_F(HouseEscape, WhileTheStalkerIsComingASignPointsToTheNearestWardrobe) {
    open();
    PlayScreen& screen = playScreen();
    HidingPlace& wardrobe = *all<HidingPlace>().front();
    // Three steps out from it, with the back to it.
    const Vec3 out = maths::normalised(maths::flat(wardrobe.outsideSpot->position() - wardrobe.object().position()));
    player().object().setPosition(wardrobe.outsideSpot->position() + out * 2.5f);
    face(player().eyeCamera->position() + out);
    Stalker& stalker = *game().agent;
    stalker.idleState->idleFor = PlayScreen::kWarnSeconds - 1;
    play("wait 0.3");
    ASSERT_EQ(screen.warning->text, "IT'S COMING... HIDE IN A WARDROBE! 🙈");
    ASSERT_TRUE(screen.isSendingToWardrobe());
    EXPECT_EQ(screen.wardrobeToWalkTo().get(), &wardrobe.object());
    std::vector<std::string> signs;
    for (const Ref<kit::EdgeMarkers>& markers : screen.object().getAllInChildren<kit::EdgeMarkers>()) {
        for (const Ref<ui::Label>& words : markers->object().getAllInChildren<ui::Label>()) {
            if (words->object().isActiveInTree()) signs.push_back(words->text);
        }
    }
    // Beside it only where it will show, told from the line's first word: no sign of the way on.
    std::erase_if(signs, [](const std::string& words) { return words.ends_with(": IT COMES"); });
    EXPECT_EQ(signs, std::vector<std::string>{"WARDROBE BEHIND"});
    // Behind, its arrow points down, as the stalker's for BEHIND does, and its words keep their full size.
    for (const Ref<kit::EdgeMarkers>& markers : screen.object().getAllInChildren<kit::EdgeMarkers>()) {
        if (markers->object().name != "WardrobeSign") continue;
        for (const Ref<ui::Box>& arrow : markers->arrows) {
            if (!arrow->object().isActiveInTree()) continue;
            const Ref<ui::Image> head = arrow->object().getInChildren<ui::Image>();
            const float turn = glm::radians(head->object().localEuler().z + arrow->object().localEuler().z);
            EXPECT_GT(glm::dot(Vec2(-std::sin(turn), std::cos(turn)), Vec2(0, -1)), 0.99f);
        }
        for (const Ref<ui::Label>& words : markers->captions()) {
            if (!words || !words->object().isActiveInTree()) continue;
            EXPECT_LE(words->preferredSize().x, words->object().get<ui::Box>()->rect().size().x) << "shrunk to fit";
        }
    }
    // Before it, facing it, HIDE shows, and nothing more is pointed to.
    player().object().setPosition(wardrobe.outsideSpot->position());
    face(wardrobe.object().position() + Vec3(0, 1, 0));
    play("wait 0.3");
    EXPECT_TRUE(player().hideControl->object().isActive());
    EXPECT_FALSE(screen.wardrobeToWalkTo());
}

// Told of its coming from about the house, facing every way, the player is pointed to a wardrobe only where the walk
// there does not set off towards where it will show: never WARDROBE BEHIND under BEHIND: IT COMES. Where the nearest
// lies its way, the line bids no wardrobe that no sign leads to.
TEST_F(HouseEscape, WhileTheStalkerIsComingNoWardrobeIsPointedToThatLiesItsWay) {
    open(2);
    PlayScreen& screen = playScreen();
    Stalker& stalker = *game().agent;
    const kit::EdgeMarkers* wardrobeSign = nullptr;
    for (const Ref<kit::EdgeMarkers>& markers : screen.object().getAllInChildren<kit::EdgeMarkers>()) {
        if (markers->object().name == "WardrobeSign") wardrobeSign = markers.get();
    }
    ASSERT_TRUE(wardrobeSign);
    std::vector<Vec3> spots{house().startSpot->position()};
    for (const Ref<Waypoint>& point : stalker.patrolPoints) spots.push_back(point->object().position());
    for (const Ref<Object>& spot : house().keySpots) spots.push_back(spot->position());
    // And halfway between each two on the walk from one to the other, where the rooms' doorways are.
    const std::size_t named = spots.size();
    for (std::size_t a = 0; a < named; ++a) {
        for (std::size_t b = a + 1; b < named; ++b) {
            const navigation::Path walk = navigation::findPath(spots[a], spots[b]);
            if (walk.corners.size() >= 2) spots.push_back(walk.corners[walk.corners.size() / 2]);
        }
    }
    const float floor = house().startSpot->position().y;
    int told = 0, pointed = 0, unpointed = 0, outWithTheKey = 0;
    // Without the key, and then with it in hand, as the player stood under LEFT: IT COMES, bid to a wardrobe.
    for (const bool isKeyHeld : {false, true}) {
        if (isKeyHeld) player().equip(*house().mainKey);
        for (const Vec3& spot : spots) {
            // Told first, and again in its last seconds, with its own arrow out beside the wardrobe's.
            for (int yaw = 0; yaw < 360 * 2; yaw += 60) {
                stalker.switchTo(*stalker.idleState);
                stalker.idleState->idleFor = (yaw < 360 ? PlayScreen::kWarnSeconds : PlayScreen::kForetellSeconds) - 1;
                player().object().setPosition({spot.x, floor, spot.z});
                player().lookAngles = {0, static_cast<float>(yaw), 0};
                play("wait 0.3");
                if (!screen.warningStrip->isActiveInTree() || player().hideControl->object().isActive()) continue;
                const std::string where =
                    fmt::format("at {}, {} facing {}{}", spot.x, spot.z, yaw, isKeyHeld ? " with the key" : "");
                if (isKeyHeld && screen.warning->text == "IT'S COMING! RUN FOR THE EXIT!") {
                    ++outWithTheKey;
                    EXPECT_FALSE(screen.isSendingToWardrobe()) << where;
                    continue;
                }
                // With no wardrobe within reach and the nearest lying its way, no sign leads to one, and the line bids
                // none: HIDE IN A WARDROBE under no sign left one facing a bare wall.
                if (screen.warning->text == "IT'S COMING... HIDE! 🙈") {
                    ++unpointed;
                    EXPECT_FALSE(screen.isSendingToWardrobe()) << where;
                    EXPECT_FALSE(wardrobeSign->isPointing()) << where;
                    continue;
                }
                if (screen.warning->text != "IT'S COMING... HIDE IN A WARDROBE! 🙈") continue;
                // Where it will show, pointed out or not yet; at the player's side, it has no way to lie on.
                const Vec3 coming = stalker.showUpPlace();
                if (glm::length(maths::flat(coming - player().object().position())) < 1) continue;
                ++told;
                EXPECT_TRUE(screen.isSendingToWardrobe()) << where << ": a wardrobe bid with none signed";
                if (!screen.isSendingToWardrobe()) continue;
                ++pointed;
                const Ref<Object> wardrobe = screen.wardrobeToWalkTo();
                ASSERT_TRUE(wardrobe) << where;
                const Vec3 from = player().object().position();
                const Vec3 walk = maths::flat(
                    PlayScreen::firstTurnTowards(wardrobe->get<HidingPlace>()->outsideSpot->position()) - from);
                EXPECT_GE(maths::angleBetween(walk, maths::flat(coming - from)), PlayScreen::kStalkersWayDegrees)
                    << where << ": sent to meet it";
                for (const Ref<ui::Label>& words : wardrobeSign->object().getAllInChildren<ui::Label>()) {
                    if (words->object().isActiveInTree() && words->text == "WARDROBE BEHIND") {
                        EXPECT_NE(stalkerArrowSide(), "BEHIND") << where;
                    }
                }
                // Nor to the side its arrow names: WARDROBE ahead on the left under LEFT: IT COMES read as one way.
                // (Said behind, it points down, which is another way than a side.)
                const bool isSaidBehind = std::ranges::any_of(
                    wardrobeSign->object().getAllInChildren<ui::Label>(), [](const Ref<ui::Label>& words) {
                        return words->object().isActiveInTree() && words->text == "WARDROBE BEHIND";
                    });
                for (const Ref<ui::Box>& arrow : wardrobeSign->arrows) {
                    if (!arrow->object().isActiveInTree() || isSaidBehind) continue;
                    const bool isLeft = arrow->screenRect().centre().x < funfair::Screen::size().x / 2;
                    EXPECT_NE(stalkerArrowSide(), isLeft ? "LEFT" : "RIGHT") << where << ": signed the way it comes";
                }
            }
        }
    }
    EXPECT_GT(told, 10);
    EXPECT_GT(pointed, 3);
    EXPECT_GT(unpointed, 0) << "no coming from where a wardrobe lay its way";
    EXPECT_GT(outWithTheKey, 0) << "never sent out with the key";
}

// A wardrobe behind the wall ahead keeps its sign on the side it first stood on while the player turns a little about
// it, where the sign flipped from one edge to the other with each small turn; only clearly across does it change side.
TEST_F(HouseEscape, TheWardrobesSignHoldsItsSideWhileThePlayerTurnsALittleAboutIt) {
    open(3);
    PlayScreen& screen = playScreen();
    kit::EdgeMarkers* sign = nullptr;
    for (const Ref<kit::EdgeMarkers>& markers : screen.object().getAllInChildren<kit::EdgeMarkers>()) {
        if (markers->object().name == "WardrobeSign") sign = markers.get();
    }
    ASSERT_TRUE(sign);
    const auto sideShown = [&]() -> int {
        for (const Ref<ui::Box>& arrow : sign->arrows) {
            if (arrow->object().isActiveInTree())
                return arrow->screenRect().centre().x < funfair::Screen::size().x / 2 ? -1 : 1;
        }
        return 0;
    };
    int sweeps = 0;
    const float height = player().object().position().y;
    // Along the walk to the key from the start, with the key at each of its places, facing the nearest wardrobe, then
    // turned from 15 degrees one side of it to 15 the other, while the stalker's coming sends the player to it.
    std::vector<Vec3> walked;
    atEachKeyPlace([&](std::size_t) {
        standAtTheStart();
        const std::vector<Vec3> stands = standsAlongTheWalk();
        walked.insert(walked.end(), stands.begin(), stands.end());
    });
    house().mainKey->object().setPosition(house().keySpots.back()->position());
    for (const Vec3& stand : walked) {
        player().object().setPosition({stand.x, height, stand.z});
        game().agent->idleState->idleFor = PlayScreen::kWarnSeconds - 1;
        play("wait 0.1");
        const Ref<Object> wardrobe = screen.wardrobeToWalkTo();
        if (!wardrobe) continue;
        face(wardrobe->position() + Vec3(0, 1, 0));
        const float ahead = player().lookAngles.y;
        std::vector<int> sides;
        for (int turn = -15; turn <= 15; turn += 3) {
            player().lookAngles.y = ahead + static_cast<float>(turn);
            game().agent->idleState->idleFor = PlayScreen::kWarnSeconds - 1;
            play("wait 0.05");
            if (screen.wardrobeToWalkTo() != wardrobe) break;
            sides.push_back(sideShown());
        }
        // Only where the wardrobe stays out of sight, behind a wall, and its sign shows all through.
        if (sides.size() < 11 || std::ranges::count(sides, 0) > 0) continue;
        ++sweeps;
        EXPECT_EQ(std::ranges::count(sides, sides.front()), std::ssize(sides))
            << "stand at " << stand.x << ", " << stand.z << ": the sign changed side";
    }
    EXPECT_GT(sweeps, 0) << "no wardrobe stood behind a wall ahead";
}

// Its arrow bears its face on its fur, upright whichever way the arrow points, as the guide box shows it under THIS
// IS IT: THE ORANGE BEAR: a plain red arrow said that something was there, not that it was the bear to look for.
TEST_F(HouseEscape, TheStalkersArrowBearsItsFaceUpright) {
    open();
    PlayScreen& screen = playScreen();
    kit::EdgeMarkers& markers = stalkerArrows();
    player().object().setPosition(house().startSpot->position());
    game().agent->idleState->idleFor = PlayScreen::kWarnSeconds - 0.1f;
    std::set<int> turns;
    for (const float heading : {0.0f, 90.0f, 180.0f, 270.0f}) {
        player().lookAngles = {0, heading, 0};
        play("wait 0.1");
        ASSERT_NE(screen.warning->text.find("COMING"), std::string::npos) << screen.warning->text;
        const auto shown = std::ranges::find_if(
            markers.arrows, [](const Ref<ui::Box>& arrow) { return arrow->object().isActiveInTree(); });
        if (shown == markers.arrows.end()) continue;
        const Ref<ui::Image>& face = markers.faces()[static_cast<std::size_t>(shown - markers.arrows.begin())];
        ASSERT_TRUE(face && face->object().isActiveInTree()) << "heading " << heading;
        EXPECT_NEAR(std::remainder(face->object().euler().z, 360.0f), 0, 0.5f) << "heading " << heading;
        turns.insert(static_cast<int>(std::lround(std::remainder((*shown)->object().euler().z, 360.0f))));
    }
    // Seen from more than one side, the arrow turned while its face did not.
    EXPECT_GE(turns.size(), 2U);
}

// A player who waits still sees where the stalker is from the moment it comes: its arrow and a line on it show
// within a frame of its chase's start, and stay while it stands near enough to reach them soon.
TEST_F(HouseEscape, TheStalkersWarningShowsWithinAFrameOfItsComing) {
    open();
    PlayScreen& screen = playScreen();
    Stalker& stalker = *game().agent;
    const kit::EdgeMarkers& markers = stalkerArrows();
    player().object().setPosition(house().startSpot->position());
    const char* const kFrame = "wait 0.017";
    // From the first word of its warning, where it will come is shown, before it is there to reach anyone.
    stalker.idleState->idleFor = PlayScreen::kWarnSeconds - 0.1f;
    play(kFrame);
    ASSERT_NE(screen.warning->text.find("COMING"), std::string::npos) << screen.warning->text;
    EXPECT_TRUE(screen.foretoldPlace());
    EXPECT_TRUE((markers.isPointing() && stalkerArrowWords().ends_with(": IT COMES")) || screen.stalkerMarkAt())
        << "told it comes, and not shown where";
    stalker.idleState->idleFor = 0.05f;
    for (int frame = 0; frame < 10 && stalker.currentState == stalker.idleState.get(); ++frame) play(kFrame);
    ASSERT_NE(stalker.currentState, stalker.idleState.get());
    play(kFrame);
    // Behind the back of one it chases, the line alone says where it is.
    const bool isToldBehind = stalker.isFacedAway() && screen.warning->text.starts_with("KEEP IT BEHIND YOU");
    EXPECT_TRUE(isToldBehind || markers.isPointing() ||
                markers.markFor(stalker.object().position() + Vec3(0, 1, 0)) == std::nullopt)
        << "out of view, it is pointed out";
    EXPECT_TRUE(isToldBehind || screen.stalkerToPointOut());
    // The line, or through the first chase with the player's back to it the rings' meaning in its stead.
    EXPECT_TRUE(screen.warningStrip->isActiveInTree() || screen.ringsLesson->object().isActiveInTree());
    EXPECT_TRUE(screen.isWarning());

    // Shown up far off and on its rounds, as when it loses the player at once: warned of for a while, then, still far
    // off, only shown, and said to be far off, with the house quiet about it.
    const Vec3 ahead = flatAhead();
    stalker.switchTo(*stalker.patrolState);
    stalker.showUp(player().object().position() - ahead * (PlayScreen::kStalkerNear + 5));
    stalker.pathAgent->setEnabled(false);
    play(kFrame);
    EXPECT_TRUE(markers.isPointing());
    EXPECT_EQ(screen.warning->text, "IT'S HERE! HIDE BEFORE IT SEES YOU");
    EXPECT_EQ(stalkerArrowWords(), "🧸 BEHIND: FAR OFF");
    play(fmt::format("wait {}", PlayScreen::kShownUpSeconds + 0.5f));
    EXPECT_TRUE(markers.isPointing()) << "about in the house, and not shown";
    EXPECT_EQ(stalkerArrowWords(), "🧸 BEHIND: FAR OFF");
    EXPECT_FALSE(screen.isWarning());
}

// One voice at a time: while the stalker is warned of, by its arrow or a line, no sign of the way on shows beside it,
// and the way's sign comes back once the house is quiet again; but while the line bids the player sneak away, where
// to is what they need, and the way's sign shows beside the stalker's.
TEST_F(HouseEscape, NoSignOfTheWayOnShowsWhileTheStalkerIsWarnedOfButToSneakAway) {
    open();
    // Its first coming is told in the guide box; the line tells the later ones.
    hearTheStalkersLesson();
    PlayScreen& screen = playScreen();
    Stalker& stalker = *game().agent;
    const kit::EdgeMarkers& way = wayArrows();
    // Turned from the way on, where its sign shows.
    player().object().setPosition(house().startSpot->position());
    int bearing = 0;
    for (; bearing < 360; bearing += 30) {
        player().lookAngles = {0, static_cast<float>(bearing), 0};
        play("wait 0.2");
        if (way.isPointing()) break;
    }
    ASSERT_LT(bearing, 360) << "no bearing shows the way's sign";
    const Vec3 ahead = flatAhead();
    const Vec3 across(ahead.z, 0, -ahead.x);
    const auto quiet = [&] {
        stalker.switchTo(*stalker.idleState);
        stalker.idleState->idleFor = 100;
    };
    struct Row {
        const char* what;
        std::function<void()> setUp;
        bool isWayShown = false;
    };
    const auto chaseFrom = [&](Vec3 offset) {
        stalker.showUp(player().object().position() + offset);
        stalker.pathAgent->setEnabled(false);
        stalker.object().setEuler({0, glm::degrees(std::atan2(-offset.x, -offset.z)), 0});
        stalker.switchTo(*stalker.chaseState);
    };
    const std::vector<Row> rows{
        {"chased from behind", [&] { chaseFrom(-ahead * 4.0f); }},
        {"chased from the side", [&] { chaseFrom(across * 4.0f); }},
        {"foretold", [&] { stalker.idleState->idleFor = PlayScreen::kWarnSeconds - 1; }},
        {"on its rounds near by, turned away",
         [&] {
             const Vec3 at = player().object().position() - ahead * 5.0f;
             stalker.switchTo(*stalker.patrolState);
             stalker.showUp(at);
             stalker.pathAgent->setEnabled(false);
             stalker.object().setEuler({0, glm::degrees(std::atan2(-ahead.x, -ahead.z)), 0});
         },
         true},
    };
    for (const Row& row : rows) {
        quiet();
        // Once the word of its going has been told.
        play(fmt::format("wait {}", PlayScreen::kGoneToldSeconds + 0.2f));
        ASSERT_TRUE(way.isPointing()) << row.what << ": the quiet house shows the way";
        row.setUp();
        play("wait 0.1");
        EXPECT_TRUE(screen.isWarning()) << row.what;
        // The line, or through the first chase with the player's back to it the rings' meaning in its stead.
        EXPECT_TRUE(screen.warningStrip->isActiveInTree() || screen.ringsLesson->object().isActiveInTree())
            << row.what << ": " << screen.warning->text << " faced away " << stalker.isFacedAway();
        EXPECT_EQ(way.isPointing(), row.isWayShown) << row.what << ": " << screen.warning->text;
    }
}

// Hidden with it on its rounds near by, the player told to sneak out behind its back is shown where to: turned about
// in the wardrobe, the way's sign points wherever the way is out of view; told to stay hidden, it never does.
TEST_F(HouseEscape, HiddenAndToldToSneakOutThePlayerIsShownTheWay) {
    open();
    PlayScreen& screen = playScreen();
    HidingPlace& wardrobe = hideInAWardrobe();
    const kit::EdgeMarkers& way = wayArrows();
    Stalker& stalker = *game().agent;
    const Vec3 out = maths::normalised(maths::flat(wardrobe.outsideSpot->position() - wardrobe.object().position()));
    stalker.switchTo(*stalker.patrolState);
    stalker.showUp(wardrobe.outsideSpot->position() + out * 3.0f);
    stalker.pathAgent->setEnabled(false);
    stalker.patrolState->idleFor = 1000;
    const auto pointedBearings = [&] {
        int pointed = 0;
        for (int bearing = 0; bearing < 360; bearing += 30) {
            player().lookAngles = {0, static_cast<float>(bearing), 0};
            play("wait 0.2");
            if (way.isPointing()) ++pointed;
        }
        return pointed;
    };
    // Facing the wardrobe: told to stay hidden, and only that is said.
    stalker.object().setForward(-out);
    play("wait 0.5");
    ASSERT_EQ(screen.warning->text, "IT'S NEAR! STAY HIDDEN TILL IT'S FURTHER OFF");
    EXPECT_EQ(pointedBearings(), 0);
    // Its back turned, a while on: told to sneak out, and shown where to.
    stalker.object().setForward(out);
    play(fmt::format("wait {}", PlayScreen::kWaitToldSeconds + PlayScreen::kLineHoldSeconds));
    ASSERT_EQ(screen.warning->text, "IT'S STAYING NEAR. SNEAK OUT BEHIND ITS BACK");
    EXPECT_GT(pointedBearings(), 2);
    EXPECT_EQ(screen.warning->text, "IT'S STAYING NEAR. SNEAK OUT BEHIND ITS BACK");
}

// Across the room, a line low in the view that would stand over the key rises clear over it, rather than hide what it
// points out; where the key is not under it, it keeps its one place.
TEST_F(HouseEscape, ALineLowInTheViewNeverCoversTheKeyAcrossTheRoom) {
    open();
    PlayScreen& screen = playScreen();
    const Vec3 key = house().mainKey->object().position();
    const Vec2 lineAt = screen.warningStrip->get<ui::Box>()->anchoredPosition();
    int covered = 0;
    for (const float distance : {3.0f, 4.0f, 5.0f}) {
        for (const float pitch : {-20.0f, -12.0f, -6.0f, 0.0f}) {
            standOffTheKey(distance);
            play("wait 0.1");
            face(key);
            player().lookAngles.x = -pitch;
            play("wait 0.2");
            if (!screen.warningStrip->isActiveInTree()) continue;
            Bounds shape;
            for (const Ref<MeshRenderer>& part : house().mainKey->object().getAllInChildren<MeshRenderer>()) {
                shape.include(part->bounds());
            }
            const Vec2 seen(Camera::main()->worldToScreen(shape.centre()));
            const Rect line = screen.warningStrip->get<ui::Box>()->screenRect();
            EXPECT_FALSE(line.contains(seen)) << distance << " m off, pitch " << pitch << ": " << screen.warning->text;
            covered += screen.warningStrip->get<ui::Box>()->anchoredPosition() != lineAt ? 1 : 0;
        }
    }
    EXPECT_GT(covered, 0) << "the key never stood where the line does";
}

// Looking down for the key, from near by or across the room, the line low in the view keeps clear of the dot and of
// the key at every pitch.
TEST_F(HouseEscape, ALineLowInTheViewKeepsClearOfTheDotAndTheKeyAtEveryPitch) {
    open();
    PlayScreen& screen = playScreen();
    const Vec3 key = house().mainKey->object().position();
    const auto keyOnScreen = [&]() -> std::optional<Rect> {
        // The key as drawn, not the glow about it on the floor.
        return screenRectOf(*dynamic_cast<Key&>(*house().mainKey).shape, *Camera::main(), true);
    };
    int shown = 0;
    for (const float distance : {1.2f, 2.0f, 3.5f}) {
        for (float pitch = 0; pitch <= 70; pitch += 5) {
            standOffTheKey(distance);
            play("wait 0.1");
            face(key);
            player().lookAngles.x = pitch;
            play("wait 0.2");
            if (!screen.warningStrip->isActiveInTree()) continue;
            ++shown;
            const Rect line = screen.warningStrip->get<ui::Box>()->screenRect();
            const std::string where = fmt::format("{} m off, pitch {}: {}", distance, pitch, screen.warning->text);
            if (screen.dot->object().isActiveInTree()) {
                EXPECT_FALSE(line.overlaps(screen.dot->object().get<ui::Box>()->screenRect())) << where;
            }
            if (const std::optional<Rect> drawn = keyOnScreen()) {
                EXPECT_FALSE(line.overlaps(*drawn)) << where;
            }
        }
    }
    EXPECT_GT(shown, 5) << "the line hardly showed";
}

// Through the opening of a first play, the lesson on the thumbs, the round's number, the guide's lines and the route
// card coming and going: no words stand over the dot, nor over other words.
TEST_F(HouseEscape, NoWordsStandOverTheDotOrEachOtherThroughTheOpening) {
    play("set is_show_rate int 1; level houseescape 1; boot; open houseescape; start");
    PlayScreen& screen = playScreen();
    int moments = 0;
    for (float at = 0.25f; at <= 16; at += 0.25f) {
        play("wait 0.25");
        std::vector<std::pair<Rect, std::string>> words;
        for (const Ref<ui::Label>& label : screen.object().getAllInChildren<ui::Label>()) {
            if (label->text.empty() || !label->object().isActiveInTree() || !label->isEnabled()) continue;
            // Words fading out are on their way off.
            float alpha = label->colour.a;
            for (Ref<Object> holder = label->object(); holder; holder = holder->parent()) {
                if (const Ref<ui::Group> group = holder->get<ui::Group>()) alpha *= group->alpha;
            }
            if (alpha < 0.5f) continue;
            // The words as set in their box, not the whole box, which is often wider.
            const ui::Box& box = *label->object().get<ui::Box>();
            const Rect local = box.rect();
            const Rect onScreen = box.screenRect();
            const Vec2 scale = onScreen.size() / glm::max(local.size(), Vec2(1e-3f));
            const Rect set = label->textRect();
            words.emplace_back(
                Rect{onScreen.min + (set.min - local.min) * scale, onScreen.min + (set.max - local.min) * scale},
                label->text);
        }
        if (words.empty()) continue;
        ++moments;
        const std::string when = fmt::format("{:.2f} s in", at);
        if (screen.dot->object().isActiveInTree()) {
            // With its ring, drawn round its place.
            const Rect place = screen.dot->object().get<ui::Box>()->screenRect();
            const float reach = PlayScreen::kDotRingReach * place.size().x / PlayScreen::kDot;
            const Rect dot = place.grown(reach);
            for (const auto& [rect, text] : words) EXPECT_FALSE(rect.overlaps(dot)) << when << ": " << text;
        }
        for (std::size_t one = 0; one < words.size(); ++one) {
            for (std::size_t other = one + 1; other < words.size(); ++other) {
                EXPECT_FALSE(words[one].first.overlaps(words[other].first))
                    << when << ": " << words[one].second << " / " << words[other].second;
            }
        }
    }
    EXPECT_GT(moments, 40);
}

// Nothing of the house is drawn over the corners of the screen: the key's place and the round's number stand solid
// wherever the eye stands before the way out, with the key in hand or not, while the sign over it rises into them.
TEST_F(HouseEscape, TheKeysPlaceAndTheRoundsNumberStandSolidOverTheSignOverTheWayOut) {
    open();
    PlayScreen& screen = playScreen();
    const std::vector<std::pair<const char*, Ref<Object>>> corners{
        {"the key's place", screen.keyWanted->parent()},
        {"the round's number", screen.roundCorner->object().parent()},
    };
    const Object& exit = all<VictoryDoor>().front()->object();
    int tried = 0;
    for (const bool isKeyHeld : {false, true}) {
        if (isKeyHeld) player().equip(*house().mainKey);
        for (const float distance : {2.0f, 3.0f, 4.5f}) {
            for (float turn = -60; turn <= 10; turn += 20) {
                for (const float pitch : {-5.0f, 15.0f, 30.0f}) {
                    standInsideTheExit(exit, distance, 2, turn);
                    player().lookAngles.x = pitch;
                    play("wait 0.5");
                    ++tried;
                    for (const auto& [what, corner] : corners) {
                        ASSERT_TRUE(corner) << what;
                        const std::string where = fmt::format("{}: key held {}, {} m, turned {}, pitch {}", what,
                                                              isKeyHeld, distance, turn, pitch);
                        EXPECT_FALSE(corner->get<kit::GivesWay>()) << where;
                        if (const Ref<ui::Group> group = corner->get<ui::Group>()) {
                            EXPECT_GT(group->alpha, 0.99f) << where;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(tried, 0);
}

// The HIDE HERE mark grows with the distance, so that it reads from across the house.
TEST_F(HouseEscape, TheHideHereMarkReadsFromAfar) {
    open();
    Stalker& stalker = *game().agent;
    const Vec3 start = house().startSpot->position();
    const Camera& eye = *player().eyeCamera->get<Camera>();
    int far = 0, shown = 0;
    for (const bool isKeyHeld : {false, true}) {
        if (isKeyHeld) player().equip(*house().mainKey);
        for (HidingPlace* wardrobe : all<HidingPlace>()) {
            const Vec3 out = maths::normalised(maths::flat(wardrobe->object().forward()));
            for (const float distance : {1.6f, 2.5f, 4.0f, 6.0f, 7.0f, 8.0f, 10.0f}) {
                // Looking at it, and up and to its left, where it sinks towards the buttons at the lower right.
                for (const auto& [side, up] : {std::pair(0.0f, 0.0f), std::pair(-20.0f, 0.0f), std::pair(20.0f, 0.0f),
                                               std::pair(-20.0f, -20.0f), std::pair(-30.0f, -30.0f)}) {
                    stalker.idleState->idleFor = PlayScreen::kWarnSeconds - 1;
                    const Vec3 stand = wardrobe->object().position() + out * distance;
                    player().object().setPosition(Vec3(stand.x, start.y, stand.z));
                    face(wardrobe->targetMark->position());
                    player().lookAngles.y += side;
                    player().lookAngles.x += up;
                    play("wait 0.15");
                    Object& mark = *wardrobe->targetMark;
                    if (!mark.isActiveInTree()) continue;
                    ++shown;
                    const float away = glm::distance(eye.object().position(), mark.position());
                    if (away > 1.4f * PlayScreen::kMarkFullReach) {
                        ++far;
                        EXPECT_GT(mark.localScale().x, wardrobe->markScale.x * 1.3f) << away << " m";
                    }
                }
            }
        }
    }
    EXPECT_GT(shown, 0);
    EXPECT_GT(far, 0);
}

// In a chase, facing the wardrobe that the line sends the player to, its HIDE HERE stands clear of the two rings over
// the dot and their words, where IT LEAVES stood over it.
TEST_F(HouseEscape, TheHideHereMarkKeepsOffTheChasesRings) {
    open();
    PlayScreen& screen = playScreen();
    const Vec3 start = house().startSpot->position();
    const Camera& eye = *player().eyeCamera->get<Camera>();
    int checked = 0;
    for (HidingPlace* wardrobe : all<HidingPlace>()) {
        const Vec3 out = maths::normalised(maths::flat(wardrobe->object().forward()));
        for (const float distance : {2.6f, 3.5f, 5.0f}) {
            for (const float turn : {-12.0f, 0.0f, 12.0f}) {
                const Vec3 stand = wardrobe->object().position() + out * distance;
                player().object().setPosition(Vec3(stand.x, start.y, stand.z));
                face(wardrobe->targetMark->position());
                player().lookAngles.y += turn;
                stalkerChasingStillAt(out * 4.0f);
                play("wait 0.15");
                const Object& mark = *wardrobe->targetMark;
                if (!mark.isActiveInTree() || !screen.lookMeter->object().parent()->isActiveInTree()) continue;
                ++checked;
                const Rect drawn = drawnRectOf(mark, eye);
                std::vector<Rect> rings;
                for (const Ref<ui::Image> fill : {screen.lookFill, screen.awayFill}) {
                    if (fill->object().isActiveInTree()) rings.push_back(fill->object().get<ui::Box>()->screenRect());
                }
                for (const Ref<ui::Label>& words : screen.lookMeter->object().parent()->getAllInChildren<ui::Label>())
                    rings.push_back(words->object().get<ui::Box>()->screenRect());
                for (const Rect& ring : rings) {
                    EXPECT_FALSE(drawn.overlaps(ring))
                        << wardrobe->object().name << ", " << distance << " m off, turned " << turn
                        << ": HIDE HERE stands on the chase's rings";
                }
            }
        }
    }
    EXPECT_GT(checked, 3);
}

// Hidden, the player is told while the stalker walks its rounds near, and so when it has gone and it is safe to come
// out.
// Hidden, the player looks out between the wardrobe's slats: a stalker in the room in front is seen through them, and
// has no arrow beside it, and one out of view is pointed out for as long as it is about.
TEST_F(HouseEscape, AHiddenPlayerSeesTheStalkerInTheRoomAndIsShownWhereItIsOutOfView) {
    open();
    PlayScreen& screen = playScreen();
    const kit::EdgeMarkers& markers = stalkerArrows();
    HidingPlace& wardrobe = standBeforeAWardrobe();
    play("wait 0.1; tap hide; wait 0.3");
    ASSERT_TRUE(player().isInvincible);
    Stalker& stalker = *game().agent;
    const Vec3 out = maths::normalised(maths::flat(wardrobe.object().forward()));
    stalker.switchTo(*stalker.patrolState);
    stalker.showUp(wardrobe.outsideSpot->position() + out * 2.0f);
    stalker.pathAgent->setEnabled(false);
    stalker.shownFor = PlayScreen::kShownUpSeconds + 1;
    play("wait 0.1");
    EXPECT_TRUE(screen.isStalkerInSight()) << "the wardrobe's own doors hide it";
    EXPECT_FALSE(markers.isPointing());
    // Off to one side, far off, it is pointed out still.
    const Vec3 side = glm::cross(Vec3(0, 1, 0), out);
    stalker.object().setPosition(wardrobe.outsideSpot->position() + side * (PlayScreen::kStalkerNear + 2));
    play("wait 0.1");
    EXPECT_TRUE(screen.stalkerToPointOut());
}

// In the picture but behind a wall, a door or the furniture, the stalker is marked where it stands by a red ring, and
// its arrow at the edge, which pointed AHEAD from the top edge, gives way to it.
TEST_F(HouseEscape, TheStalkerHiddenInThePictureIsMarkedWhereItStands) {
    open(2);
    PlayScreen& screen = playScreen();
    Stalker& stalker = *game().agent;
    const kit::EdgeMarkers& markers = stalkerArrows();
    const Vec2 size = funfair::Screen::size();
    int marked = 0;
    standOffTheStalkerAtEachTwoStops([&] {
        play("wait 0.1");
        const Camera& eye = *player().eyeCamera->get<Camera>();
        const std::optional<Rect> drawn = screenRectOf(*stalker.stalkerModel->model, eye);
        const Vec3 middle = stalker.object().position() + Vec3(0, 0.8f, 0);
        const auto hit =
            physics::linecast(eye.object().position(), middle, QueryFilter(screen.sightLayers).solidOnly());
        // Hidden by a wall or big furniture: a plant or a lamp before it is not what it is behind.
        const Vec3 hider = hit ? hit->collider->bounds().size() : Vec3(0);
        const bool isHidden = hit && !hit->object().getInParents<Stalker>() &&
                              (std::max(hider.x, hider.z) >= PlayScreen::kLeastHider || hit->object().name == "Wall");
        // Its head over a bed or a table is the stalker in sight.
        const auto overTheTop = physics::linecast(eye.object().position(), stalker.stalkerModel->head->position(),
                                                  QueryFilter(screen.sightLayers).solidOnly());
        const bool isHeadHidden = overTheTop && !overTheTop->object().getInParents<Stalker>();
        if (!isHidden || !isHeadHidden || !drawn || !screen.stalkerToPointOut()) return;
        const Vec2 centre = drawn->centre();
        if (centre.x < 100 || centre.y < 100 || centre.x > size.x - 100 || centre.y > size.y - 100) return;
        ++marked;
        ASSERT_TRUE(screen.stalkerMark->object().isActiveInTree()) << "behind a wall in the picture, unmarked";
        EXPECT_TRUE(screen.stalkerMark->screenRect().contains(centre)) << "the ring stands off the stalker";
        EXPECT_FALSE(markers.isPointing()) << "an arrow at the edge as well as the ring";
    });
    EXPECT_GT(marked, 0);
}

// The ring on the hidden stalker says what it is behind, as drawn at its middle: the wall or the door by name, where
// IT'S BEHIND THIS on a bare wall read as pointing at a thing that was not there.
TEST_F(HouseEscape, TheHiddenStalkersRingNamesWhatItIsBehind) {
    open(2);
    PlayScreen& screen = playScreen();
    Stalker& stalker = *game().agent;
    int walls = 0;
    standOffTheStalkerAtEachTwoStops([&] {
        play("wait 0.1");
        if (!screen.stalkerMark->object().isActiveInTree() || screen.foretoldPlace()) return;
        const Camera& eye = *player().eyeCamera->get<Camera>();
        const Vec2 at = screen.stalkerMark->screenRect().centre();
        const float reach = glm::distance(eye.object().position(), stalker.object().position());
        const auto hit = physics::raycast(eye.screenPointToRay(at), reach, QueryFilter(screen.sightLayers).solidOnly());
        ASSERT_TRUE(hit) << "a ring with nothing before the stalker";
        ASSERT_FALSE(hit->object().getInParents<Stalker>()) << "a ring on the stalker itself";
        const std::string behind = hit->object().name == "Wall"         ? "BEHIND THE WALL"
                                   : hit->object().getInParents<Door>() ? "BEHIND THE DOOR"
                                                                        : "IT'S BEHIND THIS";
        EXPECT_EQ(screen.stalkerMarkWords->text, behind);
        walls += behind == "BEHIND THE WALL" ? 1 : 0;
    });
    EXPECT_GT(walls, 0);
}

// From hiding, the stalker seen through the slats is the one thing to watch: the line keeps off it, or where no place
// is clear of it goes faint over it, and the guide box at the top, speaking, goes faint over it, as the corner pieces
// do. The line stood whole over its head, and the guide box's over the stalker walking under it.
TEST_F(HouseEscape, FromHidingTheLineAndTheGuideBoxKeepOffTheStalkerInSight) {
    open();
    HidingPlace& wardrobe = hideInAWardrobe();
    Stalker& stalker = stalkerOnItsRoundsBy(wardrobe);
    stalker.pathAgent->setEnabled(false);
    PlayScreen& screen = playScreen();
    Narrator& box = *screen.narrator;
    const Vec3 room = wardrobe.object().forward();
    const Vec3 side = wardrobe.object().right();
    int lineClear = 0, boxFaint = 0;
    for (const float distance : {2.5f, 4.0f, 6.0f}) {
        for (const float across : {-1.2f, 0.0f, 1.2f}) {
            stalker.object().setPosition(wardrobe.outsideSpot->position() + room * distance + side * across);
            // From looking a little up to far down, so that it stands low in the view, about the middle and up under
            // the guide box.
            for (const float tip : {-10.0f, 0.0f, 10.0f, 20.0f, 30.0f}) {
                face(stalker.object().position() + Vec3(0, 1, 0));
                player().lookAngles.x = tip;
                box.showLines(std::vector<std::string>{"IT'S LOCKED!"});
                play("wait 1");
                ASSERT_TRUE(player().isInvincible);
                const std::optional<Rect> body = screen.stalkerBodyShown();
                if (!screen.isStalkerInSight() || !body) continue;
                const std::string where = fmt::format("{} m off, {} across, tipped {}", distance, across, tip);
                if (screen.warningStrip->isActiveInTree()) {
                    const Rect line = screen.warningStrip->get<ui::Box>()->screenRect();
                    if (line.overlaps(*body)) {
                        EXPECT_LE(drawnAlpha(*screen.warningStrip), 0.55f) << where << ": the line whole over it";
                    } else {
                        ++lineClear;
                    }
                }
                if (box.isSpeaking() && box.object().get<ui::Box>()->screenRect().overlaps(*body)) {
                    ++boxFaint;
                    EXPECT_LE(drawnAlpha(box.object()), 0.4f) << where << ": the guide box whole over it";
                }
            }
        }
    }
    EXPECT_GT(lineClear, 0);
    EXPECT_GT(boxFaint, 0) << "the stalker never stood under the guide box";
}
// The line low in the view moves clear of the ring on the stalker hidden in the picture, and of its words.
TEST_F(HouseEscape, TheLineKeepsOffTheHiddenStalkersRing) {
    open(2);
    PlayScreen& screen = playScreen();
    int both = 0;
    // Wherever the key lies: it is kept off too, and leaves the line less room.
    atEachKeyPlace([&](std::size_t spot) {
        standOffTheStalkerAtEachTwoStops([&] {
            play("wait 0.05");
            if (screen.hasSightOfStalker() || !screen.stalkerToPointOut()) return;
            const Vec3 facing = player().lookAngles;
            // Tipped up, the ring comes down the view, over where the line stands; frame by frame as the view and
            // the line settle, as a line that moves to the other side of the ring must not sweep across it.
            for (float tip = -30; tip <= 0; tip += 5) {
                player().lookAngles = facing + Vec3(tip, 0, 0);
                for (int frame = 0; frame < 18; ++frame) {
                    play("wait 0.016");
                    if (!screen.stalkerMark->object().isActiveInTree() || !screen.warningStrip->isActiveInTree())
                        continue;
                    ++both;
                    const Rect line = screen.warningStrip->get<ui::Box>()->screenRect();
                    // Edge to edge is clear.
                    for (const Ref<ui::Box>& part : screen.stalkerMark->object().getAllInChildren<ui::Box>())
                        EXPECT_FALSE(part->screenRect().grown(-1).overlaps(line))
                            << screen.warning->text << ", the key at its place " << spot << ", tipped " << tip;
                }
            }
        });
    });
    EXPECT_GT(both, 0);
}

// The ring over the stalker hidden in the picture, and its words, stand whole on the screen and off the home button
// and the badges in the top corners, where IT'S BEHIND THIS was cut under the home button; where the ring gives way,
// the arrow at the edge points to it.
TEST_F(HouseEscape, TheHiddenStalkersRingStandsWholeAndOffTheCorners) {
    open(2);
    PlayScreen& screen = playScreen();
    const kit::EdgeMarkers& markers = stalkerArrows();
    const Vec2 size = funfair::Screen::size();
    int ringed = 0;
    standOffTheStalkerAtEachTwoStops([&] {
        play("wait 0.05");
        if (screen.hasSightOfStalker() || !screen.stalkerToPointOut()) return;
        const Vec3 facing = player().lookAngles;
        for (float tip = -40; tip <= 10; tip += 10) {
            for (float turn = -50; turn <= 50; turn += 10) {
                player().lookAngles = facing + Vec3(tip, turn, 0);
                play("wait 0.05");
                if (!screen.stalkerMark->object().isActiveInTree()) {
                    if (!screen.isStalkerInSight()) {
                        EXPECT_TRUE(markers.isPointing()) << "neither ringed nor pointed to";
                    }
                    continue;
                }
                ++ringed;
                std::vector<Rect> corners{ShellUi::instance->homeButton->box().screenRect(),
                                          screen.keyWanted->get<ui::Box>()->screenRect(),
                                          screen.roundCorner->object().parent()->get<ui::Box>()->screenRect()};
                for (const Ref<ui::Box>& part : screen.stalkerMark->object().getAllInChildren<ui::Box>()) {
                    const Rect drawn = part->screenRect();
                    EXPECT_TRUE(drawn.min.x >= 0 && drawn.min.y >= 0 && drawn.max.x <= size.x && drawn.max.y <= size.y)
                        << "the ring or its words cut at the edge, turned " << turn << ", tipped " << tip;
                    for (const Rect& corner : corners)
                        EXPECT_FALSE(drawn.overlaps(corner))
                            << "under a corner's badge, turned " << turn << ", tipped " << tip;
                }
            }
        }
    });
    EXPECT_GT(ringed, 0);
}

// The ring over the stalker hidden in the picture never stands over DROP or its word: the arrow at the edge points
// to it there instead; and an arrow that names it ahead, beyond a wall, says so.
TEST_F(HouseEscape, TheHiddenStalkersRingKeepsOffTheButtonsAndAheadBeyondAWallIsSaid) {
    open(2);
    PlayScreen& screen = playScreen();
    Stalker& stalker = *game().agent;
    const kit::EdgeMarkers& markers = stalkerArrows();
    player().equip(*house().mainKey);
    int underDrop = 0, beyondAWall = 0;
    standOffTheStalkerAtEachTwoStops([&] {
        play("wait 0.05");
        if (screen.hasSightOfStalker() || !screen.stalkerToPointOut()) return;
        const Vec3 facing = player().lookAngles;
        const Rect drop = player().pickUpControl->box().screenRect();
        const Rect dropWord = player().pickUpControl->text->object().get<ui::Box>()->screenRect();
        // Level and tipped down, so that it comes up under DROP high at the right edge.
        for (const float tip : {0.0f, 15.0f}) {
            for (float turn = -40; turn <= 40; turn += 4) {
                player().lookAngles = facing + Vec3(tip, turn, 0);
                play("wait 0.05");
                if (screen.stalkerMark->object().isActiveInTree()) {
                    EXPECT_FALSE(screen.stalkerMark->screenRect().overlaps(drop)) << "the ring over DROP";
                    for (const Ref<ui::Label>& word : screen.stalkerMark->object().getAllInChildren<ui::Label>())
                        EXPECT_FALSE(word->object().get<ui::Box>()->screenRect().overlaps(dropWord));
                }
                const std::optional<Rect> drawn =
                    screenRectOf(*stalker.stalkerModel->model, *player().eyeCamera->get<Camera>());
                if (drawn && drop.contains(drawn->centre())) {
                    ++underDrop;
                    EXPECT_TRUE(markers.isPointing()) << "under DROP, and neither ringed nor pointed to";
                }
            }
        }
        // Looking down at the floor, it is out of the picture, ahead.
        player().lookAngles = facing + Vec3(80, 0, 0);
        play("wait 0.05");
        if (markers.isPointing() && stalkerArrowWords().starts_with("🧸 AHEAD")) {
            ++beyondAWall;
            EXPECT_EQ(stalkerArrowWords(), "🧸 AHEAD, BEYOND A WALL");
        }
    });
    EXPECT_GT(underDrop, 0);
    EXPECT_GT(beyondAWall, 0);
}

// Key in hand by the way out, the coming stalker sends the player out, not to a wardrobe further off; with a wardrobe
// nearer than the way out, to the wardrobe still.
TEST_F(HouseEscape, WithTheKeyByTheWayOutTheWarningSendsThePlayerOut) {
    holdTheKeyAfterTheStalkersLesson();
    PlayScreen& screen = playScreen();
    const Vec3 out = WayTrail::instance->goalPoint();
    for (const bool isByTheExit : {true, false}) {
        standWithItAboutToCome(isByTheExit ? out : house().startSpot->position(), 0.2f);
        ASSERT_TRUE(screen.warningStrip->isActiveInTree());
        const std::string line = screen.warning->text;
        EXPECT_EQ(line == "IT'S COMING! RUN FOR THE EXIT!", isByTheExit) << line;
        if (isByTheExit) {
            EXPECT_FALSE(screen.isSendingToWardrobe());
        } else {
            EXPECT_NE(line.find("WARDROBE"), std::string::npos) << line;
        }
    }
}

// Told as it comes to hide or to run for the exit, the player keeps that order, and the wardrobe it points to, as they
// walk on: a step that brings the way out nearer than the wardrobe, or a second wardrobe nearer than the first, swapped
// HIDE IN A WARDROBE for RUN FOR THE EXIT within a second. The order changes only once it can no longer be followed,
// the walk out come to pass where it will show, and the line then says so; or once, bid hide, the player has come on
// till the way out lies plainly nearer than any wardrobe: told to hide at the exit door, they were told to go back.
TEST_F(HouseEscape, WalkingOnAsItComesKeepsTheOrderAndItsWardrobe) {
    holdTheKeyAfterTheStalkersLesson();
    PlayScreen& screen = playScreen();
    Stalker& stalker = *game().agent;
    enum class Order { None, Hide, Run };
    const auto orderOf = [](std::string_view line) {
        if (line.find("RUN FOR THE EXIT") != std::string_view::npos) return Order::Run;
        if (line.starts_with("IT'S COMING") && line.find("HIDE") != std::string_view::npos) return Order::Hide;
        return Order::None;
    };
    // The doors on the way stand open, as one who walks it opens them; the way out stays shut.
    for (Door* door : all<Door>()) {
        if (!door->isOpen && !door->object().get<VictoryDoor>()) door->useBy(nullptr);
    }
    play("wait 0.7");
    const Vec3 out = WayTrail::instance->goalPoint();
    int walks = 0, bidHide = 0, bidRun = 0, sentOutNearTheExit = 0;
    // From each place the key may lie, and the round's start, along the walk out and back the other way: the way a
    // player with the key goes, bid one thing or the other.
    std::vector<Vec3> starts{house().startSpot->position()};
    for (const Ref<Object>& spot : house().keySpots) starts.push_back(spot->position());
    for (const Vec3& start : starts) {
        for (const bool isOutward : {true, false}) {
            const navigation::Path walk = navigation::findPath(isOutward ? start : out, isOutward ? out : start);
            if (walk.corners.size() < 2) continue;
            standWithItAboutToCome(walk.corners.front(), 0.3f);
            Order order = orderOf(screen.warning->text);
            Ref<Object> wardrobe = screen.wardrobeToWalkTo();
            int changes = 0, wardrobeChanges = 0;
            constexpr float kStep = 0.15f;
            walkWithItComing(walk, kStep, [&](Vec3 at) {
                const std::string line = screen.warning->text;
                const Order now = orderOf(line);
                if (now == Order::None) return;
                const std::string where = fmt::format("at {:.1f}, {:.1f}: {}", at.x, at.z, line);
                // At the way out, a step from escaping, running out is what saves, whatever was bid.
                const bool isAtTheWayOut = navigation::findPath(at, out).length() < PlayScreen::kWayPastStalker;
                if (order != Order::None && now != order && isAtTheWayOut) {
                    EXPECT_EQ(line, "IT'S COMING! RUN FOR THE EXIT!") << where;
                } else if (order != Order::None && now != order) {
                    ++changes;
                    // Changed only where it can no longer be followed, and said so; or, bid hide, once come on
                    // till the way out lies plainly nearer than any wardrobe, where the plain run is bid.
                    const bool isOutPlainlyNearer =
                        now == Order::Run && screen.isExitNearerThanAWardrobe(PlayScreen::kExitPlainlyNearer);
                    sentOutNearTheExit += isOutPlainlyNearer && line == "IT'S COMING! RUN FOR THE EXIT!";
                    EXPECT_EQ(line, now == Order::Hide   ? "IT'S COMING ON THE WAY OUT! HIDE! 🙈"
                                    : isOutPlainlyNearer ? "IT'S COMING! RUN FOR THE EXIT!"
                                                         : "IT'S COMING BY THE WARDROBE! RUN FOR THE EXIT!")
                        << where;
                }
                order = now;
                bidHide += now == Order::Hide;
                bidRun += now == Order::Run;
                // The wardrobe pointed to stays while it is as near as the next but for a step or so and its
                // walk does not set off towards where it will show; walked on well past it, another plainly
                // nearer takes over.
                const Ref<Object> pointed = screen.wardrobeToWalkTo();
                const auto walkTo = [&](const Object& to) {
                    return navigation::findPath(at, to.get<HidingPlace>()->outsideSpot->position()).length();
                };
                const auto isItsWay = [&](const Object& to) {
                    const Vec3 first = PlayScreen::firstTurnTowards(to.get<HidingPlace>()->outsideSpot->position());
                    return maths::angleBetween(maths::flat(first - at), maths::flat(stalker.showUpPlace() - at)) <
                           PlayScreen::kStalkersWayDegrees;
                };
                constexpr float kSteps = 1;
                if (wardrobe && pointed && pointed != wardrobe && walkTo(*wardrobe) < walkTo(*pointed) + kSteps &&
                    !isItsWay(*wardrobe))
                    ++wardrobeChanges;
                if (pointed || now == Order::Run) wardrobe = pointed;
            });
            ++walks;
            // Each way cut once at most: the wardrobe's, then the way out's.
            EXPECT_LE(changes, 2) << "walking from " << walk.corners.front().x << ", " << walk.corners.front().z;
            EXPECT_EQ(wardrobeChanges, 0)
                << "walking from " << walk.corners.front().x << ", " << walk.corners.front().z;
        }
    }
    EXPECT_GT(walks, 2);
    EXPECT_GT(bidHide, 0);
    EXPECT_GT(bidRun, 0);
    EXPECT_GT(sentOutNearTheExit, 0) << "bid hide, never sent out as the way out came plainly nearer";
}

// As it comes, the run out stands long enough to be read: walking up to the way out with the key, the dot slipping on
// and off the door swapped RUN FOR THE EXIT and OPEN THE EXIT four times within two seconds.
TEST_F(HouseEscape, TheRunOutStandsItsWhileWalkingUpToTheWayOut) {
    open();
    hearTheStalkersLesson();
    player().equip(*house().mainKey);
    play("wait 0.1");
    PlayScreen& screen = playScreen();
    // The doors on the way stand open, as one who walks it opens them; the way out stays shut.
    for (Door* door : all<Door>()) {
        if (!door->isOpen && !door->object().get<VictoryDoor>()) door->useBy(nullptr);
    }
    play("wait 0.7");
    const Vec3 out = WayTrail::instance->goalPoint();
    std::vector<Vec3> starts{house().startSpot->position()};
    for (const Ref<Object>& spot : house().keySpots) starts.push_back(spot->position());
    std::set<std::string> seen;
    for (const Vec3& start : starts) {
        for (const bool isOutward : {true, false}) {
            const navigation::Path walk = navigation::findPath(isOutward ? start : out, isOutward ? out : start);
            if (walk.corners.size() < 2) continue;
            standWithItAboutToCome(walk.corners.front(), 0.3f);
            // How long the line on the screen has stood is known from its first change on.
            std::string said = screen.warningStrip->isActiveInTree() ? screen.warning->text : "";
            bool isAgeKnown = false;
            float saidFor = 0;
            constexpr float kStep = 0.07f;
            walkWithItComing(walk, kStep, [&](Vec3 at) {
                saidFor += 0.05f;
                const std::string now = screen.warningStrip->isActiveInTree() ? screen.warning->text : "";
                if (now == said) return;
                seen.insert(now);
                EXPECT_FALSE(isAgeKnown && isRunningOut(said) && isRunningOut(now) &&
                             saidFor < PlayScreen::kLineHoldSeconds - 0.01f)
                    << "at " << at.x << ", " << at.z << ": \"" << now << "\" after \"" << said << "\" stood " << saidFor
                    << " s";
                said = now;
                isAgeKnown = true;
                saidFor = 0;
            });
        }
    }
    for (const std::string_view line : {"IT'S COMING! RUN FOR THE EXIT!", "OPEN THE EXIT AND ESCAPE!"})
        EXPECT_TRUE(seen.contains(std::string(line))) << "never said: " << line;
}

/// Watches what a walk past the wardrobes shows: the hide button never comes or goes for a moment only, and a line
/// that gives an order in the words for the button showing or not never gives way within `hold` to the same order in
/// the other words, but where a wardrobe it sent the player to is withdrawn, or bid again, away from the button: the
/// wardrobe come to lie the stalker's way is a change in kind. `orders` lists each order's wordings.
struct WordingWatch {
    std::vector<std::vector<std::string>> orders;
    float hold = 1.5f;
    std::set<std::string> seen;
    int buttonFlickers = 0;
    int quickRewordings = 0;
    std::string said;
    float saidFor = 0;
    bool isAgeKnown = false;
    /// The line at a walk's first step has stood for a while unknown: how long a line stands is known from the first
    /// change on.
    bool isFirstStep = true;
    bool wasShown = false;
    bool wasSending = false;
    float shownFor = 0;
    bool isShownAgeKnown = false;

    void startWalk() {
        said.clear();
        saidFor = 0;
        isAgeKnown = false;
        isFirstStep = true;
        wasShown = false;
        wasSending = false;
        shownFor = 0;
        isShownAgeKnown = false;
    }
    bool isSameOrder(const std::string& one, const std::string& other) const {
        return std::ranges::any_of(orders, [&](const std::vector<std::string>& order) {
            return one != other && std::ranges::find(order, one) != order.end() &&
                   std::ranges::find(order, other) != order.end();
        });
    }
    void step(bool isShown, const std::string& line, bool isSending) {
        constexpr float kLeastButton = 0.2f;
        saidFor += kOneFrame;
        shownFor += kOneFrame;
        if (isShown != wasShown) {
            if (isShownAgeKnown && shownFor < kLeastButton) {
                ++buttonFlickers;
                ADD_FAILURE() << "the hide button " << (wasShown ? "showed" : "went") << " for " << shownFor << " s";
            }
            wasShown = isShown;
            shownFor = 0;
            isShownAgeKnown = true;
        }
        // A wardrobe withdrawn, or bid again, away from the button is a change in kind.
        const bool isWithdrawn = wasSending != isSending && !isShown;
        wasSending = isSending;
        if (std::exchange(isFirstStep, false)) said = line;
        if (line == said) return;
        seen.insert(line);
        if (isAgeKnown && isSameOrder(said, line) && !isWithdrawn && saidFor < hold - 0.01f) {
            ++quickRewordings;
            ADD_FAILURE() << "\"" << line << "\" after \"" << said << "\" stood " << saidFor << " s";
        }
        said = line;
        saidFor = 0;
        isAgeKnown = true;
    }
};

// As it comes, walking past a wardrobe at the edge of its reach, the hide button showing for a frame swapped IT'S
// COMING... HIDE IN A WARDROBE! and IT'S COMING... HIDE! within a twentieth of a second: the button holds, and each
// wording stands long enough to be read.
TEST_F(HouseEscape, WalkingPastAWardrobeAsItComesTheHideLineHolds) {
    open();
    hearTheStalkersLesson();
    Stalker& stalker = *game().agent;
    WordingWatch watch{{{"IT'S COMING... HIDE! 🙈", "IT'S COMING... HIDE IN A WARDROBE! 🙈"}}};
    walkPastEveryWardrobe(
        [&] {
            standWithItAboutToCome(player().object().position(), 0.1f);
            watch.startWalk();
        },
        [&] { stalker.idleState->idleFor = PlayScreen::kWarnSeconds - 1; },
        [&](bool isShown, const std::string& line, bool isSending) { watch.step(isShown, line, isSending); });
    for (const std::string& line : watch.orders.front())
        EXPECT_TRUE(watch.seen.contains(line)) << "never said: " << line;
}

// In a chase with its back to the player, walking past a wardrobe: KEEP IT BEHIND YOU! HIDE! and its words away from
// the hide button stand long enough to be read as the button comes and goes at the edge of its reach.
TEST_F(HouseEscape, WalkingPastAWardrobeInAChaseItsLinesHold) {
    open();
    hearTheStalkersLesson();
    Stalker& stalker = *game().agent;
    WordingWatch watch{
        {{"KEEP IT BEHIND YOU! HIDE!", "KEEP IT BEHIND YOU! HIDE IN A WARDROBE!", "KEEP IT BEHIND YOU TILL IT GOES!"},
         {"IT'S TOO CLOSE! HIDE!", "IT'S TOO CLOSE!"}}};
    // Held behind the player's back as they walk, neither striking nor giving up.
    const auto keepBehind = [&] {
        const Vec3 behind = player().object().position() - flatAhead() * 5.0f;
        stalker.object().setPosition(behind);
        stalker.object().setEuler({0, glm::degrees(std::atan2(flatAhead().x, flatAhead().z)), 0});
        stalker.chaseState->untilGone = stalker.chaseState->untilStrike = 100;
    };
    walkPastEveryWardrobe(
        [&] {
            stalkerHeldInAChaseAt(-flatAhead() * 5.0f);
            play("wait 0.1");
            watch.startWalk();
        },
        keepBehind,
        [&](bool isShown, const std::string& line, bool isSending) { watch.step(isShown, line, isSending); });
    EXPECT_TRUE(watch.seen.contains("KEEP IT BEHIND YOU! HIDE!"));
    EXPECT_TRUE(watch.seen.contains("KEEP IT BEHIND YOU! HIDE IN A WARDROBE!") ||
                watch.seen.contains("KEEP IT BEHIND YOU TILL IT GOES!"));
}

// Key in hand, the coming stalker sends the player out only where the walk out keeps clear of where it will show: a
// RUN FOR THE EXIT whose way ran past the place ringed IT COMES HERE sent the player into its arms, and there the line
// bids them hide instead.
TEST_F(HouseEscape, TheWarningSendsThePlayerOutOnlyWhereTheWalkOutKeepsClearOfIt) {
    holdTheKeyAfterTheStalkersLesson();
    PlayScreen& screen = playScreen();
    const Stalker& stalker = *game().agent;
    const Vec3 out = WayTrail::instance->goalPoint();
    // Along the walk out from each place the key may lie, and a step to either side of it.
    std::vector<Vec3> stands;
    for (const Ref<Object>& spot : house().keySpots) {
        const navigation::Path walk = navigation::findPath(spot->position(), out);
        for (std::size_t corner = 0; corner + 1 < walk.corners.size(); ++corner) {
            const Vec3 from = walk.corners[corner], to = walk.corners[corner + 1];
            const Vec3 across = maths::normalised(glm::cross(Vec3(0, 1, 0), maths::flat(to - from)));
            for (const float along : {0.0f, 0.25f, 0.5f, 0.75f}) {
                for (const float aside : {0.0f, -1.0f, 1.0f})
                    stands.push_back(glm::mix(from, to, along) + across * aside);
            }
        }
    }
    int sentOut = 0, keptBack = 0;
    for (const Vec3& at : stands) {
        standWithItAboutToCome(at, 0.1f);
        if (!screen.isExitNearerThanAWardrobe(-PlayScreen::kExitOverWardrobe)) continue;
        const Vec3 comesAt = stalker.showUpPlace();
        const Vec3 feet = player().object().position();
        // How near the walk out comes to where it will show, nearer than the player stands now.
        const navigation::Path walkOut = navigation::findPath(feet, out);
        float closest = std::numeric_limits<float>::max();
        Vec3 last = feet;
        for (const Vec3& corner : walkOut.corners) {
            for (float along = 0; along <= 1; along += 0.05f) {
                const Vec3 point = glm::mix(last, corner, along);
                closest = std::min(closest, glm::length(maths::flat(point - comesAt)));
            }
            last = corner;
        }
        const float now = glm::length(maths::flat(feet - comesAt));
        const bool isPastIt =
            walkOut.length() > PlayScreen::kWayPastStalker && closest < Stalker::kGrabReach + 1 && closest < now - 0.5f;
        const std::string line = screen.warning->text;
        if (line == "IT'S COMING! RUN FOR THE EXIT!") {
            ++sentOut;
            EXPECT_FALSE(isPastIt) << "sent out past where it comes, " << closest << " off it, at " << at.x << ", "
                                   << at.z;
        } else if (isPastIt) {
            ++keptBack;
            EXPECT_NE(line.find("HIDE"), std::string::npos) << line;
        }
    }
    EXPECT_GT(sentOut, 0);
    EXPECT_GT(keptBack, 0) << "no stand where the walk out passes it";
}

// Walked into from behind on its rounds, the stalker is a body that stops the player, not a ghost walked through.
TEST_F(HouseEscape, ThePlayerWalksIntoTheStalkersBodyAndStopsThere) {
    open();
    Stalker& stalker = *game().agent;
    const Vec3 start = house().startSpot->position();
    const Vec3 key = house().mainKey->object().position();
    const Vec3 ahead = maths::normalised(maths::flat(key - start));
    player().object().setPosition(start);
    face(start + ahead * 5.0f + Vec3(0, 1, 0));
    player().lookAngles.x = 0;
    stalker.switchTo(*stalker.patrolState);
    stalker.showUp(start + ahead * 1.6f);
    stalker.pathAgent->setEnabled(false);
    stalker.object().setEuler({0, player().lookAngles.y, 0});
    play("wait 0.2");
    float nearest = maths::flatDistance(player().object().position(), stalker.object().position());
    play("press 2 320 300");
    // Until it stops them: walking on, they slide round its side into its sight.
    for (int step = 0; step < 5; ++step) {
        play(fmt::format("move 2 320 {}; wait 0.1", 300 + (step + 1) * 30));
        nearest = std::min(nearest, maths::flatDistance(player().object().position(), stalker.object().position()));
    }
    play("release 2; wait 0.1");
    ASSERT_TRUE(LevelLife::instance->isPlaying()) << "caught from behind its back";
    EXPECT_GT(nearest, 0.55f) << "walked into the stalker's body";
    EXPECT_LT(nearest, 0.8f) << "never came up to it";
}

// Pressed high up, over where a door or the key may show, the stick's ring goes back to its corner once let go: it
// does not wait there, over what the player must see, nor is it worked from there by the arrow keys.
TEST_F(HouseEscape, TheSticksRingGoesHomeOnceLetGo) {
    open();
    play("wait 0.2");
    const ui::Box& ring = *player().joystick->background;
    const Vec2 home = ring.anchoredPosition();
    play("press 2 500 800; wait 0.1; move 2 500 900; wait 0.2");
    ASSERT_TRUE(ring.object().isActiveInTree());
    ASSERT_GT(glm::distance(ring.anchoredPosition(), home), 100.0f) << "the ring did not come under the finger";
    play("release 2; wait 0.1");
    EXPECT_LT(glm::distance(ring.anchoredPosition(), home), 1.0f);
}

// Faced, it is drawn whole however near it comes, across a room and at arm's length alike: faded near the eye it read
// as a ghost.
TEST_F(HouseEscape, TheStalkerFacedIsWholeHoweverNearItComes) {
    open();
    Stalker& stalker = *game().agent;
    const Vec3 start = house().startSpot->position();
    const Vec3 key = house().mainKey->object().position();
    const Vec3 ahead = maths::normalised(maths::flat(key - start));
    const SeeThrough& fade = *stalker.stalkerModel->model->get<SeeThrough>();
    for (const float distance : {4.0f, 2.2f, 1.1f, 0.7f}) {
        SCOPED_TRACE(distance);
        player().object().setPosition(start);
        face(start + ahead * 5.0f + Vec3(0, 1, 0));
        player().lookAngles.x = 0;
        // Its back to the player, on its rounds, so that it neither spots nor takes them.
        stalker.switchTo(*stalker.patrolState);
        stalker.showUp(start + ahead * distance);
        stalker.pathAgent->setEnabled(false);
        stalker.object().setEuler({0, player().lookAngles.y, 0});
        play("wait 0.6");
        ASSERT_TRUE(LevelLife::instance->isPlaying());
        EXPECT_FALSE(fade.isFaded()) << "faded as it came near";
    }
}

// Under the night, in every round's, the rooms keep the fair's bright, soft toy colours: lit by the light from all
// round alone, a room's paper on an upright face and its floor from above show most of their own brightness, where at a
// third of the day's light the papers read grey and the rooms murky. As the stalker's coming nears and the lamps burn
// down, that light goes down with them, plainly, so that the dimming still shows over the brighter rooms.
TEST_F(HouseEscape, TheRoomsKeepTheirBrightColoursInEveryRoundsNightAndDarkenAsTheLampsBurnDown) {
    open();
    game().agent->idleState->idleFor = 1000;
    const HouseLights& lights = *house().object().get<HouseLights>();
    play("wait 0.5");
    ASSERT_GT(lights.strength(), 0.99f);
    ASSERT_EQ(lights.nightIndex(), 0U);
    // The first round's night is the house's as built, its hue whole.
    const Ambient built = lights.night->ambient;
    // The share of its own brightness that a colour shows in a light, as the rooms' shading gives it.
    const auto kept = [](Colour colour, Vec3 light) {
        const Vec3 lit = Vec3(colour.r, colour.g, colour.b) * glm::pow(light, Vec3(1 / 2.2f));
        return std::max({lit.x, lit.y, lit.z}) / std::max({colour.r, colour.g, colour.b});
    };
    for (std::size_t index = 0; index < lights.nights.size(); ++index) {
        const Vec3 hue = lights.nights[index].hue;
        for (const Room& room : kRooms) {
            EXPECT_GT(kept(room.paper, built.equator * hue), 0.65f) << room.name << "'s paper, night " << index;
            for (const Colour floor : {room.floor.colour, room.floor.second})
                EXPECT_GT(kept(floor, built.sky * hue), 0.58f) << room.name << "'s floor, night " << index;
        }
    }
    const Vec3 quiet = lights.night->ambient.equator;
    game().agent->idleState->idleFor = PlayScreen::kWarnSeconds + 1;
    play("wait 2");
    ASSERT_LT(lights.strength(), 0.3f);
    const Vec3 burntDown = lights.night->ambient.equator;
    for (const Room& room : kRooms)
        EXPECT_LT(kept(room.paper, burntDown), kept(room.paper, quiet) * 0.85f) << room.name << "'s paper";
}

// Known by its orange, it reads as the orange of its face on the guide box and the lose card in the night of the rooms,
// in the quiet house and with the lamps burnt down for its coming: lit by the night alone, its fur read as a dull
// brown. Its shown colour is taken as the rooms light it, in the shade of the light from all round on an upright face.
TEST_F(HouseEscape, TheStalkersFurReadsAsItsOrangeInTheNightOfTheRooms) {
    open();
    const HouseLights& lights = *house().object().get<HouseLights>();
    Stalker& stalker = *game().agent;
    const MeshRenderer& fur = stalker.stalkerModel->model->getInChildren<kit::Figure>()->renderer();
    const auto hueAndValue = [](Colour c) {
        const float most = std::max({c.r, c.g, c.b});
        const float least = std::min({c.r, c.g, c.b});
        // Only a red's hue is asked for here, between red and yellow.
        return std::pair(most > least && most == c.r ? 60 * (c.g - c.b) / (most - least) : -1.0f, most);
    };
    const auto [faceHue, faceValue] = hueAndValue(kStalkerFur);
    const auto expectOrange = [&](std::string_view when) {
        SCOPED_TRACE(when);
        const Vec3 light = glm::pow(lights.night->ambient.equator, Vec3(1 / 2.2f));
        int furs = 0;
        for (const Vertex& vertex : fur.mesh->data().vertices) {
            // Its fur proper, undarkened: what the face's disc shows.
            if (vertex.tint < 1 || vertex.colour != palette::white) continue;
            ++furs;
            const Vec3 shown = Vec3(fur.tint.r, fur.tint.g, fur.tint.b) * glm::mix(light, Vec3(1), vertex.glow);
            const auto [hue, value] = hueAndValue(Colour(shown.x, shown.y, shown.z));
            ASSERT_NEAR(hue, faceHue, 6) << "not the face's hue";
            ASSERT_GT(value, faceValue * 0.8f) << "a dull brown beside the face's orange";
        }
        EXPECT_GT(furs, 100);
    };
    expectOrange("quiet");
    stalker.idleState->idleFor = PlayScreen::kWarnSeconds + 1;
    play("wait 2");
    ASSERT_LT(lights.strength(), 0.6f);
    expectOrange("the lamps burnt down");
}

// Come up close over the shoulder of one who has turned from it, it shows nothing of itself at the view's edge, where
// its face once showed faintly while the arrow said it was behind; faced, it shows whole.
TEST_F(HouseEscape, TheStalkerCloseBehindShowsNoFaceAtTheViewsEdgeAndIsSeenWhenFaced) {
    open();
    const Vec3 start = house().startSpot->position();
    const Vec3 key = house().mainKey->object().position();
    const Vec3 ahead = maths::normalised(maths::flat(key - start));
    const Vec3 left = glm::cross(Vec3(0, 1, 0), ahead);
    const auto mostShown = [] {
        float most = 0;
        for (const Ref<MeshRenderer>& part : game().agent->stalkerModel->model->getAllInChildren<MeshRenderer>())
            most = std::max(most, part->tint.a);
        return most;
    };
    struct Case {
        float turn;
        bool isSeen;
    };
    for (const Case& each : {Case{0, false}, Case{150, true}, Case{0, false}}) {
        SCOPED_TRACE(each.turn);
        player().object().setPosition(start);
        face(start + ahead * 5.0f + Vec3(0, 1, 0));
        player().lookAngles.x = 0;
        player().lookAngles.y += each.turn;
        Stalker& stalker = stalkerHeldInAChaseAt((-ahead * 0.9f + left * 0.7f));
        play("wait 0.6");
        ASSERT_TRUE(LevelLife::instance->isPlaying());
        if (each.isSeen) {
            EXPECT_FALSE(stalker.stalkerModel->model->get<SeeThrough>()->isFaded()) << "faced, it is not seen whole";
        } else {
            ASSERT_TRUE(stalker.stalkerModel->model->get<SeeThrough>()->isFaded()) << "not near enough to the eye";
            EXPECT_LT(mostShown(), 0.05f) << "turned from, its face shows at the view's edge";
        }
    }
}

// The stalker about, the way to the goal swinging from one room to another and back, frame by frame, as it does round
// the stalker standing in it: the route card's room to go through stays as said while the way still goes into it,
// after another; once the other has been the way for a while, the card follows it. And a room said that the way no
// longer goes into at all is dropped at once, the stalker about or not: the card never names a room that the marks on
// the floor do not lead through.
TEST_F(HouseEscape, TheRouteCardsRoomToGoThroughHoldsWhileTheWaySwingsBetweenTwo) {
    // From the second round the key lies off the hall, rooms away from the start.
    open(2);
    game().agent->idleState->idleFor = 1000;
    PlayScreen& screen = playScreen();
    // Where the card names a room to go through, with the key in hand or not.
    const float floor = house().startSpot->position().y;
    for (const bool isKeyHeld : {false, true}) {
        if (isKeyHeld) player().equip(*house().mainKey);
        for (const Ref<Object>& spot : house().keySpots) {
            if (screen.nextRoomLine->text.starts_with("THROUGH THE ")) break;
            player().object().setPosition({spot->position().x, floor, spot->position().z});
            play("wait 0.2");
        }
    }
    const std::string said = screen.nextRoomLine->text;
    ASSERT_TRUE(said.starts_with("THROUGH THE ")) << said;
    // The room said named as another, every other frame or from now on, as the way through another would.
    const std::function<std::optional<std::string>(Vec3)> rooms = screen.roomNameAt;
    bool isSwung = false;
    bool isEveryFrame = true;
    std::string instead;
    // Another than the one said, the goal's and the one stood in.
    const std::string goal = screen.goalRoomLine->text;
    for (const Room& room : kRooms) {
        const std::string name(room.name);
        const std::string upper = engine::strings::upper(name);
        if ("THROUGH THE " + upper != said && !goal.ends_with(upper) && rooms(player().object().position()) != name)
            instead = name;
    }
    ASSERT_FALSE(instead.empty());
    // Where the walk comes into the room said: swung, it comes into the other first, just there, and into the one said
    // after.
    const auto isSaid = [&](const std::optional<std::string>& room) {
        return room && "THROUGH THE " + engine::strings::upper(*room) == said;
    };
    std::optional<Vec3> entry;
    const std::vector<Vec3>& walk = WayTrail::instance->walk();
    for (std::size_t corner = 1; corner < walk.size() && !entry; ++corner) {
        for (float share = 0; share <= 1 && !entry; share += 0.02f) {
            const Vec3 at = glm::mix(walk[corner - 1], walk[corner], share);
            if (isSaid(rooms(at))) entry = at;
        }
    }
    ASSERT_TRUE(entry.has_value());
    bool isGone = false;
    screen.roomNameAt = [&](Vec3 at) -> std::optional<std::string> {
        std::optional<std::string> room = rooms(at);
        const bool isNow = !isEveryFrame || Time::frameCount() % 2 == 0;
        if (isSaid(room) && (isGone || (isSwung && isNow && maths::flatDistance(at, *entry) < 0.6f))) return instead;
        return room;
    };
    // On its rounds far off, still.
    Stalker& stalker = *game().agent;
    stalker.switchTo(*stalker.patrolState);
    stalker.patrolState->idleFor = 1000;
    isSwung = true;
    std::set<std::string> shown;
    for (int frame = 0; frame < 60; ++frame) {
        play("wait 0.0167");
        shown.insert(screen.nextRoomLine->text);
    }
    EXPECT_EQ(shown, std::set<std::string>{said}) << "the card flipped as the way swung";
    isEveryFrame = false;
    play(fmt::format("wait {}", PlayScreen::kNextRoomHoldSeconds + 0.2f));
    EXPECT_NE(screen.nextRoomLine->text, said) << "held for good";

    // Back to the room said; then the way goes into it no more.
    isSwung = false;
    play(fmt::format("wait {}", PlayScreen::kNextRoomHoldSeconds + 0.2f));
    ASSERT_EQ(screen.nextRoomLine->text, said);
    isGone = true;
    play("wait 0.1");
    EXPECT_NE(screen.nextRoomLine->text, said) << "held while the way no longer goes into it";
    screen.roomNameAt = rooms;
}

// The stalker about, the player going to and fro across each room, as one who dodges it does: at every step the route
// card's room to go through is one that the marks on the floor lead into, where held from a step before, as the way
// swung to another door, it sent them through the bedroom while the marks led through the kitchen.
TEST_F(HouseEscape, TheRouteCardNamesARoomTheMarksLeadIntoAsThePlayerGoesToAndFro) {
    open(2);
    game().agent->idleState->idleFor = 1000;
    const PlayScreen& screen = playScreen();
    Stalker& stalker = *game().agent;
    stalker.switchTo(*stalker.patrolState);
    stalker.patrolState->idleFor = 1000;
    const float floor = house().startSpot->position().y;
    // Far off every way, beyond the garden's wall.
    stalker.showUp({40, floor, 40});
    stalker.pathAgent->setEnabled(false);
    const auto roomsTheMarksLeadInto = [] {
        std::set<std::string> lines;
        const std::vector<Vec3>& walk = WayTrail::instance->walk();
        for (std::size_t corner = 1; corner < walk.size(); ++corner) {
            for (float share = 0; share <= 1; share += 0.05f) {
                if (const std::optional<Room> room = roomAt(glm::mix(walk[corner - 1], walk[corner], share)))
                    lines.insert("THROUGH THE " + engine::strings::upper(room->name));
            }
        }
        return lines;
    };
    // Row by row across the house, a step at a time, along each row and back.
    std::vector<Vec3> stands;
    for (float z = -20; z <= 20; z += 1) {
        for (float x = -20; x <= 20; x += 1) {
            const Vec3 at(std::fmod(z + 20, 2) < 1 ? x : -x, floor, z);
            const std::optional<Vec3> ground = navigation::nearestPoint(at, 0.2f);
            if (ground && roomAt(at) && WayTrail::isInClearLine(at, at + Vec3(0.01f, 0, 0)))
                stands.push_back({ground->x, floor, ground->z});
        }
    }
    int checked = 0;
    for (const bool isKeyHeld : {false, true}) {
        house().mainKey->object().setPosition(house().keySpots[1]->position());
        if (isKeyHeld) player().equip(*house().mainKey);
        for (std::size_t step = 0; step < stands.size(); ++step) {
            player().object().setPosition(stands[step]);
            face(stands[step] + Vec3(step % 2 == 0 ? 1.0f : -1.0f, 1.2f, 0));
            play("wait 0.15");
            if (player().holds(house().mainKey.get()) != isKeyHeld) break;
            const std::string& line = screen.nextRoomLine->text;
            if (!screen.route->isActiveInTree() || !line.starts_with("THROUGH THE ")) continue;
            EXPECT_TRUE(roomsTheMarksLeadInto().contains(line))
                << (isKeyHeld ? "to the way out" : "to the key") << ", at (" << stands[step].x << ", " << stands[step].z
                << "): the card says " << line << " off the marks' way";
            ++checked;
        }
    }
    EXPECT_GT(checked, 50);
}

// On its rounds where the way leads, with its back turned, the marks stop short of it and the player is told to wait,
// not to sneak on into it, and the route card's room to go through waits too; once it stands off the way, the marks
// go on and so does the sneaking.
TEST_F(HouseEscape, TheWayStopsShortOfTheStalkerStandingInItAndSaysToWait) {
    open();
    const PlayScreen& screen = playScreen();
    Stalker& stalker = *game().agent;
    const WayTrail& way = *WayTrail::instance;
    const Vec3 start = house().startSpot->position();
    const Vec3 ahead = wayOnFromTheStart();
    const float toTurn = maths::flatDistance(way.walk()[0], way.walk()[1]);
    ASSERT_GT(toTurn, 3.5f) << "the first stretch is too short to stand it in";
    face(start + ahead * 5.0f + Vec3(0, 1, 0));
    player().lookAngles.x = 0;
    const auto standAt = [&](Vec3 at) {
        // Its back to the player.
        stalkerStillOnItsRoundsAt(at, player().lookAngles.y);
        play("wait 0.3");
    };
    constexpr float kAhead = 2.2f;
    const Vec3 inTheWay = start + ahead * kAhead;
    play("wait 0.2");
    ASSERT_FALSE(screen.nextRoomLine->text.empty()) << "no room to go through from the start";
    ASSERT_TRUE(screen.nextRoomLine->object().isActiveInTree());
    standAt(inTheWay);
    ASSERT_TRUE(stalker.hasBackTo(player().object().position()));
    EXPECT_EQ(screen.warning->text, "IT'S WHERE YOU'RE GOING! WAIT TILL IT WALKS ON");
    EXPECT_TRUE(screen.goalRoomLine->object().isActiveInTree()) << "where the goal lies is still said";
    EXPECT_FALSE(screen.nextRoomLine->object().isActiveInTree()) << "a room to go through, under a bidding to wait";
    // The marks drift along the way, so that at some moments none lies on so short a stretch: over a while, some do.
    size_t shown = 0;
    for (int step = 0; step < 10; ++step) {
        for (const Ref<Object>& mark : way.marks) {
            if (!mark->isActiveInTree()) continue;
            ++shown;
            EXPECT_LT(maths::flatDistance(start, mark->position()), kAhead - 0.5f) << "a mark leads into it or past it";
        }
        play("wait 0.1");
    }
    EXPECT_GT(shown, 0u) << "the way up to it is still shown";

    const Vec3 side = glm::cross(ahead, Vec3(0, 1, 0));
    standAt(start + ahead * kAhead + side * 2.5f);
    // Told to wait, the player is not bid to go on within a moment.
    play(fmt::format("wait {}", PlayScreen::kLineHoldSeconds));
    EXPECT_FALSE(way.blockedAt()) << "off the way, it is not in it";
    EXPECT_NE(screen.warning->text, "IT'S WHERE YOU'RE GOING! WAIT TILL IT WALKS ON");
}

// Key in hand, with the walk out passing beside the stalker: its back turned, the line says to sneak past it to the
// exit, where SNEAK AWAY sent the player from the way the exit's arrow pointed; turned their way, to hide or wait.
// Behind them, off the way out, it is still to be sneaked away from.
TEST_F(HouseEscape, WithTheWayOutPastTheStalkerTheLineSaysHowToPassIt) {
    open();
    const PlayScreen& screen = playScreen();
    Stalker& stalker = *game().agent;
    const WayTrail& way = *WayTrail::instance;
    const Vec3 start = house().startSpot->position();
    player().equip(*house().mainKey);
    const Vec3 ahead = wayOnFromTheStart();
    const Vec3 side = glm::cross(ahead, Vec3(0, 1, 0));
    face(start + ahead * 5.0f + Vec3(0, 1, 0));
    // Standing still at `at`, turned `offPlayer` degrees from facing the player.
    const auto standAt = [&](Vec3 at, float offPlayer, float seconds) {
        const Vec3 toPlayer = maths::flat(player().object().position() - at);
        stalkerStillOnItsRoundsAt(at, glm::degrees(std::atan2(toPlayer.x, toPlayer.z)) + offPlayer);
        play(fmt::format("wait {}", seconds));
        EXPECT_EQ(stalker.currentState, stalker.patrolState.get()) << "it saw the player";
        EXPECT_FALSE(way.blockedAt()) << "it stands in the way, not beside it";
    };
    const Vec3 besideTheWay = start + ahead * 2.2f + side * 1.6f;
    standAt(besideTheWay, 180, 0.3f);
    EXPECT_EQ(screen.warning->text, "ITS BACK IS TURNED: SNEAK PAST IT TO THE EXIT");
    // Turned just short of seeing the player: its back is not to them.
    standAt(besideTheWay, 100, 0.3f);
    ASSERT_FALSE(stalker.hasBackTo(player().object().position()));
    EXPECT_EQ(screen.warning->text, "IT'S ON THE WAY OUT: HIDE, OR WAIT TILL IT TURNS");
    standAt(start - ahead * 2.2f + side * 1.6f, 180, PlayScreen::kLineHoldSeconds + 0.3f);
    EXPECT_EQ(screen.warning->text, "ITS BACK IS TURNED. SNEAK AWAY!");
}

// With the way's sign and the stalker's arrow on one side, the sign says on a line of its own whether the walk passes
// the stalker or keeps clear of it: two signs on one side read as turning to face it. On the other side it says only
// the turn.
TEST_F(HouseEscape, TheWaysSignOnTheStalkersSideSaysWhetherTheWalkPassesIt) {
    open();
    const PlayScreen& screen = playScreen();
    Stalker& stalker = *game().agent;
    const Vec3 start = house().startSpot->position();
    player().equip(*house().mainKey);
    const Vec3 ahead = wayOnFromTheStart();
    const auto signWords = [] {
        std::string words;
        for (const Ref<ui::Label>& label : wayArrows().object().getAllInChildren<ui::Label>()) {
            if (label->object().isActiveInTree() && !label->text.empty()) words = label->text;
        }
        return words;
    };
    int same = 0, other = 0;
    // Turned a quarter from the way on, one way and the other, with the stalker on its rounds all about, its back
    // turned, where it is not in the way.
    for (const float turn : {90.0f, -90.0f}) {
        for (float round = 15; round < 360; round += 30) {
            player().object().setPosition(start);
            const Vec3 view = glm::rotate(glm::mat4(1), glm::radians(turn), Vec3(0, 1, 0)) * glm::vec4(ahead, 0);
            face(start + view * 5.0f + Vec3(0, 1.5f, 0));
            play("wait 0.1");
            const Vec3 bearing = glm::rotate(glm::mat4(1), glm::radians(round), Vec3(0, 1, 0)) * glm::vec4(view, 0);
            const Vec3 at = start + bearing * 6.0f;
            if (navigation::findPath(start, at).corners.empty()) continue;
            const Vec3 toPlayer = maths::flat(start - at);
            stalkerStillOnItsRoundsAt(at, glm::degrees(std::atan2(toPlayer.x, toPlayer.z)) + 180);
            play(fmt::format("wait {}", PlayScreen::kLineHoldSeconds + 0.3f));
            if (stalker.currentState != stalker.patrolState.get() || !screen.stalkerToPointOut()) continue;
            const std::string words = signWords();
            const bool isWayRight = words.starts_with("EXIT: TURN RIGHT") || words.starts_with("EXIT: RIGHT");
            if (!isWayRight && !words.starts_with("EXIT: TURN LEFT") && !words.starts_with("EXIT: LEFT")) continue;
            // Its arrow stands at the edge on its side, whether its words name the side or, while the line speaks
            // of its back, say FACING AWAY.
            const std::string arrow = stalkerArrowWords();
            const std::optional<Rect> arrowAt = screen.stalkerArrowAt ? screen.stalkerArrowAt() : std::nullopt;
            // Pointing down from the bottom edge for behind, it stands on neither side.
            const float width = funfair::Screen::size().x;
            if (!arrowAt || (arrowAt->centre().x > width / 4 && arrowAt->centre().x < width * 3 / 4)) continue;
            const bool isItRight = arrowAt->centre().x > width / 2;
            const std::string context = fmt::format("turned {}, it at {}: {} / {}", turn, round, words, arrow);
            if (isItRight == isWayRight) {
                ++same;
                const std::string said =
                    screen.isWayOutPast(stalker.object().position()) ? "PAST 🧸" : "CLEAR OF 🧸";
                EXPECT_EQ(words, (isWayRight ? "EXIT: RIGHT, " : "EXIT: LEFT, ") + said) << context;
            } else {
                ++other;
                EXPECT_EQ(words, isWayRight ? "EXIT: TURN RIGHT" : "EXIT: TURN LEFT") << context;
            }
        }
    }
    EXPECT_GT(same, 0);
    EXPECT_GT(other, 0);
}

// Pointed out to the hidden, the stalker stays pointed out once they step out, where its sign went as the door
// opened and the player turned blind into it; only once it has vanished, or is clear across the house, is it not.
TEST_F(HouseEscape, SteppingOutOfAWardrobeKeepsTheStalkerPointedOutUntilItHasGoneOrIsFar) {
    open();
    HidingPlace& wardrobe = hideInAWardrobe();
    Stalker& stalker = stalkerOnItsRoundsBy(wardrobe);
    stalker.pathAgent->setEnabled(false);
    const Vec3 across = maths::normalised(maths::flat(stalker.object().position() - wardrobe.outsideSpot->position()));
    const auto stepOutFromIt = [&](float distance) {
        if (!player().isInvincible) hideInAWardrobe();
        stalker.object().setPosition(wardrobe.outsideSpot->position() + across * distance);
        play("wait 0.3");
        EXPECT_TRUE(playScreen().stalkerToPointOut()) << "hidden, it is pointed out";
        play("wait 0.5; tap hide; wait 0.3");
        EXPECT_FALSE(player().isInvincible);
        // Its back to it, so that it is not in the picture.
        face(player().eyeCamera->position() - across);
        play("wait 0.5");
    };
    // Beyond the reach it is pointed out in for one never hidden, and further off than the hidden were told.
    stepOutFromIt(PlayScreen::kStalkerNear + 2);
    EXPECT_EQ(stalkerArrowSide(), "BEHIND") << "out of the wardrobe, its sign went";
    play("wait 3");
    EXPECT_EQ(stalkerArrowSide(), "BEHIND") << "still about, its sign went";
    // Clear across the house, it is no longer warned of, only shown far off.
    stalker.object().setPosition(player().object().position() + across * (PlayScreen::kStalkerFar + 1));
    play("wait 0.3");
    EXPECT_FALSE(playScreen().stalkerToPointOut());
    EXPECT_EQ(stalkerArrowWords(), "🧸 BEHIND: FAR OFF");
    // Vanished and come back far off, the player never hidden from it since, it is not pointed out either.
    stepOutFromIt(PlayScreen::kStalkerNear + 2);
    ASSERT_EQ(stalkerArrowSide(), "BEHIND");
    stalker.switchTo(*stalker.idleState);
    play("wait 0.3");
    stalker.showUp(player().object().position() + across * (PlayScreen::kStalkerNear + 2));
    stalker.switchTo(*stalker.patrolState);
    stalker.pathAgent->setEnabled(false);
    play(fmt::format("wait {}", PlayScreen::kShownUpSeconds + 0.5f));
    EXPECT_FALSE(playScreen().stalkerToPointOut())
        << "warned of still, though the player stepped out before it vanished";
}

TEST_F(HouseEscape, AHiddenPlayerIsToldWhileTheStalkerIsNearAndWhenItHasGone) {
    open();
    // Its first coming is told in the guide box; the line tells the later ones.
    hearTheStalkersLesson();
    PlayScreen& screen = playScreen();
    HidingPlace& wardrobe = hideInAWardrobe();
    ASSERT_TRUE(player().isInvincible);

    Stalker& stalker = stalkerOnItsRoundsBy(wardrobe);
    EXPECT_EQ(screen.warning->text, "IT'S NEAR! STAY HIDDEN TILL IT'S FURTHER OFF");
    EXPECT_TRUE(player().isInvincible) << "it passes the wardrobe by";

    // Just beyond spotting the player and back, as it turns on its round, it is near all along: further off is not
    // said and then taken back, and come back, it is said at once to be staying near.
    stalker.pathAgent->setEnabled(false);
    const Vec3 across = maths::normalised(maths::flat(stalker.object().position() - wardrobe.outsideSpot->position()));
    stalker.object().setPosition(player().object().position() + across * (Stalker::kSpotReach + 1));
    for (int step = 0; step < 8; ++step) {
        play("wait 0.3");
        EXPECT_EQ(screen.warning->text, "IT'S NEAR! STAY HIDDEN TILL IT'S FURTHER OFF")
            << "just beyond spotting, " << step * 0.3f << " s";
    }
    stalker.object().setPosition(wardrobe.outsideSpot->position() + Vec3(0, 0, -3));
    play("wait 0.2");
    EXPECT_TRUE(screen.warning->text.starts_with("IT'S STAYING NEAR")) << screen.warning->text;
    // Beyond spotting yet still near enough to be pointed out, it is not further off: told to sneak out then, the
    // player would be told that it is here as they stepped out.
    stalker.object().setPosition(player().object().position() + across * (PlayScreen::kStalkerNear - 2));
    play(fmt::format("wait {}", PlayScreen::kFartherSeconds + 0.5f));
    EXPECT_EQ(screen.warning->text, "IT'S NEAR! STAY HIDDEN TILL IT'S FURTHER OFF");
    stalker.object().setPosition(wardrobe.outsideSpot->position() + Vec3(0, 0, -3));
    play("wait 0.2");

    // Walked on well beyond spotting the player, it is still about: once it has kept so for a while, further off, not
    // gone.
    stalker.object().setPosition(wardrobe.outsideSpot->position() + Vec3(30, 0, 0));
    play("wait 0.2");
    EXPECT_EQ(screen.warning->text, "IT'S NEAR! STAY HIDDEN TILL IT'S FURTHER OFF") << "further off said at once";
    play(fmt::format("wait {}", PlayScreen::kFartherSeconds));
    EXPECT_EQ(screen.warning->text, "IT'S FURTHER OFF. SNEAK OUT!");

    // Vanished, it has gone.
    stalker.switchTo(*stalker.idleState);
    stalker.idleState->idleFor = PlayScreen::kWarnSeconds + 5;
    play("wait 0.2");
    EXPECT_EQ(screen.warning->text, "IT'S GONE. GET OUT!");

    play("wait 0.5; tap hide; wait 0.2");
    ASSERT_FALSE(player().isInvincible);
    face(wardrobe.object().position() + Vec3(0, 1, 0));
    play("wait 0.5; tap hide; wait 0.2");
    ASSERT_TRUE(player().isInvincible);
    EXPECT_EQ(screen.warning->text, "HIDDEN: IT CAN'T SEE YOU") << "hidden anew, it has not come near yet";
}

// Hidden with the stalker near, what the player waits for is shown: a ring over the dot that fills as it walks off,
// counted from the nearest it came, so that each few steps off show; in one place all the while, its walk before the
// slats included; and full beside the line that bids them out for a moment before it goes. Stepping out with it still
// further off, the line goes on with the same story, where IT'S HERE! HIDE BEFORE IT SEES YOU read as the game taking
// its word back, and the way on is signed at once.
TEST_F(HouseEscape, HiddenTheStalkerWalkingOffFillsARingAndOutTheStoryGoesOn) {
    open();
    PlayScreen& screen = playScreen();
    const StalkerHeldByTheWardrobe held = hideWithTheStalkerHeldBy();
    const auto standAt = [&](Vec3 at) { held.standAt(at); };
    const Vec3 eye = player().object().position();
    const auto standOff = [&](float distance) { standAt(eye + held.across * distance); };
    std::optional<Vec2> ringAt;
    const auto ring = [&]() -> std::optional<float> {
        if (!screen.offMeter->object().isActiveInTree()) return std::nullopt;
        const Vec2 at = screen.offFill->object().get<ui::Box>()->screenRect().centre();
        if (!ringAt) ringAt = at;
        EXPECT_LT(glm::distance(at, *ringAt), 1.0f) << "the ring moved across the view";
        return screen.offFill->fillAmount;
    };
    // A few steps off, then nearest, right before the slats, where it is seen under the ring's place, and a few
    // steps off again.
    constexpr float kNearest = 3.5f;
    standOff(kNearest + 3);
    play("wait 0.3");
    ASSERT_EQ(screen.warning->text, "IT'S NEAR! STAY HIDDEN TILL IT'S FURTHER OFF");
    ASSERT_TRUE(ring()) << "nothing shows what the player waits for";
    standAt(eye + flatAhead() * kNearest);
    play("wait 0.3");
    ASSERT_TRUE(screen.isStalkerInSight()) << "not seen through the slats";
    ASSERT_TRUE(ring());
    EXPECT_LT(*ring(), 0.05f) << "at its nearest, the ring already stands part full, and its walk off moves it little";
    standOff(kNearest);
    play("wait 0.3");
    ASSERT_TRUE(ring());
    // Each two steps off move it plainly.
    float before = *ring();
    for (float off = kNearest + 2; off < PlayScreen::kStalkerNear; off += 2) {
        standOff(off);
        play("wait 0.3");
        ASSERT_TRUE(ring()) << off;
        EXPECT_GT(*ring(), before + 0.085f) << "two steps off, to " << off << ", and the ring all but still";
        before = *ring();
    }
    standOff(PlayScreen::kStalkerNear + 3);
    float fullest = 0;
    for (float waited = 0; waited < PlayScreen::kFartherSeconds + 0.2f; waited += 0.1f) {
        play("wait 0.1");
        if (const std::optional<float> now = ring()) {
            EXPECT_GE(*now, fullest - 1e-3f) << "the ring went back as it kept off";
            fullest = *now;
        }
    }
    ASSERT_EQ(screen.warning->text, "IT'S FURTHER OFF. SNEAK OUT!");
    ASSERT_TRUE(ring()) << "gone without a word as the line bids the player out";
    EXPECT_GT(*ring(), 0.99f) << "not full as the line bids the player out";
    // Full beside the line for a moment, read as what the line says, and then gone.
    play(fmt::format("wait {}", PlayScreen::kFullRingSeconds - 0.4f));
    EXPECT_TRUE(ring()) << "gone before its fullness could be read";
    play("wait 0.6");
    EXPECT_FALSE(ring()) << "a ring to wait on, long after the line bids the player out";
    ASSERT_EQ(screen.warning->text, "IT'S FURTHER OFF. SNEAK OUT!");

    play("tap hide; wait 0.3");
    ASSERT_FALSE(player().isInvincible);
    EXPECT_FALSE(ring());
    int pointed = 0;
    for (int bearing = 0; bearing < 360; bearing += 30) {
        player().lookAngles = {0, static_cast<float>(bearing), 0};
        play("wait 0.2");
        EXPECT_EQ(screen.warning->text, "IT'S FURTHER OFF. SNEAK AWAY!") << "bearing " << bearing;
        if (wayArrows().isPointing()) ++pointed;
    }
    EXPECT_GT(pointed, 2) << "out of the wardrobe, the way on is not signed";
}

// Hidden with the stalker pacing a few steps to and fro before the wardrobe, the ring never goes back: it holds the
// furthest it got, and once the stalker comes back short of that, the line says at once that it is staying near, with
// no ring left to wait on, where a ring that filled, emptied and filled again was read as the wait starting over.
TEST_F(HouseEscape, HiddenTheStalkerPacingNearHoldsTheRingAndSaysAtOnceThatItStaysNear) {
    open();
    PlayScreen& screen = playScreen();
    // Facing the wardrobe all the while, so that the line never bids the player out.
    const StalkerHeldByTheWardrobe held = hideWithTheStalkerHeldBy();
    const Vec3 eye = player().object().position();
    const auto standOff = [&](float distance) { held.standAt(eye + held.across * distance); };
    const auto ring = [&]() -> std::optional<float> {
        if (!screen.offMeter->object().isActiveInTree()) return std::nullopt;
        return screen.offFill->fillAmount;
    };
    standOff(4);
    play("wait 0.3");
    ASSERT_EQ(screen.warning->text, "IT'S NEAR! STAY HIDDEN TILL IT'S FURTHER OFF");
    ASSERT_TRUE(ring());
    float shown = *ring();
    // Walking off, step by step: the ring fills.
    for (float off = 5; off <= 10; off += 1) {
        standOff(off);
        play("wait 0.3");
        ASSERT_EQ(screen.warning->text, "IT'S NEAR! STAY HIDDEN TILL IT'S FURTHER OFF") << off;
        ASSERT_TRUE(ring()) << off;
        EXPECT_GE(*ring(), shown) << "the ring went back as it walked off, at " << off;
        shown = *ring();
    }
    // Pacing back and to and fro, well short of where it got: told at once, long before the wait is told to be over.
    for (int pace = 0; pace < 4; ++pace) {
        for (const float off : {9.0f, 7.0f, 5.0f, 7.0f}) {
            standOff(off);
            play("wait 0.3");
            if (const std::optional<float> now = ring()) {
                EXPECT_GE(*now, shown - 1e-4f) << "the ring went back as it paced, at " << off;
                shown = *now;
            }
            if (off <= 7) {
                EXPECT_EQ(screen.warning->text, "IT'S STAYING NEAR, FACING YOUR WAY. STAY HIDDEN")
                    << "pace " << pace << ", " << off << " off";
                EXPECT_FALSE(ring()) << "a ring to wait on while it paces near";
            }
        }
    }
    // Walked off beyond where it got, the wait is on again, the ring going on from where it stood.
    standOff(14);
    play("wait 0.3");
    EXPECT_EQ(screen.warning->text, "IT'S NEAR! STAY HIDDEN TILL IT'S FURTHER OFF");
    ASSERT_TRUE(ring());
    EXPECT_GT(*ring(), shown);
    // Vanished and come again by the wardrobe, it is waited for afresh, from an empty ring.
    Stalker& stalker = held.stalker;
    stalker.switchTo(*stalker.idleState);
    play("wait 0.3");
    stalker.switchTo(*stalker.patrolState);
    stalker.pathAgent->setEnabled(false);
    stalker.patrolState->idleFor = 1000;
    standOff(4);
    play("wait 0.3");
    EXPECT_EQ(screen.warning->text, "IT'S NEAR! STAY HIDDEN TILL IT'S FURTHER OFF");
    ASSERT_TRUE(ring());
    EXPECT_LT(*ring(), 0.05f) << "the ring stood where the last wait left it";
}

// Hidden a long while with the stalker on its rounds near by, which it walks until it sees the player and never
// leaves of itself: after a while the line says so and keeps saying it.
TEST_F(HouseEscape, ALongHideWithTheStalkerOnItsRoundsSaysItWillNotLeave) {
    open(4);
    PlayScreen& screen = playScreen();
    HidingPlace& wardrobe = hideInAWardrobe();
    ASSERT_TRUE(player().isInvincible);
    Stalker& stalker = stalkerOnItsRoundsBy(wardrobe);
    EXPECT_EQ(screen.warning->text, "IT'S NEAR! STAY HIDDEN TILL IT'S FURTHER OFF");
    int sneaks = 0, backsShown = 0;
    for (int step = 0; step < 200; ++step) {
        play("wait 0.3");
        ASSERT_TRUE(player().isInvincible);
        ASSERT_EQ(stalker.currentState, stalker.patrolState.get());
        const float at = (step + 1) * 0.3f;
        // Told to sneak out only while its back is to the way out of the wardrobe; facing it, to stay hidden.
        const bool isBackTurned = stalker.hasBackTo(wardrobe.outsideSpot->position());
        if (screen.warning->text == "IT'S STAYING NEAR. SNEAK OUT BEHIND ITS BACK") {
            ++sneaks;
            EXPECT_TRUE(isBackTurned) << at << " s";
        }
        // Its arrow shows which way it faces, as the line speaks of it: its back, or its face.
        if (stalkerArrows().isPointing()) {
            if (screen.warning->text == "IT'S STAYING NEAR. SNEAK OUT BEHIND ITS BACK") {
                ++backsShown;
                EXPECT_TRUE(stalkerArrowWords().ends_with("FACING AWAY")) << at << " s: " << stalkerArrowWords();
            }
            if (screen.warning->text == "IT'S STAYING NEAR, FACING YOUR WAY. STAY HIDDEN") {
                EXPECT_TRUE(stalkerArrowWords().ends_with("FACING YOU")) << at << " s: " << stalkerArrowWords();
            }
        }
        if (at > PlayScreen::kWaitToldSeconds + 0.5f) {
            EXPECT_TRUE(screen.warning->text == "IT'S STAYING NEAR. SNEAK OUT BEHIND ITS BACK" ||
                        screen.warning->text == "IT'S FURTHER OFF. SNEAK OUT!" ||
                        (!isBackTurned && screen.warning->text == "IT'S STAYING NEAR, FACING YOUR WAY. STAY HIDDEN"))
                << at << " s: " << screen.warning->text;
        }
    }
    EXPECT_GT(sneaks, 0);
    EXPECT_GT(backsShown, 0);
}

// The stalker's side, once said, holds while it stands a little past the line into another, and gives way once it is
// clearly across: one pacing by the line between LEFT and AHEAD does not flip the arrow.
TEST(HouseEscapeSides, ASideSaidHoldsByTheLineAndGivesWayClearlyAcross) {
    struct Case {
        float bearing;
        std::optional<Side> held;
        Side said;
    };
    const std::vector<Case> cases{
        {-35, {}, Side::Left},           {-25, {}, Side::Ahead},           {-25, Side::Left, Side::Left},
        {-5, Side::Left, Side::Ahead},   {35, Side::Ahead, Side::Ahead},   {60, Side::Ahead, Side::Right},
        {125, Side::Right, Side::Right}, {150, Side::Right, Side::Behind}, {110, Side::Behind, Side::Behind},
        {90, Side::Behind, Side::Right}, {45, Side::Left, Side::Right},    {-130, Side::Right, Side::Behind},
    };
    for (const Case& one : cases) {
        const float turn = glm::radians(one.bearing);
        EXPECT_EQ(sideOf(Vec2(std::sin(turn), std::cos(turn)), one.held), one.said) << "bearing " << one.bearing;
    }
}

// On its rounds beyond spotting the player yet in plain view down the front room, it is pointed out; with the player's
// back to it, not.
TEST_F(HouseEscape, AStalkerOnItsRoundsInPlainViewIsPointedOut) {
    open();
    PlayScreen& screen = playScreen();
    const float floor = house().startSpot->position().y;
    Stalker& stalker = onItsRoundsDownTheFrontRoom();
    // Facing the player, it is to be hidden from; its back to them, it is to be sneaked away from.
    stalker.object().setEuler({0, -90, 0});
    play("wait 0.2");
    ASSERT_GT(glm::distance(stalker.object().position(), player().object().position()), Stalker::kSpotReach);
    EXPECT_EQ(screen.warning->text, "IT'S NEAR! HIDE BEFORE IT SEES YOU");
    stalker.object().setEuler({0, 90, 0});
    // Told to hide, the player is not bid to sneak on within a moment.
    play(fmt::format("wait {}", PlayScreen::kLineHoldSeconds));
    EXPECT_EQ(screen.warning->text, "ITS BACK IS TURNED. SNEAK AWAY!");
    stalker.object().setEuler({0, -90, 0});

    face({-20, floor + 1.2f, -5});
    play("wait 0.2");
    EXPECT_FALSE(screen.warningStrip->isActiveInTree() && screen.warning->text == "IT'S NEAR! HIDE BEFORE IT SEES YOU");
}

// A stalker on its rounds that turns about every moment does not have the line flip with it: a bidding to stay put,
// hidden or waiting, stands its while before one to sneak on follows it, and the other way about only as the danger
// rises; a chase then takes the line at once.
TEST_F(HouseEscape, TheLineOfAPatrolHoldsItsBiddingAndAChaseTakesOver) {
    open();
    const PlayScreen& screen = playScreen();
    Stalker& stalker = onItsRoundsDownTheFrontRoom();
    const std::set<std::string> goOn = {"ITS BACK IS TURNED. SNEAK AWAY!",
                                        "IT'S STAYING NEAR. SNEAK OUT BEHIND ITS BACK", "IT'S FURTHER OFF. SNEAK OUT!",
                                        "IT'S GONE. GET OUT!"};
    const std::set<std::string> stayPut = {"IT'S WHERE YOU'RE GOING! WAIT TILL IT WALKS ON",
                                           "IT'S NEAR! HIDE BEFORE IT SEES YOU", "IT'S HERE! HIDE BEFORE IT SEES YOU",
                                           "IT'S NEAR! STAY HIDDEN TILL IT'S FURTHER OFF"};
    std::string said;
    float saidFor = 0;
    int goes = 0;
    int stays = 0;
    const auto watch = [&](float seconds) {
        for (float waited = 0; waited < seconds; waited += 0.05f) {
            play("wait 0.05");
            const std::string now = screen.warningStrip->isActiveInTree() ? screen.warning->text : "";
            saidFor += 0.05f;
            if (now == said) continue;
            if (goOn.contains(now)) ++goes;
            if (stayPut.contains(now)) ++stays;
            EXPECT_FALSE(stayPut.contains(said) && goOn.contains(now) && saidFor < PlayScreen::kLineHoldSeconds - 0.01f)
                << "\"" << now << "\" after \"" << said << "\" stood " << saidFor << " s";
            said = now;
            saidFor = 0;
        }
    };
    // It turns its back, and faces the player again, every third of a second, for a while.
    for (int turn = 0; turn < 16; ++turn) {
        stalker.object().setEuler({0, turn % 2 == 0 ? -90.0f : 90.0f, 0});
        watch(0.3f);
    }
    EXPECT_GT(stays, 0) << "it was never told to hide from";
    EXPECT_GT(goes, 0) << "its back was never told";
    EXPECT_LT(goes + stays, 8) << "the line flipped with each turn";
    // After the player, facing them, it speaks by the chase's voice at once.
    stalker.object().setEuler({0, -90, 0});
    stalker.switchTo(*stalker.chaseState);
    stalker.chaseState->untilGone = stalker.chaseState->untilStrike = 100;
    play("wait 0.1");
    ASSERT_TRUE(screen.warningStrip->isActiveInTree());
    EXPECT_FALSE(stayPut.contains(screen.warning->text) || goOn.contains(screen.warning->text)) << screen.warning->text;
}

// While it is after the player, the line says what saves them, and the stalker's arrow at the edge points at it, on
// the side it stands, with no advice of its own: the turn the line tells is away from that side. Behind their back it
// points down, IT'S BEHIND YOU, under KEEP IT BEHIND YOU; in view it has none. The line speaks of its look only while
// the look counts.
TEST_F(HouseEscape, TheStalkersArrowItsLineAndTheLooksBadgeAgreeOnEverySide) {
    openAtTheStart();
    PlayScreen& screen = playScreen();
    const Vec3 ahead = flatAhead();
    const Vec3 right = flatRight();
    struct Case {
        Vec3 offset;
        std::string_view arrow, words, line;
    };
    // Within its look's reach on either side, out of the picture, the arrow stands on its side and the line names
    // that side and says to turn away from it; its look waits until it is in sight, ahead.
    for (const auto& [offset, arrow, words, line] :
         {Case{-ahead, "BEHIND", "IT'S BEHIND YOU", "KEEP IT BEHIND YOU"},
          Case{-right, "LEFT", "IT'S HERE", "IT'S ON YOUR LEFT! TURN RIGHT!"},
          Case{right, "RIGHT", "IT'S HERE", "IT'S ON YOUR RIGHT! TURN LEFT!"},
          Case{ahead, "", "", "IT SEES YOU! TURN "}}) {
        Stalker& stalker = *game().agent;
        const Vec3 at = player().object().position() + offset * 4.0f;
        // Out of hiding first, which shows it up at a waypoint; then where the case puts it, held there.
        stalkerChasingStillAt(offset * 4.0f);
        play("wait 0.3");
        stalker.object().setPosition(at);
        play("wait 0.05");
        // The arrow says where it is, from the edge of the side it stands on.
        EXPECT_EQ(stalkerArrowWords(), words) << line;
        EXPECT_EQ(stalkerArrowSide(), arrow) << line;
        EXPECT_TRUE(screen.warning->text.starts_with(line)) << screen.warning->text;
        // The eye fills just while the line speaks of its look on the player's face.
        EXPECT_EQ(stalker.chaseState->isLookCounting, screen.warning->text.starts_with("IT SEES YOU")) << line;
        stalkerBackToIdle();
    }
}

// Its look counts over the whole front, so a quarter turn is not away: from facing it, one who follows the line's
// turn at a person's pace, after a moment to read it, has its look stop counting before it takes them, and the line
// keeps asking for that turn, saying how far once it is begun, with its gauge filling, for as long as the look counts.
// The arrow that points to it at the side meanwhile keeps off the rings.
TEST_F(HouseEscape, FollowingTheToldTurnFromFacingItEndsItsLookInTime) {
    open();
    PlayScreen& screen = playScreen();
    standAtTheStart();
    const Vec3 offset = flatAhead() * 4.0f;
    Stalker& stalker = *game().agent;
    stalkerChasingStillAt(offset);
    play("wait 0.3");
    stalker.object().setPosition(player().object().position() + offset);
    play("wait 0.05");
    ASSERT_TRUE(stalker.chaseState->isLookCounting);
    stalker.chaseState->untilStrike = ChaseState::kAttackSeconds;
    constexpr float kStep = 0.05f;
    constexpr float kReading = 0.3f;
    constexpr float kDegreesPerSecond = 90;
    float filled = 0;
    float spent = 0;
    for (; stalker.chaseState->isLookCounting && spent < ChaseState::kAttackSeconds; spent += kStep) {
        const std::string line = screen.warning->text;
        ASSERT_TRUE(screen.warningStrip->isActiveInTree() && line.starts_with("IT SEES YOU! TURN ") &&
                    line.ends_with(" TILL IT'S BEHIND!"))
            << spent << " s: " << line;
        // Till the turn is begun the eye's ring alone speaks: beside it the gauge read as a second danger. Begun, it
        // shows, filling from the end the turn goes to.
        const bool isTurning = spent >= kReading + 0.15f;
        if (spent < kReading) {
            ASSERT_FALSE(screen.turnGauge->object().isActiveInTree()) << spent;
        }
        if (isTurning) {
            ASSERT_TRUE(screen.turnGauge->object().isActiveInTree()) << spent;
            EXPECT_GE(screen.turnGauge->fillAmount, filled - 0.01f) << spent;
            filled = screen.turnGauge->fillAmount;
            EXPECT_EQ(screen.turnGauge->fill,
                      line.find("LEFT") != std::string::npos ? ui::Fill::FromRight : ui::Fill::FromLeft);
        }
        // The stalker's arrow, pointing to it at the side as the view turns, keeps off the rings it is read with.
        const kit::EdgeMarkers& arrows = stalkerArrows();
        std::vector<Rect> marks = shownPartsOf(arrows);
        for (const Ref<ui::Box>& part : screen.lookMeter->object().parent()->getAllInChildren<ui::Box>()) {
            if (!part->object().get<ui::Image>() && !part->object().get<ui::Label>()) continue;
            for (const Rect& mark : marks) {
                EXPECT_FALSE(mark.overlaps(part->screenRect())) << spent << " s: the arrow on a ring";
            }
        }
        if (spent >= kReading) {
            const float way = line.find("LEFT") != std::string::npos ? -1.0f : 1.0f;
            player().lookAngles.y += way * kDegreesPerSecond * kStep;
        }
        play(fmt::format("wait {}", kStep));
    }
    EXPECT_FALSE(stalker.chaseState->isLookCounting) << "still seen after " << spent << " s";
    EXPECT_GT(stalker.chaseState->untilStrike, 0);
    EXPECT_EQ(stalker.currentState, stalker.chaseState.get());
    // Its look stops counting as it leaves the picture; the line goes on with the same turn till it is behind.
    for (int step = 0; step < 40 && !stalker.isFacedAway(); ++step) {
        const std::string line = screen.warning->text;
        ASSERT_TRUE(line.ends_with("TURN LEFT!") || line.ends_with("TURN RIGHT!") || line.ends_with("BEHIND!")) << line;
        player().lookAngles.y += (line.find("TURN LEFT") != std::string::npos ? -1.0f : 1.0f) * 90 * kStep;
        play(fmt::format("wait {}", kStep));
    }
    EXPECT_FALSE(stalker.chaseState->isLookCounting);
    EXPECT_TRUE(stalker.isFacedAway());
    EXPECT_FALSE(screen.turnGauge->object().isActiveInTree());
    EXPECT_TRUE(screen.warning->text.starts_with("KEEP IT BEHIND YOU")) << screen.warning->text;
}

// Faced in a chase, the look's ring alone, with its words, stands whole on the screen and off the stalker as drawn:
// a faint ring on its face was read as part of it. On the game's own shape and on a tall screen.
TEST_F(HouseEscape, TheChasesRingStandsAloneAndOffTheStalker) {
    expectTheChasesRingAloneAndOffTheStalker();
}

TEST_F(HouseEscape, TheChasesRingStandsAloneAndOffTheStalkerOnATallScreen) {
    play(R"(device {"screen":[1080,1920]})");
    expectTheChasesRingAloneAndOffTheStalker();
}

// In a chase one piece of advice shows at a time, the one that can work now, in this order: all but within its grab,
// hiding where a wardrobe is at hand, and otherwise none, as no turn comes in time; with its look counting, the turn
// away; with the back to it, keeping it so. Nothing else on the screen says what to do: the stalker's arrow says
// only where it is, and the room to go to next waits under the key's place, the key held as on the way out.
TEST_F(HouseEscape, AChaseGivesOnePieceOfAdviceAtATimeInItsOrder) {
    open();
    Stalker& stalker = *game().agent;
    player().equip(*house().mainKey);
    struct Case {
        bool isByAWardrobe;
        float bearing, apart;
        std::string_view advice;
    };
    const std::vector<std::string_view> adviceWords{"TURN", "LOOK AWAY", "HIDE", "GO TO", "RUN", "ESCAPE", "KEEP"};
    for (const auto& [isByAWardrobe, bearing, apart, advice] :
         {Case{false, 180, 4, "KEEP IT BEHIND YOU"}, Case{false, 30, 4, "IT SEES YOU! TURN LEFT TILL IT'S BEHIND!"},
          Case{false, 90, 1.8f, "IT'S TOO CLOSE!"}, Case{true, 90, 1.8f, "IT'S TOO CLOSE! HIDE!"},
          Case{true, 90, 4, "IT'S ON YOUR RIGHT! TURN LEFT!"}}) {
        if (isByAWardrobe) {
            standBeforeAWardrobe();
        } else {
            player().object().setPosition(house().startSpot->position());
        }
        play("wait 0.1");
        // On the side where it stands as far off as meant, not pushed by a wall, and the turn away told from there.
        const Vec3 from = player().object().position();
        const Vec3 right = flatRight();
        const bool isRightClear = std::abs(navigation::findPath(from, from + right * 4.0f).length() - 4) < 0.2f;
        const float turn = glm::radians(isRightClear ? bearing : -bearing);
        std::string told(advice);
        if (const std::size_t at = told.find("TURN LEFT"); !isRightClear && at != std::string::npos)
            told.replace(at + 5, 4, "RIGHT");
        if (const std::size_t at = told.find("ON YOUR RIGHT"); !isRightClear && at != std::string::npos)
            told.replace(at + 8, 5, "LEFT");
        stalkerHeldInAChaseAt((flatAhead() * std::cos(turn) + right * std::sin(turn)) * apart);
        play("wait 0.1");
        const std::string where =
            fmt::format("at {} degrees, {} m off, by a wardrobe: {}", bearing, apart, isByAWardrobe);
        ASSERT_EQ(stalker.currentState, stalker.chaseState.get()) << where;
        std::vector<std::string> advised;
        for (const std::string& text : texts()) {
            // The buttons' own words name what a press does.
            if (text == "HIDE" || text == "GET OUT" || text == "DROP") continue;
            if (std::ranges::any_of(adviceWords,
                                    [&](std::string_view word) { return text.find(word) != std::string::npos; }))
                advised.push_back(text);
        }
        // All but within its grab with no wardrobe at hand, nothing is advised, and the line says only how near.
        const bool isAdvice = advice != "IT'S TOO CLOSE!";
        ASSERT_EQ(advised.size(), isAdvice ? 1U : 0U)
            << where << ": " << fmt::format("{}", fmt::join(advised, " / ")) << " / " << playScreen().warning->text;
        // Through the first chase, what the rings mean stands in the line's stead behind the back.
        if (!isAdvice || advised.front() != "LOOK AWAY FROM IT UNTIL IT LEAVES") {
            const PlayScreen& screen = playScreen();
            EXPECT_TRUE(screen.warningStrip->isActiveInTree() && screen.warning->text.starts_with(told))
                << where << ": " << screen.warning->text;
        }
        stalkerBackToIdle();
    }
}

// The side that the stalker is named on holds through the small turns of one who looks about, as the way's sign holds
// its own: said BEHIND on its rounds, it stays BEHIND as the view sways; once it is after the player and they turn a
// little towards it, so that its look counts, its arrow stands on the side that the line names, RIGHT, and does not
// flip back to BEHIND as the view sways on either side of where the look starts counting.
TEST_F(HouseEscape, TheStalkersSideHoldsThroughSmallTurns) {
    openAtTheStart();
    PlayScreen& screen = playScreen();
    Stalker& stalker = *game().agent;
    const float yaw = player().lookAngles.y;
    const Vec3 ahead = flatAhead();
    const Vec3 right = flatRight();
    const float behindRight = glm::radians(150.0f);
    const Vec3 at =
        player().object().position() + (ahead * std::cos(behindRight) + right * std::sin(behindRight)) * 5.0f;
    // On its rounds near by, its back to the player.
    stalker.switchTo(*stalker.patrolState);
    stalker.showUp(at);
    stalker.pathAgent->setEnabled(false);
    const Vec3 away = at - player().object().position();
    stalker.object().setEuler({0, glm::degrees(std::atan2(away.x, away.z)), 0});
    for (const float sway : {0.0f, 8.0f, -8.0f, 8.0f, -8.0f}) {
        player().lookAngles.y = yaw + sway;
        play("wait 0.1");
        ASSERT_EQ(stalker.currentState, stalker.patrolState.get());
        EXPECT_EQ(stalkerArrowWords(), "🧸 FACING AWAY") << "on its rounds, turned by " << sway;
    }
    // After the player, turned a little towards it: a few degrees either side of where its look starts to count.
    stalkerHeldInAChaseAt(away);
    for (const float sway : {36.0f, 40.0f, 34.0f, 44.0f, 32.0f, 40.0f}) {
        player().lookAngles.y = yaw + sway;
        play("wait 0.05");
        ASSERT_EQ(stalker.currentState, stalker.chaseState.get());
        const std::string where = fmt::format("after the player, turned by {}: {}", sway, screen.warning->text);
        if (stalker.isFacedAway()) {
            EXPECT_TRUE(screen.warning->text.starts_with("KEEP IT BEHIND YOU")) << where;
            EXPECT_EQ(stalkerArrowSide(), "BEHIND") << where;
            continue;
        }
        EXPECT_EQ(stalkerArrowSide(), "RIGHT") << where;
        EXPECT_EQ(stalkerArrowWords(), "IT'S HERE") << where;
        EXPECT_NE(screen.warning->text.find("TURN LEFT"), std::string::npos) << where;
    }
}

// Hidden in a wardrobe with the stalker on its rounds out of sight behind it, the stalker's arrow follows the player's
// own turn in the frame it is made, across the line between RIGHT and BEHIND and back, where it named the side held
// for a second and more as the player turned; only the stalker's own pacing across that line, the view still, is held
// for its while, so that it never names side after side with nothing seen.
TEST_F(HouseEscape, TheStalkersArrowThroughTheSlatsFollowsTheTurnAndHoldsAgainstItsPacing) {
    open();
    hideInAWardrobe();
    Stalker& stalker = *game().agent;
    stalker.switchTo(*stalker.patrolState);
    stalker.patrolState->idleFor = 1000;
    const float yaw = player().lookAngles.y;
    const auto headingOf = [&](float bearing) {
        const float turn = glm::radians(yaw + bearing);
        return Vec3(std::sin(turn), 0, std::cos(turn));
    };
    // Behind the wardrobe's back, through its wall, a few steps off.
    const auto standAt = [&](float bearing) {
        stalker.object().setPosition(player().object().position() + headingOf(bearing) * 4.0f);
        stalker.object().setForward(headingOf(bearing));
    };
    stalker.showUp(player().object().position() + headingOf(130) * 4.0f);
    stalker.pathAgent->setEnabled(false);
    standAt(130);
    play("wait 0.3");
    ASSERT_EQ(stalker.currentState, stalker.patrolState.get());
    ASSERT_FALSE(playScreen().isStalkerInSight());
    // Turned to and fro, so that it stands at 85 degrees, then 155, and back: named as it stands within two frames.
    for (int swing = 0; swing < 6; ++swing) {
        const bool isRight = swing % 2 == 0;
        player().lookAngles.y = yaw + (isRight ? 45.0f : -25.0f);
        play("wait 0.03");
        EXPECT_EQ(stalkerArrowSide(), isRight ? "RIGHT" : "BEHIND") << "swing " << swing;
    }
    // The view still, it paces over to BEHIND and back, just after RIGHT is said: held, and named anew only once it
    // stays.
    player().lookAngles.y = yaw;
    standAt(90);
    play(fmt::format("wait {}", PlayScreen::kSideHoldSeconds));
    ASSERT_EQ(stalkerArrowSide(), "RIGHT");
    for (int pace = 0; pace < 4; ++pace) {
        standAt(pace % 2 == 0 ? 160.0f : 90.0f);
        play("wait 0.25");
        EXPECT_EQ(stalkerArrowSide(), "RIGHT") << "pace " << pace;
    }
    standAt(160);
    play(fmt::format("wait {}", PlayScreen::kSideHoldSeconds));
    EXPECT_EQ(stalkerArrowSide(), "BEHIND") << "it stayed there, and its side is never said";
}

// Through a chase that the player turns out of, from facing the stalker round till it is behind them and back again,
// either way, no line bids against the one before it: a turn, TURN RIGHT TILL IT'S BEHIND, is never followed at once
// by a bidding not to turn, nor the other way about. One plan is told, in one set of words.
TEST_F(HouseEscape, NoLineOfAChaseBidsAgainstTheOneBeforeIt) {
    openAtTheStart();
    const PlayScreen& screen = playScreen();
    const float yaw = player().lookAngles.y;
    const auto isTurn = [](const std::string& line) {
        return line.find("TURN LEFT") != std::string::npos || line.find("TURN RIGHT") != std::string::npos;
    };
    const auto isNoTurn = [](const std::string& line) {
        return line.find("DON'T TURN") != std::string::npos || line.find("NOT TURN") != std::string::npos;
    };
    // Once the first chase's lesson on its rings has been read, which stands in the line's place.
    stalkerHeldInAChaseAt(-flatAhead() * 4.0f);
    play(fmt::format("wait {}", PlayScreen::kRingsLessonSeconds + 0.5f));
    stalkerBackToIdle();
    int turns = 0;
    int kept = 0;
    for (const float way : {1.0f, -1.0f}) {
        player().lookAngles.y = yaw;
        stalkerHeldInAChaseAt(flatAhead() * 4.0f);
        std::string before;
        for (int step = 0; step <= 24; ++step) {
            const int off = step <= 12 ? step : 24 - step;
            player().lookAngles.y = yaw + way * static_cast<float>(off) * 15;
            play("wait 0.15");
            ASSERT_EQ(game().agent->currentState, game().agent->chaseState.get());
            const std::string line = screen.warningStrip->isActiveInTree() ? screen.warning->text : "";
            if (line.empty() || line == before) continue;
            turns += isTurn(line);
            kept += line.starts_with("KEEP IT BEHIND YOU");
            EXPECT_FALSE((isTurn(before) && isNoTurn(line)) || (isNoTurn(before) && isTurn(line)))
                << "\"" << line << "\" at once after \"" << before << "\", turned " << way * off * 15;
            before = line;
        }
        stalkerBackToIdle();
    }
    EXPECT_GT(turns, 0) << "no turn was told";
    EXPECT_GT(kept, 0) << "its being behind was never told";
}

// The stalker beyond a potted plant that stands before a wall, on its rounds and pointed out: the ring and its IT'S
// BEHIND THIS never stand on the plant, which is not what hides it; its arrow at the edge points to it instead.
TEST_F(HouseEscape, TheHiddenStalkersRingStandsOnlyOnWhatHidesIt) {
    open();
    const PlayScreen& screen = playScreen();
    const kit::EdgeMarkers& markers = stalkerArrows();
    Stalker& stalker = *game().agent;
    game().agent->idleState->idleFor = 1000;
    const float floor = house().startSpot->position().y;
    const QueryFilter sight = QueryFilter(screen.sightLayers).solidOnly();
    int plants = 0;
    for (const Ref<Collider>& plant : house().object().getAllInChildren<Collider>()) {
        if (plant->object().name != "Potted plant") continue;
        const Vec3 at = plant->bounds().centre();
        for (int turn = 0; turn < 360; turn += 45) {
            const Vec3 out(std::sin(glm::radians(static_cast<float>(turn))), 0,
                           std::cos(glm::radians(static_cast<float>(turn))));
            const Vec3 stand = Vec3(at.x, floor, at.z) + out * 3.0f;
            // Where one can stand, in the room, and see the plant; the stalker beyond it, through the wall.
            const navigation::Path walk = navigation::findPath(house().startSpot->position(), stand);
            if (walk.corners.empty() || maths::flatDistance(walk.corners.back(), stand) > 0.2f) continue;
            player().object().setPosition(stand);
            stalker.switchTo(*stalker.patrolState);
            stalker.showUp(Vec3(at.x, floor, at.z) - out * 2.0f);
            stalker.pathAgent->setEnabled(false);
            face(stalker.object().position() + Vec3(0, 0.8f, 0));
            play("wait 0.1");
            // What is drawn first where the ring would stand, over the middle of the stalker as drawn.
            const Camera& eye = *player().eyeCamera->get<Camera>();
            const std::optional<Rect> drawn = screenRectOf(*stalker.stalkerModel->model, eye);
            if (!drawn || screen.hasSightOfStalker() || !screen.stalkerToPointOut()) continue;
            const float reach = glm::distance(eye.object().position(), stalker.object().position());
            const auto first = physics::raycast(eye.screenPointToRay(drawn->centre()), reach, sight);
            if (!first) continue;
            const bool isOnThePlant = first->collider.get() == plant.get();
            const std::string where = fmt::format("plant at {}, {}, seen from {} degrees", at.x, at.z, turn);
            if (isOnThePlant) {
                ++plants;
                EXPECT_FALSE(screen.stalkerMark->object().isActiveInTree()) << where << ": IT'S BEHIND THIS on it";
                EXPECT_TRUE(markers.isPointing()) << where << ": neither ringed nor pointed to";
            }
        }
    }
    stalkerBackToIdle();
    EXPECT_GT(plants, 0) << "no plant stood before the stalker";
}

// Faced with it all but within its grab, no turn away comes round before it takes the player: nothing says to look
// away then, neither the line nor its arrow, which still points at it. Before a wardrobe the line says to hide, and
// hiding saves them; with none at hand only how near it is. A little further off, the turn away is told as before.
TEST_F(HouseEscape, TooCloseToTurnAwayOnlyHidingIsTold) {
    open();
    PlayScreen& screen = playScreen();
    Stalker& stalker = *game().agent;
    for (const bool isByAWardrobe : {false, true}) {
        if (isByAWardrobe) {
            standBeforeAWardrobe();
        } else {
            player().object().setPosition(house().startSpot->position());
        }
        play("wait 0.1");
        // On the side where it stands as far off as meant, not pushed by a wall.
        const Vec3 right = flatRight();
        const Vec3 at = player().object().position();
        const Vec3 side = std::abs(navigation::findPath(at, at + right * 4.0f).length() - 4) < 0.2f ? right : -right;
        for (const float apart : {4.0f, 1.8f}) {
            stalkerChasingStillAt(side * apart);
            stalker.chaseState->untilStrike = 100;
            play("wait 0.1");
            ASSERT_EQ(stalker.currentState, stalker.chaseState.get());
            ASSERT_NEAR(glm::distance(stalker.object().position(), player().object().position()), apart, 0.2f);
            // Faced, out of the picture at the side, where its look does not count.
            ASSERT_FALSE(stalker.isFacedAway());
            ASSERT_FALSE(stalker.isInPlayersSight());
            const std::string told = screen.warningStrip->isActiveInTree() ? screen.warning->text : "";
            if (apart > 2) {
                EXPECT_EQ(told, side == right ? "IT'S ON YOUR RIGHT! TURN LEFT!" : "IT'S ON YOUR LEFT! TURN RIGHT!");
                EXPECT_EQ(stalkerArrowWords(), "IT'S HERE");
                continue;
            }
            EXPECT_EQ(told, isByAWardrobe ? "IT'S TOO CLOSE! HIDE!" : "IT'S TOO CLOSE!")
                << "by a wardrobe: " << isByAWardrobe;
            // All but within its grab, it is still pointed at, on its side, and says no more than where it is.
            EXPECT_EQ(stalkerArrowWords(), "IT'S HERE");
            EXPECT_EQ(stalkerArrowSide(), side == right ? "RIGHT" : "LEFT");
            EXPECT_TRUE(screen.ringsLesson == nullptr || !screen.ringsLesson->object().isActiveInTree());
            if (isByAWardrobe) {
                play("tap hide; wait 0.1");
                EXPECT_TRUE(player().isInvincible);
                EXPECT_TRUE(LevelLife::instance->isPlaying());
            }
        }
        stalkerBackToIdle();
    }
}

// Through the first chase one thing is told at a time: with the player's back to it and the line saying only to keep
// it so, what its rings mean, in the line's place; facing it, the line's turn, and the rings' meaning waits.
TEST_F(HouseEscape, AChaseTellsOneThingAtATime) {
    openAtTheStart();
    PlayScreen& screen = playScreen();
    Stalker& stalker = *game().agent;
    const Vec3 ahead = flatAhead();
    const Vec3 right = flatRight();
    int lessons = 0;
    for (const Vec3& offset : {right * 4.0f, -ahead * 4.0f, right * 4.0f}) {
        stalkerHeldInAChaseAt(offset);
        play("wait 0.2");
        const bool isLesson = screen.ringsLesson->object().isActiveInTree();
        lessons += isLesson;
        EXPECT_NE(isLesson, screen.warningStrip->isActiveInTree()) << screen.warning->text;
        EXPECT_EQ(isLesson, stalker.isFacedAway() && screen.warning->text == "KEEP IT BEHIND YOU TILL IT GOES!");
        stalkerBackToIdle();
    }
    EXPECT_EQ(lessons, 1);
}

/// A turn that a cue on the screen asks for.
enum class Ask { None, Left, Right, Round, NotRound };

/// What one sign at the edge asks for, by its words and the edge that it stands on.
Ask askOfSign(const kit::EdgeMarkers& sign) {
    for (std::size_t index = 0; index < sign.arrows.size(); ++index) {
        const ui::Box& arrow = *sign.arrows[index];
        if (!arrow.object().isActiveInTree()) continue;
        const std::string words =
            index < sign.captions().size() && sign.captions()[index] ? sign.captions()[index]->text : std::string();
        if (words.find("BEHIND") != std::string::npos || words.find("TURN BACK") != std::string::npos)
            return Ask::Round;
        if (words.starts_with("AHEAD")) return Ask::None;
        return arrow.screenRect().centre().x < funfair::Screen::size().x / 2 ? Ask::Left : Ask::Right;
    }
    return Ask::None;
}

/// What the line low in the view asks for.
Ask askOfLine(const PlayScreen& screen) {
    if (!screen.warningStrip->isActiveInTree()) return Ask::None;
    const std::string& line = screen.warning->text;
    if (line.starts_with("KEEP IT BEHIND YOU")) return Ask::NotRound;
    if (line.find("TURN RIGHT") != std::string::npos) return Ask::Right;
    if (line.find("TURN LEFT") != std::string::npos) return Ask::Left;
    return Ask::None;
}

bool isAgainst(Ask one, Ask other) {
    const auto pair = [&](Ask a, Ask b) { return (one == a && other == b) || (one == b && other == a); };
    return pair(Ask::Left, Ask::Right) || pair(Ask::NotRound, Ask::Round);
}

// At each round's start, the way's sign at the edge asks for the turn that the walk takes first: its first bend past
// where the player stands, to the left, the right or behind, never the other side as the way through a wall would.
TEST_F(HouseEscape, AtEachRoundsStartTheWaysSignTurnsAsTheWalkDoes) {
    open();
    int signed_ = 0;
    for (int round = 1; round < 8; ++round) {
        if (round > 1) {
            // As a player goes on: the round won, and NEXT on its card.
            game().onWin();
            play("wait 6");
            UIManager::instance->findScreen<WinScreen>(ScreenName::Win)->goNext();
        }
        game().agent->idleState->idleFor = 1000;
        // Once the round's number has said where the key lies, the sign comes.
        waitOutTheOpening();
        // Turned every way where the round starts, as one looking round for the way does.
        const float start = player().lookAngles.y;
        for (int turn = 0; turn < 360; turn += 30) {
            player().lookAngles = {0, start + static_cast<float>(turn), 0};
            play("wait 0.1");
            const WayTrail& trail = *WayTrail::instance;
            const Vec3 feet = player().yawPivot->position();
            const auto& walk = trail.walk();
            ASSERT_GE(walk.size(), 2U) << "round " << round;
            const auto bend = std::ranges::find_if(
                walk, [&](Vec3 corner) { return maths::flatDistance(corner, feet) > WayTrail::kPassedReach; });
            ASSERT_NE(bend, walk.end()) << "round " << round;
            const Vec3 to = maths::normalised(maths::flat(*bend - feet));
            const Vec3 ahead = flatAhead();
            const Vec3 right = flatRight();
            const float bearing = glm::degrees(std::atan2(glm::dot(to, right), glm::dot(to, ahead)));
            const Ask asked = askOfSign(wayArrows());
            if (asked == Ask::None) continue;
            ++signed_;
            const Ask walked = std::abs(bearing) > 110 ? Ask::Round : bearing < 0 ? Ask::Left : Ask::Right;
            // Near straight behind, or near the line between a side and behind, the sign holds the word it said.
            if (std::abs(std::abs(bearing) - 110) < 15 || std::abs(bearing) > 145) continue;
            EXPECT_EQ(asked, walked) << "round " << round << ", turned " << turn << ": the walk bends at " << bearing
                                     << " degrees";
        }
    }
    EXPECT_GT(signed_, 20) << "the sign hardly showed at a round's start " << signed_ << " " << playScreen().isWarning()
                           << " " << LevelLife::instance->isPlaying();
}

// Through a chase the line, the wardrobe's sign and the way's sign tell one story: at no moment do two of them ask for
// opposite turns, as DON'T TURN ROUND over WARDROBE BEHIND did. The stalker's arrow asks for no turn: it stands on the
// side that the line names it on, and the turn that the line tells is away from there. Across stands in every room, by
// each wardrobe, with the stalker round the player on every side and the view turned every way; the one who must keep
// their back turned is sent only where the walk keeps it so.
TEST_F(HouseEscape, NoTwoCuesOfAChaseAskForOppositeTurns) {
    open();
    PlayScreen& screen = playScreen();
    Stalker& stalker = *game().agent;
    const kit::EdgeMarkers* wardrobeSign = nullptr;
    for (const Ref<kit::EdgeMarkers>& markers : screen.object().getAllInChildren<kit::EdgeMarkers>()) {
        if (markers->object().name == "WardrobeSign") wardrobeSign = markers.get();
    }
    ASSERT_NE(wardrobeSign, nullptr);
    const float floor = house().startSpot->position().y;
    std::vector<Vec3> stands = standsAlongTheWalk();
    for (HidingPlace* wardrobe : all<HidingPlace>()) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 out = wardrobe->outsideSpot->position();
            const Vec3 from = out + maths::normalised(maths::flat(out - wardrobe->object().position())) * 2.5f +
                              wardrobe->object().right() * side * 1.5f;
            if (navigation::findPath(from, out).corners.empty()) continue;
            stands.push_back(from);
        }
    }
    int cases = 0, sent = 0, turnArrows = 0;
    for (const bool isKeyHeld : {false, true}) {
        if (isKeyHeld) player().equip(*house().mainKey);
        for (const Vec3& stand : stands) {
            for (int heading = 0; heading < 360; heading += 45) {
                for (int bearing = 0; bearing < 360; bearing += 45) {
                    player().object().setPosition({stand.x, floor, stand.z});
                    player().lookAngles = {0, static_cast<float>(heading), 0};
                    play("wait 0.02");
                    const Vec3 ahead = flatAhead();
                    const Vec3 right = flatRight();
                    const float turn = glm::radians(static_cast<float>(bearing));
                    const Vec3 offset = (ahead * std::cos(turn) + right * std::sin(turn)) * 4.0f;
                    stalkerHeldInAChaseAt(offset);
                    play("wait 0.05");
                    stalker.object().setPosition(player().object().position() + offset);
                    play("wait 0.05");
                    if (stalker.currentState != stalker.chaseState.get()) continue;
                    ++cases;
                    const std::vector<Ask> asks{askOfLine(screen), askOfSign(*wardrobeSign), askOfSign(wayArrows())};
                    const std::string where =
                        fmt::format("at {:.1f}, {:.1f} heading {}, it at {} degrees: {} / {}", stand.x, stand.z,
                                    heading, bearing, screen.warning->text, stalkerArrowWords());
                    for (std::size_t one = 0; one < asks.size(); ++one) {
                        for (std::size_t other = one + 1; other < asks.size(); ++other)
                            EXPECT_FALSE(isAgainst(asks[one], asks[other]))
                                << where << " (" << one << ", " << other << ")";
                    }
                    // Where the line tells a turn to one side, the stalker's arrow, if any, stands on the other.
                    const std::string edge = stalkerArrowSide();
                    if (askOfLine(screen) == Ask::Left) {
                        EXPECT_NE(edge, "LEFT") << where;
                    }
                    if (askOfLine(screen) == Ask::Right) {
                        EXPECT_NE(edge, "RIGHT") << where;
                    }
                    if (!edge.empty()) {
                        EXPECT_EQ(stalkerArrowWords(), edge == "BEHIND" ? "IT'S BEHIND YOU" : "IT'S HERE") << where;
                    }
                    sent += screen.warning->text == "KEEP IT BEHIND YOU! HIDE IN A WARDROBE!";
                    turnArrows += !edge.empty();
                    ASSERT_TRUE(LevelLife::instance->isPlaying()) << where;
                }
            }
        }
    }
    EXPECT_GT(cases, 500);
    EXPECT_GT(sent, 10) << "the one who keeps their back turned is hardly ever sent to a wardrobe";
    EXPECT_GT(turnArrows, 20) << "the arrow hardly ever points at it";
}

// The first chase says under its two rings what they mean, for long enough to read, on into the next where the first
// was cut short, and not again; quiet, it says nothing.
TEST_F(HouseEscape, TheFirstChaseSaysOnceWhatItsRingsMean) {
    openAtTheStart();
    PlayScreen& screen = playScreen();
    Stalker& stalker = *game().agent;
    ASSERT_TRUE(screen.ringsLesson);
    EXPECT_FALSE(screen.ringsLesson->object().isActiveInTree());
    const Vec3 ahead = flatAhead();
    float shown = 0;
    for (int chase = 0; chase < 3; ++chase) {
        // Behind the back, where it counts down to its going; each chase ended before it does.
        stalkerChasingStillAt(-ahead * 5.0f);
        for (int step = 0; step < 30; ++step) {
            stalker.chaseState->untilGone = 100;
            play("wait 0.1");
            ASSERT_TRUE(screen.awayMeter->object().isActiveInTree());
            if (screen.ringsLesson->object().isActiveInTree()) {
                shown += 0.1f;
                EXPECT_EQ(screen.ringsLesson->text, "LOOK AWAY FROM IT UNTIL IT LEAVES");
                EXPECT_LT(chase, 2) << "the rings' meaning is told again and again";
            }
        }
        stalkerBackToIdle();
        EXPECT_FALSE(screen.ringsLesson->object().isActiveInTree());
    }
    EXPECT_GE(shown, PlayScreen::kRingsLessonSeconds - 0.2f);
    EXPECT_LE(shown, PlayScreen::kRingsLessonSeconds + 0.2f);
}

// Before the stalker shows up, the player is warned, with the key in hand or not: for 2 s and more before, the line
// says that it comes, and its arrow, or in the picture its ring, shows where: the waypoint nearest the player, which
// is where it then shows. Sent out with the key, the player is shown the way out as well.
TEST_F(HouseEscape, ItsComingIsToldAndWhereItWillShowPointedOutBeforeItShows) {
    open();
    // Its first coming is told in the guide box; the line tells the later ones.
    hearTheStalkersLesson();
    PlayScreen& screen = playScreen();
    Stalker& stalker = *game().agent;
    const kit::EdgeMarkers& arrows = stalkerArrows();
    const float floor = house().startSpot->position().y;
    const Vec3 out = WayTrail::instance->goalPoint();
    int pointedByArrow = 0, pointedByRing = 0, wayOutSigned = 0;
    for (const bool isKeyHeld : {false, true}) {
        if (isKeyHeld) player().equip(*house().mainKey);
        // By the way out, with the key, the line sends the player out: it still says first that it comes.
        if (isKeyHeld) play("wait 0.1");
        std::vector<Vec3> stands{house().startSpot->position(), out};
        if (isKeyHeld) std::ranges::copy(standsAlongTheWalk(), std::back_inserter(stands));
        for (const Vec3& at : stands) {
            for (const float heading : {0.0f, 90.0f, 180.0f, 270.0f}) {
                player().object().setPosition({at.x, floor, at.z});
                player().lookAngles = {0, heading, 0};
                stalker.switchTo(*stalker.idleState);
                stalker.idleState->idleFor = 2.1f;
                play("wait 0.02");
                const Vec3 comesAt = stalker.showUpPlace();
                const std::string where = fmt::format("key {}, heading {}", isKeyHeld, heading);
                for (int step = 0; stalker.currentState == stalker.idleState.get() && step < 40; ++step) {
                    ASSERT_TRUE(screen.warningStrip->isActiveInTree()) << where;
                    EXPECT_NE(screen.warning->text.find("COMING"), std::string::npos)
                        << where << ": " << screen.warning->text;
                    const bool isArrow = arrows.isPointing() && stalkerArrowWords().ends_with(": IT COMES");
                    const std::optional<Vec2> ring = screen.stalkerMarkAt();
                    EXPECT_TRUE(isArrow || ring) << where << ": where it comes is not shown";
                    if (ring) {
                        // Beside the place, its arrow on the rim pointing there: read,
                        // it does not draw the view onto the spot where the stalker will be faced.
                        const Camera& eye = *player().eyeCamera->get<Camera>();
                        const Vec2 place(eye.worldToScreen(comesAt + Vec3(0, 1, 0)));
                        EXPECT_NEAR(glm::distance(*ring, place), PlayScreen::kForetoldAside, 2.0f) << where;
                        EXPECT_FALSE(screen.stalkerMark->screenRect().contains(place)) << where;
                        ASSERT_TRUE(screen.stalkerMarkPointer->object().isActiveInTree()) << where;
                        const Vec2 pointer = screen.stalkerMarkPointer->screenRect().centre();
                        const Vec3 pointsTo = screen.stalkerMarkPointer->object().localRotation() * Vec3(0, 1, 0);
                        EXPECT_GT(glm::dot(glm::normalize(Vec2(pointsTo)), glm::normalize(place - *ring)), 0.95f)
                            << where;
                        EXPECT_LT(glm::distance(pointer, place), glm::distance(*ring, place)) << where;
                        EXPECT_EQ(screen.stalkerMarkWords->text, "IT COMES HERE");
                    }
                    pointedByArrow += isArrow;
                    pointedByRing += ring.has_value();
                    // Sent out, the way out is signed too, where it is not seen.
                    if (screen.warning->text == "IT'S COMING! RUN FOR THE EXIT!")
                        wayOutSigned += wayArrows().isPointing();
                    play("wait 0.1");
                }
                ASSERT_EQ(stalker.currentState, stalker.chaseState.get()) << where;
                EXPECT_LT(glm::distance(maths::flat(stalker.object().position()), maths::flat(comesAt)), 0.5f) << where;
            }
        }
    }
    EXPECT_GT(pointedByArrow, 0);
    EXPECT_GT(pointedByRing, 0);
    EXPECT_GT(wayOutSigned, 0) << "sent out, and not shown the way";
}

// Where it will come, IT COMES HERE stands clear of the route card in the corner and of the calm signs at the edges,
// the key held or not, at every look round from along the walk, where its words ran into EXIT IN THIS ROOM and
// WARDROBE BEHIND stood on them.
TEST_F(HouseEscape, WhereItWillComeIsRingedClearOfTheRouteCard) {
    open();
    PlayScreen& screen = playScreen();
    Stalker& stalker = *game().agent;
    const float floor = house().startSpot->position().y;
    int ringed = 0;
    for (const bool isKeyHeld : {false, true}) {
        if (isKeyHeld) player().equip(*house().mainKey);
        for (const Vec3& at : standsAlongTheWalk()) {
            player().object().setPosition({at.x, floor, at.z});
            for (float heading = 0; heading < 360; heading += 30) {
                for (const float tip : {-30.0f, -15.0f, 0.0f, 15.0f}) {
                    player().lookAngles = {tip, heading, 0};
                    stalker.switchTo(*stalker.idleState);
                    stalker.idleState->idleFor = 2;
                    play("wait 0.1");
                    if (!screen.stalkerMark->object().isActiveInTree()) continue;
                    ++ringed;
                    const std::string where = fmt::format("key {}, heading {}, tip {}", isKeyHeld, heading, tip);
                    for (const Ref<ui::Box>& part : screen.stalkerMark->object().getAllInChildren<ui::Box>()) {
                        const Rect drawn = part->screenRect();
                        if (screen.route->isActiveInTree()) {
                            EXPECT_FALSE(drawn.overlaps(screen.route->get<ui::Box>()->screenRect()))
                                << where << ": IT COMES HERE on the route card";
                        }
                        // Nor does the sign to a wardrobe or of the way on stand on it.
                        for (const Ref<kit::EdgeMarkers>& signs :
                             screen.object().getAllInChildren<kit::EdgeMarkers>()) {
                            if (signs.get() == &stalkerArrows()) continue;
                            for (const Rect& sign : shownPartsOf(*signs))
                                EXPECT_FALSE(drawn.overlaps(sign)) << where << ": a sign on IT COMES HERE";
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(ringed, 10);
}

// With the key in hand, the raised DROP's word leaves the line its own row, where the line went down to the bottom
// edge for the rest of every round once the key was found.
TEST_F(HouseEscape, WithTheKeyInHandTheLineKeepsItsOwnRow) {
    open();
    PlayScreen& screen = playScreen();
    Stalker& stalker = *game().agent;
    // The longest lines, which reach over the stick at rest and so stand aside along their row, towards DROP.
    const auto footOfTheLine = [&] {
        const Vec3 right = flatRight();
        // In the picture to the left, where its look counts.
        stalkerChasingStillAt((flatAhead() * 0.87f - right * 0.5f) * 4.0f);
        // Long enough for a line moved aside before to come back to its own place, as it does once that is clear.
        for (int step = 0; step < 25; ++step) {
            stalker.chaseState->untilStrike = 100;
            play("wait 0.1");
        }
        EXPECT_TRUE(screen.warningStrip->isActiveInTree());
        EXPECT_TRUE(screen.warning->text.starts_with("IT SEES YOU")) << screen.warning->text;
        const float foot = screen.warningStrip->get<ui::Box>()->screenRect().min.y;
        stalker.switchTo(*stalker.idleState);
        stalker.idleState->idleFor = 100;
        play("wait 0.1");
        return foot;
    };
    for (const Vec3& stand : standsAlongTheWalk()) {
        player().dropItem();
        player().object().setPosition({stand.x, house().startSpot->position().y, stand.z});
        player().lookAngles = {0, 0, 0};
        const float without = footOfTheLine();
        player().equip(*house().mainKey);
        EXPECT_NEAR(footOfTheLine(), without, 1) << screen.warning->text;
    }
}

// Through a chase, with the key in hand and the thumb pressing the stick about its corner, the line keeps to a few
// places and moves seldom, and never stands over the chase's rings, their words, or a sign at the edge; where it went
// up over the rings' words as the stick came near, and a sign's words showed under it.
TEST_F(HouseEscape, TheLineOfAChaseKeepsItsPlaceAndCoversNoRingNorSign) {
    open();
    PlayScreen& screen = playScreen();
    Stalker& stalker = *game().agent;
    player().equip(*house().mainKey);
    const float floor = house().startSpot->position().y;
    std::vector<Ref<kit::EdgeMarkers>> signs = screen.object().getAllInChildren<kit::EdgeMarkers>();
    play("wait 0.1");
    int frames = 0, moves = 0;
    std::set<int> heights;
    const std::vector<Vec3> stands = standsAlongTheWalk();
    for (const Vec3& stand : stands) {
        player().object().setPosition({stand.x, floor, stand.z});
        play("wait 0.05");
        for (const float behind : {180.0f, 150.0f, 90.0f}) {
            const Vec3 ahead = flatAhead();
            const Vec3 right = flatRight();
            const float turn = glm::radians(behind);
            stalkerChasingStillAt((ahead * std::cos(turn) + right * std::sin(turn)) * 5.0f);
            std::optional<Vec2> last;
            for (const Vec2& thumb : {Vec2(300, 200), Vec2(420, 520), Vec2(250, 700), Vec2(520, 380)}) {
                play(fmt::format("press 2 {} {}", thumb.x, thumb.y));
                for (int step = 0; step < 6; ++step) {
                    stalker.chaseState->untilGone = stalker.chaseState->untilStrike = 100;
                    play(fmt::format("move 2 {} {}; wait 0.05", thumb.x, thumb.y + 25 * (step % 3)));
                    if (!screen.warningStrip->isActiveInTree() || !LevelLife::instance->isPlaying()) continue;
                    ++frames;
                    const Rect line = screen.warningStrip->get<ui::Box>()->screenRect();
                    const std::string where = fmt::format("at {:.1f}, {:.1f}, it at {}, thumb at {}, {}: {}", stand.x,
                                                          stand.z, behind, thumb.x, thumb.y, screen.warning->text);
                    for (const Ref<ui::Box>& part : screen.lookMeter->object().parent()->getAllInChildren<ui::Box>()) {
                        if (!part->object().get<ui::Image>() && !part->object().get<ui::Label>()) continue;
                        EXPECT_FALSE(line.overlaps(part->screenRect())) << where << ": over the chase's rings";
                    }
                    for (const Ref<kit::EdgeMarkers>& sign : signs) {
                        for (const Ref<ui::Box>& arrow : sign->arrows) {
                            if (!arrow->object().isActiveInTree()) continue;
                            EXPECT_FALSE(line.overlaps(arrow->screenRect())) << where << ": over a sign";
                        }
                        for (const Ref<ui::Label>& words : sign->captions()) {
                            if (!words || !words->object().isActiveInTree() || words->text.empty()) continue;
                            EXPECT_FALSE(line.overlaps(words->object().get<ui::Box>()->screenRect()))
                                << where << ": over a sign's words " << words->text;
                        }
                    }
                    // Where it stands still, not on its way from one place to another, by its foot, which its rows
                    // hold to whatever its height.
                    const Vec2 at = line.centre();
                    if (last && glm::distance(*last, at) > 2) {
                        ++moves;
                    } else if (last) {
                        heights.insert(static_cast<int>(std::round(line.min.y / 10)));
                    }
                    last = at;
                }
                play("release 2; wait 0.05");
            }
            stalker.switchTo(*stalker.idleState);
            stalker.idleState->idleFor = 100;
            play("wait 0.05");
        }
    }
    EXPECT_GT(frames, 300);
    EXPECT_LT(moves * 10, frames) << "the line moves about";
    EXPECT_LE(heights.size(), 3U) << "the line stands at many heights";
}

// Facing the stalker in a chase and turning from it, wherever the thumbs send the line, low near the bottom edge
// included, the line, its turn's gauge and the gauge's name FULL WHEN IT'S BEHIND YOU stand whole on the screen, on a
// wide screen and on smaller ones alike: stood low, the gauge's name, hung under the line, ran off the bottom edge.
class HouseEscapeScreens : public HouseEscape, public testing::WithParamInterface<Vec2> {};

TEST_P(HouseEscapeScreens, TheLineAndTheGaugesNameStandWholeOnTheScreen) {
    play(fmt::format(R"(device {{"screen":[{},{}]}})", GetParam().x, GetParam().y));
    open();
    PlayScreen& screen = playScreen();
    Stalker& stalker = *game().agent;
    const float floor = house().startSpot->position().y;
    const Vec2 size = funfair::Screen::size();
    int told = 0, low = 0;
    for (const Vec3& stand : standsAlongTheWalk()) {
        player().object().setPosition({stand.x, floor, stand.z});
        play("wait 0.05");
        stalkerHeldInAChaseAt(flatAhead() * 6.0f + flatRight() * 0.5f);
        // The key in hand, or lying a few steps ahead, under where the line stands, which it moves off.
        for (const float ahead : {0.0f, 4.0f, 5.0f, 6.5f, 8.0f}) {
            if (ahead == 0) player().equip(*house().mainKey);
            if (ahead > 0) {
                if (player().heldItem) player().dropItem();
                house().mainKey->object().setPosition(player().object().position() + flatAhead() * ahead);
            }
            for (const Vec2& thumb : {Vec2(300, 200), Vec2(420, 520), Vec2(250, 700), Vec2(520, 380)}) {
                play(fmt::format("press 2 {} {}", thumb.x, thumb.y));
                // A little of the turn away, which the gauge waits for.
                constexpr float kBegunTurn = 12;
                player().lookAngles.y -= kBegunTurn;
                for (int step = 0; step < 4; ++step) {
                    stalker.chaseState->untilGone = stalker.chaseState->untilStrike = 100;
                    play("wait 0.05");
                    if (!screen.turnGauge->object().isActiveInTree() || !LevelLife::instance->isPlaying()) continue;
                    ++told;
                    const Rect line = screen.warningStrip->get<ui::Box>()->screenRect();
                    if (line.min.y < size.y / 4) ++low;
                    for (const Ref<ui::Box>& part : screen.warningStrip->getAllInChildren<ui::Box>()) {
                        const Ref<ui::Label> words = part->object().get<ui::Label>();
                        if (!words && !part->object().get<ui::Image>()) continue;
                        if (words && words->text.empty()) continue;
                        const Rect drawn = part->screenRect();
                        EXPECT_TRUE(drawn.min.x >= 0 && drawn.min.y >= 0 && drawn.max.x <= size.x &&
                                    drawn.max.y <= size.y)
                            << (words ? words->text : std::string("the gauge")) << " cut, at " << stand.x << ", "
                            << stand.z << ", thumb at " << thumb.x << ", " << thumb.y << ": " << drawn.min.y;
                    }
                }
                player().lookAngles.y += kBegunTurn;
                play("release 2; wait 0.05");
            }
        }
        stalker.switchTo(*stalker.idleState);
        stalker.idleState->idleFor = 100;
        play("wait 0.05");
    }
    EXPECT_GT(told, 50);
    EXPECT_GT(low, 0) << "the line never stood low";
}

INSTANTIATE_TEST_SUITE_P(, HouseEscapeScreens, testing::Values(Vec2(1920, 1080), Vec2(1280, 720), Vec2(960, 540)));

TEST_F(HouseEscape, AChasingStalkerOutOfViewIsPointedOutAndTheLineSaysWhatSaves) {
    open();
    PlayScreen& screen = playScreen();
    const kit::EdgeMarkers& markers = stalkerArrows();
    const auto shownArrows = [&] {
        std::vector<Rect> shown;
        for (const Ref<ui::Box>& arrow : markers.arrows) {
            if (arrow->object().isActiveInTree()) shown.push_back(arrow->screenRect());
        }
        return shown;
    };
    const Vec3 start = house().startSpot->position();
    const auto chaseFrom = [&](Vec3 offset) {
        Stalker& stalker = *game().agent;
        stalker.showUp(player().object().position() + offset);
        stalker.pathAgent->setEnabled(false);
        // Facing the player, as one that comes after them does.
        stalker.object().setEuler({0, glm::degrees(std::atan2(-offset.x, -offset.z)), 0});
        stalker.switchTo(*stalker.chaseState);
        play("wait 0.1");
    };
    player().object().setPosition(start);
    play("wait 0.1");
    const Vec3 ahead = flatAhead();
    EXPECT_TRUE(shownArrows().empty()) << "a quiet house points at nothing";

    // Behind the back, turning round is what kills; in view, turning away is what saves.
    chaseFrom(-ahead * 4.0f);
    EXPECT_TRUE(screen.warning->text.starts_with("KEEP IT BEHIND YOU")) << screen.warning->text;
    // Its arrow points down at it all the same, which the line says not to turn to.
    EXPECT_EQ(stalkerArrowSide(), "BEHIND");
    EXPECT_EQ(stalkerArrowWords(), "IT'S BEHIND YOU");
    // To one side, it points at it, and the line says to turn the other way.
    const auto otherSide = [](const std::string& side) { return side == "LEFT" ? "RIGHT" : "LEFT"; };
    chaseFrom(glm::cross(Vec3(0, 1, 0), ahead) * 4.0f);
    const std::string side = stalkerArrowEdge();
    EXPECT_FALSE(side.empty());
    EXPECT_TRUE(screen.warning->text.find(fmt::format("TURN {}", otherSide(side))) != std::string::npos)
        << side << ": " << screen.warning->text;
    chaseFrom(-glm::cross(Vec3(0, 1, 0), ahead) * 4.0f);
    EXPECT_NE(stalkerArrowEdge(), side);
    EXPECT_TRUE(screen.warning->text.find(fmt::format("TURN {}", otherSide(stalkerArrowEdge()))) != std::string::npos)
        << screen.warning->text;

    chaseFrom(ahead * 4.0f);
    EXPECT_TRUE(screen.warning->text.starts_with("IT SEES YOU! TURN ")) << screen.warning->text;
    EXPECT_TRUE(isClearOfTheStick(*screen.warningStrip)) << "the longest line reaches over the stick";
    // Looked at, the edge is redder than with the back turned, at the height of its pulse, which lasts 0.8 s.
    const auto reddest = [&] {
        float most = 0;
        for (int step = 0; step < 8; ++step) {
            play("wait 0.1");
            most = std::max(most, screen.danger->alpha);
        }
        return most;
    };
    const float staredAt = reddest();
    chaseFrom(-ahead * 4.0f);
    EXPECT_LT(reddest() * 1.5f, staredAt);
    chaseFrom(ahead * 4.0f);
    EXPECT_TRUE(shownArrows().empty()) << "in view, it needs no arrow";
}

// The look that takes the player shows from its first moment, over the dot: the eye's ring fills with the time spent
// looking at the stalker from near, which adds up over the whole chase, stands still while they face away, and is
// full as they are taken.
TEST_F(HouseEscape, TheLookThatTakesThePlayerFillsAnEyeOverTheDotAsItMounts) {
    openAtTheStart();
    PlayScreen& screen = playScreen();
    const Vec3 ahead = flatAhead();
    Stalker& stalker = *game().agent;
    EXPECT_FALSE(screen.lookMeter->object().isActiveInTree()) << "before the chase";
    // Come out of hiding, it stands ahead of the player, facing them.
    stalkerChasingStillAt(ahead * 4.0f);
    play("wait 0.05");
    ASSERT_TRUE(screen.lookMeter->object().isActiveInTree()) << "from the first moment the look counts";
    const Rect middle = screen.lookFill->object().get<ui::Box>()->screenRect();
    const Vec2 size = funfair::Screen::size();
    // Over the dot's row, moved along it off the stalker drawn about the dot.
    EXPECT_TRUE(middle.min.x >= 0 && middle.max.x <= size.x) << "it stands whole on the screen";
    EXPECT_LT(std::abs(middle.centre().y - size.y / 2), size.y / 3);

    const auto fill = [&] { return screen.lookFill->fillAmount; };
    float looked = 0.05f;
    for (int step = 0; step < 3; ++step) {
        play("wait 0.3");
        looked += 0.3f;
        EXPECT_NEAR(fill(), looked / ChaseState::kAttackSeconds, 0.03f) << "after " << looked << " s of looking";
        EXPECT_FLOAT_EQ(screen.lookMeter->alpha, 1);
    }
    // Faced away, the look stops mounting, and its eye gives way to the ring of its leaving: one voice at a time.
    face(player().eyeCamera->position() - ahead * 5.0f);
    play("wait 0.05");
    const float spent = fill();
    play("wait 0.6");
    EXPECT_FALSE(screen.lookMeter->object().isActiveInTree());
    EXPECT_TRUE(screen.awayMeter->object().isActiveInTree());
    EXPECT_FLOAT_EQ(fill(), spent);
    // Facing it again, it goes on from there, full as the stalker strikes.
    face(stalker.object().position() + Vec3(0, 1.5f, 0));
    play("wait 0.3");
    EXPECT_GT(fill(), spent + 0.1f);
    for (int step = 0; step < 10 && LevelLife::instance->isPlaying(); ++step) play("wait 0.1");
    EXPECT_FALSE(LevelLife::instance->isPlaying()) << "the look ran out";
}

// The line points the shorter way round from the stalker, wherever it stands to one side of the view: turned
// that way, the player faces away from it sooner than turned the other.
TEST_F(HouseEscape, TheLineTellsTheShorterWayToFaceAway) {
    openAtTheStart();
    PlayScreen& screen = playScreen();
    Stalker& stalker = *game().agent;
    const float yaw = player().lookAngles.y;
    const auto stepsToFaceAway = [&](float turn) {
        for (int step = 1; step <= 12; ++step) {
            player().lookAngles.y = yaw + turn * static_cast<float>(step);
            play("wait 0.02");
            if (stalker.isFacedAway()) return step;
        }
        return 99;
    };
    for (const float across : {-2.0f, 2.0f}) {
        player().lookAngles.y = yaw;
        play("wait 0.02");
        const Vec3 ahead = flatAhead();
        const Vec3 right = flatRight();
        stalker.switchTo(*stalker.chaseState);
        stalker.showUp(player().object().position() + ahead * 5.0f + right * across);
        stalker.pathAgent->setEnabled(false);
        play("wait 0.05");
        ASSERT_TRUE(screen.lookMeter->object().isActiveInTree());
        const std::string word = screen.warning->text;
        ASSERT_TRUE(word.find("TURN LEFT") != std::string::npos || word.find("TURN RIGHT") != std::string::npos)
            << word;
        // Which way a growing heading turns the view.
        player().lookAngles.y = yaw + 10;
        play("wait 0.02");
        const bool isGrowingRight = glm::dot(maths::flat(player().viewDirection()), right) > 0;
        const float toldTurn = ((word.find("TURN RIGHT") != std::string::npos) == isGrowingRight) ? 15.0f : -15.0f;
        const int told = stepsToFaceAway(toldTurn);
        const int other = stepsToFaceAway(-toldTurn);
        EXPECT_LT(told, other) << word << " with the stalker " << across << " to the right";
        stalker.switchTo(*stalker.patrolState);
    }
}

// Every cue of a chase follows the stalker's own count, across a table of bearings round the player, near and far,
// with the view level or tipped far up or down: the back-turned line just while the time faced away runs, the
// words of its look on the player's face just while the look runs, an arrow pointing the turn that the line tells
// whenever it tells one and the stalker is out of sight, each ring bright just while its time runs; and doing as the
// line says, turning
// or levelling the view step by step, always comes to facing away, where a view tipped far down with the stalker
// behind was told to turn to one side for ever.
TEST_F(HouseEscape, EveryCueOfAChaseFollowsTheStalkersOwnCount) {
    openAtTheStart();
    PlayScreen& screen = playScreen();
    const kit::EdgeMarkers& markers = stalkerArrows();
    Stalker& stalker = *game().agent;
    const float yaw = player().lookAngles.y;
    int facedAway = 0, faceSeen = 0, levelled = 0;
    // Looking far down, level, and far up.
    for (const float distance : {4.0f, 9.0f}) {
        for (const float pitch : {70.0f, 0.0f, -70.0f}) {
            for (int bearing = 0; bearing < 360; bearing += 30) {
                player().lookAngles = {pitch, yaw, 0};
                play("wait 0.02");
                const Vec3 ahead = flatAhead();
                const Vec3 right = flatRight();
                const float turn = glm::radians(static_cast<float>(bearing));
                const Vec3 offset = (ahead * std::cos(turn) + right * std::sin(turn)) * distance;
                const Vec3 at = player().object().position() + offset;
                stalkerChasingStillAt(offset);
                play("wait 0.1");
                stalker.object().setPosition(at);
                play("wait 0.05");
                const std::string where = fmt::format("{} m off at {} degrees, pitch {}", distance, bearing, pitch);
                const bool isAway = stalker.isFacedAway(), isNear = stalker.isFacedFromNear();
                const std::string line = screen.warning->text;
                facedAway += isAway;
                faceSeen += isNear;
                EXPECT_EQ(line.starts_with("KEEP IT BEHIND YOU"), isAway) << where << ": " << line;
                EXPECT_EQ(line.starts_with("IT SEES YOU"), isNear) << where << ": " << line;
                EXPECT_EQ(stalker.chaseState->isLookCounting, isNear) << where;
                EXPECT_EQ(stalker.chaseState->isAwayCounting, isAway) << where;
                if (isAway) {
                    EXPECT_EQ(stalkerArrowSide(), "BEHIND") << where << ": behind the back, and not shown";
                }
                // Not faced away from, whatever the line tells, it is pointed at, unless it is in view, or its ring
                // marks it there: what can take the player is never out of sight unpointed. The arrow stands on the
                // side that the line names, away from the turn that it tells.
                if (!isAway && !screen.isStalkerInSight()) {
                    EXPECT_TRUE(markers.isPointing() || screen.stalkerMarkAt()) << where << ": seen, and not shown";
                }
                if (markers.isPointing()) {
                    ASSERT_TRUE(screen.chaseSide()) << where;
                    EXPECT_EQ(stalkerArrowWords(),
                              *screen.chaseSide() == Side::Behind ? "IT'S BEHIND YOU" : "IT'S HERE")
                        << where;
                    EXPECT_EQ(stalkerArrowSide(), sideWord(*screen.chaseSide())) << where << ": " << line;
                    if (stalkerArrowSide() == "LEFT" || stalkerArrowSide() == "RIGHT") {
                        EXPECT_FALSE(line.ends_with("TURN " + stalkerArrowSide() + "!")) << where << ": " << line;
                    }
                }
                // One ring at a time, each just while the stalker counts it: the look's eye over the dot, unless
                // what the dot is on is read there.
                const bool isLook = screen.lookMeter->object().isActiveInTree();
                const bool isAiming = screen.aimedRect().has_value();
                EXPECT_TRUE(!isNear || isLook || isAiming) << where;
                EXPECT_TRUE(isNear || !isLook) << where;
                EXPECT_EQ(screen.awayMeter->object().isActiveInTree(), isAway && !isAiming) << where;
                // As the line says, a step at a time, until faced away.
                int steps = 0;
                for (; steps < 40 && !stalker.isFacedAway() && LevelLife::instance->isPlaying(); ++steps) {
                    const std::string told = screen.warning->text;
                    const Vec3 rightNow = flatRight();
                    if (told.ends_with("LOOK UP, NOT DOWN!") || told.ends_with("LOOK DOWN, NOT UP!")) {
                        ++levelled;
                        const float before = std::abs(player().lookAngles.x);
                        // The pitch grows as the view tips down.
                        player().lookAngles.x += told.ends_with("LOOK UP, NOT DOWN!") ? -10.0f : 10.0f;
                        play("wait 0.02");
                        EXPECT_LT(std::abs(player().lookAngles.x), before)
                            << where << ": " << told << " tips it further";
                        continue;
                    }
                    const bool isRightTold = told.find("TURN LEFT") == std::string::npos;
                    player().lookAngles.y += 10;
                    play("wait 0.02");
                    const bool isGrowingRight = glm::dot(maths::flat(player().viewDirection()), rightNow) > 0;
                    if (isGrowingRight != isRightTold) player().lookAngles.y -= 20;
                    play("wait 0.02");
                }
                EXPECT_TRUE(stalker.isFacedAway()) << where << ": doing as told never faced away";
                stalker.switchTo(*stalker.patrolState);
                play("wait 0.02");
                if (!LevelLife::instance->isPlaying()) {
                    game().replay();
                    play("wait 0.1");
                    player().object().setPosition(house().startSpot->position());
                }
            }
        }
    }
    EXPECT_GT(facedAway, 0);
    EXPECT_GT(faceSeen, 0);
    EXPECT_GT(levelled, 0) << "no view tipped far enough to be told to level it";
}

// The stalker's arrow points as its word says, from the edge that the word names, and the word stands by its round.
TEST_F(HouseEscape, TheStalkersArrowPointsAsItsWordSaysFromTheEdgeItNames) {
    openAtTheStart();
    const kit::EdgeMarkers& markers = stalkerArrows();
    const Vec3 ahead = flatAhead();
    const Vec3 right = glm::cross(Vec3(0, 1, 0), ahead);
    const Vec2 screen = funfair::Screen::size();
    struct Case {
        Vec3 offset;
        std::string word;
        Vec2 points;
    };
    for (const Case& one : {Case{-ahead * 4.0f, "BEHIND", {0, -1}}, Case{-right * 4.0f, "LEFT", {-1, 0}},
                            Case{right * 4.0f, "RIGHT", {1, 0}}, Case{(-ahead - right) * 3.0f, "BEHIND", {0, -1}},
                            Case{(ahead * 0.3f - right) * 4.0f, "LEFT", {-1, 0}}}) {
        // On its rounds near by, walking on away from the player: after them, behind their back, it has no arrow.
        Stalker& stalker = *game().agent;
        stalker.switchTo(*stalker.patrolState);
        stalker.showUp(player().object().position() + one.offset);
        stalker.pathAgent->setEnabled(false);
        stalker.object().setEuler({0, glm::degrees(std::atan2(one.offset.x, one.offset.z)), 0});
        play("wait 0.1");
        ASSERT_EQ(stalker.currentState, stalker.patrolState.get()) << one.word;
        Ref<ui::Box> shown;
        for (const Ref<ui::Box>& arrow : markers.arrows) {
            if (arrow->object().isActiveInTree()) shown = arrow;
        }
        ASSERT_TRUE(shown) << one.word;
        Ref<ui::Label> words;
        for (const Ref<ui::Label>& label : markers.object().getAllInChildren<ui::Label>()) {
            if (label->object().isActiveInTree() && !label->text.empty()) words = label;
        }
        ASSERT_TRUE(words) << one.word;
        // Walking away, it faces away, as the line says; the arrow says the side.
        EXPECT_EQ(words->text, "🧸 FACING AWAY") << one.word;
        // On a dark backing, so that they read over a lit wall or a pale toy.
        const Rect said = words->object().get<ui::Box>()->screenRect();
        EXPECT_TRUE(std::ranges::any_of(markers.captionBackings(),
                                        [&](const Ref<ui::Image>& backing) {
                                            return backing && backing->object().isActiveInTree() &&
                                                   backing->object().get<ui::Box>()->screenRect().contains(
                                                       said.centre());
                                        }))
            << one.word << ": its words stand on no backing";
        // The glyph is drawn pointing up and turned by the arrow's box.
        const float turn = glm::radians(shown->object().localEuler().z);
        const Vec2 points(-std::sin(turn), std::cos(turn));
        EXPECT_GT(glm::dot(points, one.points), 0.99f) << one.word << " points " << points.x << ", " << points.y;
        const Vec2 at = shown->screenRect().centre();
        if (one.word == "LEFT") {
            EXPECT_LT(at.x, screen.x / 4);
        } else if (one.word == "RIGHT") {
            EXPECT_GT(at.x, screen.x * 3 / 4);
        } else {
            EXPECT_LT(at.y, screen.y / 4);
        }
        // Its word's text, not only its box, stands within a short gap of the round.
        const Rect box = words->object().get<ui::Box>()->screenRect();
        const Vec2 needs = glm::min(words->preferredSize(), box.size());
        const float start = box.min.x + (box.size().x - needs.x) * ui::fractionOf(words->style.align);
        const Rect word{{start, box.centre().y - needs.y / 2}, {start + needs.x, box.centre().y + needs.y / 2}};
        const Rect round = shown->screenRect();
        const float gapX = std::max({0.0f, word.min.x - round.max.x, round.min.x - word.max.x});
        const float gapY = std::max({0.0f, word.min.y - round.max.y, round.min.y - word.max.y});
        EXPECT_LT(std::max(gapX, gapY), 40.0f) << one.word;
    }
}

// From wherever the player stands in the house, the way's sign points along the walk with nothing between: to the
// key at each of its places, and to the way out with the key in hand. At a doorway's edge, where the turn after the one
// at hand lies round the wall, it points along the walk from there, not through the wall, where EXIT: TURN BACK
// pointed through the wall beside the door that the player stood in.
TEST_F(HouseEscape, TheWaysSignPointsAlongTheWalkAndNeverThroughAWall) {
    open();
    game().agent->idleState->idleFor = 1000;
    const WayTrail& trail = *WayTrail::instance;
    const float floor = house().startSpot->position().y;
    const auto pointsTrueFromEverywhere = [&](const std::string& goal) {
        int stands = 0;
        int roundAWall = 0;
        for (float x = -15; x <= 15; x += 0.5f) {
            for (float z = -12; z <= 12; z += 0.5f) {
                const Vec3 at(x, floor, z);
                const std::optional<Vec3> walkable = navigation::nearestPoint(at, 0.3f);
                if (!walkable || maths::flatDistance(*walkable, at) > 0.2f) continue;
                player().object().setPosition(at);
                play("wait 0.02");
                const Vec3 eye = player().yawPivot->position();
                // Where the body does not fit, against a wall's end, it is put out of the wall elsewhere.
                if (maths::flatDistance(eye, at) > 0.1f) continue;
                const std::optional<Vec3> next = trail.nextPoint(eye);
                // At the goal, or a step off it, the marks and the sign are done.
                if (!next) continue;
                ++stands;
                if (!WayTrail::isInClearLine(eye, trail.goalPoint())) ++roundAWall;
                EXPECT_TRUE(WayTrail::isInClearLine(eye, *next))
                    << fmt::format("to the {}, from ({}, {}) the sign points through a wall to ({:.2f}, {:.2f})", goal,
                                   x, z, next->x, next->z);
            }
        }
        // Most of the house has the goal behind a wall, where the straight line and the walk differ.
        EXPECT_GT(stands, 1000) << goal;
        EXPECT_GT(roundAWall, stands / 2) << goal;
    };
    for (std::size_t spot = 0; spot < house().keySpots.size(); ++spot) {
        house().mainKey->object().setPosition(house().keySpots[spot]->position());
        pointsTrueFromEverywhere(fmt::format("key at its place {}", spot));
    }
    player().equip(*house().mainKey);
    pointsTrueFromEverywhere("way out");
}

// Key in hand, turned on the spot at places along the walk to the way out, the way's sign says what the bearing of
// the walk's next point says: TURN BACK only with it behind, else LEFT or RIGHT by the side it lies on.
TEST_F(HouseEscape, TheWaysSignFollowsTheHeadingAsThePlayerTurnsOnTheSpot) {
    open(4);
    player().equip(*house().mainKey);
    play("wait 0.1");
    const std::vector<Vec3> walk = WayTrail::instance->walk();
    ASSERT_GE(walk.size(), 2U);
    const float height = player().object().position().y;
    int signs = 0;
    for (std::size_t stand = 0; stand + 1 < walk.size(); ++stand) {
        player().object().setPosition({walk[stand].x, height, walk[stand].z});
        for (int bearing = 0; bearing < 360; bearing += 15) {
            player().lookAngles = {0, static_cast<float>(bearing), 0};
            play("wait 0.2");
            const std::vector<Vec3>& now = WayTrail::instance->walk();
            const Vec3 eye = player().yawPivot->position();
            Vec3 next = now.back();
            for (std::size_t corner = 1; corner < now.size(); ++corner) {
                if (maths::flatDistance(now[corner], eye) > WayTrail::kPassedReach) {
                    next = now[corner];
                    break;
                }
            }
            const Vec3 forward = maths::normalised(maths::flat(player().eyeCamera->forward()));
            const Vec3 right = flatRight();
            const Vec3 to = maths::flat(next - eye);
            const float off = glm::degrees(std::atan2(glm::dot(to, right), glm::dot(to, forward)));
            std::string words;
            for (const Ref<ui::Label>& label : wayArrows().object().getAllInChildren<ui::Label>()) {
                if (label->object().isActiveInTree() && !label->text.empty()) words = label->text;
            }
            if (words.empty()) continue;
            // Behind is said past 110 degrees, and once said holds until 100; a side named is the true one.
            const std::string context =
                fmt::format("stand {}, heading {}, way at {:.0f}: {}", stand, bearing, off, words);
            if (words == "EXIT: TURN BACK") {
                EXPECT_GT(std::abs(off), 99.0f) << context;
            } else {
                EXPECT_LT(std::abs(off), 110.0f) << context;
                EXPECT_EQ(words, off < 0 ? "EXIT: TURN LEFT" : "EXIT: TURN RIGHT") << context;
            }
            ++signs;
        }
    }
    // A step past a turn of the walk, turned from the way on along it, the sign says to turn to that side: the turn
    // just passed, a step behind, is not where to go.
    int pastTurns = 0;
    for (std::size_t corner = 1; corner + 1 < walk.size(); ++corner) {
        const Vec3 along = maths::flat(walk[corner + 1] - walk[corner]);
        if (glm::length(along) < 3) continue;
        const Vec3 stand = walk[corner] + glm::normalize(along) * 0.8f;
        player().object().setPosition({stand.x, height, stand.z});
        for (const float turn : {-75.0f, 75.0f}) {
            player().lookAngles = {0, glm::degrees(std::atan2(along.x, along.z)) + turn, 0};
            play("wait 0.2");
            ++pastTurns;
            for (const Ref<ui::Label>& label : wayArrows().object().getAllInChildren<ui::Label>()) {
                if (!label->object().isActiveInTree() || label->text.empty()) continue;
                EXPECT_EQ(label->text, turn > 0 ? "EXIT: TURN LEFT" : "EXIT: TURN RIGHT") << "past turn " << corner;
            }
        }
    }
    EXPECT_GT(pastTurns, 0);
    EXPECT_GT(signs, 0);
}

// With the stick held, its knob pushed any way by the thumb, the way's sign and its words, KEY: or EXIT: and the turn,
// stand clear of the knob as of the ring, wherever the way lies, where the words under a sign at the left edge lay
// over the knob pushed up.
TEST_F(HouseEscape, TheWaysSignAndItsWordsStandClearOfTheSticksKnob) {
    open();
    game().agent->idleState->idleFor = 1000;
    player().object().setPosition(house().startSpot->position());
    const kit::EdgeMarkers& markers = wayArrows();
    const Ref<ui::Box> knob = player().joystick->knob;
    int signs = 0;
    for (const bool isKeyHeld : {false, true}) {
        if (isKeyHeld) player().equip(*house().mainKey);
        for (const Vec2& push : {Vec2(0, 1), Vec2(1, 1), Vec2(-1, 0), Vec2(0, -1)}) {
            const Vec2 thumb = player().joystick->restMark->screenRect().centre();
            const Vec2 to = thumb + glm::normalize(push) * 140.0f;
            play(fmt::format("press 2 {} {}; wait 0.05; move 2 {} {}; wait 0.05", thumb.x, thumb.y, to.x, to.y));
            for (int bearing = 0; bearing < 360; bearing += 20) {
                // Held where it stands, so that the thumb pushes the knob without walking the player off.
                player().object().setPosition(house().startSpot->position());
                player().lookAngles = {0, static_cast<float>(bearing), 0};
                play("wait 0.1");
                const Rect held = knob->screenRect();
                for (std::size_t sign = 0; sign < markers.arrows.size(); ++sign) {
                    if (!markers.arrows[sign]->object().isActiveInTree()) continue;
                    ++signs;
                    std::vector<Rect> covers{markers.arrows[sign]->screenRect()};
                    if (const Ref<ui::Label>& words = markers.captions()[sign];
                        words && words->object().isActiveInTree())
                        covers.push_back(words->object().get<ui::Box>()->screenRect());
                    for (const Rect& cover : covers) {
                        EXPECT_TRUE(cover.intersection(held).isEmpty())
                            << fmt::format("{}, the knob pushed ({}, {}), heading {}: the sign is on the knob",
                                           isKeyHeld ? "key held" : "key to find", push.x, push.y, bearing);
                    }
                }
            }
            play("release 2; wait 0.1");
        }
    }
    EXPECT_GT(signs, 20);
}

// Turned from the way on, its sign is a plain one to turn: on the left edge for a way to the left, the right for one
// to the right, pointing straight out over that edge, with words that say so, whichever way the player faces.
TEST_F(HouseEscape, TheWaysSignStandsOnTheSideToTurnToAndSaysSo) {
    open();
    player().object().setPosition(house().startSpot->position());
    const kit::EdgeMarkers& markers = wayArrows();
    const Vec2 screen = funfair::Screen::size();
    int signs = 0;
    for (int bearing = 0; bearing < 360; bearing += 30) {
        player().lookAngles = {0, static_cast<float>(bearing), 0};
        play("wait 0.2");
        for (const Ref<ui::Box>& arrow : markers.arrows) {
            if (!arrow->object().isActiveInTree()) continue;
            ++signs;
            const float x = arrow->screenRect().centre().x;
            const bool isLeft = x < screen.x / 2;
            EXPECT_TRUE(x < screen.x / 4 || x > screen.x * 3 / 4) << "bearing " << bearing << ": off the edges";
            // The sign stands upright, and its picture, drawn pointing up, turns within it.
            const Ref<ui::Image> head = arrow->object().getInChildren<ui::Image>();
            ASSERT_TRUE(head);
            const float turn = glm::radians(head->object().localEuler().z + arrow->object().localEuler().z);
            const Vec2 points(-std::sin(turn), std::cos(turn));
            std::string words;
            for (const Ref<ui::Label>& label : markers.object().getAllInChildren<ui::Label>()) {
                if (label->object().isActiveInTree() && !label->text.empty()) words = label->text;
            }
            // Named for what lies that way: the key, until it is held. Behind, it points down, never to one side
            // under words that say to turn back.
            const std::string goal = player().heldItem ? "EXIT: " : "KEY: ";
            const bool isBack = words == goal + "TURN BACK";
            EXPECT_GT(glm::dot(points, isBack ? Vec2(0, -1) : Vec2(isLeft ? -1 : 1, 0)), 0.99f)
                << "bearing " << bearing << ": " << words;
            EXPECT_TRUE(isBack || words == goal + (isLeft ? "TURN LEFT" : "TURN RIGHT"))
                << "bearing " << bearing << ": " << words;
        }
    }
    EXPECT_GT(signs, 3);
}

// With the key in hand, turned every way about the house, the way's sign and its words keep room from DROP and its
// word at the right edge, where EXIT: TURN RIGHT stood right against it.
TEST_F(HouseEscape, TheWaysSignKeepsRoomFromDrop) {
    open();
    game().agent->idleState->idleFor = 1000;
    player().equip(*house().mainKey);
    const kit::EdgeMarkers& markers = wayArrows();
    const CaptionedButton& drop = *player().pickUpControl;
    std::vector<Vec3> spots{house().startSpot->position()};
    for (const Ref<Object>& spot : house().keySpots) spots.push_back(spot->position());
    const float floor = house().startSpot->position().y;
    constexpr float kRoom = 44;
    int near = 0;
    for (const Vec3& spot : spots) {
        player().object().setPosition({spot.x, floor, spot.z});
        for (int bearing = 0; bearing < 360; bearing += 10) {
            player().lookAngles = {0, static_cast<float>(bearing), 0};
            play("wait 0.1");
            ASSERT_TRUE(drop.object().isActiveInTree());
            const std::array dropRects{drop.box().screenRect(), drop.text->object().get<ui::Box>()->screenRect()};
            std::vector<Rect> sign;
            for (const Ref<ui::Box>& arrow : markers.arrows) {
                if (arrow->object().isActiveInTree()) sign.push_back(arrow->screenRect());
            }
            for (const Ref<ui::Label>& words : markers.captions()) {
                if (!words || !words->object().isActiveInTree() || words->text.empty()) continue;
                // The words as drawn, within their box.
                const Rect box = words->object().get<ui::Box>()->screenRect();
                const Vec2 half = glm::min(words->preferredSize(), box.size()) / 2.0f;
                sign.push_back(Rect{box.centre() - half, box.centre() + half});
            }
            for (const Rect& piece : sign) {
                for (const Rect& off : dropRects) {
                    near += piece.grown(kRoom * 3).overlaps(off) ? 1 : 0;
                    EXPECT_FALSE(piece.grown(kRoom).overlaps(off))
                        << "at " << spot.x << ", " << spot.z << " facing " << bearing << ": against DROP";
                }
            }
        }
    }
    EXPECT_GT(near, 0) << "the sign never came near DROP";
}

// Turned from behind the back towards the way on, its sign's TURN BACK gives way to the side to turn to once the way
// lies within about a right angle of ahead, where it held on well past that.
TEST_F(HouseEscape, TheWaysTurnBackGivesWayToASideWithinARightAngle) {
    open();
    player().object().setPosition(house().startSpot->position());
    const kit::EdgeMarkers& markers = wayArrows();
    const auto words = [&] {
        for (const Ref<ui::Label>& label : markers.object().getAllInChildren<ui::Label>()) {
            if (label->object().isActiveInTree() && !label->text.empty()) return label->text;
        }
        return std::string();
    };
    for (const float way : {1.0f, -1.0f}) {
        play("wait 0.1");
        const Vec3 eye = player().eyeCamera->position();
        const std::optional<Vec3> next = WayTrail::instance->nextPoint(eye);
        ASSERT_TRUE(next);
        const Vec3 to = maths::flat(*next - eye);
        const float toward = glm::degrees(std::atan2(to.x, to.z));
        bool wasBack = false;
        for (float off = 175; off > 40; off -= 5) {
            player().lookAngles = {0, toward + way * off, 0};
            play("wait 0.1");
            const std::string said = words();
            if (said == "KEY: TURN BACK") {
                wasBack = true;
                EXPECT_GT(off, 95) << "TURN BACK held with the way " << off << " degrees off";
            } else if (wasBack && !said.empty()) {
                break;
            }
        }
        EXPECT_TRUE(wasBack);
    }
}

// Wherever the stalker comes from, its arrow covers none of what the player must see or press round the edge: the
// home button, the key's place in the corner, and the button that drops the key in hand.
TEST_F(HouseEscape, TheStalkersArrowCoversNoButtonAndNotTheKeysPlace) {
    open();
    expectTheStalkersArrowClearOfTheControls();
}

TEST_F(HouseEscape, NoSignStandsOnAButtonBeforeADoor) {
    open();
    expectNoSignOnAButtonBeforeEachDoor();
}

TEST_F(HouseEscape, NoSignStandsOnAButtonBeforeADoorOnATallScreen) {
    play(R"(device {"screen":[1080,1920]})");
    open();
    expectNoSignOnAButtonBeforeEachDoor();
}

// With the key in hand, no sign at the edge, the stalker's or the way's, arrow or words, stands on DROP, OPEN or HIDE
// or their words, in either shape: EXIT: TURN RIGHT and RIGHT: IT COMES stood over DROP.
TEST_F(HouseEscape, NoHintStandsOnAButton) {
    open();
    expectNoHintOnAButton();
}

TEST_F(HouseEscape, NoHintStandsOnAButtonOnATallScreen) {
    play(R"(device {"screen":[1080,1920]})");
    open();
    expectNoHintOnAButton();
}

// With the key in hand the route card shows the way out, in either shape, clear of DROP: the walk there ends in the
// doorway, in no room, and the card never came.
TEST_F(HouseEscape, WithTheKeyInHandTheRouteCardShowsTheWayOutClearOfDrop) {
    open();
    expectTheRouteCardToTheExitClearOfDrop();
}

TEST_F(HouseEscape, WithTheKeyInHandTheRouteCardShowsTheWayOutClearOfDropOnATallScreen) {
    play(R"(device {"screen":[1080,1920]})");
    open();
    expectTheRouteCardToTheExitClearOfDrop();
}

// Before a door, OPEN and its word stand clear of the bottom edge and of the key in the hand, in either shape.
TEST_F(HouseEscape, OpenStandsClearOfTheEdgeAndTheKeyInHand) {
    open();
    expectOpenClearBeforeEachDoor();
}

TEST_F(HouseEscape, OpenStandsClearOfTheEdgeAndTheKeyInHandOnATallScreen) {
    play(R"(device {"screen":[1080,1920]})");
    open();
    expectOpenClearBeforeEachDoor();
}

TEST_F(HouseEscape, TheStalkersArrowCoversNoButtonOnATallScreen) {
    play(R"(device {"screen":[1080,1920]})");
    open();
    expectTheStalkersArrowClearOfTheControls();
}

// However the player turns, the way's arrow, turned on the slant, reaches with its corners over none of the corner's
// key, its place, the home button or the drop button.
TEST_F(HouseEscape, TheWaysArrowCoversNoButtonAndNotTheKeysPlaceAtAnyTurn) {
    open(2);
    PlayScreen& screen = playScreen();
    const kit::EdgeMarkers& markers = wayArrows();
    int shown = 0;
    for (const bool isKeyHeld : {false, true}) {
        if (isKeyHeld) player().equip(*house().mainKey);
        play("wait 0.2");
        std::vector<Rect> kept = keptControls(screen, isKeyHeld);
        std::vector<Vec3> spots{house().startSpot->position()};
        for (const Ref<Object>& spot : house().keySpots) spots.push_back(spot->position());
        for (int turn = 0; turn < 360 * std::ssize(spots); turn += 10) {
            const int bearing = turn % 360;
            player().object().setPosition(spots[static_cast<size_t>(turn / 360)]);
            player().lookAngles = {0, static_cast<float>(bearing), 0};
            play("wait 0.1");
            for (const Ref<ui::Box>& arrow : markers.arrows) {
                if (!arrow->object().isActiveInTree()) continue;
                ++shown;
                // The square as it stands turned, and the corners that it reaches out to.
                const Vec2 middle = arrow->screenRect().centre();
                const float reach = markers.size / 2 * std::numbers::sqrt2_v<float>;
                const Rect turned{middle - Vec2(reach), middle + Vec2(reach)};
                for (const Rect& control : kept) {
                    EXPECT_TRUE(turned.intersection(control).isEmpty())
                        << "bearing " << bearing << (isKeyHeld ? ", key held" : "");
                }
            }
        }
    }
    EXPECT_GT(shown, 10) << "turned from the way, the arrow shows";
}

// A door swings away from the room that the player first comes to it from, so that its leaf does not sweep into the
// eye of the one who opens it: the door nearest the start opens away from it.
TEST_F(HouseEscape, TheDoorNearestTheStartSwingsAwayFromIt) {
    open();
    const Vec3 start = maths::flat(house().startSpot->position());
    Door* nearest = nullptr;
    for (Door* door : all<Door>()) {
        const auto distance = [&](const Door* one) {
            return glm::distance(maths::flat(one->object().position()), start);
        };
        if (!dynamic_cast<VictoryDoor*>(door) && (!nearest || distance(door) < distance(nearest))) nearest = door;
    }
    ASSERT_TRUE(nearest);
    const SeeThrough& leaf = *nearest->door->get<SeeThrough>();
    const float shut = glm::distance(maths::flat(leaf.bounds().centre()), start);
    nearest->useBy(&player());
    play("wait 0.7");
    ASSERT_TRUE(nearest->isOpen);
    EXPECT_GT(glm::distance(maths::flat(leaf.bounds().centre()), start), shut + 0.3f);
}

// Walked through, an open leaf beside the eye goes, whole, rather than fill a third of the view.
TEST_F(HouseEscape, AnOpenLeafBesideTheEyeInTheDoorwayLeavesTheViewClear) {
    open();
    const Camera& eye = *player().eyeCamera->get<Camera>();
    const Vec2 screen = funfair::Screen::size();
    for (Door* door : all<Door>()) {
        if (dynamic_cast<VictoryDoor*>(door)) continue;
        door->useBy(&player());
        play("wait 0.7");
        ASSERT_TRUE(door->isOpen);
        const SeeThrough& leaf = *door->door->get<SeeThrough>();
        // From a few steps before the doorway, through it, to a few steps past: where the leaf stood whole a step
        // out of the doorway, it still filled half the view from beside the eye.
        for (const float side : {-1.0f, 1.0f}) {
            for (const float step : {-2.0f, -1.2f, -0.3f, 0.6f, 1.5f})
                for (const float aside : {-0.45f, 0.0f, 0.45f})
                    for (const float turn : {-70.0f, -40.0f, 0.0f, 40.0f, 70.0f}) {
                        const Vec3 through = door->object().forward() * side;
                        player().object().setPosition(door->object().position() + through * step +
                                                      door->object().right() * aside +
                                                      Vec3(0, house().startSpot->position().y, 0));
                        player().lookAngles = {0, glm::degrees(std::atan2(through.x, through.z)) + turn, 0};
                        play("wait 0.5");
                        if (leaf.isFaded()) {
                            // Gone whole, knob and all, not a ghost of a leaf with its knob standing out of it.
                            for (const Ref<MeshRenderer>& part : door->door->getAllInChildren<MeshRenderer>()) {
                                EXPECT_EQ(part->tint.a, 0)
                                    << door->object().name << ": " << part->object().name << " shows";
                            }
                            continue;
                        }
                        // Across the middle of the view, how much of it the leaf is the first thing met.
                        constexpr int kRays = 24;
                        int onLeaf = 0;
                        for (int ray = 0; ray < kRays; ++ray) {
                            const Vec2 at((ray + 0.5f) / kRays * screen.x, screen.y / 2);
                            const auto hit = physics::raycast(eye.screenPointToRay(at), 20);
                            if (hit && hit->object().isWithin(*door->door)) ++onLeaf;
                        }
                        const float share = static_cast<float>(onLeaf) / kRays;
                        EXPECT_LT(share, 0.3f)
                            << door->object().name << ", side " << side << ", step " << step << ", turned " << turn;
                    }
        }
        door->useBy(&player());
        play("wait 0.7");
    }
}

// Walked right up against a shut door, its leaf stays solid: only an open one beside the eye fades.
TEST_F(HouseEscape, AShutDoorWalkedUpAgainstStaysSolid) {
    open();
    Door& door = doorNearestTheStart();
    ASSERT_FALSE(door.isOpen);
    const SeeThrough& leaf = *door.door->get<SeeThrough>();
    const Vec3 start = house().startSpot->position();
    const Vec3 at = door.object().position();
    player().object().setPosition(at + maths::normalised(maths::flat(start - at)) * 1.6f + Vec3(0, start.y - at.y, 0));
    face(at + Vec3(0, 1.2f, 0));
    play("wait 0.2; press 2 320 300; move 2 320 420; move 2 320 520; wait 2; release 2; wait 0.3");
    EXPECT_LT(maths::flatDistance(player().object().position(), at), 1.2f) << "the walk stopped short of the door";
    EXPECT_FALSE(leaf.isFaded());
}

// Whichever side the player opens a door from, its leaf swings away from them, not into their face; and it swings
// back the way it came.
TEST_F(HouseEscape, EveryDoorSwingsAwayFromTheSideItIsOpenedFrom) {
    open();
    for (Door* door : all<Door>()) {
        if (dynamic_cast<VictoryDoor*>(door)) continue;
        const SeeThrough& leaf = *door->door->get<SeeThrough>();
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 at = door->object().position() + door->object().forward() * (side * 1.3f);
            player().object().setPosition(at);
            const float shut = glm::distance(maths::flat(leaf.bounds().centre()), maths::flat(at));
            door->useBy(&player());
            play("wait 0.7");
            ASSERT_TRUE(door->isOpen);
            EXPECT_GT(glm::distance(maths::flat(leaf.bounds().centre()), maths::flat(at)), shut + 0.3f)
                << door->object().name << " opened from side " << side;
            door->useBy(&player());
            play("wait 0.7");
            EXPECT_NEAR(glm::distance(maths::flat(leaf.bounds().centre()), maths::flat(at)), shut, 0.05f);
        }
    }
}

// Opened by the stalker, each door on the way to the key swings its own way, away from the side that the walk from the
// start first comes to it from, and so do those on the first round's way on to the exit, so that a leaf that the
// stalker has opened does not stand across the way of one who follows it. (On the way out from a later round's key a
// door may be come to from its other side: there the leaf passes them, as the next test holds.)
TEST_F(HouseEscape, EachDoorOnTheWalkSwingsOpenAwayFromTheSideTheWalkComesFrom) {
    open();
    const Object& exit = all<VictoryDoor>().front()->object();
    int met = 0;
    for (const Ref<Object>& spot : house().keySpots) {
        const bool isFirstRound = spot == house().keySpots.front();
        std::vector<std::pair<Vec3, Vec3>> legs{{house().startSpot->position(), spot->position()}};
        if (isFirstRound) legs.emplace_back(spot->position(), exit.position() - exit.forward() * 1.5f);
        std::vector<Vec3> walk;
        for (const auto& [from, to] : legs) {
            const navigation::Path path = navigation::findPath(from, to);
            ASSERT_TRUE(path.complete);
            walk.insert(walk.end(), path.corners.begin(), path.corners.end());
        }
        for (Door* door : all<Door>()) {
            if (dynamic_cast<VictoryDoor*>(door)) continue;
            // The side of the doorway that the walk is on just before it first goes through.
            std::optional<float> comesFrom;
            for (size_t i = 1; i < walk.size() && !comesFrom; ++i) {
                constexpr int kSteps = 200;
                for (int step = 1; step <= kSteps && !comesFrom; ++step) {
                    const auto at = [&](int k) {
                        return door->object().toLocal(
                            glm::mix(walk[i - 1], walk[i], static_cast<float>(k) / static_cast<float>(kSteps)));
                    };
                    const Vec3 a = at(step - 1);
                    const Vec3 b = at(step);
                    if (std::abs(b.x) < 0.8f && (a.z < 0) != (b.z < 0)) comesFrom = a.z < 0 ? -1.0f : 1.0f;
                }
            }
            if (!comesFrom) continue;
            ++met;
            door->useBy(nullptr);
            play("wait 0.7");
            ASSERT_TRUE(door->isOpen);
            const float leaf = door->object().toLocal(door->door->get<SeeThrough>()->bounds().centre()).z;
            EXPECT_LT(leaf * *comesFrom, 0) << fmt::format(
                "the door at ({}, {}) swings towards the walk to the key at ({}, {})", door->object().position().x,
                door->object().position().z, spot->position().x, spot->position().z);
            door->resetState();
        }
    }
    EXPECT_GE(met, 4) << "the walks go through doors";
}

// A swing never stops on the one who stands in its sweep, nor shoves them: whoever opens the door, and whichever side
// they stand on, the leaf turns its whole quarter and passes them, and swung shut round them in the doorway it leaves
// them free to walk out either way.
TEST_F(HouseEscape, ASwingPassesWhoeverStandsInItsSweepAndNeverHoldsThem) {
    open();
    const float floor = house().startSpot->position().y;
    for (Door* door : all<Door>()) {
        if (dynamic_cast<VictoryDoor*>(door)) continue;
        const Object& frame = door->object();
        const float hinge = frame.toLocal(door->door->position()).x;
        const std::string where = fmt::format("the door at ({}, {})", frame.position().x, frame.position().z);
        const auto turned = [&] { return std::abs(std::remainder(door->door->localEuler().y, 360.0f)); };
        for (const bool isByStalker : {true, false}) {
            for (const float side : {-1.0f, 1.0f}) {
                door->resetState();
                // In the sweep, near the hinge, where the leaf passes within reach whichever way it turns.
                const Vec3 stand = frame.toWorld(Vec3(hinge + 0.55f, 0, side * 0.55f));
                player().object().setPosition(Vec3(stand.x, floor, stand.z));
                play("wait 0.1");
                const Vec3 before = player().object().position();
                door->useBy(isByStalker ? nullptr : &player());
                play("wait 0.7");
                EXPECT_NEAR(turned(), 90, 2) << where << (isByStalker ? " opened by the stalker" : " opened");
                door->useBy(&player());
                play("wait 0.7");
                EXPECT_NEAR(turned(), 0, 2) << where << " shut";
                EXPECT_LT(glm::distance(player().object().position(), before), 0.05f) << where << " shoved";
            }
        }
        // Shut round one who stands in the doorway, a little to one side, it lets them out on that side.
        {
            constexpr float way = 1;
            door->resetState();
            const Vec3 inDoorway = frame.toWorld(Vec3(0, 0, 0.05f));
            player().object().setPosition(Vec3(inDoorway.x, floor, inDoorway.z));
            play("wait 0.1");
            door->useBy(&player());
            play("wait 0.7");
            door->useBy(&player());
            play("wait 0.7");
            const Vec3 out = frame.forward() * way;
            const Vec3 from = maths::flat(player().object().position());
            for (int step = 0; step < 30; ++step) {
                player().controller->move(out * 0.05f);
                play("wait 0.02");
            }
            EXPECT_GT(glm::dot(maths::flat(player().object().position()) - from, out), 0.4f)
                << where << ": shut round the player, it holds them";
        }
        door->resetState();
    }
}

// The key dropped before a door falls from the hand to the floor at the lower right, where the actions' buttons stand:
// OPEN, or PICK UP as the dot comes onto it, rises clear of it, so that the key lying there stays in view; and comes
// down to its own place once the key is taken up again.
TEST_F(HouseEscape, AKeyDroppedUnderTheButtonsPlaceStaysInView) {
    open();
    game().agent->idleState->idleFor = 1000;
    Door& door = doorNearestTheStart();
    const Vec3 at = door.object().position();
    const Vec3 start = house().startSpot->position();
    const Ref<Key> key = house().mainKey->object().get<Key>();
    ASSERT_TRUE(key && key->shape);
    const Camera& eye = *player().eyeCamera->get<Camera>();
    const Vec2 home = player().useControl->object().get<ui::Box>()->anchoredPosition();
    int under = 0;
    for (const float offAxis : {-0.3f, 0.0f, 0.3f}) {
        door.resetState();
        const Vec3 stand = at + maths::normalised(maths::flat(start - at)) * 1.3f +
                           maths::normalised(maths::flat(door.object().right())) * offAxis;
        player().object().setPosition(Vec3(stand.x, start.y, stand.z));
        face(at + Vec3(0, 1, 0));
        player().equip(*house().mainKey);
        play("wait 0.3");
        player().dropItem();
        play("wait 1.5");
        // Looking down and about for it, with the door still under the dot or the key coming under it.
        const Vec3 facing = player().lookAngles;
        for (int pitch = 0; pitch <= 60; pitch += 10) {
            for (int turn = -30; turn <= 30; turn += 15) {
                player().lookAngles = facing + Vec3(pitch, turn, 0);
                play("wait 0.1");
                const std::optional<Rect> lying = screenRectOf(*key->shape, eye);
                for (const Ref<CaptionedButton>& action : {player().useControl, player().pickUpControl}) {
                    if (!action->object().isActiveInTree() || !lying) continue;
                    EXPECT_FALSE(action->box().screenRect().overlaps(*lying))
                        << "beside the door by " << offAxis << ", looking down " << pitch << ", turned " << turn;
                    under += action->object().get<ui::Box>()->anchoredPosition() != home ? 1 : 0;
                }
            }
        }
        player().lookAngles = facing;
        player().equip(*house().mainKey);
        play("wait 0.1");
    }
    EXPECT_GT(under, 0) << "the key fell where a button stands";
    player().dropItem();
    house().mainKey->object().setPosition(house().keySpots.back()->position());
    play("wait 0.5");
    EXPECT_EQ(player().useControl->object().get<ui::Box>()->anchoredPosition(), home) << "back in its own place";
}

// A key let go of falls to the floor and lies flat there, as a dropped key does, whichever way the view was tipped
// and turned as it fell from the hand, where it came to stand on its end, ring up.
TEST_F(HouseEscape, ADroppedKeyLiesFlatOnTheFloor) {
    open();
    game().agent->idleState->idleFor = 1000;
    const Ref<Key> key = house().mainKey->object().get<Key>();
    ASSERT_TRUE(key && key->shape);
    const float floor = house().startSpot->position().y;
    for (const float pitch : {-20.0f, 0.0f, 35.0f, 70.0f}) {
        for (const float yaw : {0.0f, 130.0f, 250.0f}) {
            player().object().setPosition(house().startSpot->position());
            player().lookAngles = {pitch, yaw, 0};
            player().equip(*house().mainKey);
            play("wait 0.3");
            player().dropItem();
            play("wait 2");
            Bounds lying;
            for (const Ref<MeshRenderer>& part : key->shape->getAllInChildren<MeshRenderer>())
                lying.include(part->bounds());
            const Vec3 size = lying.size();
            const std::string where = fmt::format("dropped looking down {} and round {}", pitch, yaw);
            EXPECT_LT(size.y * 3, std::max(size.x, size.z)) << where << ": the key stands up, " << size.y << " high";
            EXPECT_LT(lying.max.y - floor, 0.25f) << where << ": the key is not down on the floor";
        }
    }
}

// A key let go of lands on the floor ahead of the player, whole in the view and no bigger than a thing across a step or
// two, while the view stays about where it was and PICK UP comes up in its own place: let fall from the hand, it filled
// the lower corner, cut by the camera, the eye tipped far down after it and PICK UP rose over it.
TEST_F(HouseEscape, ADroppedKeyLandsWholeInTheViewAheadAndTheViewHolds) {
    open();
    game().agent->idleState->idleFor = 1000;
    const Ref<Key> key = house().mainKey->object().get<Key>();
    ASSERT_TRUE(key && key->shape);
    const Camera& eye = *player().eyeCamera->get<Camera>();
    const Rect screen{Vec2(0), engine::Screen::size()};
    const Vec2 home = player().pickUpControl->object().get<ui::Box>()->anchoredPosition();
    const Vec3 start = house().startSpot->position();
    const Vec3 door = doorNearestTheStart().object().position();
    const Vec3 beforeTheDoor = door + maths::normalised(maths::flat(start - door)) * 1.3f;
    const auto area = [](const Rect& rect) { return rect.isEmpty() ? 0.0f : rect.size().x * rect.size().y; };
    // On the open floor the key lies a step or two ahead, whole, seen with the view as it was; a door a step ahead
    // leaves only the floor near the feet, which the eye tips down to, easing, as it does to a key walked up to, and
    // looking down at a slant there the key may lie partly under the bottom edge.
    struct Place {
        Vec3 at;
        bool isBeforeADoor;
        float mostTip;
        float leastInView;
        float mostHigh;
    };
    for (const Place& place : {Place{start, false, 15, 1, 0.3f},
                               Place{{beforeTheDoor.x, start.y, beforeTheDoor.z}, true, 32, 0.6f, 0.33f}}) {
        for (const float pitch : {-10.0f, 0.0f, 20.0f, 45.0f}) {
            for (const float turn : {0.0f, 20.0f}) {
                player().object().setPosition(place.at);
                if (place.isBeforeADoor) {
                    face(door + Vec3(0, 1.2f, 0));
                    player().lookAngles += Vec3(pitch, turn, 0);
                } else {
                    player().lookAngles = {pitch, turn, 0};
                }
                player().equip(*house().mainKey);
                // Held a while already: the view stays where the player set it.
                player().isLevelling = false;
                play("wait 0.5");
                const float viewPitch = player().lookAngles.x + player().eyeTip;
                player().dropItem();
                const std::string where = fmt::format("{} the door, looking down {} and round {}",
                                                      place.isBeforeADoor ? "before" : "away from", pitch, turn);
                float tipped = 0;
                for (int frame = 0; frame < 15; ++frame) {
                    play("wait 0.1");
                    tipped = std::max(tipped, std::abs(player().lookAngles.x + player().eyeTip - viewPitch));
                    EXPECT_EQ(player().pickUpControl->object().get<ui::Box>()->anchoredPosition(), home) << where;
                }
                EXPECT_LT(tipped, place.mostTip) << where << ": the view lurched after the key";
                if (pitch < 0) continue;  // Looking up, the floor ahead is out of the picture.
                const std::optional<Rect> lying = screenRectOf(*key->shape, eye);
                ASSERT_TRUE(lying) << where;
                EXPECT_GE(area(lying->intersection(screen)), area(*lying) * place.leastInView)
                    << where << ": the key is cut by the screen's edge";
                EXPECT_LT(lying->size().x, screen.size().x * 0.3f) << where << ": the key fills the view";
                EXPECT_LT(lying->size().y, screen.size().y * place.mostHigh) << where << ": the key fills the view";
                // Before the door the dot is on the door, whose button it is.
                if (!place.isBeforeADoor) {
                    EXPECT_TRUE(player().pickUpControl->object().isActiveInTree()) << where << ": not offered";
                }
            }
        }
    }
}

// The door's button says under it what a press will do: open the door that is shut, shut the one that is open.
TEST_F(HouseEscape, TheDoorsButtonSaysWhetherAPressOpensOrShutsIt) {
    open();
    const Vec3 start = house().startSpot->position();
    Door* door = &doorNearestTheStart();
    const Vec3 at = door->object().position();
    player().object().setPosition(at + maths::normalised(maths::flat(start - at)) * 1.3f);
    face(at + Vec3(0, 1.2f, 0));
    play("wait 0.3");
    ASSERT_TRUE(player().useControl->object().isActive());
    EXPECT_EQ(player().useControl->text->text, "OPEN");
    play("tap interact; wait 0.7");
    ASSERT_TRUE(door->isOpen);
    face(door->door->get<SeeThrough>()->bounds().centre());
    play("wait 0.3");
    ASSERT_TRUE(player().useControl->object().isActive());
    EXPECT_EQ(player().useControl->text->text, "SHUT");
}

// Whatever the dot is on, its button comes up in one place under the thumb; with the key in hand at a door, the drop
// button stands clear of the door's, so that neither press lands on the other.
TEST_F(HouseEscape, EveryActionComesUpInOnePlaceAndDroppingStandsClearOfIt) {
    open();
    const auto shownAt = [](const CaptionedButton& button) {
        EXPECT_TRUE(button.object().isActive()) << button.object().name;
        return button.object().get<ui::Box>()->screenRect();
    };
    standBeforeAWardrobe();
    play("wait 0.3");
    const Rect hide = shownAt(*player().hideControl);

    const Vec3 key = house().mainKey->object().position();
    const Vec3 start = house().startSpot->position();
    standOffTheKey(1.3f);
    play("wait 0.3");
    const Vec3 to = key - player().eyeCamera->position();
    player().lookAngles = {glm::degrees(std::atan2(-to.y, glm::length(maths::flat(to)))),
                           glm::degrees(std::atan2(to.x, to.z)), 0};
    play("wait 0.3");
    const Rect pickUp = shownAt(*player().pickUpControl);

    play("tap pickup; wait 0.2");
    ASSERT_TRUE(player().heldItem);
    Door& door = doorNearestTheStart();
    const Vec3 at = door.object().position();
    player().object().setPosition(at + maths::normalised(maths::flat(start - at)) * 1.3f);
    face(at + Vec3(0, 1.2f, 0));
    play("wait 0.3");
    const Rect open = shownAt(*player().useControl);
    const Rect drop = shownAt(*player().pickUpControl);

    EXPECT_EQ(hide.min, open.min);
    EXPECT_EQ(pickUp.min, open.min);
    EXPECT_TRUE(drop.intersection(open).isEmpty());
    // More than a thumb's width apart, with OPEN's caption between, so that a press meant for OPEN never drops the key.
    constexpr float kThumb = 160;
    EXPECT_GT(drop.min.y - open.max.y, kThumb);
}

// A drag keeps the role that it began with: one that turns the view and wanders over into the stick's half turns the
// view alone, and never walks the player.
TEST_F(HouseEscape, ALookDragThatWandersOverTheStickStillOnlyLooks) {
    open();
    play("wait 0.3");
    const Vec3 before = player().object().position();
    const float yaw = player().lookAngles.y;
    const Vec2 screen = funfair::Screen::size();
    const Vec2 from(screen.x * 0.75f, screen.y * 0.45f);
    play(fmt::format("press 1 {} {}; wait 0.1", from.x, from.y));
    for (int step = 1; step <= 10; ++step) {
        play(fmt::format("move 1 {} {}; wait 0.05", from.x - screen.x * 0.06f * step, from.y - 12.0f * step));
    }
    // Held there, well inside the stick's half, as a thumb that has slid over rests.
    play("wait 1");
    EXPECT_LT(maths::flatDistance(player().object().position(), before), 0.05f) << "the look drag walked the player";
    play("release 1; wait 0.2");
    EXPECT_LT(player().lookAngles.y, yaw - 20) << "the view did not turn";
}

// Only a drag begun round the stick's own corner walks; one begun anywhere right of the left third looks round, where a
// drag begun at a third of the width walked the player off.
TEST_F(HouseEscape, OnlyADragBegunRoundTheSticksCornerWalks) {
    open();
    game().agent->idleState->idleFor = 1000;
    const Vec2 screen = funfair::Screen::size();
    for (const auto& [share, isWalk] : {std::pair{0.15f, true}, {0.28f, true}, {0.34f, false}, {0.45f, false}}) {
        player().object().setPosition(house().startSpot->position());
        player().lookAngles = {0, 0, 0};
        play("wait 0.2");
        const Vec3 before = player().object().position();
        const float yaw = player().lookAngles.y;
        const Vec2 from(screen.x * share, screen.y * 0.3f);
        play(fmt::format("press 1 {} {}; wait 0.1", from.x, from.y));
        for (int step = 1; step <= 6; ++step)
            play(fmt::format("move 1 {} {}; wait 0.05", from.x + 20.0f * step, from.y));
        play("wait 0.5; release 1; wait 0.2");
        const float walked = maths::flatDistance(player().object().position(), before);
        const float turned = std::abs(player().lookAngles.y - yaw);
        const std::string where = fmt::format("a drag begun at {:.2f} of the width", share);
        if (isWalk) {
            EXPECT_GT(walked, 0.2f) << where << " did not walk";
            EXPECT_LT(turned, 1.0f) << where << " turned the view";
        } else {
            EXPECT_LT(walked, 0.05f) << where << " walked";
            EXPECT_GT(turned, 5.0f) << where << " did not turn the view";
        }
    }
}

// DROP stands apart, small, under the key's place: a tap on OPEN, the place of PICK UP and HIDE too, or a little
// beside it or above it never drops the key, which sets the stalker coming, with a door before the player or not.
// Raised only a little over OPEN, DROP's word stood where a thumb reaching for OPEN came down.
TEST_F(HouseEscape, ATapOnOpenOrALittleBesideItNeverDrops) {
    open();
    game().agent->idleState->idleFor = 1000;
    Door& door = standBeforeTheNearestDoorWithTheKey();
    const CaptionedButton& use = *player().useControl;
    ASSERT_TRUE(use.object().isActive());
    const Rect place = use.box().screenRect();
    const Vec2 middle = place.centre();
    const Vec2 size = place.size();
    const Vec3 before = player().object().position();
    const float yaw = player().lookAngles.y;
    // In sizes of OPEN from its middle: on it, over it as far as a button and a third, and aside towards the middle.
    const std::vector<Vec2> taps = {{0, 0},     {0, 0.5f},     {0, 0.9f},    {0, 1.3f},    {-0.5f, 0.9f},
                                    {-0.9f, 0}, {-0.9f, 1.3f}, {0.3f, 1.1f}, {-1.3f, 0.5f}};
    for (const bool isAtTheDoor : {true, false}) {
        if (!isAtTheDoor) player().object().setPosition(house().startSpot->position());
        int opened = 0;
        for (const Vec2& offset : taps) {
            if (isAtTheDoor) {
                player().object().setPosition(before);
                player().lookAngles.y = yaw;
                play("wait 0.1");
            }
            const bool wasOpen = door.isOpen;
            const Vec2 at = middle + offset * size;
            play(fmt::format("press 1 {} {}; wait 0.05; release 1; wait 0.6", at.x, at.y));
            const char* where = isAtTheDoor ? " at a door" : "";
            EXPECT_TRUE(player().heldItem) << fmt::format(
                "a tap {}, {} of OPEN's size from its middle dropped the key{}", offset.x, offset.y, where);
            if (!player().heldItem) {
                player().equip(*house().mainKey);
                play("wait 0.1");
            }
            opened += door.isOpen != wasOpen ? 1 : 0;
        }
        if (isAtTheDoor) {
            EXPECT_GT(opened, 0) << "no tap on OPEN opened the door";
        }
    }
    // DROP itself still drops it.
    play("tap pickup; wait 0.2");
    EXPECT_FALSE(player().heldItem) << "a press of DROP kept the key";
}

// DROP stands where the right thumb turns the view: a drag that starts on it turns the view and keeps the key, and
// only a press that lifts where it came down drops it.
TEST_F(HouseEscape, ADragThatStartsOnDropTurnsTheViewAndKeepsTheKey) {
    open();
    player().equip(*house().mainKey);
    play("wait 0.3");
    const CaptionedButton& drop = *player().pickUpControl;
    ASSERT_TRUE(drop.object().isActive());
    ASSERT_EQ(drop.text->text, "DROP");
    const Rect place = drop.object().get<ui::Box>()->screenRect();
    const Vec2 at = (place.min + place.max) * 0.5f;
    const float yaw = player().lookAngles.y;
    play(fmt::format("press 1 {} {}; wait 0.1", at.x, at.y));
    for (int step = 1; step <= 6; ++step) play(fmt::format("move 1 {} {}", at.x - 50.0f * step, at.y));
    play("wait 0.1; release 1; wait 0.2");
    EXPECT_TRUE(player().heldItem) << "the drag dropped the key";
    EXPECT_LT(player().lookAngles.y, yaw - 20) << "the view did not turn";
    // A drag that slides off and comes back onto it is a look all the same.
    play(fmt::format("press 1 {} {}; wait 0.1; move 1 {} {}; wait 0.1; move 1 {} {}; wait 0.1; release 1; wait 0.2",
                     at.x, at.y, at.x - 200, at.y, at.x, at.y));
    EXPECT_TRUE(player().heldItem) << "a drag back onto DROP dropped the key";
    play("tap pickup; wait 0.2");
    EXPECT_FALSE(player().heldItem) << "a press of DROP kept the key";
}

// At a door with the key in hand, the dot slips off the door as the thumb comes down on OPEN: the press opens the door
// it showed for, and where OPEN stood no other button comes up, so that a press a moment late drops nothing.
TEST_F(HouseEscape, APressDoesWhatItsButtonShowedAndNoOtherButtonComesUpUnderTheFinger) {
    open();
    Door& door = standBeforeTheNearestDoorWithTheKey();
    ASSERT_TRUE(player().useControl->object().isActive());
    ASSERT_EQ(player().useControl->text->text, "OPEN");
    const Rect openAt = player().useControl->object().get<ui::Box>()->screenRect();
    const Rect dropAt = player().pickUpControl->object().get<ui::Box>()->screenRect();

    // Away to the wall beside the door, in the frame of the press.
    player().lookAngles.y += 70;
    play("tap interact; wait 0.1");
    EXPECT_TRUE(door.isOpen);
    EXPECT_FALSE(player().useControl->object().isActive());
    EXPECT_TRUE(player().heldItem);
    EXPECT_EQ(player().pickUpControl->object().get<ui::Box>()->screenRect().min, dropAt.min);
    EXPECT_TRUE(dropAt.intersection(openAt).isEmpty());
}

// A tap on OPEN that follows a look round counts, at once, however soon after the drag it comes and though the game was
// paused between, and whether the drag began clear of the buttons or on OPEN itself: with a mouse, the drag and the tap
// are the one pointer, lifted and put down again, and what the drag left behind must neither turn the view at the tap
// nor spend it.
struct TapAfterALook {
    /// Frames between the drag's end and the tap; none with the game paused there instead.
    std::optional<int> frames;
    bool beginsOnOpen = false;
};

class HouseEscapeTapAfterALook : public HouseEscape, public testing::WithParamInterface<TapAfterALook> {};

TEST_P(HouseEscapeTapAfterALook, OpensTheExitOnTheFirstTap) {
    open();
    game().agent->idleState->idleFor = 100;
    player().equip(*house().mainKey);
    VictoryDoor& exit = *all<VictoryDoor>().front();
    const Vec3 at = exit.object().position();
    player().object().setPosition(at - maths::flat(exit.object().forward()) * 1.3f);
    face(at + Vec3(0, 1.2f, 0));
    play("wait 0.3");
    const CaptionedButton& use = *player().useControl;
    ASSERT_TRUE(use.object().isActiveInTree());
    ASSERT_EQ(use.text->text, "OPEN");
    const Vec2 open = use.box().screenRect().centre();

    // A look a little aside and back over some 0.4 s, on the right half.
    constexpr int kMouse = 0;
    const Vec2 from = GetParam().beginsOnOpen ? open : Vec2(1250, 640);
    const float way = GetParam().beginsOnOpen ? -1.0f : 1.0f;
    play(fmt::format("press {} {} {}", kMouse, from.x, from.y));
    for (int step = 1; step <= 24; ++step) {
        const float across = 6.0f * static_cast<float>(step <= 12 ? step : 24 - step);
        play(fmt::format("move {} {} {}", kMouse, from.x + way * across, from.y));
    }
    play(fmt::format("release {}", kMouse));
    if (!GetParam().frames) {
        play("pause; wait 2; resume");
    } else if (*GetParam().frames > 0) {
        play(fmt::format("wait {}", static_cast<float>(*GetParam().frames) * Time::kFrameSeconds));
    }
    ASSERT_FALSE(exit.isOpen) << "the look opened the exit";
    ASSERT_TRUE(use.object().isActiveInTree()) << "the look took the dot off the exit";
    ASSERT_EQ(use.text->text, "OPEN");

    const Vec3 looked = player().lookAngles;
    play(fmt::format("press {} {} {}; wait 0.2", kMouse, open.x, open.y));
    EXPECT_LT(glm::distance(player().lookAngles, looked), 0.01f) << "the tap turned the view";
    play(fmt::format("release {}; wait 0.1", kMouse));
    EXPECT_TRUE(exit.isOpen) << "the first tap on OPEN was ignored";
    EXPECT_TRUE(LevelLife::instance->isDecided());
}

INSTANTIATE_TEST_SUITE_P(HouseEscape, HouseEscapeTapAfterALook,
                         testing::Values(TapAfterALook{0}, TapAfterALook{1}, TapAfterALook{5}, TapAfterALook{},
                                         TapAfterALook{0, true}, TapAfterALook{1, true}, TapAfterALook{5, true},
                                         TapAfterALook{std::nullopt, true}),
                         [](const testing::TestParamInfo<TapAfterALook>& info) {
                             const std::string when =
                                 info.param.frames ? fmt::format("{}Frames", *info.param.frames) : "APause";
                             return (info.param.beginsOnOpen ? "DragFromOpenThen" : "LookThen") + when;
                         });

// Where one comes to the way out and stops, straight at it across the hall or along the wall beside its doorway, the
// exit looks near and the dot lies on it: OPEN shows there, and a tap where it stands opens the way out. Stopped three
// strides short, one was told to walk up to a door they stood at, and a tap on OPEN a moment before, with the eye still
// gliding off the wall, did nothing.
struct ExitStoodAt {
    /// Out from the leaf, and along the wall beside it, in metres.
    float out = 0;
    float along = 0;
};

class HouseEscapeExitStoodAt : public HouseEscape, public testing::WithParamInterface<ExitStoodAt> {};

TEST_P(HouseEscapeExitStoodAt, OffersOpenAndATapOnItEscapes) {
    play(R"(device {"screen":[960,540]})");
    open(3);
    game().agent->idleState->idleFor = 1000;
    player().equip(*house().mainKey);
    VictoryDoor& exit = *all<VictoryDoor>().front();
    const Vec3 at = exit.object().position();
    const Vec3 out = -maths::flat(exit.object().forward());
    const Vec3 along(out.z, 0, -out.x);
    const Vec3 stand = at + out * GetParam().out + along * GetParam().along;
    player().object().setPosition({stand.x, house().startSpot->position().y, stand.z});
    aimTheDotAt(at + Vec3(0, 1.2f, 0));
    const CaptionedButton& use = *player().useControl;
    // Whole seconds stood there, the eye settling off the wall, and the button steady all the while.
    for (int step = 0; step < 20; ++step) {
        play("wait 0.1");
        ASSERT_TRUE(use.object().isActiveInTree()) << "no OPEN at " << step * 0.1f << " s";
    }
    ASSERT_EQ(use.text->text, "OPEN");
    const Vec2 tap = use.box().screenRect().centre();
    play(fmt::format("press 0 {} {}; wait 0.1; release 0; wait 0.2", tap.x, tap.y));
    EXPECT_TRUE(exit.isOpen) << "the tap on OPEN did not open the way out";
    EXPECT_TRUE(LevelLife::instance->isDecided());
}

INSTANTIATE_TEST_SUITE_P(HouseEscape, HouseEscapeExitStoodAt,
                         testing::Values(ExitStoodAt{2.5f, 0}, ExitStoodAt{3.4f, 0}, ExitStoodAt{3.4f, 1.2f},
                                         ExitStoodAt{1.62f, 2.2f}, ExitStoodAt{1.62f, -2.2f}),
                         [](const testing::TestParamInfo<ExitStoodAt>& info) {
                             return fmt::format("Out{}Along{}", static_cast<int>(info.param.out * 100),
                                                static_cast<int>(std::abs(info.param.along) * 100)) +
                                    (info.param.along < 0 ? "Left" : "");
                         });

TEST_F(HouseEscape, ADoorUnderTheDotBeyondReachIsToldToBeWalkedUpTo) {
    open();
    PlayScreen& screen = playScreen();
    const Vec3 start = house().startSpot->position();
    Door* door = &doorNearestTheStart();
    const Vec3 at = door->object().position();
    const Vec3 away = maths::normalised(maths::flat(start - at));
    // With the key in hand, this door is the way on.
    player().equip(*house().mainKey);
    play("wait 0.1");
    ASSERT_TRUE(WayTrail::instance->leadsThrough(door->object()));
    for (const auto& [distance, isWithinReach] : {std::pair(4.5f, false), std::pair(1.3f, true)}) {
        player().object().setPosition(Vec3(at.x, start.y, at.z) + away * distance);
        face(at + Vec3(0, 1.2f, 0));
        play("wait 0.3");
        EXPECT_EQ(player().useControl->object().isActive(), isWithinReach) << distance;
        EXPECT_EQ(screen.warningStrip->isActiveInTree(), !isWithinReach) << distance;
        if (!isWithinReach) {
            EXPECT_EQ(screen.warning->text, "A DOOR! WALK UP TO IT");
        }
    }
    // Open, it is passed through, and nothing sends the player to it from across the room.
    door->useBy(&player());
    play("wait 1");
    ASSERT_TRUE(door->isOpen);
    // The dot on the open leaf itself, from across the room.
    const Vec3 leaf = door->door->getInChildren<MeshRenderer>()->bounds().centre();
    player().object().setPosition(Vec3(leaf.x, start.y, leaf.z) + away * 4.5f);
    face(leaf);
    play("wait 0.3");
    EXPECT_FALSE(screen.warningStrip->isActiveInTree() && screen.warning->text == "A DOOR! WALK UP TO IT");
}

// A player aims at a door's frame as often as at its leaf: shut or open, the dot on either post offers the door, and a
// press opens or shuts it.
// One voice at every moment: the way's sign, the action's button and the one line never ask for different things.
// At a door that the way goes through, its OPEN is the way and no sign says to turn elsewhere; a door off the way is
// not one to walk up to; a wardrobe's sign and the mark over its doors never show at once; at the way out with the key,
// the line says to open it, whatever threatens, and no wardrobe is pointed to; told to sneak out of a wardrobe, the
// player is told to sneak on, not to hide, as they step out.
TEST_F(HouseEscape, TheCuesSpeakWithOneVoice) {
    open();
    // Its first coming is told in the guide box; the line tells the later ones. So is what a wardrobe is for, which
    // one who has hidden knows.
    hearTheStalkersLesson();
    hideInAWardrobe();
    play("tap hide; wait 0.3");
    PlayScreen& screen = playScreen();
    Stalker& stalker = *game().agent;
    const Vec3 start = house().startSpot->position();
    const auto standBefore = [&](const Object& door, float side, float distance) {
        const Vec3 at = door.position();
        player().object().setPosition(Vec3(at.x, start.y, at.z) + door.forward() * (side * distance));
        face(at + Vec3(0, 1.2f, 0));
        play("wait 0.3");
    };
    const auto wardrobeSign = [&]() -> const kit::EdgeMarkers& {
        for (const Ref<kit::EdgeMarkers>& markers : screen.object().getAllInChildren<kit::EdgeMarkers>()) {
            if (markers->object().name == "WardrobeSign") return *markers;
        }
        return wayArrows();
    };
    const auto quiet = [&] { stalker.idleState->idleFor = 100; };

    // The key in hand: every door that the way out goes through, from the side the walk comes from, offers OPEN
    // and no sign of the way stands beside it.
    quiet();
    player().equip(*house().mainKey);
    int waysDoors = 0;
    for (Door* door : all<Door>()) {
        if (dynamic_cast<VictoryDoor*>(door)) continue;
        for (const float side : {-1.0f, 1.0f}) {
            standBefore(door->object(), side, 1.3f);
            if (!player().useControl->object().isActive() || !WayTrail::instance->leadsThrough(door->object()))
                continue;
            ++waysDoors;
            EXPECT_FALSE(wayArrows().isPointing()) << door->object().name << " side " << side;
        }
    }
    EXPECT_GT(waysDoors, 0);

    // Without it, a shut door across the room that the way to the key does not go through is not one to walk up to.
    player().dropItem();
    house().resetHouse();
    int offDoors = 0;
    for (Door* door : all<Door>()) {
        for (const float side : {-1.0f, 1.0f}) {
            standBefore(door->object(), side, 4.5f);
            if (player().seenAfar.get() != &door->object()) continue;
            const bool isOnTheWay = WayTrail::instance->leadsThrough(door->object());
            offDoors += isOnTheWay ? 0 : 1;
            const bool isSent =
                screen.warningStrip->isActiveInTree() &&
                (screen.warning->text == "A DOOR! WALK UP TO IT" || screen.warning->text == "THE EXIT! WALK UP TO IT");
            EXPECT_EQ(isSent, isOnTheWay) << door->object().name << " side " << side << ": " << screen.warning->text;
        }
    }
    EXPECT_GT(offDoors, 0);

    // The stalker coming, all along the walk and at every heading: the wardrobe's sign or its mark, never both.
    int marks = 0, signs = 0;
    for (const Vec3& stand : standsAlongTheWalk()) {
        for (int bearing = 0; bearing < 360; bearing += 45) {
            stalker.idleState->idleFor = PlayScreen::kWarnSeconds - 1;
            player().object().setPosition(Vec3(stand.x, start.y, stand.z));
            player().lookAngles = {0, static_cast<float>(bearing), 0};
            play("wait 0.15");
            const HidingPlace* marked = nullptr;
            for (HidingPlace* wardrobe : all<HidingPlace>()) {
                if (wardrobe->targetMark->isActiveInTree()) marked = wardrobe;
            }
            const bool isSign = wardrobeSign().isPointing();
            marks += marked ? 1 : 0;
            signs += isSign ? 1 : 0;
            EXPECT_FALSE(marked && isSign) << "bearing " << bearing;
        }
    }
    EXPECT_GT(marks, 0);
    EXPECT_GT(signs, 0);

    // At the way out with the key, the stalker coming: the line says to open it, and no wardrobe is pointed to.
    VictoryDoor& exit = *all<VictoryDoor>().front();
    player().equip(*house().mainKey);
    stalker.idleState->idleFor = PlayScreen::kWarnSeconds - 1;
    standBefore(exit.object(), -1, 1.3f);
    ASSERT_TRUE(player().useControl->object().isActive());
    EXPECT_EQ(screen.warning->text, "OPEN THE EXIT AND ESCAPE!");
    EXPECT_FALSE(wardrobeSign().isPointing());
    EXPECT_FALSE(wayArrows().isPointing());
    player().dropItem();

    // Hidden, told to sneak out only with its back to the wardrobe; stepping out then, told to sneak on.
    HidingPlace& wardrobe = hideInAWardrobe();
    stalker.showUp(wardrobe.outsideSpot->position() + wardrobe.object().forward() * 4.0f);
    stalker.pathAgent->setEnabled(false);
    stalker.switchTo(*stalker.patrolState);
    // Facing the wardrobe: to stay hidden, however long, with its facing said once it has stayed a while.
    play(fmt::format("wait {}", PlayScreen::kWaitToldSeconds + 1));
    stalker.object().setForward(-wardrobe.object().forward());
    play("wait 0.05");
    EXPECT_EQ(screen.warning->text, "IT'S STAYING NEAR, FACING YOUR WAY. STAY HIDDEN");
    // Its back turned: to sneak out, once the bidding to stay has stood its while, and once out, to sneak away.
    stalker.object().setForward(wardrobe.object().forward());
    play(fmt::format("wait {}", PlayScreen::kLineHoldSeconds));
    EXPECT_EQ(screen.warning->text, "IT'S STAYING NEAR. SNEAK OUT BEHIND ITS BACK");
    stalker.object().setForward(wardrobe.object().forward());
    play("tap hide; wait 0.05");
    ASSERT_FALSE(player().isInvincible);
    EXPECT_EQ(screen.warning->text, "ITS BACK IS TURNED. SNEAK AWAY!");
}

// The dot a little off a door's post, on the wall beside it, still offers the door; and the dot grows and turns gold
// over what a button answers, so that where nothing comes the player sees that the dot is on nothing to use.
TEST_F(HouseEscape, TheDotJustOffADoorStillOffersItAndShowsWhatItIsOn) {
    open();
    game().agent->idleState->idleFor = 100;
    const float floor = house().startSpot->position().y;
    Door& door = doorNearestTheStart();
    const Object& frame = door.object();
    const auto aimAt = [this](Vec3 at) {
        aimTheDotAt(at);
        play("wait 0.1");
    };
    const Vec3 stand = frame.toWorld(Vec3(0, 0, 1.4f));
    player().object().setPosition(Vec3(stand.x, floor, stand.z));
    const ui::Box& dot = *playScreen().dot->object().get<ui::Box>();
    for (const float post : {-1.0f, 1.0f}) {
        // Outwards from the post until the middle ray leaves the door.
        float edge = 0.8f;
        for (; edge < 2; edge += 0.02f) {
            const Vec3 eye = player().eyeCamera->position();
            const Vec3 to = frame.toWorld(Vec3(post * edge, 1.3f, 0)) - eye;
            const auto hit = physics::raycast({eye, glm::normalize(to)}, glm::length(to) + 0.5f, player().reachLayers);
            if (!hit || !hit->object().isWithin(frame)) break;
        }
        ASSERT_LT(edge, 2);
        aimAt(frame.toWorld(Vec3(post * (edge + 0.06f), 1.3f, 0)));
        EXPECT_EQ(player().lookingAt.get(), &frame) << "post " << post;
        EXPECT_TRUE(player().useControl->object().isActive()) << "post " << post;
        EXPECT_GT(dot.rect().size().x, PlayScreen::kDot) << "post " << post;
        // Well off it, on the wall, nothing is offered, and the dot is plain.
        aimAt(frame.toWorld(Vec3(post * (edge + 0.8f), 1.3f, 0)));
        EXPECT_FALSE(player().useControl->object().isActive()) << "post " << post;
        EXPECT_EQ(dot.rect().size().x, PlayScreen::kDot) << "post " << post;
    }
}

// One long drag across, over two fifths of the screen's width, turns the player round, where it took two or three;
// and a drag up or down as long tips the view far less, so that a turn drawn aslant keeps it near level.
TEST_F(HouseEscape, ALongDragTurnsThePlayerMostOfTheWayRound) {
    open();
    game().agent->idleState->idleFor = 100;
    const float before = player().lookAngles.y;
    play("press 1 1000 500");
    for (int x = 1032; x <= 1768; x += 32) play(fmt::format("move 1 {} 500", x));
    play("release 1; wait 0.1");
    const float turned = player().lookAngles.y - before;
    EXPECT_GT(std::abs(turned), 110);
    EXPECT_LT(std::abs(turned), 130);
    const float pitch = player().lookAngles.x;
    play("press 1 1300 200");
    for (int y = 230; y <= 740; y += 30) play(fmt::format("move 1 1300 {}", y));
    play("release 1; wait 0.1");
    EXPECT_GT(std::abs(player().lookAngles.x - pitch), 30);
    EXPECT_LT(std::abs(player().lookAngles.x - pitch), 60);
}

// A steady drag turns the view that the eye draws in the very frame the finger moves, by the same share each frame,
// and nothing more once it lifts: read a frame behind the finger, the view stood still as the drag began and went on
// turning after it.
TEST_F(HouseEscape, ASteadyDragTurnsTheViewInTheFrameTheFingerMoves) {
    open();
    game().agent->idleState->idleFor = 1000;
    constexpr float kStep = 32;
    const float each = kStep * PlayerManager::kDragUnitsAcrossPerPixel * player().lookSpeed;
    play("press 1 800 500");
    for (int step = 1; step <= 8; ++step) {
        const Vec3 before = player().eyeCamera->forward();
        play(fmt::format("move 1 {} 500", 800 + kStep * static_cast<float>(step)));
        EXPECT_NEAR(turnedSince(before), each, 0.01f) << "frame " << step << " of the drag";
    }
    const Vec3 before = player().eyeCamera->forward();
    play("release 1");
    EXPECT_NEAR(turnedSince(before), 0, 0.01f) << "as the finger lifts";
}

// A drag begun on DROP is a press until it has slid off it by the press's slide, and from the frame it has, a look by
// all of its length: the slide turned the view only a frame after it was made.
TEST_F(HouseEscape, ADragOffDropTurnsTheViewInTheFrameItSlidesOff) {
    open();
    game().agent->idleState->idleFor = 1000;
    player().equip(*house().mainKey);
    play("wait 0.3");
    const Rect place = player().pickUpControl->object().get<ui::Box>()->screenRect();
    const Vec2 at = place.centre();
    const float perPixel = PlayerManager::kDragUnitsAcrossPerPixel * player().lookSpeed;
    play(fmt::format("press 1 {} {}", at.x, at.y));
    float turned = 0;
    for (const float slide : {16.0f, 32.0f, 48.0f}) {
        const Vec3 before = player().eyeCamera->forward();
        play(fmt::format("move 1 {} {}", at.x - slide, at.y));
        const float expected = slide < CaptionedButton::kPressSlide ? 0 : slide * perPixel - turned;
        EXPECT_NEAR(-turnedSince(before), expected, 0.01f) << "slid " << slide << " off DROP";
        turned -= turnedSince(before);
    }
    play("release 1; wait 0.1");
    EXPECT_TRUE(player().heldItem) << "the look dropped the key";
}

// A drag of a given length turns the view by one amount, however quickly it is made and wherever on the look's side of
// the screen: a flick whose finger lifts in the frame after its one move turns as far as a slow drag of many.
TEST_F(HouseEscape, EveryDragOfOneLengthTurnsTheViewAlike) {
    open();
    game().agent->idleState->idleFor = 1000;
    constexpr float kLength = 400;
    std::optional<float> first;
    for (const Vec2& from : {Vec2(1200, 500), Vec2(900, 300), Vec2(1300, 850)}) {
        for (const int steps : {1, 2, 5, 20}) {
            for (const bool isSlow : {false, true}) {
                const float before = player().lookAngles.y;
                play(fmt::format("press 1 {} {}", from.x, from.y));
                for (int step = 1; step <= steps; ++step) {
                    play(fmt::format("move 1 {} {}", from.x + kLength * static_cast<float>(step) / steps, from.y));
                    if (isSlow) play("wait 0.05");
                }
                play("release 1; wait 0.2");
                const float turned = player().lookAngles.y - before;
                if (!first) first = turned;
                EXPECT_NEAR(turned, *first, 0.01f) << "from " << from.x << ", " << from.y << " in " << steps
                                                   << (isSlow ? " slow" : " quick") << " steps";
            }
        }
    }
    EXPECT_GT(std::abs(*first), 15) << "a drag turns the view";
    // On a device whose touches come in bunches, a drag may come down, move and lift within one frame, or move many
    // times in one: it turns as far all the same.
    const Vec2 from(1200, 500);
    const Vec2 to = from + Vec2(kLength, 0);
    const std::vector<std::pair<std::string, std::function<void()>>> bunched{
        {"down, moved and lifted in one frame",
         [&] {
             input_feed::press(1, from);
             input_feed::move(1, to);
             input_feed::release(1);
         }},
        {"down and moved in one frame",
         [&] {
             input_feed::press(1, from);
             input_feed::move(1, to);
             play("wait 0.05; release 1");
         }},
        {"moved and lifted in one frame",
         [&] {
             play(fmt::format("press 1 {} {}", from.x, from.y));
             input_feed::move(1, to);
             input_feed::release(1);
         }},
        {"moved many times in one frame", [&] {
             play(fmt::format("press 1 {} {}", from.x, from.y));
             for (float x = from.x; x <= to.x; x += 10) input_feed::move(1, Vec2(x, from.y));
             play("wait 0.02; release 1");
         }}};
    for (const auto& [how, drag] : bunched) {
        const float before = player().lookAngles.y;
        drag();
        play("wait 0.2");
        EXPECT_NEAR(player().lookAngles.y - before, *first, 0.01f) << how;
    }
}

// Walked square into a wall, the player slides off along it rather than stand pressed against it, and a knock and a
// nod of the view say that they ran into it.
TEST_F(HouseEscape, WalkingSquareIntoAWallSlidesAlongItWithAKnock) {
    open();
    game().agent->idleState->idleFor = 100;
    const Vec3 start = house().startSpot->position();
    int walls = 0;
    for (int bearing = 0; bearing < 360; bearing += 90) {
        const float turn = glm::radians(static_cast<float>(bearing));
        const Vec3 way(std::sin(turn), 0, std::cos(turn));
        const auto wall = physics::raycast({start + Vec3(0, 1, 0), way}, 8, LayerMask{Layer()});
        if (!wall || std::abs(glm::dot(wall->normal, -way)) < 0.99f) continue;
        const Vec3 stand = wall->point - way * 0.9f;
        // Room to either side along it, so that this is a wall and not a corner.
        const Vec3 along(way.z, 0, -way.x);
        if (physics::raycast({stand, along}, 1.5f, LayerMask{Layer()}) ||
            physics::raycast({stand, -along}, 1.5f, LayerMask{Layer()}))
            continue;
        ++walls;
        player().object().setPosition(Vec3(stand.x, start.y, stand.z));
        player().lookAngles = {0, static_cast<float>(bearing), 0};
        play("wait 0.2");
        forgetJournal();
        play("press 2 320 300");
        for (int y = 310; y <= 460; y += 30) play(fmt::format("move 2 320 {}", y));
        play("wait 1.5");
        EXPECT_TRUE(player().isBumping()) << "bearing " << bearing;
        play("release 2; wait 0.1");
        const Vec3 gone = player().object().position() - Vec3(stand.x, start.y, stand.z);
        EXPECT_GT(std::abs(glm::dot(gone, along)), 0.6f) << "bearing " << bearing;
        // Slid along it, and come up to it no further.
        EXPECT_LT(glm::dot(gone, way), 0.9f - player().controller->radius() + 0.05f) << "bearing " << bearing;
        EXPECT_GE(std::ranges::count(journalNames("sound"), "bonk"), 1) << "bearing " << bearing;
        break;
    }
    EXPECT_EQ(walls, 1);
}

// Heading for an open doorway from a step or two off to its side, aimed at its middle or off it towards a post or the
// wall beside it, the player who holds the stick forward comes through: caught on the post, they were led along the
// wall past the doorway, or stopped, where they should slide along the frame into it.
TEST_F(HouseEscape, WalkingAtAnOpenDoorwaySlidesAlongItsFrameIntoIt) {
    open();
    game().agent->idleState->idleFor = 1000;
    const float floor = house().startSpot->position().y;
    int tried = 0;
    for (Door* door : all<Door>()) {
        if (dynamic_cast<VictoryDoor*>(door)) continue;
        const Object& frame = door->object();
        for (const float front : {-1.0f, 1.0f}) {
            for (const float aside : {-1.2f, -0.9f, -0.6f, 0.6f, 0.9f, 1.2f}) {
                for (const float offTheMiddle : {-35.0f, -25.0f, 0.0f, 25.0f, 35.0f}) {
                    const Vec3 through = maths::normalised(maths::flat(frame.forward())) * front;
                    const Vec3 at =
                        frame.position() - through * 1.6f + maths::normalised(maths::flat(frame.right())) * aside;
                    const Vec3 heading = glm::angleAxis(glm::radians(offTheMiddle), Vec3(0, 1, 0)) *
                                         maths::normalised(maths::flat(frame.position() - at));
                    // Headed along the wall rather than at the doorway is not going through it.
                    if (maths::angleBetween(heading, through) > 60 || !navigation::nearestPoint(at, 0.1f)) continue;
                    door->resetState();
                    door->useBy(&player());
                    play("wait 0.7");
                    player().object().setPosition({at.x, floor, at.z});
                    face(player().eyeCamera->position() + heading);
                    play("wait 0.2; press 2 320 300");
                    for (int y = 310; y <= 460; y += 30) play(fmt::format("move 2 320 {}", y));
                    play("wait 3; release 2; wait 0.1");
                    ++tried;
                    EXPECT_GT(glm::dot(maths::flat(player().object().position() - frame.position()), through), 0.5f)
                        << fmt::format(
                               "the door at ({}, {}) from its {} side, {} aside, {} degrees off its middle: "
                               "held at ({:.2f}, {:.2f})",
                               frame.position().x, frame.position().z, front > 0 ? "back" : "front", aside,
                               offTheMiddle, player().object().position().x, player().object().position().z);
                }
            }
        }
    }
    EXPECT_GT(tried, 60);
}

// Walked straight on at a doorway, a little off its line, so that the body meets the wall just beside the gap square,
// the player is turned into the gap and comes through within a second or so, or up to the shut way out's leaf: held on
// against the wall, they had to step aside and turn, with the stalker coming. A walk along the wall, or one that only
// grazes it, passes the doorway by.
TEST_F(HouseEscape, WalkingStraightAtTheWallJustBesideADoorwayTurnsIntoTheGap) {
    open();
    game().agent->idleState->idleFor = 1000;
    const float floor = house().startSpot->position().y;
    const float breadth = player().controller->radius();
    int tried = 0, passedBy = 0;
    std::string stuck;
    // Stood at `at` facing `heading`, the stick pushed straight up and held for `seconds`; false if the player could
    // not be stood there.
    const auto walkFrom = [&](Vec3 at, Vec3 heading, float seconds) {
        player().object().setPosition({at.x, floor, at.z});
        face(player().eyeCamera->position() + heading);
        play("wait 0.2");
        if (maths::flatDistance(player().object().position(), at) > 0.05f) return false;
        play("press 2 320 300");
        for (int y = 310; y <= 460; y += 30) play(fmt::format("move 2 320 {}", y));
        play(fmt::format("wait {}; release 2; wait 0.1", seconds));
        return true;
    };
    for (Door* door : all<Door>()) {
        const bool isExit = dynamic_cast<VictoryDoor*>(door) != nullptr;
        const Object& frame = door->object();
        const float gapHalf = (door->opening.max.x - door->opening.min.x) / 2;
        const Vec3 along = maths::normalised(maths::flat(frame.right()));
        for (const float front : {-1.0f, 1.0f}) {
            const Vec3 through = maths::normalised(maths::flat(frame.forward())) * front;
            for (const float side : {-1.0f, 1.0f}) {
                // The body's edge past the gap's side by a little of it, by most of it, and by more than it.
                for (const float aside : {0.3f, 0.6f, 0.9f, 1.2f}) {
                    const Vec3 at = frame.position() - through * 2.5f + along * side * (gapHalf - breadth + aside);
                    if (!navigation::nearestPoint(at, 0.1f)) continue;
                    door->resetState();
                    if (!isExit) door->useBy(&player());
                    play("wait 0.7");
                    if (!walkFrom(at, through, 1.3f)) continue;
                    ++tried;
                    const Vec3 apart = maths::flat(player().object().position() - frame.position());
                    const bool isThrough = isExit ? std::abs(glm::dot(apart, along)) < gapHalf &&
                                                        glm::dot(apart, through) > -kDoorwayDepth / 2 - breadth - 0.1f
                                                  : glm::dot(apart, through) > 0.5f;
                    if (!isThrough)
                        stuck += fmt::format(
                            " ({:.1f}, {:.1f}){} from its {} side, {} aside {}: held at ({:.2f}, "
                            "{:.2f});",
                            frame.position().x, frame.position().z, isExit ? " the way out" : "",
                            front > 0 ? "back" : "front", side, aside, player().object().position().x,
                            player().object().position().z);
                }
                // Along the wall, a little towards it, from beside the doorway: on past it, not into it.
                const Vec3 at = frame.position() - through * 2.2f + along * side * (gapHalf + 1.5f);
                if (isExit || !navigation::nearestPoint(at, 0.5f)) continue;
                door->resetState();
                door->useBy(&player());
                play("wait 0.7");
                const Vec3 heading =
                    glm::angleAxis(glm::radians(10.0f * side * front), Vec3(0, 1, 0)) * (-along * side);
                if (!walkFrom(at, heading, 0.8f)) continue;
                const Vec3 apart = maths::flat(player().object().position() - frame.position());
                ++passedBy;
                EXPECT_LT(glm::dot(apart, through), 0) << fmt::format(
                    "walking along the wall past the door at ({:.1f}, {:.1f}): went in to ({:.2f}, "
                    "{:.2f})",
                    frame.position().x, frame.position().z, player().object().position().x,
                    player().object().position().z);
            }
        }
    }
    EXPECT_GT(tried, 30);
    EXPECT_GT(passedBy, 4);
    EXPECT_TRUE(stuck.empty()) << "stuck at" << stuck;
}

// Pushed with the stick into whatever stands ahead, furniture, a wall or a corner, from every room's middle and at
// every heading, the view holds its heading: sliding along what is in the way moves the player, and never turns them.
TEST_F(HouseEscape, PushingIntoFurnitureAndCornersNeverTurnsTheView) {
    open();
    game().agent->idleState->idleFor = 1000;
    int bumped = 0;
    pushFromEveryRoom(0.2f, [&](const Push& push) {
        Vec3 last = player().object().position(), lastStep(0);
        for (int step = 0; step < 20; ++step) {
            play("wait 0.2");
            const Vec3 now = maths::flat(player().eyeCamera->forward());
            const std::string where =
                fmt::format("heading {}, stick {}, {} s on, at {}, {}", push.bearing, push.aside, step * 0.2f,
                            player().object().position().x, player().object().position().z);
            EXPECT_LT(maths::angleBetween(push.aheadBefore, now), 1.0f) << where;
            // Pressed into a corner it stops there, where it slid out along one side and back in, to and fro.
            const Vec3 moved = maths::flat(player().object().position() - last);
            if (player().isBumping()) {
                ++bumped;
                if (glm::length(moved) > 0.05f && glm::length(lastStep) > 0.05f) {
                    EXPECT_GT(glm::dot(glm::normalize(moved), glm::normalize(lastStep)), -0.5f)
                        << where << ": back the way it came";
                }
            }
            if (glm::length(moved) > 0.05f) lastStep = moved;
            last = player().object().position();
        }
    });
    EXPECT_GT(bumped, 20) << "it never ran into anything";
}

TEST_F(HouseEscape, TheDotOnADoorsPostOffersTheDoorShutOrOpen) {
    open();
    const float eye = house().startSpot->position().y;
    for (Door* door : all<Door>()) {
        if (dynamic_cast<VictoryDoor*>(door)) continue;
        const Object& frame = door->object();
        for (const bool isOpen : {false, true}) {
            for (const float front : {-1.0f, 1.0f}) {
                // On the face of each post that stands clear of the wall beside it.
                for (const float post : {-0.93f, 0.93f}) {
                    // The walk round every door outlasts the stalker's hiding: it is kept away.
                    game().agent->idleState->idleFor = 100;
                    door->resetState();
                    if (isOpen) {
                        door->useBy(&player());
                        play("wait 0.7");
                    }
                    const Vec3 stand = frame.toWorld(Vec3(0, 0, front * 1.4f));
                    player().object().setPosition(Vec3(stand.x, eye, stand.z));
                    aimTheDotAt(frame.toWorld(Vec3(post, 1.3f, 0)));
                    play("wait 0.2");
                    const std::string where =
                        fmt::format("{} at ({}, {}) {} from side {}, post {}", frame.name, frame.position().x,
                                    frame.position().z, isOpen ? "open" : "shut", front, post);
                    EXPECT_EQ(player().lookingAt.get(), &frame) << where;
                    ASSERT_TRUE(player().useControl->object().isActive()) << where;
                    door->useBy(&player());
                    play("wait 0.7");
                    EXPECT_NE(door->isOpen, isOpen) << where;
                }
            }
        }
        // Open, the doorway between its posts is no part of it: the dot passes through to what lies beyond.
        door->resetState();
        door->useBy(&player());
        play("wait 0.7");
        for (const float front : {-1.0f, 1.0f}) {
            const Vec3 stand = frame.toWorld(Vec3(0, 0, front * 1.4f));
            player().object().setPosition(Vec3(stand.x, eye, stand.z));
            aimTheDotAt(frame.toWorld(Vec3(0, 1.3f, 0)));
            play("wait 0.2");
            EXPECT_NE(player().lookingAt.get(), &frame)
                << frame.name << " at (" << frame.position().x << ", " << frame.position().z << ") from side " << front
                << ": its open doorway is taken for it";
        }
        door->resetState();
    }
}

// The key comes first: with it in sight on the way to a door, the line points out the key, not the door.
TEST_F(HouseEscape, AKeyInSightIsToldBeforeTheDoorUnderTheDot) {
    open();
    PlayScreen& screen = playScreen();
    const Vec3 start = house().startSpot->position();
    const Vec3 at = doorNearestTheStart().object().position();
    const Vec3 away = maths::normalised(maths::flat(start - at));
    const Vec3 standAt = Vec3(at.x, start.y, at.z) + away * 4.5f;
    // The key lies beyond the door first, so that the door is the way on.
    Object& key = house().mainKey->object();
    key.setPosition(Vec3(at.x, start.y, at.z) - away * 2.0f + Vec3(0, 0.1f, 0));
    player().object().setPosition(standAt);
    face(at + Vec3(0, 1.2f, 0));
    play("wait 0.3");
    ASSERT_EQ(screen.warning->text, "A DOOR! WALK UP TO IT");

    // On the floor between them, beside the dot's way.
    const Vec3 side(-away.z, 0, away.x);
    key.setPosition(standAt - away * 3.8f + side * 0.6f + Vec3(0, 0.1f, 0));
    if (house().mainKey->body) house().mainKey->body->setVelocity(Vec3(0));
    play("wait 0.3");
    EXPECT_EQ(screen.warning->text, "THE KEY! WALK UP TO IT, THEN PRESS PICK UP");
}

// Up against a wall the eye draws back from the pivot; the key in the hand goes with it, and stays where it was in the
// view, rather than hang small in the distance or swing across the screen.
TEST_F(HouseEscape, TheKeyInTheHandKeepsItsPlaceInTheViewWhenTheEyeDrawsBackFromAWall) {
    open();
    Item& key = *house().mainKey;
    player().equip(key);
    play("wait 0.5");
    // Where it is held, less how far the hand has moved it out of the way of a mark or a button under it.
    const auto seen = [&] {
        return glm::inverse(player().eyeCamera->rotation()) *
                   (key.object().position() - player().eyeCamera->position()) +
               player().handShift();
    };
    const Vec3 inTheOpen = seen();

    // A step short of the bedroom's far wall, facing it.
    const Vec3 start = house().startSpot->position();
    player().object().setPosition({start.x + 2.5f, start.y, 10.5f});
    face({start.x + 2.5f, 1.5f, 20});
    play("wait 1");
    ASSERT_GT(glm::distance(player().eyeCamera->position(), player().yawPivot->position()), 0.5f)
        << "the eye stands off the wall";
    EXPECT_LT(glm::distance(seen(), inTheOpen), 0.05f);
}

// The player opens a door of the room where they start from in front of it: its leaf swings away, and never sweeps
// into them and shoves them aside into the corner behind it.
TEST_F(HouseEscape, TheDoorsOfTheStartingRoomSwingAwayFromOneWhoOpensThemFromInside) {
    open();
    const Vec3 start = maths::flat(house().startSpot->position());
    std::vector<Door*> doors = all<Door>();
    std::erase_if(doors, [&](Door* door) {
        return dynamic_cast<VictoryDoor*>(door) || glm::distance(maths::flat(door->object().position()), start) > 8;
    });
    ASSERT_EQ(doors.size(), 2U) << "the start's room has a door below and one to the side";
    for (Door* door : doors) {
        const Vec3 at = maths::flat(door->object().position());
        const Vec3 across = door->object().forward();
        const Vec3 inside = glm::distance(at + across, start) < glm::distance(at - across, start) ? across : -across;
        const Vec3 stand = at + inside * 1.1f + Vec3(0, house().startSpot->position().y, 0);
        player().object().setPosition(stand);
        face(door->object().position() + Vec3(0, 1.5f, 0));
        play("wait 0.2");
        const Vec3 before = player().object().position();
        door->useBy(&player());
        play("wait 0.7");
        ASSERT_TRUE(door->isOpen);
        EXPECT_LT(glm::distance(maths::flat(player().object().position()), maths::flat(before)), 0.05f)
            << fmt::format("the door at ({}, {}) moved the one who opened it", at.x, at.z);
        const Vec3 leaf = maths::flat(door->door->get<SeeThrough>()->bounds().centre());
        EXPECT_LT(glm::dot(leaf - at, inside), 0) << fmt::format("the door at ({}, {}) swung inwards", at.x, at.z);
    }
}

// An open leaf stands aside and stops nobody: walked into from where it stands out into a room, it is passed through
// (it fades, being near the eye), where it made a pocket against the wall that held one who came at it. A shut door
// still stops them.
TEST_F(HouseEscape, AnOpenLeafIsWalkedThroughAndAShutDoorIsNot) {
    open();
    Door& door = *all<Door>().front();
    ASSERT_FALSE(dynamic_cast<VictoryDoor*>(&door));
    const Vec3 at = door.object().position();
    const Vec3 across = door.object().forward();
    const float floor = house().startSpot->position().y;
    const auto walk = [&](Vec3 from, Vec3 way) {
        player().object().setPosition(from);
        play("wait 0.1");
        player().controller->move(way);
        return maths::flat(player().object().position());
    };
    const Vec3 front = maths::flat(at + across * 1.0f) + Vec3(0, floor, 0);
    EXPECT_GT(glm::dot(walk(front, -across * 2.0f) - maths::flat(at), across), 0.2f) << "a shut door stops the walker";

    door.useBy(&player());
    play("wait 0.7");
    const Bounds leaf = door.door->get<SeeThrough>()->bounds();
    const Vec3 middle = maths::flat(leaf.centre());
    const Vec3 size = leaf.size();
    const Vec3 through = size.x < size.z ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
    const Vec3 reached = walk(middle - through * 1.0f + Vec3(0, floor, 0), through * 2.0f);
    EXPECT_GT(glm::dot(reached - middle, through), 0.5f) << "the open leaf is walked through";
}

// Each door opened from the side the player comes from, the stick held up walks them through the doorway, straight or
// at a slant, down its middle or by either post, and the view goes with them: the eye stands back from the body no
// more than it does by a wall, where the open leaf beside the way held it back well behind the body, in the room left.
TEST_F(HouseEscape, AnOpenDoorwayIsWalkedThroughWithTheViewKeepingUp) {
    open();
    game().agent->idleState->idleFor = 1000;
    const float floor = house().startSpot->position().y;
    constexpr float kMostBack = 1.1f;
    std::vector<Door*> doors = all<Door>();
    std::erase_if(doors, [](Door* door) { return dynamic_cast<VictoryDoor*>(door) != nullptr; });
    for (Door* door : doors) {
        const Object& frame = door->object();
        for (const float from : {-1.0f, 1.0f}) {
            for (const float side : {-0.7f, 0.0f, 0.7f}) {
                for (const float slant : {-35.0f, 0.0f, 35.0f}) {
                    const std::string where = fmt::format("the door at ({}, {}) from {}, by {} at {} degrees",
                                                          frame.position().x, frame.position().z, from, side, slant);
                    openFrom(*door, from);
                    const Vec3 across = maths::flat(frame.forward()) * -from;
                    const Vec3 way = glm::angleAxis(glm::radians(slant), Vec3(0, 1, 0)) * across;
                    const Vec3 start = frame.toWorld({side, 0, 0}) - way * 1.8f;
                    player().object().setPosition({start.x, floor, start.z});
                    player().lookAngles = {0, glm::degrees(std::atan2(way.x, way.z)), 0};
                    play("wait 0.2; press 2 320 300");
                    float back = 0;
                    for (int step = 0; step < 25; ++step) {
                        play("move 2 320 420; wait 0.1");
                        if (std::abs(frame.toLocal(player().object().position()).z) > 1.2f) continue;
                        back = std::max(
                            back, maths::flatDistance(player().eyeCamera->position(), player().yawPivot->position()));
                    }
                    play("release 2; wait 0.05");
                    ASSERT_TRUE(LevelLife::instance->isPlaying());
                    EXPECT_LT(frame.toLocal(player().object().position()).z * from, -0.8f) << where << ": held";
                    EXPECT_LT(back, kMostBack) << where << ": the eye held back";
                }
            }
        }
    }
}

// Once the stalker has gone, the doorway it stood in is walked through: what it left behind there stops nobody, where
// its body stayed standing in the doorway, unseen, until it came again.
TEST_F(HouseEscape, ADoorwayTheStalkerStoodInIsWalkedThroughOnceItHasGone) {
    open();
    Stalker& stalker = *game().agent;
    const float floor = house().startSpot->position().y;
    std::vector<Door*> doors = all<Door>();
    std::erase_if(doors, [](Door* door) { return dynamic_cast<VictoryDoor*>(door) != nullptr; });
    for (Door* door : doors) {
        const Object& frame = door->object();
        const std::string where = fmt::format("the door at ({}, {})", frame.position().x, frame.position().z);
        openFrom(*door, 1);
        stalker.switchTo(*stalker.patrolState);
        stalker.showUp({frame.position().x, floor, frame.position().z});
        stalker.pathAgent->setEnabled(false);
        stalker.switchTo(*stalker.idleState);
        stalker.idleState->idleFor = 1000;
        const Vec3 across = -maths::flat(frame.forward());
        const Vec3 start = frame.position() - across * 1.8f;
        player().object().setPosition({start.x, floor, start.z});
        player().lookAngles = {0, glm::degrees(std::atan2(across.x, across.z)), 0};
        play("wait 0.2; press 2 320 300");
        for (int step = 0; step < 25; ++step) play("move 2 320 420; wait 0.1");
        play("release 2; wait 0.05");
        ASSERT_TRUE(LevelLife::instance->isPlaying()) << where;
        EXPECT_LT(frame.toLocal(player().object().position()).z, -0.8f) << where << ": held in the doorway";
    }
}

// Walked at from a slant and aimed a little past the door, at the jamb beside it, the body slides into the doorway: an
// open one it walks through, before a shut one it comes to stand, in front of the leaf; where the doorway's niche
// once held it in its corner beside the door, facing the jamb.
TEST_F(HouseEscape, ADoorWalkedAtFromASlantAndALittleAsideIsWalkedInto) {
    open();
    game().agent->idleState->idleFor = 1000;
    const float floor = house().startSpot->position().y;
    for (Door* door : all<Door>()) {
        const Object& frame = door->object();
        const bool isExit = dynamic_cast<VictoryDoor*>(door) != nullptr;
        for (const bool isOpen : {true, false}) {
            for (const float from : {-1.0f, 1.0f}) {
                // Out of the exit lies the garden, walked only once the round is won.
                if (isExit && (isOpen || from > 0)) continue;
                for (const float aside : {-1.0f, 1.0f}) {
                    for (const float slant : {30.0f, 50.0f}) {
                        const std::string where =
                            fmt::format("the door at ({}, {}) {}, from {}, aimed {} at {} degrees", frame.position().x,
                                        frame.position().z, isOpen ? "open" : "shut", from, aside, slant);
                        door->resetState();
                        if (isOpen) openFrom(*door, from);
                        // Drifting outwards, past the door, towards the corner beside it.
                        const Vec3 across = maths::flat(frame.forward()) * -from;
                        const Vec3 way = glm::angleAxis(glm::radians(-slant * aside * from), Vec3(0, 1, 0)) * across;
                        const Vec3 aim = frame.toWorld({aside, 0, 0});
                        const Vec3 start = aim - way * 2.0f;
                        player().object().setPosition({start.x, floor, start.z});
                        player().lookAngles = {0, glm::degrees(std::atan2(way.x, way.z)), 0};
                        play("wait 0.2; press 2 320 300");
                        for (int step = 0; step < 25; ++step) play("move 2 320 420; wait 0.1");
                        play("release 2; wait 0.05");
                        const Vec3 reached = frame.toLocal(player().object().position());
                        if (isOpen) {
                            EXPECT_LT(reached.z * from, -0.8f)
                                << where << ": held at " << reached.x << ", " << reached.z;
                        } else {
                            // Within the posts, before the leaf, not beyond a post in the corner by the jamb.
                            EXPECT_LT(std::abs(reached.x), 0.8f) << where << ": in the corner beside the door";
                            EXPECT_LT(std::abs(reached.z), 1.2f) << where << ": short of the door";
                        }
                    }
                }
            }
        }
    }
}

// Open, no leaf stands across a way through the house: the walks from the start to every spot where the key may lie,
// and from each of those to the exit, may run along a leaf or round its end, but never through it.
TEST_F(HouseEscape, NoOpenDoorStandsAcrossTheWaysBetweenTheStartTheKeysAndTheExit) {
    open();
    std::vector<Door*> doors = all<Door>();
    std::erase_if(doors, [](Door* door) { return dynamic_cast<VictoryDoor*>(door) != nullptr; });
    for (Door* door : doors) door->useBy(&player());
    play("wait 0.7");
    const Object& exit = all<VictoryDoor>().front()->object();
    const Vec3 beforeExit = exit.position() - exit.forward() * 1.5f;
    for (const Ref<Object>& spot : house().keySpots) {
        for (const auto& [from, to] :
             {std::pair(house().startSpot->position(), spot->position()), std::pair(spot->position(), beforeExit)}) {
            const navigation::Path path = navigation::findPath(from, to);
            ASSERT_TRUE(path.complete);
            for (const Door* door : doors) {
                EXPECT_FALSE(passesThrough(path, door->door->get<SeeThrough>()->bounds()))
                    << fmt::format("the walk from ({}, {}) to ({}, {}) goes through the leaf at ({}, {})", from.x,
                                   from.z, to.x, to.z, door->object().position().x, door->object().position().z);
            }
        }
    }
}

// Between a door's frame and the wall beside it, a sight line through the wall meets something at once, low and just
// under the wall over it, on either side of every door: no sky or next room shows past the frame.
TEST_F(HouseEscape, NoWallEndsShortOfADoorsFrame) {
    open();
    constexpr float kBetweenPostAndWall = 1.2f;
    constexpr float kBack = 1.6f;
    constexpr float kThroughWall = kBack + 0.4f;
    for (const Door* door : all<Door>()) {
        const Object& frame = door->object();
        for (const float side : {-1.0f, 1.0f}) {
            for (const float height : {1.0f, 2.4f}) {
                const Vec3 from = frame.position() - frame.forward() * kBack +
                                  frame.right() * (side * kBetweenPostAndWall) + Vec3(0, height, 0);
                const auto hit = physics::raycast({from, frame.forward()}, 2 * kBack);
                EXPECT_TRUE(hit && hit->distance < kThroughWall)
                    << fmt::format("a gap at ({:.2f}, {:.2f}, {:.2f})", from.x, from.y, from.z);
            }
        }
    }
}

/// The meshes of the house's lamplight with the given name: the pools on the floors, or the light on the walls.
std::vector<Ref<MeshRenderer>> lamplight(std::string_view name) {
    std::vector<Ref<MeshRenderer>> found;
    for (const Ref<MeshRenderer>& part : GameManager::instance->houseScene->object().getAllInChildren<MeshRenderer>()) {
        if (part->object().name == name && part->mesh) found.push_back(part);
    }
    return found;
}

// Under each lamp its pool of light keeps the floor's colour: over a pale floor it adds less, where at full strength
// over the kitchen's cream and mint tiles it washed them out to near white.
TEST_F(HouseEscape, ALampsPoolOfLightKeepsTheColourOfThePaleFloorUnderIt) {
    open();
    const auto lightness = [](Colour c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
    const std::vector<Ref<MeshRenderer>> pools = lamplight("Pool");
    ASSERT_GE(pools.size(), 5U);
    std::set<std::string_view> rooms;
    for (const Ref<MeshRenderer>& pool : pools) {
        const std::optional<Room> room = roomAt(pool->object().position());
        ASSERT_TRUE(room);
        rooms.insert(room->name);
        // Under the lamp, where each ring of the pool, a little over the one below, is at its brightest.
        std::map<int, float> rings;
        for (const Vertex& vertex : pool->mesh->data().vertices) {
            if (glm::length(Vec2(vertex.position.x, vertex.position.z)) > 0.01f) continue;
            float& ring = rings[static_cast<int>(std::round(vertex.position.y * 1000))];
            ring = std::max(ring, vertex.colour.a * std::max({vertex.colour.r, vertex.colour.g, vertex.colour.b}));
        }
        float added = 0;
        for (const auto& [height, ring] : rings) added += ring;
        const float floor = std::max(lightness(room->floor.colour), lightness(room->floor.second));
        EXPECT_GT(added, 0.3f) << "the " << room->name << "'s lamp throws no pool";
        EXPECT_LE(added, 0.76f) << "the " << room->name << "'s pool whitens the rugs under it";
        EXPECT_LE(added * floor, 0.51f) << "the " << room->name << "'s pool washes out its floor: " << added;
    }
    EXPECT_EQ(rooms.size(), kRooms.size()) << "a room without a lamp's pool";
}

// The lamps light the walls nearest them, so that a room falls off into the dark towards its corners: every room's
// walls take some of its lamps' light, and all of it lies on a wall, none hanging in the air over a doorway.
TEST_F(HouseEscape, TheLampsLightTheWallsNearThemAndOnlyWalls) {
    open();
    std::set<std::string_view> lit;
    for (const Ref<MeshRenderer>& wash : lamplight("WallWash")) {
        const MeshData& data = wash->mesh->data();
        for (const Vertex& vertex : data.vertices) {
            // The brightest point of each, the middle of a scallop, with the wall just behind it.
            if (vertex.colour.a < 0.05f) continue;
            const Vec3 at = wash->object().toWorld(vertex.position);
            const std::optional<Room> room = roomAt(at - Vec3(0, at.y, 0));
            ASSERT_TRUE(room) << fmt::format("light at ({:.2f}, {:.2f}) lies in no room", at.x, at.z);
            lit.insert(room->name);
            bool isOnAWall = false;
            for (const Vec3& way : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)}) {
                const auto hit = physics::raycast({at - way * 0.2f, way}, 0.4f);
                isOnAWall |= hit.has_value();
            }
            EXPECT_TRUE(isOnAWall) << fmt::format("light in the {} at ({:.2f}, {:.2f}, {:.2f}) hangs in the air",
                                                  room->name, at.x, at.y, at.z);
        }
    }
    EXPECT_EQ(lit.size(), kRooms.size()) << "a room whose walls no lamp lights";
}

// Through every door the next room looks unlike the one left, by its paper and by its lamps' tint, and every door
// and wardrobe stands out from the paper of the rooms round it.
TEST_F(HouseEscape, EachRoomLooksUnlikeTheRoomsThroughItsDoorsAndWhatCanBeUsedStandsOutFromItsWalls) {
    open();
    constexpr float kBeyondFrame = 1.5f;
    constexpr float kOtherRoom = 0.25f;
    constexpr float kStandsOut = 0.4f;
    for (const Door* door : all<Door>()) {
        const Object& frame = door->object();
        const bool isExit = dynamic_cast<const VictoryDoor*>(door) != nullptr;
        const std::optional<Room> ahead = roomAt(frame.position() + frame.forward() * kBeyondFrame);
        const std::optional<Room> behind = roomAt(frame.position() - frame.forward() * kBeyondFrame);
        ASSERT_TRUE(ahead || behind) << fmt::format("no room by the door at ({}, {})", frame.position().x,
                                                    frame.position().z);
        for (const std::optional<Room>& side : {ahead, behind}) {
            if (!side) continue;
            EXPECT_GE(difference(isExit ? kExitColour : kDoorColour, side->paper), kStandsOut)
                << "a door in the " << side->name;
        }
        if (isExit) continue;
        ASSERT_TRUE(ahead && behind);
        EXPECT_NE(ahead->name, behind->name);
        EXPECT_GE(difference(ahead->paper, behind->paper), kOtherRoom) << ahead->name << " and " << behind->name;
        EXPECT_GE(difference(ahead->lamplight, behind->lamplight), kOtherRoom)
            << ahead->name << " and " << behind->name;
    }
    const std::vector<HidingPlace*> wardrobes = all<HidingPlace>();
    ASSERT_FALSE(wardrobes.empty());
    for (const HidingPlace* wardrobe : wardrobes) {
        const std::optional<Room> room = roomAt(wardrobe->object().position());
        ASSERT_TRUE(room);
        EXPECT_GE(difference(kWardrobeColour, room->paper), kStandsOut) << "the wardrobe in the " << room->name;
    }
}

// Walked through a doorway, or turned in it, the eye that draws back from what it faces never goes into a shut leaf,
// nor into a post of the frame. An open leaf stops nobody, nor holds the eye back: an eye that comes into it sees
// nothing of it, as it is gone whole beside the eye.
TEST_F(HouseEscape, TheEyeNeverStandsInADoorsLeafOrFrame) {
    open();
    // The frame's posts, from the middle of the doorway, and how thick they are.
    constexpr float kPost = 1;
    constexpr float kPostRadius = 0.14f;
    constexpr float kPostHeight = 2;
    constexpr float kNear = 0.05f;
    const float floor = house().startSpot->position().y;
    std::vector<Door*> doors = all<Door>();
    std::erase_if(doors, [](Door* door) { return dynamic_cast<VictoryDoor*>(door) != nullptr; });
    for (Door* door : doors) {
        const Object& frame = door->object();
        for (const bool isOpen : {false, true}) {
            if (door->isOpen != isOpen) door->useBy(&player());
            play("wait 0.7");
            const Bounds leaf = door->door->get<SeeThrough>()->bounds();
            for (const float across : {-1.5f, -0.9f, -0.5f, 0.5f, 0.9f, 1.5f}) {
                for (const float side : {-0.5f, 0.0f, 0.5f}) {
                    if (!isOpen && std::abs(across) < 0.6f) continue;
                    const Vec3 stand = frame.toWorld({side, 0, across});
                    const Vec3 body(player().controller->radius(), 0, player().controller->radius());
                    const Vec3 feet(stand.x, leaf.min.y, stand.z);
                    if (glm::all(glm::greaterThan(feet, leaf.min - body)) &&
                        glm::all(glm::lessThan(feet, leaf.max + body)))
                        continue;
                    for (const float heading : {0.0f, 45.0f, 90.0f, 135.0f, 180.0f, 225.0f, 270.0f, 315.0f}) {
                        player().object().setPosition({stand.x, floor, stand.z});
                        player().lookAngles = {0, frame.euler().y + heading, 0};
                        play("wait 0.4");
                        const Vec3 eye = player().eyeCamera->position();
                        const Vec3 local = frame.toLocal(eye);
                        const bool inLeaf = glm::all(glm::greaterThan(eye, leaf.min - Vec3(kNear))) &&
                                            glm::all(glm::lessThan(eye, leaf.max + Vec3(kNear)));
                        const bool inPost = local.y < kPostHeight &&
                                            glm::length(Vec2(std::abs(local.x) - kPost, local.z)) < kPostRadius + kNear;
                        const bool isUnseenLeaf = isOpen && inLeaf && door->door->get<SeeThrough>()->isFaded();
                        EXPECT_FALSE((inLeaf && !isUnseenLeaf) || inPost) << fmt::format(
                            "the door at ({}, {}), {}: from ({}, {}) facing {}, the eye stands in its {}",
                            frame.position().x, frame.position().z, isOpen ? "open" : "shut", side, across, heading,
                            inLeaf ? "leaf" : "frame");
                    }
                }
            }
        }
    }
}

// A first-person view never rolls: after a long run of diagonal drags, up and down, round and back, and after a round
// is lost and begun again, the horizon stays level.
TEST_F(HouseEscape, TheViewStaysLevelAfterALongRunOfDiagonalDrags) {
    open();
    const auto roll = [] { return glm::degrees(std::asin(std::clamp(player().eyeCamera->right().y, -1.0f, 1.0f))); };
    const auto dragAbout = [&] {
        float turned = 0, tipped = 0;
        for (int drag = 0; drag < 24; ++drag) {
            const Vec3 before = player().lookAngles;
            const Vec2 from(1300 + 20 * (drag % 5), 420 + 15 * (drag % 7));
            const Vec2 way((drag % 2 ? 1.0f : -1.0f) * 55, (drag % 3 ? 1.0f : -1.0f) * 35);
            play(fmt::format("press 1 {} {}", from.x, from.y));
            for (int step = 1; step <= 6; ++step) {
                play(fmt::format("move 1 {} {}", from.x + way.x * step, from.y + way.y * step));
                EXPECT_NEAR(roll(), 0, 0.01f) << "drag " << drag << ", step " << step;
            }
            play("release 1; wait 0.05");
            turned += std::abs(player().lookAngles.y - before.y);
            tipped += std::abs(player().lookAngles.x - before.x);
        }
        EXPECT_GT(turned, 100) << "the drags did not turn the view";
        EXPECT_GT(tipped, 30) << "the drags did not tip the view";
    };
    dragAbout();
    // Taken, the view turns to the stalker and tips as it falls; the next round's view is level again.
    Stalker& stalker = *game().agent;
    stalker.showUp(player().object().position() + flatAhead() * 3.0f);
    stalker.catchPlayer(Catch::ByReach);
    play("wait 1.5");
    UIManager::instance->findScreen<LoseScreen>(ScreenName::Lose)->retry();
    play("wait 0.5");
    EXPECT_NEAR(roll(), 0, 0.01f) << "after a loss";
    dragAbout();
    // Won, the ending walks out of the house; the next round's view is level again.
    game().onWin();
    play("wait 6");
    UIManager::instance->findScreen<WinScreen>(ScreenName::Win)->goNext();
    play("wait 0.5");
    EXPECT_NEAR(roll(), 0, 0.01f) << "after a win";
    dragAbout();
}

// From the moment the stalker is in the house until it goes, it is in plain view or its arrow shows where it is: over
// many of its comings, at every waypoint it comes to (also at the player's side) and about the places the key lies,
// facing every way. In the picture behind a wall is not in view.
// Over many comings, at every moment the cues agree on where the stalker is and what to do: it is in view, pointed
// out by its one arrow, or told behind the back by the line; at most one arrow shows; an arrow names the side that
// the line names and never stands over it in view; and the eye over the dot fills only while the line speaks of its
// look on the player's face.
TEST_F(HouseEscape, TheStalkersCuesAgreeAtEveryMomentOfManyComings) {
    open(2);
    Stalker& stalker = *game().agent;
    const kit::EdgeMarkers& markers = stalkerArrows();
    const auto isPlainlyInView = [&] {
        const Camera& eye = *player().eyeCamera->get<Camera>();
        const Vec3 middle = stalker.object().position() + Vec3(0, 0.8f, 0);
        // A third of it or more in the picture, as a figure half in at the edge is, or a quarter of the picture
        // filled by it, close up.
        const std::optional<Rect> drawn = screenRectOf(*stalker.stalkerModel->model, eye);
        if (!drawn || drawn->size().x <= 0 || drawn->size().y <= 0) return false;
        const Vec2 size = funfair::Screen::size();
        const Rect in = drawn->intersection(Rect{Vec2(0), size});
        if (in.isEmpty()) return false;
        const float shown = in.size().x * in.size().y;
        if (shown < drawn->size().x * drawn->size().y / 3 && shown < size.x * size.y / 4) return false;
        const auto hit = physics::linecast(eye.object().position(), middle,
                                           QueryFilter(LayerMask{Layer(), Layer("Door"), Layer("Exit")}).solidOnly());
        return !hit || hit->object().getInParents<Stalker>();
    };
    PlayScreen& screen = playScreen();
    const auto arrowsShown = [&] {
        int shown = 0;
        for (const Ref<kit::EdgeMarkers>& one : screen.object().getAllInChildren<kit::EdgeMarkers>())
            shown += one->isPointing();
        return shown;
    };
    std::vector<Vec3> spots;
    for (const Ref<Waypoint>& point : stalker.patrolPoints) spots.push_back(point->object().position());
    for (const Ref<Object>& spot : house().keySpots) spots.push_back(spot->position());
    const float floor = house().startSpot->position().y;
    int comings = 0, pointedOut = 0, inView = 0, toldBehind = 0, looked = 0;
    for (const Vec3& spot : spots) {
        for (int yaw = 0; yaw < 360; yaw += 60) {
            if (!LevelLife::instance->isPlaying()) {
                game().replay();
                play("wait 0.1");
            }
            // With the key in hand, as one on the way out is.
            if (!player().heldItem) player().equip(*house().mainKey);
            stalker.switchTo(*stalker.idleState);
            player().object().setPosition({spot.x, floor, spot.z});
            player().lookAngles = {0, static_cast<float>(yaw), 0};
            // Foretold for a moment first, as it always is.
            stalker.idleState->idleFor = 0.5f;
            play("wait 0.55");
            ASSERT_NE(stalker.currentState, stalker.idleState.get());
            ++comings;
            float filled = 0;
            for (float waited = 0; waited < 2.5f && LevelLife::instance->isPlaying(); waited += 0.1f) {
                if (stalker.currentState == stalker.idleState.get()) break;
                const std::string where = fmt::format("coming {} at {}, {} facing {}, {} s on", comings, spot.x, spot.z,
                                                      player().lookAngles.y, waited);
                const bool isShown = markers.isPointing(), isSeen = isPlainlyInView();
                const std::string line = screen.warningStrip->isActiveInTree() ? screen.warning->text : "";
                // Through the first chase, the rings' meaning stands in the line's stead behind the back.
                const bool isBehind =
                    line.starts_with("KEEP IT BEHIND YOU") || screen.ringsLesson->object().isActiveInTree();
                pointedOut += isShown;
                inView += isSeen;
                toldBehind += isBehind;
                // All but within its grab, where no turn away comes in time, the line says how near it is.
                const bool isTooClose = line.starts_with("IT'S TOO CLOSE!");
                EXPECT_TRUE(isShown || isSeen || isBehind || isTooClose) << where << ": " << line;
                EXPECT_LE(arrowsShown(), 1) << where;
                EXPECT_FALSE(isShown && screen.isStalkerInSight()) << where << ": an arrow beside it in view";
                if (isBehind && isShown) {
                    EXPECT_EQ(stalkerArrowSide(), "BEHIND")
                        << where << ": the line says behind, and an arrow points elsewhere";
                }
                // The side the arrow names is the side the line names, and the line never asks to turn to it.
                // Its first word, before what it says of its look.
                if (const std::string side = stalkerArrowWords().substr(0, stalkerArrowWords().find(':'));
                    isShown && (side == "LEFT" || side == "RIGHT")) {
                    const std::string other = side == "LEFT" ? "RIGHT" : "LEFT";
                    EXPECT_EQ(line.find("TURN " + side), std::string::npos) << where << ": " << line;
                    EXPECT_EQ(line.find("THE " + other), std::string::npos) << where << ": " << line;
                    EXPECT_EQ(line.find("YOUR " + other), std::string::npos) << where << ": " << line;
                }
                const bool isFilling =
                    screen.lookMeter->object().isActiveInTree() && screen.lookFill->fillAmount > filled;
                if (isFilling) {
                    ++looked;
                    EXPECT_TRUE(line.starts_with("IT SEES YOU") || isTooClose)
                        << where << ": the eye fills under " << line;
                }
                filled = screen.lookMeter->object().isActiveInTree() ? screen.lookFill->fillAmount : 0;
                play("wait 0.1");
                // The player turns about as a newcomer does, looking for it.
                if (player().isTurningBlocked) continue;
                player().lookAngles.y += 35;
            }
        }
    }
    EXPECT_GT(comings, 20);
    EXPECT_GT(pointedOut, 0);
    EXPECT_GT(inView, 0);
    EXPECT_GT(toldBehind, 0);
    EXPECT_GT(looked, 0);
}

// Every line low in the view stands whole on the screen and clear of the stick and the buttons, wherever the thumb has
// put the stick down: moved right off a stick held in the middle, the longest ran off the screen's right edge.
TEST_F(HouseEscape, EveryLineStandsWholeOnTheScreenClearOfTheStickAndTheButtons) {
    open();
    expectEveryLineWholeBesideTheStick();
}

TEST_F(HouseEscape, EveryLineStandsWholeOnTheScreenClearOfTheStickAndTheButtonsOnATallScreen) {
    play(R"(device {"screen":[1080,1920]})");
    open();
    expectEveryLineWholeBesideTheStick();
}

// While the stalker is coming and while it looks at the player, one line says what to do, and where no wardrobe is
// within reach it sends the player to one, clear of the stick, wherever it has moved to keep off the key and the dot.
TEST_F(HouseEscape, TheDangersOneLineSendsThePlayerToAWardrobe) {
    open();
    // Its first coming is told in the guide box; the line tells the later ones.
    hearTheStalkersLesson();
    PlayScreen& screen = playScreen();
    Stalker& stalker = *game().agent;
    const Vec3 key = house().mainKey->object().position();
    int sent = 0;
    for (const bool isBackTurned : {false, true}) {
        for (const float distance : {1.2f, 2.0f, 3.5f}) {
            for (float pitch = -20; pitch <= 70; pitch += 5) {
                standOffTheKey(distance);
                face(key);
                player().lookAngles.x = pitch;
                if (isBackTurned) {
                    const Vec3 ahead = flatAhead();
                    stalker.showUp(player().object().position() - ahead * 5.0f);
                    stalker.pathAgent->setEnabled(false);
                    stalker.object().setEuler({0, player().lookAngles.y, 0});
                    stalker.switchTo(*stalker.chaseState);
                    stalker.chaseState->untilGone = 100;
                } else {
                    stalker.switchTo(*stalker.idleState);
                    stalker.idleState->idleFor = PlayScreen::kWarnSeconds - 1;
                }
                play("wait 0.1");
                // Through the first chase, where the line would only say to keep the back to it, the rings' meaning
                // says so in its place.
                if (screen.ringsLesson->object().isActiveInTree()) continue;
                ASSERT_TRUE(screen.warningStrip->isActiveInTree()) << distance << " m off, pitch " << pitch;
                EXPECT_TRUE(isClearOfTheStick(*screen.warningStrip)) << screen.warning->text;
                EXPECT_GE(screen.warningStrip->get<ui::Box>()->screenRect().min.y, 0) << "the line went off the screen";
                if (!screen.isSendingToWardrobe()) continue;
                ++sent;
                EXPECT_NE(screen.warning->text.find("WARDROBE"), std::string::npos)
                    << distance << " m off, pitch " << pitch << ": " << screen.warning->text;
            }
        }
    }
    EXPECT_GT(sent, 10) << "the line hardly sent the player to a wardrobe";
}

// Come up a few steps off the player who stands still, the stalker gathers speed out of its cloud: it is seen coming
// for more than a second before it is at them.
TEST_F(HouseEscape, TheStalkerComesUpAFewStepsOffAndIsSeenComingBeforeItIsThere) {
    open(2);
    Stalker& stalker = *game().agent;
    const Vec3 point = stalker.patrolPoints.front()->object().position();
    const Vec3 start = house().startSpot->position();
    // Three steps from the waypoint, on the way to the start, so that it is the nearest.
    player().object().setPosition(Vec3(point.x, start.y, point.z) +
                                  maths::normalised(maths::flat(start - point)) * 3.0f);
    play("wait 0.1");
    stalker.idleState->idleFor = 0.02f;
    float comingFor = 0;
    for (; comingFor < 5 && LevelLife::instance->isPlaying(); comingFor += 0.05f) play("wait 0.05");
    EXPECT_FALSE(LevelLife::instance->isPlaying()) << "it never reached the player";
    EXPECT_GT(comingFor, 1.0f) << "at the player as soon as it came";
}

// With the key in hand, no sign at the edge (the stalker's, the way on's or a wardrobe's) nor its words stands over
// the key as it is drawn, whichever way the player turns, while the house is quiet and while the stalker is coming.
TEST_F(HouseEscape, NoSignStandsOverTheKeyInTheHand) {
    open();
    const PlayScreen& screen = playScreen();
    Stalker& stalker = *game().agent;
    player().equip(*house().mainKey);
    const auto keyDrawn = [&] {
        std::optional<Rect> drawn;
        for (const Ref<MeshRenderer>& part : house().mainKey->object().getAllInChildren<MeshRenderer>()) {
            const Bounds bounds = part->bounds();
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 at((corner & 1) ? bounds.max.x : bounds.min.x, (corner & 2) ? bounds.max.y : bounds.min.y,
                              (corner & 4) ? bounds.max.z : bounds.min.z);
                const Vec2 seen(Camera::main()->worldToScreen(at));
                drawn = drawn ? Rect{glm::min(drawn->min, seen), glm::max(drawn->max, seen)} : Rect{seen, seen};
            }
        }
        return *drawn;
    };
    int signs = 0;
    for (const bool isComing : {false, true}) {
        for (const Vec3& spot : {house().startSpot->position(), house().mainKey->object().position()}) {
            for (int yaw = 0; yaw < 360; yaw += 20) {
                stalker.idleState->idleFor = isComing ? PlayScreen::kWarnSeconds - 1 : 100;
                player().object().setPosition({spot.x, house().startSpot->position().y, spot.z});
                player().lookAngles = {0, static_cast<float>(yaw), 0};
                play("wait 0.15");
                const Rect key = keyDrawn();
                for (const Ref<kit::EdgeMarkers>& markers : screen.object().getAllInChildren<kit::EdgeMarkers>()) {
                    for (std::size_t i = 0; i < markers->arrows.size(); ++i) {
                        if (!markers->arrows[i]->object().isActiveInTree()) continue;
                        ++signs;
                        const std::string where =
                            fmt::format("{} at {}{}", markers->object().name, yaw, isComing ? ", coming" : "");
                        EXPECT_FALSE(markers->arrows[i]->screenRect().overlaps(key)) << where;
                        const Ref<ui::Label>& words = markers->captions()[i];
                        if (words && words->object().isActiveInTree()) {
                            // The words as drawn, within their box.
                            const Rect box = words->object().get<ui::Box>()->screenRect();
                            const float half = std::min(words->preferredSize().x, box.size().x) / 2;
                            const Rect drawn{{box.centre().x - half, box.min.y}, {box.centre().x + half, box.max.y}};
                            EXPECT_FALSE(drawn.overlaps(key)) << where << ": " << words->text;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(signs, 10);
}

// Turned slowly on the spot along the walk, with the key to find and in hand, the way's sign stands on the side that
// the way lies on, but where it holds its side about straight ahead or, for as long as it says TURN BACK, behind: it
// never jumps to the other edge nearer the line than that, where it jumped 20 degrees past behind, and then under the
// same TURN BACK 35 degrees past it, and with the key in hand, a way behind on the right was signed from the left edge
// and jumped to the right under the same TURN BACK.
TEST_F(HouseEscape, TheWaysSignHoldsItsSideUntilTheWayIsWellOverTheLine) {
    open();
    game().agent->idleState->idleFor = 1000;
    const float width = funfair::Screen::size().x;
    int signs = 0, flips = 0;
    for (const bool isKeyHeld : {false, true}) {
        if (isKeyHeld) player().equip(*house().mainKey);
        play("wait 0.1");
        const float height = player().object().position().y;
        for (const Vec3& stand : standsAlongTheWalk()) {
            for (const float turn : {3.0f, -3.0f}) {
                player().object().setPosition({stand.x, height, stand.z});
                player().lookAngles = {0, 0, 0};
                play("wait 0.3");
                float lastSide = 0;
                std::string lastWords;
                for (int step = 0; step < 130; ++step) {
                    player().lookAngles.y += turn;
                    play("wait 0.02");
                    float side = 0;
                    std::string words;
                    const kit::EdgeMarkers& sign = wayArrows();
                    for (std::size_t index = 0; index < sign.arrows.size(); ++index) {
                        if (!sign.arrows[index]->object().isActiveInTree()) continue;
                        side = sign.arrows[index]->screenRect().centre().x < width / 2 ? -1 : 1;
                        const Rect stick = player().joystick->background->screenRect();
                        EXPECT_TRUE(sign.arrows[index]->screenRect().intersection(stick).isEmpty())
                            << "the sign's arrow on the stick";
                        if (index < sign.captions().size() && sign.captions()[index]) {
                            words = sign.captions()[index]->text;
                            EXPECT_TRUE(sign.captions()[index]
                                            ->object()
                                            .get<ui::Box>()
                                            ->screenRect()
                                            .intersection(stick)
                                            .isEmpty())
                                << "the sign's words on the stick";
                        }
                    }
                    // Through a turn, TURN BACK stays on the edge where it was first said.
                    if (lastSide != 0 && side != 0 && words.ends_with("TURN BACK") && lastWords == words) {
                        EXPECT_EQ(side, lastSide) << "TURN BACK moved to the other edge at " << stand.x << ", "
                                                  << stand.z << (isKeyHeld ? ", key in hand" : "");
                    }
                    lastWords = words;
                    const Vec3 eye = player().yawPivot->position();
                    const std::optional<Vec3> next = WayTrail::instance->nextPoint(eye);
                    if (side == 0 || !next) {
                        lastSide = side;
                        continue;
                    }
                    const Vec3 ahead = maths::normalised(maths::flat(player().eyeCamera->forward()));
                    const Vec3 right = flatRight();
                    const Vec3 to = maths::flat(*next - eye);
                    const float off = glm::degrees(std::atan2(glm::dot(to, right), glm::dot(to, ahead)));
                    const std::string where =
                        fmt::format("{}, at ({:.1f}, {:.1f}), the way {:.0f} degrees off",
                                    isKeyHeld ? "key in hand" : "key to find", stand.x, stand.z, off);
                    ++signs;
                    // Outside the holds about the line ahead and behind, with a step's slack, the sign is on its side.
                    if (std::abs(off) > 23 && std::abs(off) < 97) {
                        EXPECT_EQ(side, off < 0 ? -1.0f : 1.0f) << where << ": the sign is on the other edge";
                    }
                    if (lastSide != 0 && side != lastSide) {
                        ++flips;
                        // Only once the way is well over the line: 20 past ahead, and behind once it is no longer
                        // behind.
                        EXPECT_TRUE(std::abs(off) >= 17 && std::abs(off) <= 103) << where << ": it jumped edges";
                    }
                    lastSide = side;
                }
            }
        }
    }
    EXPECT_GT(signs, 100);
    EXPECT_GT(flips, 0) << "the sign never came round to the other edge";
}

// Walking slowly up along the sofa's end and back down it, with the key to find in the bedroom, the way goes round
// the sofa by one end or the other, as the nearer; once it has swapped ends it holds to the new one for more than a
// step back: where the ways round were about as long, a step to and fro swapped the way's next turn, and the sign
// with it, from one end of the sofa to the other and back.
TEST_F(HouseEscape, TheWayRoundTheSofaHoldsItsEndThroughAStepBack) {
    open();
    game().agent->idleState->idleFor = 1000;
    const Ref<Object> sofa = house().object().findBelow("Sofa");
    ASSERT_TRUE(sofa);
    const Vec3 middle = sofa->position();
    const float height = player().object().position().y;
    constexpr float kBeyondTheEnd = 2.75f, kStep = 0.1f;
    // Where along the end, going up and coming back down, the way swapped from one end's side to the other's.
    std::vector<float> swaps;
    std::optional<bool> wasAbove;
    const auto walkTo = [&](float along) {
        player().object().setPosition({middle.x + kBeyondTheEnd, height, middle.z + along});
        player().lookAngles = {0, 0, 0};
        play("wait 0.03");
        const std::optional<Vec3> next = WayTrail::instance->nextPoint(player().yawPivot->position());
        ASSERT_TRUE(next);
        const bool isAbove = next->z > middle.z;
        if (wasAbove && isAbove != *wasAbove) swaps.push_back(along);
        wasAbove = isAbove;
    };
    for (float along = -1.8f; along <= 1.8f; along += kStep) walkTo(along);
    for (float along = 1.8f; along >= -1.8f; along -= kStep) walkTo(along);
    ASSERT_EQ(swaps.size(), 2u) << "the way did not go round the sofa by each end in turn";
    EXPECT_GT(swaps[0] - swaps[1], 0.5f) << "the way swapped back a step after it swapped";
}

// Wherever the body stands in the house, in its rooms and doorways, and whichever way it faces, no wall, post or
// piece of furniture so near the eye fills a great part of the view: a wall seen reads as a wall, with the room round
// it, where beside a wardrobe, a fridge or a doorway's side half the screen was one flat colour.
TEST_F(HouseEscape, NothingNearTheEyeFillsMuchOfTheViewAnywhereInTheHouse) {
    // What it walks is the house's shape and the eye's place in it, the same in every build; under the address
    // sanitizer its thousands of spots and turns took ten minutes.
    if (kUnderAddressSanitizer) GTEST_SKIP() << "the house's shape, walked in the plain build";
    open();
    game().agent->idleState->idleFor = 100000;
    const float floor = house().startSpot->position().y;
    const QueryFilter solid = solidToTheEye();
    // Nearer than this, what is seen shows nothing round it: the screen is a grid of points, and no more than this
    // share of them may meet something so near.
    constexpr float kNear = 1.2f;
    constexpr float kMostNear = 0.4f;
    constexpr int kAcross = 16, kDown = 9;
    float worst = 0;
    std::string where;
    for (float x = -14.6f; x < 15; x += 0.5f) {
        for (float z = -12.1f; z < 12.5f; z += 0.5f) {
            const bool isInDoorway = std::ranges::any_of(all<Door>(), [&](const Door* door) {
                return glm::distance(maths::flat(door->object().position()), Vec3(x, 0, z)) < 1.4f;
            });
            if (!roomAt({x, 0, z}) && !isInDoorway) continue;
            // Only where the body fits.
            const float radius = player().controller->radius() + 0.01f;
            if (std::ranges::any_of(std::array{0.6f, 1.3f}, [&](float up) {
                    return !physics::overlapSphere({x, floor + up, z}, radius, solid).empty();
                }))
                continue;
            for (int turn = 0; turn < 16; ++turn) {
                player().object().setPosition({x, floor, z});
                player().lookAngles = {0, 22.5f * static_cast<float>(turn), 0};
                play("wait 0.3");
                const Camera& eye = *player().eyeCamera->get<Camera>();
                int near = 0;
                for (int i = 0; i <= kAcross; ++i) {
                    for (int j = 0; j <= kDown; ++j) {
                        const Ray ray =
                            eye.viewportPointToRay({static_cast<float>(i) / kAcross, static_cast<float>(j) / kDown});
                        if (physics::raycast(ray, kNear, solid)) ++near;
                    }
                }
                const float share = static_cast<float>(near) / ((kAcross + 1) * (kDown + 1));
                if (share > worst) {
                    worst = share;
                    where = fmt::format("({:.1f}, {:.1f}) facing {}", x, z, 22.5f * static_cast<float>(turn));
                }
            }
        }
    }
    EXPECT_LT(worst, kMostNear) << "at " << where;
}

/// Where a thing of the screen is drawn: its pictures and words that show, as one box; none while nothing shows.
std::optional<Rect> shownRectOf(const Object& thing) {
    if (!thing.isActiveInTree()) return {};
    std::optional<Rect> drawn;
    for (const Ref<ui::Box>& part : thing.getAllInChildren<ui::Box>()) {
        if (!part->object().get<ui::Image>() && !part->object().get<ui::Label>()) continue;
        const Rect one = part->screenRect();
        if (one.isEmpty()) continue;
        drawn = drawn ? Rect{glm::min(drawn->min, one.min), glm::max(drawn->max, one.max)} : one;
    }
    return drawn;
}

// On the first play the ribbon of the round, the lessons and the signs come one after another: from the first frame
// of play on, no two of them stand over each other, one hand shows at a time, and none lies over the key's card.
// Beside the guide box, whose lines keep their own times, the screen says one thing at a time, in this order: the
// round and the key's room, over the waking, then what the thumbs do, what the dot is for, and only then the way, by
// its card, its sign or a line pointing out the key.
TEST_F(HouseEscape, TheFirstPlaysLessonsComeOneAtATime) {
    play("set is_show_rate int 1; level houseescape 1; boot; open houseescape; wait 0.4");
    PlayScreen& screen = playScreen();
    std::set<std::string> seen;
    const std::map<std::string, std::string> voiceOf{{"the thumbs' line", "thumbs"},
                                                     {"the walking hand", "thumbs"},
                                                     {"the looking hand", "thumbs"},
                                                     {"the round's ribbon", "round"},
                                                     {"the key's room", "round"},
                                                     {"the dot's line", "dot"},
                                                     {"the key's card", "way"},
                                                     {"a sign", "way"},
                                                     {"the line", "way"}};
    std::vector<std::string> voices;
    for (float waited = 0; waited < 19; waited += 0.1f) {
        play("wait 0.1");
        std::vector<std::pair<std::string, Rect>> shown;
        const auto add = [&](const std::string& name, const Object* thing) {
            if (!thing) return;
            if (const std::optional<Rect> drawn = shownRectOf(*thing)) {
                shown.emplace_back(name, *drawn);
                seen.insert(name);
            }
        };
        add("the guide box", &screen.narrator->object());
        add("the round's ribbon", screen.roundLine->object().parent().get());
        add("the key's room", &screen.keyRoomLine->object());
        add("the thumbs' line", &screen.tutorial->getInChildren<ui::Label>()->object());
        add("the dot's line", screen.dotLesson.get());
        // The stick's hand, and the look's.
        int hand = 0;
        for (const Ref<ui::Box>& part : screen.tutorial->getAllInChildren<ui::Box>(Search::IncludeInactive)) {
            if (part->object().name == "Hand")
                add(hand++ == 0 ? "the walking hand" : "the looking hand", &part->object());
        }
        add("the key's place", screen.keyWanted.get());
        add("the key's card", screen.route.get());
        add("the line", screen.warningStrip.get());
        for (const Ref<kit::EdgeMarkers>& signs : screen.object().getAllInChildren<kit::EdgeMarkers>()) {
            for (const Ref<ui::Box>& arrow : signs->arrows) add("a sign", &arrow->object());
        }
        const bool isStickShown = screen.joystick->background->object().isActiveInTree();
        if (isStickShown) shown.emplace_back("the stick", screen.joystick->background->screenRect());
        const auto isShown = [&](std::string_view name) {
            return std::ranges::any_of(shown, [&](const auto& one) { return one.first == name; });
        };
        EXPECT_FALSE(isShown("the walking hand") && isShown("the looking hand")) << "both hands at " << waited;
        std::set<std::string> speaking;
        for (const auto& [name, at] : shown) {
            if (const auto voice = voiceOf.find(name); voice != voiceOf.end()) speaking.insert(voice->second);
        }
        EXPECT_LE(speaking.size(), 1U) << *speaking.begin() << " and " << *speaking.rbegin() << " at " << waited;
        for (const std::string& voice : speaking) {
            if (std::ranges::find(voices, voice) == voices.end()) voices.push_back(voice);
        }
        for (std::size_t one = 0; one < shown.size(); ++one) {
            for (std::size_t other = one + 1; other < shown.size(); ++other) {
                const auto& [a, aAt] = shown[one];
                const auto& [b, bAt] = shown[other];
                // The walking hand shows the stick pushed: it is over the stick as it should be.
                if ((a == "the walking hand" && b == "the stick") || (a == "the stick" && b == "the walking hand"))
                    continue;
                // The key's card stands under the key's place, as one.
                if ((a == "the key's place" && b == "the key's card") ||
                    (a == "the key's card" && b == "the key's place"))
                    continue;
                EXPECT_FALSE(aAt.overlaps(bAt)) << a << " over " << b << " at " << waited << " s of play";
            }
        }
    }
    for (const char* name : {"the guide box", "the round's ribbon", "the key's room", "the thumbs' line",
                             "the dot's line", "the walking hand", "the looking hand", "the key's card", "a sign"})
        EXPECT_TRUE(seen.contains(name)) << name << " never showed";
    EXPECT_EQ(voices, (std::vector<std::string>{"round", "thumbs", "dot", "way"}));
}

// Walked up onto the key with the view level, the key stays in the view for as long as PICK UP offers it: the eye
// tips down to it, where it had slipped below the view's bottom edge with the button still up.
TEST_F(HouseEscape, TheKeyStaysInViewWhileItIsOffered) {
    open();
    game().agent->idleState->idleFor = 100;
    const Camera& eye = *player().eyeCamera->get<Camera>();
    const Vec2 size = funfair::Screen::size();
    const auto* key = dynamic_cast<const Key*>(house().mainKey.get());
    ASSERT_TRUE(key && key->shape);
    int offered = 0;
    for (float distance = 1.7f; distance >= 0.2f; distance -= 0.25f) {
        standOffTheKey(distance);
        face(house().mainKey->object().position());
        player().lookAngles.x = 0;
        play("wait 1");
        if (!player().pickUpControl->object().isActive()) continue;
        ++offered;
        const std::optional<Rect> drawn = screenRectOf(*key->shape, eye, true);
        EXPECT_TRUE(drawn && !drawn->intersection(Rect{Vec2(0), size}).isEmpty())
            << "offered out of view, " << distance << " m off";
    }
    EXPECT_GT(offered, 2);
}

// A line on the key holds its place while the key and the view hold still: looked at from across the room, with the
// key about where the line stands, the line stays put from frame to frame, wherever it went to keep off the key.
TEST_F(HouseEscape, TheKeysLineHoldsItsPlaceWhileTheKeyHoldsStill) {
    open();
    play("set ax_tutorial int 1");
    game().agent->idleState->idleFor = 100;
    const PlayScreen& screen = playScreen();
    int held = 0;
    for (const float distance : {2.5f, 3.5f, 5.0f}) {
        for (const float turn : {-25.0f, -12.0f, 0.0f, 12.0f, 25.0f}) {
            for (const float pitch : {5.0f, 15.0f, 25.0f}) {
                standOffTheKey(distance);
                face(house().mainKey->object().position());
                player().lookAngles.x = pitch;
                player().lookAngles.y += turn;
                play("wait 2.5");
                if (!screen.warningStrip->isActive()) continue;
                const std::string said = screen.warning->text;
                if (said.find("KEY") == std::string::npos) continue;
                ++held;
                const Vec2 at = screen.warningStrip->get<ui::Box>()->anchoredPosition();
                for (int frame = 0; frame < 40; ++frame) {
                    play("wait 0.05");
                    if (!screen.warningStrip->isActive() || screen.warning->text != said) break;
                    const Vec2 now = screen.warningStrip->get<ui::Box>()->anchoredPosition();
                    EXPECT_LT(glm::distance(now, at), 2.0f)
                        << said << " moved, " << distance << " m off, turned " << turn << ", pitched " << pitch;
                }
            }
        }
    }
    EXPECT_GT(held, 5);
}

// Walked with the stick from every room's middle at every heading, into and round the furniture, walls and corners
// in the way, the view moves at about a walk's pace: the eye, drawn back or stood off what it comes near, glides there
// rather than springing a metre or two in a moment, which was seen as being shoved or carried off.
TEST_F(HouseEscape, WalkingIntoAndRoundTheFurnitureNeverShovesTheView) {
    open();
    game().agent->idleState->idleFor = 1000;
    // The body's own walk, with its settling on the floor, and the eye's glide together, with room to spare: the
    // eye's spring took the view well past this.
    const float most = 3 * player().walkSpeed;
    constexpr float kLook = 0.05f;
    float fastest = 0;
    std::string where;
    pushFromEveryRoom(0.5f, [&](const Push& push) {
        for (int step = 0; step < 60; ++step) {
            const Vec3 was = player().eyeCamera->position();
            play(fmt::format("wait {}", kLook));
            const float speed = glm::length(maths::flat(player().eyeCamera->position() - was)) / kLook;
            if (speed > fastest) {
                fastest = speed;
                where = fmt::format("from ({:.1f}, {:.1f}) heading {}, stick {}, {:.2f} s on", push.from.x, push.from.z,
                                    push.bearing, push.aside, step * kLook);
            }
        }
    });
    EXPECT_LT(fastest, most) << "the view sprang at " << where;
}

// Walked into every doorway, shut or open, from either side, square and at a slant, at its middle and pressed into
// either post and the wall beside it: no face of a wall, a post or a leaf comes within the near plane's corners of the
// eye, and some way past them, where it would be cut open and show the room behind or fill the view with one colour.
TEST_F(HouseEscape, NoWallComesNearTheEyesNearPlaneInAnyDoorway) {
    open();
    game().agent->idleState->idleFor = 1000;
    const float floor = house().startSpot->position().y;
    const Camera& eye = *player().eyeCamera->get<Camera>();
    const QueryFilter solid = solidToTheEye();
    // From the eye to a corner of its near plane, and room beyond that.
    const float halfHeight = std::tan(glm::radians(eye.fieldOfView / 2)) * eye.nearClip;
    const float corner = glm::length(Vec3(halfHeight * eye.aspect(), halfHeight, eye.nearClip));
    constexpr float kMargin = 0.3f;
    std::vector<Door*> doors = all<Door>();
    std::erase_if(doors, [](Door* door) { return dynamic_cast<VictoryDoor*>(door) != nullptr; });
    int looks = 0;
    for (Door* door : doors) {
        const Object& frame = door->object();
        for (const bool isOpen : {false, true}) {
            for (const float from : {-1.0f, 1.0f}) {
                for (const float side : {-1.3f, -0.9f, 0.0f, 0.9f, 1.3f}) {
                    for (const float slant : {-40.0f, 0.0f, 40.0f}) {
                        if (isOpen) {
                            openFrom(*door, from);
                        } else {
                            door->resetState();
                        }
                        const Vec3 across = maths::flat(frame.forward()) * -from;
                        const Vec3 way = glm::angleAxis(glm::radians(slant), Vec3(0, 1, 0)) * across;
                        const Vec3 start = frame.toWorld({side, 0, 0}) - way * 1.5f;
                        // Only from where the body fits, clear of the walls and furniture.
                        const float radius = player().controller->radius() + 0.01f;
                        if (std::ranges::any_of(std::array{0.6f, 1.3f}, [&](float up) {
                                return !physics::overlapSphere({start.x, floor + up, start.z}, radius, solid).empty();
                            }))
                            continue;
                        player().object().setPosition({start.x, floor, start.z});
                        player().lookAngles = {0, glm::degrees(std::atan2(way.x, way.z)), 0};
                        play("wait 0.3; press 2 320 300");
                        for (int step = 0; step < 30; ++step) {
                            play("move 2 320 420; wait 0.05");
                            ++looks;
                            const bool isCut =
                                !physics::overlapSphere(eye.object().position(), corner + kMargin, solid).empty();
                            EXPECT_FALSE(isCut)
                                << fmt::format("the door at ({}, {}) {}: from {}, by {} at {} degrees, {:.2f} s on",
                                               frame.position().x, frame.position().z, isOpen ? "open" : "shut", from,
                                               side, slant, step * 0.05f);
                            if (isCut) return;
                        }
                        play("release 2; wait 0.05");
                        ASSERT_TRUE(LevelLife::instance->isPlaying());
                    }
                }
            }
        }
    }
    EXPECT_GT(looks, 1000);
}

// Before each door, from either side, the view turned so that the plaque over it passes under the route card and the
// key's place in the top right: whether the plaque read from there shows under either or not, that one stays whole,
// words and all, drawn over the house as the HUD is.
TEST_F(HouseEscape, TheRouteCardAndTheKeysPlaceStayWholeWhileADoorsPlaqueShowsUnderThem) {
    open();
    game().agent->idleState->idleFor = 1000;
    const float floor = house().startSpot->position().y;
    const Ref<Camera> eye = Camera::main();
    std::vector<Door*> doors = all<Door>();
    struct Fader {
        std::string_view name;
        Ref<Object> shown;
        Ref<ui::Group> fade;
        /// Its words, which give way with it.
        Ref<Object> words;
        int under = 0, clear = 0;
    };
    PlayScreen& screen = playScreen();
    std::array faders{Fader{"the card", screen.route, screen.route->get<ui::Group>(), screen.goalRoomLine->object()},
                      Fader{"the key's place", screen.keyWanted, screen.keyPlaceFade, {}}};

    for (Door* door : doors) {
        const Object& frame = door->object();
        for (const float from : {-1.0f, 1.0f}) {
            const Vec3 stand = frame.toWorld({0, 0, from * 2.6f});
            player().object().setPosition({stand.x, floor, stand.z});
            face(frame.toWorld({0, 2.2f, 0}));
            const float yaw = player().lookAngles.y;
            for (int turn = -40; turn <= 10; turn += 5) {
                player().lookAngles = {-8, yaw + static_cast<float>(turn), 0};
                play("wait 0.1");
                for (Fader& fader : faders) {
                    ASSERT_TRUE(fader.fade) << fader.name << " never fades";
                    if (!fader.shown->isActiveInTree()) continue;
                    const Rect area = fader.shown->get<ui::Box>()->screenRect();
                    bool isUnder = false;
                    for (const Ref<MeshRenderer>& board : frame.getAllInChildren<MeshRenderer>()) {
                        if (board->object().name != "RoomPlaqueBack" || board->object().localPosition().z * from <= 0)
                            continue;
                        const std::optional<Rect> seen = screenRectOf(board->object(), *eye);
                        isUnder = isUnder || (seen && seen->overlaps(area));
                    }
                    const std::string where = fmt::format("{}, the door at ({}, {}) from {}, turned {}", fader.name,
                                                          frame.position().x, frame.position().z, from, turn);
                    ++(isUnder ? fader.under : fader.clear);
                    EXPECT_EQ(fader.fade->alpha, 1.0f) << where << (isUnder ? ": gave way to the plaque" : ": faded");
                    if (fader.words) {
                        EXPECT_GT(drawnAlpha(*fader.words), 0.999f) << where << ": its words";
                    }
                }
            }
        }
    }
    for (const Fader& fader : faders) {
        EXPECT_GT(fader.under, 5) << fader.name;
        EXPECT_GT(fader.clear, 5) << fader.name;
    }
}

// A chase speaks with one voice at a time, as the priority in one place names it: while its look counts, IT SEES YOU,
// by the eye over the dot; otherwise where it is, with the ring of its leaving only
// with the back to it; never the two rings at once. At the way out with the key the task waits in the corner's card
// rather than take the line. Nothing of it stands over another, nor over the exit aimed at.
TEST_F(HouseEscape, AChaseSpeaksWithOneVoiceAtATime) {
    play("set ax_tutorial int 1");
    open();
    PlayScreen& screen = playScreen();
    const kit::EdgeMarkers& arrows = stalkerArrows();
    const Vec3 start = house().startSpot->position();
    VictoryDoor& exit = *all<VictoryDoor>().front();
    player().equip(*house().mainKey);
    const auto partsOf = [](const Object& whole) {
        std::vector<Rect> parts;
        if (!whole.isActiveInTree()) return parts;
        for (const Ref<ui::Box>& part : whole.getAllInChildren<ui::Box>()) {
            const Ref<ui::Label> words = part->object().get<ui::Label>();
            if ((part->object().get<ui::Image>() || words) && !(words && words->text.empty()))
                parts.push_back(part->screenRect());
        }
        return parts;
    };
    int seen = 0, where = 0, leaving = 0, aimed = 0;
    for (const bool isAtTheExit : {true, false}) {
        const Vec3 at = isAtTheExit ? exit.object().position() : start;
        player().object().setPosition(isAtTheExit ? Vec3(at.x, start.y, at.z) - exit.object().forward() * 1.3f : at);
        if (isAtTheExit) face(at + Vec3(0, 1.2f, 0));
        play("wait 0.3");
        const Vec3 ahead = flatAhead(), right = flatRight();
        for (const float apart : {3.0f, 8.0f}) {
            for (int bearing = 0; bearing < 360; bearing += 30) {
                const float turn = glm::radians(static_cast<float>(bearing));
                stalkerHeldInAChaseAt((ahead * std::cos(turn) + right * std::sin(turn)) * apart);
                play("wait 0.3");
                for (int frame = 0; frame < 3; ++frame, play("wait 0.05")) {
                    const std::string where_ = fmt::format(
                        "{} {} m off at {} degrees", isAtTheExit ? "at the exit" : "at the start", apart, bearing);
                    const ChaseVoice voice = screen.chaseVoice();
                    ASSERT_NE(voice, ChaseVoice::None) << where_;
                    const bool isLook = screen.lookMeter->object().isActiveInTree();
                    const bool isAway = screen.awayMeter->object().isActiveInTree();
                    EXPECT_FALSE(isLook && isAway) << where_ << ": both rings";
                    EXPECT_TRUE(!isLook || voice == ChaseVoice::Seen) << where_;
                    EXPECT_TRUE(!isAway || voice == ChaseVoice::Where) << where_;
                    const std::string line = screen.warningStrip->isActiveInTree() ? screen.warning->text : "";
                    if (voice == ChaseVoice::Seen) {
                        ++seen;
                        EXPECT_TRUE(line.starts_with("IT SEES") || line.starts_with("IT'S TOO CLOSE"))
                            << where_ << line;
                    } else {
                        ++where;
                        leaving += isAway;
                        EXPECT_FALSE(line.starts_with("IT SEES")) << where_ << ": " << line;
                    }
                    EXPECT_NE(line, "OPEN THE EXIT AND ESCAPE!") << where_;
                    if (isAtTheExit && screen.isEscapeOnOffer()) {
                        EXPECT_EQ(screen.goalRoomLine->text, "OPEN THE EXIT") << where_;
                    }
                    // What shows, each as a whole: none over another, nor over the door aimed at.
                    std::vector<std::pair<std::string, std::vector<Rect>>> shown{
                        {"the look's ring", isLook ? partsOf(screen.lookMeter->object()) : std::vector<Rect>{}},
                        {"the ring of its leaving", isAway ? partsOf(screen.awayMeter->object()) : std::vector<Rect>{}},
                        {"the line", line.empty()
                                         ? std::vector<Rect>{}
                                         : std::vector<Rect>{screen.warningStrip->get<ui::Box>()->screenRect()}},
                    };
                    shown.emplace_back("the arrow", shownPartsOf(arrows));
                    for (std::size_t one = 0; one < shown.size(); ++one) {
                        for (std::size_t other = one + 1; other < shown.size(); ++other) {
                            for (const Rect& a : shown[one].second) {
                                for (const Rect& b : shown[other].second) {
                                    EXPECT_FALSE(a.overlaps(b))
                                        << where_ << ": " << shown[one].first << " over " << shown[other].first;
                                }
                            }
                        }
                    }
                    if (player().lookingAt.get() != &exit.object()) continue;
                    ++aimed;
                    const std::optional<Rect> door = screenRectOf(exit.object(), *Camera::main(), true);
                    ASSERT_TRUE(door);
                    // The line stands in its own row low in the view, where every line is looked for.
                    for (std::size_t one = 0; one + 2 < shown.size(); ++one) {
                        for (const Rect& a : shown[one].second)
                            EXPECT_FALSE(a.overlaps(*door)) << where_ << ": " << shown[one].first << " over the exit";
                    }
                }
                stalkerBackToIdle();
                if (!LevelLife::instance->isPlaying()) FAIL() << "caught";
            }
        }
    }
    EXPECT_GT(seen, 0);
    EXPECT_GT(where, 0);
    EXPECT_GT(leaving, 0);
    EXPECT_GT(aimed, 0);
}

// As a round begins, its first words keep off the house's plaques and the key: turned each way at the start of a
// round, the round's number and the key's room stand apart, over no door's plaque as read; the round's number in the
// corner gives way, words and all, over one; and on a first play, with the key just under the dot, what the dot is for
// keeps off the key.
TEST_F(HouseEscape, ARoundsFirstWordsKeepOffThePlaquesAndTheKey) {
    play("set is_show_rate int 1; level houseescape 1; boot; open houseescape; wait 7");
    PlayScreen& screen = playScreen();
    const auto wordsOf = [](const ui::Label& label) {
        const ui::Box& box = *label.object().get<ui::Box>();
        const Rect local = box.rect();
        const Rect onScreen = box.screenRect();
        const Vec2 scale = onScreen.size() / glm::max(local.size(), Vec2(1e-3f));
        const Rect set = label.textRect();
        return Rect{onScreen.min + (set.min - local.min) * scale, onScreen.min + (set.max - local.min) * scale};
    };
    // The first play's lesson on the dot, with the key lying a little under the dot, nearer and further.
    const Vec3 key = house().mainKey->object().position();
    standOffTheKey(2.0f);
    int lessons = 0;
    float down = 10;
    for (float waited = 0; waited < 20 && (lessons == 0 || screen.dotLesson->isActiveInTree()); waited += 0.1f) {
        face(key);
        player().lookAngles.x = down;
        play("wait 0.1");
        if (!screen.dotLesson->isActiveInTree()) continue;
        ++lessons;
        down = down >= 40 ? 10 : down + 3;
        const auto* shaped = dynamic_cast<Key*>(house().mainKey.get());
        ASSERT_TRUE(shaped && shaped->shape);
        const std::optional<Rect> drawn = screenRectOf(*shaped->shape, *Camera::main(), true);
        ASSERT_TRUE(drawn);
        EXPECT_FALSE(screen.dotLesson->get<ui::Box>()->screenRect().overlaps(*drawn))
            << "the dot's lesson on the key, looking down " << down;
    }
    EXPECT_GT(lessons, 5);
    int titles = 0;
    for (int bearing = 0; bearing < 360; bearing += 30) {
        game().replay();
        player().lookAngles = {0, static_cast<float>(bearing), 0};
        for (float at = 0; at < PlayScreen::kRoundTitleSeconds; at += 0.2f) {
            play("wait 0.2");
            if (!screen.roundTitle->object().isActiveInTree() || screen.roundTitle->alpha < 0.5f) continue;
            ++titles;
            const Rect ribbon = screen.roundLine->object().get<ui::Box>()->screenRect();
            const Rect line = wordsOf(*screen.keyRoomLine);
            EXPECT_FALSE(ribbon.overlaps(line)) << bearing << " degrees";
            EXPECT_FALSE(screen.isOverAPlaque(ribbon)) << bearing << " degrees: " << screen.roundLine->text;
            EXPECT_FALSE(screen.isOverAPlaque(line)) << bearing << " degrees: " << screen.keyRoomLine->text;
        }
    }
    EXPECT_GT(titles, 20);
    // Before each door, turned so that its plaque comes up into the top right corner: the round's pill stays whole
    // there, drawn over it as the HUD is.
    const float floor = house().startSpot->position().y;
    int overPlaque = 0;
    for (Door* door : all<Door>()) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 at = door->object().position();
            player().object().setPosition(Vec3(at.x, floor, at.z) + door->object().forward() * (side * 2.0f));
            for (const float turn : {-30.0f, -20.0f, -10.0f}) {
                for (const float pitch : {10.0f, 20.0f, 30.0f}) {
                    face(at + Vec3(0, 1.2f, 0));
                    player().lookAngles += Vec3(-pitch, turn, 0);
                    play("wait 0.1");
                    const Ref<Object> pill = screen.roundCorner->object().parent();
                    if (!screen.isOverAPlaque(pill->get<ui::Box>()->screenRect())) continue;
                    ++overPlaque;
                    EXPECT_EQ(pill->get<ui::Group>()->alpha, 1.0f)
                        << door->object().name << " side " << side << ": the round's pill gave way to its plaque";
                    EXPECT_GT(drawnAlpha(screen.roundCorner->object()), 0.999f)
                        << door->object().name << " side " << side << ": the round's words gave way to its plaque";
                }
            }
        }
    }
    EXPECT_GT(overPlaque, 0);
}

// A button's word is drawn as a part of it, and a thumb that comes down on OPEN's word, or DROP's, presses it: the
// word alone once passed the touch to the view under it, which turned by the finger's wobble and lost the door.
TEST_F(HouseEscape, APressOnAButtonsWordUnderItPressesIt) {
    open();
    Door& door = standBeforeTheNearestDoorWithTheKey();
    const float yaw = player().lookAngles.y;
    for (const Ref<CaptionedButton>& button : {player().useControl, player().pickUpControl}) {
        ASSERT_TRUE(button->object().isActive()) << button->text->text;
        const Vec2 word = button->text->object().get<ui::Box>()->screenRect().centre();
        ASSERT_FALSE(button->box().screenRect().contains(word)) << "the word stands under its button";
        // As a finger taps: down, a small wobble, up.
        play(fmt::format("press 1 {} {}; wait 0.05; move 1 {} {}; wait 0.05; release 1; wait 0.2", word.x, word.y,
                         word.x + 6, word.y + 4));
        EXPECT_NEAR(player().lookAngles.y, yaw, 0.01f) << button->text->text << ": the view turned";
    }
    EXPECT_TRUE(door.isOpen) << "OPEN's word did not open the door";
    EXPECT_FALSE(player().heldItem) << "DROP's word kept the key";
}
// From everywhere in the house, to the key at each of its places and with it in hand to the way out, the walk that
// the marks lie on keeps the body clear of every piece of furniture it goes round: along the armchair set across the
// living room's corner, the marks ran into its side, and one who walked along them stuck on it.
TEST_F(HouseEscape, TheWayGoesRoundTheFurnitureWithRoomForTheBody) {
    open();
    game().agent->idleState->idleFor = 100000;
    const float floor = house().startSpot->position().y;
    const QueryFilter solid =
        QueryFilter(~LayerMask{Layer("Player"), Layer("Item"), Layer("Stalker"), Layer("Door"), Layer("Exit")})
            .solidOnly();
    // The body, and a little more, that the marks under it keep off what the walk goes round.
    const float radius = player().controller->radius() + 0.1f;
    int walks = 0;
    const auto clearFromEverywhere = [&](const std::string& goal) {
        for (float x = -14.5f; x <= 14.5f; x += 1) {
            for (float z = -11.5f; z <= 11.5f; z += 1) {
                const std::optional<Vec3> walkable = navigation::nearestPoint({x, floor, z}, 0.3f);
                if (!walkable || maths::flatDistance(*walkable, {x, floor, z}) > 0.2f) continue;
                if (!physics::overlapSphere({x, floor + 0.5f, z}, radius, solid).empty()) continue;
                player().object().setPosition({x, floor, z});
                play("wait 0.02");
                const std::vector<Vec3> walk = WayTrail::instance->walk();
                if (walk.size() < 2) continue;
                ++walks;
                // From the second turn on: the first leg sets off from wherever the player stands, by what they
                // stand next to.
                for (std::size_t corner = 2; corner < walk.size(); ++corner) {
                    const Vec3 a = walk[corner - 1], b = walk[corner];
                    const float length = maths::flatDistance(a, b);
                    for (float along = 0; along <= length; along += 0.1f) {
                        const Vec3 at = glm::mix(a, b, length > 0 ? along / length : 0);
                        const auto touched = physics::overlapSphere({at.x, floor + 0.5f, at.z}, radius, solid);
                        // A walk round a wall's end slides past its corner; what it must keep off is the furniture.
                        if (std::ranges::all_of(touched,
                                                [](const Ref<Collider>& one) { return one->object().name == "Wall"; }))
                            continue;
                        ADD_FAILURE() << fmt::format(
                            "to the {}, from ({}, {}) the walk runs into {} at ({:.2f}, {:.2f})", goal, x, z,
                            touched.front()->object().name, at.x, at.z);
                        break;
                    }
                }
            }
        }
    };
    for (std::size_t spot = 0; spot < house().keySpots.size(); ++spot) {
        house().mainKey->object().setPosition(house().keySpots[spot]->position());
        clearFromEverywhere(fmt::format("key at its place {}", spot));
    }
    player().equip(*house().mainKey);
    clearFromEverywhere("way out");
    EXPECT_GT(walks, 300);
}

// Out of each wardrobe, with the key in each of the later rounds' rooms, and turning slowly from there either way: no
// sign to turn left or right shows while the walk's next turn lies plainly ahead in the clear. Out of the bedroom's
// wardrobe, a small turn a few steps ahead round the drawers, under the view's foot, was signed KEY: TURN RIGHT while
// the living room's door, through which the walk went on, stood plainly on the left, and the side held as they turned.
TEST_F(HouseEscape, NoSignToTurnShowsWhileTheWalksNextTurnIsPlainlyAhead) {
    open(5);
    game().agent->idleState->idleFor = 100000;
    int aheads = 0, signs = 0;
    for (HidingPlace* wardrobe : all<HidingPlace>()) {
        for (std::size_t spot = 1; spot < house().keySpots.size(); ++spot) {
            house().mainKey->object().setPosition(house().keySpots[spot]->position());
            const Vec3 at = wardrobe->object().position();
            const Vec3 front = wardrobe->object().forward();
            player().object().setPosition(at + front * 1.2f + Vec3(0, 0.05f, 0));
            const Vec3 to = at + front * 0.5f + Vec3(0, 1.2f, 0) - player().yawPivot->position();
            player().lookAngles = {glm::degrees(std::atan2(-to.y, glm::length(maths::flat(to)))),
                                   glm::degrees(std::atan2(to.x, to.z)), 0};
            play("wait 0.3; tap hide; wait 1.5");
            ASSERT_TRUE(player().isInvincible);
            play("tap hide; wait 0.3");
            ASSERT_FALSE(player().isInvincible);
            player().lookAngles.x = 0;
            const float out = player().lookAngles.y;
            for (const float turn : {2.0f, -2.0f}) {
                player().lookAngles.y = out;
                for (int step = 0; step < 90; ++step) {
                    player().lookAngles.y += turn;
                    play("wait 0.03");
                    const Vec3 eye = player().yawPivot->position();
                    const std::optional<Vec3> next = WayTrail::instance->nextPoint(eye);
                    if (!next || !WayTrail::isInClearLine(eye, *next)) continue;
                    const float off = maths::angleBetween(maths::flat(*next - eye), flatAhead());
                    std::string said;
                    for (std::size_t index = 0; index < wayArrows().arrows.size(); ++index) {
                        if (!wayArrows().arrows[index]->object().isActiveInTree()) continue;
                        said = wayArrows().captions()[index]->text;
                        ++signs;
                    }
                    if (off > WayTrail::kPlainlyAheadDegrees) continue;
                    ++aheads;
                    EXPECT_TRUE(said.empty() || said.ends_with("TURN BACK")) << fmt::format(
                        "out of the wardrobe at ({:.1f}, {:.1f}), the key at its place {}, the next "
                        "turn {:.0f} degrees off ahead, and the sign says {}",
                        wardrobe->object().position().x, wardrobe->object().position().z, spot, off, said);
                }
            }
        }
    }
    EXPECT_GT(aheads, 50);
    EXPECT_GT(signs, 50);
}

// With the key at each of its places, stood off it looking a little down and turned until it lies near the picture's
// left or right edge, in the clear: no sign of the way stands, whose words at that edge stood over the key's glow, KEY:
// TURN LEFT over the key itself.
TEST_F(HouseEscape, NoSignOfTheWayStandsOverTheKeyInThePicture) {
    open(2);
    game().agent->idleState->idleFor = 100000;
    const Camera& eye = *player().eyeCamera->get<Camera>();
    const float width = funfair::Screen::size().x;
    int seen = 0;
    atEachKeyPlace([&](std::size_t spot) {
        // Where it comes to lie on the floor.
        play("wait 1");
        const Vec3 key = house().mainKey->object().position();
        for (const float distance : {3.0f, 4.5f}) {
            for (const float side : {-1.0f, 1.0f}) {
                standOffTheKey(distance);
                face(key);
                player().lookAngles.x = 22;
                // Turned away until the key lies a tenth of the way in from the edge.
                for (int step = 0; step < 80; ++step) {
                    const float x = eye.worldToScreen(key).x;
                    if (side < 0 ? x < width * 0.1f : x > width * 0.9f) break;
                    player().lookAngles.y -= side;
                    play("wait 0.02");
                }
                play("wait 0.3");
                if (!isInClearView(key + Vec3(0, 0.1f, 0), 0.3f)) continue;
                ++seen;
                for (const Ref<ui::Box>& arrow : wayArrows().arrows) {
                    EXPECT_FALSE(arrow->object().isActiveInTree())
                        << "the key at its place " << spot << ", " << distance << " off, at the "
                        << (side < 0 ? "left" : "right") << " edge, and the way's sign stands";
                }
            }
        }
    });
    EXPECT_GT(seen, 4);
}

// The first play says at once where the player is and what the round asks: the round's number and the key's room
// stand over the waking itself, before the controls show, where a tilted ceiling showed alone for seconds.
TEST_F(HouseEscape, TheRoundAndTheKeysRoomShowOverTheWaking) {
    play("set is_show_rate int 1; level houseescape 1; boot; open houseescape; wait 1");
    PlayScreen& screen = playScreen();
    EXPECT_FALSE(screen.hud->isActiveInTree()) << "still waking";
    EXPECT_TRUE(screen.roundTitle->object().isActiveInTree());
    EXPECT_GT(screen.roundTitle->alpha, 0.5f);
    EXPECT_EQ(screen.keyRoomLine->text, "THE KEY IS IN THIS ROOM");
    // It goes as the controls come, so that the lesson on the thumbs then speaks alone.
    play("wait 6");
    EXPECT_TRUE(screen.hud->isActiveInTree());
    EXPECT_FALSE(screen.roundTitle->object().isActiveInTree());
}

// The waking's first frames read as a room, its wall in the view and the view tipped only a little, where they began
// looking up the ceiling at a steep slant, which read as a fault until the view sat up.
TEST_F(HouseEscape, TheWakingBeginsOnTheRoomNotTheCeiling) {
    play("set is_show_rate int 1; level houseescape 1; boot; open houseescape");
    // A frame in, then on through the first seconds of sitting up.
    for (const float after : {0.02f, 0.5f, 1.0f, 1.5f}) {
        play(fmt::format("wait {}", after));
        const Object& eye = *player().eyeCamera;
        const float up = glm::degrees(std::asin(std::clamp(eye.forward().y, -1.0f, 1.0f)));
        EXPECT_LT(up, 35) << "looking up the ceiling " << after << " s in";
        const float tip = glm::degrees(std::asin(std::clamp(eye.right().y, -1.0f, 1.0f)));
        EXPECT_LT(std::abs(tip), 15) << "tipped aside " << after << " s in";
    }
}

// The first play's lesson on the dot stands low in the view, under the stick's ring and out of the middle, and goes
// once what it teaches is done: with the key taken, it stayed over the view for its full time.
TEST_F(HouseEscape, TheDotsLessonStandsLowAndGoesOnceTheKeyIsTaken) {
    play("set is_show_rate int 1; level houseescape 1; boot; open houseescape; wait 7");
    PlayScreen& screen = playScreen();
    for (int step = 0; step < 200 && !screen.dotLesson->isActiveInTree(); ++step) play("wait 0.1");
    ASSERT_TRUE(screen.dotLesson->isActiveInTree());
    const Rect lesson = screen.dotLesson->get<ui::Box>()->screenRect();
    const Rect ring = screen.joystick->background->screenRect();
    EXPECT_LT(lesson.max.y, ring.min.y) << "under the stick's ring";
    EXPECT_LT(lesson.max.y, funfair::Screen::size().y / 4) << "out of the middle of the view";
    EXPECT_GE(lesson.min.x, 0);
    EXPECT_LE(lesson.max.x, funfair::Screen::size().x);
    // It says what the game does: the dot shows a door's button and the key's is shown by walking up to it, and each
    // is done by a press of the button, named as it shows.
    const std::string said = screen.dotLesson->getInChildren<ui::Label>()->text;
    EXPECT_THAT(said, testing::HasSubstr("PRESS OPEN"));
    EXPECT_THAT(said, testing::HasSubstr("PRESS PICK UP"));
    player().equip(*house().mainKey);
    play("wait 0.1");
    EXPECT_FALSE(screen.dotLesson->isActiveInTree()) << "gone with the key in hand";
}

// The win's card shows what the round won, as every game's card shows its prize: the balloon that it adds to those by
// the teddy, +1, beside the key's badge and apart from it, on the first win as on a later one.
TEST_F(HouseEscape, TheWinsCardShowsTheBalloonWon) {
    open(1);
    WinScreen& screen = *UIManager::instance->findScreen<WinScreen>(ScreenName::Win);
    for (const int round : {1, 7}) {
        play(fmt::format("set level_ax int {}", round));
        if (round > 1) screen.goNext();
        play("wait 0.5");
        ASSERT_EQ(play("pilot 120")["result"].asText(), "win") << "round " << round;
        play("wait 6");
        EXPECT_TRUE(screen.balloonWon->isActiveInTree()) << "round " << round;
        EXPECT_FALSE(screen.cardKey->parent()->get<ui::Box>()->screenRect().overlaps(
            screen.balloonWon->get<ui::Box>()->screenRect()));
    }
}

// The guide box's lesson speaks of "it" before it has been seen: from its first word the stalker's face and name stand
// beside it, whole on the screen and clear of the box's words, so that it is known on sight and the sleeping cat is
// not taken for it. It goes with the lesson.
TEST_F(HouseEscape, TheStalkersLessonShowsItsFaceFromItsFirstWord) {
    open();
    waitOutTheOpening();
    const Ref<Object> face = playScreen().stalkerFace;
    ASSERT_TRUE(face);
    EXPECT_FALSE(face->isActiveInTree()) << "nothing yet speaks of it";
    Stalker& stalker = *game().agent;
    stalker.switchTo(*stalker.idleState);
    stalker.idleState->idleFor = PlayScreen::kWarnSeconds + 0.5f;
    const Narrator& box = *playScreen().narrator;
    for (int step = 0; step < 400 && !box.typed().starts_with("IT"); ++step) play("wait 0.02");
    ASSERT_TRUE(box.typed().starts_with("IT")) << box.typed();
    ASSERT_LT(box.typed().size(), 4U) << "caught at its first word";
    EXPECT_TRUE(face->isActiveInTree()) << "its first word shows its face";
    const auto labels = face->getAllInChildren<ui::Label>();
    EXPECT_TRUE(std::ranges::any_of(labels, [](const Ref<ui::Label>& label) {
        return label->text.find("ORANGE BEAR") != std::string::npos;
    })) << "named, so that nothing else in the house is taken for it";
    const Rect screen{Vec2(0), engine::Screen::size()};
    const Rect faceRect = face->get<ui::Box>()->screenRect();
    EXPECT_TRUE(screen.contains(faceRect.min) && screen.contains(faceRect.max));
    EXPECT_TRUE(faceRect.intersection(box.object().get<ui::Box>()->screenRect()).isEmpty())
        << "beside the box, not over its words";
    stalker.idleState->idleFor = 1000;
    for (int step = 0; step < 200 && box.isSpeaking(); ++step) play("wait 0.1");
    play("wait 0.1");
    EXPECT_FALSE(face->isActiveInTree()) << "it goes with the lesson";
}

// Let go, the stick's knob is home, its ring gone and the walk stopped, however it was let go: the walk keys lifted, a
// drag let go over a button or beyond the window, or the keys lifted during a catch and the round played on.
TEST_F(HouseEscape, LetGoTheStickIsHomeAndTheWalkStops) {
    open();
    waitOutTheOpening();
    game().agent->idleState->idleFor = 1000;
    const auto isAtRest = [&](std::string_view how) {
        const Joystick& stick = *player().joystick;
        EXPECT_LT(glm::length(stick.direction()), 0.01f) << how;
        EXPECT_LT(glm::length(stick.knob->anchoredPosition()), 0.5f) << how << ": the knob is home";
        EXPECT_FALSE(stick.background->object().isActiveInTree()) << how << ": the ring is gone";
        const Vec3 at = player().object().position();
        play("wait 0.5");
        EXPECT_LT(glm::distance(at, player().object().position()), 0.05f) << how << ": the walk stops";
    };
    const Vec3 start = player().object().position();
    input_feed::key("w", true);
    play("wait 1");
    ASSERT_GT(glm::distance(start, player().object().position()), 1) << "the keys walk";
    input_feed::key("w", false);
    play("wait 0.1");
    isAtRest("the walk key lifted");

    // The key in hand, so that DROP shows.
    player().equip(*house().mainKey);
    play("wait 0.1");
    const Vec2 thumb = player().joystick->restMark->screenRect().centre();
    const Vec2 button = playScreen().pickUpButton->box().screenRect().centre();
    for (const auto& [how, to] :
         {std::pair{"let go over DROP", button}, {"let go beyond the window", Vec2(-50, 3000)}}) {
        play(
            fmt::format("press 0 {} {}; wait 0.05; move 0 {} {}; wait 0.3; move 0 {} {}; wait 0.1; release 0; wait 0.1",
                        thumb.x, thumb.y, thumb.x, thumb.y + 140, to.x, to.y));
        isAtRest(how);
    }

    input_feed::key("w", true);
    play("wait 0.5");
    game().agent->catchPlayer(Catch::ByReach);
    play("wait 0.5");
    input_feed::key("w", false);
    play("wait 6; pilot 30; wait 3");
    isAtRest("the walk key lifted during a catch");
}

// Walked along either wall of the living room's corner by the armchair, the player comes into the corner past it: set
// across the corner, its sides met the walls at a slant, and one who walked along the wall from the bedroom's door, or
// along the other wall from the room, was wedged in the narrow angle between the wall and the chair.
TEST_F(HouseEscape, WalkingAlongTheWallsPastTheArmchairComesIntoTheCorner) {
    openWithEveryDoorOpen();
    const float floor = house().startSpot->position().y;
    // The corner, from the living room's columns and rows.
    const auto room = std::ranges::find(kRooms, std::string_view("living room"), &Room::name);
    const Vec2 middle = cellAt(Vec3(0));
    const Vec3 corner =
        Vec3(static_cast<float>(room->left) - 0.5f - middle.x, 0, middle.y - static_cast<float>(room->bottom) - 0.5f) *
        kCell;
    // Beside the wall, as one walks along it, from three metres off the corner.
    const float off = player().controller->radius() + 0.1f;
    struct Along {
        std::string_view wall;
        Vec3 way;
        Vec3 out;
    };
    for (const Along& along : {Along{"the wall from the bedroom's door", Vec3(0, 0, -1), Vec3(1, 0, 0)},
                               Along{"the room's far wall", Vec3(-1, 0, 0), Vec3(0, 0, 1)}}) {
        const Vec3 from = corner - along.way * 3.0f + along.out * off;
        player().object().setPosition(Vec3(from.x, floor, from.z));
        face(player().eyeCamera->position() + along.way);
        play("wait 0.2; press 2 320 300");
        for (int y = 310; y <= 460; y += 30) play(fmt::format("move 2 320 {}", y));
        play("wait 5");
        const Vec3 at = player().object().position();
        EXPECT_LT(glm::dot(at - corner, -along.way), 0.8f)
            << "along " << along.wall << ", held at (" << at.x << ", " << at.z << "), short of the corner";
        play("release 2; wait 0.1");
    }
}

// No ceiling lamp's shade looms into the view: walked up to under any of them with the view level, a shade cut off by
// the top edge hangs a small way into the view. Hung on rods, the one over the living room's way past the sofa came
// down a third of the view's height, cut off by its edge.
TEST_F(HouseEscape, NoLampShadeLoomsIntoTheLevelView) {
    play(R"(device {"screen":[960,540]})");
    open();
    game().agent->idleState->idleFor = 100000;
    const float floor = house().startSpot->position().y;
    const Camera& eye = *player().eyeCamera->get<Camera>();
    const Vec2 screen = funfair::Screen::size();
    std::vector<Ref<MeshRenderer>> shades;
    for (const Ref<Object>& lamps : house().object().children()) {
        if (lamps->name != "Lamps") continue;
        for (const Ref<Object>& lamp : lamps->children()) {
            if (lamp->name == "Lamp") shades.push_back(lamp->get<MeshRenderer>());
        }
    }
    ASSERT_EQ(shades.size(), 5U);
    float deepest = 0;
    std::string where;
    for (const Ref<MeshRenderer>& shade : shades) {
        const Bounds box = shade->bounds();
        const Vec3 under = box.centre();
        // The foot of the shade, under its middle: how far into the view it hangs.
        const Vec3 foot(under.x, box.min.y, under.z);
        for (float x = -3; x <= 3; x += 0.25f) {
            for (float z = -3; z <= 3; z += 0.25f) {
                const Vec3 at(under.x + x, floor, under.z + z);
                const std::optional<Vec3> walkable = navigation::nearestPoint(at, 0.3f);
                if (!walkable || maths::flatDistance(*walkable, at) > 0.1f) continue;
                player().object().setPosition(at);
                face(under);
                player().lookAngles.x = 0;
                play("wait 0.02");
                const std::optional<Rect> drawn = screenRectOf(shade->object(), eye);
                const Vec3 seen = eye.worldToScreen(foot);
                // Cut off by the top edge, with its foot in the view.
                if (!drawn || drawn->max.y <= screen.y || seen.z <= 0 || seen.y >= screen.y) continue;
                const float deep = (screen.y - seen.y) / screen.y;
                if (deep > deepest) {
                    deepest = deep;
                    where = fmt::format("the lamp at ({:.1f}, {:.1f}) seen from ({:.1f}, {:.1f})", under.x, under.z,
                                        at.x, at.z);
                }
            }
        }
    }
    EXPECT_LT(deepest, 0.2f) << "cut off by the top edge, a shade hung " << deepest << " of the view's height into it, "
                             << where;
}

// Pushed into a wall or a piece of furniture at a slant, from spots all over the house, the player slides along the
// face the way the push leans, and out round its end; pushed about straight at a face beside an inside corner, they
// slide out the open way, and leaning into the corner they stop in it. The walk took the first side that gained a
// little: leaning one way it went the other, and walking along a wall into a piece set square against it, a stick
// leaning a little towards the wall slid a few centimetres into the angle and stopped there as if held.
TEST_F(HouseEscape, ABlockedWalkSlidesAlongTheFaceItMeetsTheWayThePushLeans) {
    open();
    game().agent->idleState->idleFor = 100000;
    const float floor = house().startSpot->position().y;
    const float radius = player().controller->radius();
    const QueryFilter solid = solidToTheEye();
    // The faces to push into: met square from a walkable spot, a step or less off, away from the doors, whose
    // doorways lead a walk on by a rule of their own. A few spots a face, so that every piece is met.
    struct Face {
        Vec3 stand;
        Vec3 normal;
        Vec3 met;
        std::string what;
    };
    std::vector<Face> faces;
    std::map<std::pair<const Object*, int>, int> spotsOf;
    for (float x = -20; x <= 20; x += 0.7f) {
        for (float z = -20; z <= 20; z += 0.7f) {
            const Vec3 at(x, floor, z);
            const std::optional<Vec3> walkable = navigation::nearestPoint(at, 0.2f);
            if (!walkable || maths::flatDistance(*walkable, at) > 0.05f) continue;
            const bool isByADoor = std::ranges::any_of(all<Door>(), [&](const Door* door) {
                return maths::flatDistance(door->object().position(), at) < PlayerManager::kDoorwayPull + 0.5f;
            });
            if (isByADoor) continue;
            for (int bearing = 0; bearing < 360; bearing += 45) {
                const float turn = glm::radians(static_cast<float>(bearing));
                const Vec3 way(std::sin(turn), 0, std::cos(turn));
                const auto hit = physics::raycast({at + Vec3(0, 0.5f, 0), way}, 1.0f, solid);
                if (!hit || hit->distance < radius + 0.1f || std::abs(hit->normal.y) > 0.05f ||
                    glm::dot(hit->normal, -way) < 0.95f || hit->object().getInParents<Door>())
                    continue;
                // A flat face, not a post or a drum: the same face a little to either side.
                const Vec3 across(way.z, 0, -way.x);
                const bool isFlat = std::ranges::all_of(std::array{-0.1f, 0.1f}, [&](float by) {
                    const auto beside = physics::raycast({at + Vec3(0, 0.5f, 0) + across * by, way}, 1.2f, solid);
                    return beside && &beside->object() == &hit->object() &&
                           glm::dot(beside->normal, hit->normal) > 0.999f;
                });
                if (!isFlat) continue;
                const Object* piece = &hit->object();
                int& spots = spotsOf[{piece, bearing}];
                if (++spots > 3) continue;
                const Object* parent = piece->parent().get();
                faces.push_back({at, maths::normalised(maths::flat(hit->normal)), hit->point,
                                 fmt::format("{}{}{} at ({:.1f}, {:.1f})", parent ? parent->name : "",
                                             parent ? "/" : "", piece->name, hit->point.x, hit->point.z)});
            }
        }
    }
    ASSERT_GT(faces.size(), 30U);
    for (const std::string_view piece : {"Sofa", "Bookcase", "Bed", "Table", "Wardrobe", "Wall"}) {
        EXPECT_TRUE(
            std::ranges::any_of(faces, [&](const Face& probe) { return probe.what.find(piece) != std::string::npos; }))
            << "no face of a " << piece << " was pushed into";
    }
    // How far along the face, from beside it where the walker slides, is clear for the body, to one side, and whether
    // what stops it there is a face square across the way, an inside corner, rather than a post or a slant to slip by.
    struct Clear {
        float length = 1.2f;
        bool isSquare = false;
    };
    const auto clearAlong = [&](const Face& probe, Vec3 along) {
        Clear clear;
        const auto met = [&](const std::optional<RayHit>& hit, float length) {
            if (!hit || length >= clear.length) return;
            clear = {length, glm::dot(maths::normalised(maths::flat(hit->normal)), -along) > 0.95f};
        };
        // A ball nearly as wide as the body, just off the face, at the knee and the chest.
        const float ball = radius - 0.05f;
        const Vec3 beside = probe.met + probe.normal * (ball + 0.02f);
        for (const float height : {0.45f, 1.1f}) {
            const auto hit = physics::sphereCast({Vec3(beside.x, floor + height, beside.z), along}, ball, 1.2f, solid);
            met(hit, hit ? hit->distance : 0);
        }
        // And rays across the body's width, which a post too thin for the ball is not missed by.
        for (const float off : {0.05f, radius, 2 * radius - 0.05f}) {
            for (const float height : {0.35f, 0.7f}) {
                const Vec3 from(probe.met.x + probe.normal.x * off, floor + height, probe.met.z + probe.normal.z * off);
                const auto hit = physics::raycast({from, along}, 1.2f + radius, solid);
                met(hit, hit ? hit->distance - radius : 0);
            }
        }
        return clear;
    };
    // The pushes: degrees off straight at the face, leaning either way.
    constexpr std::array kOff{8, 20, 45, 70};
    constexpr float kStraightAt = 15;
    constexpr float kPushSeconds = 0.8f;
    constexpr float kSlid = 0.4f;
    int pushes = 0;
    int corners = 0;
    std::vector<std::string> faults;
    for (const Face& probe : faces) {
        for (const int off : kOff) {
            for (const float side : {-1.0f, 1.0f}) {
                const Vec3 into = -probe.normal;
                const Vec3 leansTo = glm::cross(Vec3(0, side, 0), into);
                const Vec3 heading = glm::angleAxis(glm::radians(static_cast<float>(off) * side), Vec3(0, 1, 0)) * into;
                const Clear lean = clearAlong(probe, leansTo);
                const float clear = lean.length;
                const float clearOther = clearAlong(probe, -leansTo).length;
                const bool isCorner = clear < 0.6f && lean.isSquare;
                // Where the slide should go: the way of the lean, or, straight at a face by a corner, out the open
                // way; none, into a corner; nothing asked where both ways are tight.
                std::optional<Vec3> slidesTo;
                if (clear >= 1.2f) {
                    slidesTo = leansTo;
                } else if (isCorner && static_cast<float>(off) < kStraightAt && clearOther >= 1.2f) {
                    slidesTo = -leansTo;
                } else if (!isCorner || static_cast<float>(off) < kStraightAt) {
                    continue;
                }
                player().object().setPosition(probe.stand);
                face(player().eyeCamera->position() + heading);
                play("wait 0.1; press 2 320 300");
                for (int y = 310; y <= 460; y += 30) play(fmt::format("move 2 320 {}", y));
                play(fmt::format("wait {}", kPushSeconds));
                const Vec3 gone = maths::flat(player().object().position() - probe.stand);
                play("release 2; wait 0.05");
                ++pushes;
                const std::string push = fmt::format("from ({:.1f}, {:.1f}) into {}, {} degrees off leaning {}",
                                                     probe.stand.x, probe.stand.z, probe.what, off, side);
                if (slidesTo) {
                    const float along = glm::dot(gone, *slidesTo);
                    if (along < kSlid)
                        faults.push_back(fmt::format("{}: slid {:.2f} the way it should, {:.2f} along the other", push,
                                                     along, glm::dot(gone, -*slidesTo)));
                } else {
                    // Stopped in the corner, against the face: neither slid out the other way nor backed off it.
                    ++corners;
                    const Vec3 at = player().object().position();
                    const float off = glm::dot(maths::flat(at - probe.met), probe.normal) - radius;
                    const float back = glm::dot(gone, -leansTo);
                    if (off > 0.15f || back > 0.15f)
                        faults.push_back(fmt::format("{}: into a corner, stood {:.2f} off the face, {:.2f} back out",
                                                     push, off, back));
                }
            }
        }
    }
    EXPECT_GT(pushes, 100);
    EXPECT_GT(corners, 4);
    const std::size_t wrong = faults.size();
    faults.resize(std::min<std::size_t>(faults.size(), 25));
    EXPECT_TRUE(faults.empty()) << wrong << " of " << pushes << " pushes went wrong, the first:\n"
                                << fmt::format("{}", fmt::join(faults, "\n"));
}

// Shut from its doorway, a door pushed the one who stood in it out by the shortest way, often back into the room they
// had come from, the stalker coming: they are left just past the leaf on the side they face, either way.
TEST_F(HouseEscape, ADoorShutFromItsDoorwayLeavesOneOnTheSideTheyFace) {
    open(2);
    game().agent->idleState->idleFor = 1000;
    int tried = 0;
    for (Door* door : all<Door>()) {
        if (dynamic_cast<VictoryDoor*>(door) || door->neededItem) continue;
        const float leaf = door->object().toLocal(door->door->position()).z;
        for (const float facing : {-1.0f, 1.0f}) {
            // Stood a little to the other side of the leaf's line, looking on through the doorway.
            const Vec3 stand = door->object().toWorld({0, 0, leaf - facing * 0.15f});
            player().object().setPosition({stand.x, player().object().position().y, stand.z});
            if (!door->isOpen) {
                door->useBy(&player());
                play("wait 1");
            }
            player().object().setPosition({stand.x, player().object().position().y, stand.z});
            face(door->object().toWorld({0, 1.2f, leaf + facing * 4}));
            play("wait 0.1");
            door->useBy(&player());
            play("wait 1");
            ASSERT_FALSE(door->isOpen) << door->object().name;
            const float side = door->object().toLocal(player().object().position()).z - leaf;
            EXPECT_GT(side * facing, player().controller->radius())
                << door->object().name << " facing " << facing << ": left " << side << " off the leaf";
            ++tried;
        }
    }
    EXPECT_GE(tried, 6);
}

// Walked past the edge of a door's frame, the toy box or a table, from either side, at a slant and with the stick
// leaning, so that the body meets the edge with a little of its width, the player slides round it and walks on, where
// one felt held there as if snagged; a walk square into a wall stops at it, as the test of that asks.
TEST_F(HouseEscape, AWalkPastAFramesOrAPiecesEdgeSlidesRoundItAndOn) {
    openWithEveryDoorOpen();
    const float floor = house().startSpot->position().y;
    const float radius = player().controller->radius();
    const QueryFilter solid = solidToTheEye();
    // An upright edge to walk past: where it stands, and the ways along which a walk grazes it, each with the side
    // of it that the walk passes on.
    struct Edge {
        std::string what;
        Vec3 at;
        Vec3 along;
        Vec3 out;
    };
    std::vector<Edge> edges;
    for (Door* door : all<Door>()) {
        if (dynamic_cast<VictoryDoor*>(door)) continue;
        const Object& frame = door->object();
        const Vec3 right = maths::normalised(maths::flat(frame.right()));
        const Vec3 through = maths::normalised(maths::flat(frame.forward()));
        for (const float side : {-1.0f, 1.0f}) {
            for (const float end : {-1.0f, 1.0f}) {
                const Vec3 at = frame.position() + right * side * 1.0f + through * end * (kDoorwayDepth / 2);
                // Through the doorway past the post, either way.
                for (const float way : {-1.0f, 1.0f})
                    edges.push_back(
                        {fmt::format("{} post {} {}", frame.name, side, end), at, through * way, -right * side});
            }
        }
    }
    std::vector<const Object*> pieces;
    const std::function<void(const Object&)> gather = [&](const Object& here) {
        for (const Ref<Object>& child : here.children()) {
            if ((child->name == "Toy box" || child->name == "Table") && child->get<Collider>())
                pieces.push_back(child.get());
            gather(*child);
        }
    };
    gather(house().object());
    for (const Object* piece : pieces) {
        const Bounds box = piece->get<Collider>()->bounds();
        for (const float x : {0.0f, 1.0f}) {
            for (const float z : {0.0f, 1.0f}) {
                const Vec3 at(x > 0 ? box.max.x : box.min.x, floor, z > 0 ? box.max.z : box.min.z);
                const Vec3 outX(x > 0 ? 1.0f : -1.0f, 0, 0), outZ(0, 0, z > 0 ? 1.0f : -1.0f);
                for (const float way : {-1.0f, 1.0f}) {
                    edges.push_back(
                        {fmt::format("{} at ({:.1f}, {:.1f})", piece->name, at.x, at.z), at, outZ * way, outX});
                    edges.push_back(
                        {fmt::format("{} at ({:.1f}, {:.1f})", piece->name, at.x, at.z), at, outX * way, outZ});
                }
            }
        }
    }
    int walks = 0;
    std::vector<std::string> faults;
    std::set<std::string> met;
    for (const Edge& edge : edges) {
        // Slanted in towards the edge's side, or away, by a little or more; meeting it with this much of the body.
        for (const float slant : {0.0f, 15.0f, -15.0f, 30.0f, -30.0f, 45.0f}) {
            for (const float overlap : {0.1f, 0.2f, 0.3f}) {
                const Vec3 heading = glm::angleAxis(glm::radians(slant), Vec3(0, 1, 0)) * edge.along;
                // The line the middle of the body walks, passing the edge this far out.
                const Vec3 side = glm::dot(edge.out, Vec3(heading.z, 0, -heading.x)) >= 0
                                      ? Vec3(heading.z, 0, -heading.x)
                                      : -Vec3(heading.z, 0, -heading.x);
                const Vec3 passing = edge.at + side * (radius - overlap);
                const Vec3 from = passing - heading * 1.6f;
                const Vec3 to = passing + heading * 1.6f;
                const auto walkable = [&](Vec3 point) {
                    const std::optional<Vec3> near = navigation::nearestPoint(Vec3(point.x, floor, point.z), 0.3f);
                    return near && maths::flatDistance(*near, point) < 0.05f;
                };
                if (!walkable(from) || !walkable(to)) continue;
                // Clear all the way for a body a little further out, so that only the edge is in the way.
                const Vec3 clearFrom = from + side * (overlap + 0.05f);
                bool isClear = true;
                for (const float height : {0.3f, 1.0f}) {
                    if (physics::sphereCast({Vec3(clearFrom.x, floor + height, clearFrom.z), heading}, radius - 0.1f,
                                            3.2f, solid))
                        isClear = false;
                }
                if (!isClear) continue;
                // With the stick straight on, and leaning right with the view turned left of the walk.
                for (const int aside : {0, 1}) {
                    player().object().setPosition({from.x, floor, from.z});
                    face(player().eyeCamera->position() +
                         glm::angleAxis(glm::radians(-45.0f * static_cast<float>(aside)), Vec3(0, 1, 0)) * heading);
                    play("wait 0.1; press 2 320 300");
                    for (int y = 310; y <= 460; y += 30) play(fmt::format("move 2 {} {}", 320 + (y - 300) * aside, y));
                    play("wait 1.6");
                    const float gone = glm::dot(maths::flat(player().object().position() - from), heading);
                    play("release 2; wait 0.05");
                    ++walks;
                    met.insert(edge.what.substr(0, edge.what.find(' ')));
                    if (gone < 2.4f)
                        faults.push_back(
                            fmt::format("{} from ({:.2f}, {:.2f}) along ({:.2f}, {:.2f}), {} degrees, {} of the body: "
                                        "went {:.2f}",
                                        edge.what, from.x, from.z, heading.x, heading.z, slant, overlap, gone));
                }
            }
        }
    }
    EXPECT_GT(walks, 200) << walks << " walks";
    EXPECT_TRUE(met.contains("Door") && met.contains("Toy") && met.contains("Table"))
        << fmt::format("{}", fmt::join(met, ", "));
    const std::size_t wrong = faults.size();
    faults.resize(std::min<std::size_t>(faults.size(), 30));
    EXPECT_TRUE(faults.empty()) << wrong << " of " << walks << " walks stuck, the first:\n"
                                << fmt::format("{}", fmt::join(faults, "\n"));
}

// DROP says what it does over the first seconds that the key is held in a play, under its word and whole on the small
// screen, and then no more: the word alone was pressed by one who did not know that it let the key go.
TEST_F(HouseEscape, DropSaysItLaysTheKeyDownWhenTheKeyIsFirstHeld) {
    play(R"(device {"screen":[960,540]})");
    open();
    game().agent->idleState->idleFor = 1000;
    const ui::Label& note = *playScreen().dropNote;
    EXPECT_FALSE(note.object().isActiveInTree());
    player().equip(*house().mainKey);
    play("wait 0.3");
    ASSERT_TRUE(note.object().isActiveInTree());
    EXPECT_EQ(note.text, "LAYS THE KEY DOWN");
    const Rect drawn = note.object().get<ui::Box>()->screenRect();
    const Rect word = playScreen().pickUpButton->text->object().get<ui::Box>()->screenRect();
    const Rect screen{Vec2(0), funfair::Screen::size()};
    EXPECT_TRUE(screen.contains(drawn.min) && screen.contains(drawn.max)) << "cut by the screen's edge";
    EXPECT_LT(drawn.max.y, word.min.y + 1) << "not under DROP's word";
    EXPECT_FALSE(drawn.overlaps(playScreen().pickUpButton->box().screenRect())) << "over DROP";
    // Turned all round over its seconds, the way's sign at either edge never stands over it: EXIT: TURN RIGHT did.
    const float heading = player().lookAngles.y;
    int besideIt = 0;
    for (float turn = 0; turn < 360; turn += 30) {
        player().lookAngles.y = heading + turn;
        play("wait 0.1");
        const kit::EdgeMarkers& way = wayArrows();
        if (!way.isPointing()) continue;
        for (const Rect& part : shownPartsOf(way)) {
            if (part.centre().x > funfair::Screen::size().x / 2) ++besideIt;
            EXPECT_FALSE(part.overlaps(drawn)) << "turned " << turn << ": the way's sign over what DROP says";
        }
    }
    EXPECT_GT(besideIt, 0) << "the way's sign never stood at the right edge beside it";
    player().lookAngles.y = heading;
    play(fmt::format("wait {}", PlayScreen::kDropNoteSeconds));
    EXPECT_FALSE(note.object().isActiveInTree()) << "still there after its seconds";
    player().dropItem();
    play("wait 0.5");
    player().equip(*house().mainKey);
    play("wait 0.3");
    EXPECT_FALSE(note.object().isActiveInTree()) << "said again at the second hold";
}

}  // namespace

}  // namespace funfair::houseescape
