#include "engine/core/screen.h"
#include "engine/physics/physics.h"
#include "games/stealth/boxrace/content/guides.h"
#include "games/stealth/boxrace/content/on_screen.h"
#include "kit/widgets/keep_clear.h"
#include "kit/widgets/style.h"

namespace funfair::boxrace {
namespace {

/// Nearer than this, a boss out of view is pointed at from the edge of the screen: far enough to turn, hide or run.
constexpr float kBossWarningReach = Hud::kPointedReach;
/// How far the boss's arrow stands from the player's middle on the screen, in virtual pixels: clear of the figure.
constexpr float kBossArrowRadius = 230;
/// The middle of the player's figure, from where the player stands: its feet are at the walking height below.
constexpr float kPlayerMiddle = -1.25f;
/// So many of those heights of the boss must show, on the screen with nothing solid between, for it to count as seen:
/// its head alone peeping over the bottom edge under the stick, or a glimpse past a wall, was not seen.
constexpr int kBossSeenParts = 2;
/// The share of the orange glow at the screen's edge kept over the boss's red patch, and how many of the points
/// round the patch must show under the glow for it to give way whole.
constexpr float kGlowOverThePatch = 0.2f;
constexpr int kPatchPointsUnderTheGlow = 6;

/// The round that points the way on the warning stands this many of its own breadths out beyond the warning's left end.
constexpr float kWarningPointerGap = 0.65f;
/// The boss's arrow at the edge, in its red, rimmed dark on its light ground: a plain head on a short shaft, pointing
/// up, whose way reads at any turn, where a notched head alone read as a three-pronged star.
Colour bossArrowAt(Vec2 uv) {
    constexpr float kRim = 0.045f;
    constexpr float kBlur = 0.015f;
    const Vec2 tip(0.5f, 0.96f), left(0.1f, 0.5f), right(0.9f, 0.5f);
    const auto toEdge = [uv](Vec2 from, Vec2 to) {
        const Vec2 along = to - from;
        return (along.x * (uv.y - from.y) - along.y * (uv.x - from.x)) / glm::length(along);
    };
    const float head = std::min({toEdge(tip, left), toEdge(left, right), toEdge(right, tip)});
    const float shaft = std::min({uv.x - 0.35f, 0.65f - uv.x, uv.y - 0.06f, 0.52f - uv.y});
    return kit::style::rimmedShape(palette::ink, palette::coral, std::max(head, shaft), kRim, kBlur);
}

/// The boss's arrow, drawn once for the arrow round the player and the warning's round.
Sprite bossArrowPicture() {
    return kit::style::sharedPicture("boxrace boss arrow", 96, bossArrowAt);
}

/// How much of the glow standing at `at`, its red reaching `reach` round it, is kept over the boss's patch: over the
/// floor the patch's red showed through the orange as a faint pink-orange wash with no edge, and a newcomer found it
/// only when told to step off it. Where the patch shows the glow gives way, and the patch says where the boss is.
float glowKeptOverThePatch(const Camera& camera, Vec2 at, float reach) {
    const LevelManager* level = LevelManager::instance.get();
    const Ref<Boss> boss = level ? level->currentBoss : Ref<Boss>();
    const Ref<SphereCollider> view = boss && boss->sight ? boss->sight->object().get<SphereCollider>() : nullptr;
    if (!view || !view->object().isActiveInTree()) return 1;
    const Vec3 middle = maths::flat(view->object().position());
    const Rect screen{Vec2(0), Screen::size()};
    constexpr int kRound = 24;
    int under = 0;
    // The edge, where the tape is, and halfway in, over the wash.
    for (const float share : {1.0f, 0.5f}) {
        for (int step = 0; step < kRound; ++step) {
            const float turn = glm::two_pi<float>() * static_cast<float>(step) / kRound;
            const Vec3 point = middle + Vec3(std::cos(turn), 0, std::sin(turn)) * (view->radius() * share);
            const Vec3 shown = camera.worldToScreen(point);
            if (shown.z > 0 && screen.contains(Vec2(shown)) && glm::distance(Vec2(shown), at) < reach) ++under;
        }
    }
    const float given = std::min(1.0f, static_cast<float>(under) / kPatchPointsUnderTheGlow);
    return glm::mix(1.0f, kGlowOverThePatch, given);
}

/// Whether the boss, its middle at `middle`, shows well enough to need no arrow: enough of its heights on the screen,
/// not under a piece of the HUD that stands whole over it, with nothing solid between.
std::function<bool(Vec3)> seenOnScreen(Ref<Camera> camera, std::vector<Ref<ui::Box>> readOverTheBoss) {
    return [camera = std::move(camera), readOverTheBoss = std::move(readOverTheBoss)](Vec3 middle) {
        const Vec3 feet = middle - Vec3(0, kBossMiddle, 0);
        const Vec3 eye = camera->object().position();
        const Rect screen{Vec2(0), Screen::size()};
        const std::vector<Rect> over = kit::shownRects(readOverTheBoss);
        int shows = 0;
        for (const float height : kBossShows) {
            const Vec3 part = feet + Vec3(0, height, 0);
            const Vec3 at = camera->worldToScreen(part);
            if (at.z <= 0 || !screen.contains(Vec2(at))) continue;
            if (std::ranges::any_of(over, [&](const Rect& piece) { return piece.contains(Vec2(at)); })) continue;
            if (!physics::linecast(eye, part, QueryFilter(LayerMask{Layer(kGroundLayer)}).solidOnly())) ++shows;
        }
        return shows >= kBossSeenParts;
    };
}

/// Whether the boss's red patch shows on the screen: enough points of its wash and its taped edge within the screen and
/// not under a piece of the HUD that stands whole over it. The boss is then in view, though its figure is not: the
/// warning said BOSS OFF SCREEN with the patch's red before the player.
bool isPatchInView(const Camera& camera, const std::vector<Ref<ui::Box>>& readOverTheBoss) {
    constexpr int kRound = 16;
    constexpr int kPointsSeen = 4;
    const LevelManager* level = LevelManager::instance.get();
    const Ref<Boss> boss = level ? level->currentBoss : Ref<Boss>();
    const Ref<SphereCollider> view = boss && boss->sight ? boss->sight->object().get<SphereCollider>() : nullptr;
    if (!view || !view->object().isActiveInTree()) return false;
    const Vec3 middle = maths::flat(view->object().position());
    const Rect screen{Vec2(0), Screen::size()};
    const std::vector<Rect> over = kit::shownRects(readOverTheBoss);
    const auto shows = [&](Vec3 point) {
        const Vec3 at = camera.worldToScreen(point);
        return at.z > 0 && screen.contains(Vec2(at)) &&
               std::ranges::none_of(over, [&](const Rect& piece) { return piece.contains(Vec2(at)); });
    };
    int seen = shows(middle) ? 1 : 0;
    for (const float share : {1.0f, 0.5f}) {
        for (int step = 0; step < kRound; ++step) {
            const float turn = glm::two_pi<float>() * static_cast<float>(step) / kRound;
            if (shows(middle + Vec3(std::cos(turn), 0, std::sin(turn)) * (view->radius() * share))) ++seen;
        }
    }
    return seen >= kPointsSeen;
}

/// The parts of the first lesson's line, but for its hand.
std::vector<Ref<ui::Box>> lessonLine(const GameManager& game) {
    std::vector<Ref<ui::Box>> parts;
    if (const Ref<Object>& lesson = game.startBoosters->hint) {
        for (const Ref<Object>& part : lesson->children()) {
            if (part->name == "Hand") continue;
            if (const Ref<ui::Box> box = part->get<ui::Box>()) parts.push_back(box);
        }
    }
    return parts;
}

/// The lesson's line steps out of the way of the boss's arrow where the arrow finds no room clear of it on its own
/// line: the warning points true, and the two never lie one over the other. It comes back as the arrow moves off.
class GivesWayToArrows : public Component {
public:
    Ref<kit::EdgeMarkers> arrows;
    /// The parts that the arrows would cover: its line.
    std::vector<Ref<ui::Box>> parts;
    Ref<ui::Group> group;

