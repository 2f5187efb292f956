#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "games/stealth/escape/content/parts.h"
#include "kit/mesh/model.h"
#include "kit/places/places.h"
#include "kit/widgets/text.h"
#include "shell/util/clear_sight.h"

namespace funfair::escape {
namespace {

namespace props = kit::props;
using kit::Land;
using kit::Mood;
using kit::Pattern;

struct Layout {
    kit::Surroundings place;
    kit::WallStyle walls;
    kit::Cover cover;
    Watch watch;
    float seconds;
    /// With +z at the top. # wall, = low wall (behind the start, so the camera sees over it), k cover, P the player, E
    /// the elevator; guards: v ^ < > stand facing that way, A to D patrol through the a to d in reading order; traps: m
    /// M slider (running right from there or left, see `sliderRun`), r spinner, s spikes, w pendulum, x X boxer (on the
    /// right or left wall), j J bear traps, S saw going round the z, o ball rolling down towards the start. No guard
    /// stands or walks within the bite's reach of P (three cells), or the player bites it before touching anything.
    std::string_view map;
    /// Without one, the style's own.
    std::optional<Colour> wallColour = std::nullopt;
};

// clang-format off
const Layout kLayouts[] = {
    // A few guards standing: the one facing away is bitten from behind, and the other is passed out of its sight.
    {{Land::Meadow, Mood::Day, Pattern::Stripes}, kit::WallStyle::Hedge, {props::hayBale, palette::sun},
     {.viewAngle = 30, .maxDistance = 8, .aimSeconds = 1.6f}, 60, R"(
        #########
        ###.E.###
        #.......#
        #.......#
        #>......#
        #.......#
        #..kkk..#
        #.......#
        #.......#
        #...^...#
        #.......#
        #.......#
        #.##.##.#
        #.......#
        #.......#
        #...P...#
        =========)"},
    // Two patrols across the yard, and a guard in the middle who watches across it.
    {{Land::Autumn, Mood::Sunset, Pattern::Planks}, kit::WallStyle::Hedge, {props::pumpkin, palette::orange},
     {.viewAngle = 32, .maxDistance = 9, .aimSeconds = 1.4f, .speed = 1.6f}, 55, R"(
        #########
        ###.E.###
        #.......#
        #a.....A#
        #.......#
        #.k...k.#
        #.......#
        #.......#
        #B.....b#
        #.......#
        #kk...kk#
        #.......#
        #...>...#
        #.......#
        #.#...#.#
        #.#...#.#
        #.#.P.#.#
        =========)"},
    // Traps between the rooms: a crusher across the way, a spinning bar, spikes and a rolling ball, with guards on
    // patrol.
    {{Land::Snow, Mood::Day, Pattern::Tiles}, kit::WallStyle::Hedge, {props::present, palette::violet},
     {.viewAngle = 34, .maxDistance = 9.5f, .aimSeconds = 1.2f, .speed = 1.7f}, 50, R"(
        #########
        ###.E.###
        #.......#
        #A.....a#
        #.......#
        ###s.s###
        #......o#
        #.......#
        #...r...#
        #.......#
        #.......#
        #m......#
        #b.....B#
        #.......#
        ####.####
        #.......#
        #...P...#
        =========)",
     // Frosted evergreen hedges, dressed as the hedges of the first two maps, where plain lavender blocks of brick
     // read as bare boxes.
     palette::leaf.mixed(palette::sky, 0.35f)},
    // Indoors: swinging axes, gloves from the walls, bear traps and a saw doing its rounds.
    {{{}, Mood::Indoors, Pattern::Planks}, kit::WallStyle::Papered, {props::toyBox, palette::coral},
     {.viewAngle = 36, .maxDistance = 10, .aimSeconds = 1.0f, .speed = 1.8f}, 45, R"(
        #########
        ###.E.###
        #.......#
        #...<...#
        #.......#
        #..j.j..#
        #.......#
        #...w...#
        #.......#
        #.S...z.#
        #.......#
        #.z...z.#
        #.......#
        #a..A..x#
        #X......#
        #.......#
        #.......#
        #...P...#
        =========)"},
    // By night: wary guards, every kind of trap and a tight clock.
    {{Land::Sweets, Mood::Night, Pattern::Dots}, kit::WallStyle::Hedge, {props::cupcake, palette::pink},
     {.viewAngle = 38, .maxDistance = 10.5f, .aimSeconds = 0.9f, .speed = 2}, 40, R"(
        #########
        ###.E.###
        #.......#
        #a..C..c#
        #.......#
        #..kkk..#
        #.......#
        #.s.w.s.#
        #.......#
        #.......#
        #m...r..#
        #.......#
        #B.....b#
        #.......#
        #..j..J.#
        #.k....k#
        #...P...#
        =========)"},
};
// clang-format on

constexpr float kFloorThickness = 1;
/// The cover stands on it, above the player's knees.
constexpr float kPlinthHeight = 0.55f;
/// Still more than the player steps up.
constexpr float kLowWallHeight = 1;
/// Slow enough to be walked round, so it is still rolling when play starts.
constexpr float kBallSpeed = 0.9f;

struct Grid {
    std::vector<std::string> rows;
    Vec3 middle{0};

