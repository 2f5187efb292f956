/*
 * Draws the sheets that show figures: their heads, clothes, bosses, mesh details, extras and
 * clips, and two larger scenes, a cast and a crowd. Most sheets build a list of Exhibits, whose
 * functions each put a figure under a given root, and pass it to contactSheet; the cast and the
 * crowd are photographed as one scene. Figures are mostly held by freeze, which makes a picture
 * show a chosen phase of a clip. The name tables are read by the same numbers that are turned into
 * enum values, so their order must be that of the enums.
 */
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "gallery/sheet.h"
#include "kit/figures/burst.h"
#include "kit/mesh/model.h"
#include "shell/content/ragdoll.h"

namespace funfair::gallery {
namespace {

using namespace kit;

// Captions by the number of the head. One name too many does not compile, but one too few leaves a
// null pointer at the end, which must not reach a caption.
constexpr std::array<const char*, kCountOf<Head>> kHeads{"Rabbit", "Bear", "Cat", "Dog",      "Mouse", "Chick",
                                                         "Pig",    "Frog", "Fox", "Elephant", "Panda", "Unicorn"};
// The first entry is the bare figure, and the sheet of outfits shows it once for hair and hats as
// well.
constexpr std::array<const char*, kCountOf<Outfit>> kOutfits{"None",      "Dungarees", "Sailor",  "Hero",
                                                             "Tutu",      "Tuxedo",    "Jumper",  "Clown",
                                                             "Astronaut", "Guard",     "Burglar", "Sport"};
constexpr std::array<const char*, kCountOf<Hair>> kHairs{"None",  "Tuft",     "Quiff",  "Mohawk",
                                                         "Curls", "Pigtails", "Fringe", "Bun"};
constexpr std::array<const char*, kCountOf<Hat>> kHats{"None",   "Party",  "Cap",       "Crown", "TopHat",
                                                       "Cowboy", "Wizard", "Propeller", "Chef"};
constexpr std::array<const char*, kCountOf<Boss>> kBosses{"Patches", "Chomper", "Jack",  "Clank", "Hoot",
                                                          "Sheets",  "Rubble",  "Plume", "Ember", "Zoom"};
/// For each head, the fur colour that suits it.
constexpr std::array<int, kCountOf<Head>> kBestColours{0, 9, 1, 8, 3, 2, 5, 4, 7, 6, 11, 10};

// Also sets the width of the clip sheets, which have two clips to a row and so twelve columns.
constexpr int kFramesOfAClip = 6;

/// Holds a figure still in a clip, with its eyes open.
void freeze(Figure& figure, const SharedClip& clip, float phase = 0) {
    figure.blinks = false;
    // The state has to exist before it can be played by its name.
    figure.animator().addState("Shown", clip);
    figure.animator().play("Shown", Animator::kBaseLayer, phase);
    // At speed 0 the clip stays at `phase`, so the pose does not depend on the age at which the
    // picture is taken.
    figure.animator().speed = 0;
}

// The lambda runs after this function has returned, so it captures by value. That copies the Look
// itself, although `look` is a reference.
Exhibit standing(std::string caption, const Look& look, float yaw = 0) {
    return {std::move(caption), [=](Object& root) {
                freeze(figure(root, look, {.turn = {0, yaw, 0}}), clips::idle(), 0.2f);
            }};
}

// Goes through two tables: head 1, the bear, has 9 in `kBestColours` and so gets `kFurColours[9]`.
// `head` must be a valid index, as nothing checks it.
Look lookOf(int head) {
    return {numbered<Head>(head), kFurColours[kBestColours[head]]};
}

std::vector<Exhibit> everyHead(float yaw) {
    std::vector<Exhibit> exhibits;
    for (int i = 0; i < kCountOf<Head>; ++i) exhibits.push_back(standing(kHeads[i], lookOf(i), yaw));
    return exhibits;
}

Image keyFrames(const std::vector<SharedClip>& all) {
    std::vector<Exhibit> exhibits;
    for (const SharedClip& clip : all) {
        for (int frame = 0; frame < kFramesOfAClip; ++frame) {
            // A looping clip is shown from its start, at 0, 1/7 and so on to 5/7, since its end
            // would only repeat the start. One that plays once is shown from 1/7 to 6/7, which
            // leaves out its first and last moments.
            const float phase = clip->loops() ? frame / (kFramesOfAClip + 1.0f) : (frame + 1) / (kFramesOfAClip + 1.0f);
            // Only the first of the six frames carries the name, which then stands for the frames
            // that follow it.
            exhibits.push_back(
                {frame == 0 ? clip->name() : "", [=](Object& root) { freeze(figure(root), clip, phase); }});
        }
    }
    return contactSheet(exhibits, {.columns = 2 * kFramesOfAClip,
                                   .cellWidth = 150,
                                   .cellHeight = 190,
                                   .span = 3.1f,
                                   .centre = 1.15f,
                                   .around = 42});
}

const Sheet kHeadSheet("figures_heads", [] { return contactSheet(everyHead(0)); });
// At 165 degrees the figures stop 15 short of a full back view, which leaves a little of one side
// in sight.
const Sheet kBackSheet("figures_backs", [] { return contactSheet(everyHead(165), {.above = 25}); });

const Sheet kOutfitSheet("figures_outfits", [] {
    std::vector<Exhibit> exhibits;
    // Outfits start from 0, to show the figure with none. Hair and hats start from 1, as their own
    // 0 would repeat that picture.
    for (int i = 0; i < kCountOf<Outfit>; ++i)
        exhibits.push_back(standing(kOutfits[i], {.outfit = numbered<Outfit>(i)}));
    for (int i = 1; i < kCountOf<Hair>; ++i) exhibits.push_back(standing(kHairs[i], {.hair = numbered<Hair>(i)}));
    for (int i = 1; i < kCountOf<Hat>; ++i) exhibits.push_back(standing(kHats[i], {.hat = numbered<Hat>(i)}));
    // Five mixtures, to show the parts worn together. For i = 1 they are a bear with outfit 3,
    // Hero, hair 2, Quiff, and hat 2, Cap. For i = 5 the outfit is 2 * 5 + 1 = 11, the last one,
    // so the loop cannot go further without passing the end of the outfits.
    for (int i = 1; i <= 5; ++i) {
        exhibits.push_back(standing("", {numbered<Head>(i), kFurColours[i], numbered<Outfit>(2 * i + 1),
                                         numbered<Hair>(i + 1), numbered<Hat>(i + 1)}));
    }
    // Twelve outfits, seven kinds of hair, eight hats and five mixtures make 32 pictures, four
    // full rows of eight.
    return contactSheet(exhibits, {.columns = 8, .cellWidth = 210, .cellHeight = 300});
});

const Sheet kBossSheet("figures_bosses", [] {
    std::vector<Exhibit> exhibits;
    const std::tuple<SharedClip, float, float> views[] = {
        {clips::idle(), 0.2f, 0}, {clips::roar(), 0.4f, 35}, {clips::walk(), 0, 140}};
    // The view is the outer loop, so the whole row of bosses comes in one pose before the next
    // pose begins.
    for (const auto& view : views) {
        for (int i = 0; i < kCountOf<Boss>; ++i) {
            exhibits.push_back({kBosses[i], [=](Object& root) {
                                    const auto& [clip, phase, yaw] = view;
                                    freeze(boss(root, numbered<Boss>(i), {.turn = {0, yaw, 0}}), clip, phase);
                                }});
        }
    }
    return contactSheet(exhibits, {.cellWidth = 290, .cellHeight = 350, .span = 5.7f, .centre = 2.2f});
});

/// Each version of one figure at the same size, with its triangles.
const Sheet kDetailSheet("figures_details", [] {
    std::vector<Exhibit> exhibits;
    for (int head : {0, 1}) {
        // Made only for its meshes to be read, and hidden at once. It is placed in the current
        // world and not under an exhibit's root, because the captions need the triangle counts
        // before any exhibit is drawn.
        Object& sample = figure(World::current().root(), lookOf(head)).object();
        sample.setActive(false);
        for (int detail = 0; detail < kDetailCount; ++detail) {
            // One detail of the sample becomes a mesh of its own, so the count in the caption and
            // the figure in the picture come from the same version.
            const MeshPtr version = Mesh::from(sample.get<MeshRenderer>()->mesh->data(static_cast<Detail>(detail)));
            exhibits.push_back({std::to_string(version->data().triangleCount()), [=](Object& root) {
                                    Figure& shown = figure(root, lookOf(head));
                                    // The figure is built as usual and then given the chosen mesh
                                    // in place of its own.
                                    shown.renderer().mesh = version;
                                    freeze(shown, clips::wave());
                                }});
        }
    }
    // One column for each detail puts the versions of one head in one row, with the second head
    // below.
    return contactSheet(exhibits, {.columns = kDetailCount, .cellWidth = 380, .cellHeight = 480, .span = 2.6f});
});

const Sheet kExtrasSheet("figures_extras", [] {
    const MeshPtr sword = model("foam sword", [](Model& m) {
        m.capsule({0, -0.1f, 0}, {0, 0.7f, 0}, 0.06f, palette::sky);
        m.torus(0.1f, 0.04f, palette::sun).at(0, 0.14f, 0);
    });
    std::vector<Exhibit> exhibits{{"Marker", [](Object& root) { playerFigure(root); }},
                                  {"Hand", [=](Object& root) {
                                       Figure& holder = figure(root, lookOf(2));
                                       // Hung on the hand, so the sword goes where the aiming pose
                                       // takes it.
                                       place(holder.hand(), "Sword", sword);
                                       freeze(holder, clips::aim());
                                   }}};
    for (float seconds : {0.08f, 0.25f, 0.5f, 1.2f}) {
        exhibits.push_back({"Burst",
                            [](Object& root) {
                                Figure& whole = figure(root, lookOf(1));
                                // The burst is made from the figure while it is still active;
                                // hiding it first would hand over a figure already switched off.
                                burst(whole, root);
                                whole.object().setActive(false);
                            },
                            seconds});
    }
    for (float seconds : {0.1f, 0.3f, 0.5f, 0.8f, 1.4f, 4.0f}) {
        exhibits.push_back({"Ragdoll",
                            [](Object& root) {
                                // One unit thick with its centre at -0.5, so the top of the box
                                // lies at height 0, where the figure stands.
                                root.add<BoxCollider>({.size = {20, 1, 20}, .centre = {0, -0.5f, 0}});
                                const Ref<Ragdoll> ragdoll = shell::addRagdoll(figure(root, lookOf(8)));
                                // The figure goes limp 0.05 seconds in, so the picture at 0.1
                                // shows it just after that and the one at 4.0 long after. The
                                // handle is captured by value, as the local one is gone by then.
                                ragdoll->after(0.05f, [ragdoll] { ragdoll->goLimp({0, 3, -1}); });
                            },
                            seconds});
    }
    return contactSheet(exhibits, {.span = 4.2f, .centre = 1.2f, .around = 35, .above = 20});
});

/// Adds a sandy floor and a camera that looks along +z.
void setStage(Object& root, const Pose& eye, float fieldOfView) {
    // The pose is the camera's, so a scene decides how far off and how steeply it is seen.
    root.addChild("Camera", eye).add<Camera>({.fieldOfView = fieldOfView});
    addFloor(root);
}

const Sheet kCastSheet("figures_cast", [] {
    const auto scene = [](Object& root) {
        setStage(root, {.at = {0, 3.6f, -11}, .turn = {8.2f, 0, 0}}, 24);
        const std::tuple<Look, SharedClip, float> cast[] = {
            {{Head::Cat, palette::sky, Outfit::Sailor}, clips::wave(), 0.1f},
            {{Head::Chick, palette::sun, Outfit::Dungarees}, clips::run(), 0.39f},
            {{Head::Pig, palette::pink, Outfit::Tutu, Hair::None, Hat::Crown}, clips::pose(2), 0},
            {{}, clips::cheer(), 0.24f},
            {{Head::Bear, kFurColours[9], Outfit::Hero}, clips::pose(3), 0},
            {{Head::Frog, palette::grass, Outfit::Tuxedo, Hair::None, Hat::TopHat}, clips::sing(), 0.64f},
            {{Head::Fox, palette::orange, Outfit::Jumper}, clips::idle(), 0.2f},
        };
        // Seven figures 1.45 apart run from -4.35 to 4.35, which centres the row on 0. Adding to
        // the cast means moving this start by half a step for each.
        float x = -4.35f;
        for (const auto& [look, clip, phase] : cast) {
            // The turn follows the place in the row: 180 degrees in the middle, 158.25 at the left
            // end of the range and 201.75 at the right.
            freeze(figure(root, look, {.at = {x, 0, 0}, .turn = {0, 180 + 5 * x, 0}}), clip, phase);
            x += 1.45f;
        }
        for (int i = 0; i < kCountOf<Boss>; ++i) {
            freeze(boss(root, numbered<Boss>(i), {.at = {3.7f * i - 9.25f, 0, 13}, .turn = {0, 180, 0}}), clips::idle(),
                   0.2f);
        }
    };
    return photograph(scene, 1500, 660);
});

/// Fifty runners as a game shows them, on both tiers.
const Sheet kCrowdSheet("figures_crowd", [] {
    const auto scene = [](Object& root) {
        setStage(root, {.at = {0, 7, -8}, .turn = {27, 0, 0}}, 60);
        // The run is filed under the name "Idle", and no call to play is made here, unlike in
        // freeze. The animator's speed is left alone too.
        playerFigure(root).animator().addState("Idle", clips::run());
        RandomStream scatter;
        // Seven rows of seven, which with the player's figure make fifty. Columns are 1.5 apart,
        // from -4.5 to 4.5 before the scatter, and rows 2.4 apart, from z = 2 to 16.4.
        for (int i = 0; i < 49; ++i) {
            const Vec3 place(1.5f * (i % 7 - 3) + scatter.range(-0.3f, 0.3f), 0, 2 + 2.4f * (i / 7) + scatter.value());
            // Every third runner, from number 0, is turned by 180 degrees, so the crowd is seen
            // from both sides.
            figure(root, Look::crowd(i), {.at = place, .turn = {0, i % 3 ? 0 : 180, 0}})
                .animator()
                .addState("Idle", clips::run());
        }
    };
    // The same function is photographed twice at the same size and age, so the tier is the one
    // setting that differs between the halves.
    return tile({photograph(scene, 540, 960, 0, Tier::High), photograph(scene, 540, 960, 0, Tier::Low)}, 2);
});

// Fourteen clips of six frames fill seven rows. The lists of clips are kept by hand, so a new clip
// or variant appears only once it is added to one of them.
const Sheet kMovingSheet("clips_moving", [] {
    using namespace clips;
    return keyFrames({idle(0), idle(1), idle(2), idle(3), walk(), run(), sneak(), carry(), jump(), fall(), land(),
                      roll(), pull(), cower()});
});
// Thirteen clips make 78 pictures, so the last row is half full.
const Sheet kFightingSheet("clips_fighting", [] {
    using namespace clips;
    return keyFrames({toss(), punch(0), punch(1), kick(), slash(), slam(), bite(), aim(), shoot(), hit(), roar(),
                      death(0), death(1)});
});
const Sheet kShowingSheet("clips_showing", [] {
    using namespace clips;
    return keyFrames({dance(0), dance(1), dance(2), dance(3), pose(0), pose(1), pose(2), pose(3), cheer(), sing(),
                      wave(), laugh(), sad()});
});

}  // namespace
}  // namespace funfair::gallery
