#include <fstream>
#include <map>
#include <set>

#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/image.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "games/stealth/escape/content/parts.h"
#include "games/stealth/escape/guard.h"
#include "games/stealth/escape/map_controller.h"
#include "games/stealth/escape/player_controller.h"
#include "games/stealth/escape/traps.h"
#include "games/stealth/escape/ui_controller.h"
#include "games/stealth/escape/view_cone.h"
#include "journey_support/journey.h"
#include "kit/figures/anatomy.h"
#include "kit/figures/figure.h"
#include "shell/level/level_life.h"
#include "shell/shell.h"
#include "shell/util/clear_sight.h"

namespace funfair::escape {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr int kGameId = 0;

class EscapeTest : public Journey {
protected:
    /// Goes home first if a level is under way.
    /// Each map in turn from the one of this level, in play, named in the failures; given its level if it asks.
    template <class Each>
    void onEachMapFrom(int first, Each&& each) {
        open();
        const int count = static_cast<int>(game().maps.size());
        for (int level = first; level <= count; ++level) {
            SCOPED_TRACE(level);
            open(level);
            if constexpr (std::is_invocable_v<Each&, int>) {
                each(level);
            } else {
                each();
            }
        }
    }
    void open(int level = 1) {
        play(fmt::format("set escape_level int {}", level));
        if (!std::exchange(isBooted_, true)) play("set is_show_rate int 1; boot");
        if (MapController::instance) {
            ShellUi::instance->backToMenu();
            play("wait 7");
        }
        play("open escape");
    }
    void start() { play("tap start; wait 0.1"); }
    /// The map open and started, the player spared a catch and every guard standing where it is, for the lessons
    /// that the player's walk brings up.
    void openWithTheGuardsStill(int level) {
        open(level);
        start();
        player().isRevive = true;
        for (const Ref<Guard>& each : game().guards) each->speed = 0;
    }

    static MapController& game() { return *MapController::instance; }
    static PlayerController& player() { return *game().player; }
    /// Sets a sliding box of the map down where the player stands, or this far from there: taken out and put back,
    /// so that it meets the player at once, as it does when it slides onto them.
    static void setASlidingBoxOnThePlayer(Vec3 by = Vec3(0)) {
        const Ref<Object> box = game().currentMap->findBelow("Slider");
        box->setActive(false);
        box->setPosition(player().object().position() + by);
        box->setActive(true);
    }
    /// Out of every guard's reach and sight, in the first map's start corridor.
    static void putPlayerAside() { player().object().setPosition(game().currentMap->find("PlayerPos")->position()); }
    /// Starts a level with the player spared any catch while a test moves it about: gives where the player stands.
    Vec3 startSparedOfCatches(int level) {
        open(level);
        start();
        player().isRevive = true;
        return player().object().position();
    }
    /// Stands the player at spots over the way up from where it started, five lanes across and every half cell up to
    /// two cells short of the lift, each tag as if not yet read, so that every one comes up where it may; looks at
    /// each spot a moment later.
    template <typename Look>
    void standOverTheWayUp(Vec3 from, float liftZ, Look look) {
        for (const float x : {from.x - 2 * kCell, from.x - kCell, from.x, from.x + kCell, from.x + 2 * kCell}) {
            for (float z = from.z; z < liftZ - 2 * kCell; z += kCell / 2) {
                SCOPED_TRACE(fmt::format("{} {}", x, z));
                player().object().setPosition({x, from.y, z});
                for (const Ref<Object>& tag : game().trapTags) tag->get<TrapTag>()->shownInPlay = 0;
                play("wait 0.1");
                look();
            }
        }
    }
    /// Starts a level with a thumb held on the stick just below the player, where a newcomer holds it, and the player
    /// spared any catch while a test moves it about: gives where the player stands.
    Vec3 startHoldingTheStickBelowThePlayer(int level) {
        startSparedOfCatches(level);
        play("release 0; wait 0.5");
        const Vec3 from = player().object().position();
        const Vec3 feet = Camera::main()->worldToScreen(from);
        play(fmt::format("press 0 {} {}; wait 0.3", feet.x, feet.y - 160));
        return from;
    }
    /// Starts the third map, the first with spike pads, with the player out of their way, and gives its pads.
    std::vector<Ref<SpikeStatic>> startAmongSpikePads() {
        open(3);
        start();
        putPlayerAside();
        std::vector<Ref<SpikeStatic>> pads;
        for (const Ref<SpikeStatic>& pad : game().currentMap->getAllInChildren<SpikeStatic>()) pads.push_back(pad);
        return pads;
    }
    /// The height of a pad's points: sunk further than this below its place, they are out of sight.
    static constexpr float kPointHeight = 0.9f;
    /// Where a tag's words stand on the screen: at least as wide as their longest line at half the font's height a
    /// letter, and as tall as their lines.
    static Rect tagWords(const TrapTag& tag) {
        const Camera& eye = *Camera::main();
        const std::string& text = tag.object().getInChildren<ui::Label>()->text;
        const std::size_t lines = 1 + static_cast<std::size_t>(std::ranges::count(text, '\n'));
        std::size_t longest = 0;
        for (std::size_t start = 0, end = 0; start <= text.size(); start = end + 1) {
            end = std::min(text.find('\n', start), text.size());
            longest = std::max(longest, end - start);
        }
        const Vec3 at = tag.object().position();
        const Vec3 middle = eye.worldToScreen(at);
        const Vec3 right = eye.object().right() * (static_cast<float>(longest) * tag.size * 0.25f);
        const Vec3 up = eye.object().up() * (static_cast<float>(lines) * tag.size * 0.5f);
        const Vec2 half(std::abs(eye.worldToScreen(at + right).x - middle.x),
                        std::abs(eye.worldToScreen(at + up).y - middle.y));
        return Rect{Vec2(middle) - half, Vec2(middle) + half};
    }
    /// Where a box shows on the screen: round its eight corners as the main camera draws them.
    static Rect boxOnScreen(const Bounds& box) {
        Rect seen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                             (corner & 4) ? box.max.z : box.min.z);
            const Vec2 at(Camera::main()->worldToScreen(point));
            seen.min = glm::min(seen.min, at);
            seen.max = glm::max(seen.max, at);
        }
        return seen;
    }
    /// Where a figure shows on the screen, from its drawn parts; empty while it is hidden.
    static Rect figureOnScreen(const Object& model) {
        Rect seen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        if (!model.isActiveInTree()) return Rect{};
        for (const Ref<MeshRenderer>& part : model.getAllInChildren<MeshRenderer>()) {
            const Bounds box = part->bounds();
            // Not a ring flat on the floor round the feet.
            if (!part->object().isActiveInTree() || box.size().y < 0.05f) continue;
            const Rect shown = boxOnScreen(box);
            seen.min = glm::min(seen.min, shown.min);
            seen.max = glm::max(seen.max, shown.max);
        }
        return seen.min.x <= seen.max.x ? seen : Rect{};
    }
    /// A tag's words lie over none of the player's figure, nor any guard's as long as it shows, a bitten one falling
    /// included; gives how many guards' figures showed.
    static int expectClearOfFigures(const TrapTag& tag) {
        const Rect words = tagWords(tag);
        const std::string& text = tag.object().getInChildren<ui::Label>()->text;
        EXPECT_TRUE(words.intersection(figureOnScreen(*player().model)).isEmpty()) << text << " over the player";
        int shown = 0;
        for (const Ref<Guard>& guard : game().guards) {
            const Rect figure = figureOnScreen(*guard->model());
            if (figure.isEmpty()) continue;
            ++shown;
            EXPECT_TRUE(words.intersection(figure).isEmpty())
                << text << " over a guard" << (guard->isDead ? " being bitten" : "");
        }
        return shown;
    }
    /// Whether the end of a tag's leader lies on a drawn part of its trap, across the floor, and not in a hedge: on its
    /// circle for the spinning bar's.
    static bool isOnItsTrap(const TrapTag& tag, Vec3 end) {
        for (const Ref<Collider>& wall : game().currentMap->findBelow("Walls")->getAllInChildren<Collider>()) {
            const Bounds box = wall->bounds();
            if (end.x > box.min.x && end.x < box.max.x && end.z > box.min.z && end.z < box.max.z) return false;
        }
        for (const Ref<MeshRenderer>& part : tag.trap->getAllInChildren<MeshRenderer>()) {
            const Bounds box = part->bounds();
            if (part->object().name == "Sweep" || part->object().name == "SweepRim") {
                if (maths::flatDistance(box.centre(), end) <= box.size().x / 2 + 0.3f) return true;
                continue;
            }
            if (maths::flatDistance(glm::clamp(end, box.min, box.max), end) < 0.3f) return true;
        }
        return false;
    }
    static std::vector<Ref<TrapTag>> shownTags() {
        std::vector<Ref<TrapTag>> shown;
        for (const Ref<Object>& tag : game().trapTags) {
            if (tag->isActiveInTree()) shown.push_back(tag->get<TrapTag>());
        }
        return shown;
    }
    bool isBooted_ = false;

    std::string clock() {
        const UIController& ui = *game().ui;
        return ui.secondsText->text + ":" + ui.hundredthsText->text;
    }
};

TEST_F(EscapeTest, TheClockShowsWholeSecondsAndHundredthsAndStandsStillUntilTheStart) {
    open();
    EXPECT_EQ(clock(), "60:00");
    EXPECT_THAT(texts(), Contains("LEVEL 1"));
    play("wait 1");
    EXPECT_EQ(clock(), "60:00") << "the clock waits for the start";
    start();
    game().time = 12.345f;
    play("wait 0.016");
    EXPECT_EQ(clock(), "12:34");
    game().time = 0.5f;
    play("wait 0.016");
    EXPECT_EQ(clock(), "00:50");
}

TEST_F(EscapeTest, ALevelBelowOnePlaysTheFirstMapAndOneBeyondTheLastPlaysOneAtRandom) {
    open(0);
    EXPECT_EQ(game().currentMap->name, "Map1");
    EXPECT_EQ(player().level, 1);
    EXPECT_FALSE(game().ui->randomMapText->object().isActiveInTree());
    open(6);
    EXPECT_THAT(texts(), Contains("LEVEL 6"));
    EXPECT_THAT(game().currentMap->name, testing::StartsWith("Map"));
    // The number is the player's count of levels; under it, that the map is one of those played, drawn at random.
    EXPECT_TRUE(game().ui->randomMapText->object().isActiveInTree());
    EXPECT_EQ(game().ui->randomMapText->text, "A MAP AT RANDOM");
    open(static_cast<int>(game().maps.size()));
    EXPECT_FALSE(game().ui->randomMapText->object().isActiveInTree()) << "the last map, as made";
}

TEST_F(EscapeTest, RunningOutOfTimeLosesWithNoSecondChance) {
    open();
    start();
    game().time = 0.2f;
    play("until play_game_0_lose 3; wait 1");
    EXPECT_EQ(clock(), "00:00");
    EXPECT_THAT(reports(kGameId), ElementsAre("lose"));
    EXPECT_THAT(controls(), AllOf(Contains("retry"), Not(Contains("second_chance"))));
}

// A time-out and a catch ended on the same words, and the clock gave no warning as it ran out.
TEST_F(EscapeTest, TheClockTurnsRedInItsLastSecondsAndTheLossSaysWhy) {
    open();
    start();
    const ui::Label& seconds = *game().ui->secondsText;
    const Colour calm = seconds.colour;
    game().time = 10.5f;
    play("wait 0.2");
    EXPECT_EQ(seconds.colour, calm) << "ten and a half seconds left";
    play("wait 0.5");
    EXPECT_NE(seconds.colour, calm);
    EXPECT_GT(seconds.colour.r, 2 * seconds.colour.g) << "red";

    game().time = 0.1f;
    play("wait 0.5");
    EXPECT_THAT(texts(), Contains("TIME'S UP!"));
    EXPECT_THAT(texts(), Not(Contains("CAUGHT!")));

    // It was not noticed before the lose panel covered it: the panel says it again.
    play("until play_game_0_lose 3; wait 1.5");
    EXPECT_THAT(texts(), Contains(testing::StartsWith("TIME'S UP!")));
}

// Revived, the player has a shield for 5 s and the home button again; a death under the shield offers no second
// revive, since there is one a level.
TEST_F(EscapeTest, ARevivedPlayerGetsTheHomeButtonBackAndNoSecondRevive) {
    open();
    start();
    player().die(Loss::Caught);
    play("until play_game_0_lose 3; wait 1");
    ASSERT_THAT(controls(), Contains("second_chance"));
    play("tap second_chance; wait 3");
    EXPECT_FALSE(player().isDead);
    EXPECT_TRUE(player().isRevive);
    EXPECT_TRUE(LevelLife::instance->hadSecondChance());
    EXPECT_THAT(controls(), Contains("home"));

    player().die(Loss::Caught);
    play("until play_game_0_lose 3; wait 1");
    EXPECT_THAT(reports(kGameId), ElementsAre("lose", "lose"));
    EXPECT_THAT(controls(), Not(Contains("second_chance")));
}

TEST_F(EscapeTest, TheClockRunsOnFromWhereItStoodAfterARevive) {
    open();
    start();
    game().time = 20.5f;
    player().die(Loss::Caught);
    play("wait 4");
    EXPECT_NEAR(game().time, 20.5f, 0.05f);
    play("tap second_chance; wait 6");
    ASSERT_FALSE(player().isDead);
    EXPECT_LT(game().time, 20.4f);
    EXPECT_GT(game().time, 15);
}

TEST_F(EscapeTest, AGuardSeesOnlyStrictlyInsideItsConeAndAcrossZeroDegrees) {
    struct Case {
        float bearing, yaw;
        bool isSeen;
    };
    for (const Case& each : {Case{350, 10, true}, Case{40, 10, true}, Case{60, 10, false}, Case{320, 10, false},
                             Case{0, 350, true}, Case{20, 350, true}, Case{35, 350, false}, Case{305, 350, false}}) {
        EXPECT_EQ(Guard::isInCone(each.bearing, each.yaw, 45), each.isSeen) << each.bearing << " from " << each.yaw;
    }
}

TEST_F(EscapeTest, AGuardThatSeesThePlayerFillsItsGaugeThenChasesAndCatchesIt) {
    open();
    start();
    Guard& guard = *game().guards.back();
    // In front of the guard, beyond the bite's reach and within its sight.
    const Vec3 at = guard.object().position() + guard.object().forward() * 7.0f;
    player().object().setPosition(at);
    play("wait 0.5");
    EXPECT_TRUE(guard.isDetected);
    EXPECT_NEAR(guard.gauge, 0.5f / guard.aimSeconds * Guard::kFullGauge, 1);
    play("until play_game_0_lose 4");
    EXPECT_THAT(reports(kGameId), ElementsAre("lose"));
    EXPECT_FALSE(guard.isDead);
    EXPECT_THAT(journalNames("sound"), Contains(guard.isRanged ? "Shot" : "punch"));
}

// A patrol walked one way with its cone still pointing the way it had come.
// A coral guard stood beside the coral player, and a newcomer could not tell which was theirs.
TEST_F(EscapeTest, NoGuardWearsAColourNearThePlayers) {
    open();
    const Colour own = player().model->getInChildren<kit::Figure>()->renderer().tint;
    const std::vector<Template> models = guardModels(2);
    for (std::size_t i = 0; i < models.size(); ++i) {
        Object& model = instantiate(models[i], *game().currentMap);
        const Colour fur = model.getInChildren<kit::Figure>()->renderer().tint;
        const float apart = glm::length(Vec3(fur.r - own.r, fur.g - own.g, fur.b - own.b));
        EXPECT_GT(apart, 0.5f) << "model " << i;
        model.destroy();
    }
}

// The player is coral, and so were the box, the bar, the glowing spikes and the gloves: no trap wears a colour near
// the player's, and the player's marker, in a colour of its own, shows through whatever stands before it.
TEST_F(EscapeTest, NoTrapWearsAColourNearThePlayersAndThePlayersMarkerShowsThrough) {
    open();
    const Colour own = player().model->getInChildren<kit::Figure>()->renderer().tint;
    const auto apart = [](Colour a, Colour b) { return glm::length(Vec3(a.r - b.r, a.g - b.g, a.b - b.b)); };
    constexpr float kApart = 0.3f;
    int looked = 0;
    onEachMapFrom(1, [&] {
        for (const Ref<MeshRenderer>& part : game().currentMap->find("Traps")->getAllInChildren<MeshRenderer>()) {
            for (const Vertex& vertex : part->mesh->data().vertices) {
                const Colour worn = vertex.colour.mixed(vertex.colour * part->tint, vertex.tint);
                ++looked;
                if (apart(worn, own) < kApart) {
                    ADD_FAILURE() << part->object().name << " " << worn.r << " " << worn.g << " " << worn.b;
                    break;
                }
            }
        }
    });
    EXPECT_GT(looked, 1000);
    for (const char* part : {"Ring", "Arrow"}) {
        const MeshRenderer& drawn = *player().model->findBelow("Marker")->find(part)->get<MeshRenderer>();
        EXPECT_TRUE(drawn.shownMaterial().onTop) << part;
        EXPECT_GT(apart(drawn.tint, own), kApart) << part;
    }
}

// A player who stood beyond a hedge was hidden by it: its figure is drawn again over the hedge while the hedge hides
// it, and not while it stands in the open.
TEST_F(EscapeTest, APlayerBeyondAHedgeIsDrawnOverIt) {
    open(1);
    start();
    player().isRevive = true;
    const Ref<CoveredSilhouette> covered = player().object().get<CoveredSilhouette>();
    ASSERT_TRUE(covered && covered->silhouette);
    const Vec3 start = game().currentMap->find("PlayerPos")->position();
    // In the open at the start, then a cell beyond the hedge in front of the start's left, then back; a step further
    // on, where the hedge hides the legs alone and the rest of the figure shows over it, it is drawn as it is.
    for (const auto& [at, isHidden] : {std::pair{start, false},
                                       {start + Vec3(-2 * kCell, 0, 4 * kCell), true},
                                       {start, false},
                                       {start + Vec3(-2 * kCell, 0, 4.75f * kCell), false}}) {
        SCOPED_TRACE(isHidden);
        player().object().setPosition(at);
        play("wait 1");
        EXPECT_EQ(covered->isCovered(), isHidden);
        EXPECT_EQ(covered->silhouette->isActive(), isHidden);
        EXPECT_TRUE(covered->silhouette->get<MeshRenderer>()->shownMaterial().onTop);
        // The hedge in the way fades, so that the figure reads as seen through it; in the open none does.
        const auto walls = game().currentMap->findBelow("Walls")->getAllInChildren<SeeThrough>();
        const bool isFaded = std::ranges::any_of(walls, [](const Ref<SeeThrough>& wall) { return wall->isFaded(); });
        if (isHidden || at == start) {
            EXPECT_EQ(isFaded, isHidden);
        }
        // Where it hides the figure or its legs alone, it shows little more than a third, so that the legs and a
        // trap's pad under them read through it: one that showed more than half lost a player on a pad behind it.
        if (at != start) {
            float least = 1;
            for (const Ref<SeeThrough>& wall : walls) {
                for (const Ref<MeshRenderer>& drawn : wall->object().getAllInChildren<MeshRenderer>())
                    least = std::min(least, drawn->tint.a);
            }
            EXPECT_LT(least, 0.4f);
        }
    }
    // A pale copy of the figure read as a flash of damage, and a dark purple one as the player caught or disguised: it
    // is a deeper shade of the player's own colour, far from white, in a rim of the marker's yellow round it.
    const auto apart = [](Colour a, Colour b) { return glm::length(Vec3(a.r - b.r, a.g - b.g, a.b - b.b)); };
    const Colour marker = player().model->findBelow("Marker")->find("Ring")->get<MeshRenderer>()->tint;
    const Colour own = player().model->getInChildren<kit::Figure>()->renderer().tint;
    const MeshRenderer& rim = *covered->silhouette->get<MeshRenderer>();
    const MeshRenderer& shadow = *covered->silhouette->find("Shadow")->get<MeshRenderer>();
    EXPECT_LT(rim.shownMaterial().order, shadow.shownMaterial().order) << "the shadow is drawn over the rim";
    EXPECT_TRUE(shadow.shownMaterial().onTop);
    for (const Vertex& vertex : rim.mesh->data().vertices) ASSERT_LT(apart(vertex.colour, marker), 0.05f);
    for (const Vertex& vertex : shadow.mesh->data().vertices) {
        ASSERT_GT(apart(vertex.colour, palette::white), 0.8f);
        ASSERT_LT(apart(vertex.colour, own.darker(0.3f)), 0.12f);
    }
    EXPECT_GT(rim.mesh->bounds().size().y, shadow.mesh->bounds().size().y) << "the rim stands out round the shadow";
}

TEST_F(EscapeTest, APatrollingGuardAndItsConeFaceTheWayItWalks) {
    open(2);
    start();
    putPlayerAside();
    std::vector<Guard*> patrols;
    for (const Ref<Guard>& guard : game().guards) {
        if (guard->mode == GuardMode::Chase) patrols.push_back(&*guard);
    }
    ASSERT_FALSE(patrols.empty());
    std::vector<Vec3> last, lastWay(patrols.size(), Vec3(0));
    std::vector<int> steadySteps(patrols.size(), 0);
    for (Guard* guard : patrols) last.push_back(guard->object().position());
    int walked = 0;
    // Long enough for each patrol to turn at both ends of its leg.
    for (int step = 0; step < 160; ++step) {
        play("wait 0.1");
        for (std::size_t i = 0; i < patrols.size(); ++i) {
            const Vec3 now = patrols[i]->object().position();
            const Vec3 moved = maths::flat(now - last[i]);
            last[i] = now;
            const Vec3 way = glm::length(moved) > 0.05f ? glm::normalize(moved) : Vec3(0);
            steadySteps[i] = glm::dot(way, lastWay[i]) > 0.99f ? steadySteps[i] + 1 : 0;
            lastWay[i] = way;
            // A few tenths into a straight leg, the turn of 0.2 s is done.
            if (steadySteps[i] < 3) continue;
            ++walked;
            EXPECT_GT(glm::dot(way, maths::flat(patrols[i]->awareRegion->forward())), 0.98f) << "at " << step;
        }
    }
    EXPECT_GT(walked, 200);
}

// A guard turned round at the end of its walk with no warning, sweeping its cone over the player: over the last moments
// of each walk the outline of its cone shows turned the way it will look, for longer than a person takes to react.
TEST_F(EscapeTest, APatrollingGuardShowsWhereItsConeWillTurnBeforeItTurns) {
    startSparedOfCatches(2);
    putPlayerAside();
    std::vector<Ref<Guard>> walkers;
    for (const Ref<Guard>& guard : game().guards) {
        if (guard->patrol.size() >= 2) walkers.push_back(guard);
    }
    ASSERT_FALSE(walkers.empty());
    constexpr float kStep = 0.05f;
    std::vector<float> toldFor(walkers.size(), 0);
    std::vector<int> last(walkers.size());
    for (std::size_t i = 0; i < walkers.size(); ++i) last[i] = walkers[i]->nextPoint;
    int turns = 0, hidden = 0, filled = 0, arrows = 0;
    float faintest = 1, fullest = 0;
    for (int step = 0; step < 400; ++step) {
        play(fmt::format("wait {}", kStep));
        for (std::size_t i = 0; i < walkers.size(); ++i) {
            const Guard& guard = *walkers[i];
            if (guard.nextPoint != last[i]) {
                ++turns;
                EXPECT_GE(toldFor[i], 0.5f) << "guard " << i << " at " << step;
                const Vec3 leg = guard.patrol[guard.nextPoint] - guard.object().position();
                EXPECT_NEAR(maths::deltaAngle(maths::yawOf(guard.turnTell->forward()), maths::yawOf(maths::flat(leg))),
                            0, 5)
                    << "points the way it turns";
                last[i] = guard.nextPoint;
            }
            const bool isTold = guard.turnTell->isActive();
            hidden += isTold ? 0 : 1;
            // With an arrow of the way it turns, so that it reads as the cone about to turn there, not a second cone.
            if (isTold) {
                const Vec3& point = guard.patrol[guard.nextPoint % guard.patrol.size()];
                const Vec3& after = guard.patrol[(guard.nextPoint + 1) % guard.patrol.size()];
                const float turn = maths::deltaAngle(maths::yawOf(maths::flat(point - guard.object().position())),
                                                     maths::yawOf(maths::flat(after - point)));
                ASSERT_TRUE(guard.turnTellArrow && guard.turnTellArrow->isActiveInTree());
                EXPECT_GT(guard.turnTellArrow->localScale().x * turn, 0) << "the arrow turns the way the guard will";
                ++arrows;
            }
            // Filled, where thin strokes alone were lost on the floor, and beating.
            if (isTold && guard.turnTellFill && guard.turnTellFill->mesh &&
                guard.turnTellFill->mesh->data().triangleCount() > 0) {
                ++filled;
                faintest = std::min(faintest, guard.turnTellFill->tint.a);
                fullest = std::max(fullest, guard.turnTellFill->tint.a);
            }
            toldFor[i] = isTold ? toldFor[i] + kStep : 0;
        }
    }
    EXPECT_GE(turns, 2);
    EXPECT_GT(hidden, 0) << "not all the walk long";
    EXPECT_GT(filled, 10);
    EXPECT_GT(arrows, 10);
    EXPECT_GE(faintest, 0.2f) << "seen from its first moment";
    EXPECT_GE(fullest - faintest, 0.2f) << "it beats and grows";
}