    int width() const { return static_cast<int>(rows.front().size()); }
    int height() const { return static_cast<int>(rows.size()); }
    Vec3 at(int column, int row) const {
        return middle + Vec3((column - (width() - 1) / 2.0f) * kCell, 0, ((height() - 1) / 2.0f - row) * kCell);
    }
    /// Every cell that holds this symbol, in reading order.
    std::vector<Vec3> all(char symbol) const {
        std::vector<Vec3> found;
        for (int row = 0; row < height(); ++row) {
            for (int column = 0; column < width(); ++column) {
                if (rows[row][column] == symbol) found.push_back(at(column, row));
            }
        }
        return found;
    }
};

Grid gridOf(std::string_view text) {
    Grid grid;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(start, end - start));
        std::erase(line, ' ');
        if (!line.empty()) grid.rows.push_back(line);
        start = end + 1;
    }
    return grid;
}

/// Only the walls and the cover, for the text map to lay out.
std::string stillPart(const Grid& grid) {
    std::string text;
    for (std::string row : grid.rows) {
        for (char& symbol : row) {
            if (symbol != '#' && symbol != '=' && symbol != 'k') symbol = '.';
        }
        text += row + "\n";
    }
    return text;
}

void addGuards(Object& parent, MapContents& map, const Grid& grid, const Watch& watch) {
    const std::pair<char, float> standing[] = {{'v', 180}, {'^', 0}, {'<', -90}, {'>', 90}};
    for (const auto& [symbol, yaw] : standing) {
        for (const Vec3& at : grid.all(symbol)) map.guards.emplace_back(addGuard(parent, at, yaw, watch, {}));
    }
    for (char symbol = 'A'; symbol <= 'D'; ++symbol) {
        for (const Vec3& at : grid.all(symbol)) {
            std::vector<Vec3> route = grid.all(static_cast<char>(symbol - 'A' + 'a'));
            route.push_back(at);
            const float yaw = maths::yawOf(route.front() - at);
            map.guards.emplace_back(addGuard(parent, at, yaw, watch, std::move(route)));
        }
    }
}

/// How many cells a slider at this cell runs across, towards +x or -x: over the free floor of its row, at most five,
/// and a cell short of another trap, so that its block never goes into a hedge or into another trap's reach.
int sliderRun(const Grid& grid, int column, int row, int way) {
    constexpr int kLongest = 5;
    int run = 0;
    for (int next = column + way; run < kLongest && next >= 0 && next < grid.width(); next += way, ++run) {
        const char symbol = grid.rows[row][next];
        if (symbol == '.') continue;
        if (symbol != '#' && symbol != '=' && symbol != 'k') run = std::max(run - 1, 0);
        break;
    }
    return run;
}

/// How far a ball at this cell rolls towards the start before a wall or cover stops it: to the near edge of the last
/// free cell, traps and guards being no stop.
float ballRun(const Grid& grid, int column, int row) {
    int free = 0;
    for (int next = row + 1; next < grid.height(); ++next, ++free) {
        const char symbol = grid.rows[next][column];
        if (symbol == '#' || symbol == '=' || symbol == 'k') break;
    }
    return (static_cast<float>(free) + 0.5f) * kCell;
}

/// A kind of trap: its symbols in the maps, its name when it kills, its tag on the first map that has one, and how to
/// get by it, which the lose panel says after a loss to it: a bear trap has no timing to watch.
struct TrapKind {
    std::string_view symbols;
    const char* name;
    const char* tag;
    const char* advice;
};

const TrapKind kSlidingBox{"mM", "THE SLIDING BOX", "SLIDING BOX: SHAKES, THEN SLIDES",
                           "Cross its lane while the box is away."};
const TrapKind kSpinningBar{"r", "THE SPINNING BAR", "SPINNING BAR: SWEEPS ROUND",
                            "Cross the circle just behind the bar."};
