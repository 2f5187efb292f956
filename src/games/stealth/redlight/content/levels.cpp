#include <functional>
#include <ranges>

#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "games/stealth/redlight/content/parts.h"
#include "games/stealth/redlight/game_manager.h"
#include "games/stealth/redlight/level_manager.h"
#include "games/stealth/redlight/player.h"
#include "games/stealth/redlight/screens.h"
#include "games/stealth/redlight/shadow_in_view.h"
#include "kit/places/places.h"
#include "kit/places/way_marks.h"
#include "kit/widgets/text.h"
#include "shell/level/level_life.h"
#include "shell/util/clear_sight.h"

namespace funfair::redlight {
namespace {

namespace props = kit::props;
using kit::Land;
using kit::Mood;

constexpr float kWidth = 36;
constexpr float kBackZ = -72;
constexpr float kFrontZ = 22;

constexpr float kCell = 2;
const Vec3 kMapMiddle(0, 0, -26);

struct Obstacle {
    const kit::Prop& kind;
    Colour colour;
};

struct Layout {
    Land land;
    Mood mood;
    /// What 'o' and '#' stand for.
    Obstacle single, wall;
    /// The finish is at the top, and the player starts below the middle.
    std::string_view map;
    /// Whether the gaps in its rows of walls are marked on the ground as ways through, where a row of walls close
    /// together, seen over the crowd, read as one solid wall, and rows one behind the other, whose gaps do not line
    /// up, overlapped on the screen into one.
    bool marksWaysThrough = false;
};

// clang-format off
const Layout kLayouts[] = {
    {Land::Meadow, Mood::Day, {props::barrel, palette::blue}, {props::hayBale, palette::orange}, R"(
        ..................
        ..................
        ..##..o....o..##..
        ..................
        ..................
        ..................
        ....o.......##....
        ..................
        ..................
        ..................
        .o...##....o....o.
        ..................
        ..................
        ..................
        ......o....##.....
        ..................
        ..................)"},
    {Land::Autumn, Mood::Sunset, {props::pumpkin, palette::orange}, {props::crate, palette::violet}, R"(
        ...o....##....o...
        ..................
        ..................
        ..................
        .##..o......o..##.
        ..................
        ..................
        ..................
        ....##..o..##.....
        ..................
        ..................
        ..................
        ..o....o..o....o..
        ..................
        ..................
        ..................
        ........##........)"},
    {Land::Beach, Mood::Day, {props::ball, palette::leaf}, {props::barrel, palette::sky}, R"(
        ..o..###..###..o..
        ..................
        ..................
        ..................
        ..................
        ..................
        ###..o.####.o..###
        ..................
        ..................
        ..................
        ..................
        ..................
        ..#####....#####..
        ..................
        ..................
        ..................
        ....o..####..o....)",
     true},
    {Land::Snow, Mood::Day, {props::snowman, palette::coral}, {props::present, palette::leaf}, R"(
        ####..######..####
        ..................
        ..................
        ..................
        ...o...o..o...o...
        ..................
        ..................
        ..................
        #..#####..#####..#
        ..................
        ..................
        ..................
        .....o..o...o.....
        ..................
        ..................
        ..................
        ####..######..####)",
     true},
    {Land::Sweets, Mood::Night, {props::toadstool, palette::violet}, {props::cupcake, palette::white}, R"(
        ##..###..###..####
        ..................
        ..................
        ..................
        ..o...o....o...o..
        ..................
        ..................
        ..................
        ######..###..#####
        ..................
        ..................
        ..................
        ...###.o.###..o...
        ..................
        ..................
        ..................
        ###..#####..######)"},
};
// clang-format on

/// Fills its cell from side to side, unless it would then be tall enough to hide the player.
kit::MapSymbol symbolOf(const Obstacle& obstacle) {
    constexpr float kTallest = 2;
    const Vec3 size = kit::propBounds(obstacle.kind).size();
    const float scale = std::min(0.95f * kCell / size.x, kTallest / size.y);
    return kit::symbols::prop(obstacle.kind, {.yaw = 180, .scale = scale, .colour = obstacle.colour, .solid = true});
}

/// The player's runner and all it wears, its marker's arrow and ring among them.
Bounds runnerBounds() {
    Bounds box;
    for (const auto& mesh : GameManager::instance->player->object().getAllInChildren<MeshRenderer>()) {
        box.include(mesh->bounds());
    }
    return box;
}

/// Words over the field, standing at `seen` in the view, moved across just as far as keeps them whole inside the
/// screen's sides with a little to spare (`seen` follows them): over a ring or a mat at the edge of the track they
/// were cut by its side.
void keepInsideTheSides(const Camera& camera, Object& word, Vec3& seen) {
    /// The part of the view's width kept between the words and either side of the screen.
    constexpr float kFromTheSide = 0.02f;
    const std::optional<Rect> shown = fieldWordShownAt(camera, word);
    if (!shown) return;
    const Rect view = camera.pixelRect();
    const float margin = kFromTheSide * view.size().x;
    float shift = 0;
    if (shown->min.x < view.min.x + margin) shift = view.min.x + margin - shown->min.x;
    if (shown->max.x > view.max.x - margin) shift = view.max.x - margin - shown->max.x;
    seen.x += shift / view.size().x;
    word.setPosition(camera.viewportToWorld(seen));
}

/// Words over the field, standing at `seen` in the view, lifted up it a little at a time while `isInTheWay` says they
/// stand over something that must be read, as far as a few tenths of the view: over the runner, or over another
/// word, the two read as neither.
void liftClear(const Camera& camera, Object& word, Vec3 seen, const std::function<bool()>& isInTheWay) {
    constexpr float kLift = 0.01f;
    constexpr int kMostLifts = 40;
    for (int step = 0; step < kMostLifts && isInTheWay(); ++step) {
        seen.y += kLift;
        word.setPosition(camera.viewportToWorld(seen));
    }
}

/// Lights the ring round the foot of each obstacle that stands level with the player's runner, near enough beside it
/// to be met by steering aside now, as the line across the runner's feet reaches it: the camera looks low over the
/// runner's shoulder, so that an obstacle beside it looked already passed, and a runner steered aside into it.
class LevelWithTheRunner : public Component {
public:
    struct Mark {
        Ref<Object> ring;
        /// The obstacle's extent on the ground, as its footprint covers it.
        Vec2 min, max;
        /// Points across the obstacle's face, at its middle and its top, that the camera keeps in view while the
        /// obstacle stands in the lane just ahead of the runner.
        std::vector<Ref<Object>> face;
        /// What stands there, as the words name it.
        std::string name;
    };
    std::vector<Mark> marks;
    /// Says once what a lit ring means, over the first one to light: a ring that lit and went out beside the runner
    /// read as a decoration, or as something the runner had done.
    Ref<Object> word;

private:
    static constexpr float kSaySeconds = 2.5f;
    static constexpr float kOverRing = 2.2f;
    /// How far from the middle of the view, in parts of its width, the words may stand.
    static constexpr float kInView = 0.2f;
    /// The screen's pixels the words keep from the runner as they rise clear of it.
    static constexpr float kClearOfTheRunner = 8;
    /// The lane ahead of the runner in which the crowd's runners drawn over an obstacle fade: twice as far as it runs
    /// before it can stop, and as wide as the runner and a little more.
    static constexpr float kLaneAhead = 2 * kStopReach;
    static constexpr float kLaneHalfWidth = 1.2f;

    void onFrame() override {
        const Player& player = *GameManager::instance->player;
        const bool isRacing = LevelLife::instance->isPlaying() && !player.isDown && !player.isComplete;
        const Vec3 at = player.object().position();
        keepTheLaneAheadInView(at, isRacing);
        reachTheLaneStrip(*player.laneStrip, at, isRacing);
        const Mark* firstLit = nullptr;
        for (const Mark& mark : marks) {
            const float aside = std::max({mark.min.x - at.x, at.x - mark.max.x, 0.0f});
            const bool isLevel = at.z >= mark.min.y && at.z <= mark.max.y && aside <= kLevelReach;
            mark.ring->setActive(isRacing && isLevel);
            if (isRacing && isLevel && !firstLit) firstLit = &mark;
        }
        say(firstLit);
    }

    void say(const Mark* lit) {
        word->setActive(false);
        if (isSaid_) return;
        if (!lit) {
            // Once said, it has been read when its ring goes out.
            isSaid_ = saidFor_ > 0;
            return;
        }
        // Only while nothing else is said over the field, where words over each other read as none.
        if (isAnotherWordShown()) return;
        const Vec2 middle = (lit->min + lit->max) * 0.5f;
        const Vec3 over(middle.x, kOverRing, middle.y);
        word->setPosition(over);
        word->get<ui::Label>()->text = besideWords(*lit);
        // As near over the ring as keeps the words whole inside the view, where over an obstacle at the edge of the
        // view they were cut by the screen's side.
        if (const Ref<Camera> camera = Camera::main()) {
            Vec3 seen = camera->worldToViewport(over);
            if (seen.z > 0) {
                seen.x = std::clamp(seen.x, 0.5f - kInView, 0.5f + kInView);
                word->setPosition(camera->viewportToWorld(seen));
                word->setActive(true);
                // Whole inside the view's sides, however long its words: drawn in only so far, they were still cut
                // by the screen's side over a ring at the edge of the track.
                keepInsideTheSides(*camera, *word, seen);
                // Drawn in towards the middle, over a ring just beside the runner, it lay over the runner's head: it
                // rises clear of the runner and its arrow.
                if (const std::optional<Rect> drawn = camera->screenRectOf(runnerBounds())) {
                    liftClear(*camera, *word, seen, [&] {
                        const std::optional<Rect> shown = fieldWordShownAt(*camera, *word);
                        return shown && shown->overlaps(drawn->grown(kClearOfTheRunner));
                    });
                }
            }
        }
        word->setActive(true);
        saidFor_ += Time::delta();
        isSaid_ = saidFor_ >= kSaySeconds;
    }

    /// Names what stands beside the runner and on which side of it on the screen, and what it does to a runner that
    /// steers into it: BESIDE YOU alone left a newcomer asking what was beside them, and why to keep clear of it.
    static std::string besideWords(const Mark& lit) {
        const Vec2 middle = (lit.min + lit.max) * 0.5f;
        const Vec3 runner = GameManager::instance->player->object().position();
        bool isOnTheRight = middle.x > runner.x;
        if (const Ref<Camera> camera = Camera::main()) {
            isOnTheRight = camera->worldToScreen({middle.x, 0, middle.y}).x > camera->worldToScreen(runner).x;
        }
        return fmt::format("{} ON YOUR {}\nBUMP IT AND YOU STOP", lit.name, isOnTheRight ? "RIGHT" : "LEFT");
    }

    /// The crowd's runners drawn over an obstacle in the lane just ahead fade, as those over the player's runner do:
    /// a runner in front hid the obstacle it was about to run into.
    void keepTheLaneAheadInView(Vec3 at, bool isRacing) {
        const Ref<Camera> camera = Camera::main();
        const Ref<ClearSight> sight = camera ? camera->object().get<ClearSight>() : nullptr;
        if (!sight) return;
        sight->alsoInView.clear();
        if (!isRacing) return;
        for (const Mark& mark : marks) {
            const float ahead = mark.min.y - at.z;
            const bool isInLane = mark.max.x > at.x - kLaneHalfWidth && mark.min.x < at.x + kLaneHalfWidth;
            if (isInLane && ahead > 0 && ahead < kLaneAhead) {
                sight->alsoInView.insert(sight->alsoInView.end(), mark.face.begin(), mark.face.end());
            }
        }
    }

    /// The strip up the lane from the runner's toes runs straight on towards the finish, whichever way the runner
    /// faces, as far as the nearest obstacle it would meet there, or a long way when nothing stands in its way, and no
    /// further than the line.
    void reachTheLaneStrip(Object& strip, Vec3 at, bool isRacing) const {
        constexpr float kFromTheToes = 0.7f;
        constexpr float kFurthest = 12;
        strip.setActive(isRacing && at.z < kFinishZ - kFromTheToes);
        if (!strip.isActive()) return;
        float reach = std::min(kFurthest, kFinishZ - at.z);
        for (const Mark& mark : marks) {
            const bool isInWay = mark.max.x > at.x - kRunnerWidth / 2 && mark.min.x < at.x + kRunnerWidth / 2;
            if (isInWay && mark.min.y > at.z) reach = std::min(reach, mark.min.y - at.z);
        }
        strip.setPosition(at + axis::forward * kFromTheToes + axis::up * 0.02f);
        strip.setRotation(Quat(1, 0, 0, 0));
        strip.setLocalScale({1, 1, std::max(reach - kFromTheToes, 0.01f)});
    }

    bool isAnotherWordShown() const {
        if (Screens::instance && Screens::instance->steerHint->isActive()) return true;
        return std::ranges::any_of(GameManager::instance->fieldWords, [&](const Ref<Object>& other) {
            return other && other != word && other->isActiveInTree();
        });
    }

    float saidFor_ = 0;
    bool isSaid_ = false;
};

/// By night the runners carry a little light of their own, the player's among them: lit by the moon and the night's
/// blue air alone, their furs read dim and muddy beside the bright field, where by day they stand out from it.
class RunnersLitAtNight : public Component {
public:
    static constexpr float kOwnLight = 0.15f;

private:
    void onFirstFrame() override {
        light(*GameManager::instance->player);
        for (const auto& rival : LevelManager::instance->rivals) light(*rival);
    }

    static void light(const Character& runner) {
        for (const auto& variant : runner.characters) {
            for (const auto& renderer : variant->getAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
                Material& paint = renderer->ownMaterial();
                paint.flash = std::max(paint.flash, kOwnLight);
            }
        }
    }
};

/// A dark patch on the ground under each obstacle, a little wider than it, fading at its rim: seen from behind and
/// above over the crowd, where the sun's shadows fall aside, it shows where on the ground the obstacle stands, and so
/// whether the runner is before it, beside it or beyond it. Round it, a ring in the runner's own yellow, lit while the
/// obstacle stands level with the runner.
void addFootprints(Object& parent, const Object& obstacles) {
    constexpr float kWider = 1.3f;
    constexpr float kLightness = 0.3f;
    constexpr float kOverGround = 0.08f;
    const MeshPtr patch = kit::model("Red Light footprint", [](kit::Model& m) {
        m.disc(Vec2(0.5f), palette::ink.mixed(palette::white, kLightness)).sides(24).turned(-90, 0, 0);
    });
    const MeshPtr ring = kit::model("Red Light level ring", [](kit::Model& m) {
        m.lathe({{0.56f, 0}, {0.44f, 0}}, palette::ink).sides(32).glowing();
        m.lathe({{0.54f, 0.01f}, {0.46f, 0.01f}}, palette::sun).sides(32).glowing();
    });
    Object& footprints = parent.addChild("Footprints");
    Object& faces = parent.addChild("Obstacle faces");
    auto& level = footprints.add<LevelWithTheRunner>();
    // In the rings' own yellow, on two lines, where on one it was wider than a tall screen. Its words are set as it
    // lights, for the obstacle it names.
    level.word = kit::worldText(parent, "", {.size = 0.42f, .colour = palette::sun, .onTop = true}).object();
    level.word->setActive(false);
    if (GameManager::instance) {
        std::erase_if(GameManager::instance->fieldWords, [](const Ref<Object>& word) { return !word; });
        GameManager::instance->fieldWords.push_back(level.word);
    }
    for (const auto& obstacle : obstacles.children()) {
        Bounds box;
        for (const auto& renderer : obstacle->getAllInChildren<MeshRenderer>()) box.include(renderer->bounds());
        if (box.isEmpty()) continue;
        const Vec3 size = box.size() * kWider;
        Object& footprint =
            kit::place(footprints, "Footprint", patch,
                       {.at = {box.centre().x, kOverGround, box.centre().z}, .scale = {size.x, 1, size.z}});
        Object& lit = kit::place(footprint, "Level", ring, {.at = {0, 0.01f, 0}});
        lit.get<MeshRenderer>()->castsShadow = false;
        lit.setActive(false);
        const Vec3 half = size / 2.0f;
        std::vector<Ref<Object>> face;
        for (const Vec3& point : {Vec3(0, 0.5f, 0), Vec3(0, 1, 0), Vec3(-0.3f, 0.5f, 0), Vec3(0.3f, 0.5f, 0)}) {
            face.emplace_back(faces.addChild("Face", {.at = {box.centre().x + point.x * box.size().x,
                                                             box.min.y + point.y * box.size().y, box.min.z}}));
        }
        level.marks.push_back({lit,
                               {box.centre().x - half.x, box.centre().z - half.z},
                               {box.centre().x + half.x, box.centre().z + half.z},
                               std::move(face),
                               strings::upper(obstacle->name)});
    }
}

/// Arrows painted on a gap's mat, pointing on towards the finish: a plain mat read as a decoration of the floor, not
/// as the way through the row.
void markTheWayOn(Object& mat) {
    constexpr float kApart = 1.6f;
    // In the green of the light that lets the runners go.
    const auto arrows = kit::wayMarks(
        mat, {.name = "Red Light way through", .colour = palette::leaf, .count = 2, .glows = false, .size = 6});
    for (int i = 0; i < std::ssize(arrows); ++i) {
        arrows[i]->setLocalPosition({0, 0, (i - 0.5f) * kApart});
        arrows[i]->setActive(true);
    }
}

/// Says what the yellow mats are, a gap in the row to run through, over the nearest one ahead, from the first time the
/// runner comes up to a row of them
/// until it is past that row, and not again: the mats and their arrows alone read as pads that did something to a
/// runner on them. They mark the gaps, and nothing more.
class WayThroughTag : public Component {
public:
    Ref<Object> mats;
    Ref<Object> word;

private:
    static constexpr float kNear = 7;
    static constexpr float kPast = 2;
    static constexpr float kOverMat = 2.6f;
    /// The screen's pixels kept between these words and a bump's.
    static constexpr float kWordsApart = 8;

    void onFrame() override {
        word->setActive(false);
        const Ref<Camera> camera = Camera::main();
        if (isDone_ || !camera || !LevelLife::instance->isPlaying()) return;
        // The hint to steer, shown while the runner is held up, stands over the runner where these words would: they
        // wait for it to go, where over each other the two read as neither.
        if (Screens::instance && Screens::instance->steerHint->isActive()) return;
        // It asks the runner to run: it waits while the light is red or about to turn, when running loses.
        if (Screens::instance && !Screens::instance->timer->isSafeToMove()) return;
        const Vec3 runner = GameManager::instance->player->object().position();
        // Past the row it was first said over, it has been read, or run past.
        if (shownRow_ && runner.z > *shownRow_ + kPast) {
            isDone_ = true;
            return;
        }
        const Object* nearest = gapNearestTheWay(*camera, runner);
        if (!nearest) return;
        if (!shownRow_) shownRow_ = nearest->position().z;
        // Over the mat, or as near over it as keeps the words whole inside the view, where over a mat at the edge
        // they were cut by the screen's side. Drawn in towards the middle by a fixed part of the view, they stood
        // over another gap of the row, where the view is wider than tall.
        Vec3 seen = camera->worldToViewport(nearest->position() + axis::up * kOverMat);
        word->setPosition(camera->viewportToWorld(seen));
        word->setActive(true);
        keepInsideTheSides(*camera, *word, seen);
        // Above the runner and its arrow, where the view is wider than tall and the mat ahead stands close over the
        // runner on the screen: there the words sat over both.
        if (const std::optional<Rect> drawn = camera->screenRectOf(runnerBounds())) {
            liftClear(*camera, *word, seen, [&] { return isOverTheRunnerOrABump(*camera, *drawn); });
        }
    }

    /// The gap of the nearest row ahead that lies nearest the runner's way across the track, in view; none when no
    /// row is near.
    const Object* gapNearestTheWay(const Camera& camera, Vec3 runner) const {
        std::optional<float> row;
        for (const auto& mat : mats->children()) {
            const float ahead = mat->position().z - runner.z;
            if (ahead < -kPast || ahead > kNear) continue;
            if (!row || mat->position().z < *row) row = mat->position().z;
        }
        const Object* nearest = nullptr;
        for (const auto& mat : mats->children()) {
            if (!row || std::abs(mat->position().z - *row) > kCell / 2) continue;
            if (camera.worldToViewport(mat->position()).z <= 0) continue;
            if (!nearest || std::abs(mat->position().x - runner.x) < std::abs(nearest->position().x - runner.x)) {
                nearest = mat.get();
            }
        }
        return nearest;
    }

    /// Whether the words stand over the player's runner, drawn at `runner`, or over the word of a bump it makes: both
    /// are drawn over the crowd, and over each other they read as neither.
    bool isOverTheRunnerOrABump(const Camera& camera, const Rect& runner) const {
        const std::optional<Rect> shown = fieldWordShownAt(camera, *word);
        if (!shown) return false;
        if (shown->overlaps(runner)) return true;
        const std::optional<Rect> bump = fieldWordShownAt(camera, *GameManager::instance->player->bumpWord);
        return bump && shown->grown(kWordsApart).overlaps(*bump);
    }

    std::optional<float> shownRow_;
    bool isDone_ = false;
};

/// The gaps in each row of walls, on the ground: they lie apart from the obstacles, where the runners' feelers would
/// meet them, and reach out before and beyond the row, so that they show in front of it over the crowd.
void markWaysThrough(Object& ways, std::string_view map) {
    std::string gaps;
    for (const auto& row : std::views::split(map, '\n')) {
        std::string line(row.begin(), row.end());
        const bool isWallRow = line.find('#') != std::string::npos;
        for (char& cell : line) {
            if (cell == '.' || cell == 'o' || cell == '#') cell = isWallRow && cell == '.' ? '=' : '.';
        }
        gaps += line + '\n';
    }
    const kit::MapSymbol gap{
        .build =
            [](Object& parent, Vec3 at, Vec2 size) {
                markTheWayOn(kit::rug(parent, at, {size.x - 0.3f, size.y + 3}, palette::sun, false));
            },
        .merges = true};
    const kit::TextMap laid = kit::layOut(ways, gaps, {.at = kMapMiddle, .cell = kCell, .legend = {{'=', gap}}});
    auto& tag = ways.add<WayThroughTag>();
    tag.mats = laid.root;
    tag.word = kit::worldText(ways, "GAP: RUN THROUGH", {.size = 0.5f, .colour = palette::sun, .onTop = true}).object();
    tag.word->setActive(false);
    if (GameManager::instance) {
        std::erase_if(GameManager::instance->fieldWords, [](const Ref<Object>& word) { return !word; });
        GameManager::instance->fieldWords.push_back(tag.word);
    }
}

void buildLayout(Object& root, const Layout& layout) {
    root.name = "Layout";
    const Vec3 middle(0, 0, (kBackZ + kFrontZ) / 2);
    const float length = kFrontZ - kBackZ;
    kit::fairground(root, {.at = middle, .size = {kWidth, length}, .mood = layout.mood, .land = layout.land});
    // Shadows further off are too small to see, and cost as many triangles as what casts them.
    Environment& air = *root.getInChildren<Environment>();
    air.sun.shadowDistance = 34;
    // A bright moon over the night's field: the runners, the doll, the lines and the obstacles must read as well as by
    // day, while the sky behind them keeps its night.
    if (layout.mood == Mood::Night) {
        air.sun.light *= 1.6f;
        air.ambient.sky *= 1.35f;
        air.ambient.equator *= 1.35f;
        air.ambient.ground *= 1.35f;
        root.add<RunnersLitAtNight>();
        // The moon lower and further aside than the sky hangs it, below the count of runners, in whose corner it
        // hid behind the pill of ALIVE: the camera looks down steeply, and the top of the view is the screen's bar.
        if (const Ref<Object> heavens = root.findBelow("Moon and stars")) heavens->setEuler({5, -28, 0});
    }

    Object& obstacles = root.addChild("Obstacles");
    obstacles.setLayer(kObstacleLayer);
    for (const float side : {-1.0f, 1.0f}) {
        obstacles.add<BoxCollider>({.size = {2, 4, length}, .centre = middle + axis::right * side * (kWidth / 2 + 1)});
    }
    const kit::TextMap map = kit::layOut(
        obstacles, layout.map,
        {.at = kMapMiddle, .cell = kCell, .legend = {{'o', symbolOf(layout.single)}, {'#', symbolOf(layout.wall)}}});
    // The camera passes close over the obstacles on the way, and one just below the foot of the view threw its
    // shadow up into it.
    // One that comes between the camera and the player's runner, as a beach ball just behind it does, fades rather
    // than hide the runner, as the crowd's runners do.
    for (const auto& obstacle : map.root.children()) {
        obstacle->add<ShadowInView>();
        obstacle->add<SeeThrough>();
    }
    addFootprints(root, map.root);
    if (layout.marksWaysThrough) markWaysThrough(root.addChild("Ways through"), layout.map);
}

}  // namespace

std::optional<Rect> fieldWordShownAt(const Camera& camera, const Object& word) {
    if (!word.isActiveInTree()) return {};
    const Vec2 half = word.get<ui::Label>()->preferredSize() * 0.5f * word.worldScale().x;
    const Vec3 corner = camera.object().right() * half.x + camera.object().up() * half.y;
    const Vec3 start = camera.worldToScreen(word.position() - corner);
    const Vec3 end = camera.worldToScreen(word.position() + corner);
    if (start.z <= 0 || end.z <= 0) return {};
    return Rect{glm::min(Vec2(start), Vec2(end)), glm::max(Vec2(start), Vec2(end))};
}

std::vector<Template> layouts() {
    std::vector<Template> all;
    for (const Layout& layout : kLayouts) all.emplace_back([&layout](Object& root) { buildLayout(root, layout); });
    return all;
}

}  // namespace funfair::redlight
