#include "engine/core/screen.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/tween/motion.h"
#include "games/stealth/boxrace/content/parts.h"
#include "games/stealth/boxrace/game_manager.h"
#include "games/stealth/boxrace/hud.h"
#include "kit/effects/effects.h"
#include "kit/figures/clips.h"
#include "kit/figures/figure.h"
#include "kit/figures/silhouette.h"
#include "kit/places/prop.h"
#include "kit/sound/sound.h"
#include "kit/widgets/keep_clear.h"
#include "kit/widgets/screen_tag.h"
#include "kit/widgets/text.h"
#include "shell/controls/bump_beat.h"
#include "shell/util/covered_silhouette.h"

namespace funfair::boxrace {
namespace {

namespace clips = kit::clips;
namespace effects = kit::effects;

/// The box that the player is shown holding over its head: above the player's position, and its size.
constexpr float kHeldOver = 0.2f;
constexpr float kHeldScale = 0.6f;
/// How far round its box a box may settle.
constexpr float kSettle = 1.5f;
/// Few kinds, so that the team is drawn cheaply.
constexpr kit::Head kHeads[] = {kit::Head::Bear, kit::Head::Cat};
/// How much brighter than the kit's coral the player's suit is drawn, above what the room's light makes of it.
constexpr float kPlayerLift = 1.45f;
/// Names are shown this near the player, where they are legible and few.
constexpr float kNameReach = 16;
/// Round the point that a name tag stands at, in virtual pixels: about what a name takes on the screen, at the least;
/// and the room kept round its words beyond their own size, their outline and a gap.
const Vec2 kNameHalf(110, 36);
constexpr float kNameRoom = 14;
/// The team's colours: none green or blue, which are the bosses' (a green dinosaur and a sky-blue robot), so that the
/// boss is told from the team at a glance on every level.
const std::vector<Colour> kFurs{palette::violet, palette::sun, palette::pink, palette::orange, palette::wood};
constexpr const char* kNames[] = {"Pip", "Momo", "Bix",  "Lulu", "Taro", "Nell", "Ozzy",
                                  "Fig", "Juno", "Kiki", "Remy", "Suki", "Bo",   "Ziggy"};

/// How far out in front of the player's middle the point on its ring stands: just beyond the ring.
constexpr float kPointerOut = 0.6f;
/// A "?" in the xy plane, facing +z; `thickness` is added to its stroke, as for an outline drawn behind another. It
/// reads as seen from in front, from +z looking back, where -x is on the right: its hook bends that way.
void questionMark(kit::Model& m, Vec3 at, Vec3 turn, Colour colour, float thickness = 0, float fineness = 1) {
    m.group([colour, thickness, fineness](kit::Model& g) {
         g.tube({{0.17f, 0.16f, 0},
                 {0.12f, 0.3f, 0},
                 {-0.05f, 0.34f, 0},
                 {-0.18f, 0.24f, 0},
                 {-0.14f, 0.1f, 0},
                 {-0.02f, 0.02f, 0},
                 {0, -0.1f, 0}},
                {0.055f + thickness}, colour)
             .fineness(fineness);
         g.ball(0.065f + thickness, colour).at(0, -0.25f, 0).fineness(fineness);
     })
        .turned(turn)
        .at(at);
}

/// The marks face the camera: coarse tubes keep the boxes within the triangle budget.
constexpr float kMarkFineness = 0.5f;

/// A mystery box's mark on one face: an ink "?" on a cream label, lit whatever the light, with the box's colour round
/// it. A plain label reads on any of the boxes' colours, and from the camera's height as one mark, not as stripes.
void boxMark(kit::Model& m, Vec3 at, Vec3 turn) {
    constexpr float kLabel = 0.74f;
    constexpr float kLabelDepth = 0.04f;
    // Bolder than the plain mark, to read from the camera's distance.
    constexpr float kMarkStroke = 0.025f;
    m.group([](kit::Model& g) {
         g.box({kLabel, kLabel, kLabelDepth}, palette::cream, 0.08f).glowing(0.5f);
         // The "?" is drawn a little above its middle.
         g.group([](kit::Model& mark) {
              questionMark(mark, Vec3(0, -0.035f, 0), Vec3(0), palette::ink, kMarkStroke, kMarkFineness);
          })
             .scaled(0.85f)
             .at(0, 0, kLabelDepth / 2);
     })
        .turned(turn)
        .at(at);
}

MeshPtr disguiseMesh() {
    return kit::model("boxrace disguise", [](kit::Model& m) {
        m.box(Vec3(0.7f), palette::sand.darker(0.05f), 0.04f).at(0, -0.15f, 0);
        m.box({0.72f, 0.09f, 0.72f}, palette::wood, 0.02f).at(0, 0.18f, 0);
        m.box({0.12f, 0.71f, 0.71f}, palette::coral, 0.02f).at(0, -0.15f, 0);
    });
}

/// A toy that has lost its stuffing: flat in its own colour, with crossed eyes and white tufts spilled round it. It
/// lies on the floor as it is made; its object may turn it about any axis.
MeshPtr plushPile() {
    return kit::model("boxrace plush pile", [](kit::Model& m) {
        m.ball({0.75f, 0.2f, 0.6f}, palette::white).at(0, 0.14f, 0).dyed();
        m.ball({0.55f, 0.22f, 0.48f}, palette::white).at(0, 0.18f, 0.9f).dyed();
        m.ball({0.34f, 0.08f, 0.26f}, palette::cream).at(0, 0.33f, 1.02f);
        for (const float turn : {45.0f, -45.0f}) {
            m.block({0.2f, 0.05f, 0.05f}, palette::ink, 0).turned(0, turn, 0).at(0.14f, 0.4f, 1.0f).mirrored();
        }
        m.ball(0.2f, palette::white).at(-0.55f, 0.22f, -0.3f);
        m.ball(0.16f, palette::white).at(-0.72f, 0.14f, 0.05f);
        m.ball(0.22f, palette::white).at(0.5f, 0.2f, -0.45f);
        m.ball(0.14f, palette::white).at(0.25f, 0.12f, -0.75f);
        m.ball(0.12f, palette::cream).at(0.78f, 0.1f, 0.2f);
    });
}

MeshPtr botArrow() {
    return kit::model("boxrace bot arrow", [](kit::Model& m) {
        m.cone(0.22f, 0.5f, palette::white).turned(90, 0, 0).at(0, 0, 0.25f).dyed();
    });
}

MeshPtr mapMark() {
    // Flat, facing up at the camera above. One mesh for every mark, told apart by colour and size, so that the map
    // takes one draw for all of them.
    return kit::model("boxrace map mark", [](kit::Model& m) {
        m.disc({0.5f, 0.5f}, palette::white).turned(-90, 0, 0).dyed();
    });
}

/// A box on the minimap: a square, as the box is seen from above, its middle dyed the box's look within a white rim
/// that stands it off the dark rooms whatever its colour. The rim is thin enough that the colour fills most of the
/// square: broader, the boxes read as white dots, and their colours as a tint.
MeshPtr boxMapMark() {
    constexpr float kRim = 0.16f;
    return kit::model("boxrace box map mark", [](kit::Model& m) {
        m.block({1, 0.02f, 1}, palette::white);
        m.block({1 - 2 * kRim, 0.02f, 1 - 2 * kRim}, palette::white).at(0, 0.02f, 0).dyed();
    });
}
/// Across, on the map.
constexpr float kBoxMapMarkSize = 3.3f;

/// The marker over the player's head goes while it stands at the eye: in the close view of the player being caught, it
/// filled the middle of the screen, where the player stood, and the player seemed to stand inside the boss.
class MarkerClearOfTheEye : public Component {
public:
    Ref<Object> marker;
    static constexpr float kNearest = 3.5f;

private:
    void onLateFrame() override {
        const GameManager* game = GameManager::instance.get();
        if (!marker || !game || !game->cameraHandle || !game->cameraHandle->mainCamera) return;
        const bool isClear = glm::distance(marker->position(), game->cameraHandle->mainCamera->position()) >= kNearest;
        // Only what it put out itself it brings back: under the box, the figure is put out whole, marker and all.
        for (const Ref<MeshRenderer>& drawn : marker->getAllInChildren<MeshRenderer>()) {
            if (!isClear && drawn->isEnabled()) {
                drawn->setEnabled(false);
                putOut_.push_back(drawn);
            }
        }
        if (!isClear) return;
        for (const Ref<MeshRenderer>& drawn : putOut_) {
            if (drawn) drawn->setEnabled(true);
        }
        putOut_.clear();
    }