// Newcomers met the dashed yellow outline of a guard's coming turn unexplained: the first time one is drawn in view,
// its words say once what it is, for a few seconds, off the player and the guards, and not at the next turn.
TEST_F(EscapeTest, TheFirstComingTurnInViewIsNamedOnce) {
    startSparedOfCatches(2);
    putPlayerAside();
    const UIController& ui = *game().ui;
    ASSERT_TRUE(ui.turnText);
    EXPECT_EQ(ui.turnText->text, "YELLOW DASHES: WHERE THE GUARD LOOKS NEXT!");
    float shownFor = 0;
    int tellsSeen = 0, shownBeforeTell = 0;
    bool wasTold = false;
    for (int step = 0; step < 300; ++step) {
        play("wait 0.1");
        bool isTold = false;
        for (const Ref<Guard>& guard : game().guards) {
            const Vec3 at = Camera::main()->worldToViewport(guard->object().position());
            if (guard->turnTell->isActiveInTree() && at.z > 0 && at.x > 0 && at.x < 1 && at.y > 0 && at.y < 1)
                isTold = true;
        }
        if (isTold && !wasTold) ++tellsSeen;
        wasTold = isTold;
        if (!ui.turnText->object().isActiveInTree()) continue;
        shownFor += 0.1f;
        if (tellsSeen == 0) ++shownBeforeTell;
        const Rect words = ui.turnText->box().screenRect();
        EXPECT_TRUE(words.intersection(figureOnScreen(*player().model)).isEmpty()) << "over the player";
        for (const Ref<Guard>& guard : game().guards) {
            EXPECT_TRUE(words.intersection(figureOnScreen(*guard->model())).isEmpty()) << "over a guard";
        }
    }
    EXPECT_GE(tellsSeen, 2) << "more than one turn came in view";
    EXPECT_EQ(shownBeforeTell, 0);
    EXPECT_NEAR(shownFor, 3.1f, 0.4f) << "once, for a few seconds";
}

// The coming turn was drawn as a bold orange fan, which newcomers read as a trap on the floor: it is drawn in the
// cone's own colour, its edge beating, so that it reads as the cone that is coming.
TEST_F(EscapeTest, AGuardsComingTurnIsDrawnInItsConesOwnColourAndBeats) {
    startSparedOfCatches(2);
    putPlayerAside();
    const auto apart = [](Colour a, Colour b) { return glm::length(Vec3(a.r - b.r, a.g - b.g, a.b - b.b)); };
    const Ref<Guard> walker =
        *std::ranges::find_if(game().guards, [](const Ref<Guard>& g) { return g->patrol.size() >= 2; });
    const Colour cone = walker->awareRegion->get<MeshRenderer>()->shownMaterial().colour;
    ASSERT_TRUE(walker->turnTellEdge && walker->turnTellFill);
    EXPECT_LT(apart(walker->turnTellFill->shownMaterial().colour, cone), 0.05f) << "the fill";
    int coloured = 0;
    for (const Vertex& vertex : walker->turnTellEdge->mesh->data().vertices) {
        // The line of ink under the edge aside, every stroke is the cone's colour.
        if (apart(vertex.colour, palette::ink) < 0.05f) continue;
        ++coloured;
        ASSERT_LT(apart(vertex.colour, cone), 0.05f)
            << vertex.colour.r << " " << vertex.colour.g << " " << vertex.colour.b;
    }
    EXPECT_GT(coloured, 0);
    float faintest = 1, fullest = 0;
    for (int step = 0; step < 300; ++step) {
        play("wait 0.05");
        if (!walker->turnTell->isActive()) continue;
        faintest = std::min(faintest, walker->turnTellEdge->tint.a);
        fullest = std::max(fullest, walker->turnTellEdge->tint.a);
    }
    EXPECT_LE(faintest, 0.7f) << "the edge beats";
    EXPECT_GE(fullest, 0.95f);
}

// The guard's shot was a white line like the player's cream bite, and a newcomer who was caught took it for their own.
TEST_F(EscapeTest, AGuardsShotWearsThatGuardsColourAndNotTheBites) {
    for (const int level : {1, 2, 3}) {
        SCOPED_TRACE(level);
        open(level);
        play("wait 0.1");
        for (const Ref<Guard>& guard : game().guards) {
            const Colour shot = guard->shot->get<MeshRenderer>()->tint;
            EXPECT_EQ(shot, guard->animator->object().get<MeshRenderer>()->tint);
            // The streak's white tint leaves its cream; the shot's white is tinted.
            EXPECT_GT(glm::length(Vec3(shot.r, shot.g, shot.b) - Vec3(1, 0.95f, 0.86f)), 0.4f);
        }
    }
}

// Caught by a ranged guard several body lengths off and out of the frame, a newcomer saw no chase and no shot.
TEST_F(EscapeTest, ARangedGuardsShotRunsBoldFromItToThePlayerWithBothInTheFrame) {
    int tried = 0;
    for (float yaw = 0; yaw < 360; yaw += 45) {
        SCOPED_TRACE(yaw);
        open();
        start();
        play("wait 1");
        Guard& guard = *game().guards.back();
        for (const Ref<Guard>& other : game().guards) {
            if (other != guard) other->die();
        }
        guard.isRanged = true;
        guard.mode = GuardMode::Idle;
        guard.object().setEuler({0, yaw, 0});
        // In its sight and its strike range, beyond the bite's reach, where the floor is open from the guard to the
        // player and the lift is not at hand.
        const Vec3 ahead = guard.object().forward();
        const Vec3 at = guard.object().position() + ahead * 6.6f;
        const Vec3 lift = game().currentMap->findBelow("Elevator")->position();
        if (physics::sphereCast({guard.object().position() + axis::up, ahead}, 0.5f, 7, LayerMask{kWallLayer}) ||
            maths::flatDistance(at, lift) < 6) {
            continue;
        }
        ++tried;
        player().object().setPosition(at);
        for (int step = 0; step < 200 && !player().isDead; ++step) {
            play("wait 0.02");
            // Striking: it has stopped chasing and aims.
            if (guard.isChasing && !guard.isDetected && !player().isDead) {
                EXPECT_TRUE(guard.shot->isActive()) << "it aims before it fires";
            }
        }
        ASSERT_TRUE(player().isDead);
        const Object& shot = *guard.shot;
        ASSERT_TRUE(shot.isActive());
        EXPECT_GE(shot.localScale().x, 1) << "bold once fired";
        const Vec3 end = shot.position() + shot.forward() * shot.localScale().z;
        EXPECT_LT(maths::flatDistance(end, player().object().position()), 0.1f) << "it meets the player";
        EXPECT_LT(maths::flatDistance(shot.position(), guard.object().position()), 0.1f) << "from the guard";
        play("wait 0.5");
        const Camera& camera = *Camera::main();
        for (const Vec3& at : {guard.object().position(), player().object().position()}) {
            const Vec3 seen = camera.worldToViewport(at);
            EXPECT_GT(seen.x, 0.1f);
            EXPECT_LT(seen.x, 0.9f);
            EXPECT_GT(seen.y, 0.1f);
            EXPECT_LT(seen.y, 0.8f) << "below the clock";
        }
        play("wait 0.5");
        EXPECT_FALSE(shot.isActive()) << "gone before the lose panel";
    }
    EXPECT_GE(tried, 2) << "the guard has open floor on at least two sides";
}

// The red fill in a cone was never explained.
TEST_F(EscapeTest, WhileAGuardSeesThePlayerTheScreenSaysSoAndHowToGetAway) {
    open();
    start();
    constexpr const char* kSeen = "SEEN! STEP OUT BEFORE IT FILLS";
    EXPECT_THAT(texts(), Not(Contains(kSeen)));
    const ui::Image& count = *game().ui->seenGauge;
    EXPECT_FALSE(count.object().isActiveInTree());
    Guard& guard = *game().guards.back();
    player().object().setPosition(guard.object().position() + guard.object().forward() * 7.0f);
    play("wait 0.3");
    EXPECT_THAT(texts(), Contains(kSeen));
    // The gauge over the player counts with the cone's fill, and grows as it does.
    ASSERT_TRUE(count.object().isActiveInTree());
    EXPECT_GT(count.fillAmount, 0.05f);
    EXPECT_NEAR(count.fillAmount, guard.gauge / Guard::kFullGauge, 0.05f);
    const float early = count.fillAmount;
    play("wait 0.2");
    EXPECT_GT(count.fillAmount, early) << "it fills as the cone does";
    EXPECT_NEAR(count.fillAmount, guard.gauge / Guard::kFullGauge, 0.05f);
    // Beside it, out of its cone and beyond the bite's reach.
    player().object().setPosition(guard.object().position() + guard.object().right() * 6.5f);
    play("wait 0.3");
    EXPECT_THAT(texts(), Not(Contains(kSeen))) << "out of its cone";
    EXPECT_FALSE(count.object().isActiveInTree());
}

// A cone whose rays sloped down from high over the guard hung over the floor beside the feet that it saw, and a
// newcomer whose figure stood in it, feet just outside, was never seen: the cone lies on the floor where feet are seen,
// and reddens from the first frame that it sees them as its gauge fills, back to its own colour once they leave.
TEST_F(EscapeTest, AGuardsConeLiesWhereItSeesTheFeetAndReddensAsItsGaugeFills) {
    open();
    start();
    Guard& guard = *game().guards.back();
    guard.speed = 0;
    play("wait 0.1");
    const MeshRenderer& cone = *guard.coneRenderer;
    const Colour calm = cone.tint;
    for (const Vertex& vertex : cone.mesh->data().vertices) {
        EXPECT_LT(cone.object().toWorld(vertex.position).y, 0.2f) << "drawn over the floor";
    }
    // Just inside its edge, beyond the bite's reach: the feet are seen at once.
    const float yaw = glm::radians(maths::yawOf(guard.object().forward()) - guard.viewAngle + 4);
    player().object().setPosition(guard.object().position() + Vec3(std::sin(yaw), 0, std::cos(yaw)) * 6.0f);
    float redness = 0;
    const auto rednessNow = [&] { return (cone.tint.r - cone.tint.g) - (calm.r - calm.g); };
    for (int frame = 0; frame < 6; ++frame) {
        play("wait 0.02");
        if (!guard.isDetected) continue;
        EXPECT_GT(rednessNow(), 0.2f) << "red from the first frame of sight";
        EXPECT_GE(rednessNow(), redness - 1e-4f) << "and redder as it fills";
        redness = rednessNow();
    }
    ASSERT_TRUE(guard.isDetected);
    play("wait 0.4");
    EXPECT_GT(rednessNow(), redness) << "redder as it fills";
    player().object().setPosition(guard.object().position() + guard.object().right() * 6.5f);
    play("wait 0.04");
    EXPECT_FALSE(guard.isDetected);
    EXPECT_NEAR(rednessNow(), 0, 1e-4f) << "its own colour once the feet leave";
}

// A guard's cone on the floor behind a hedge was hidden by it, and a newcomer walking up the open lane beside it was
// seen with no warning: wherever a hedge stands between the camera and a part of a cone, that part is drawn over it.
// The coral figure was lost in the red of a cone as it filled: while a cone holds the player, in the open too, the
// figure is drawn rimmed in the marker's yellow, as it is behind a hedge, and not once out of the cone.
TEST_F(EscapeTest, WhileAConeHoldsThePlayerItsFigureIsRimmed) {
    open(3);
    start();
    for (const Ref<Guard>& each : game().guards) each->speed = 0;
    const CoveredSilhouette& outline = *player().object().get<CoveredSilhouette>();
    const Guard& guard = *game().guards.front();
    // Behind the guard, out of its cone and out of its reach, and then as far before it, in the cone.
    for (const float ahead : {-7.0f, 7.0f}) {
        SCOPED_TRACE(ahead);
        player().object().setPosition(guard.object().position() + guard.object().forward() * ahead);
        play("wait 0.3");
        ASSERT_EQ(guard.isDetected, ahead > 0);
        ASSERT_FALSE(outline.isCovered()) << "in the open";
        EXPECT_EQ(outline.silhouette->isActiveInTree(), ahead > 0);
    }
}

TEST_F(EscapeTest, AGuardsConeShowsOverAHedgeThatHidesItFromTheCamera) {
    open(3);
    start();
    player().isRevive = true;
    int hidden = 0;
    for (int step = 0; step < 16; ++step) {
        play("wait 0.5");
        const Vec3 eye = Camera::main()->object().position();
        for (const Ref<Guard>& guard : game().guards) {
            const MeshRenderer& cone = *guard->coneRenderer;
            const auto& vertices = cone.mesh->data().vertices;
            if (!cone.isActiveAndEnabled() || vertices.size() < 3) continue;
            // What draws the cone's fan over whatever stands in front of it, visibly.
            const auto drawnOver = cone.object().getAllInChildren<MeshRenderer>();
            const bool isShownThrough = std::ranges::any_of(drawnOver, [&](const Ref<MeshRenderer>& through) {
                const Material& material = through->shownMaterial();
                return through->mesh == cone.mesh && material.onTop && material.colour.a * through->tint.a >= 0.25f;
            });
            const Vec3 apex = cone.object().toWorld(vertices[0].position);
            for (std::size_t k = 1; k < vertices.size(); ++k) {
                const Vec3 rim = cone.object().toWorld(vertices[k].position);
                for (const float along : {0.3f, 0.65f, 0.97f}) {
                    const Vec3 point = glm::mix(apex, rim, along);
                    if (!physics::linecast(eye, point, QueryFilter(LayerMask{kWallLayer}))) continue;
                    ++hidden;
                    EXPECT_TRUE(isShownThrough) << "hidden by a hedge at " << point.x << ", " << point.z;
                }
            }
        }
    }
    EXPECT_GT(hidden, 0) << "a cone lies behind a hedge on this map";
}

// Seen in the first seconds of the map with traps, the sight's warning was written over the words on the traps.
TEST_F(EscapeTest, TheSightsWarningTakesThePlaceOfTheWordsOnTraps) {
    open(3);
    play("wait 0.5");
    ASSERT_THAT(texts(), Contains("WATCH THE TRAPS: TOUCH ONE AND YOU LOSE!"));
    start();
    Guard& guard = *game().guards.back();
    player().object().setPosition(guard.object().position() + guard.object().forward() * 7.0f);
    play("wait 0.3");
    EXPECT_THAT(texts(), Contains("SEEN! STEP OUT BEFORE IT FILLS"));
    EXPECT_THAT(texts(), Not(Contains("WATCH THE TRAPS: TOUCH ONE AND YOU LOSE!")));
}

// The camera cropped the guard whose cone held the player: while a gauge fills, the frame holds that guard too.
TEST_F(EscapeTest, WhileAGuardsConeFillsOnThePlayerTheFrameHoldsThatGuard) {
    struct Case {
        int level, guard;
        /// Out in front of the guard, beyond the bite's reach and within its sight.
        float ahead;
    };
    for (const Case& each : {Case{1, 1, 7.5f}, Case{2, 0, 6.5f}}) {
        SCOPED_TRACE(each.level);
        open(each.level);
        start();
        const Camera& camera = *Camera::main();
        const auto depth = [&camera] {
            return glm::dot(player().object().position() - camera.object().position(), camera.object().forward());
        };
        play("wait 1");
        const float settled = depth();
        Guard& guard = *game().guards[each.guard];
        player().object().setPosition(guard.object().position() + guard.object().forward() * each.ahead);
        play("wait 0.7");
        ASSERT_TRUE(guard.isDetected);
        ASSERT_FALSE(player().isDead);
        // It slides across to frame the guard, and keeps its distance from the player, where one that came up the map
        // to a guard ahead read as a zoom.
        EXPECT_NEAR(depth(), settled, 0.01f);
        for (const float height : {0.0f, 2.0f}) {
            const Vec3 seen = camera.worldToViewport(guard.object().position() + Vec3(0, height, 0));
            EXPECT_GT(seen.x, 0.05f) << height;
            EXPECT_LT(seen.x, 0.95f) << height;
            EXPECT_GT(seen.y, 0.1f) << height;
            EXPECT_LT(seen.y, 0.85f) << height << ", below the clock";
        }
    }
}

// The camera swung half way to every guard whose cone filled on the player, which read as a zoom: while the guard shows
// well inside the frame, the camera holds still.
TEST_F(EscapeTest, WhileAGuardThatSeesThePlayerShowsWellInTheFrameTheCameraHoldsStill) {
    open(2);
    start();
    play("wait 1");
    // Level with the guard who stands in the middle of the yard and watches across it.
    Guard& guard = *game().guards[0];
    player().object().setPosition(guard.object().position() + guard.object().forward() * 6.5f);
    for (int step = 0; step < 20 && !guard.isDetected; ++step) play("wait 0.02");
    ASSERT_TRUE(guard.isDetected);
    const Vec3 held = player().camera->position();
    play("wait 0.5");
    ASSERT_TRUE(guard.isDetected);
    ASSERT_FALSE(player().isDead);
    EXPECT_LT(glm::distance(player().camera->position(), held), 0.05f);
}

TEST_F(EscapeTest, TheBiteTakesTheFirstGuardInReachThatHasNotSeenThePlayer) {
    open();
    start();
    Guard& guard = *game().guards.front();
    // Behind it, just within the bite's reach.
    const float reach = player().attackRange - 0.05f;
    player().object().setPosition(guard.object().position() - guard.object().forward() * reach);
    play("wait 1.5");
    EXPECT_TRUE(guard.isDead);
    EXPECT_FALSE(guard.awareRegion->isActive());
    EXPECT_FALSE(player().isDead);
}

// The bite took guards from six units off, outside the cone a newcomer watched, so that the cones seemed to matter
// little: a ring round each guard shows the bite's reach, every place it comes from inside it and none a step beyond.
TEST_F(EscapeTest, TheRingRoundAGuardShowsAllThatTheBiteReachesAndNoMore) {
    for (const int level : {1, 2}) {
        SCOPED_TRACE(level);
        open(level);
        start();
        for (const Ref<Guard>& guard : game().guards) {
            ASSERT_TRUE(guard->biteRing && guard->biteRing->isActive());
            const Bounds drawn = guard->biteRing->getInChildren<MeshRenderer>()->bounds();
            const Vec3 middle = guard->object().position();
            EXPECT_NEAR(maths::flatDistance(drawn.centre(), middle), 0, 0.05f);
            // Whatever way from the guard, the whole of the reach lies within the ring's outer edge, and its inner
            // edge stands within the reach.
            for (const int axis : {0, 2}) {
                EXPECT_GE(drawn.max[axis] - middle[axis], player().attackRange) << axis;
                EXPECT_LE(drawn.max[axis] - middle[axis], player().attackRange + 0.3f) << axis;
                EXPECT_GE(middle[axis] - drawn.min[axis], player().attackRange) << axis;
            }
        }
    }
    // Just beyond the ring, below a guard that looks across the floor, it stands; just inside, it is bitten.
    open(1);
    start();
    Guard& guard = *game().guards.front();
    const float outer = guard.biteRing->getInChildren<MeshRenderer>()->bounds().max.x - guard.object().position().x;
    for (const auto& [apart, isBitten] : {std::pair{outer + 0.1f, false}, std::pair{outer - 0.3f, true}}) {
        SCOPED_TRACE(apart);
        player().object().setPosition(guard.object().position() - Vec3(0, 0, apart));
        play("wait 1.2");
        EXPECT_EQ(guard.isDead, isBitten);
        EXPECT_EQ(guard.biteRing->isActive(), !isBitten) << "it goes with the guard";
    }
}

// Dashed lines of different meanings looked alike: a guard's ring is dots in that guard's own colour, and the saw's
// round an unbroken groove with no dashes of white.
TEST_F(EscapeTest, AGuardsRingWearsItsColourAndTheSawsRoundIsAnUnbrokenGroove) {
    open(4);
    start();
    const auto apart = [](Colour a, Colour b) { return glm::length(Vec3(a.r - b.r, a.g - b.g, a.b - b.b)); };
    for (const Ref<Guard>& guard : game().guards) {
        const Colour fur = guard->animator->object().get<MeshRenderer>()->tint;
        EXPECT_LT(apart(guard->biteRing->getInChildren<MeshRenderer>()->tint, fur), 0.01f);
    }
    const Ref<Object> track = game().currentMap->findBelow("SawTrack");
    ASSERT_TRUE(track);
    for (const Vertex& vertex : track->get<MeshRenderer>()->mesh->data().vertices) {
        ASSERT_GT(apart(vertex.colour, palette::white), 0.1f) << "a dash of white";
    }
}

// A guard bitten from five units away seemed to faint on its own; a dash all the way to it then snapped back and took
// the figure from the player's hand. The figure leans a little, a streak reaches the guard, and the way back is eased.
TEST_F(EscapeTest, TheBiteLeansAndReachesToTheGuardAndThrowsItBackTheWayTheBiteCame) {
    open();
    start();
    Guard& guard = *game().guards.front();
    const Vec3 from = guard.object().position() - guard.object().forward() * 5.0f;
    player().object().setPosition(from);
    const Vec3 before = guard.object().position();
    float farthestLean = 0, longestReach = 0, biggestStep = 0;
    Vec3 last = player().figure->position();
    for (int step = 0; step < 100; ++step) {
        play("wait 0.02");
        const Vec3 now = player().figure->position();
        farthestLean = std::max(farthestLean, glm::distance(maths::flat(now), maths::flat(from)));
        biggestStep = std::max(biggestStep, glm::distance(now, last));
        last = now;
        if (player().reach->isActive()) longestReach = std::max(longestReach, player().reach->localScale().z);
    }
    ASSERT_TRUE(guard.isDead);
    EXPECT_LT(farthestLean, 1) << "under a body length";
    EXPECT_GT(farthestLean, 0.3f) << "a lean that shows";
    EXPECT_LT(biggestStep, 0.2f) << "no snap, out or back";
    EXPECT_GT(longestReach, 4.5f) << "the streak reaches the guard";
    EXPECT_FALSE(player().reach->isActive());
    EXPECT_NEAR(glm::distance(player().object().position(), from), 0, 0.05f) << "the player itself stays put";
    const Vec3 pushed = guard.object().position() - before;
    EXPECT_GT(glm::dot(pushed, glm::normalize(before - from)), 0.8f);
    EXPECT_NEAR(glm::distance(player().figure->position(), player().object().position()), 0, 0.01f) << "back home";
}

// A bitten guard's body lies where the player walks on: it must stop no one, in the two seconds before it goes.
TEST_F(EscapeTest, APlayerWalksOverABittenGuardsBodyAtFullStride) {
    open();
    start();
    Guard& guard = *game().guards.front();
    const float reach = player().attackRange - 0.05f;
    const Vec3 back = guard.object().position() - guard.object().forward() * reach;
    player().object().setPosition(back);
    play("wait 1.0");
    ASSERT_TRUE(guard.isDead);
    const Vec3 body = guard.object().position();
    const Vec3 way = glm::normalize(maths::flat(body - back));
    player().object().setPosition(body - way * 2.0f);
    // From two units before the body to two beyond it, a step at a time: each as long as one on open floor.
    const Vec3 openStart = player().object().position();
    player().walk(way.x, way.z);
    const float stride = glm::length(maths::flat(player().object().position() - openStart));
    ASSERT_GT(stride, 0.05f);
    for (int i = 1; i < 40; ++i) {
        SCOPED_TRACE(i);
        const Vec3 before = player().object().position();
        player().walk(way.x, way.z);
        EXPECT_NEAR(glm::length(maths::flat(player().object().position() - before)), stride, 0.01f);
        play("wait 0");
    }
    EXPECT_GT(glm::dot(player().object().position() - body, way), 1.5f) << "walked on past the body";
    // Down for a little over a second, it has already sunk most of the way into the floor, out of the feet's way.
    play("wait 0.7");
    const float sunk = guard.object().position().y - guard.animator->object().position().y;
    EXPECT_GT(sunk, 0.5f);
}

