#include <algorithm>
#include <limits>
#include <optional>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/emoji.h"
#include "games/stealth/redlight/content/parts.h"
#include "games/stealth/redlight/resource_data.h"
#include "games/stealth/redlight/screens.h"
#include "games/stealth/redlight/shadow_in_view.h"
#include "kit/effects/effects.h"
#include "kit/figures/clips.h"
#include "kit/figures/figure.h"
#include "kit/figures/marker.h"
#include "kit/mesh/model.h"
#include "kit/sound/sound.h"
#include "kit/widgets/text.h"
#include "shell/util/clear_sight.h"

namespace funfair::redlight {
namespace {

namespace clips = kit::clips;
namespace effects = kit::effects;

constexpr int kCrowdSize = 49;
constexpr int kRunnersAbreast = 12;
const Vec2 kCrowdSpacing(2.4f, 2.2f);
/// Half the width of the lane that is left clear before the player.
constexpr float kLane = 1.5f;
constexpr int kFurs = 8;
constexpr kit::Head kHeads[] = {kit::Head::Bear, kit::Head::Cat, kit::Head::Dog};

constexpr const char* kNames[] = {"Pip",  "Momo", "Bix",  "Lulu",  "Taro", "Nell", "Ozzy", "Fig",  "Juno", "Kiki",
                                  "Remy", "Suki", "Bo",   "Ziggy", "Ada",  "Milo", "Coco", "Ravi", "Ines", "Odd",
                                  "Yuna", "Teo",  "Wren", "Dot",   "Noor", "Gus",  "Mimi", "Ike",  "Lars", "Zola",
                                  "Kai",  "Luz",  "Amir", "Bea",   "Cleo", "Dax",  "Elif", "Finn", "Gia",  "Hugo",
                                  "Ivy",  "Jax",  "Kofi", "Lina",  "Mako", "Nico", "Oona", "Pia",  "Rafa", "Sol"};
// Enough for each runner on the field to have a name of its own.
static_assert(std::size(kNames) >= kCrowdSize);
constexpr const char* kCountries[] = {"br", "ca", "de", "es", "fr", "gb", "in", "it", "jp", "ke",
                                      "kr", "mx", "ng", "no", "pl", "se", "tr", "ua", "us", "vn"};

/// How far ahead of the player, and to either side, a runner's name shows: the few nearest runners ahead, where the
/// names are large enough to read and do not crowd each other.
constexpr float kTagLead = 6;
constexpr float kTagAside = 5;
/// The tag over a runner's head, in metres of its canvas, from its middle: the flag's left edge, where the name
/// starts, and half its height; and the screen's pixels that two tags keep between them.
constexpr float kTagHeight = 2.1f;
constexpr float kTagUnit = 0.01f;
constexpr float kFlagStart = -0.6f;
constexpr float kNameStart = -0.14f;
constexpr float kTagHalfHeight = 0.22f;
constexpr float kTagClearance = 20;

/// Shows a runner's name during the race, and only while it is a little ahead of the player, where it is legible and
/// covers nobody, and on its feet: a fallen runner lies below where the name would float. Before the race the start
/// screen has the field to itself, and the flags are painted when the race begins rather than in the level's first
/// picture.
class NameTag : public Component {
public:
    Ref<Object> tag;
    Ref<Rival> runner;

private:
    /// How near to the player along the course a runner stands, while its name may show; none when it may not.
    static std::optional<float> leadOf(const Rival& rival) {
        const GameManager& game = *GameManager::instance;
        const Vec3 at = rival.object().position();
        const Vec3 player = game.player->object().position();
        const float lead = at.z - player.z;
        const bool isShown = rival.object().isActive() && !rival.isDown && lead > 0 && lead < kTagLead &&
                             std::abs(at.x - player.x) < kTagAside;
        return isShown ? std::optional(lead) : std::nullopt;
    }