    std::vector<Ref<MeshRenderer>> putOut_;
};

/// Where a friend's name, `tag`, shows on the screen, with room round it: its words' own size in the world, brought to
/// the screen as near as the friend stands. A fixed size was too small for a friend close to a view pulled in against
/// a wall, whose name ran into TEAM.
std::optional<Rect> nameShownAt(const Camera& camera, const Object& tag) {
    const Vec3 middle = tag.position();
    const Vec3 seen = camera.worldToScreen(middle);
    if (seen.z <= 0) return std::nullopt;
    const Ref<ui::Label> words = tag.get<ui::Label>();
    const Vec2 size = words ? words->preferredSize() : Vec2(0);
    const Vec3 side = camera.worldToScreen(middle + camera.object().right() * (size.x / 2));
    const Vec3 top = camera.worldToScreen(middle + camera.object().up() * (size.y / 2));
    const Vec2 own(glm::distance(Vec2(side), Vec2(seen)), glm::distance(Vec2(top), Vec2(seen)));
    const Vec2 half = glm::max(own + Vec2(kNameRoom), kNameHalf);
    return Rect{Vec2(seen) - half, Vec2(seen) + half};
}

/// Whether a bot's name may show for what it is and where it stands: near the player, alive and not hiding, while the
/// race is on.
bool isNameNear(const Bot& bot, const Player& player, const GameManager* game) {
    return (!game || !game->isOver()) && !bot.isDead && !bot.isHidden &&
           maths::flatDistance(bot.object().position(), player.object().position()) < kNameReach;
}

/// Shows a bot's name only near the player, and only while the race is on: the close-up of the player being caught
/// would blow a near name up across the screen. A dead bot's name goes with it, and so does a hiding one's, which
/// would stand out of its box; nor does a name lie over a button or a word of the HUD, which it would cross, nor across
/// the screen's edge, which would cut it.
class NameTag : public Component {
public:
    Ref<Object> tag;

private:
    void onFrame() override {
        const Player* player = Player::instance.get();
        if (!player) return;
        const GameManager* game = GameManager::instance.get();
        const Bot* bot = object().get<Bot>().get();
        const bool isNear =
            bot ? isNameNear(*bot, *player, game)
                : (!game || !game->isOver()) &&
                      maths::flatDistance(object().position(), player->object().position()) < kNameReach;
        tag->setActive(isNear && !isUnderAWordOfTheHud(game) && !isCutByTheEdge(game));
    }

    /// A name that would cross the screen's edge shows cut, and is not shown.
    bool isCutByTheEdge(const GameManager* game) const {
        if (!game || !game->cameraHandle) return false;
        const Ref<Camera> camera = game->cameraHandle->mainCamera->get<Camera>();
        if (!camera) return false;
        const std::optional<Rect> around = shownAt(*camera);
        const Vec2 size = Screen::size();
        return !around || around->min.x < 0 || around->min.y < 0 || around->max.x > size.x || around->max.y > size.y;
    }

    std::optional<Rect> shownAt(const Camera& camera) const { return nameShownAt(camera, *tag); }