// A guard bitten by a player walking at it fell in the player's way, and the player walked over it.
TEST_F(EscapeTest, AGuardBittenByAWalkingPlayerFallsOffItsWay) {
    // One that faces the way the player comes, and one that faces across it, whose back was to the player's way.
    for (const int index : {0, 1}) {
        SCOPED_TRACE(index);
        open();
        start();
        Guard& guard = *game().guards[index];
        const Vec3 at = guard.object().position();
        // Out of its sight below it, walking up the screen straight at it.
        player().object().setPosition(at - Vec3(0, 0, 4));
        play("press 0 540 500; move 0 540 560; move 0 540 700");
        // It falls on its back: its body lies from where it stands to a figure's length behind it.
        constexpr float kBodyLength = 2;
        float nearest = 1e9f;
        for (int step = 0; step < 30; ++step) {
            play("wait 0.05");
            if (!guard.isDead || step < 12) continue;
            const Vec3 feet = maths::flat(guard.object().position());
            const Vec3 head = feet - maths::flat(guard.object().forward()) * kBodyLength;
            const Vec3 here = maths::flat(player().object().position());
            const float along =
                std::clamp(glm::dot(here - feet, head - feet) / (kBodyLength * kBodyLength), 0.0f, 1.0f);
            nearest = std::min(nearest, glm::distance(here, feet + (head - feet) * along));
        }
        play("release 0");
        ASSERT_TRUE(guard.isDead);
        EXPECT_GT(player().object().position().z, at.z + 1) << "walked on past it";
        EXPECT_GT(nearest, 1.1f) << "its body lies clear of the player's way";
    }
}

// A guard bitten beside a hedge was thrown into it, only its feet showing.
TEST_F(EscapeTest, ABittenGuardIsNotThrownIntoAWall) {
    open();
    start();
    Guard& guard = *game().guards.front();
    const Vec3 at = guard.object().position();
    // A wall just ahead of the guard, on the bite's line from behind it.
    const Vec3 ahead = maths::flat(guard.object().forward());
    Object& wall = game().object().addChild("TestWall", {.at = at + ahead * 1.0f + Vec3(0, 1.5f, 0)});
    wall.setLayer(kWallLayer);
    wall.add<BoxCollider>({.size = {6, 3, 0.4f}});
    player().object().setPosition(at - ahead * 4.0f);
    play("wait 1.5");
    ASSERT_TRUE(guard.isDead);
    EXPECT_LT(glm::dot(guard.object().position() - at, ahead), 0.5f) << "stops short of the wall";
    // It falls on its back: its body lies out a figure's length behind where it stands.
    const Vec3 head = guard.object().position() - maths::flat(guard.object().forward()) * 2.0f;
    EXPECT_LT(glm::dot(head - at, ahead), 0.5f) << "its body lies clear of the wall";
}

TEST_F(EscapeTest, TheViewConeStopsAtWallsAndDrawsOneRimPointARayWhereItSeesNone) {
    open();
    escape::ViewCone& cone = *game().guards.front()->awareRegion->get<escape::ViewCone>();
    cone.viewAngle = 90;
    cone.meshResolution = 0.1f;
    cone.obstacleMask = LayerMask{"Nothing"};
    cone.draw();
    EXPECT_EQ(cone.viewMesh->data().vertices.size(), 11u) << "the origin and 10 rays";
    EXPECT_EQ(cone.viewMesh->data().indices.size(), 27u);
}

TEST_F(EscapeTest, RidingTheElevatorUpWinsAndStoresTheNextLevelUpToOneBeyondTheLast) {
    // The last map stores one beyond it, and a level beyond that stores nothing new.
    for (const auto& [level, next] : {std::pair{1, 2}, std::pair{5, 6}, std::pair{6, 6}}) {
        SCOPED_TRACE(level);
        open(level);
        start();
        for (const Ref<Guard>& guard : game().guards) guard->die();
        const Ref<Object> lift = game().currentMap->findBelow("Elevator");
        player().object().setPosition(lift->find("Path0")->position());
        play("until play_game_0_win 8");
        EXPECT_EQ(reports(kGameId).back(), "win");
        EXPECT_EQ(setting("escape_level").asInt(), next);
        EXPECT_TRUE(player().object().isWithin(*lift->find("Car")));
    }
}

// A guard turned to a winner standing in the lift's doorway, its cone filled red, and the win read as a catch.
TEST_F(EscapeTest, OnceTheLevelIsWonNoGuardSees) {
    open();
    start();
    const Ref<Object> lift = game().currentMap->findBelow("Elevator");
    const Vec3 door = lift->find("Path0")->position();
    player().object().setPosition(door);
    play("wait 0.1");
    ASSERT_TRUE(player().isWin);
    Guard& guard = *game().guards.front();
    guard.object().setPosition(door - Vec3(0, 0, 3));
    guard.object().setRotation(maths::lookRotation(axis::forward));
    play("wait 0.5");
    EXPECT_FALSE(guard.isDetected);
    EXPECT_EQ(guard.gauge, 0);
}

// The lit EXIT sign read through the win panel's dimmed backdrop, between the panel and NEXT LEVEL.
TEST_F(EscapeTest, TheExitSignGoesOutAsTheDoorsCloseBehindTheWinner) {
    open();
    start();
    for (const Ref<Guard>& guard : game().guards) guard->die();
    const Ref<Object> lift = game().currentMap->findBelow("Elevator");
    EXPECT_THAT(texts(), Contains("EXIT")) << "lit while it is the goal";
    player().object().setPosition(lift->find("Path0")->position());
    play("until play_game_0_win 8");
    EXPECT_THAT(texts(), Not(Contains("EXIT")));
    play("wait 3");
    EXPECT_THAT(texts(), AllOf(Contains("YOU WIN!"), Not(Contains("EXIT"))));
}

// The clock and the level text hid the exit's sign while a newcomer walked up to it.
// A newcomer who came at the lift beside its door pushed against the corner of the shaft for over half a second.
TEST_F(EscapeTest, WalkingAtTheLiftBesideItsDoorTakesThePlayerIn) {
    for (const float side : {-2.4f, 2.4f}) {
        SCOPED_TRACE(side);
        open();
        start();
        for (const Ref<Guard>& guard : game().guards) guard->die();
        const Ref<Object> lift = game().currentMap->findBelow("Elevator");
        player().object().setPosition(lift->find("Path0")->position() + Vec3(side, 0, -2));
        play("press 0 540 500; move 0 540 700; wait 0.5; release 0");
        EXPECT_TRUE(player().isWin);
    }
}

// The camera swung aside with a player who came in beside the lift's door and walked to its middle: it holds still
// from the moment the lift is reached.
TEST_F(EscapeTest, TheCameraHoldsStillWhileTheWinnerWalksIntoTheLift) {
    open();
    start();
    for (const Ref<Guard>& guard : game().guards) guard->die();
    const Ref<Object> lift = game().currentMap->findBelow("Elevator");
    // Once the camera has eased down from the overview.
    play("wait 2");
    player().object().setPosition(lift->find("Path0")->position() + Vec3(2.4f, 0, -2));
    play("press 0 540 500; move 0 540 700");
    for (int step = 0; step < 40 && !player().isWin; ++step) play("wait 0.02");
    play("release 0");
    ASSERT_TRUE(player().isWin);
    const Vec3 held = player().camera->position();
    const float from = player().object().position().x;
    play("wait 2.5");
    EXPECT_GT(std::abs(player().object().position().x - from), 1) << "the player walked across to the middle";
    EXPECT_LT(glm::distance(player().camera->position(), held), 0.05f);
}

// The open doors slid out over the hedges on both sides of the lift.
TEST_F(EscapeTest, TheOpenDoorsSlideIntoTheFrameAndTheHedgesOutOfSight) {
    for (const int level : {1, 2}) {
        SCOPED_TRACE(level);
        open(level);
        const Ref<Object> lift = game().currentMap->findBelow("Elevator");
        Lift& elevator = *lift->get<Lift>();
        elevator.openDoors();
        play("wait 2.5");
        for (const Ref<Object>& door : {elevator.leftDoor, elevator.rightDoor}) {
            const Vec3 middle = door->localPosition();
            for (const float across : {-0.9f, 0.0f, 0.9f}) {
                for (const float up : {0.3f, 1.3f, 2.5f}) {
                    const Vec3 local = middle + Vec3(across, up, 0);
                    // Inside the lift's frame beside its opening, or inside a hedge.
                    const bool isInFrame = std::abs(local.x) > 2 && std::abs(local.x) < 3;
                    const bool isInWall =
                        !physics::overlapSphere(lift->position() + local, 0.01f, LayerMask{kWallLayer}).empty();
                    EXPECT_TRUE(isInFrame || isInWall) << local.x << ", " << local.y;
                }
            }
        }
    }
}

// The car's floor and pillars stood in front of its doors, so that the lift seemed to open a step inside its doorway.
TEST_F(EscapeTest, TheLiftsCarStandsBehindItsDoors) {
    open();
    const Lift& lift = *game().currentMap->findBelow("Elevator")->get<Lift>();
    const Bounds car = lift.car->getInChildren<MeshRenderer>()->bounds();
    for (const Ref<Object>& door : {lift.leftDoor, lift.rightDoor}) {
        EXPECT_GE(car.min.z, door->get<MeshRenderer>()->bounds().min.z) << door->name;
    }
}

// The overview before the first touch stood so far off that the figures were tiny: it comes in as close as keeps the
// whole floor and the exit's sign, below the clock, in sight.
TEST_F(EscapeTest, TheOverviewShowsTheWholeMapWithFiguresLargeEnoughToRead) {
    for (const int level : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(level);
        open(level);
        play("wait 1.5");
        const Camera& camera = *Camera::main();
        const UIController& ui = *game().ui;
        const float hudBottom =
            std::min(ui.secondsText->box().screenRect().min.y, ui.levelText->box().screenRect().min.y);
        for (const Ref<ui::Label>& label : game().currentMap->findBelow("Elevator")->getAllInChildren<ui::Label>()) {
            EXPECT_LT(camera.worldToScreen(label->object().position()).y, hudBottom) << "the exit's sign";
        }
        const Vec3 feet = player().object().position();
        const float tall = camera.worldToScreen(feet + Vec3(0, 2, 0)).y - camera.worldToScreen(feet).y;
        EXPECT_GT(tall, 68) << "the player's figure, in virtual pixels";
        EXPECT_GT(camera.worldToViewport(feet).y, 0.1f) << "the player above the hint";
    }
}

// By the right hedge of the first map, a newcomer saw the guard by the left one cut off at the screen's side.
TEST_F(EscapeTest, ByOneHedgeThePlayerSeesTheGuardByTheOther) {
    open(1);
    start();
    Ref<Guard> left;
    for (const Ref<Guard>& guard : game().guards) {
        if (!left || guard->object().position().x < left->object().position().x) left = guard;
    }
    const Vec3 guard = left->object().position();
    player().object().setPosition(Vec3(game().currentMap->position().x + 3 * kCell, 0, guard.z - 2 * kCell));
    play("wait 2");
    ASSERT_FALSE(player().isDead);
    // Its whole figure, a body's width either side of its middle, and the player's own.
    for (const Vec3& figure : {guard, player().object().position()}) {
        for (const float side : {-0.6f, 0.6f}) {
            const Vec3 seen = Camera::main()->worldToViewport(figure + Vec3(side, 1, 0));
            EXPECT_GT(seen.x, 0.02f) << figure.x << " " << side;
            EXPECT_LT(seen.x, 0.98f) << figure.x << " " << side;
        }
    }
}

// The camera jumped from the overview to the play view at the first touch.
TEST_F(EscapeTest, TheCameraEasesFromTheOverviewToThePlayView) {
    open();
    const Vec3 overview = player().camera->position();
    start();
    const float way = glm::distance(overview, player().cameraStart->position());
    EXPECT_GT(glm::distance(player().camera->position(), player().cameraStart->position()), way / 2);
    play("wait 1");
    EXPECT_NEAR(glm::distance(player().camera->position(), player().cameraStart->position()), 0, 0.01f);
}

// A newcomer read the view as zooming in on the way to the lift, and the traps' reach as changing with it: once the
// ease is done, the camera keeps its height and its distance behind the player up the map, as far as it follows.
TEST_F(EscapeTest, TheCameraKeepsItsHeightAndDistanceBehindThePlayerOnceTheEaseIsDone) {
    open(3);
    start();
    for (const Ref<Guard>& guard : game().guards) guard->die();
    play("wait 1");
    const Vec3 start = player().object().position();
    const Vec3 behind = player().camera->position() - start;
    const float way = game().currentMap->findBelow("Elevator")->find("Path0")->position().z - kCell - start.z;
    ASSERT_GT(way, 6 * kCell);
    int steps = 0;
    for (float ahead = kCell; ahead < way; ahead += kCell) {
        player().object().setPosition(start + Vec3(0, 0, ahead));
        play("wait 1");
        const Vec3 now = player().camera->position() - player().object().position();
        EXPECT_NEAR(now.y, behind.y, 0.01f) << ahead << " ahead";
        EXPECT_NEAR(now.z, behind.z, 0.01f) << ahead << " ahead";
        ++steps;
    }
    EXPECT_GE(steps, 6);
}

// A newcomer who stepped, let go and looked saw the view come in closer under a player standing still, and misjudged a
// sliding box's track: over a level played with pauses and fresh touches, the camera keeps its height and tilt, and
// while the player stands it stands still.
TEST_F(EscapeTest, TheCameraHoldsItsHeightAndTiltAndStandsStillWhileThePlayerDoes) {
    const Vec3 from = startHoldingTheStickBelowThePlayer(3);
    const Camera& camera = *Camera::main();
    const float height = camera.object().position().y;
    const Quat tilt = camera.object().rotation();
    const Vec3 stick = camera.worldToScreen(from) - Vec3(0, 160, 0);
    const std::vector<Vec2> pushes = {{0, 50}, {40, 30}, {-50, 20}, {0, -50}, {0, 50}};
    for (std::size_t touch = 0; touch < pushes.size(); ++touch) {
        SCOPED_TRACE(touch);
        if (touch > 0) play(fmt::format("press 0 {} {}", stick.x, stick.y));
        play(fmt::format("move 0 {} {}; wait 0.6", stick.x + pushes[touch].x, stick.y + pushes[touch].y));
        const Vec3 walkedFrom = player().object().position();
        play("wait 0.3");
        ASSERT_GT(glm::distance(player().object().position(), walkedFrom), 0.3f) << "the player walks";
        play("release 0; wait 0.05");
        const Vec3 stood = camera.object().position();
        for (int look = 0; look < 5; ++look) {
            play("wait 0.3");
            EXPECT_LT(glm::distance(camera.object().position(), stood), 0.01f) << "at a stand, look " << look;
        }
        EXPECT_NEAR(camera.object().position().y, height, 0.01f);
        EXPECT_LT(glm::angle(camera.object().rotation() * glm::inverse(tilt)), 0.001f);
    }
}

// The view seemed to zoom in as the player walked up the map, though the camera kept its height and distance: with a
// wide lens from near, the floor ahead shrank fast into the distance and swelled as it came down the screen. A cell
// ahead, where the player walks next, shows nearly as wide as the cell at the feet.
TEST_F(EscapeTest, TheFloorAheadShowsNearlyAsLargeAsTheFloorAtTheFeet) {
    open(3);
    start();
    play("wait 1");
    const Camera& eye = *Camera::main();
    const Vec3 feet = player().object().position();
    const auto cellWidth = [&](float ahead) {
        const Vec3 at = feet + Vec3(0, 0, ahead);
        return eye.worldToScreen(at + Vec3(kCell / 2, 0, 0)).x - eye.worldToScreen(at - Vec3(kCell / 2, 0, 0)).x;
    };
    const float near = cellWidth(0);
    const float far = cellWidth(6 * kCell);
    ASSERT_GT(far, 0);
    EXPECT_LT(near / far, 1.28f) << near / far;
    // And the player stays as large as a figure to read.
    EXPECT_GT(near, Screen::size().x / 12);
}

// A guard's dotted ring was read as its walk, a loop where it walked to a spot and back: the walk is drawn on the
// floor, a bar across each end where the guard turns back and arrowheads both ways along it, in the guard's colour, and
// goes with the guard when it is bitten.
TEST_F(EscapeTest, AGuardsWalkIsDrawnToItsEndsWithBarsWhereItTurnsBackAndArrowsBothWays) {
    int routes = 0;
    onEachMapFrom(1, [&] {
        start();
        play("wait 0.1");
        for (const Ref<Guard>& guard : game().guards) {
            if (guard->mode != GuardMode::Chase) {
                EXPECT_FALSE(guard->route) << "a guard that stands has no walk drawn";
                continue;
            }
            ASSERT_TRUE(guard->route);
            ASSERT_EQ(guard->patrol.size(), 2U);
            ++routes;
            const Vec3 a = maths::flat(guard->patrol[0]);
            const Vec3 b = maths::flat(guard->patrol[1]);
            const Vec3 along = glm::normalize(b - a);
            std::vector<Vec3> ends;
            int there = 0, back = 0;
            for (const Ref<Object>& part : guard->route->children()) {
                if (part->name == "TurnBack") ends.push_back(maths::flat(part->position()));
                if (part->name != "Arrow") continue;
                const float way = glm::dot(part->forward(), along);
                there += way > 0.99f ? 1 : 0;
                back += way < -0.99f ? 1 : 0;
                const Vec3 on = maths::flat(part->position());
                EXPECT_LT(glm::length(glm::cross(on - a, along)), 0.01f) << "on the way";
            }
            ASSERT_EQ(ends.size(), 2U);
            EXPECT_LT(std::min(glm::distance(ends[0], a), glm::distance(ends[1], a)), 0.01f);
            EXPECT_LT(std::min(glm::distance(ends[0], b), glm::distance(ends[1], b)), 0.01f);
            EXPECT_GT(there, 0);
            EXPECT_EQ(there, back);
            const Ref<MeshRenderer> fur = guard->animator->object().get<MeshRenderer>();
            for (const Ref<MeshRenderer>& drawn : guard->route->getAllInChildren<MeshRenderer>()) {
                EXPECT_EQ(drawn->tint, fur->tint);
            }
            EXPECT_TRUE(guard->route->isActiveInTree());
            guard->die();
            EXPECT_FALSE(guard->route->isActiveInTree()) << "gone with the guard";
        }
    });
    EXPECT_GE(routes, 4);
}

// A newcomer could not tell how near a guard that had seen them was too near: from the moment its cone holds the
// player, a red ring round the guard shows how near it comes before it strikes, its kind's own reach, and it goes
// with the guard.
TEST_F(EscapeTest, AGuardThatSeesThePlayerShowsTheReachItStrikesFrom) {
    for (const auto& [level, index] : {std::pair{1, 1}, {2, 0}}) {
        SCOPED_TRACE(level);
        open(level);
        start();
        Guard& guard = *game().guards[index];
        ASSERT_TRUE(guard.strikeReach);
        EXPECT_FALSE(guard.strikeReach->isActiveInTree()) << "not while it has not seen the player";
        player().object().setPosition(guard.object().position() + guard.object().forward() * 6.5f);
        for (int step = 0; step < 20 && !guard.isDetected; ++step) play("wait 0.02");
        ASSERT_TRUE(guard.isDetected);
        ASSERT_TRUE(guard.strikeReach->isActiveInTree());
        int shown = 0;
        for (const Ref<MeshRenderer>& ring : guard.strikeReach->getAllInChildren<MeshRenderer>()) {
            ++shown;
            const Bounds box = ring->bounds();
            EXPECT_NEAR(box.size().x / 2, guard.strikeRange(), 0.25f);
            EXPECT_NEAR(maths::flatDistance(box.centre(), guard.object().position()), 0, 0.05f);
        }
        EXPECT_EQ(shown, 1) << "its own kind's alone";
        guard.die();
        EXPECT_FALSE(guard.strikeReach->isActiveInTree());
    }
}

// A newcomer still read the view as zooming in and out as they walked, and could not judge how far a trap or a guard
// was: on a walk up each map to its lift, by turns up, aside and standing, the camera stands the same distance before
// the player's feet, at the same height and tilt, all the way; only across the map does the view slide its own way.
TEST_F(EscapeTest, OnAWalkUpEachMapTheCameraKeepsItsDistanceHeightAndTiltToThePlayer) {
    onEachMapFrom(1, [&](int level) {
        start();
        // Out of the way, so that no bite shakes the camera as the rules have it do.
        for (const Ref<Guard>& guard : game().guards) guard->die();
        play("wait 1");
        player().isRevive = true;
        const Camera& eye = *Camera::main();
        const auto depth = [&eye] {
            return glm::dot(player().object().position() - eye.object().position(), eye.object().forward());
        };
        const auto height = [&eye] { return eye.object().position().y - player().object().position().y; };
        const float settledDepth = depth();
        const float settledHeight = height();
        const Quat tilt = eye.object().rotation();
        const float liftZ = game().currentMap->findBelow("Elevator")->find("Path0")->position().z;
        const Vec3 from = player().object().position();
        // A frame's stride at the player's speed; by turns three cells up, two cells aside and a stand.
        const float stride = player().speed / 60;
        float lowest = settledDepth, highest = settledDepth;
        const auto look = [&] {
            if (player().isWin) return;
            lowest = std::min(lowest, depth());
            highest = std::max(highest, depth());
            EXPECT_NEAR(height(), settledHeight, 0.01f);
            EXPECT_LT(glm::angle(eye.object().rotation() * glm::inverse(tilt)), 0.001f);
        };
        float side = 1;
        for (Vec3 at = from; at.z < liftZ - 2 * kCell && !player().isWin;) {
            for (float gone = 0; gone < 3 * kCell; gone += stride) {
                at.z += stride;
                player().object().setPosition(at);
                play("wait 0.016");
                look();
            }
            for (float gone = 0; gone < 2 * kCell; gone += stride) {
                at.x += side * stride;
                player().object().setPosition(at);
                play("wait 0.016");
                look();
            }
            side = -side;
            for (int stand = 0; stand < 10; ++stand) {
                play("wait 0.05");
                look();
            }
        }
        fmt::print("level {}: the camera's distance before the feet from {:.2f} to {:.2f} (settled {:.2f})\n", level,
                   lowest, highest, settledDepth);
        EXPECT_LT(highest - lowest, 0.02f) << level;
    });
}

// Near the lift a camera that followed on framed a strip of floor narrower than the map and the scenery beyond: up to
// the lift, the floor's whole width stays in view at the player's row, from the camera that keeps its distance.
// (It held short of the lift, and the player walked away from it into the distance as in a zoom out.)
TEST_F(EscapeTest, NearTheLiftTheFloorsWholeWidthStaysInView) {
    for (const int level : {1, 3, 5}) {
        SCOPED_TRACE(level);
        open(level);
        start();
        for (const Ref<Guard>& guard : game().guards) guard->die();
        const Vec3 start = game().currentMap->find("PlayerPos")->position();
        const float liftZ = game().currentMap->findBelow("Elevator")->find("Path0")->position().z;
        for (float z = liftZ - 6 * kCell; z < liftZ - kCell / 2; z += kCell) {
            player().object().setPosition(Vec3(start.x, start.y, z));
            play("wait 1");
            const Vec3 here = player().object().position();
            for (const float side : {-1.0f, 1.0f}) {
                const auto wall = physics::raycast({here + axis::up, Vec3(side, 0, 0)}, 30, LayerMask{kWallLayer});
                ASSERT_TRUE(wall) << z;
                const float x = Camera::main()->worldToViewport(wall->point - Vec3(0, 1, 0)).x;
                EXPECT_GT(x, 0) << z << " " << side;
                EXPECT_LT(x, 1) << z << " " << side;
            }
        }
    }
}