// Its pads stand by the exit between hedges: what they do goes on two lines, so that the words fit over a hedge, where
// on one line they reached over the floor before the exit's doors.
const TrapKind kSpikes{"s", "THE SPIKES", "SPIKES: RISE FROM\nTHE PAD", "Cross the pad while it lies flat."};
const TrapKind kSwingingAxe{"w", "THE SWINGING AXE", "SWINGING AXE: SWINGS ACROSS", "Pass under it as it swings away."};
const TrapKind kBoxingGlove{"xX", "THE BOXING GLOVE", "BOXING GLOVE: PUNCHES ALONG ITS LANE",
                            "Cross its lane just after a punch."};
const TrapKind kBearTrap{"j", "THE BEAR TRAP", "BEAR TRAP: SNAPS SHUT", "Walk round it, never over it."};
const TrapKind kSpringTrap{"J", "THE SPRING TRAP", "SPRING TRAP: SNAPS IF STEPPED IN", "Walk round it, never over it."};
const TrapKind kSaw{"S", "THE SAW", "SAW: GOES ROUND ITS PATH", "Keep off its track as it comes by."};
const TrapKind kSpikedBall{"o", "THE SPIKED BALL", "SPIKED BALL: ROLLS AT YOU", "Step out of its lane."};

/// The font's height of a trap's tag, in the world: on the overview at least as tall as the smallest words we show.
constexpr float kTagSize = 0.95f;
/// The widest a tag grows, in the world, before it shrinks: within the floor of a map.
constexpr float kTagWidth = 13;
/// How high over the floor a tag stands.
constexpr float kTagHeight = 1.2f;
/// How much of a hedge or cover still shows while it hides the player: little, so that the legs and the trap's pad
/// that they stand on read through it, where a hedge that still showed more than half hid a player on a pad behind it.
constexpr float kCoverFaded = 0.35f;

/// A tag's leader line: how wide, how high over the floor its foot stands, and the half size of the dot there.
constexpr float kLeaderWidth = 0.12f;
constexpr float kLeaderFoot = 0.3f;
constexpr float kLeaderDot = 0.18f;

/// Names the traps that `addTraps` makes, and tags each trap of a kind that no earlier map has; the screens show one
/// tag at a time, for the trap nearest the player, and place it clear of the traps.
class TrapNamer {
public:
    TrapNamer(Object& traps, int number) : traps_(traps), number_(number) {}

    void operator()(Object& trap, const TrapKind& kind) {
        auto& named = trap.add<TrapName>();
        named.name = kind.name;
        named.advice = kind.advice;
        if (!isNew(kind)) return;
        Bounds drawn;
        for (const Ref<MeshRenderer>& part : trap.getAllInChildren<MeshRenderer>()) drawn.include(part->bounds());
        Object& tag = traps_.addChild("TrapTag");
        tag.setPosition(maths::flat(drawn.centre()) + Vec3(0, kTagHeight, 0));
        // The name over what it does, on two lines, where one long line spanned the floor and, beside its trap, the
        // player too.
        std::string text = kind.tag;
        const std::size_t colon = text.find(": ");
        if (colon != std::string::npos) text = text.substr(0, colon) + "\n" + text.substr(colon + 2);
        ui::Label& words = kit::worldText(
            tag, text, {.size = kTagSize, .colour = palette::sun.lighter(0.3f), .onTop = true, .width = kTagWidth});
        // For the words to fade in and out.
        words.object().add<ui::Group>();
        auto& told = tag.add<TrapTag>();
        told.trap = trap;
        told.size = kTagSize;
        std::size_t longest = 0;
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            longest = std::max(longest, end - start);
            start = end + 1;
            ++told.lines;
        }
        // Half the width the words take as drawn, with their outline, where a guess from the letters' count fell short
        // of wide words and let a tag be cut at the screen's edge.
        const float guessed = static_cast<float>(longest) * kTagSize * 0.55f;
        told.halfWidth = std::min(std::max(guessed, words.preferredSize().x), kTagWidth) / 2 + kTagSize * 0.1f;
        // The leader ends over what hurts, as it stands at the start: the block, not the middle of its lane.
        Bounds deadly = drawn;
        for (const Ref<Collider>& part : trap.getAllInChildren<Collider>()) {
            if (part->object().hasTag("trap")) {
                deadly = part->bounds();
                break;
            }
        }
        told.leaderEnd = maths::flat(deadly.centre()) + Vec3(0, kLeaderFoot, 0);
        tags.emplace_back(tag);
        tag.setActive(false);
    }

    /// Draws a line from each tag down to the middle of the trap that it names, ending in a dot there, so that a tag
    /// that stands aside from its trap still says which it is. The screens move the line's top with the tag.
    void addLeaders() {
        const MaterialPtr over = makeMaterial({.blend = Blend::Alpha, .unlit = true, .onTop = true, .order = -1});
        for (const Ref<Object>& tag : tags) {
            const Vec3 to = tag->get<TrapTag>()->leaderEnd;
            const Vec3 from = tag->position() - Vec3(0, kTagSize * 0.7f, 0);
            // In the words' yellow over an ink edge, as the words are drawn, so that it reads on any floor.
            for (const auto& [colour, widening] : {std::pair{palette::ink, 1.8f}, {palette::sun.lighter(0.3f), 1.0f}}) {
                tag->addChild("Leader").add<LineRenderer>(
                    {.points = {from, to}, .width = kLeaderWidth * widening, .colour = colour, .material = over});
                tag->addChild("LeaderDot")
                    .add<LineRenderer>({.points = {to - Vec3(0, kLeaderDot, 0), to + Vec3(0, kLeaderDot, 0)},
                                        .width = 2 * kLeaderDot * widening,
                                        .colour = colour,
                                        .material = over});
            }
        }
    }

    std::vector<Ref<Object>> tags;