    bool isUnderAWordOfTheHud(const GameManager* game) const {
        if (!game || !game->cameraHandle || !game->hud || !game->inputHandle) return false;
        const Ref<Camera> camera = game->cameraHandle->mainCamera->get<Camera>();
        if (!camera) return false;
        const std::optional<Rect> shown = shownAt(*camera);
        if (!shown) return false;
        const Rect around = *shown;
        std::vector<Ref<ui::Box>> words{game->inputHandle->hideButton->box(), game->hud->findBoxButton->box()};
        // LOOK's pad and its word: a friend's name over LOOK read as one word, crossed.
        if (game->hud->lookSign) {
            if (const Ref<ui::Box> look = game->hud->lookSign->get<ui::Box>()) words.push_back(look);
        }
        // Nor under the counts at the top, their pills and the words under them: TEAM ran into a friend's name.
        std::vector<Ref<Object>> counts{game->hud->boxGroup};
        if (game->hud->teamCounter) counts.push_back(game->hud->teamCounter->object().parent());
        for (const Ref<Object>& count : counts) {
            if (!count) continue;
            for (const Ref<ui::Box>& part : count->getAllInChildren<ui::Box>()) words.push_back(part);
        }
        // Nor under the clock, the warning, the countdown's lines, the well of what is carried, HIDDEN or HIDE's
        // caption: a near friend's name ran up against the countdown's panel.
        const Hud& hud = *game->hud;
        for (const Ref<Object>& piece : {hud.clockGroup, hud.dangerMark, hud.countdownGroup, hud.carryingCaption,
                                         hud.secondSlot, hud.hiddenMark}) {
            if (piece) {
                if (const Ref<ui::Box> box = piece->get<ui::Box>()) words.push_back(box);
            }
        }
        if (hud.icon && hud.icon->object().parent()) {
            if (const Ref<ui::Box> well = hud.icon->object().parent()->get<ui::Box>()) words.push_back(well);
        }
        if (hud.hideCaption) words.push_back(hud.hideCaption->box());
        // Nor over the stick, where a friend's name stood on the ring under the thumb.
        if (const Joystick* stick = game->inputHandle->joystick.get())
            words.insert(words.end(), {stick->background, stick->knob, stick->restMark});
        // Nor under a line of news, nor under a tag of the HUD, such as the green area's sign: the two words read as
        // one, crossed.
        if (game->hud->notificationColumn) {
            for (const Ref<Object>& line : game->hud->notificationColumn->children()) {
                if (const Ref<ui::Box> box = line->get<ui::Box>()) words.push_back(box);
            }
        }
        std::vector<Rect> over = kit::shownRects(words);
        for (const Ref<kit::ScreenTag>& other : game->hud->object().getAllInChildren<kit::ScreenTag>()) {
            if (const std::optional<Rect> at = other->placed(); at && other->tag->object().isActive())
                over.push_back(*at);
        }
        return std::ranges::any_of(over, [&](const Rect& word) { return kit::overlaps(around, word); });
    }
};

MeshPtr fallMark() {
    return kit::model("boxrace fall mark", [](kit::Model& m) {
        // White, in no colour of the minimap's key: in the boss's coral beside the boss's own mark, it read as a
        // second boss. Doubled so that it reads on the map's dark floor.
        m.torus(3, 0.6f, palette::white).dyed().at(0, 0.5f, 0);
        m.torus(3, 0.85f, palette::white).at(0, -0.5f, 0);
    });
}

/// Shows the mark of where a friend fell for a few seconds from its fall, swelling as it goes, then takes it away;
/// it goes with the body too.
class FallMarkTimer : public Component {
public:
    Ref<Object> mark;
    static constexpr float kSeconds = 4;
    static constexpr float kPulseSeconds = 0.8f;

private:
    void onEnable() override {
        shownFor_ = 0;
        if (mark) mark->setActive(true);
    }
    void onDisable() override {
        if (mark) mark->setActive(false);
    }
    void onFrame() override {
        if (!mark || !mark->isActive()) return;
        shownFor_ += Time::delta();
        const float pulse = std::fmod(shownFor_, kPulseSeconds) / kPulseSeconds;
        mark->setLocalScale(Vec3(1 + pulse));
        if (shownFor_ >= kSeconds) mark->setActive(false);
    }
    float shownFor_ = 0;
};

/// Between the camera and the player, as in a doorway that the boss comes through, the boss fades so that the
/// player still shows through it, yet enough of it stays to be seen coming; out of the way it is whole again. Its
/// figure is taken as the upright body that it is: what its renderer reckons it may reach as it moves is far wider.
class FadesOverThePlayer : public Component {
public:
    /// The boss's looks, one of them shown.
    std::vector<Ref<Object>> figures;

    /// How much of the boss still shows while it is in the way, and how fast it fades, of alpha a second.
    static constexpr float kFadedAlpha = 0.35f;
    static constexpr float kFadeRate = 5;
    /// The body that counts: how far out from its middle, and how tall, from its feet.
    static constexpr float kReach = 1.1f;
    static constexpr float kHeight = 3.6f;
    /// Nearer than this beyond its body, the player or the eye is within the body's looks.
    static constexpr float kCloseBerth = 0.8f;
    /// The points of the player that must show, from its position: its feet's walking height is 2.5 below.
    static constexpr std::array<float, 2> kPlayerPoints{-1.5f, -0.6f};

private:
    void onLateFrame() override {
        const float wanted = isInTheWay() ? kFadedAlpha : 1.0f;
        if (shown_ == wanted) return;
        const float step = kFadeRate * Time::delta();
        shown_ = shown_ < wanted ? std::min(shown_ + step, wanted) : std::max(shown_ - step, wanted);
        for (const Ref<Object>& figure : figures) {
            for (const Ref<MeshRenderer>& part : figure->getAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
                part->tint.a = shown_;
            }
        }
    }

    bool isInTheWay() const {
        const GameManager* game = GameManager::instance.get();
        const Player* player = Player::instance.get();
        if (!game || !player || !game->cameraHandle || !game->cameraHandle->mainCamera) return false;
        const Vec3 eye = game->cameraHandle->mainCamera->position();
        const Vec3 feet = object().position();
        // A player or an eye within its body, as it comes on at the player it has caught: neither read, and it shows
        // through then, the player within it.
        if (maths::flatDistance(player->object().position(), feet) < kReach + kCloseBerth ||
            (maths::flatDistance(eye, feet) < kReach + kCloseBerth && eye.y <= feet.y + kHeight)) {
            return true;
        }
        constexpr int kSteps = 24;
        for (const float height : kPlayerPoints) {
            const Vec3 end = player->object().position() + Vec3(0, height, 0);
            // Along the line of sight, short of the player itself, whether it passes through the body.
            for (int step = 1; step < kSteps; ++step) {
                const Vec3 at = glm::mix(eye, end, static_cast<float>(step) / kSteps);
                if (at.y >= feet.y && at.y <= feet.y + kHeight && maths::flatDistance(at, feet) < kReach &&
                    maths::flatDistance(end, feet) > kReach) {
                    return true;
                }
            }
        }
        return false;
    }