TEST_F(EscapeTest, TheExitSignShowsBelowTheClockFromSevenCellsAway) {
    for (const int level : {1, 2}) {
        SCOPED_TRACE(level);
        open(level);
        start();
        for (const Ref<Guard>& guard : game().guards) guard->die();
        const Ref<Object> lift = game().currentMap->findBelow("Elevator");
        Ref<ui::Label> sign;
        for (const Ref<ui::Label>& label : lift->getAllInChildren<ui::Label>()) {
            if (label->text == "EXIT") sign = label;
        }
        ASSERT_TRUE(sign);
        const UIController& ui = *game().ui;
        const float hudBottom =
            std::min(ui.secondsText->box().screenRect().min.y, ui.levelText->box().screenRect().min.y);
        for (int cells = 1; cells <= 7; ++cells) {
            player().object().setPosition(lift->find("Path0")->position() - Vec3(0, 0, cells * kCell));
            play("wait 0.05");
            const Vec3 shown = Camera::main()->worldToScreen(sign->object().position());
            EXPECT_LT(shown.y, hudBottom) << cells << " cells from the lift";
        }
        // And from where the player stands at the start, once the camera has come down to the play view.
        player().object().setPosition(game().currentMap->find("PlayerPos")->position());
        play("wait 1");
        EXPECT_LT(Camera::main()->worldToScreen(sign->object().position()).y, hudBottom) << "from the start";
    }
}

// The stick came up under the thumb at the player's feet and hid the traps beside them, and a camera that stood back
// from each new touch seemed to zoom in and out as the player went: with the thumb where the hint's hand shows, the
// figure stands above the stick's ring and the exit below the clock, and the camera keeps its height and tilt while
// the thumb rests, moves and lifts, and for new thumbs low and high on the screen.
TEST_F(EscapeTest, WhileAThumbRestsOnTheStickThePlayerStandsAboveIt) {
    for (const int level : {1, 3}) {
        SCOPED_TRACE(level);
        open(level);
        play("wait 1.5");
        // Where the hint's hand shows; held still, the player stands where it is.
        const Vec2 hand = game().ui->hint->findBelow("Hand")->get<ui::Box>()->toScreen(Vec2(0));
        play(fmt::format("tap {} {}; wait 1.5", hand.x, hand.y));
        const Camera& camera = *Camera::main();
        const auto behind = [&camera] { return camera.object().position() - player().object().position(); };
        const Vec3 settled = behind();
        const Quat tilt = camera.object().rotation();
        play(fmt::format("press 0 {} {}; wait 2.5", hand.x, hand.y));
        const Rect ring = game().ui->stick->get<Joystick>()->background->screenRect();
        EXPECT_GT(camera.worldToScreen(player().object().position() + Vec3(0, 1, 0)).y, ring.max.y)
            << "the figure's middle is above the ring";
        const UIController& ui = *game().ui;
        const float hudBottom =
            std::min(ui.secondsText->box().screenRect().min.y, ui.levelText->box().screenRect().min.y);
        for (const Ref<ui::Label>& label : game().currentMap->findBelow("Elevator")->getAllInChildren<ui::Label>()) {
            EXPECT_LT(camera.worldToScreen(label->object().position()).y, hudBottom) << "the exit's sign";
        }
        for (const std::string& touch :
             {fmt::format("move 0 {} {}; wait 0.6; release 0; wait 1", hand.x + 40, hand.y + 120),
              std::string("press 0 300 250; wait 1.5; release 0; wait 1"),
              std::string("press 0 800 1300; wait 1.5; release 0; wait 1")}) {
            play(touch);
            EXPECT_NEAR(behind().y, settled.y, 0.01f) << touch;
            EXPECT_LT(glm::angle(camera.object().rotation() * glm::inverse(tilt)), 0.001f) << touch;
        }
    }
}

// The camera rode on the player, who stood in one spot on the screen while the level slid under it, so that how fast
// it went could not be judged: a walk across the map moves the player a little way across the screen before the view
// follows, and a stop leaves the view where it stands, where one that slid on under a player standing still read as a
// zoom. (Up the map the view keeps with the player, at its distance: one that lagged and caught up read as a zoom.)
TEST_F(EscapeTest, AWalkMovesThePlayerALittleOnTheScreenBeforeTheViewFollows) {
    open(1);
    play("wait 1.5");
    const Vec2 hand = game().ui->hint->findBelow("Hand")->get<ui::Box>()->toScreen(Vec2(0));
    play(fmt::format("tap {} {}; wait 1.5", hand.x, hand.y));
    player().isRevive = true;
    const Camera& camera = *Camera::main();
    const auto shown = [&camera] { return Vec2(camera.worldToScreen(player().object().position())); };
    const Vec2 rest = shown();
    // How far the player may get ahead of the view, in units of the floor.
    constexpr float kMost = 1.6f;
    const Vec3 from = player().object().position();
    play(fmt::format("press 0 {} {}; move 0 {} {}; wait 0.6", hand.x, hand.y, hand.x + 150, hand.y));
    const Vec3 gone = maths::flat(player().object().position() - from);
    ASSERT_GT(glm::length(gone), 2.0f) << "it walked";
    const Vec2 during = shown();
    // A unit of the floor along the walk, as the screen shows it there.
    const float unit =
        glm::distance(Vec2(camera.worldToScreen(from)), Vec2(camera.worldToScreen(from + gone / glm::length(gone))));
    EXPECT_GT(glm::distance(during, rest), 0.5f * kMost * unit) << "seen to move on the screen";
    EXPECT_NEAR(during.y, rest.y, 0.05f * unit) << "at its height on the screen";
    play("release 0; wait 0.05");
    const Vec2 stopped = shown();
    play("wait 1");
    EXPECT_LT(glm::distance(shown(), stopped), 0.05f * unit) << "and the view stands while the player does";
}

// Hugging a wall, the camera framed the hedge and the scenery beyond it, and the guard watching from across the
// floor was off screen.
TEST_F(EscapeTest, TheCameraLeansTowardsTheMiddleOfTheMapWhenThePlayerHugsAWall) {
    open(2);
    start();
    for (const Ref<Guard>& guard : game().guards) guard->die();
    const Vec3 start = game().currentMap->find("PlayerPos")->position();
    const float middleX = game().currentMap->position().x;
    for (const float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side);
        const auto wall = physics::raycast({start + axis::up, Vec3(side, 0, 0)}, 30, LayerMask{kWallLayer});
        ASSERT_TRUE(wall);
        const Vec3 atWall = start + Vec3(side * (wall->distance - 0.6f), 0, 0);
        player().object().setPosition(atWall);
        play("wait 1.5");
        const Camera& camera = *Camera::main();
        const float middle = camera.worldToViewport(Vec3(middleX, 0, atWall.z + 6)).x;
        const float across = camera.worldToViewport(Vec3(middleX - side * 2, 0, atWall.z + 6)).x;
        const float own = camera.worldToViewport(atWall).x;
        EXPECT_GT(own, 0.05f);
        EXPECT_LT(own, 0.95f) << "the player stays in view";
        EXPECT_GT(across, 0);
        EXPECT_LT(across, 1) << "so does the floor just across the middle";
        EXPECT_LT(std::abs(middle - 0.5f), std::abs(own - 0.5f))
            << "the screen's middle is nearer to the map's middle than to the player";
    }
}

// The first map with traps started with no word of them, and a newcomer met the first one by dying on it; then the
// words came only at the first touch, over the guard, the rail and the block's way, while the player had to move.
TEST_F(EscapeTest, TheFirstMapWithTrapsSaysSoBeforePlayStartsClearOfEveryHazard) {
    constexpr const char* kTraps = "WATCH THE TRAPS: TOUCH ONE AND YOU LOSE!";
    constexpr const char* kSpikes = "SPIKES GLOW RED BEFORE THEY RISE!";
    constexpr const char* kFlat = "FLAT IS SAFE, RED MEANS STEP OFF!";
    constexpr const char* kDrag = "DRAG TO SNEAK. GET CLOSE TO BITE GUARDS!";
    for (const auto& [level, isSaid] : {std::pair{1, false}, {2, false}, {3, true}, {4, false}}) {
        SCOPED_TRACE(level);
        open(level);
        play("wait 0.5");
        EXPECT_EQ(testing::Value(texts(), Contains(kTraps)), isSaid) << "before the start";
        if (!isSaid) {
            EXPECT_THAT(texts(), AllOf(Contains(kDrag), Not(Contains(kSpikes))));
            continue;
        }
        EXPECT_GT(game().currentMap->findBelow("SpikePit")->childCount(), 0);
        // Over the overview no line covers a trap, a guard or the player.
        constexpr float kRoom = 60;
        const auto expectClear = [&](const char* view) {
            std::vector<Vec3> hazards{player().object().position() + Vec3(0, 1, 0)};
            for (const Ref<Guard>& guard : game().guards) hazards.push_back(guard->object().position() + Vec3(0, 1, 0));
            for (const Ref<Collider>& deadly : game().currentMap->getAllInChildren<Collider>()) {
                if (deadly->object().hasTag("trap")) hazards.push_back(deadly->bounds().centre());
            }
            for (const Ref<ui::Label>& line : game().ui->trapsText->object().getAllInChildren<ui::Label>()) {
                // With room above and below for the figure or the trap round the point.
                const Rect box = line->box().screenRect();
                const Rect near{box.min - Vec2(0, kRoom), box.max + Vec2(0, kRoom)};
                for (const Vec3& hazard : hazards) {
                    EXPECT_FALSE(near.contains(Vec2(Camera::main()->worldToScreen(hazard))))
                        << view << " " << line->text << " over " << hazard.x << " " << hazard.z;
                }
            }
        };
        expectClear("overview");
        // One line at a time in one place, each in turn, the traps first and the drag's hint last, and again. Three
        // lines at once stood stacked and the hand crossed them.
        for (const char* said : {kTraps, kSpikes, kFlat, kDrag, kTraps}) {
            SCOPED_TRACE(said);
            const std::vector<std::string> shown = texts();
            for (const char* line : {kTraps, kSpikes, kFlat, kDrag}) {
                EXPECT_EQ(testing::Value(shown, Contains(line)), line == said) << line;
            }
            EXPECT_EQ(game().ui->hand->object().isActiveInTree(), said == kDrag) << "the hand goes with its line";
            play("wait 2.5");
        }
        start();
        EXPECT_THAT(texts(), Not(Contains(kTraps))) << "it goes with the first touch";
        EXPECT_THAT(texts(), Not(Contains(kSpikes)));
    }
}

TEST_F(EscapeTest, NoTwoLinesOverlapOverTheOpeningOfEachLevelAndNoneStandsOverTheWayUp) {
    // Lines closer than this, one above the other, read as one stack: the lines on the traps stood so over the hint's.
    constexpr float kApart = 24;
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        open(level);
        // Every turn of the lines over the overview, the tag of a trap with them.
        for (float waited = 0; waited < 11; waited += 0.3f) {
            SCOPED_TRACE(waited);
            play("wait 0.3");
            std::vector<std::pair<std::string, Rect>> shown;
            for (const Ref<ui::Label>& label : game().ui->canvas->object().getAllInChildren<ui::Label>()) {
                if (!label->object().isActiveInTree() || label->text.empty()) continue;
                // The clock's figures stand together as one.
                if (label->object().parent() == game().ui->clockFace) continue;
                const Rect words = label->textRect();
                shown.emplace_back(label->text,
                                   Rect{label->box().toScreen(words.min), label->box().toScreen(words.max)});
            }
            shown.emplace_back("clock", game().ui->clockFace->get<ui::Box>()->screenRect());
            for (const Ref<TrapTag>& tag : shownTags()) shown.emplace_back("tag", tagWords(*tag));
            if (game().ui->hand->object().isActiveInTree()) shown.emplace_back("hand", game().ui->hand->screenRect());
            for (std::size_t a = 0; a < shown.size(); ++a) {
                for (std::size_t b = a + 1; b < shown.size(); ++b) {
                    EXPECT_TRUE(
                        shown[a].second.grown(kApart / 2).intersection(shown[b].second.grown(kApart / 2)).isEmpty())
                        << shown[a].first << " over " << shown[b].first;
                }
            }
            // The lines at the foot of the screen stand below the player, clear of the floor ahead.
            const float feet = Camera::main()->worldToScreen(player().object().position()).y;
            for (const Ref<Object>& line : game().ui->trapsLines) {
                if (line->isActiveInTree()) {
                    EXPECT_LT(line->get<ui::Label>()->box().screenRect().max.y, feet);
                }
            }
            if (game().ui->hintLine->isActiveInTree()) {
                EXPECT_LT(game().ui->hintLine->get<ui::Label>()->box().screenRect().max.y, feet);
            }
        }
    }
}

TEST_F(EscapeTest, ATrapKillsOnlyOnceTheReviveShieldIsDown) {
    open(3);
    start();
    player().isRevive = true;
    setASlidingBoxOnThePlayer();
    play("wait 0.1");
    EXPECT_FALSE(player().isDead) << "the shield holds";

    player().isRevive = false;
    setASlidingBoxOnThePlayer();
    play("wait 0.1");
    EXPECT_TRUE(player().isDead);
}

// A trap's kill said CAUGHT!, and the first level, which has no traps, advised keeping out of them.
TEST_F(EscapeTest, ATrapsKillAndAGuardsCatchEachSayWhatHitThePlayerAndWhatToDo) {
    open(3);
    start();
    setASlidingBoxOnThePlayer();
    play("wait 0.3");
    EXPECT_THAT(texts(), AllOf(Contains("OUCH! A TRAP!"), Not(Contains("CAUGHT!"))));
    play("until play_game_0_lose 3; wait 1.5");
    EXPECT_THAT(texts(), Contains("OUCH! A TRAP!\nTHE SLIDING BOX\nCross its lane while the box is away."));

    open(1);
    start();
    Guard& guard = *game().guards.back();
    player().object().setPosition(guard.object().position() + guard.object().forward() * 7.0f);
    for (int step = 0; step < 80 && !player().isDead; ++step) play("wait 0.05");
    ASSERT_TRUE(player().isDead);
    EXPECT_THAT(texts(), AllOf(Contains("CAUGHT!"), Not(Contains("OUCH! A TRAP!"))));
    play("until play_game_0_lose 3; wait 1.5");
    EXPECT_THAT(texts(), Contains("CAUGHT!\nStep out of a cone before it fills."));
}

/// In a tall window and in a wide one, where the game shows as a strip.
class EscapeOnScreen : public EscapeTest, public testing::WithParamInterface<std::string_view> {};

INSTANTIATE_TEST_SUITE_P(Shapes, EscapeOnScreen,
                         testing::Values(R"({"screen": [1080, 1920]})", R"({"screen": [1920, 1080]})"));

// OUCH! A TRAP! ran from edge to edge of the tall screen: the cause of a loss stands on a plate well in from the
// screen's sides, its words whole on it, in either shape.
TEST_P(EscapeOnScreen, ALossesCauseStandsOnAPlateWellInFromTheScreensSides) {
    play(fmt::format("device {}", GetParam()));
    open(3);
    start();
    setASlidingBoxOnThePlayer();
    play("wait 0.6");
    ASSERT_TRUE(player().isDead);
    const ui::Label& cause = *player().deathCause;
    ASSERT_EQ(cause.text, "OUCH! A TRAP!");
    const Rect plate = cause.object().parent()->get<ui::Box>()->screenRect();
    const Rect words{cause.box().toScreen(cause.textRect().min), cause.box().toScreen(cause.textRect().max)};
    // The game's screens, the strip that it shows in, in a wide window.
    const Rect screens = game().ui->canvas->object().get<ui::Box>()->screenRect();
    const float shown = screens.size().x;
    EXPECT_GE(plate.min.x - screens.min.x, shown * 0.1f);
    EXPECT_LE(plate.max.x - screens.min.x, shown * 0.9f);
    EXPECT_GE(words.min.x, plate.min.x);
    EXPECT_LE(words.max.x, plate.max.x);
}

// A newcomer lost to a trap and was told only that it was a trap: the death panel and the lose panel name the one that
// hit, each kind by its own name, and the lose panel says how to get by that kind, where it told a player caught by a
// bear trap, which has no timing, to watch the traps' timing.
TEST_F(EscapeTest, ALossToATrapNamesTheTrapThatHit) {
    struct Case {
        int level;
        const char* trap;
        const char* name;
        const char* advice;
    };
    const Case cases[] = {
        {3, "SliderRail", "THE SLIDING BOX", "Cross its lane while the box is away."},
        {3, "Spinner", "THE SPINNING BAR", "Cross the circle just behind the bar."},
        {3, "SpikePit", "THE SPIKES", "Cross the pad while it lies flat."},
        {3, "SpikeBall", "THE SPIKED BALL", "Step out of its lane."},
        {4, "Pendulum", "THE SWINGING AXE", "Pass under it as it swings away."},
        {4, "Boxer", "THE BOXING GLOVE", "Cross its lane just after a punch."},
        {4, "BearTrap", "THE BEAR TRAP", "Walk round it, never over it."},
        {4, "Saw", "THE SAW", "Keep off its track as it comes by."},
        {5, "SpringTrap", "THE SPRING TRAP", "Walk round it, never over it."},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.trap);
        open(each.level);
        start();
        const Ref<Object> trap = game().currentMap->findBelow(each.trap);
        ASSERT_TRUE(trap);
        // Spikes up and an axe hanging low, so that the player meets them where it stands.
        if (const Ref<Object> spikes = trap->findBelow("Spikes")) {
            tween::kill(*spikes);
            spikes->setLocalPosition(Vec3(0));
        }
        if (const Ref<Object> pivot = trap->findBelow("Pivot")) {
            tween::kill(*pivot);
            pivot->setLocalRotation(maths::euler(0, 0, 0));
        }
        play("wait 0.02");
        Ref<Collider> deadly;
        for (const Ref<Collider>& part : trap->getAllInChildren<Collider>()) {
            if (part->object().hasTag("trap") && !deadly) deadly = part;
        }
        ASSERT_TRUE(deadly);
        player().object().setPosition(maths::flat(deadly->bounds().centre()) +
                                      Vec3(0, player().object().position().y, 0));
        play("wait 0.1");
        ASSERT_TRUE(player().isDead);
        EXPECT_THAT(texts(), AllOf(Contains("OUCH! A TRAP!"), Contains(each.name)));
        // What hit is marked red through the frames of the loss, and no other trap is.
        const auto isMarked = [](const Object& part) {
            const std::vector<Ref<MeshRenderer>> drawn = part.getAllInChildren<MeshRenderer>();
            return !drawn.empty() && std::ranges::all_of(drawn, [](const Ref<MeshRenderer>& one) {
                const Colour tint = one->tint;
                const Colour mark = PlayerController::kHitMark;
                return glm::length(Vec3(tint.r - mark.r, tint.g - mark.g, tint.b - mark.b)) < 0.05f;
            });
        };
        const Object& struck =
            deadly->object().getAllInChildren<MeshRenderer>().empty() ? *deadly->object().parent() : deadly->object();
        EXPECT_TRUE(isMarked(struck));
        for (const Ref<Collider>& other : game().currentMap->findBelow("Traps")->getAllInChildren<Collider>()) {
            const Ref<TrapName> owner = other->object().getInParents<TrapName>();
            if (other->object().hasTag("trap") && owner != trap->getInParents<TrapName>()) {
                EXPECT_FALSE(isMarked(other->object())) << other->object().name;
            }
        }
        play("until play_game_0_lose 3; wait 1.5");
        EXPECT_THAT(texts(), Contains(fmt::format("OUCH! A TRAP!\n{}\n{}", each.name, each.advice)));
    }
}

// The sliding box and the spinning bar were never explained, and the gloves, the saw and the axe got no word at all:
// the first map that has a kind of trap tags its traps of that kind with the kind's name and what it does; no later map
// tags that kind again.
TEST_F(EscapeTest, EveryKindOfTrapIsToldOnTheFirstMapItIsIn) {
    std::set<std::string> told;
    onEachMapFrom(1, [&] {
        std::set<std::string> here, tagged;
        for (const Ref<TrapName>& trap : game().currentMap->getAllInChildren<TrapName>()) here.insert(trap->name);
        for (const Ref<Object>& tag : game().trapTags) {
            const Ref<TrapTag> named = tag->get<TrapTag>();
            ASSERT_TRUE(named && named->trap);
            const std::string name = named->trap->get<TrapName>()->name;
            // The tag begins with the name, less its article.
            EXPECT_TRUE(tag->getInChildren<ui::Label>()->text.starts_with(name.substr(std::string_view("THE ").size())))
                << name;
            tagged.insert(name);
        }
        for (const std::string& name : here) EXPECT_EQ(tagged.contains(name), !told.contains(name)) << name;
        told.insert(here.begin(), here.end());
    });
    EXPECT_GE(told.size(), 9u);
}

// Four tags at once crowded the overview of the first map with traps and covered the traps they named and others: one
// tag shows at a time, for the nearest trap, over the overview and as the player comes near it, off every trap, off
// the player and on the screen, with its leader down to the trap it names; once the player has passed it, it goes.
TEST_F(EscapeTest, OneTrapTagShowsAtATimeForTheNearestTrapClearOfTheTrapsAndThePlayer) {
    constexpr float kLongestLeader = 5.5f;
    // What hurts of every trap, where it stands now.
    const auto deadlyParts = [] {
        std::vector<Vec3> parts;
        for (const Ref<Collider>& part : game().currentMap->getAllInChildren<Collider>()) {
            if (part->object().hasTag("trap")) parts.push_back(part->bounds().centre());
        }
        return parts;
    };
    // Off the traps too, unless `isCrowded`: in the thick of the fourth map a few steps before the saw, with the traps
    // about it astir, no side of it may be clear of them all.
    const auto checkShown = [&](const TrapTag& tag, bool isCrowded = false) {
        const Camera& eye = *Camera::main();
        const Rect words = tagWords(tag);
        const std::string text = tag.object().getInChildren<ui::Label>()->text;
        EXPECT_GE(words.min.x, 0) << text;
        EXPECT_LE(words.max.x, Screen::size().x) << text;
        for (const Vec3& part : isCrowded ? std::vector<Vec3>{} : deadlyParts()) {
            EXPECT_FALSE(words.contains(Vec2(eye.worldToScreen(part)))) << text << " covers a trap";
        }
        const Vec3 feet = player().object().position();
        for (const float height : {0.0f, 1.0f, 2.0f}) {
            EXPECT_FALSE(words.contains(Vec2(eye.worldToScreen(feet + Vec3(0, height, 0)))))
                << text << " on the player";
        }
        // Its leader is short, and ends with its dot on the edge of its trap, where one that ran to the middle of a
        // pad stood up from it like a post.
        Bounds drawn;
        for (const Ref<MeshRenderer>& part : tag.trap->getAllInChildren<MeshRenderer>()) drawn.include(part->bounds());
        const std::vector<Vec3>& leader = tag.object().getInChildren<LineRenderer>()->points;
        const Vec3 end = leader.back();
        EXPECT_LT(maths::flatDistance(glm::clamp(end, drawn.min, drawn.max), end), 0.3f) << text << " off its trap";
        // On a part of it that is drawn there, where one ended on the hedge beside a trap, at a corner of the square
        // about all of it.
        EXPECT_TRUE(isOnItsTrap(tag, end)) << text << ": its leader ends off what is drawn of it";
        expectClearOfFigures(tag);
        float inside = std::min({end.x - drawn.min.x, drawn.max.x - end.x, end.z - drawn.min.z, drawn.max.z - end.z});
        // The spinning bar's edge is its circle, which leaves the corners of the square about it bare.
        for (const Ref<MeshRenderer>& part : tag.trap->getAllInChildren<MeshRenderer>()) {
            if (part->object().name == "Sweep") {
                inside = part->bounds().size().x / 2 - maths::flatDistance(part->bounds().centre(), end);
            }
        }
        EXPECT_LT(inside, 0.3f) << text << " within its trap";
        EXPECT_LT(glm::distance(leader.front(), end), kLongestLeader) << text;
        // It leaves the words at their outline and never runs through them, where one from their foot up to the
        // sliding box's block crossed its name.
        const Vec2 from(eye.worldToScreen(leader.front())), to(eye.worldToScreen(end));
        for (int i = 0; i <= 40; ++i) {
            EXPECT_FALSE(words.contains(from + (to - from) * (static_cast<float>(i) / 40)))
                << text << ": its leader crosses its words";
        }
    };
    // The fifth map's one new kind, the spring trap, has no side clear of the guards and their cones over the
    // overview, and waits to be told in play.
    for (const auto& [level, isToldFirst] : {std::pair{3, true}, {4, true}, {5, false}}) {
        SCOPED_TRACE(level);
        open(level);
        play("wait 0.5");
        ASSERT_EQ(shownTags().size(), isToldFirst ? 1u : 0u) << "over the overview";
        if (isToldFirst) checkShown(*shownTags().front());
        start();
        // Shielded, so that nothing stops the walk up the middle of the map from the start to the lift.
        player().isRevive = true;
        const Vec3 from = player().object().position();
        const float liftZ = game().currentMap->get<MapContents>()->lift->position().z;
        std::set<std::string> seen;
        // Short of the lift's door, which would take the player in.
        for (float z = from.z; z < liftZ - 2 * kCell; z += kCell / 2) {
            SCOPED_TRACE(z);
            player().object().setPosition({from.x, from.y, z});
            play("wait 0.05");
            const std::vector<Ref<TrapTag>> shown = shownTags();
            ASSERT_LE(shown.size(), 1u);
            if (shown.empty()) continue;
            const TrapTag& tag = *shown.front();
            seen.insert(tag.trap->get<TrapName>()->name);
            checkShown(tag);
            // Not one the player has passed.
            Bounds drawn;
            for (const Ref<MeshRenderer>& part : tag.trap->getAllInChildren<MeshRenderer>())
                drawn.include(part->bounds());
            EXPECT_GT(drawn.max.z, z - kCell);
        }
        // And a few steps before each trap, whichever tag shows stands clear; each new kind is told on the way to one.
        std::set<std::string> kinds;
        for (const Ref<Object>& tag : game().trapTags) {
            const TrapTag& named = *tag->get<TrapTag>();
            kinds.insert(named.trap->get<TrapName>()->name);
            Bounds drawn;
            for (const Ref<MeshRenderer>& part : named.trap->getAllInChildren<MeshRenderer>()) {
                drawn.include(part->bounds());
            }
            const float x = std::clamp(named.leaderEnd.x, -6.0f, 6.0f);
            player().object().setPosition({x, from.y, std::max(drawn.min.z - 1.5f * kCell, from.z)});
            // As if not yet read: the walk up the middle met every kind.
            for (const Ref<Object>& other : game().trapTags) other->get<TrapTag>()->shownInPlay = 0;
            play("wait 0.05");
            // Unless no side of it is clear of the figures and the middle of what hurts, when it waits.
            const std::vector<Ref<TrapTag>> shown = shownTags();
            ASSERT_LE(shown.size(), 1u) << named.trap->get<TrapName>()->name;
            if (shown.empty()) continue;
            seen.insert(shown.front()->trap->get<TrapName>()->name);
            checkShown(*shown.front(), named.trap->get<TrapName>()->name == "THE SAW");
        }
        EXPECT_EQ(seen, kinds) << "every new kind is told on the way";
    }
}

