#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "games/action/paper_flip/content/parts.h"
#include "kit/effects/effects.h"
#include "kit/figures/clips.h"
#include "kit/figures/figure.h"
#include "kit/mesh/model.h"
#include "kit/places/places.h"
#include "kit/widgets/text.h"
#include "shell/content/ragdoll.h"

namespace funfair::paper_flip {
namespace {

namespace clips = kit::clips;

/// Each stands this far from the middle, so that two steps of `Duellist::kReach` bring it to the other.
constexpr float kStand = 1.1f;
/// How high the aim ring goes, low over the paper; and the height of the dot under it, just above a paper lying flat.
constexpr float kAimHeight = 0.12f;
/// Half the aim area: narrower between the duellists, whose heads would hide the ring at its ends, and wider across,
/// so that the bot's throws, spread over half of it, land on the paper as often as over a square of 0.8.
constexpr float kAimHalfX = 1.07f, kAimHalfZ = 0.6f;
constexpr float kSpotHeight = 0.07f;
/// The name over each head.
constexpr float kNameHeight = 2.0f;
const Colour kPlayerPaper = kPlayerColour;
const Colour kBotPaper = kBotColour;

/// The clips that the rules ask for, with the marks that their events hang on.
void addClips(kit::Figure& figure, Duellist& duellist) {
    Clip toss = *clips::toss();
    toss.mark("Release", 0.45f);
    figure.addAction("Throw", toss).on("Release", {&duellist, &Duellist::throwPaper});
    figure.addAction("Hurt", clips::hit());
    figure.addStates({{"Win", clips::cheer()}});
    figure.animator().addState("Walk", clips::walk()).lasting(Duellist::kReach / 2).then("Slap", 0.1f);
    // Stand comes soon after jumpBack, before the jump back that jumpBack starts half a second later.
    Clip slap = *clips::punch();
    slap.mark("Slap", 0.4f).mark("GoBack", 0.55f).mark("Stand", 0.75f);
    figure.animator()
        .addState("Slap", slap)
        .on("Slap", {&duellist, &Duellist::slap})
        .on("GoBack", {&duellist, &Duellist::jumpBack})
        .on("Stand", {&duellist, &Duellist::standBack});
    figure.animator().addState("JumpBack", clips::jump()).thenReturn();
}

template <class T>
T& addDuellist(Object& root, std::string name, float z, bool isPlayer, std::vector<Ref<Object>>& nameTags) {
    Object& object = root.addChild(std::move(name), {.at = {0, 0, z}, .turn = {0, z < 0 ? 0.0f : 180.0f, 0}});
    auto& duellist = object.add<T>();
    kit::Figure& figure = isPlayer ? kit::playerFigure(object) : kit::figure(object, kit::Look::crowd(4));
    addClips(figure, duellist);
    duellist.ragdoll = shell::addRagdoll(figure);
    duellist.animator = figure.animator();
    duellist.rightHand = figure.hand();
    duellist.handHold = figure.hand().addChild("PaperInHand", {.at = {0, 0.05f, 0.1f}});
    nameTags.push_back(
        kit::worldText(object, isPlayer ? "YOU" : "BOT",
                       {.at = {0, kNameHeight, 0}, .size = 0.32f, .colour = isPlayer ? kPlayerColour : kBotColour})
            .object());
    duellist.knockOutEffect = kit::effect(object, kit::effects::stars, {.at = {0, 0.8f, 0}, .scale = 1.3f});
    return duellist;
}

Paper& addPaper(Object& root, std::string name, Vec3 at, Colour colour) {
    Object& object = root.addChild(std::move(name), {.at = at, .scale = {0.5f, 0.05f, 0.5f}});
    object.tag = "Paper";
    addPaperModel(object, colour);
    object.add<BoxCollider>({.size = Vec3(1)});
    auto& body = object.add<Rigidbody>({.mass = 1, .kinematic = true, .freeze = Freeze::Rotation});
    auto& paper = object.add<Paper>();
    paper.paperBody = body;
    return paper;
}

/// A ring that looks straight down on the paper, with a dot on the floor right under it: seen from the side, a ring
/// higher up seems over the paper before it is. The bot's is never shown.
Pointer& addPointer(Object& area, bool shown) {
    Object& object = area.addChild(shown ? "Pointer" : "BotPointer", {.turn = {90, 0, 0}});
    if (shown) {
        const auto ring = [](Colour colour) {
            return kit::model(fmt::format("flip pointer {}", colour.g), [colour](kit::Model& m) {
                m.torus(0.16f, 0.035f, colour).turned(90, 0, 0).glowing();
                m.ball(0.05f, palette::coral).glowing();
            });
        };
        auto& mark = object.add<AimMark>();
        mark.offPaper = kit::place(object, "Ring", ring(palette::sun));
        mark.onPaper = kit::place(object, "RingOnPaper", ring(palette::grass));
        mark.onPaper->setActive(false);
        // Its local z looks down, and the dot lies just over a paper on the floor.
        kit::place(object, "Spot",
                   kit::model("flip pointer spot",
                              [](kit::Model& m) {
                                  m.disc({0.09f, 0.09f}, palette::coral).glowing();
                              }),
                   {.at = {0, 0, kAimHeight - kSpotHeight}});
    }
    auto& pointer = object.add<Pointer>();
    pointer.offsetX = kAimHalfX;
    pointer.offsetY = kAimHeight;
    pointer.offsetZ = kAimHalfZ;
    object.setActive(false);
    return pointer;
}

void addCamera(FlipPaper& game, std::vector<Ref<Object>> nameTags) {
    Object& root = game.object();
    Object& eye = root.addChild("Camera");
    eye.tag = Camera::kMainTag;
    eye.add<Camera>({.fieldOfView = 55});
    auto& camera = eye.add<DuelCamera>();
    camera.nameTags = std::move(nameTags);
    camera.openingView = root.addChild("StartCam", {.at = {0, 6, -9}, .turn = {28, 0, 0}});
    // From the side, so that the player's head never hides the ring.
    camera.throwView = root.addChild("ThrowCam", {.at = {4.5f, 6.0f, 0}, .turn = {53.5f, -90, 0}});
    camera.slapView = root.addChild("SlapCam", {.at = {6.4f, 2.6f, 0}, .turn = {12, -90, 0}});
}

}  // namespace

Object& addPaperModel(Object& parent, Colour colour) {
    // Two folded squares crossed, as a paper tile is: seen from above, a square with a cross of folds.
    return kit::place(parent, "Fold", kit::model(fmt::format("flip paper {}", colour.r), [colour](kit::Model& m) {
                          m.box({1, 1, 1}, colour, 0.1f);
                          m.box({1.02f, 0.3f, 0.12f}, colour.darker(0.2f), 0.02f).at(0, 0.4f, 0).turned(0, 45, 0);
                          m.box({1.02f, 0.3f, 0.12f}, colour.darker(0.2f), 0.02f).at(0, 0.4f, 0).turned(0, -45, 0);
                      }));
}

void addDuel(FlipPaper& game) {
    Object& root = game.object();
    kit::playroom(root, {.at = {0, 0, 1}, .size = {9, 9}, .pattern = kit::Pattern::Rings, .seed = 3});
    kit::rug(root, {0, 0.01f, 0}, {3.2f, 3.2f}, palette::violet);
    Object& ground = root.addChild("Ground", {.at = {0, -0.5f, 0}});
    ground.tag = "Ground";
    ground.add<BoxCollider>({.size = {12, 1, 12}});

    Object& start = root.addChild("StartPoint");
    Object& area = root.addChild("AimArea");

    std::vector<Ref<Object>> nameTags;
    PlayerDuellist& player = addDuellist<PlayerDuellist>(root, "Player", -kStand, true, nameTags);
    BotDuellist& bot = addDuellist<BotDuellist>(root, "Bot", kStand, false, nameTags);
    player.other = bot;
    bot.other = player;
    for (Duellist* duellist : {static_cast<Duellist*>(&player), static_cast<Duellist*>(&bot)}) {
        duellist->startPoint = start;
    }
    player.paper = addPaper(root, "PlayerPaper", {-0.8f, 0.03f, -kStand}, kPlayerPaper);
    bot.paper = addPaper(root, "BotPaper", {0.8f, 0.03f, kStand}, kBotPaper);
    player.paper->other = bot.paper;
    bot.paper->other = player.paper;
    player.pointer = addPointer(area, true);
    bot.pointer = addPointer(area, false);
    game.player = player;
    game.bot = bot;
    addCamera(game, std::move(nameTags));
}

}  // namespace funfair::paper_flip