    // Late, once this frame's words over the field have taken their places.
    void onLateFrame() override {
        const std::optional<float> lead = LevelLife::instance->isPlaying() ? leadOf(*runner) : std::nullopt;
        tag->setActive(lead && !isCoveredByANearerName(*lead) && !isUnderThePlayersArrow() && !isUnderAFieldWord() &&
                       !isUnderTheHintToSteer());
    }

    /// Whether this runner's name would stand under the line of the hint to steer, which stands over the player's
    /// runner while it is held up: the hint, said for the moment, keeps its place.
    bool isUnderTheHintToSteer() const {
        const Object& hint = *Screens::instance->steerHint;
        const Ref<ui::Label> line = hint.getInChildren<ui::Label>();
        const std::optional<Rect> mine = shownAt(*runner);
        if (!hint.isActiveInTree() || !line || !mine) return false;
        return line->object().get<ui::Box>()->screenRect().overlaps(mine->grown(kTagClearance));
    }

    /// Whether this runner's name would stand under a word said over the field, such as GAP: RUN THROUGH or BUMP!,
    /// which is drawn over the crowd and its names: the word, said for the moment, keeps its place.
    bool isUnderAFieldWord() const {
        const Ref<Camera> camera = Camera::main();
        const std::optional<Rect> mine = shownAt(*runner);
        if (!camera || !mine) return false;
        const Rect clear = mine->grown(kTagClearance);
        const auto isUnder = [&](const Ref<Object>& word) {
            const std::optional<Rect> said = word ? fieldWordShownAt(*camera, *word) : std::nullopt;
            return said && said->overlaps(clear);
        };
        // A runner's own MOVED! stands just over its name, clear of it.
        return std::ranges::any_of(GameManager::instance->fieldWords, isUnder) ||
               std::ranges::any_of(LevelManager::instance->rivals, [&](const Ref<Rival>& other) {
                   return other != runner && isUnder(other->caughtWord);
               });
    }

    /// Where a box of the world shows on the screen; none when any of it is behind the camera.
    static std::optional<Rect> shownAt(const Camera& camera, const Bounds& box) {
        Rect shown{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 at(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                          corner & 4 ? box.max.z : box.min.z);
            const Vec3 onScreen = camera.worldToScreen(at);
            if (onScreen.z <= 0) return {};
            shown.min = glm::min(shown.min, Vec2(onScreen));
            shown.max = glm::max(shown.max, Vec2(onScreen));
        }
        return shown;
    }

    /// Whether this runner's name would stand under the player's arrow, which is drawn over the crowd and its names,
    /// and would cut the name in two: the arrow keeps its place over the player's own runner.
    bool isUnderThePlayersArrow() const {
        const Ref<Camera> camera = Camera::main();
        const std::optional<Rect> mine = shownAt(*runner);
        if (!camera || !mine) return false;
        const Object& arrow = *GameManager::instance->player->marker->find("Arrow");
        const std::optional<Rect> arrowAt = shownAt(*camera, arrow.get<MeshRenderer>()->bounds());
        return arrowAt && arrowAt->overlaps(mine->grown(kTagClearance));
    }

    /// Where the tag over this runner shows on the screen, from its flag to the end of its name's room; none behind the
    /// camera.
    static std::optional<Rect> shownAt(const Rival& rival) {
        const Ref<Camera> camera = Camera::main();
        if (!camera) return {};
        const Vec3 over = rival.object().position() + axis::up * kTagHeight;
        const Vec3 across = camera->object().right();
        const Vec3 upward = camera->object().up() * kTagHalfHeight;
        const float nameEnd = kNameStart + rival.nameText->box().size().x * kTagUnit;
        const Vec3 start = camera->worldToScreen(over + across * kFlagStart - upward);
        const Vec3 end = camera->worldToScreen(over + across * nameEnd + upward);
        if (start.z <= 0 || end.z <= 0) return {};
        return Rect{glm::min(Vec2(start), Vec2(end)), glm::max(Vec2(start), Vec2(end))};
    }