    float shown_ = 1;
};

/// The player's figure, or its box disguise, drawn over the wall or furniture that hides it from the camera: a shadow
/// in a deep shade of the player's coral, or for the box, which the player wears to be safe, of the green area's
/// green, rimmed in the marker's yellow, which reads on every floor (the yellow alone was lost on the sand-coloured
/// wood, the coral alone on the pink). A box's outline in red read as a warning sign over the hidden player. Seen
/// from the camera, the player is hidden once its feet and its middle both are: its legs alone behind a low rack still
/// leave most of it in sight.
/// The rim, in the figure's own units.
constexpr float kSilhouetteRim = 0.09f;
const std::vector<Vec3> kSightPoints{{0, -2.1f, 0}, {0, -1.3f, 0}};
void addCoveredSilhouette(Object& holder, const MeshRenderer& drawn, Object& player, float rim, Colour shadow) {
    Object& ghost = kit::addSilhouette(drawn, {.rim = palette::sun, .rimSwell = rim, .shadow = shadow});
    auto& covered = holder.add<CoveredSilhouette>();
    covered.silhouette = ghost;
    covered.player = player;
    covered.walls = LayerMask{Layer(kGroundLayer)};
    covered.sightPoints = kSightPoints;
}

/// Where the player's box disguise stands on the player, and its size: wider than the body, which stops at a wall
/// or hedge while the box would reach into it.
constexpr Vec3 kDisguiseAt{0, -1.2f, 0};
constexpr float kDisguiseScale = 3.6f;
/// Half the disguise's side, across the floor, and how far its middle stands below where it is placed.
constexpr float kDisguiseHalf = 0.35f * kDisguiseScale;
constexpr float kDisguiseMiddle = 0.15f * kDisguiseScale;

/// A small smack where the walk meets something solid and stops there, and a nod of the figure: a newcomer who walked
/// into a toy drum or a table stood still with nothing to say why.
class BumpsWhereItStops : public Component {
public:
    /// Stopped: less than this share of the walk goes on ahead.
    static constexpr float kStopped = 0.25f;
    static constexpr float kReach = 0.9f;
    /// At the head's height, where the camera behind the body sees it over the shoulder.
    static constexpr float kHeight = -0.8f;
    Ref<Player> player;
    Ref<Object> figure;
    int bumps = 0;

private:
    void onLateFrame() override {
        if (!player || !player->characterController || !figure || player->isHidden) return;
        if (player->gameManager && player->gameManager->isOver()) return;
        const Vec3 wanted = maths::flat(player->moveDirection);
        const float pace = glm::length(wanted);
        const float ahead =
            glm::dot(maths::flat(player->characterController->velocity()), wanted / std::max(pace, 1e-4f));
        const bool isHeldUp = pace > 0.1f && ahead <= kStopped * player->speed * pace;
        if (!beat_.step(isHeldUp, Time::delta())) return;
        ++bumps;
        kit::playEffect(player->object(), effects::hit,
                        player->object().position() + wanted / pace * kReach + Vec3(0, kHeight, 0), 0.5f, palette::sun);
        tween::punchScale(*figure, Vec3(0.12f, -0.08f, 0.12f), 0.25f);
    }

    /// Held up for a tenth of a second, and again every 0.8 s while it keeps pushing.
    BumpBeat beat_{0.1f, 0.8f};
};

/// The box disguise stands off the walls, hedges and furniture beside the player, by as much as it would reach into
/// them: the box is wider than the body, which stops at them, and it sank half into a hedge, a drum or a wardrobe's
/// side. Its footprint is felt for along rays from its middle out to its edges all round, since a ray along each of
/// its sides alone missed a round drum or a corner beside it; each step pushes it out along what it met, the deepest
/// first, so that a wall met by several rays pushes it once.
class DisguiseKeepsOffWalls : public Component {
private:
    static constexpr int kWays = 16;
    static constexpr int kMostPushes = 4;
    static constexpr float kEnough = 0.01f;

    /// Walls, hedges and wardrobes are on the ground layer, the furniture on the default one, as are the runners,
    /// which the box passes by.
    static std::optional<RayHit> firstThing(const Ray& ray, float length) {
        static const QueryFilter solid = QueryFilter(LayerMask{Layer(kGroundLayer), Layer()}).solidOnly();
        for (const RayHit& hit : physics::raycastAll(ray, length, solid)) {
            if (!Door::isWalker(*hit.collider)) return hit;
        }
        return std::nullopt;
    }