private:
    /// Whether no map before this one has a trap of this kind.
    bool isNew(const TrapKind& kind) const {
        for (int earlier = 0; earlier < number_; ++earlier) {
            if (kLayouts[earlier].map.find_first_of(kind.symbols) != std::string_view::npos) return false;
        }
        return true;
    }

    Object& traps_;
    int number_;
};

std::vector<Ref<Object>> addTraps(Object& parent, const Grid& grid, int number) {
    TrapNamer name(parent, number);
    for (int row = 0; row < grid.height(); ++row) {
        for (int column = 0; column < grid.width(); ++column) {
            const char symbol = grid.rows[row][column];
            if (symbol != 'm' && symbol != 'M') continue;
            const bool fromLeft = symbol == 'm';
            const int run = sliderRun(grid, column, row, fromLeft ? 1 : -1);
            name(addSlider(parent, grid.at(column, row), run * kCell, 1.6f - 0.1f * number, fromLeft), kSlidingBox);
        }
    }
    for (const Vec3& at : grid.all('r')) name(addSpinner(parent, at, 70 + 10.0f * number), kSpinningBar);
    int spikes = 0;
    for (const Vec3& at : grid.all('s')) name(addSpikes(parent, at, 1.4f + 0.5f * spikes++), kSpikes);
    int pendulums = 0;
    for (const Vec3& at : grid.all('w')) name(addPendulum(parent, at, 1.8f, 0.3f * pendulums++), kSwingingAxe);
    for (const Vec3& at : grid.all('x')) name(addBoxer(parent, at, true, 1.4f), kBoxingGlove);
    for (const Vec3& at : grid.all('X')) name(addBoxer(parent, at, false, 1.7f), kBoxingGlove);
    for (const Vec3& at : grid.all('j')) name(addBearTrap(parent, at), kBearTrap);
    for (const Vec3& at : grid.all('J')) name(addSpringTrap(parent, at), kSpringTrap);
    for (int row = 0; row < grid.height(); ++row) {
        for (int column = 0; column < grid.width(); ++column) {
            if (grid.rows[row][column] != 'o') continue;
            name(addSpikeBall(parent, grid.at(column, row), -kBallSpeed, ballRun(grid, column, row)), kSpikedBall);
        }
    }
    for (const Vec3& at : grid.all('S')) {
        std::vector<Vec3> round = grid.all('z');
        round.push_back(at);
        // Round its points in turn about their middle, starting from the saw, so that its track is one closed ring:
        // in reading order it crossed itself, and the cross read as a mark of its own under a tag.
        Vec3 middle(0);
        for (const Vec3& point : round) middle += point / static_cast<float>(round.size());
        const auto turnOf = [&](const Vec3& point) {
            const float turn = maths::yawOf(point - middle) - maths::yawOf(at - middle);
            return turn < 0 ? turn + 360 : turn;
        };
        std::ranges::sort(round, {}, turnOf);
        std::ranges::rotate(round, round.begin() + 1);
        name(addSaw(parent, at, std::move(round), 3.2f), kSaw);
    }
    name.addLeaders();
    return name.tags;
}