    /// Whether the name of a runner nearer the player stands where this one's would show, on the screen, where two
    /// names over each other read as one garbled word: the nearer one, larger and first read, keeps its place.
    bool isCoveredByANearerName(float lead) const {
        const std::optional<Rect> mine = shownAt(*runner);
        if (!mine) return true;
        const Rect clear = mine->grown(kTagClearance);
        return std::ranges::any_of(LevelManager::instance->rivals, [&](const Ref<Rival>& other) {
            if (other == runner) return false;
            const std::optional<float> otherLead = leadOf(*other);
            if (!otherLead || *otherLead >= lead) return false;
            const std::optional<Rect> theirs = shownAt(*other);
            return theirs && theirs->overlaps(clear);
        });
    }
};

/// A runner in the way that stands over the player's runner on the screen fades almost to nothing, rather than to
/// the trace that says it is there: drawn after the player's runner, that trace still veiled it, where the player's
/// own runner must show whole. So does one that the player's runner runs through, whose nearer half, over it, tinted
/// it as if it had faded itself. Elsewhere in the way it keeps its trace.
class ClearOverThePlayer : public Component {
public:
    Ref<SeeThrough> seeThrough;
    float trace = 0;

    static constexpr float kOverThePlayer = 0.02f;
    /// Two runners' reach: a runner this much further off than the player's, run through, is partly in front of it.
    static constexpr float kThrough = 0.7f;

private:
    void onFrame() override {
        seeThrough->fadedAlpha = seeThrough->isFaded() && isOverThePlayer() ? kOverThePlayer : trace;
    }

    bool isOverThePlayer() const {
        const Ref<Camera> camera = Camera::main();
        const Player& player = *GameManager::instance->player;
        if (!camera) return false;
        const Vec3 eye = camera->object().position();
        // One just beyond the player's runner, that it runs through, still stands partly in front of it.
        const float beyond = glm::distance(eye, object().position()) - glm::distance(eye, player.object().position());
        if (beyond > kThrough) return false;
        Bounds own;
        const Object& marker = *player.marker;
        for (const auto& mesh : player.object().getAllInChildren<MeshRenderer>()) {
            if (!mesh->object().isWithin(marker)) own.include(mesh->bounds());
        }
        const std::optional<Rect> ownRect = camera->screenRectOf(own);
        const std::optional<Rect> mine = camera->screenRectOf(seeThrough->bounds());
        return ownRect && mine && ownRect->overlaps(*mine);
    }
};

/// Places each caught runner's MOVED! and the doll's gaze to it, late in each frame, so that none reads as the
/// player's: a word that would stand over the player's runner or its own words moves aside while it still stands over
/// its runner, and is left out otherwise, and so is a gaze that crosses the player's runner on its way; a word stays
/// inside the screen and off the other words, lifted over one it would cover, or left out.
class CaughtMarks : public Component {
public:
    /// Over its runner's name, in metres from its feet.
    static constexpr float kHeight = 2.55f;

private:
    /// Nearer the camera than this, MOVED! shrinks to keep its size on the screen, down to a least scale.
    static constexpr float kFullSizeAt = 14;
    static constexpr float kLeast = 0.35f;
    /// Screen pixels kept between a word and the player's runner, its words, another word and the screen's edge.
    static constexpr float kApart = 14;
    /// A word lifted more than once over the others stood in a column of the same word, over nobody.
    static constexpr int kMostLifts = 1;