    bool isCovered() const {
        if (!arrows) return false;
        const std::vector<Rect> shown = kit::shownRects(arrows->arrows);
        const std::vector<Rect> lesson = kit::shownRects(parts);
        return std::ranges::any_of(shown, [&](const Rect& arrow) {
            return std::ranges::any_of(lesson, [&](const Rect& part) { return kit::overlaps(arrow, part); });
        });
    }

private:
    void onLateFrame() override {
        if (group) group->alpha = isCovered() ? 0.0f : 1.0f;
    }
};

/// The warning points the way to the boss, as the arrow round the player does, while the boss is out of sight: told
/// that it was near with nothing red on the screen, a newcomer looked for it and found nothing. A round at the
/// warning's left end, its arrow turned as the one round the player.
class WarningPoints : public Component {
public:
    Ref<kit::EdgeMarkers> arrows;
    Ref<Object> pointer;
    Ref<Object> head;

private:
    void onLateFrame() override {
        if (!pointer || !head) return;
        const bool isPointing = arrows && !arrows->arrows.empty() && arrows->arrows.front()->object().isActiveInTree();
        pointer->setActive(isPointing);
        if (isPointing) head->setLocalEuler(arrows->arrows.front()->object().localEuler());
    }
};

}  // namespace

void Guides::addWarningPointer() {
    Object& plate = *screens.dangerMark;
    const float height = plate.get<ui::Box>()->size().y;
    auto& round = ui::panel(plate, ui::left({-height * kWarningPointerGap, 0}, Vec2(height)), palette::cream,
                            {.radius = ui::kRound, .outline = 5, .outlineColour = palette::coral, .shadow = 5});
    round.object().name = "WarningPointer";
    ui::Image& head = ui::picture(round, bossArrowPicture(), ui::fill(10));
    auto& points = plate.add<WarningPoints>();
    points.arrows = *arrows;
    points.pointer = round.object();
    points.head = head.object();
    round.object().setActive(false);
    // Off the screen only while neither the boss nor its red shows: the arrow points to a boss whose figure is
    // behind a wall, or under the pieces along the top, with its patch in plain view.
    screens.isBossOutOfSight = [arrows = Ref<kit::EdgeMarkers>(*arrows), camera = camera,
                                readOverTheBoss = screens.readOverTheBoss] {
        const bool isPointed = arrows && !arrows->arrows.empty() && arrows->arrows.front()->object().isActiveInTree();
        return isPointed && camera && !isPatchInView(*camera, readOverTheBoss);
    };
}

void Guides::addArrow() {
    // Where the boss comes from, before it shows: a newcomer looking the other way still sees it coming. Large,
    // swelling and on a light ground, pointing the way from the player, where the buttons are not.
    // The arrow keeps clear of the stick as well, which the thumb covers; the green area's sign steps aside for it.
    std::vector<Ref<ui::Box>> arrowKeepsClearOf = fixtures;
    const Joystick& stick = *game.inputHandle->joystick;
    arrowKeepsClearOf.insert(arrowKeepsClearOf.end(), {stick.background, stick.restMark});
    // And of the lesson's line, whose words it stood over: the hand stays over the stick, kept clear of.
    const std::vector<Ref<ui::Box>> lessonParts = lessonLine(game);
    arrowKeepsClearOf.insert(arrowKeepsClearOf.end(), lessonParts.begin(), lessonParts.end());

    // The glow along the screen's edge on the arrow's side is laid beneath the whole HUD, so that HIDE, LOOK, FIND A
    // BOX and the stick stand above it where it runs under the corner they share; the arrow itself keeps clear of them
    // and is drawn above.
    Object& glows = ui::box(hud, "BossGlow", ui::fill()).object();
    glows.setSiblingIndex(0);
    arrows = &kit::warningMarkers(
        hud, camera,
        [boss = boss, game = Ref<GameManager>(game)] {
            std::vector<Vec3> places;
            const std::optional<Vec3> at = boss();
            // And until the boss has gone, as the news says, though it lingers a little beyond that reach.
            if (at && (maths::flatDistance(*at, game->player->object().position()) < kBossWarningReach ||
                       (game->hud && game->hud->isBossNear))) {
                places.push_back(*at);
            }
            return places;
        },
        game.player->object(), arrowKeepsClearOf);
    // The screen reddens on the boss's side as it comes: behind the player's back, its bottom.
    arrows->glowReach = kBossWarningReach;
    // In orange: red is where the boss sees, its patch on the floor, and a red glow spreading over the floor at the
    // screen's edge was read as a second patch, a danger of its own, where it only says which way the boss is.
    arrows->glowColour = palette::orange;
    arrows->glowsUnder = glows;
    arrows->glowKept = [camera = camera](Vec2 at, float reach) { return glowKeptOverThePatch(*camera, at, reach); };
    // An arrow with a shaft rather than a triangle, whose narrow tip could be taken for its tail.
    arrows->picture = bossArrowPicture();
    // The boss is seen, and needs no arrow, while most of it shows on the screen with no wall or crate between: it
    // senses the player through walls, so a warning of a boss in the next room, or just below the bottom edge, still
    // shows which way it is.
    arrows->isSeen = seenOnScreen(camera, screens.readOverTheBoss);
    // Round the player's figure, pointing straight at the boss as the minimap shows it, where at an edge crowded
    // with the HUD it slid round a corner and leaned off the boss's side.
    arrows->aroundRadius = kBossArrowRadius;
    arrows->aroundHeight = kPlayerMiddle;
    // And of the news lines down the left, which it sat on; the column's empty room beside the player it may cross.
    arrows->keepClearOfWhatIsIn = {screens.notificationColumn};
    // And of the boxes that show, which it stood over, hiding what the player looked for: out or in along its line,
    // as it keeps off the player's figure already.
    arrows->keepClearOfRects = [camera = camera] { return boxesShow(camera); };
    // Where the arrow has no room on its line clear of the lesson, as below the player where the strip stands, the
    // lesson stands aside while it points.
    if (const Ref<Object>& lesson = game.startBoosters->hint) {
        auto& aside = lesson->add<GivesWayToArrows>();
        aside.arrows = *arrows;
        aside.parts = lessonParts;
        aside.group = lesson->get<ui::Group>() ? lesson->get<ui::Group>() : Ref<ui::Group>(lesson->add<ui::Group>());
    }
}

}  // namespace funfair::boxrace