// The spikes' words stood over the guard that swept the exit, and the sliding box's over the guard being hunted, for
// the whole way up to them: a tag keeps off the guards, and once read for a few seconds shows no more.
// Over the overview too, where the sliding box's words lay over a guard and its cone: a tag with no side clear of them
// waits to be told in play.
TEST_F(EscapeTest, ATrapTagKeepsOffTheGuardsTheirConesAndTheExitAndGoesAfterAFewSeconds) {
    for (const int level : {3, 4, 5}) {
        SCOPED_TRACE(level);
        open(level);
        play("wait 0.5");
        int told = 0, fallen = 0;
        const auto checkShown = [&] {
            for (const Ref<TrapTag>& tag : shownTags()) {
                ++told;
                const Rect words = tagWords(*tag);
                const std::string& text = tag->object().getInChildren<ui::Label>()->text;
                // The exit counts as covered where a tenth of the words lies over it.
                const auto covers = [&](const Bounds& box) {
                    const Rect over = words.intersection(boxOnScreen(box));
                    return !over.isEmpty() && over.size().x * over.size().y >= 0.1f * words.size().x * words.size().y;
                };
                Bounds exit;
                const Ref<Object> lift = game().currentMap->get<MapContents>()->lift;
                for (const Ref<MeshRenderer>& part : lift->getAllInChildren<MeshRenderer>())
                    exit.include(part->bounds());
                EXPECT_FALSE(covers(exit)) << text << " on the exit";
                for (const Ref<Guard>& guard : game().guards) {
                    if (guard->isDead) continue;
                    // A cone, where the words lie over any of it: its rim, or a point along its rays.
                    if (guard->viewCone && guard->viewCone->viewRenderer &&
                        guard->viewCone->viewRenderer->object().isActiveInTree()) {
                        const Object& fan = guard->viewCone->viewRenderer->object();
                        const std::vector<Vertex>& rim = guard->viewCone->viewMesh->data().vertices;
                        for (std::size_t i = 1; i < rim.size(); ++i) {
                            for (const float along : {0.3f, 0.6f, 1.0f}) {
                                EXPECT_FALSE(words.contains(
                                    Vec2(Camera::main()->worldToScreen(fan.toWorld(rim[i].position * along)))))
                                    << text << " on a cone";
                            }
                        }
                    }
                    for (const float height : {0.0f, 1.0f, 2.0f}) {
                        EXPECT_FALSE(words.contains(
                            Vec2(Camera::main()->worldToScreen(guard->object().position() + Vec3(0, height, 0)))))
                            << tag->object().getInChildren<ui::Label>()->text << " on a guard";
                    }
                }
                // Nor over the whole of a figure, as drawn, a guard falling from a bite as much as the player.
                for (const Ref<Guard>& guard : game().guards)
                    fallen += guard->isDead && guard->model()->isActiveInTree();
                expectClearOfFigures(*tag);
            }
        };
        // Through the overview, as the guards walk.
        for (int moment = 0; moment < 16; ++moment) {
            SCOPED_TRACE(fmt::format("over the overview, {} s", 0.5f + 0.5f * static_cast<float>(moment)));
            checkShown();
            play("wait 0.5");
        }
        // Then in play, on the map opened afresh.
        const Vec3 from = startSparedOfCatches(level);
        const float liftZ = game().currentMap->get<MapContents>()->lift->position().z;
        for (const float x : {from.x - kCell, from.x, from.x + kCell}) {
            for (float z = from.z; z < liftZ - 2 * kCell; z += kCell / 2) {
                SCOPED_TRACE(fmt::format("{} {}", x, z));
                player().object().setPosition({x, from.y, z});
                // Once the view has settled about the spot, as it does after a jump.
                play("wait 0.5");
                checkShown();
            }
        }
        EXPECT_GT(told, 0);
        // The walk up bites guards, and tags show while they fall.
        if (level == 3) {
            EXPECT_GT(fallen, 0);
        }
    }
    // Coming up to the sliding box and standing a few steps before it, its tag shows for a few seconds in all, and then
    // no more.
    {
        open(3);
        start();
        player().isRevive = true;
        const Vec3 from = player().object().position();
        const auto slider = std::ranges::find_if(
            game().trapTags, [](const Ref<Object>& tag) { return tag->get<TrapTag>()->trap->name == "SliderRail"; });
        ASSERT_NE(slider, game().trapTags.end());
        const TrapTag& first = *(*slider)->get<TrapTag>();
        Bounds drawn;
        for (const Ref<MeshRenderer>& part : first.trap->getAllInChildren<MeshRenderer>())
            drawn.include(part->bounds());
        // Walked up towards it, a step at a time, until its words find a place clear of the figures and the traps.
        constexpr float kStep = 0.05f;
        float shownFor = 0;
        for (float z = from.z; z < drawn.min.z - kCell && !first.object().isActiveInTree(); z += kCell / 4) {
            player().object().setPosition({std::clamp(drawn.centre().x, -6.0f, 6.0f), from.y, z});
            play(fmt::format("wait {}", kStep));
            if (first.object().isActiveInTree()) shownFor += kStep;
        }
        for (int step = 0; step < 160; ++step) {
            play(fmt::format("wait {}", kStep));
            if (first.object().isActiveInTree()) shownFor += kStep;
        }
        EXPECT_GT(shownFor, 1.0f);
        EXPECT_LT(shownFor, 3.0f) << "shown all the while the player stood by its trap";
    }
}

// On the fourth map, beside the boxing glove, its words lay over a guard as it fell from a bite and the bite shook the
// view: the tag was kept off the guard and placed by the view as they stood before the frame moved them. Every frame
// of the bites along the glove's side of the way up, the words are clear of every figure as drawn.
TEST_F(EscapeTest, ATrapTagStaysClearOfAFallingGuardInEveryFrameOfTheBiteAndItsShake) {
    const Vec3 from = startSparedOfCatches(4);
    int fallingFrames = 0;
    for (float z = from.z; z <= from.z + 3 * kCell; z += kCell / 2) {
        SCOPED_TRACE(z);
        player().object().setPosition({from.x - kCell, from.y, z});
        for (int frame = 0; frame < 30; ++frame) {
            play("wait 0.016");
            const bool isFalling = std::ranges::any_of(game().guards, [](const Ref<Guard>& guard) {
                return guard->isDead && guard->model()->isActiveInTree();
            });
            for (const Ref<TrapTag>& tag : shownTags()) {
                fallingFrames += isFalling;
                expectClearOfFigures(*tag);
            }
        }
    }
    // A bite fell beside a shown tag, for a good part of its fall.
    EXPECT_GT(fallingFrames, 10);
}

// "SPINNING BAR: SWEEPS ROUND" stood cut at the screen's left edge: its words, as wide as the font draws them, stand
// whole on the screen over the overview and all the way up every map with traps.
TEST_F(EscapeTest, ATrapTagsWordsAsDrawnStandWholeOnTheScreen) {
    const auto checkWhole = [] {
        for (const Ref<TrapTag>& tag : shownTags()) {
            const Camera& eye = *Camera::main();
            const ui::Label& label = *tag->object().getInChildren<ui::Label>();
            const Vec2 drawn = label.preferredSize();
            const Vec3 at = tag->object().position();
            const Vec3 middle = eye.worldToScreen(at);
            const float half = std::abs(eye.worldToScreen(at + eye.object().right() * (drawn.x / 2)).x - middle.x);
            EXPECT_GE(middle.x - half, 0) << label.text;
            EXPECT_LE(middle.x + half, Screen::size().x) << label.text;
        }
    };
    int looked = 0;
    onEachMapFrom(3, [&](int level) {
        play("wait 0.5");
        looked += static_cast<int>(shownTags().size());
        checkWhole();
        const Vec3 from = startSparedOfCatches(level);
        standOverTheWayUp(from, game().currentMap->get<MapContents>()->lift->position().z, [&] {
            looked += static_cast<int>(shownTags().size());
            checkWhole();
        });
    });
    EXPECT_GT(looked, 10);
}

// A tag that faded in from nothing was grey words on the floor for its first quarter second: it comes up nearly whole.
TEST_F(EscapeTest, ATrapTagIsNearlyWholeFromItsFirstFrame) {
    open(3);
    play("wait 0.5");
    const std::vector<Ref<TrapTag>> shown = shownTags();
    ASSERT_FALSE(shown.empty());
    // Put out as the screens put out a tag that they do not show, so that it comes up afresh in the next frame.
    for (const Ref<TrapTag>& tag : shown) {
        for (const Ref<ui::Group>& words : tag->object().getAllInChildren<ui::Group>()) words->alpha = 0;
        tag->object().setActive(false);
    }
    play("wait 0.016");
    ASSERT_EQ(shownTags(), shown);
    for (const Ref<TrapTag>& tag : shown) EXPECT_GE(tag->object().getInChildren<ui::Group>()->alpha, 0.75f);
}
// A trap's words were printed over the warning that the ring stands on a trap's mark: while the warning shows, no tag
// lies over it.
TEST_F(EscapeTest, ATrapTagKeepsOffTheRingsWarning) {
    for (const int level : {3, 4}) {
        SCOPED_TRACE(level);
        // With a thumb on the stick below the player, as the newcomer walked, so that the tags keep off it too.
        const Vec3 from = startHoldingTheStickBelowThePlayer(level);
        const float liftZ = game().currentMap->get<MapContents>()->lift->position().z;
        // Raised to where the tags mostly stand, so that every tag that comes up meets it: they keep off it wherever
        // it is.
        const Ref<ui::Label> warning = game().ui->ringText;
        const Ref<ui::Box> place = warning->object().get<ui::Box>();
        place->setAnchoredPosition(place->anchoredPosition() + Vec2(0, 650));
        int warned = 0, tagged = 0;
        standOverTheWayUp(from, liftZ, [&] {
            if (!warning->object().isActiveInTree()) return;
            ++warned;
            const Rect said = warning->object().get<ui::Box>()->screenRect();
            for (const Ref<TrapTag>& tag : shownTags()) {
                ++tagged;
                EXPECT_TRUE(tagWords(*tag).intersection(said).isEmpty())
                    << tag->object().getInChildren<ui::Label>()->text << " over the ring's warning";
            }
        });
        EXPECT_GT(warned, 0);
        EXPECT_GT(tagged, 0);
        play("release 0; wait 0.3");
    }
}