    void onLateFrame() override {
        const Ref<Camera> camera = Camera::main();
        if (!camera) return;
        const std::vector<Rect> players = playersRects(*camera);
        std::vector<Rect> kept;
        std::vector<Rival*> caught;
        for (const auto& runner : LevelManager::instance->rivals) {
            if (runner->isMarkedCaught() && runner->object().isActive()) caught.push_back(runner.get());
        }
        // The nearest first, whose words are the largest and the first read.
        const Vec3 eye = camera->object().position();
        std::ranges::sort(caught, std::less{},
                          [&](const Rival* r) { return glm::distance(eye, r->object().position()); });
        for (Rival* runner : caught) {
            if (runner->isDown) {
                // The word stays a moment where it stood, unless it would now lie over the player.
                if (const auto at = fieldWordShownAt(*camera, *runner->caughtWord)) {
                    const bool isClear = !isOver(*at, players) && !isOver(*at, kept);
                    runner->caughtWord->setActive(isClear);
                    if (isClear) kept.push_back(*at);
                }
                continue;
            }
            runner->gaze->object().setActive(!isGazeOver(*camera, *runner, players.front()));
            if (const auto at = place(*camera, *runner, players, kept)) kept.push_back(*at);
        }
    }

    /// The player's runner, first, and then its words and the stick.
    static std::vector<Rect> playersRects(const Camera& camera) {
        const Player& player = *GameManager::instance->player;
        Bounds body;
        for (const auto& mesh : player.object().getAllInChildren<MeshRenderer>()) {
            // The line across its feet reaches far aside on the ground, where the crowd's words may stand.
            if (!mesh->object().isWithin(*player.levelLine)) body.include(mesh->bounds());
        }
        std::vector<Rect> rects{camera.screenRectOf(body).value_or(Rect{Vec2(-1e6f), Vec2(-1e6f)})};
        for (const Ref<Object>& word :
             {player.nameTag, player.stillWord, player.lastStepWord, player.bumpWord, player.caughtWord}) {
            if (const auto at = fieldWordShownAt(camera, *word)) rects.push_back(*at);
        }
        // And the stick under the player's finger, whose ring a MOVED! beside it read as said of the steering.
        for (const Ref<ui::Box>& part : {player.joystick->background, player.joystick->knob}) {
            if (part && part->object().isActiveInTree()) rects.push_back(part->screenRect());
        }
        return rects;
    }

    static bool isOver(const Rect& rect, const std::vector<Rect>& others) {
        const Rect clear = rect.grown(kApart);
        return std::ranges::any_of(others, [&](const Rect& other) { return other.overlaps(clear); });
    }

    /// Whether the doll's gaze to this runner passes over the player's runner on the screen.
    static bool isGazeOver(const Camera& camera, const Rival& runner, const Rect& player) {
        const LineRenderer& gaze = *runner.gaze;
        if (gaze.points.size() < 2) return false;
        const Vec3 from = camera.worldToScreen(gaze.points.front());
        const Vec3 to = camera.worldToScreen(gaze.points.back());
        if (from.z <= 0 || to.z <= 0) return false;
        constexpr int kSteps = 24;
        for (int i = 0; i <= kSteps; ++i) {
            if (player.contains(glm::mix(Vec2(from), Vec2(to), static_cast<float>(i) / kSteps))) return true;
        }
        return false;
    }

