/*
 * Builds the road's hazards from their plans, with addHazard as the entry that picks a builder by
 * kind. The builders share a few parts: `deadly` makes the volume that kills, strikeZone paints
 * the warning on the road, and stripedBar, spikeBed, gantry and floorButton supply looks and
 * triggers. Volume and look are separate objects, the look usually hung below the volume, so a
 * change of size has to be made in both. The crowd runs towards smaller z, so a larger z in a
 * module is reached first.
 */
#include "games/crowd/crowd_runner/hazards.h"

#include "engine/physics/collider.h"
#include "games/crowd/crowd_runner/content/hazard_parts.h"
#include "games/crowd/crowd_runner/content/parts.h"
#include "games/crowd/crowd_runner/road_triggers.h"
#include "kit/effects/effects.h"
#include "kit/mesh/model.h"

namespace funfair::crowd_runner {

// The volume is centred on the part's origin, so a part that stands on the road must be placed at
// half its height. It has no look of its own; callers hang one below the returned object.
Object& deadly(Object& parent, std::string name, Vec3 size, const Pose& pose) {
    Object& part = parent.addChild(std::move(name), pose);
    part.setLayer(kRoadLayer);
    part.add<ObstacleCollider>();
    part.add<BoxCollider>({.size = size, .trigger = true});
    return part;
}

// The length is part of the model's name, so bars of different lengths don't share one. Six
// stripes always fill it: at length 7 they are about 1.17 wide with centres from -2.92 to 2.92,
// red at the left end and white at the right.
MeshPtr stripedBar(float length) {
    return kit::model(fmt::format("crowd_runner/bar{}", length), [length](kit::Model& m) {
        constexpr int kStripes = 6;
        const float each = length / kStripes;
        for (int i = 0; i < kStripes; ++i) {
            m.box({each, 0.5f, 0.5f}, i % 2 == 0 ? kHurtRed : kHurtWhite)
                .at(-length / 2 + each * (static_cast<float>(i) + 0.5f), 0, 0);
        }
    });
}

void strikeZone(Object& module, Vec3 centre, Vec2 size) {
    const MeshPtr bands = kit::model(fmt::format("crowd_runner/strike{}x{}", size.x, size.y), [size](kit::Model& m) {
        // Aims at bands of about 0.8, stretched to fill the width, and never makes fewer than two,
        // so that both colours show. A width of 9.6 gives 12 bands of 0.8; a width of 2 gives 2
        // bands of 1.
        const int count = std::max(2, static_cast<int>(size.x / 0.8f));
        const float each = size.x / static_cast<float>(count);
        for (int i = 0; i < count; ++i) {
            m.box({each, 0.04f, size.y}, i % 2 == 0 ? kHurtRed : kHurtWhite)
                .at(-size.x / 2 + each * (static_cast<float>(i) + 0.5f), 0, 0);
        }
    });
    // The bands are 0.04 thick, so this lift puts their underside 0.01 above `centre`, where they
    // don't flicker against the road.
    kit::place(module, "StrikeZone", bands, {.at = centre + Vec3(0, 0.03f, 0)});
}

MeshPtr spikeBed(Vec2 size) {
    return kit::model(fmt::format("crowd_runner/spikes{}x{}", size.x, size.y), [size](kit::Model& m) {
        m.box({size.x, 0.3f, size.y}, kHurtRed).at(0, 0.15f, 0);
        // Cones stand one apart, half a unit in from the edge, so whole-number sizes are filled
        // evenly: 7 by 3 gives 21 cones and 4 by 4 gives 16.
        for (float x = -size.x / 2 + 0.5f; x < size.x / 2; x += 1) {
            for (float z = -size.y / 2 + 0.5f; z < size.y / 2; z += 1) m.cone(0.3f, 1.1f, kHurtWhite).at(x, 0.3f, z);
        }
    });
}

TriggerButton& floorButton(Object& module, Vec3 at, float across, std::vector<Ref<TriggeredObstacle>> traps) {
    // The plate stays at x 0, and at.x is applied to the cap and, for a narrow band, to the
    // volume. With at.x 3, a band as wide as the road is centred on 0 while the cap is seen at 3;
    // a narrower one is centred on 3 as well.
    Object& plate = module.addChild("Button", {.at = {0, at.y, at.z}});
    plate.setLayer(kRoadLayer);
    auto& button = plate.add<TriggerButton>();
    button.trapElements = std::move(traps);
    auto& press = plate.add<ButtonPlate>();
    press.button = button;
    plate.add<BoxCollider>(
        {.size = {across, 2, 1}, .centre = {across >= kRoadWidth ? 0 : at.x, 1, 0}, .trigger = true});
    press.cap = kit::place(plate, "Cap",
                           kit::model("crowd_runner/button",
                                      [](kit::Model& m) {
                                          m.cylinder(1.1f, 0.3f, palette::sun);
                                          m.cylinder(0.8f, 0.5f, kHurtRed).at(0, 0.2f, 0);
                                      }),
                           {.at = {at.x, 0, 0}});
    return button;
}

// The beam's underside is exactly at `height`: it is 0.4 thick and centred 0.2 above that, which
// also makes its top level with the posts. At 17.6 long it ends 0.2 beyond the posts' centres.
void gantry(Object& site, float height) {
    for (const float side : {-1.0f, 1.0f}) {
        kit::place(site, "Post",
                   kit::model(fmt::format("crowd_runner/post{}", height),
                              [height](kit::Model& m) { m.cylinder(0.25f, height + 0.4f, kFrame); }),
                   {.at = {side * 8.6f, 0, 0}});
    }
    kit::place(site, "Beam",
               kit::model("crowd_runner/beam",
                          [](kit::Model& m) {
                              m.box({17.6f, 0.4f, 0.4f}, kFrame);
                          }),
               {.at = {0, height + 0.2f, 0}});
}

namespace {

void addAxe(Object& module, const HazardPlan& plan) {
    constexpr float kTop = 8;
    Object& site = module.addChild("Axe", {.at = {plan.x, 0, plan.z}});
    gantry(site, kTop);
    Object& pivot = site.addChild("Pivot", {.at = {0, kTop, 0}});
    pivot.add<SwingingAxe>();
    kit::place(pivot, "Arm",
               kit::model("crowd_runner/arm", [](kit::Model& m) { m.cylinder(0.12f, 6, kFrame).at(0, -6, 0); }));
    // The arm ends 6 below the pivot, where the blade's top begins. Hanging straight down, the
    // blade spans 0.4 to 2 above the road, low enough to hit a runner.
    Object& blade = deadly(pivot, "Blade", {2.4f, 1.6f, 0.6f}, {.at = {0, -6.8f, 0}});
    // The stretch of its swing where the blade comes down lower than a runner's head.
    strikeZone(module, {plan.x, 0, plan.z}, {9.6f, 1.2f});
    kit::place(blade, "Look", kit::model("crowd_runner/blade", [](kit::Model& m) {
                   m.box({2.4f, 1.6f, 0.3f}, kHurtRed);
                   m.box({2.5f, 0.35f, 0.35f}, kHurtWhite).at(0, -0.7f, 0);
               }));
}

void addHammer(Object& module, const HazardPlan& plan) {
    // It stands at the road's left edge and slams across it.
    constexpr float kLength = 7;
    // plan.x isn't used, since the hammer has its fixed place at the edge. Head and handle hang
    // below the pivot, so turning it from 45 degrees to 0 brings them down flat.
    Object& pivot = module.addChild("Hammer", {.at = {-8.2f, 0.8f, plan.z}, .turn = {0, 0, 45}});
    pivot.add<SlamHammer>();
    kit::place(pivot, "Handle", kit::model("crowd_runner/handle", [](kit::Model& m) {
                   m.box({kLength, 0.35f, 0.35f}, kFrame).at(kLength / 2, 0, 0);
               }));
    Object& head = deadly(pivot, "Head", {1.6f, 1.8f, 2.2f}, {.at = {kLength, 0, 0}});
    // Where the head lands, as the hammer lies flat.
    strikeZone(module, {-8.2f + kLength, 0, plan.z}, {2.4f, 2.6f});
    kit::place(head, "Look", kit::model("crowd_runner/hammerhead", [](kit::Model& m) {
                   m.box({1.6f, 1.6f, 2.2f}, kHurtRed);
                   m.box({1.7f, 0.4f, 2.3f}, kHurtWhite);
               }));
}

void addSpinner(Object& module, const HazardPlan& plan) {
    Object& hub = module.addChild("Spinner", {.at = {plan.x, 0, plan.z}});
    kit::place(hub, "Hub", kit::model("crowd_runner/hub", [](kit::Model& m) { m.cylinder(0.5f, 1.2f, kFrame); }));
    // The bar is an object apart from the hub, so that it turns while the hub stands still. Its
    // arm reaches 3.5 to either side and is 0.45 to 0.95 above the road, within a runner's height.
    Object& bar = hub.addChild("Bar", {.at = {0, 0.7f, 0}});
    bar.add<SelfSpinner>().timePerRound = 2.5f;
    Object& part = deadly(bar, "Arm", {7, 0.5f, 0.5f});
    kit::place(part, "Look", stripedBar(7));
}

void addSpikePit(Object& module, const HazardPlan& plan) {
    Object& pit = deadly(module, "SpikePit", {4, 1.2f, 4}, {.at = {plan.x, 0, plan.z}});
    pit.add<SlidingSpikePit>().movingTime = 1.6f;
    kit::place(pit, "Look", spikeBed({4, 4}));
}

void addSlider(Object& module, const HazardPlan& plan) {
    // At y 0.8 the volume of 1.6 stands on the road. The striped bar in it is only 0.5 thick, so
    // the volume reaches above and below what is seen.
    Object& slider = deadly(module, "Slider", {4, 1.6f, 1}, {.at = {plan.x, 0.8f, plan.z}});
    auto& move = slider.add<SideMover>();
    move.movingRange = 8;
    move.movingTime = 1.4f;
    kit::place(slider, "Look", stripedBar(4));
}

// Returns the spikes so that a caller can tie them to a button. With `stabbing` true they work by
// themselves; addButtonSpikes passes false and leaves it to the button to set them off.
StabbingSpikes& addSpikes(Object& module, const HazardPlan& plan, bool stabbing) {
    constexpr Vec2 kBed{7, 3};
    Object& site = module.addChild("Spikes", {.at = {plan.x, 0, plan.z}});
    kit::place(site, "Holes",
               kit::model("crowd_runner/holes",
                          [kBed](kit::Model& m) {
                              m.box({kBed.x + 0.4f, 0.04f, kBed.y + 0.4f}, Colour::hex(0x3a3440), 0);
                          }),
               {.at = {0, 0.01f, 0}});
    // The bed starts sunk: its volume spans -3 to -1.8, so it can't touch a runner until the bed
    // rises. The plate with the holes belongs to the site and stays on the road.
    Object& bed = deadly(site, "Bed", {kBed.x, 1.2f, kBed.y}, {.at = {0, -2.4f, 0}});
    kit::place(bed, "Look", spikeBed(kBed));
    auto& spikes = bed.add<StabbingSpikes>();
    spikes.stabbing = stabbing;
    return spikes;
}

void addButtonSpikes(Object& module, const HazardPlan& plan) {
    constexpr float kButtonAhead = 14;
    StabbingSpikes& spikes = addSpikes(module, plan, false);
    // The button lies 14 nearer to the oncoming crowd than the spikes, so it is passed first. Its
    // band spans the road, so a runner can't get by it at the side.
    floorButton(module, {plan.x, 0, plan.z + kButtonAhead}, kRoadWidth, {spikes});
}

void addJumpPad(Object& module, const HazardPlan& plan) {
    Object& pad = module.addChild("JumpPad", {.at = {plan.x, 0, plan.z}});
    pad.setLayer(kRoadLayer);
    pad.add<JumperTrigger>();
    pad.add<BoxCollider>({.size = {6, 1, 1.5f}, .centre = {0, 0.5f, 0}, .trigger = true});
    kit::place(pad, "Look", kit::model("crowd_runner/pad", [](kit::Model& m) {
                   m.box({6, 0.2f, 1.5f}, palette::sun).at(0, 0.1f, 0);
                   for (const float x : {-2.0f, 0.0f, 2.0f})
                       m.cone(0.4f, 0.3f, palette::leaf).at(x, 0.2f, 0).turned(-90, 0, 0);
               }));
}

void addBridge(Object& module, const HazardPlan& plan) {
    constexpr float kGap = 6;
    constexpr float kAhead = 12;
    Object& site = module.addChild("Bridge", {.at = {0, 0, plan.z}});
    kit::place(site, "Gap",
               kit::model("crowd_runner/gap",
                          [kGap](kit::Model& m) {
                              m.box({kRoadWidth, 0.04f, kGap}, Colour::hex(0x2a3550), 0);
                              m.box({kRoadWidth, 0.06f, 0.3f}, kHurtWhite, 0).at(0, 0, kGap / 2);
                              m.box({kRoadWidth, 0.06f, 0.3f}, kHurtWhite, 0).at(0, 0, -kGap / 2);
                          }),
               {.at = {0, 0.02f, 0}});
    // Half the gap long, so that two of them close it. One mesh serves both halves.
    const MeshPtr plank = kit::model("crowd_runner/plank", [kGap](kit::Model& m) {
        m.box({kRoadWidth - 0.4f, 0.2f, kGap / 2}, palette::wood);
    });
    // The halves have their origins at the gap's outer edges, z 3 and -3, and their planks reach
    // inwards from there, covering 3 to 0 and 0 to -3. Turning one about its origin thus swings it
    // like a hinged flap.
    Object& near = site.addChild("Bridge1", {.at = {0, 0.1f, kGap / 2}});
    kit::place(near, "Plank", plank, {.at = {0, 0, -kGap / 4}});
    Object& far = site.addChild("Bridge2", {.at = {0, 0.1f, -kGap / 2}});
    kit::place(far, "Plank", plank, {.at = {0, 0, kGap / 4}});

    Object& death = site.addChild("TriggerDeath");
    death.setLayer(kRoadLayer);
    // Shorter than the gap by 0.3 at either end, so a runner at the very edge isn't counted as
    // fallen.
    death.add<BoxCollider>({.size = {kRoadWidth, 3, kGap - 0.6f}, .centre = {0, 1.5f, 0}, .trigger = true});
    death.add<TriggerDeath>().endPosition = site.addChild("PosEnd", {.at = {0, -12, 0}});

    // Lies 12 ahead of the gap on the crowd's way and spans the road, so the crowd meets it first
    // wherever it runs. The post and button seen at plan.x only mark it, and carry no volume.
    Object& volume = site.addChild("Lowers", {.at = {0, 0, kAhead}});
    volume.setLayer(kRoadLayer);
    volume.add<BoxCollider>({.size = {kRoadWidth, 2, 1}, .centre = {0, 1, 0}, .trigger = true});
    auto& bridge = volume.add<TriggerBridge>();
    bridge.Bridge1 = near;
    bridge.Bridge2 = far;
    bridge.TriggerDeath = death;
    Object& post = site.addChild("Post", {.at = {plan.x, 0, kAhead}});
    Object& button = kit::place(post, "Button", kit::model("crowd_runner/bridgebutton", [](kit::Model& m) {
                                    m.cylinder(0.9f, 0.5f, palette::white);
                                }));
    kit::place(post, "Base",
               kit::model("crowd_runner/bridgebase", [](kit::Model& m) { m.cylinder(1.2f, 0.2f, kFrame); }));
    bridge.upBridgeButton = button.get<MeshRenderer>();
}

void addTnt(Object& module, const HazardPlan& plan) {
    // The pad is pressed by the crowd's front; the crates land where the rest of it is still running.
    constexpr float kPad = 3;
    Object& pad = module.addChild("TrapTNT", {.at = {plan.x, 0, plan.z}});
    pad.setLayer(kRoadLayer);
    pad.add<BoxCollider>({.size = {kPad, 1, kPad}, .centre = {0, 0.5f, 0}, .trigger = true});
    auto& trap = pad.add<TrapTNT>();
    Object& button = kit::place(pad, "Button", kit::model("crowd_runner/tntpad", [kPad](kit::Model& m) {
                                    m.box({kPad, 0.2f, kPad}, palette::white).at(0, 0.1f, 0);
                                }));
    trap.upBridgeButton = button.get<MeshRenderer>();
    const MeshPtr crate = kit::model("crowd_runner/tnt", [](kit::Model& m) {
        m.box({1.6f, 1.2f, 1.6f}, kHurtRed);
        m.box({1.7f, 0.3f, 1.7f}, kHurtWhite);
    });
    // Crate and effect i belong together, and both arrays are filled by the same index. The crates
    // hang below the pad at x -1.2 and 1.2, so they follow plan.x along with it.
    for (int i = 0; i < 2; ++i) {
        const float side = i == 0 ? -1.0f : 1.0f;
        Object& box = deadly(pad, "Crate", {1.6f, 1.2f, 1.6f}, {.at = {side * 1.2f, 0.5f, -5}});
        kit::place(box, "Look", crate);
        trap.colliderAttack[i] = box;
        trap.fx[i] = kit::effect(box, kit::effects::explosion, {.at = {0, 0.5f, 0}});
    }
}

}  // namespace

void addHazard(Object& module, const HazardPlan& plan) {
    switch (plan.kind) {
        case HazardPlan::Axe: return addAxe(module, plan);
        case HazardPlan::Hammer: return addHammer(module, plan);
        case HazardPlan::Spinner: return addSpinner(module, plan);
        case HazardPlan::SpikePit: return addSpikePit(module, plan);
        case HazardPlan::Slider: return addSlider(module, plan);
        // addSpikes returns a reference, which a void function can't pass on with `return`, hence
        // the separate statement.
        case HazardPlan::Spikes: addSpikes(module, plan, true); return;
        case HazardPlan::ButtonSpikes: return addButtonSpikes(module, plan);
        case HazardPlan::JumpPad: return addJumpPad(module, plan);
        case HazardPlan::Bridge: return addBridge(module, plan);
        case HazardPlan::Tnt: return addTnt(module, plan);
        case HazardPlan::Ramps: return addRamps(module, plan);
        case HazardPlan::Lava: return addLava(module, plan);
        case HazardPlan::Ball: return addRollingBall(module, plan);
        case HazardPlan::Leap: return addLeap(module, plan);
        // Takes the remaining kinds. A new kind without a case of its own also ends up in
        // addObstacle, and because of this default the compiler won't point out the missing case.
        default: return addObstacle(module, plan);
    }
}

}  // namespace funfair::crowd_runner