    void onLateFrame() override {
        const Ref<Object> wearer = object().parent();
        if (!wearer) return;
        const Vec3 base = wearer->position() + kDisguiseAt;
        const Vec3 right = maths::normalised(maths::flat(wearer->right()));
        const Vec3 forward = maths::normalised(maths::flat(wearer->forward()));
        Vec3 shift(0);
        for (int push = 0; push < kMostPushes; ++push) {
            const Vec3 from = base + shift - Vec3(0, kDisguiseMiddle, 0);
            float deepest = kEnough;
            Vec3 out(0);
            for (int i = 0; i < kWays; ++i) {
                const float angle = 2 * glm::pi<float>() * static_cast<float>(i) / kWays;
                const float across = std::cos(angle), along = std::sin(angle);
                const Vec3 way = right * across + forward * along;
                // Out to the square's edge that way.
                const float reach = kDisguiseHalf / std::max(std::abs(across), std::abs(along));
                const auto hit = firstThing({from, way}, reach);
                if (!hit) continue;
                const Vec3 normal = maths::normalised(maths::flat(hit->normal));
                const float depth = (reach - hit->distance) * std::max(0.0f, -glm::dot(way, normal));
                if (depth > deepest) {
                    deepest = depth;
                    out = normal * depth;
                }
            }
            if (out == Vec3(0)) break;
            shift += out;
        }
        object().setPosition(base + shift);
    }
};

/// The red wash within the boss's patch, from its middle to its edge, and how strongly it lies over the floor.
constexpr Colour kWashMiddle = Colour::hex(0xcc3040);
constexpr Colour kWashEdge = Colour::hex(0xa82234);
constexpr float kWashStrength = 0.72f;
/// The wash lies over the green area's pad and the mats, which stand a little off the floor: laid on the floor, under
/// them, the patch over the green area showed its taped edge round plain green.
constexpr float kWashHeight = 0.12f;
/// The red of the patch's taped edge: deeper than the coral, which on the pink floor, and on the lilac one at night,
/// was all but the floor's own light, and the patch read from across a room as a faint glow with no edge.
constexpr Colour kPatchRed = Colour::hex(0xc8203a);
/// The patch's rings are cut finer than their size asks for: at the kit's usual cut a ring the size of a room
/// was drawn as a polygon, its corners plain from the camera's height.
constexpr float kPatchFineness = 2;

/// The boss's red patch shows whole while its view is open, and only then: while it charges one figure, or strikes, it
/// sees no other, and friends walked over a patch that still showed unharmed, while the player was caught in it. Its
/// red wash goes then, and its taped edge and dark rim stay strong: faint, on the pink and violet floors the patch read
/// as a pale disc, and the player it ran at did not see it.
class PatchShowsSight : public Component {
public:
    Ref<Boss> boss;
    Ref<Object> wash;
    /// The bright rim over the edge, shown as the patch is about to see; it flashes between this and whole.
    Ref<MeshRenderer> wakingEdge;
    static constexpr float kWakingLeast = 0.4f;
    static constexpr float kFlashPace = 2.5f * glm::pi<float>();
    /// A broader edge over the taped one, which grows in as the player stands further off: across a room the taped
    /// edge thinned to a line, and the patch read as a faint mark on the floor, not as where the boss sees.
    Ref<MeshRenderer> farEdge;
    static constexpr float kFarFrom = 8;
    static constexpr float kFarWhole = 18;
    static constexpr float kFarStrongest = 0.9f;

private:
    void onLateFrame() override {
        if (!boss || !boss->sight || !wash) return;
        const bool isSeeing = boss->sight->isEnabled();
        // Going for the player, it sees no one else, yet its red stays and its bright rim flashes: the red went just
        // as the boss saw a newcomer, and being seen read as the danger passing.
        const Ref<Object> prey = boss->target();
        const bool isAfterThePlayer = prey && prey->get<Player>();
        wash->setActive(isSeeing || isAfterThePlayer);
        if (farEdge) {
            const Player* player = Player::instance.get();
            const float away =
                player ? maths::flatDistance(player->object().position(), farEdge->object().position()) : 0;
            const float grown = std::clamp((away - kFarFrom) / (kFarWhole - kFarFrom), 0.0f, 1.0f);
            farEdge->tint.a = kFarStrongest * grown;
            farEdge->object().setActive(grown > 0);
        }
        // In the countdown's last seconds a bright rim flashes along the edge, as the patch is about to see: a
        // newcomer at its edge did not see where it ran, and was caught in the hunt's first step.
        if (!wakingEdge) return;
        const Hud* hud = Hud::instance.get();
        const bool isWaking = (hud && hud->isPatchWaking()) || isAfterThePlayer;
        wakingEdge->object().setActive(isWaking);
        const float flash = std::abs(std::sin(static_cast<float>(Time::sinceSceneLoad()) * kFlashPace));
        wakingEdge->tint.a = kWakingLeast + (1 - kWakingLeast) * flash;
    }
};

/// The boss's sleep through the countdown: Z's rise from its head and fade, one after another, while its patch lies
/// ahead of it. Without them a boss standing still at the edge of a still red ring read as part of a pen laid in the
/// room, not as a sleeper whose patch would walk with it once it woke.
class SleepsTillTheHunt : public Component {
public:
    std::vector<Ref<ui::Label>> letters;
    /// How long one Z takes to rise, how high it rises and how far it drifts aside as it does.
    static constexpr float kRiseSeconds = 1.8f;
    static constexpr float kRise = 1.3f;
    static constexpr float kDrift = 0.8f;

private:
    void onLateFrame() override {
        const GameManager* game = GameManager::instance.get();
        const bool isAsleep = game && !game->isStartGame && !game->isOver();
        const float now = static_cast<float>(Time::sinceSceneLoad());
        for (std::size_t i = 0; i < letters.size(); ++i) {
            ui::Label& letter = *letters[i];
            letter.object().setActive(isAsleep);
            if (!isAsleep) continue;
            const float share = static_cast<float>(i) / static_cast<float>(letters.size());
            const float rise = std::fmod(now / kRiseSeconds + share, 1.0f);
            letter.object().setLocalPosition({kDrift * rise, kRise * rise, 0});
            letter.object().setLocalScale(Vec3(0.7f + 0.6f * rise));
            // In quickly, out slowly at the top.
            letter.colour.a = std::min(1.0f, 6 * rise) * (1 - rise * rise);
        }
    }
};

void buildBot(Object& root) {
    root.name = "Bot";
    root.tag = "Bot";
    auto& bot = root.add<Bot>();
    bot.agent = root.add<NavAgent>({.speed = Bot::kSpeed, .radius = 0.6f});
    bot.bodyCollider = root.add<CapsuleCollider>({.radius = 0.5f, .height = 2.4f, .centre = {0, 1.2f, 0}});

    const kit::Look look{.head = kHeads[Random::below(0, std::ssize(kHeads))], .colour = palette::white};
    kit::Figure& figure = kit::figure(root, look, {.scale = Vec3(kFigureScale)});
    figure.renderer().finest = Detail::Medium;
    figure.movesBy("speed");
    figure.animator().addState("Carry", clips::carry()).onUpperLayer().during("moveState");
    bot.animator = figure.animator();
    auto& skin = figure.object().add<SkinChar>();
    skin.colors = kFurs;
    skin.isDoors = true;
    skin.setInEnable = false;
    bot.skin = skin;
    bot.looks = kFurs;

    bot.carryPoint = root.addChild("Carried", {.at = {0, 1.7f, 0.8f}});
    bot.carriedBox = kit::place(root, "Disguise", disguiseMesh(), {.at = {1.3f, 1.7f, 0}, .scale = {0.2f, 1, 1}});
    // The rules tip the corpse over by 70 degrees about x: the pile under it is tipped back, to lie flat.
    bot.deadBody = root.addChild("Corpse");
    kit::place(*bot.deadBody, "Stuffing", plushPile(), {.turn = {-70, 0, 0}});
    // Where it fell, on the minimap as the news says so: a ring that swells and fades there a while, for a friend
    // that falls out of sight of the view.
    // Beside the body, which lies tipped over, so that the ring lies flat under the minimap's camera.
    Object& fall = kit::place(root, "FallMark", fallMark(), {.at = {0, 31, 0}}, palette::white);
    fall.setLayer(Layer(kMiniMapLayer));
    fall.setActive(false);
    bot.deadBody->add<FallMarkTimer>().mark = fall;
    bot.deadBody->setActive(false);
    bot.deathEffect = kit::effect(root, effects::stars, {.at = {0, 1.2f, 0}, .scale = 1.6f});
    bot.audioSource = kit::sound(root, "running", {.volume = 0.3f, .loop = true});
    bot.nameTag = kit::worldText(root, "", {.at = {0, 3.35f, 0}, .size = 0.5f});
    root.add<NameTag>().tag = bot.nameTag->object();
    bot.arrow = kit::place(root, "Arrow", botArrow(), {.at = {0, 3.9f, 0}});
    // No mark on the minimap: it shows only what its key names, the player, the boss, the boxes and the green area,
    // and the friends are seen in the rooms.
}

/// The light of the boss's gaze over its wash, and how strongly it lies there.
constexpr Colour kGazeLight = Colour::hex(0xff9a7a);
constexpr float kGazeStrength = 0.45f;
/// Where its Z's start, from its feet, beside it and a little ahead: over its head, they stood off the screen's top,
/// where the boss stands at the start.
constexpr float kSleepHeight = 0.9f;
/// The boss's patch on the minimap, over the rooms' plan and under the marks, from the wash it stands on.
constexpr float kMapPatchHeight = 29;

void buildBoss(Object& root, float viewRadius) {
    root.name = "Boss";
    root.tag = "Enemy";
    auto& boss = root.add<Boss>();
    auto& fades = root.add<FadesOverThePlayer>();
    boss.agent = root.add<NavAgent>({.speed = Boss::kPatrolSpeed, .radius = 1});
    boss.characterController = root.add<CharacterController>({.radius = 1, .height = 3.6f});
    boss.groundLayer = LayerMask{Layer(kGroundLayer)};
    for (const kit::Boss kind : {kit::Boss::Chomper, kit::Boss::Clank}) {
        kit::Figure& figure = kit::boss(root, kind);
        figure.renderer().finest = Detail::Medium;
        // Upright as it comes, so that its hunt reads as a charge, never as a fall.
        figure.movesBy("speed", "Idle", clips::charge());
        figure.animator().addState("Attack", clips::slam()).thenReturn();
        figure.animator().addState("ComboAttack", clips::punch(1)).looping();
        boss.boss.emplace_back(figure.animator());
        fades.figures.push_back(figure.object());
    }
    boss.audioSource = kit::sound(root, "roar");
    boss.rainbowSound = kit::audioClip("laugh");
    boss.chainsawSound = kit::audioClip("growl");

    // What it sees: a round patch ahead of it, red on the floor whatever the floor's colour, with a broad edge taped
    // in red and white dashes so that how near one may come is plain: red and white, as all that hurts is, and plain
    // on a pink or red floor too. The patch stands beside the volume, not in it: it shows from the opening, while the
    // volume sleeps until the countdown ends, so that where the boss will see is plain before it wakes.
    const Vec3 ahead(0, 0, viewRadius * 0.6f);
    Object& view = root.addChild("View", {.at = ahead});
    boss.sight = view.add<SphereCollider>({.radius = viewRadius, .trigger = true});
    view.add<BossSight>().boss = boss;
    const MeshPtr patch = kit::model(fmt::format("boxrace boss view {}", viewRadius), [viewRadius](kit::Model& m) {
        // A solid red ring round a red disc, lying still while the boss waited, read as a rug laid in the room: the
        // dashes say that it is a warning, rimmed in ink on both sides so that they read on a light floor or a dark
        // one. The outer rim is broad: thin, on the pale pink floor and through a faded wall the patch read as a
        // faint wash with no edge. The tape is broad too, stronger than the wash within it, so that the arc of it that
        // shows at the screen's bottom, the boss just off it, reads as the patch's edge.
        m.torus(viewRadius, 0.32f, kPatchRed).striped(palette::white, 24).fineness(kPatchFineness);
        m.torus(viewRadius + 0.52f, 0.2f, palette::ink).fineness(kPatchFineness);
        m.torus(viewRadius - 0.42f, 0.1f, palette::ink).fineness(kPatchFineness);
    });
    // Within the edge the floor shows through a red wash, stronger towards the edge: a cast light rather than a rug.
    // A deep red, plainly darker than every floor: a light one over the pink floor read as more of the pink, and the
    // patch as a ring with the floor inside.
    const MeshPtr wash = kit::model(fmt::format("boxrace boss view wash {}", viewRadius), [viewRadius](kit::Model& m) {
        m.disc({viewRadius, viewRadius}, kWashMiddle, kWashEdge).turned(-90, 0, 0);
    });
    Object& reach = root.addChild("Reach", {.at = ahead});
    auto& showsSight = root.add<PatchShowsSight>();
    showsSight.boss = boss;
    kit::place(reach, "Patch", patch, {.at = {0, 0.05f, 0}});
    const MeshPtr rim = kit::model(fmt::format("boxrace boss view waking {}", viewRadius), [viewRadius](kit::Model& m) {
        m.torus(viewRadius, 0.34f, palette::sun).striped(palette::coral, 24).fineness(kPatchFineness);
    });
    // From across a room the edge is broader, and so is the dark band outside it, which parts it from any floor.
    const MeshPtr far = kit::model(fmt::format("boxrace boss view far {}", viewRadius), [viewRadius](kit::Model& m) {
        m.torus(viewRadius - 0.1f, 0.5f, kPatchRed).striped(palette::white, 24).fineness(kPatchFineness);
        m.torus(viewRadius + 0.75f, 0.4f, palette::ink).fineness(kPatchFineness);
    });
    Object& farEdge = kit::place(reach, "FarEdge", far, {.at = {0, 0.07f, 0}});
    farEdge.get<MeshRenderer>()->castsShadow = false;
    farEdge.setActive(false);
    showsSight.farEdge = farEdge.get<MeshRenderer>();
    Object& waking = kit::place(reach, "WakingEdge", rim, {.at = {0, 0.08f, 0}});
    waking.get<MeshRenderer>()->castsShadow = false;
    waking.setActive(false);
    showsSight.wakingEdge = waking.get<MeshRenderer>();
    Object& washed =
        kit::place(reach, "Wash", wash, {.at = {0, kWashHeight, 0}}, palette::white.withAlpha(kWashStrength));
    washed.get<MeshRenderer>()->castsShadow = false;
    showsSight.wash = washed;
    // Lit from the boss: a fan of warmer light from its feet out across its patch, the way it looks, over the wash and
    // going with it. A red disc with the boss at its far edge read as a pen that the boss stood in, before it was seen
    // to move with the boss; a beam from the boss's own feet says whose it is, asleep or awake.
    const MeshPtr gaze =
        kit::model(fmt::format("boxrace boss gaze {}", viewRadius), [viewRadius, ahead](kit::Model& m) {
            constexpr int kArcSteps = 12;
            constexpr float kHalfAngle = 48;
            // Within the tape, which keeps its own edge.
            const float out = viewRadius - 0.5f;
            // Laid flat, the outline's y runs back along -z.
            std::vector<Vec2> outline{{0, ahead.z}};
            for (int step = 0; step <= kArcSteps; ++step) {
                const float angle = glm::radians(kHalfAngle * (1 - 2 * static_cast<float>(step) / kArcSteps));
                outline.emplace_back(out * std::sin(angle), -out * std::cos(angle));
            }
            m.extrusion(outline, 0.01f, kGazeLight).turned(-90, 0, 0);
        });
    Object& gazed = kit::place(washed, "Gaze", gaze, {.at = {0, 0.01f, 0}}, palette::white.withAlpha(kGazeStrength));
    MeshRenderer& beam = *gazed.get<MeshRenderer>();
    beam.castsShadow = false;
    beam.ownMaterial().blend = Blend::Alpha;
    // After the wash, which it lies on.
    beam.ownMaterial().order = 1;
    // Asleep, Z's over its head.
    Object& sleep = root.addChild("Sleep", {.at = {1.7f, kSleepHeight, 1.2f}});
    auto& sleeps = sleep.add<SleepsTillTheHunt>();
    for (int i = 0; i < 3; ++i) {
        Object& holder = sleep.addChild(fmt::format("Z{}", i));
        sleeps.letters.push_back(kit::worldText(holder, "Z", {.size = 1.0f, .colour = palette::cream}));
    }
    // And on the minimap, under the boss's mark and over the walls, which it reaches through: a warning of a boss a
    // corridor away read as false, where the map shows its patch over the player's own room.
    Object& onTheMap = kit::place(washed, "MapPatch", mapMark(),
                                  {.at = {0, kMapPatchHeight, 0}, .scale = Vec3(2 * viewRadius, 1, 2 * viewRadius)},
                                  palette::coral.withAlpha(0.65f));
    onTheMap.setLayer(Layer(kMiniMapLayer));
    onTheMap.get<MeshRenderer>()->castsShadow = false;
    addMapMark(root, kBossMapColour, 5.4f);
}

}  // namespace

Object& addMapMark(Object& parent, Colour colour, float size) {
    Object& mark = kit::place(parent, "MapMark", mapMark(), {.at = {0, 30, 0}, .scale = Vec3(size)}, colour);
    mark.setLayer(Layer(kMiniMapLayer));
    return mark;
}

/// Read at a glance as the thing to fetch, and apart from the presents that dress the rooms: no ribbon or bow, a soft
/// glow, and a large "?" on every side, seen from the follow camera across a room. Its lid is plain: seen from above
/// at a slant, a "?" on the lid stood over the one on the side in sight, and a box, carried or stacked, read as two.
const kit::Prop kMysteryBox{
    "Mystery box", palette::white, kit::Body::Box, [](kit::Model& m, Colour colour) {
        m.box(Vec3(kBoxSide), colour, 0.06f).at(0, kBoxSide / 2, 0).dyed().glowing(0.25f);
        for (int side = 0; side < 4; ++side) {
            const float yaw = 90.0f * static_cast<float>(side);
            boxMark(m, maths::yawDirection(yaw) * (kBoxSide / 2) + Vec3(0, kBoxSide / 2, 0), {0, yaw, 0});
        }
    }};

/// A dark patch that thins out to its rim, on the floor under a box lying there: where on the floor it stands.
MeshPtr footprintMesh() {
    return kit::model("boxrace box footprint", [](kit::Model& m) {
        m.disc(Vec2(kBoxFootprint), palette::ink.withAlpha(0.6f), palette::ink.withAlpha(0.45f))
            .sides(28)
            .turned(-90, 0, 0);
    });
}

MeshPtr mysteryBoxMesh() {
    return kit::propMesh(kMysteryBox);
}

/// The edges of a box alone, in white: a place for a box, where a pale solid cube read as a white box standing there.
MeshPtr emptySlotMesh() {
    constexpr float kEdge = 0.08f;
    return kit::model("boxrace empty slot", [](kit::Model& m) {
        const float half = kBoxSide / 2;
        for (const float a : {-half, half}) {
            for (const float b : {-half, half}) {
                m.block({kBoxSide + kEdge, kEdge, kEdge}, palette::white).at(0, half + a, b);
                m.block({kEdge, kBoxSide + kEdge, kEdge}, palette::white).at(a, 0, b);
                m.block({kEdge, kEdge, kBoxSide + kEdge}, palette::white).at(a, half + b, 0);
            }
        }
    });
}

Player& addPlayer(Object& root, GameManager& game) {
    Object& object = root.addChild("Player", {.at = Player::kStart});
    object.tag = "Player";
    object.setLayer(Layer(kPlayerLayer));
    auto& player = object.add<Player>();
    player.gameManager = game;
    player.characterController =
        object.add<CharacterController>({.radius = kPlayerRadius, .height = 2.4f, .centre = {0, -1.3f, 0}});
    player.walkHeight = 2.5f;

    Object& model = object.addChild("Model", {.at = {0, -2.5f, 0}});
    kit::Figure& figure = kit::playerFigure(model, {.scale = Vec3(kFigureScale)});
    figure.movesBy("speed");
    figure.addStates({{"Die", clips::death()}});
    player.animator = figure.animator();
    // A point on the front of the ring at its feet, turning with the player: which way it faces, and so that the stick
    // walks it the way the view looks, not the way it faces, reads at its feet.
    if (const Ref<Object> ring = figure.object().findBelow("Marker")) {
        const MeshPtr pointer = kit::model("boxrace ring pointer", [](kit::Model& m) {
            m.extrusion({{-0.28f, 0}, {0.28f, 0}, {0, 0.42f}}, 0.03f, palette::white).turned(-90, 0, 0).glowing();
        });
        kit::place(*ring, "Facing", pointer, {.at = {0, 0.03f, kPointerOut}});
        // The ring, its point and the arrow show through a wall's solid cap and foot, which stay when the wall fades in
        // the camera's way and hid the player's feet: where the player stands always reads.
        for (const Ref<MeshRenderer>& drawn : ring->getAllInChildren<MeshRenderer>()) drawn->ownMaterial().onTop = true;
    }
    if (const Ref<Object> over = figure.object().findBelow("Arrow")) object.add<MarkerClearOfTheEye>().marker = over;
    // Small on the screen, behind it.
    figure.renderer().finest = Detail::Medium;
    // Lifted a little above the light of the room, so that its coral stands out on every floor: under the night-light's
    // violet, and on the boss's red patch, it darkened into them.
    MeshRenderer& body = figure.renderer();
    body.tint = body.tint * Colour(kPlayerLift, 1.1f, 1.1f, 1);
    kit::effect(model, effects::dustTrail, {.playOnEnable = true});
    auto& bumps = object.add<BumpsWhereItStops>();
    bumps.player = player;
    bumps.figure = model;
    player.carryPoint = object.addChild("Carried", {.at = {0, -0.8f, 0.9f}});
    // Over the ears, where the camera behind sees it, as the bots' boxes are seen in their arms.
    player.heldBox = kit::place(object, "Held", mysteryBoxMesh(), {.at = {0, kHeldOver, 0}, .scale = Vec3(kHeldScale)});
    player.secondHeldBox =
        kit::place(*player.heldBox, "Second", mysteryBoxMesh(), {.at = {0, kBoxSide, 0}, .turn = {0, 20, 0}});
    player.heldBox->setActive(false);
    player.disguise =
        kit::place(object, "Disguise", disguiseMesh(), {.at = kDisguiseAt, .scale = Vec3(kDisguiseScale)});
    player.disguise->add<DisguiseKeepsOffWalls>();
    // Its figure's behind cover: off while the body is hidden under the box, whose own shows then.
    addCoveredSilhouette(model, body, object, kSilhouetteRim, palette::coral.darker(0.3f));
    addCoveredSilhouette(*player.disguise, *player.disguise->get<MeshRenderer>(), object,
                         kSilhouetteRim * kFigureScale / kDisguiseScale, palette::leaf.darker(0.3f));
    player.disguise->setActive(false);
    player.inputHandle = object.add<Controls>();
    return player;
}

std::vector<Rect> friendsNamesShow(const Camera& camera) {
    std::vector<Rect> shown;
    const LevelManager* level = LevelManager::instance.get();
    const Player* player = Player::instance.get();
    if (!level || !player) return shown;
    for (const Ref<Bot>& bot : level->livingBots) {
        if (!bot || !bot->nameTag || !bot->object().isActiveInTree() ||
            !isNameNear(*bot, *player, GameManager::instance.get()))
            continue;
        if (const std::optional<Rect> at = nameShownAt(camera, bot->nameTag->object())) shown.push_back(*at);
    }
    return shown;
}

Template botTemplate() {
    return buildBot;
}

std::vector<Template> bossTemplates() {
    // A bot takes cover when the boss comes within 10 of it: the view reaches 1.6 radii ahead, and is kept short of
    // that, or the boss would see the bots before they could hide.
    return {[](Object& root) { buildBoss(root, 5); }, [](Object& root) { buildBoss(root, 6); }};
}

Template boxTemplate() {
    return [](Object& root) {
        root.name = "MysteryBox";
        auto& box = root.add<MysteryBox>();
        root.add<BoxCollider>({.size = Vec3(kBoxReach), .trigger = true});
        Object& model = kit::place(root, "Model", mysteryBoxMesh(), {.at = {0, -kBoxSide / 2, 0}});
        box.meshRenderer = model.get<MeshRenderer>();
        box.meshCollider = model.add<BoxCollider>({.size = Vec3(kBoxSide), .centre = {0, kBoxSide / 2, 0}});
        Object& footprint = kit::place(model, "Footprint", footprintMesh(), {.at = {0, 0.03f, 0}});
        MeshRenderer& shadow = *footprint.get<MeshRenderer>();
        shadow.castsShadow = false;
        shadow.ownMaterial().blend = Blend::Alpha;
        box.footprint = footprint;
        model.setLayer(Layer(kBoxLayer));
        box.looks = kBoxLooks;
        box.minX = root.addChild("MinX", {.at = {-kSettle, 0, 0}});
        box.maxX = root.addChild("MaxX", {.at = {kSettle, 0, 0}});
        box.minZ = root.addChild("MinZ", {.at = {0, 0, -kSettle}});
        box.maxZ = root.addChild("MaxZ", {.at = {0, 0, kSettle}});
        // A square in the box's own look, rimmed white, large enough to be seen at a glance as something to fetch: as a
        // yellow dot, a newcomer could not tell what it stood for.
        Object& onTheMap =
            kit::place(root, "MapMark", boxMapMark(), {.at = {0, 30, 0}, .scale = Vec3(kBoxMapMarkSize)});
        onTheMap.setLayer(Layer(kMiniMapLayer));
        box.mapMark = onTheMap.get<MeshRenderer>();
    };
}

Template markerTemplate() {
    return [](Object& root) {
        root.name = "BoxMarker";
        auto& marker = root.add<BoxMarker>();
        marker.offset = {0, 2.6f, 0};
        marker.speed = 8;
        const MeshPtr arrow = kit::model("boxrace box marker", [](kit::Model& m) {
            m.cone(0.45f, 0.9f, palette::sun).turned(180, 0, 0).at(0, 0.9f, 0).glowing(0.4f);
            m.ball(0.3f, palette::sun).at(0, 1.3f, 0).glowing(0.4f);
        });
        kit::moving(root.addChild("Arrow"), arrow, [](float seconds) {
            return Pose{.at = {0, 0.25f * std::sin(seconds * 4), 0}};
        });
        kit::effect(root, effects::twinkle, {.playOnEnable = true});
    };
}

std::vector<std::string> botNames() {
    return {std::begin(kNames), std::end(kNames)};
}

}  // namespace funfair::boxrace