    /// Puts the word where it is clear, and says where it shows; none when it is left out.
    static std::optional<Rect> place(const Camera& camera, Rival& runner, const std::vector<Rect>& players,
                                     const std::vector<Rect>& kept) {
        Object& word = *runner.caughtWord;
        word.setActive(true);
        word.setLocalPosition(axis::up * kHeight);
        const float away = glm::distance(camera.object().position(), word.position());
        word.setLocalScale(Vec3(std::clamp(away / kFullSizeAt, kLeast, 1.0f)));
        std::optional<Rect> at = fieldWordShownAt(camera, word);
        if (!at) return leaveOut(word);
        const Vec3 over = camera.worldToScreen(word.position());
        const Vec2 half = at->size() / 2.0f;
        Vec2 middle(over);
        const Rect screen = camera.pixelRect();
        const auto rectAt = [&](Vec2 m) { return Rect{m - half, m + half}; };

        // Aside from the player's runner and its words, only while some of the word still stands over its runner.
        for (const Rect& player : players) {
            const Rect mine = rectAt(middle);
            if (!player.overlaps(mine.grown(kApart))) continue;
            const float side = over.x < (player.min.x + player.max.x) / 2 ? -1 : 1;
            const float shift = side < 0 ? player.min.x - kApart - mine.max.x : player.max.x + kApart - mine.min.x;
            if (std::abs(middle.x + shift - over.x) > half.x) return leaveOut(word);
            middle.x += shift;
        }
        // Inside the screen, still over its runner; a runner at the edge or beyond it has its word left out.
        middle.x = std::clamp(middle.x, screen.min.x + kApart + half.x,
                              std::max(screen.min.x + kApart + half.x, screen.max.x - kApart - half.x));
        if (std::abs(middle.x - over.x) > half.x || isOver(rectAt(middle), players)) return leaveOut(word);
        // Over the words already placed, or left out.
        for (int lift = 0; isOver(rectAt(middle), kept); ++lift) {
            if (lift == kMostLifts) return leaveOut(word);
            float top = middle.y;
            for (const Rect& other : kept) {
                if (other.overlaps(rectAt(middle).grown(kApart))) top = std::max(top, other.max.y + kApart + half.y);
            }
            middle.y = top;
            if (middle.y + half.y > screen.max.y || isOver(rectAt(middle), players)) return leaveOut(word);
        }
        word.setPosition(camera.screenToWorld(Vec3(middle, over.z)));
        return rectAt(middle);
    }