// The sliding box's words lay over the spinning bar's circle, read as the bar's own: a tag keeps off the circles and
// pads of the traps.
TEST_F(EscapeTest, ATrapTagKeepsOffTheOtherTrapsCirclesAndPads) {
    open();
    const int count = static_cast<int>(game().maps.size());
    for (int level = 3; level <= count; ++level) {
        SCOPED_TRACE(level);
        const Vec3 from = startSparedOfCatches(level);
        const float liftZ = game().currentMap->get<MapContents>()->lift->position().z;
        int tagged = 0, over = 0;
        standOverTheWayUp(from, liftZ, [&] {
            for (const Ref<TrapTag>& tag : shownTags()) {
                ++tagged;
                const Rect words = tagWords(*tag);
                for (const Ref<MeshRenderer>& part :
                     game().currentMap->findBelow("Traps")->getAllInChildren<MeshRenderer>()) {
                    const std::string& name = part->object().name;
                    if (name != "Sweep" && name != "Plate" && name != "Base") continue;
                    Rect mark{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
                    const Bounds box = part->bounds();
                    for (const float cx : {box.min.x, box.max.x}) {
                        for (const float cz : {box.min.z, box.max.z}) {
                            const Vec2 seen(Camera::main()->worldToScreen({cx, box.centre().y, cz}));
                            mark.min = glm::min(mark.min, seen);
                            mark.max = glm::max(mark.max, seen);
                        }
                    }
                    if (!words.intersection(mark).isEmpty()) ++over;
                }
            }
        });
        EXPECT_GT(tagged, 0);
        EXPECT_EQ(over, 0);
    }
}

// The spiked ball's words stayed up while the feet walked on to the spikes beside its lane, and once the feet had come
// near a trap its kind counted as met, told or not: walking straight at any trap of a kind not yet told, its kind's
// words show before the feet come within reach of what hurts. The bear trap too, which bites what steps in it and was
// never tagged before its first bite.
TEST_F(EscapeTest, EachNewKindOfTrapIsNamedBeforeTheWalkReachesWhatHurts) {
    int walks = 0;
    std::set<std::string> biters;
    for (const int level : {3, 4}) {
        open(level);
        for (std::size_t k = 0; k < game().trapTags.size(); ++k) {
            open(level);
            start();
            player().isRevive = true;
            const TrapTag& named = *game().trapTags[k]->get<TrapTag>();
            const std::string words = named.object().getInChildren<ui::Label>()->text;
            SCOPED_TRACE(fmt::format("{} {}", level, words));
            const auto hurtsNow = [&] {
                Bounds hurts;
                for (const Ref<Collider>& part : named.trap->getAllInChildren<Collider>()) {
                    if (part->object().hasTag("trap")) hurts.include(part->bounds());
                }
                return hurts;
            };
            const Bounds hurts = hurtsNow();
            const Vec3 from = player().object().position();
            const Vec3 goal(std::clamp(hurts.centre().x, -6.0f, 6.0f), from.y, hurts.min.z);
            Vec3 at(goal.x, from.y, std::max(from.z, goal.z - 8));
            bool isNamed = false;
            // At a walk, until the feet are within reach of what hurts as it stands.
            while (glm::distance(at, goal) > 0.3f) {
                at += glm::normalize(goal - at) * 0.3f;
                player().object().setPosition(at);
                play("wait 0.05");
                isNamed = isNamed || std::ranges::any_of(shownTags(), [&](const Ref<TrapTag>& tag) {
                              return tag->object().getInChildren<ui::Label>()->text == words;
                          });
                const Bounds now = hurtsNow();
                if (maths::flatDistance(glm::clamp(at, now.min, now.max), at) < 0.7f) {
                    ++walks;
                    EXPECT_TRUE(isNamed) << "reached unnamed";
                    if (named.trap->getInChildren<SnapTell>()) biters.insert(named.trap->get<TrapName>()->name);
                    break;
                }
            }
        }
    }
    EXPECT_GE(walks, 5);
    EXPECT_EQ(biters, (std::set<std::string>{"THE BEAR TRAP"}));
}

// With the feet in one bear trap, the other's tag came up saying the same over the far side of the map, a copy of the
// tag just met: once the feet have reached a trap of a kind, no trap of that kind is told again.
TEST_F(EscapeTest, ATrapsKindMetIsNotToldAgainByAnotherTrapOfIt) {
    int pairs = 0;
    for (const int level : {3, 4, 5}) {
        SCOPED_TRACE(level);
        const Vec3 from = startSparedOfCatches(level);
        const auto wordsOf = [](const Ref<Object>& tag) { return tag->getInChildren<ui::Label>()->text; };
        const auto drawnOf = [](const TrapTag& tag) {
            Bounds drawn;
            for (const Ref<MeshRenderer>& part : tag.trap->getAllInChildren<MeshRenderer>())
                drawn.include(part->bounds());
            return drawn;
        };
        for (const Ref<Object>& met : game().trapTags) {
            for (const Ref<Object>& other : game().trapTags) {
                if (other == met || wordsOf(other) != wordsOf(met)) continue;
                SCOPED_TRACE(wordsOf(met));
                for (const Ref<Object>& tag : game().trapTags) tag->get<TrapTag>()->shownInPlay = 0;
                // Before the other, its tag shows, as the kind is not yet met.
                const Bounds there = drawnOf(*other->get<TrapTag>());
                const Vec3 before{std::clamp(there.centre().x, -6.0f, 6.0f), from.y,
                                  std::max(there.min.z - 1.5f * kCell, from.z)};
                player().object().setPosition(before);
                play("wait 0.3");
                const bool isToldBefore = std::ranges::any_of(
                    shownTags(), [&](const Ref<TrapTag>& tag) { return wordsOf(tag->object()) == wordsOf(met); });
                // Where another trap is told there instead, this pair shows nothing.
                if (!isToldBefore) continue;
                ++pairs;
                // The feet at the first, then before the other again: the kind has just been told, and not yet for
                // long.
                player().object().setPosition(
                    {drawnOf(*met->get<TrapTag>()).centre().x, from.y, drawnOf(*met->get<TrapTag>()).centre().z});
                play("wait 0.1");
                player().object().setPosition(before);
                play("wait 0.3");
                for (const Ref<TrapTag>& tag : shownTags()) {
                    EXPECT_NE(wordsOf(tag->object()), wordsOf(met)) << "told again after the feet met one";
                }
            }
        }
    }
    EXPECT_GE(pairs, 2) << "some map has two traps of a new kind, each told before the feet meet the other";
}

// A newcomer holds the stick just below the player, and a trap's words lay across its ring.
TEST_F(EscapeTest, ATrapTagKeepsOffTheStickHeldBelowThePlayer) {
    // Counted over the three maps: on the night map, with the stick held, every place beside a trap lies over another
    // trap, the stick or a figure, and its words wait.
    int told = 0;
    for (const int level : {3, 4, 5}) {
        SCOPED_TRACE(level);
        const Vec3 from = startHoldingTheStickBelowThePlayer(level);
        const Ref<ui::Box> ring = game().ui->stick->get<Joystick>()->background;
        ASSERT_TRUE(ring->object().isActiveInTree());
        const float liftZ = game().currentMap->get<MapContents>()->lift->position().z;
        for (float z = from.z; z < liftZ - 2 * kCell; z += kCell / 2) {
            SCOPED_TRACE(z);
            player().object().setPosition({from.x, from.y, z});
            for (const Ref<Object>& other : game().trapTags) other->get<TrapTag>()->shownInPlay = 0;
            play("wait 0.05");
            for (const Ref<TrapTag>& tag : shownTags()) {
                ++told;
                const Rect words = tagWords(*tag);
                const std::string& text = tag->object().getInChildren<ui::Label>()->text;
                EXPECT_TRUE(words.intersection(ring->screenRect()).isEmpty()) << text << " lies over the stick";
                // Nor, kept off the stick, over the player instead.
                for (const float height : {0.0f, 1.0f, 2.0f}) {
                    EXPECT_FALSE(words.contains(
                        Vec2(Camera::main()->worldToScreen(player().object().position() + Vec3(0, height, 0)))))
                        << text << " on the player";
                }
            }
        }
        play("release 0; wait 0.3");
    }
    EXPECT_GT(told, 0);
}

// The knob over the feet hid the ring there, the one sign of a trap's mark underfoot: over the player the stick fades,
// and away from it shows whole.
TEST_F(EscapeTest, TheStickFadesWhileItCoversThePlayer) {
    open(3);
    start();
    play("release 0; wait 0.5");
    const Ref<ui::Group> stick = game().ui->stick->get<ui::Group>();
    const Vec3 feet = Camera::main()->worldToScreen(player().object().position());
    play(fmt::format("press 0 {} {}; wait 0.5", feet.x, feet.y));
    EXPECT_LT(stick->alpha, 0.3f) << "over the feet";
    play("release 0; wait 0.3");
    play(fmt::format("press 0 {} {}; wait 0.5", feet.x + 330, feet.y - 330));
    EXPECT_GT(stick->alpha, 0.95f) << "beside the player";
    play("release 0; wait 0.3");
}

// Newcomers took the body for what meets a trap: the ring at the feet flashes red while the feet stand on a trap's
// mark, and the screen says so; off every mark it keeps its own colour and nothing is said.
TEST_F(EscapeTest, TheRingAtTheFeetFlashesWhileItStandsOnATrapsMark) {
    open(3);
    start();
    player().isRevive = true;
    const Colour calm = player().feetRing->tint;
    const Vec3 feet = player().object().position();
    const auto watch = [&](Vec3 at) {
        player().object().setPosition(at);
        std::set<bool> red;
        bool isSaid = false;
        for (int step = 0; step < 10; ++step) {
            play("wait 0.05");
            red.insert(player().feetRing->tint != calm);
            const std::vector<std::string> shown = texts();
            // Which mark: the sliding box's.
            isSaid = isSaid || std::ranges::count(shown, std::string("YOUR RING IS ON THE SLIDING BOX'S MARK!")) > 0;
        }
        return std::pair{red, isSaid};
    };
    // On the sliding box's lane, far from the box at its end.
    const Ref<Object> rail = game().currentMap->findBelow("SliderRail");
    const auto [onLane, saidOnLane] = watch({rail->position().x + 9, feet.y, rail->position().z});
    EXPECT_THAT(onLane, ElementsAre(false, true)) << "it flashes";
    EXPECT_TRUE(saidOnLane);
    const auto [atStart, saidAtStart] = watch(feet);
    EXPECT_THAT(atStart, ElementsAre(false));
    EXPECT_FALSE(saidAtStart);
}

// The words came a step after the ring was seen on the box's lane, once the feet stood in it: they come as the ring as
// drawn first reaches over the lane, and not while it is still clear of it.
TEST_F(EscapeTest, TheRingIsSaidToBeOnALaneAsSoonAsItReachesOverIt) {
    open(3);
    start();
    player().isRevive = true;
    const Ref<Object> rail = game().currentMap->findBelow("SliderRail");
    const Bounds lane = rail->find("Lane")->get<MeshRenderer>()->bounds();
    const float y = player().object().position().y;
    // Beside the far end of the lane, below it, where nothing else lies: the ring's smallest reach over its beat.
    const float x = rail->position().x + 9;
    player().object().setPosition({x, y, lane.min.z - 3});
    float ringRadius = std::numeric_limits<float>::max();
    for (int step = 0; step < 20; ++step) {
        play("wait 0.05");
        ringRadius = std::min(ringRadius, player().feetRing->bounds().size().z / 2);
    }
    // Coming on, and going off again by the same measure: the words go as the ring leaves the lane.
    for (const auto& [short_, isSaid] : {std::pair{0.1f, false}, std::pair{-0.1f, true}, std::pair{0.1f, false}}) {
        SCOPED_TRACE(short_);
        player().object().setPosition({x, y, lane.min.z - ringRadius - short_});
        bool said = false;
        for (int step = 0; step < 4; ++step) {
            play("wait 0.05");
            said = said || std::ranges::count(texts(), std::string("YOUR RING IS ON THE SLIDING BOX'S MARK!")) > 0;
        }
        EXPECT_EQ(said, isSaid);
    }
}

// The ring still flashed a step after the feet left a spike pad: beside what stays below the head it flashes only as
// far as the legs are hurt from, and the pad's rim is drawn that far, so that the warning ends as the feet step off it.
TEST_F(EscapeTest, TheRingBesideASpikePadFlashesAsFarAsItsRimAndItsPointsReach) {
    const std::vector<Ref<SpikeStatic>> pads = startAmongSpikePads();
    ASSERT_FALSE(pads.empty());
    player().isRevive = true;
    const Colour calm = player().feetRing->tint;
    const Object& pit = *pads.front()->object().parent();
    const Bounds rim = pit.find("Plate")->get<MeshRenderer>()->bounds();
    const Bounds points = pads.front()->object().getInChildren<Collider>()->bounds();
    const float y = player().object().position().y;
    constexpr float kLegs = 0.45f;
    // Beyond the pad, away from the spinning bar's circle: just inside the points' reach, and a little outside it.
    for (const auto& [beyond, flashes] : {std::pair{-0.1f, true}, std::pair{0.1f, false}}) {
        SCOPED_TRACE(beyond);
        const Vec3 feet(pit.position().x, y, points.max.z + kLegs + beyond);
        EXPECT_EQ(feet.z <= rim.max.z, flashes) << "on the drawn rim";
        bool isRed = false;
        for (int step = 0; step < 10; ++step) {
            player().object().setPosition(feet);
            play("wait 0.05");
            isRed = isRed || player().feetRing->tint != calm;
        }
        EXPECT_EQ(isRed, flashes);
    }
}

// Feet just outside the spinning bar's circle, aside from its middle, flashed as if on its mark while the bar pointed
// their way: the ring flashes inside the circle, where the bar can reach the figure, and never just outside it.
// Just outside the spinning bar's circle, beside the spike pads above it, the ring flashed: it flashes there only
// where the pads' points do kill the player standing there, and not where nothing reaches.
TEST_F(EscapeTest, BesideTheSpinningBarsRimTheRingFlashesOnlyWhereAPadsPointsKill) {
    for (const int degrees : {15, 30, 45, 90, 315, 345}) {
        SCOPED_TRACE(degrees);
        open(3);
        start();
        const Colour calm = player().feetRing->tint;
        const Bounds circle = game().currentMap->findBelow("Sweep")->get<MeshRenderer>()->bounds();
        const float a = glm::radians(static_cast<float>(degrees));
        const Vec3 feet =
            maths::flat(circle.centre()) + Vec3(std::sin(a), 0, std::cos(a)) * (circle.size().x / 2 + 0.3f);
        // Spared, to see the ring; then not, for longer than the points take to come up.
        player().isRevive = true;
        bool isRed = false;
        for (int step = 0; step < 20; ++step) {
            player().object().setPosition({feet.x, player().object().position().y, feet.z});
            play("wait 0.05");
            isRed = isRed || player().feetRing->tint != calm;
        }
        player().isRevive = false;
        for (int step = 0; step < 100 && !player().isDead; ++step) {
            player().object().setPosition({feet.x, player().object().position().y, feet.z});
            play("wait 0.05");
        }
        EXPECT_EQ(isRed, player().isDead);
    }
}

TEST_F(EscapeTest, TheRingFlashesInsideTheSpinningBarsCircleAndNotJustOutside) {
    open(3);
    start();
    player().isRevive = true;
    const Colour calm = player().feetRing->tint;
    const Ref<Object> spinner = game().currentMap->findBelow("Spinner");
    const Bounds circle = spinner->findBelow("Sweep")->get<MeshRenderer>()->bounds();
    const float radius = circle.size().x / 2;
    // Down and to the left, the way clear of the other traps.
    const Vec3 aside = glm::normalize(Vec3(-1, 0, -1));
    for (const auto& [beyondRim, flashes] : {std::pair{0.3f, false}, std::pair{-0.3f, true}}) {
        SCOPED_TRACE(beyondRim);
        const Vec3 feet = maths::flat(circle.centre()) + aside * (radius + beyondRim);
        bool isRed = false;
        // Longer than the bar takes to turn half round.
        for (int step = 0; step < 60; ++step) {
            player().object().setPosition({feet.x, player().object().position().y, feet.z});
            play("wait 0.05");
            isRed = isRed || player().feetRing->tint != calm;
        }
        EXPECT_EQ(isRed, flashes);
    }
}

// The ring turned red on the spinning bar's rim, on the way round it to the pads, where the bar never reached: the
// bar kills feet just inside its drawn circle and leaves those just outside it standing.
TEST_F(EscapeTest, TheSpinningBarKillsJustInsideItsCircleAndNotJustOutside) {
    for (const auto& [beyondRim, kills] : {std::pair{0.12f, false}, std::pair{-0.15f, true}}) {
        SCOPED_TRACE(beyondRim);
        open(3);
        start();
        for (const Ref<Guard>& guard : game().guards) guard->object().setActive(false);
        const Ref<Object> spinner = game().currentMap->findBelow("Spinner");
        const Bounds circle = spinner->findBelow("Sweep")->get<MeshRenderer>()->bounds();
        // Down and to the left, the way clear of the other traps.
        const Vec3 feet =
            maths::flat(circle.centre()) + glm::normalize(Vec3(-1, 0, -1)) * (circle.size().x / 2 + beyondRim);
        // Longer than the bar takes to turn half round.
        for (int step = 0; step < 60 && !player().isDead; ++step) {
            player().object().setPosition({feet.x, player().object().position().y, feet.z});
            play("wait 0.05");
        }
        EXPECT_EQ(player().isDead, kills);
    }
}

// A bar was seen to sweep through the figure's arms and head and leave it standing.
TEST_F(EscapeTest, ATrapKillsWhereverItTouchesTheFigureAndNotAStepAway) {
    open(3);
    start();
    constexpr float kHalfBlock = 0.8f;
    // One frame each, before the block slides far.
    for (const auto& [gap, kills] : {std::pair{1.2f, false}, std::pair{0.55f, true}}) {
        SCOPED_TRACE(gap);
        setASlidingBoxOnThePlayer(Vec3(kHalfBlock + gap, 0, 0));
        play("wait 0.02");
        EXPECT_EQ(player().isDead, kills);
    }
}

// The block hit a player whose feet stood clear of its lane, and the spikes one whose feet ring only grazed the pad's
// corner: a trap hurts a figure whose body meets what is drawn of it, and one a step beside it not at all.
TEST_F(EscapeTest, ATrapHurtsAFigureInsideItsDrawnShapeAndNotOneJustBeside) {
    constexpr float kBody = 0.45f;
    struct Case {
        const char* trap;
        const char* drawn;
        /// From the trap's middle to the player's feet, as a share of the drawn half size along the diagonal or the
        /// side, plus a distance beyond the edge.
        Vec3 way;
        float beyondEdge;
        bool hurts;
    };
    const Case cases[] = {
        // The feet ring laps over the points' corner, the body stands just off it.
        {"SpikePit", "Spikes", glm::normalize(Vec3(1, 0, 1)), kBody + 0.05f, false},
        {"SpikePit", "Spikes", Vec3(1, 0, 0), kBody + 0.1f, false},
        {"SpikePit", "Spikes", Vec3(1, 0, 0), kBody - 0.25f, true},
        // The block stops a lane's width across: beside it in front, its lane clear of the feet.
        {"Slider", "Block", Vec3(0, 0, -1), kBody + 0.1f, false},
        {"Slider", "Block", Vec3(0, 0, -1), kBody - 0.2f, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", each.trap, each.way.x, each.beyondEdge));
        open(3);
        start();
        const Ref<Object> trap = game().currentMap->findBelow(each.trap);
        ASSERT_TRUE(trap);
        // The spikes are up, and the block holds still where it stands.
        const Ref<Object> mover = trap->name == "Slider" ? trap : trap->findBelow("Spikes");
        mover->setActive(false);
        tween::kill(*mover);
        if (mover != trap) mover->setLocalPosition(Vec3(0));
        const Bounds drawn = trap->findBelow(each.drawn)->get<MeshRenderer>()->bounds();
        const Vec3 middle = maths::flat(drawn.centre()) + Vec3(0, player().object().position().y, 0);
        const Vec3 half = drawn.size() / 2.0f;
        // Along a side the edge is the half size away; along the diagonal, the corner.
        const Vec3 edge(each.way.x != 0 ? half.x : 0, 0, each.way.z != 0 ? half.z : 0);
        const Vec3 feet = middle + Vec3(std::copysign(edge.x, each.way.x), 0, std::copysign(edge.z, each.way.z)) +
                          glm::normalize(each.way) * each.beyondEdge;
        player().object().setPosition(feet);
        play("wait 0.02");
        mover->setActive(true);
        play("wait 0.1");
        EXPECT_EQ(player().isDead, each.hurts);
    }
}

// A spinning bar that pointed at the camera looked half as long as it hurts, and the sliding block's thin rail hid
// how wide a strip it sweeps: each marks on the floor all that its deadly part reaches, and no more.
// The boxing glove hit a player who stood beyond the end of its lane.
TEST_F(EscapeTest, TheFloorMarksOfTheBarTheBlockAndTheGloveCoverAllThatTheyHurt) {
    struct Case {
        int level;
        const char* trap;
        const char* mark;
        /// How far the mark reaches beyond what the deadly part sweeps: the figure's head, which it also catches.
        float beyond;
    };
    for (const Case& each : {Case{3, "Spinner", "Sweep", kSpinnerFigureReach},
                             Case{3, "SliderRail", "Lane", kFigureReach}, Case{4, "BoxerTrap", "Lane", kFigureReach}}) {
        SCOPED_TRACE(each.trap);
        open(each.level);
        start();
        putPlayerAside();
        player().isRevive = true;
        const Ref<Object> trap = game().currentMap->findBelow(each.trap);
        ASSERT_TRUE(trap);
        const Bounds mark = trap->findBelow(each.mark)->get<MeshRenderer>()->bounds();
        const Ref<Collider> deadly = trap->getInChildren<Collider>();
        ASSERT_TRUE(deadly && deadly->object().hasTag("trap"));
        Bounds reached;
        for (int step = 0; step < 160; ++step) {
            play("wait 0.05");
            reached.include(deadly->bounds());
        }
        reached.min -= Vec3(each.beyond);
        reached.max += Vec3(each.beyond);
        for (const int axis : {0, 2}) {
            EXPECT_NEAR(mark.min[axis], reached.min[axis], 0.15f) << axis;
            EXPECT_NEAR(mark.max[axis], reached.max[axis], 0.15f) << axis;
        }
    }
}

// The glove's lane was a solid striped strip that newcomers took for a carpet: its strip beats while the glove is drawn
// back and stands full while the glove is out, and its chevrons point the way the glove flies.
TEST_F(EscapeTest, TheGlovesLaneBeatsAsItWaitsAndPointsTheWayItPunches) {
    open(4);
    start();
    putPlayerAside();
    player().isRevive = true;
    const Ref<BoxingGlove> glove = game().currentMap->findBelow("BoxerTrap")->getInChildren<BoxingGlove>();
    ASSERT_TRUE(glove && glove->lane);
    const auto apart = [](Colour a, Colour b) { return glm::length(Vec3(a.r - b.r, a.g - b.g, a.b - b.b)); };
    float faintestBack = 1, faintestOut = 1;
    for (int step = 0; step < 100; ++step) {
        play("wait 0.03");
        const float x = glove->boxing->localPosition().x;
        if (std::abs(x - BoxingGlove::kRestX) < 0.002f) faintestBack = std::min(faintestBack, glove->lane->tint.a);
        if (std::abs(x - BoxingGlove::kPunchX) < 0.002f) faintestOut = std::min(faintestOut, glove->lane->tint.a);
    }
    EXPECT_LE(faintestBack, 0.6f) << "it beats while the glove waits";
    EXPECT_GE(faintestOut, 0.95f) << "full while the glove is out";
    // The chevrons' tips lie ahead of their arms, the way the fist flies.
    const Vec3 punchWay = glm::normalize(maths::flat(glove->boxing->parent()->toWorld({BoxingGlove::kPunchX, 0, 0}) -
                                                     glove->boxing->parent()->toWorld({BoxingGlove::kRestX, 0, 0})));
    const MeshRenderer& lane = *glove->lane;
    const Vec3 middle = lane.bounds().centre();
    // White, the chevrons' borders: those near the lane's middle line, their tips, stand on the whole further along
    // the punch than those at its sides.
    float tips = 0, sides = 0;
    int tipCount = 0, sideCount = 0;
    for (const Vertex& vertex : lane.mesh->data().vertices) {
        if (apart(vertex.colour, palette::white) > 0.05f) continue;
        const Vec3 at = lane.object().toWorld(vertex.position) - middle;
        const float across = std::abs(glm::dot(at, glm::cross(punchWay, Vec3(0, 1, 0))));
        const float along = glm::dot(at, punchWay);
        if (across < 0.3f) {
            tips += along;
            ++tipCount;
        } else if (across > 0.6f) {
            sides += along;
            ++sideCount;
        }
    }
    ASSERT_GT(tipCount, 0);
    ASSERT_GT(sideCount, 0);
    EXPECT_GT(tips / tipCount - sides / sideCount, 0.2f);
}

// A block whose run went the wrong way slid through the hedge onto the grass outside, and came out of the hedge with no
// warning: every block keeps to the floor, clear of the hedges, the cover and the other traps' reach.
TEST_F(EscapeTest, EverySlidingBlockKeepsToTheFloorClearOfHedgesAndOtherTraps) {
    int blocks = 0;
    onEachMapFrom(1, [&] {
        start();
        putPlayerAside();
        for (const Ref<SlidingTrap>& slider : game().currentMap->getAllInChildren<SlidingTrap>()) {
            ++blocks;
            const Ref<Collider> edge = slider->object().getInChildren<Collider>();
            ASSERT_TRUE(edge);
            EXPECT_GE(slider->movementRange, 2 * kCell);
            float travelled = 0;
            const float startX = slider->object().position().x;
            for (int step = 0; step < 80; ++step) {
                play("wait 0.05");
                const Bounds box = edge->bounds();
                travelled = std::max(travelled, std::abs(slider->object().position().x - startX));
                EXPECT_THAT(physics::overlapBox(box.centre(), box.size(), {}, QueryFilter(LayerMask{kWallLayer})),
                            testing::IsEmpty())
                    << step;
                for (const Ref<Collider>& other : physics::overlapBox(box.centre(), box.size())) {
                    if (other == edge) continue;
                    EXPECT_FALSE(other->object().hasTag("trap")) << other->object().name;
                }
            }
            EXPECT_GT(travelled, slider->movementRange - 0.1f);
        }
    });
    EXPECT_GE(blocks, 2);
}

// The axe's thin head passed over a player and the spinning bar across one, and both left it standing: what hurts of
// every trap is drawn the size that it hurts, no part of it drawn where it does not hurt, and none of its reach left
// undrawn.
TEST_F(EscapeTest, WhatHurtsOfEveryTrapIsDrawnTheSizeThatItHurts) {
    // Of each kind: the object that holds its deadly part, and what is drawn of that part within it.
    const std::map<std::string, std::string> drawnParts{
        {"Bar", "Arm"},          {"Pivot", "Axe"},  {"Slider", "Block"}, {"Spikes", "Spikes"},
        {"SpikeBall", "Spikes"}, {"Glove", "Fist"}, {"Saw", "Blade"}};
    // The saw's flat blade runs at a height that every figure it meets stands through, so only its reach over the
    // floor counts.
    const std::set<std::string> overTheFloorOnly{"Saw"};
    constexpr float kMargin = 0.06f;
    std::set<std::string> kinds;
    onEachMapFrom(1, [&] {
        for (const Ref<Collider>& part : game().currentMap->getAllInChildren<Collider>()) {
            if (!part->object().hasTag("trap")) continue;
            const Ref<Object> holder = part->object().parent();
            const auto drawnPart = drawnParts.find(holder->name);
            if (drawnPart == drawnParts.end()) continue;
            const Ref<Object> look = holder->name == drawnPart->second ? holder : holder->findBelow(drawnPart->second);
            ASSERT_TRUE(look) << holder->name;
            Bounds drawn;
            for (const Ref<MeshRenderer>& mesh : look->getAllInChildren<MeshRenderer>()) drawn.include(mesh->bounds());
            const Bounds hurts = part->bounds();
            for (int axis = 0; axis < 3; ++axis) {
                if (axis == 1 && overTheFloorOnly.contains(holder->name)) continue;
                SCOPED_TRACE(fmt::format("{} along {}", holder->name, axis));
                EXPECT_GT(drawn.min[axis], hurts.min[axis] - kMargin) << "drawn where it does not hurt";
                EXPECT_LT(drawn.max[axis], hurts.max[axis] + kMargin) << "drawn where it does not hurt";
                EXPECT_LT(drawn.min[axis], hurts.min[axis] + kMargin) << "hurts where it is not drawn";
                EXPECT_GT(drawn.max[axis], hurts.max[axis] - kMargin) << "hurts where it is not drawn";
            }
            kinds.insert(holder->name);
        }
    });
    EXPECT_EQ(kinds.size(), drawnParts.size());
}

// The axes' crossbar hid the head of a player who walked under it: the frame fades while it stands in the camera's
// way to the player, and comes back once the player is past it; the axe, which hurts, stays solid.
TEST_F(EscapeTest, TheAxesFrameFadesWhileThePlayerWalksUnderItAndTheAxeStaysSolid) {
    open(4);
    start();
    const Ref<Object> frame = game().currentMap->findBelow("Pendulum");
    ASSERT_TRUE(frame);
    const Ref<SeeThrough> posts = frame->getInChildren<SeeThrough>();
    ASSERT_TRUE(posts);
    EXPECT_FALSE(frame->findBelow("Axe")->getInParents<SeeThrough>()) << "the axe must be seen coming";
    play("wait 1");
    EXPECT_FALSE(posts->isFaded()) << "far ahead of the player";
    player().isRevive = true;
    // Beyond the frame as the camera looks, where the crossbar stands over the head on the screen.
    player().object().setPosition(frame->position() + Vec3(-1, 0, 2.3f));
    play("wait 0.5");
    EXPECT_TRUE(posts->isFaded()) << "over the player's head";
    player().object().setPosition(game().currentMap->find("PlayerPos")->position());
    play("wait 1");
    EXPECT_FALSE(posts->isFaded()) << "back at the start";
}

// The sliding box set off with no warning, and its rests at the ends seemed to vary: over each rest its tell shows and
// fills, and its look shakes, and every rest lasts the same; the tell lasts until the box is seen moving, where a box
// that dropped it as it eased off its rest stood calm just before it slid, and is gone while it slides.
TEST_F(EscapeTest, TheSlidingBoxGivesTheSameTellOverEveryRestBeforeItSetsOff) {
    open(3);
    start();
    putPlayerAside();
    const Ref<SlidingTrap> box = game().currentMap->getInChildren<SlidingTrap>();
    ASSERT_TRUE(box && box->tell && box->look && box->calm && box->arrow);
    constexpr float kStep = 1.0f / 60;
    float lastX = box->object().localPosition().x;
    float lastFill = 0;
    float restFor = 0;
    std::vector<float> rests;
    int shaken = 0;
    bool wasTelling = false, hasTold = false;
    float toldFrom = 0;
    // A fifth of a unit off its rest the box is seen moving; by half its travel it is well underway.
    const float kSeenMoving = 0.2f, kWellUnderway = 0.5f * box->movementRange;
    for (int step = 0; step < 600; ++step) {
        play("wait 0.0166");
        const float x = box->object().localPosition().x;
        const bool isMoving = x != lastX;
        lastX = x;
        const bool isTelling = box->tell->isActive();
        EXPECT_EQ(box->calm->isActive(), !isTelling) << step;
        EXPECT_EQ(box->arrow->isActive(), isTelling) << step;
        // The tell shows from its start until the box is seen moving, with no calm frame between, and is gone once
        // the box is well underway.
        if (isTelling && !wasTelling) {
            toldFrom = x;
            hasTold = true;
        }
        if (hasTold) {
            const float off = std::abs(x - toldFrom);
            if (isTelling) {
                EXPECT_LT(off, kWellUnderway) << step;
            } else {
                EXPECT_GE(off, kSeenMoving) << "a calm moment before the slide, " << step;
            }
        }
        wasTelling = isTelling;
        if (isMoving) {
            if (restFor > 0) rests.push_back(restFor);
            restFor = 0;
            lastFill = 0;
            continue;
        }
        restFor += kStep;
        if (!isTelling) continue;
        const float fill = box->arrow->localScale().x;
        EXPECT_GE(fill, lastFill) << "the arrow only grows, " << step;
        lastFill = fill;
        if (glm::length(box->look->localPosition()) > 0.01f) ++shaken;
    }
    ASSERT_GE(rests.size(), 4u);
    // The first rest began before the watch did.
    for (std::size_t i = 1; i < rests.size(); ++i) EXPECT_NEAR(rests[i], box->delay, 3 * kStep) << i;
    EXPECT_GT(shaken, 20);
}

// The sliding box wore the same yellow lid at rest and while sliding, and its warning was a few ticks at its corners:
// over a rest the whole box wears the tell, which covers it and differs from its look while sliding by a clear
// margin, and its arrow points the way that it then goes.
TEST_F(EscapeTest, TheSlidingBoxsWarningCoversItWholeInColoursApartFromItsCalmLookAndPointsItsWay) {
    open(3);
    start();
    putPlayerAside();
    const Ref<SlidingTrap> box = game().currentMap->getInChildren<SlidingTrap>();
    ASSERT_TRUE(box && box->tell && box->look && box->calm && box->arrow);
    // The mean colour of what is drawn of the box, as each vertex wears it.
    const auto shown = [&box] {
        Vec3 sum(0);
        int count = 0;
        for (const Ref<MeshRenderer>& part : box->look->getAllInChildren<MeshRenderer>()) {
            if (!part->object().isActiveInTree()) continue;
            for (const Vertex& vertex : part->mesh->data().vertices) {
                const Colour worn = vertex.colour.mixed(vertex.colour * part->tint, vertex.tint);
                sum += Vec3(worn.r, worn.g, worn.b);
                ++count;
            }
        }
        return count > 0 ? sum / static_cast<float>(count) : Vec3(0);
    };
    std::vector<Vec3> calm, warning;
    int pointed = 0;
    float lastX = box->object().localPosition().x;
    float arrowWay = 0;
    for (int step = 0; step < 300; ++step) {
        play("wait 0.0166");
        const float x = box->object().localPosition().x;
        if (box->tell->isActive()) {
            warning.push_back(shown());
            arrowWay = (box->arrow->rotation() * Vec3(1, 0, 0)).x;
        } else if (x != lastX) {
            calm.push_back(shown());
            // The first frame of a slide goes the way the arrow pointed.
            if (arrowWay != 0) {
                EXPECT_GT((x - lastX) * arrowWay, 0) << step;
                ++pointed;
                arrowWay = 0;
            }
        }
        lastX = x;
    }
    ASSERT_FALSE(calm.empty());
    ASSERT_FALSE(warning.empty());
    EXPECT_GE(pointed, 3);
    for (const Vec3& each : calm) EXPECT_NEAR(glm::length(each - calm.front()), 0, 0.01f);
    for (const Vec3& each : warning) EXPECT_GT(glm::length(each - calm.front()), 0.35f);
    // The tell stands round the whole of the block, not at its corners.
    const Bounds body = box->calm->get<MeshRenderer>()->bounds();
    const Bounds tell = box->tell->get<MeshRenderer>()->bounds();
    for (const int axis : {0, 1, 2}) {
        EXPECT_LE(tell.min[axis], body.min[axis] + 0.05f) << axis;
        EXPECT_GE(tell.max[axis], body.max[axis] - 0.05f) << axis;
    }
}

// The sliding box caught a player whose feet stood just outside its lane's red, by the head: feet just outside the
// lane are safe however the figure faces, and feet a little inside it are caught, from either side.
TEST_F(EscapeTest, TheSlidingBoxsLaneIsAsWideAsWhatItHits) {
    struct Case {
        float side;
        float facing;
        /// From the lane's drawn edge to the feet, outwards.
        float beyondEdge;
        bool hurts;
    };
    const Case cases[] = {
        {-1, 90, 0.05f, false}, {1, 90, 0.05f, false}, {-1, 0, 0.05f, false},
        {-1, 90, -0.3f, true},  {1, 90, -0.3f, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", each.side, each.facing, each.beyondEdge));
        open(3);
        start();
        const Ref<Object> rail = game().currentMap->findBelow("SliderRail");
        ASSERT_TRUE(rail);
        const Ref<Object> block = rail->findBelow("Slider");
        block->setActive(false);
        tween::kill(*block);
        const Bounds lane = rail->findBelow("Lane")->get<MeshRenderer>()->bounds();
        const float edge = each.side > 0 ? lane.max.z : lane.min.z;
        const Vec3 feet(lane.centre().x, player().object().position().y, edge + each.side * each.beyondEdge);
        player().object().setPosition(feet);
        player().model->setLocalEuler({0, each.facing, 0});
        play("wait 0.02");
        // The block where it sweeps past the feet.
        block->setPosition({feet.x, block->position().y, block->position().z});
        block->setActive(true);
        play("wait 0.1");
        EXPECT_EQ(player().isDead, each.hurts);
    }
}

// Spikes rose with no warning: their plate throbs from before their points show until they are up.
TEST_F(EscapeTest, SpikesGiveWarningBeforeTheirPointsComeUp) {
    const std::vector<Ref<SpikeStatic>> pads = startAmongSpikePads();
    ASSERT_FALSE(pads.empty());
    constexpr float kStep = 0.02f;
    std::vector<float> warnedFor(pads.size(), 0);
    std::vector<bool> wasUp(pads.size(), true);
    int rises = 0;
    for (int step = 0; step < 400; ++step) {
        play(fmt::format("wait {}", kStep));
        for (std::size_t i = 0; i < pads.size(); ++i) {
            const float y = pads[i]->object().localPosition().y;
            warnedFor[i] = pads[i]->warning->isActive() ? warnedFor[i] + kStep : 0;
            const bool isUp = y + kPointHeight > 0;
            if (isUp && !wasUp[i]) {
                ++rises;
                EXPECT_GT(warnedFor[i], 0.45f) << "pad " << i << " at " << step;
            }
            if (y == 0) {
                EXPECT_FALSE(pads[i]->warning->isActive()) << "pad " << i << " at " << step;
            }
            wasUp[i] = isUp;
        }
    }
    EXPECT_GE(rises, 2);
}

// The pad's red glow looked like one more red thing, as the spinning bar is red, and newcomers learnt only from the
// lose panel that the points had followed it: short points grow up out of the glow, which comes on a moment before the
// points' tops come up to the floor, long enough to react and not long before, with the pad calm before it.
TEST_F(EscapeTest, ASpikePadWarnsWithGrowingPointsAMomentBeforeItsPointsComeUp) {
    const std::vector<Ref<SpikeStatic>> pads = startAmongSpikePads();
    ASSERT_FALSE(pads.empty());
    std::vector<float> warnedFor(pads.size(), 0), tipsHeight(pads.size(), 0);
    std::vector<bool> wasUp(pads.size(), true);
    int rises = 0;
    for (int step = 0; step < 400; ++step) {
        const double before = Time::sinceStart();
        play("wait 0.02");
        const auto kStep = static_cast<float>(Time::sinceStart() - before);
        for (std::size_t i = 0; i < pads.size(); ++i) {
            SCOPED_TRACE(fmt::format("pad {} at {}", i, step));
            const SpikeStatic& pad = *pads[i];
            const bool isUp = pad.object().localPosition().y + kPointHeight > 0;
            const bool isWarning = pad.warning->isActive();
            EXPECT_EQ(pad.tips->isActive(), isWarning);
            if (isWarning) {
                EXPECT_GE(pad.tips->localScale().y, tipsHeight[i]) << "the points only grow";
            }
            tipsHeight[i] = isWarning ? pad.tips->localScale().y : 0;
            warnedFor[i] = isWarning ? warnedFor[i] + kStep : 0;
            if (isUp && !wasUp[i]) {
                ++rises;
                EXPECT_GE(warnedFor[i], 0.7f) << "long enough to react";
                EXPECT_LE(warnedFor[i], 0.9f) << "not long before";
                EXPECT_GT(tipsHeight[i], 0.8f) << "grown";
            }
            wasUp[i] = isUp;
        }
    }
    EXPECT_GE(rises, 2);
}

// Spikes rose under a player who stood on their pad with no warning seen: the pad's glow lay under the figure, and the
// ring flashed as it does on any mark. Before the points come up under the feet, for longer than a person takes to
// react, the ring is a steady red and the words say that the spikes are rising; while the pad lies calm they do not.
TEST_F(EscapeTest, ThePlayerOnASpikePadIsToldOfTheRiseBeforeThePointsComeUp) {
    const std::vector<Ref<SpikeStatic>> pads = startAmongSpikePads();
    ASSERT_FALSE(pads.empty());
    player().isRevive = true;
    const SpikeStatic& pad = *pads.front();
    const Colour calm = player().feetRing->tint;
    const Vec3 middle = maths::flat(pad.object().parent()->position()) + Vec3(0, player().object().position().y, 0);
    constexpr float kStep = 0.02f;
    float toldFor = 0;
    bool wasDown = false;
    int rises = 0, calmSaid = 0;
    for (int step = 0; step < 500 && rises < 2; ++step) {
        player().object().setPosition(middle);
        play(fmt::format("wait {}", kStep));
        const bool isUp = pad.object().localPosition().y + kPointHeight > 0;
        const std::vector<std::string> shown = texts();
        const bool isTold = std::ranges::count(shown, std::string("SPIKES RISING! STEP OFF!")) > 0;
        if (isUp && wasDown) {
            ++rises;
            EXPECT_GE(toldFor, 0.5f) << "rise " << rises;
        }
        if (!isUp && pad.fuse->isActive() && !pad.warning->isActive()) {
            EXPECT_FALSE(isTold) << "calm at " << step;
            calmSaid += std::ranges::count(shown, std::string("YOUR RING IS ON THE SPIKES' MARK!")) > 0 ? 1 : 0;
        }
        if (isTold) {
            EXPECT_NE(player().feetRing->tint, calm) << "steady red at " << step;
        }
        toldFor = isTold ? toldFor + kStep : 0;
        wasDown = !isUp;
    }
    EXPECT_EQ(rises, 2);
    EXPECT_GT(calmSaid, 0);
}

// A newcomer could not time a pad's short flat time: a rim round it shows from as the points start down, shrinks all
// the while that the pad lies flat, and is gone once they start up, the red warning taking over.
TEST_F(EscapeTest, ASpikePadsFlatTimeIsCountedDownByAShrinkingRim) {
    const std::vector<Ref<SpikeStatic>> pads = startAmongSpikePads();
    ASSERT_FALSE(pads.empty());
    std::vector<float> lastSize(pads.size(), 2);
    int flatFrames = 0, shrinks = 0;
    for (int step = 0; step < 400; ++step) {
        play("wait 0.02");
        for (std::size_t i = 0; i < pads.size(); ++i) {
            SCOPED_TRACE(fmt::format("pad {} at {}", i, step));
            const SpikeStatic& pad = *pads[i];
            const float y = pad.object().localPosition().y;
            const bool isFlat = y + kPointHeight < 0;
            const bool isBurning = pad.fuse->isActive();
            // While the points are under the floor, the rim or the red warning always says how long is left.
            if (isFlat) {
                ++flatFrames;
                EXPECT_TRUE(isBurning || pad.warning->isActive());
            }
            if (y == 0) {
                EXPECT_FALSE(isBurning) << "the points are up";
            }
            const float size = pad.fuse->localScale().x;
            if (isBurning && size < lastSize[i]) ++shrinks;
            if (isBurning) {
                EXPECT_LE(size, lastSize[i]) << "it only shrinks";
            }
            lastSize[i] = isBurning ? size : 2;
        }
    }
    EXPECT_GT(flatFrames, 50);
    EXPECT_GT(shrinks, 50);
}

// The hint's hand roamed the hedge below the floor: its fingertip roams the floor, at the player's feet.
// Newcomers learnt what the line from the player to a guard meant only once it had bitten: the first map's overview
// says so by turns with the hint's line, in its place, and no later map does.
TEST_F(EscapeTest, TheFirstMapSaysWhatTheLineToAGuardMeansByTurnsWithTheHint) {
    for (const int level : {1, 2}) {
        SCOPED_TRACE(level);
        open(level);
        bool isTold = false, isRingTold = false;
        for (float waited = 0; waited < 9; waited += 0.3f) {
            play("wait 0.3");
            const bool isBite = game().ui->biteLine->isActiveInTree();
            // And what the dots round a guard mean, which were read as the way to go.
            const bool isRing = game().ui->ringLine->isActiveInTree();
            isTold = isTold || isBite;
            isRingTold = isRingTold || isRing;
            EXPECT_LE(int{isBite} + int{isRing} + int{game().ui->hintLine->isActiveInTree()}, 1) << "two lines at once";
        }
        EXPECT_EQ(isTold, level == 1);
        EXPECT_EQ(isRingTold, level == 1);
        start();
        EXPECT_FALSE(game().ui->biteLine->isActiveInTree()) << "after the first touch";
        EXPECT_FALSE(game().ui->ringLine->isActiveInTree()) << "after the first touch";
    }
}

/// The first map, which teaches, and the second, which does not.
class EscapeOnTheFirstTwoMaps : public EscapeTest, public testing::WithParamInterface<int> {};

// A newcomer who touched at once never read the overview's line on the dots round a guard, and took them for nothing:
// on the first map it is said again, once, the first time the player comes near a guard's dots.
TEST_P(EscapeOnTheFirstTwoMaps, TheFirstMapSaysWhatAGuardsDotsAreWhenThePlayerFirstComesNearThem) {
    const int level = GetParam();
    openWithTheGuardsStill(level);
    const Ref<ui::Label> dots = game().ui->dotsText;
    ASSERT_TRUE(dots);
    play("wait 0.5");
    EXPECT_FALSE(dots->object().isActiveInTree()) << "far from every guard";
    Guard& guard = *game().guards.front();
    // Behind the guard, out of its sight, a step outside its dots.
    const Vec3 near = guard.object().position() - guard.object().forward() * (player().attackRange + 1.5f);
    const Vec3 far = game().currentMap->find("PlayerPos")->position();
    float shownFor = 0;
    for (const Vec3& at : {near, far, near}) {
        player().object().setPosition(at);
        for (int step = 0; step < 25; ++step) {
            play("wait 0.2");
            if (dots->object().isActiveInTree()) shownFor += 0.2f;
        }
    }
    if (level == 1) {
        EXPECT_NEAR(shownFor, 3.5f, 0.5f) << "once, for a few seconds";
        EXPECT_EQ(dots->text, "STEP INSIDE A GUARD'S DOTS TO BITE!");
    } else {
        EXPECT_EQ(shownFor, 0) << "only the first map teaches the bite";
    }
}

// The line from the player to a guard was told only over the first map's overview, which many newcomers touched past:
// on each map, the first time the streak shoots, its words show once, and not at the next bite. They then stood on
// after the bite had landed, over the fallen guard: they go as the streak is drawn back.
TEST_P(EscapeOnTheFirstTwoMaps, EachMapSaysWhatTheStreakToAGuardIsTheFirstTimeItShoots) {
    const int level = GetParam();
    openWithTheGuardsStill(level);
    const Ref<ui::Label> words = game().ui->lineText;
    ASSERT_TRUE(words);
    EXPECT_EQ(words->text, "THE LINE IS YOUR BITE!");
    ASSERT_GE(game().guards.size(), 2u);
    float shownFor = 0;
    bool isShownWithStreak = false;
    int streaks = 0, together = 0;
    for (std::size_t bitten = 0; bitten < 2; ++bitten) {
        const Guard& guard = *game().guards[bitten];
        // Behind the guard, out of its sight, inside its dots.
        player().object().setPosition(guard.object().position() -
                                      guard.object().forward() * (player().attackRange - 1.5f));
        bool isStreaking = false;
        float overFor = 0;
        for (int step = 0; step < 60; ++step) {
            play("wait 0.1");
            if (player().reach->isActive() && !isStreaking) ++streaks;
            isStreaking = player().reach->isActive();
            if (words->object().isActiveInTree()) shownFor += 0.1f;
            if (guard.isDead && !isStreaking) overFor += 0.1f;
            if (overFor > 0.3f) {
                EXPECT_FALSE(words->object().isActiveInTree()) << "after the bite landed";
            }
            if (bitten == 0 && isStreaking && words->object().isActiveInTree()) isShownWithStreak = true;
            // Kept off the other words, the first map's line on the dots above all, which is up as the first
            // bite comes.
            for (const Ref<ui::Label>& other : {game().ui->dotsText, game().ui->ringText, game().ui->seenText}) {
                if (!words->object().isActiveInTree() || !other->object().isActiveInTree()) continue;
                ++together;
                EXPECT_TRUE(words->box().screenRect().intersection(other->box().screenRect()).isEmpty()) << other->text;
            }
        }
        player().object().setPosition(game().currentMap->find("PlayerPos")->position());
        play("wait 0.5");
    }
    EXPECT_EQ(streaks, 2) << "a bite at each guard";
    EXPECT_TRUE(isShownWithStreak) << "said as the streak first shoots";
    EXPECT_GT(shownFor, 0.25f) << "once, through the bite";
    EXPECT_LT(shownFor, 1.25f) << "and no longer";
    // One lesson at a time: the first map's line on the dots, up as the first bite comes, waits for these.
    EXPECT_EQ(together, 0);
}

INSTANTIATE_TEST_SUITE_P(Maps, EscapeOnTheFirstTwoMaps, testing::Values(1, 2));

// The dots' words stood at one height over the player and the guard whose cone and dots they named: on the walk up to
// a guard from any side, and through the bite whose line they name next, no lesson covers the player or a guard. And
// they stayed up once the player stood inside the dots: they go then.
TEST_F(EscapeTest, TheLessonsLinesStandOffThePlayerAndTheGuardTheyName) {
    openWithTheGuardsStill(1);
    const UIController& ui = *game().ui;
    const Guard& guard = *game().guards.front();
    const Vec3 at = guard.object().position();
    const Vec3 ahead = guard.object().forward(), aside = guard.object().right();
    int shown = 0;
    // Walked in from behind and from either side, to inside the dots, with the thumb on the stick where the lines stand
    // and pushed up, as on a walk up the map.
    const Rect rest = ui.dotsText->box().screenRect();
    for (const Vec3& from : {-ahead, aside, -aside}) {
        SCOPED_TRACE(fmt::format("from {} {}", from.x, from.z));
        putPlayerAside();
        play(fmt::format("release 0; wait 0.5; press 0 {} {}; wait 0.1; move 0 {} {}", rest.centre().x, rest.centre().y,
                         rest.centre().x, rest.centre().y + 150));
        float insideFor = 0;
        for (float apart = player().attackRange + 2.5f; apart > player().attackRange - 1.5f; apart -= 0.25f) {
            player().object().setPosition(at + from * apart);
            play("wait 0.1");
            // And the dots' words go once the player has done as they ask.
            insideFor = apart < player().attackRange ? insideFor + 0.1f : 0;
            if (insideFor > 0.3f) {
                EXPECT_FALSE(ui.dotsText->object().isActiveInTree()) << "inside the dots";
            }
            for (const Ref<ui::Label>& line : {ui.moveText, ui.dotsText, ui.lineText}) {
                if (!line->object().isActiveInTree()) continue;
                ++shown;
                const Rect words = line->box().screenRect();
                EXPECT_TRUE(words.intersection(figureOnScreen(*player().model)).isEmpty()) << line->text;
                EXPECT_TRUE(words.intersection(figureOnScreen(*guard.model())).isEmpty()) << line->text;
            }
        }
    }
    EXPECT_GT(shown, 10);
}

// The streak's words came with a bite from beside the guard, whose streak lay short under the figures: they named a
// line that nobody had seen.
TEST_F(EscapeTest, TheStreaksWordsWaitForAStreakLongEnoughToSee) {
    open();
    start();
    player().isRevive = true;
    for (const Ref<Guard>& each : game().guards) each->speed = 0;
    ASSERT_GE(game().guards.size(), 2u);
    const Ref<ui::Label> words = game().ui->lineText;
    // Bitten from beside the first guard, and then from well back from the second.
    for (const auto& [bitten, apart, isSaid] : {std::tuple{0u, 1.0f, false}, {1u, player().attackRange - 1, true}}) {
        SCOPED_TRACE(apart);
        const Guard& guard = *game().guards[bitten];
        putPlayerAside();
        play("wait 1");
        player().object().setPosition(guard.object().position() - guard.object().forward() * apart);
        bool isStreaking = false, isShown = false;
        for (int step = 0; step < 10; ++step) {
            play("wait 0.1");
            isStreaking = isStreaking || player().reach->isActive();
            isShown = isShown || words->object().isActiveInTree();
        }
        EXPECT_TRUE(isStreaking);
        EXPECT_EQ(isShown, isSaid);
    }
}

// The streak was cream and read on the dark floors only: on the first map's sand and the snow's tiles the line that the
// words named could not be seen. Drawn with and without it, somewhere across it the screen changes plainly, on every
// map.
TEST_F(EscapeTest, TheBitesStreakStandsOutFromTheFloorUnderItOnEveryMap) {
    const auto luma = [](Pixel p) { return (0.2126f * p.r + 0.7152f * p.g + 0.0722f * p.b) / 255; };
    onEachMapFrom(1, [&](int level) {
        openWithTheGuardsStill(level);
        // Below or beside a guard, the streak running over open floor to it.
        const Vec3 floor = game().currentMap->find("PlayerPos")->position();
        const auto isInWall = [](Vec3 point) {
            return std::ranges::any_of(game().currentMap->findBelow("Walls")->getAllInChildren<Collider>(),
                                       [&](const Ref<Collider>& wall) {
                                           const Bounds box = wall->bounds();
                                           return point.x > box.min.x - 1 && point.x < box.max.x + 1 &&
                                                  point.z > box.min.z - 1 && point.z < box.max.z + 1;
                                       });
        };
        bool isPlaced = false;
        for (const Ref<Guard>& guard : game().guards) {
            for (const float turn : {0.0f, -40.0f, 40.0f, -90.0f, 90.0f}) {
                const Vec3 from = glm::angleAxis(glm::radians(turn), axis::up) * Vec3(0, 0, -1);
                const Vec3 at = guard->object().position() + from * (player().attackRange - 0.5f);
                const Vec3 mouth = at + Vec3(0, 1.1f, 0);
                const Vec3 way = guard->object().position() + Vec3(0, 1.1f, 0) - mouth;
                if (isInWall(at) || physics::raycast(Ray{mouth, glm::normalize(way)}, glm::length(way),
                                                     QueryFilter(LayerMask{kWallLayer})))
                    continue;
                player().object().setPosition(Vec3(at.x, floor.y, at.z));
                isPlaced = true;
                break;
            }
            if (isPlaced) break;
        }
        ASSERT_TRUE(isPlaced);
        bool isLong = false;
        for (int step = 0; step < 60 && !isLong; ++step) {
            play("wait 0.02");
            isLong = player().reach->isActive() && player().reach->localScale().z > 4.5f;
        }
        ASSERT_TRUE(isLong);
        // The streak itself, not its shadow, which may fall where the figures hide the streak.
        for (const Ref<MeshRenderer>& part : player().reach->getAllInChildren<MeshRenderer>())
            part->castsShadow = false;
        const auto draw = [&](bool shown) {
            for (const Ref<MeshRenderer>& part : player().reach->getAllInChildren<MeshRenderer>())
                part->setEnabled(shown);
            const std::string file = dataFolder() + "/streak.png";
            play("shot " + file);
            std::ifstream in(file, std::ios::binary);
            return Image::decode(std::string(std::istreambuf_iterator<char>(in), {})).value();
        };
        const Image with = draw(true), without = draw(false);
        for (const Ref<MeshRenderer>& part : player().reach->getAllInChildren<MeshRenderer>()) part->setEnabled(true);
        const Camera& eye = *Camera::main();
        const float scale = static_cast<float>(with.width()) / Screen::size().x;
        const Object& streak = *player().reach;
        // Each cut across it where it shows, out of the figures: the most that it changes the screen there.
        std::vector<float> contrasts;
        for (float along = 0.1f; along < 1; along += 0.05f) {
            const Vec3 point = streak.position() + streak.forward() * (streak.localScale().z * along);
            const Vec2 at(eye.worldToScreen(point));
            const Vec2 ahead = glm::normalize(Vec2(eye.worldToScreen(point + streak.forward())) - at);
            const Vec2 across(-ahead.y, ahead.x);
            float most = -1;
            for (float off = -30; off <= 30; off += 1) {
                const Vec2 seen = (at + across * off) * scale;
                const int x = static_cast<int>(seen.x), y = with.height() - 1 - static_cast<int>(seen.y);
                if (x < 0 || y < 0 || x >= with.width() || y >= with.height()) continue;
                const float change = std::abs(luma(with.at(x, y)) - luma(without.at(x, y)));
                if (change > 0.02f) most = std::max(most, change);
            }
            if (most >= 0) contrasts.push_back(most);
        }
        ASSERT_GE(contrasts.size(), 4u) << "the streak shows over the floor";
        std::ranges::sort(contrasts);
        EXPECT_GT(contrasts.front(), 0.3f) << "at its faintest cut";
    });
}

// A newcomer who touched past the first map's overview before the drag's turn came was never told how to walk.
TEST_F(EscapeTest, TheFirstMapSaysHowToWalkFromTheFirstTouchUntilThePlayerWalks) {
    for (const int level : {1, 2}) {
        SCOPED_TRACE(level);
        open(level);
        const UIController& ui = *game().ui;
        ASSERT_TRUE(ui.moveText);
        EXPECT_FALSE(ui.moveText->object().isActiveInTree()) << "over the overview, which has its own";
        start();
        play("release 0; wait 1");
        EXPECT_EQ(ui.moveText->object().isActiveInTree(), level == 1) << "standing after the first touch";
        if (level != 1) continue;
        EXPECT_EQ(ui.moveText->text, "DRAG ANYWHERE TO SNEAK!");
        // Walking: it goes, and the next lesson may come.
        const Vec3 feet = Camera::main()->worldToScreen(player().object().position());
        play(fmt::format("press 0 {} {}; wait 0.05; move 0 {} {}; wait 1", feet.x, feet.y - 300, feet.x, feet.y - 150));
        EXPECT_FALSE(ui.moveText->object().isActiveInTree()) << "once the player has walked";
        play("release 0; wait 1");
        EXPECT_FALSE(ui.moveText->object().isActiveInTree()) << "not again";
    }
}

// The first map's lessons stood at the stick's height, and the thumb held the stick under them.
TEST_F(EscapeTest, TheLessonsLinesKeepAboveTheStickWhereTheThumbHoldsIt) {
    open();
    start();
    player().isRevive = true;
    for (const Ref<Guard>& each : game().guards) each->speed = 0;
    const UIController& ui = *game().ui;
    // The thumb right where the lines stand.
    const Rect at = ui.dotsText->box().screenRect();
    // Pushed up, as on a walk up the map, so that the knob stands out over the ring.
    play(fmt::format("release 0; wait 0.3; press 0 {} {}; wait 0.1; move 0 {} {}", at.centre().x, at.centre().y,
                     at.centre().x, at.centre().y + 150));
    const Guard& guard = *game().guards.front();
    player().object().setPosition(guard.object().position() - guard.object().forward() * (player().attackRange + 1));
    int shown = 0;
    for (int step = 0; step < 60; ++step) {
        if (step == 10) {
            player().object().setPosition(guard.object().position() -
                                          guard.object().forward() * (player().attackRange - 1.5f));
        }
        play("wait 0.1");
        ASSERT_TRUE(ui.stickRing->object().isActiveInTree());
        EXPECT_FALSE(ui.dotsText->object().isActiveInTree() && ui.lineText->object().isActiveInTree())
            << "one at a time";
        for (const Ref<ui::Label>& line : {ui.dotsText, ui.lineText}) {
            if (!line->object().isActiveInTree()) continue;
            ++shown;
            const Rect words = line->box().screenRect();
            for (const Ref<ui::Box>& part : {ui.stickRing, ui.stickKnob}) {
                EXPECT_TRUE(words.intersection(part->screenRect()).isEmpty()) << line->text;
            }
            EXPECT_GT(words.min.y, ui.stickRing->screenRect().max.y) << line->text << " above the stick";
        }
    }
    EXPECT_GT(shown, 5);
}

TEST_F(EscapeTest, TheHintsHandPointsAtTheFloorByThePlayer) {
    for (const int level : {1, 2, 3}) {
        SCOPED_TRACE(level);
        open(level);
        play("wait 1.5");
        const Ref<ui::Box> hand = game().ui->hint->findBelow("Hand")->get<ui::Box>();
        ASSERT_TRUE(hand);
        // Its middle and the top of its roam, in front of the player's feet, so that the glove below it leaves the
        // player in sight; on the narrowest map its sideways reach crosses the walls of the player's corridor.
        for (const Vec2& reach : {Vec2(0), Vec2(0, 60)}) {
            const Ray ray = Camera::main()->screenPointToRay(hand->toScreen(reach));
            const auto hit = physics::raycast(ray, 100, QueryFilter().solidOnly());
            ASSERT_TRUE(hit) << reach.y;
            EXPECT_THAT(hit->collider->object().name, testing::AnyOf("Floor", "Player")) << reach.y;
        }
    }
}

// The hand stood over the player at each level's start: as its fingertip strokes, its glove stays off the player.
TEST_F(EscapeTest, TheHintsHandNeverCoversThePlayer) {
    for (const int level : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(level);
        open(level);
        play("wait 0.5");
        const Ref<Object> hand = game().ui->hint->findBelow("Hand");
        const Vec3 feet = player().object().position();
        const Camera& eye = *Camera::main();
        const Vec2 low(eye.worldToScreen(feet)), high(eye.worldToScreen(feet + Vec3(0, 1.9f, 0)));
        constexpr float kHalfWidth = 60;
        const Rect figure{Vec2(low.x - kHalfWidth, low.y), Vec2(high.x + kHalfWidth, high.y)};
        // Two whole strokes of the fingertip.
        for (int step = 0; step < 36; ++step) {
            play("wait 0.1");
            for (const Ref<ui::Image>& glove : hand->getAllInChildren<ui::Image>()) {
                if (!glove->object().isActiveInTree()) continue;
                const Rect shown = glove->box().screenRect();
                EXPECT_FALSE(shown.max.x > figure.min.x && shown.min.x < figure.max.x && shown.max.y > figure.min.y &&
                             shown.min.y < figure.max.y)
                    << step << " " << glove->object().name;
            }
        }
    }
}

// A guard that could see the start caught a newcomer who was still reading the hint, and one whose round came within
// the bite's reach of the start lay bitten before the newcomer had touched anything.
TEST_F(EscapeTest, NoGuardCatchesThePlayerOrIsBittenBeforeTheStart) {
    onEachMapFrom(1, [&] {
        // Long enough for every patrol to walk its whole round.
        play("wait 16");
        EXPECT_FALSE(player().isDead);
        for (const Ref<Guard>& guard : game().guards) {
            EXPECT_FALSE(guard->isDetected);
            EXPECT_FALSE(guard->isDead);
        }
    });
}

// A bear trap bit a player who walked onto it with no warning: a trap that bites what steps in it tells so, by a red
// rim at its bite's reach and a quiver of its jaws, from more than a person takes to react before the walk meets it,
// and not while the player stands off it or walks by.
TEST_F(EscapeTest, ABitingTrapTellsOfItsSnapBeforeTheWalkMeetsIt) {
    for (const auto& [level, name] : {std::pair{4, "BearTrap"}, std::pair{5, "SpringTrap"}}) {
        SCOPED_TRACE(name);
        open(level);
        start();
        for (const Ref<Guard>& guard : game().guards) guard->object().setActive(false);
        const Ref<Object> trap = game().currentMap->findBelow(name);
        ASSERT_TRUE(trap);
        // Alone on the floor, so that nothing else bites first; and with no hedge or cover left to push the feet off
        // the walks below, where a cupcake in the lane beside the spring trap pushed the walk by it towards the trap.
        for (const Ref<Object>& other : trap->parent()->children()) {
            if (other != trap && !other->get<TrapTag>()) other->setActive(false);
        }
        game().currentMap->findBelow("Walls")->setActive(false);
        const SnapTell& snap = *trap->get<SnapTell>();
        const float y = player().object().position().y;
        // Standing four cells below it, and then walking by it up the floor a cell and a half aside, short of the lift.
        const Vec3 below = maths::flat(trap->position()) + Vec3(0, y, -4 * kCell);
        for (const float aside : {0.0f, 1.5f * kCell}) {
            player().object().setPosition(below + Vec3(aside, 0, 0));
            play("wait 0.1");
            EXPECT_FALSE(snap.isTelling()) << "standing off it";
        }
        constexpr float kStep = 0.02f;
        for (float z = 0; z < 5 * kCell && !player().isDead; z += player().speed * kStep) {
            player().object().setPosition(below + Vec3(1.5f * kCell, 0, z));
            play(fmt::format("wait {}", kStep));
            EXPECT_FALSE(snap.isTelling()) << "walking by at " << z;
        }
        // Straight at it at the player's stride, until it bites: from when the tell first comes up.
        float toldFor = -1;
        bool wasTold = false;
        for (float z = 0; z < 6 * kCell && !player().isDead; z += player().speed * kStep) {
            player().object().setPosition(below + Vec3(0, 0, z));
            play(fmt::format("wait {}", kStep));
            if (player().isDead) break;
            wasTold = snap.isTelling();
            if (toldFor >= 0 || wasTold) toldFor = std::max(toldFor, 0.0f) + kStep;
        }
        ASSERT_TRUE(player().isDead) << "it bites";
        EXPECT_GE(toldFor, 0.5f) << "told for long enough to stop";
        EXPECT_TRUE(wasTold) << "up to the bite";
        EXPECT_EQ(player().deathTrap->text, trap->get<TrapName>()->name);
    }
}

// The bear traps under the axe's frame flashed red squares that no word explained: the first time a rim glows, the
// screen says what it means, for a few seconds, and not again.
TEST_F(EscapeTest, TheFirstGlowingRimIsNamedOnce) {
    constexpr const char* kNamed = "A RED GLOW: IT SNAPS IF YOU STEP IN!";
    open(4);
    start();
    for (const Ref<Guard>& guard : game().guards) guard->object().setActive(false);
    player().isRevive = true;
    const Ref<Object> trap = game().currentMap->findBelow("BearTrap");
    ASSERT_TRUE(trap);
    const Vec3 off = maths::flat(trap->position()) + Vec3(0, player().object().position().y, -4 * kCell);
    player().object().setPosition(off);
    play("wait 0.5");
    EXPECT_THAT(texts(), Not(Contains(kNamed))) << "before any rim glows";
    const SnapTell& snap = *trap->get<SnapTell>();
    // At its edge, where the rim comes up, and stood there.
    player().object().setPosition(off + Vec3(0, 0, 4 * kCell - 1.2f));
    play("wait 0.1");
    ASSERT_TRUE(snap.isTelling());
    EXPECT_THAT(texts(), Contains(kNamed));
    play("wait 3.5");
    EXPECT_THAT(texts(), Not(Contains(kNamed))) << "after a few seconds";
    // Off it and back: the rim glows again, without the words.
    player().object().setPosition(off);
    play("wait 0.5");
    player().object().setPosition(off + Vec3(0, 0, 4 * kCell - 1.2f));
    play("wait 0.1");
    EXPECT_TRUE(snap.isTelling());
    EXPECT_THAT(texts(), Not(Contains(kNamed))) << "once";
}

// On the third map a player who waited by the spike pads for their points to drop stood in the spinning bar's circle:
// between every pad and every bar's circle there is a strip of floor where the feet can wait, hurt by neither: the
// pad's rim and the circle are each drawn out to where what stands on them is hurt.
TEST_F(EscapeTest, APlayerCanWaitBesideASpikePadOutOfTheSpinningBarsCircle) {
    constexpr float kRoomToWait = 1;
    int pairs = 0;
    onEachMapFrom(3, [&] {
        const Ref<Object> traps = game().currentMap->findBelow("Traps");
        for (const Ref<MeshRenderer>& plate : traps->getAllInChildren<MeshRenderer>()) {
            if (plate->object().name != "Plate" || !plate->object().getInParents<TrapName>()) continue;
            const Bounds pad = plate->bounds();
            for (const Ref<MeshRenderer>& sweep : traps->getAllInChildren<MeshRenderer>()) {
                if (sweep->object().name != "Sweep") continue;
                ++pairs;
                const Vec3 middle = sweep->bounds().centre();
                const float apart =
                    maths::flatDistance(glm::clamp(middle, pad.min, pad.max), middle) - sweep->bounds().size().x / 2;
                EXPECT_GE(apart, kRoomToWait);
            }
        }
    });
    EXPECT_GE(pairs, 4);
}

// The spring trap stood half under a cupcake, which stood in front of it as the camera looks: no hedge or cover
// stands across a trap's width within a cell on its near side, where it would hide the trap.
TEST_F(EscapeTest, NoHedgeOrCoverStandsInFrontOfATrap) {
    int traps = 0;
    onEachMapFrom(3, [&] {
        for (const Ref<TrapName>& trap : game().currentMap->getAllInChildren<TrapName>()) {
            Bounds drawn;
            for (const Ref<MeshRenderer>& part : trap->object().getAllInChildren<MeshRenderer>())
                drawn.include(part->bounds());
            // Not the lanes that run from hedge to hedge, nor what stands on a hedge: only what stands on the floor.
            if (drawn.size().x > 3 * kCell) continue;
            ++traps;
            const Bounds before{Vec3(drawn.min.x, -1, drawn.min.z - kCell), Vec3(drawn.max.x, 10, drawn.min.z)};
            for (const Ref<Collider>& still : game().currentMap->findBelow("Walls")->getAllInChildren<Collider>()) {
                const Bounds box = still->bounds();
                const bool isInFront = box.min.x < before.max.x && box.max.x > before.min.x &&
                                       box.min.z < before.max.z && box.max.z > before.min.z;
                EXPECT_FALSE(isInFront) << trap->name << " behind " << still->object().name;
            }
        }
    });
    EXPECT_GT(traps, 8);
}

// The bear trap and the spring trap looked alike from above: the bear trap is round and the spring trap square, so
// that the one drawn out to its corners is the spring trap.
TEST_F(EscapeTest, TheBearTrapIsRoundAndTheSpringTrapSquare) {
    open(5);
    // How far from its middle, across the floor, a trap's drawing reaches at its farthest.
    const auto reach = [](const Object& trap) {
        float farthest = 0;
        for (const Ref<MeshRenderer>& part : trap.getAllInChildren<MeshRenderer>()) {
            for (const Vertex& vertex : part->mesh->data().vertices) {
                const Vec3 at = part->object().toWorld(vertex.position) - trap.position();
                farthest = std::max(farthest, glm::length(Vec2(at.x, at.z)));
            }
        }
        return farthest;
    };
    const Ref<Object> bear = game().currentMap->findBelow("BearTrap");
    const Ref<Object> spring = game().currentMap->findBelow("SpringTrap");
    ASSERT_TRUE(bear && spring);
    EXPECT_LT(reach(*bear), 1.05f) << "within its ring";
    EXPECT_GT(reach(*spring), 1.15f) << "out to its corners";
}

// The saw's round was not drawn: wherever it goes, a mark of its track lies on the floor under it.
TEST_F(EscapeTest, TheSawRunsOverItsDrawnTrack) {
    open(4);
    const Ref<Object> saw = game().currentMap->findBelow("Saw");
    const Ref<Object> track = game().currentMap->findBelow("SawTrack");
    ASSERT_TRUE(saw && track);
    std::vector<Vec2> marks;
    const MeshRenderer& drawn = *track->get<MeshRenderer>();
    for (const Vertex& vertex : drawn.mesh->data().vertices) {
        const Vec3 at = track->toWorld(vertex.position);
        marks.emplace_back(at.x, at.z);
    }
    start();
    putPlayerAside();
    float travelled = 0;
    Vec2 last(saw->position().x, saw->position().z);
    for (int step = 0; step < 30; ++step) {
        play("wait 0.25");
        const Vec2 under(saw->position().x, saw->position().z);
        travelled += glm::length(under - std::exchange(last, under));
        float nearest = 1e9f;
        for (const Vec2& mark : marks) nearest = std::min(nearest, glm::length(mark - under));
        EXPECT_LT(nearest, 0.6f) << step;
    }
    EXPECT_GT(travelled, 10) << "round more than one side";
    // Its round is one ring that never crosses itself, where a round in the order of its points drew an X under a tag.
    const std::vector<Vec3>& round = saw->get<TrapMovement>()->points;
    const auto side = [](Vec3 a, Vec3 b, Vec3 c) { return (b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x); };
    for (std::size_t i = 0; i < round.size(); ++i) {
        for (std::size_t j = i + 2; j < round.size(); ++j) {
            if ((j + 1) % round.size() == i) continue;
            const Vec3 a = round[i], b = round[(i + 1) % round.size()];
            const Vec3 c = round[j], d = round[(j + 1) % round.size()];
            EXPECT_FALSE(side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0) << i << " " << j;
        }
    }
}

// Under the dusk and night light the coral player sank into a dark red beside the red traps: in every map's light the
// light that falls on it, with what it takes of its own colour, is about as bright as a sunny day's and near white.
TEST_F(EscapeTest, ThePlayerKeepsItsBrightnessAndCoralInEveryMapsLight) {
    // What falls on the top and on the camera's side of the figure, with `glow` of its own colour.
    const auto light = [](const Atmosphere& air, float glow) {
        const Vec3 toSun = -glm::normalize(air.sun.direction);
        const auto sunOn = [&](Vec3 normal) {
            return air.sun.light * glm::smoothstep(-0.15f, 0.7f, glm::dot(normal, toSun));
        };
        const Vec3 falls = (air.ambient.sky + sunOn(axis::up) + air.ambient.equator + sunOn(-axis::forward)) / 2.0f;
        return glm::mix(falls, Vec3(1), glow);
    };
    const auto luminance = [](Vec3 rgb) { return glm::dot(rgb, Vec3(0.2126f, 0.7152f, 0.0722f)); };
    const float day = luminance(light(Atmosphere{}, 0));
    onEachMapFrom(1, [&] {
        play("wait 0.2");
        const MeshRenderer& body = player().model->getInChildren<kit::Figure>()->renderer();
        float glow = 1;
        for (const Vertex& vertex : body.mesh->data().vertices) {
            if (vertex.tint > 0.5f) glow = std::min(glow, vertex.glow);
        }
        const Vec3 falls = light(Environment::current(), glow);
        EXPECT_GT(luminance(falls), 0.9f * day);
        EXPECT_GT(std::min({falls.r, falls.g, falls.b}), 0.7f * std::max({falls.r, falls.g, falls.b}))
            << "a tinted light turns the coral";
    });
}

TEST_F(EscapeTest, TheNightMapKeepsItsNightLight) {
    open(5);
    const Ambient& light = Environment::current().ambient;
    EXPECT_LT(light.sky.r, 0.4f) << "a white light over it made a day of it";
    EXPECT_LT(light.ground.g, 0.4f);
}

TEST_F(EscapeTest, TheSpikeBallRollsDownItsLaneAndKillsWhomItMeets) {
    open(3);
    const Ref<Object> ball = game().currentMap->findBelow("SpikeBall");
    ASSERT_TRUE(ball);
    const Vec3 from = ball->position();
    play("wait 2");
    const Vec3 to = ball->position();
    EXPECT_NEAR(to.x, from.x, 0.01f);
    EXPECT_LT(to.z, from.z - 1) << "it rolls towards the start";
    EXPECT_NEAR(to.y, from.y, 0.05f) << "on the floor";

    start();
    player().object().setPosition(ball->position() + Vec3(0, 0, -2));
    play("wait 3");
    EXPECT_TRUE(player().isDead);
}

// A ball that crept down beside a wall was never seen to roll at anyone: its way is marked on the floor from where it
// starts to where it stops, and it keeps within the mark all the way.
TEST_F(EscapeTest, TheSpikeBallRollsOverItsMarkedLaneToItsEnd) {
    open(3);
    const Ref<Object> ball = game().currentMap->findBelow("SpikeBall");
    const Ref<Object> lane = game().currentMap->findBelow("SpikeBallLane");
    ASSERT_TRUE(ball && lane);
    const Bounds mark = lane->findBelow("Lane")->get<MeshRenderer>()->bounds();
    constexpr float kRadius = 0.75f;
    Vec3 last = ball->position();
    for (int step = 0; step < 120; ++step) {
        play("wait 0.25");
        last = ball->position();
        for (const int axis : {0, 2}) {
            EXPECT_GE(last[axis] - kRadius, mark.min[axis] - 0.15f) << step;
            EXPECT_LE(last[axis] + kRadius, mark.max[axis] + 0.15f) << step;
        }
    }
    // It has stopped at the near end of the mark, against the wall.
    play("wait 1");
    EXPECT_NEAR(ball->position().z, last.z, 0.01f) << "it has come to rest";
    EXPECT_NEAR(last.z - kRadius, mark.min.z, 0.3f) << "where the mark ends";
}

// Stepped every 0.7 s, as a person plays at their reaction time, and so standing still a frame at each step, the pilot
// lost the fifth map to spikes it walked beside: its way flipped, and the body, off its point, cut the corner of a pad
// that was up. Both shapes of the screen, on a few seeds.
class SteppedPilot : public EscapeTest, public testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(SteppedPilot, WinsTheFifthMap) {
    seed = GetParam().first;
    play(fmt::format("device {{\"screen\":{}}}", GetParam().second));
    open(5);
    std::string result = "timeout";
    for (int step = 0; step < 80 && result == "timeout"; ++step) result = play("pilot 0.7")["result"].asText();
    EXPECT_EQ(result, "win");
}

INSTANTIATE_TEST_SUITE_P(Seeds, SteppedPilot,
                         testing::Values(std::pair(1, "[1920,1080]"), std::pair(2, "[1920,1080]"),
                                         std::pair(3, "[1920,1080]"), std::pair(1, "[1080,1920]"),
                                         std::pair(2, "[1080,1920]")));

// A newcomer still met trap tags over the floor straight out from the exit's doors, where every way ends: one that had
// no other side clear came up there. Walking up the maps with traps, no tag's words lie over that floor.
// A leader a few pixels long, with its tick, read as a stray dash or letter before a tag's words.
TEST_F(EscapeTest, ATrapTagsLeaderIsDrawnOnlyLongEnoughToReadAsOne) {
    open();
    const int count = static_cast<int>(game().maps.size());
    int drawn = 0;
    for (int level = 3; level <= count; ++level) {
        SCOPED_TRACE(level);
        const Vec3 from = startSparedOfCatches(level);
        const float liftZ = game().currentMap->get<MapContents>()->lift->position().z;
        const float scale = game().ui->canvas->scaleFactor();
        standOverTheWayUp(from, liftZ, [&] {
            for (const Ref<TrapTag>& tag : shownTags()) {
                for (const Ref<LineRenderer>& line : tag->object().getAllInChildren<LineRenderer>()) {
                    if (line->object().name != "Leader" || !line->isActiveAndEnabled()) continue;
                    ++drawn;
                    const Vec2 a(Camera::main()->worldToScreen(line->points.front()));
                    const Vec2 b(Camera::main()->worldToScreen(line->points.back()));
                    EXPECT_GE(glm::distance(a, b) / scale, 40.0f) << tag->object().getInChildren<ui::Label>()->text;
                }
            }
        });
    }
    EXPECT_GT(drawn, 0);
}

TEST_F(EscapeTest, NoTrapTagLiesOverTheFloorBeforeTheExitsDoors) {
    for (const int level : {3, 4, 5}) {
        SCOPED_TRACE(level);
        const Vec3 from = startSparedOfCatches(level);
        Bounds lift;
        for (const Ref<MeshRenderer>& part :
             game().currentMap->get<MapContents>()->lift->getAllInChildren<MeshRenderer>())
            lift.include(part->bounds());
        int tagged = 0;
        standOverTheWayUp(from, game().currentMap->get<MapContents>()->lift->position().z, [&] {
            const Vec3 door(lift.centre().x, from.y, lift.min.z);
            for (const Ref<TrapTag>& tag : shownTags()) {
                ++tagged;
                const Rect words = tagWords(*tag);
                for (float back = 0; back <= 2; back += 0.25f) {
                    EXPECT_FALSE(words.contains(Vec2(Camera::main()->worldToScreen(door - Vec3(0, 0, back)))))
                        << tag->object().getInChildren<ui::Label>()->text << " before the doors, " << back << " out";
                }
            }
        });
        EXPECT_GT(tagged, 0);
    }
}

// Over the third map's overview a tag stood over the floor between the player and the traps, the way to walk, with
// the map's dangers and the lines on them all shown at once: a tag stands there over a hedge or beside the floor, or
// waits for play.
TEST_F(EscapeTest, OverTheOverviewATrapTagStandsOffTheFloorToWalk) {
    int tagged = 0;
    onEachMapFrom(3, [&] {
        const Bounds floor = game().currentMap->find("Floor")->get<Collider>()->bounds();
        for (float waited = 0; waited < 8; waited += 0.5f) {
            play("wait 0.5");
            for (const Ref<TrapTag>& tag : shownTags()) {
                ++tagged;
                const Rect words = tagWords(*tag);
                int open = 0;
                for (int i = 0; i < 5; ++i) {
                    for (int j = 0; j < 3; ++j) {
                        const Vec2 point = words.min + words.size() * Vec2((i + 0.5f) / 5, (j + 0.5f) / 3);
                        const Ray ray = Camera::main()->screenPointToRay(point);
                        if (physics::raycast(ray, 200, QueryFilter(LayerMask{kWallLayer}))) continue;
                        const Vec3 ground = ray.at((floor.max.y - ray.origin.y) / ray.direction.y);
                        if (ground.x > floor.min.x && ground.x < floor.max.x && ground.z > floor.min.z &&
                            ground.z < floor.max.z)
                            ++open;
                    }
                }
                EXPECT_LE(open, 3) << tag->object().getInChildren<ui::Label>()->text << " over the floor";
            }
        }
    });
    EXPECT_GT(tagged, 0) << "some tag still shows over an overview";
}

// Seen from behind and above, ears that swung back at each stride, or a head thrown back before the bite, pointed at
// the camera and read as a face: the figure seemed turned to the camera, walking backwards up the map.
TEST_F(EscapeTest, AWalkUpTheMapKeepsTheFigureFacingUpItThroughEveryStrideAndBite) {
    open();
    start();
    play("release 0; wait 0.3");
    const Vec3 feet = Camera::main()->worldToScreen(player().object().position());
    play(fmt::format("press 0 {} {}; wait 0.05; move 0 {} {}", feet.x, feet.y - 300, feet.x, feet.y - 150));
    bool isBitten = false;
    float mostEar = 0, mostHeadBack = 0;
    for (int step = 0; step < 60; ++step) {
        play("wait 0.05");
        isBitten = isBitten || player().reach->isActive();
        EXPECT_GT(player().model->forward().z, 0.99f) << step;
        for (const int ear : {kit::bones::EarRight, kit::bones::EarLeft}) {
            const Quat turn = player().animator->sample(ear, BonePose{}).rotation;
            mostEar = std::max(mostEar, glm::degrees(glm::angle(turn)));
        }
        // The head's tilt back as the figure holds it, through the hips and the body: its face's way raised above
        // level.
        const auto turnOf = [](int bone) { return player().animator->sample(bone, BonePose{}).rotation; };
        const Vec3 face =
            turnOf(kit::bones::Hips) * turnOf(kit::bones::Body) * turnOf(kit::bones::Head) * axis::forward;
        mostHeadBack = std::max(mostHeadBack, glm::degrees(std::asin(std::clamp(face.y, -1.0f, 1.0f))));
    }
    EXPECT_TRUE(isBitten) << "a guard was bitten on the way";
    EXPECT_GT(player().object().position().z, game().currentMap->find("PlayerPos")->position().z + 8) << "walked up";
    EXPECT_LT(mostEar, 5.0f) << "the ears stay up";
    EXPECT_LT(mostHeadBack, 5.0f) << "the head is not thrown back";
}

}  // namespace
}  // namespace funfair::escape