void buildMap(Object& root, int number) {
    const Layout& layout = kLayouts[number];
    root.name = fmt::format("Map{}", number + 1);
    auto& map = root.add<MapContents>();
    Grid grid = gridOf(layout.map);
    grid.middle = Vec3(0, 0, (grid.height() - 1) * kCell / 2);
    const Vec2 size(grid.width() * kCell, grid.height() * kCell);

    // Outdoors the fair goes on along the near side too, below the floor, where the lower part of the overview was
    // bare grass; a playroom's near wall would stand over the floor.
    kit::surround(
        root, layout.place,
        {.at = grid.middle, .size = size + Vec2(2), .allRound = layout.place.land.has_value(), .seed = number});
    Object& floor = root.addChild("Floor", {.at = grid.middle});
    floor.add<BoxCollider>({.size = {size.x, kFloorThickness, size.y}, .centre = {0, -kFloorThickness / 2, 0}});

    Object& still = kit::scenery(root, "Walls");
    still.setLayer(kWallLayer);
    const Vec3 coverSize = kit::propBounds(layout.cover.kind).size();
    const float coverScale = std::min(0.95f * kCell / coverSize.x, 1.8f / coverSize.y);
    kit::layOut(still, stillPart(grid),
                {.at = grid.middle,
                 .cell = kCell,
                 .legend = {{'#', kit::symbols::wall({.size = {kCell, kWallHeight, kCell},
                                                      .style = layout.walls,
                                                      .colour = layout.wallColour,
                                                      .layer = kWallLayer})},
                            {'=', kit::symbols::wall({.size = {kCell, kLowWallHeight, kCell},
                                                      .style = layout.walls,
                                                      .colour = layout.wallColour,
                                                      .layer = kWallLayer})},
                            {'k', kit::symbols::prop(layout.cover.kind, {.at = {0, kPlinthHeight, 0},
                                                                         .scale = coverScale,
                                                                         .colour = layout.cover.colour,
                                                                         .solid = true,
                                                                         .layer = kWallLayer})}}});

    // A hedge or cover that hides the player fades, so that the dark figure drawn over it reads as one seen through
    // it, where over a solid hedge it seemed to turn dark with no cause.
    // Not the low wall behind the start, which the camera looks over.
    for (const Ref<Collider>& part : still.getAllInChildren<Collider>()) {
        if (part->bounds().size().y > kLowWallHeight + 0.01f) part->object().add<SeeThrough>().fadedAlpha = kCoverFaded;
    }

    // Each piece of cover stands on a raised dark plinth as wide as its cell, rimmed in its own colour, so that it
    // reads as a block that stops the player, where a cake or a pumpkin on the bare floor, or on a flat mat, looked
    // like something to walk past or through.
    const Colour plinth = layout.cover.colour.mixed(palette::ink, 0.55f);
    const Colour rim = layout.cover.colour.mixed(palette::white, 0.2f);
    for (const Vec3& at : grid.all('k')) {
        kit::place(
            still, "Plinth",
            kit::model(fmt::format("escape cover plinth {}", number),
                       [plinth, rim](kit::Model& m) {
                           m.block({kCell - 0.1f, kPlinthHeight, kCell - 0.1f}, plinth, 0.06f);
                           m.block({kCell - 0.04f, 0.1f, kCell - 0.04f}, rim, 0.04f).at(0, kPlinthHeight - 0.1f, 0);
                       }),
            {.at = at});
    }

    root.addChild("PlayerPos", {.at = grid.all('P').front()});
    const Vec3 lift = grid.all('E').front();
    map.lift = addElevator(root, lift + Vec3(0, 0, 0.4f)).object();
    for (const float side : {-1.0f, 1.0f}) {
        map.billboardSpots.emplace_back(root.addChild("Billboard", {.at = lift + Vec3(side * 5.5f, 0, 2.6f)}));
    }

    addGuards(root.addChild("Guards"), map, grid, layout.watch);
    map.trapTags = addTraps(root.addChild("Traps"), grid, number);
}

/// Whether the layout holds any of the trap symbols of `addTraps`.
bool hasTraps(const Layout& layout) {
    return layout.map.find_first_of("mMrswxXjJSo") != std::string_view::npos;
}

}  // namespace

std::vector<Map> maps() {
    std::vector<Map> all;
    bool isTrapSeen = false;
    for (int number = 0; number < static_cast<int>(std::size(kLayouts)); ++number) {
        const bool isTrapped = hasTraps(kLayouts[number]);
        all.push_back({.map = [number](Object& root) { buildMap(root, number); },
                       .time = kLayouts[number].seconds,
                       .introducesTraps = isTrapped && !isTrapSeen,
                       .teachesBite = number == 0});
        isTrapSeen = isTrapSeen || isTrapped;
    }
    return all;
}

void buildCoverPlace(Object& parent) {
    kit::surround(parent, kLayouts[0].place, {.size = {18, 18}});
}

}  // namespace funfair::escape