    static std::optional<Rect> leaveOut(Object& word) {
        word.setActive(false);
        return std::nullopt;
    }
};

void addBody(Character& runner) {
    Object& object = runner.object();
    object.setLayer(kRunnerLayer);
    object.add<SphereCollider>({.radius = 0.35f, .centre = {0, 0.45f, 0}, .material = {.friction = 0}});
    runner.body = object.add<Rigidbody>({.gravity = false, .freeze = Freeze::Rotation | Freeze::PositionY});
}

void addVariant(Character& runner, kit::Figure& figure, int death = 0) {
    figure.addStates({{"Run", clips::run()},
                      {"Idle_1", clips::pose(0)},
                      {"Idle_2", clips::pose(2)},
                      {"Idle_3", clips::idle(1)},
                      {"Idle_4", clips::pose(3)},
                      {"Dance1", clips::dance(0)},
                      {"Dance2", clips::dance(1)},
                      {"Dance3", clips::cheer()},
                      {"Dead", clips::death(death)}});
    // Across the line a runner hops for joy, arms up, on its way to its dance: a roll there read as a fall.
    figure.animator().addState("Rolling", clips::cheer()).then("Rolling");
    runner.characters.emplace_back(figure.object());
}

void buildRunner(Object& object, Colour fur) {
    object.name = "Runner";
    auto& runner = object.add<Rival>();
    addBody(runner);
    // A small burst, on the runner's own chest and about as wide as it is, so that a catch beside the player's runner
    // is seen to be its neighbour's and not mistaken for its own, whose hit is several times larger.
    runner.deathFx = kit::effect(object, effects::hit, {.at = {0, 0.8f, 0}, .scale = 0.55f});
    runner.farDeathFx = kit::effect(object, effects::hit, {.at = {0, 1, 0}, .scale = 1.5f});
    // A runner that comes between the camera and the player's runner fades, rather than hide it, to a trace: runners
    // pass through each other, so one in the way is nothing to watch, and a third of one still blurred the player's
    // runner as the crowd bunched at the line. So does one that the player's runner runs through, which stood solid
    // over most of it, since a runner that holds what the camera follows did not count as in the way.
    auto& seeThrough = object.add<SeeThrough>();
    seeThrough.fadedAlpha = 0.15f;
    seeThrough.hiding = SeeThrough::Hiding::WhenBetweenOrWithin;
    auto& clear = object.add<ClearOverThePlayer>();
    clear.seeThrough = seeThrough;
    clear.trace = seeThrough.fadedAlpha;
    object.add<ShadowInView>();
    for (const kit::Head head : kHeads) {
        addVariant(runner, kit::figure(object, {.head = head, .colour = fur}), static_cast<int>(head));
    }

    auto& tag = ui::worldCanvas(object, "Tag", {.at = {0, kTagHeight, 0}}, {}, kTagUnit);
    tag.facesCamera = true;
    auto& nameTag = object.add<NameTag>();
    nameTag.tag = tag.object();
    nameTag.runner = runner;
    tag.object().setActive(false);
    runner.flag = ui::picture(tag, Sprite(), ui::centre({-40, 0}, {40, 40}));
    runner.nameText = kit::text(tag, "", ui::centre({-14, 0}, {120, 0}).pivoted({0, 0.5f}), 36);
    runner.nameText->style.align = ui::Align::Start;

    // Over the name, where the eyes already are, in the light's red on its ink rim; through the crowd in front.
    runner.caughtWord =
        kit::worldText(object, "MOVED!",
                       {.at = {0, CaughtMarks::kHeight, 0}, .size = 0.42f, .colour = palette::coral, .onTop = true})
            .object();
    runner.caughtWord->setActive(false);
    Object& gaze = object.addChild("Gaze");
    runner.gaze = gaze.add<LineRenderer>({.width = 0.11f, .colour = palette::coral.withAlpha(0.9f)});
    gaze.setActive(false);
}

/// The player's arrow is larger than the kit's, for a crowd of figures as tall as the player, seen from behind.
constexpr float kArrowScale = 1.4f;
/// How far the arrow comes down from the kit's height, which leaves air for taller ears than the player's.
constexpr float kArrowDrop = 0.45f;
/// From the arrow's point to the middle of the YOU tag: just clear of the arrow's top at the height of its bob.
constexpr float kTagOverArrow = 0.3f * kArrowScale + 0.18f + 0.35f;

/// In no order, because the first in the list are the first to be doomed.
Object& addStartingPlaces(Object& parent) {
    RandomStream scatter(8);
    std::vector<Vec3> places;
    for (int i = 0; i < kCrowdSize; ++i) {
        const int row = i / kRunnersAbreast;
        const int rank = i % kRunnersAbreast / 2;
        const float side = i % 2 ? -1 : 1;
        const Vec2 at = Vec2(rank + row % 2 * 0.5f, row + 0.5f) * kCrowdSpacing + scatter.insideCircle() * 0.35f;
        places.emplace_back(side * (kLane + at.x), 0, kStartZ - at.y);
    }
    scatter.shuffle(places);

    Object& root = parent.addChild("StartingPlaces");
    for (const Vec3& place : places) root.addChild("Place", {.at = place});
    return root;
}

}  // namespace

constexpr float kPlayerFallSpeed = 1.7f;

Player& addPlayer(Object& root) {
    Object& object = root.addChild("Player", {.at = {0, 0, kStartZ - 13}});
    auto& player = object.add<Player>();
    addBody(player);
    player.deathFx = kit::effect(object, effects::stars, {.at = {0, 1, 0}, .scale = 1.4f});
    player.hitFx = kit::effect(object, effects::hit, {.at = {0, 1, 0}, .scale = 2.2f});
    // At the runner's brow, short of the crate or the runner in front that it meets, which would hide it, and high
    // enough for the camera behind to see it over the runner.
    player.bumpFx = kit::effect(object, effects::hit, {.at = {0, 1.3f, 0.1f}, .scale = 1.3f, .colour = palette::white});
    // Over the crowd and the obstacle, in white like the puff under it.
    player.bumpWord = kit::worldText(object, "BUMP!", {.size = 0.5f, .onTop = true}).object();
    player.bumpWord->setActive(false);
    kit::Figure& figure = kit::playerFigure(object);
    addVariant(player, figure);
    // The lose panel comes 0.3 s after the shot: the runner is down on its back by then, where at the pace of a
    // neighbour's fall the panel came over it still toppling.
    figure.animator().state("Dead").atSpeed(kPlayerFallSpeed);
    // The tag and the marker's arrow show through the crowd and its name tags, in which the player is otherwise soon
    // lost: the runners ahead are as tall as the player and the camera looks over the player's shoulder.
    Object& arrow = *object.findBelow("Marker")->find("Arrow");
    arrow.get<MeshRenderer>()->ownMaterial().onTop = true;
    arrow.setLocalScale(Vec3(kArrowScale));
    // An ink rim round the arrow, drawn under it, so that the sun-yellow arrow still stands out over the stage's
    // yellow or a pumpkin's orange behind it.
    const MeshPtr rim = kit::model("marker arrow rim", [](kit::Model& m) {
        m.cone(0.06f, 0.39f, palette::ink, 0.3f, 0.05f).at(0, -0.05f, 0).fineness(1.6f).glowing();
    });
    auto& rimRenderer = arrow.addChild("Rim").add<MeshRenderer>({.mesh = rim, .castsShadow = false});
    rimRenderer.ownMaterial().onTop = true;
    rimRenderer.ownMaterial().order = -1;
    // The arrow comes down onto the ears, so that it points at this runner and not at the one beyond; the ring stays on
    // the ground.
    Object& marker = *object.findBelow("Marker");
    marker.setLocalPosition({0, -kArrowDrop, 0});
    marker.find("Ring")->setLocalPosition({0, kArrowDrop, 0});
    player.marker = marker;
    player.markerRing = marker.find("Ring");
    player.crown = figure.crown();
    player.crownHeight = figure.anatomy().crown().y;
    // The ring, in the arrow's colour, shows through the crowd too, so that the player's own runner is found at a
    // glance among forty of the same size.
    // A broad band rather than the kit's thin line, on an ink rim, as wide as the kit's ring reaches, since the crowd
    // around the player's runner stands as tall as it and the thin ring was lost between their feet.
    auto& ring = *player.markerRing->get<MeshRenderer>();
    ring.mesh = kit::model("player's ring", [](kit::Model& m) {
        m.lathe({{0.6f, 0.03f}, {0.4f, 0.03f}}, palette::white).sides(32).glowing();
    });
    ring.tint = palette::sun;
    ring.ownMaterial().onTop = true;
    const MeshPtr ringRim = kit::model("player's ring rim", [](kit::Model& m) {
        m.lathe({{0.64f, 0.02f}, {0.35f, 0.02f}}, palette::ink).sides(32).glowing();
    });
    auto& ringRimRenderer =
        player.markerRing->addChild("Rim").add<MeshRenderer>({.mesh = ringRim, .castsShadow = false});
    ringRimRenderer.ownMaterial().onTop = true;
    ringRimRenderer.ownMaterial().order = -1;
    // A short line across the lane at the runner's feet, on each side of the ring, out as far as an obstacle counts as
    // level with it, whose own ring lights as the line reaches it: seen low from behind, what stood beside the runner
    // looked already passed. On the ground, under what stands on it, so that it shows where it passes in front.
    const MeshPtr across = kit::model("player's level line", [](kit::Model& m) {
        constexpr float kFrom = 0.7f;
        const float length = kLevelReach - kFrom;
        m.block({length, 0.01f, 0.22f}, palette::ink, 0).at(kFrom + length / 2, 0, 0).mirrored().glowing();
        m.block({length - 0.06f, 0.01f, 0.14f}, palette::sun, 0).at(kFrom + length / 2, 0.01f, 0).mirrored().glowing();
    });
    player.levelLine =
        player.markerRing->addChild("Level line").add<MeshRenderer>({.mesh = across, .castsShadow = false}).object();
    // A faint strip on the ground up the lane from the runner's toes, as wide as the runner, out to the next obstacle
    // in its way (its length is set with the obstacles, each frame): the line at the feet alone left a newcomer to
    // judge from behind whether the runner would clear an obstacle ahead or meet its corner.
    const MeshPtr lane = kit::model("player's lane ahead", [](kit::Model& m) {
        m.block({kRunnerWidth, 0.01f, 1}, palette::white, 0).at(0, 0, 0.5f).glowing();
    });
    // Beside the runner rather than on it: it lies on the ground ahead, and is no part of what the runner looks like.
    auto& strip = root.addChild("Lane ahead").add<MeshRenderer>({.mesh = lane, .castsShadow = false});
    strip.tint = palette::sun.withAlpha(0.3f);
    player.laneStrip = strip.object();
    player.laneStrip->setActive(false);
    player.nameTag = kit::worldText(object, "YOU",
                                    {.at = {0, kit::markerHeight(figure) - kArrowDrop + kTagOverArrow, 0},
                                     .size = 0.36f,
                                     .colour = palette::sun,
                                     .onTop = true})
                         .object();
    // A word over the runner, hidden until it is told: a little over where the YOU tag stood, which has gone by the
    // time the runner is near the line, clear of the arrow's top as it bobs.
    const auto wordOverRunner = [&](std::string words, float size, Colour colour) -> Object& {
        Object& word = kit::worldText(object, std::move(words),
                                      {.at = player.nameTag->localPosition() + axis::up * 0.2f,
                                       .size = size,
                                       .colour = colour,
                                       .onTop = true})
                           .object();
        word.setActive(false);
        return word;
    };
    player.lastStepWord = wordOverRunner("ONE MORE STEP!", 0.6f, palette::sun);
    // Where ONE MORE STEP! stands, which shows only on green, in the green of safety.
    player.stillWord = wordOverRunner("STILL: SAFE", 0.55f, palette::grass);
    // In its place for a runner made invisible, which the doll never shoots on red, finger down or not: the ghost's
    // look alone left a player who ran on red waiting for a shot.
    player.invisibleWord = wordOverRunner("INVISIBLE: SAFE", 0.55f, palette::grass);
    // Where STILL: SAFE stood, which goes with the shot, in the light's red as over a caught neighbour, and larger.
    player.caughtWord = wordOverRunner("MOVED!", 0.6f, palette::coral);
    Object& gaze = object.addChild("Gaze");
    player.gaze = gaze.add<LineRenderer>({.width = 0.1f, .colour = palette::coral.withAlpha(0.9f)});
    gaze.setActive(false);
    kit::effect(object, effects::dustTrail, {.playOnEnable = true});

    player.source = kit::sound(object, "hooray");
    player.invisibleMaterial = {.colour = palette::white.withAlpha(0.6f), .flash = 0.55f};
    // Fainter than the kit's, since the runner steers round what stands just beyond the bubble.
    player.shield = kit::shield(object, {.colour = palette::sky.withAlpha(0.5f)});
    player.explosionShield = kit::effect(object, effects::shatter, {.at = {0, 1, 0}});
    player.speedFx = kit::effect(object, effects::speedTrail, {.at = {0, 0.7f, 0}, .playOnEnable = true}).object();
    player.speedFx->setActive(false);
    return player;
}

void addCrowd(GameManager& game, LevelManager& level) {
    game.names.assign(std::begin(kNames), std::end(kNames));
    for (const char* country : kCountries) game.flags.push_back(text::flag(country));
    level.root = addStartingPlaces(level.object());
    level.object().add<CaughtMarks>();

    Object& store = level.object().addChild("Pool");
    auto& catalogue = store.add<ResourceData>().characterData;
    auto& pool = store.add<PoolManager>();
    pool.pools = store.add<Pools>();
    for (int id = 1; id <= kFurs; ++id) {
        const PoolTemplate kind{id, [id](Object& object) { buildRunner(object, kit::kFurColours[id]); }};
        catalogue.runners.push_back(kind);
        pool.stocks.push_back({kind, 3});
    }
}

}  // namespace funfair::redlight
