/*
 * Draws three sheets of effects: short bursts caught at three ages, lasting streams and trails
 * caught at one age, and whole celebrations. The first two gather Exhibits, each a caption, a
 * function that fills an empty root and the age of the picture in seconds, and hand them to
 * contactSheet with a shared Layout. The third photographs whole scenes itself and tiles the
 * pictures.
 */
#include "engine/render/camera.h"
#include "gallery/sheet.h"
#include "kit/effects/effects.h"
#include "kit/figures/figure.h"
#include "kit/places/places.h"
#include "kit/widgets/widgets.h"

namespace funfair::gallery {
namespace {

using namespace kit;

// One effect with the height and scale that suit it. What a list leaves out is 1, so `{&dust,
// 0.1f}` lowers the effect and keeps its scale. Only the first entry of a list has to spell out
// the type, which the loop deduces from it.
struct Showing {
    const Effect* kind;
    float height = 1;
    float scale = 1;
};

// Nine columns hold three effects at three ages each, so the fifteen bursts fill five rows.
const Layout kCells{
    .columns = 9, .cellWidth = 190, .cellHeight = 200, .span = 4.6f, .centre = 1.2f, .around = 60, .above = 24};

/// A floor that white puffs show against.
void addLawn(Object& root) {
    kit::floor(root, {.at = {0, 0.01f, 0}, .size = Vec2(60), .pattern = Pattern::Checks, .colour = palette::leaf});
}

const Sheet kBursts("effects_bursts", [] {
    using namespace effects;
    std::vector<Exhibit> exhibits;
    for (const Showing& one : {Showing{&stars},
                               {&hit},
                               {&dust, 0.1f},
                               {&smoke},
                               {&explosion, 0.3f, 0.7f},
                               {&splash, 0.1f},
                               {&sparkle},
                               {&coinBurst, 0.3f},
                               {&hearts},
                               {&levelUp, 0.1f},
                               {&effects::confetti, 0, 0.7f},
                               {&firework, 1.6f, 0.6f},
                               {&muzzlePuff},
                               {&shatter},
                               {&smokeCloud}}) {
        // The ages are the inner loop, which puts the three pictures of one effect side by side.
        for (float age : {0.07f, 0.22f, 0.5f}) {
            exhibits.push_back(
                {std::string(one.kind->name),
                 [one](Object& root) {
                     addLawn(root);
                     // `one` is captured by value, because the list it comes from is gone by the
                     // time contactSheet gets the exhibits.
                     effect(root, *one.kind, {.at = {0, one.height, 0}, .scale = one.scale, .playOnEnable = true});
                 },
                 age});
        }
    }
    return contactSheet(exhibits, kCells);
});

const Sheet kStreams("effects_streams", [] {
    using namespace effects;
    // Both the age of the pictures and the length of the runner's move below; the two must stay
    // equal.
    constexpr float kSeconds = 1.5f;
    std::vector<Exhibit> exhibits;
    for (const Showing& one : {Showing{&twinkle},
                               {&dizzy},
                               {&steam, 0},
                               {&fire, 0.2f},
                               {&flameJet, 1, 0.6f},
                               {&confettiRain, 3, 0.5f},
                               {&snowfall, 2, 0.5f}}) {
        exhibits.push_back(
            {std::string(one.kind->name),
             [one](Object& root) {
                 addLawn(root);
                 effect(root, *one.kind, {.at = {0, one.height, 0}, .scale = one.scale, .playOnEnable = true});
             },
             kSeconds});
    }
    // Trails need something that moves. The scale of a Showing is not used in this loop, so
    // setting one here would change nothing.
    for (const Showing& one : {Showing{&speedTrail}, {&dustTrail, 0.1f}, {&shotTrail}}) {
        exhibits.push_back({std::string(one.kind->name),
                            [one](Object& root) {
                                addLawn(root);
                                Object& runner = root.addChild("Runner", {.at = {0, 0, -9}});
                                figure(runner);
                                // Added to the runner and not to the root, so that the effect
                                // travels with it.
                                effect(runner, *one.kind, {.at = {0, one.height, 0}, .playOnEnable = true});
                                // A linear move keeps the speed even along the trail, and it ends
                                // just as the picture is taken.
                                tween::move(runner, {0, 0, 1}, kSeconds).ease(Ease::Linear);
                            },
                            kSeconds});
    }
    exhibits.push_back({"Shield",
                        [](Object& root) {
                            addLawn(root);
                            figure(root);
                            shield(root).setActive(true);
                        },
                        kSeconds});
    // A copy, since `kCells` also serves the bursts. Seven streams, three trails and the shield
    // make eleven pictures, in rows of six and five.
    Layout layout = kCells;
    layout.columns = 6;
    return contactSheet(exhibits, layout);
});

const Sheet kCelebrations("effects_celebrations", [] {
    const auto party = [](Object& root, bool overInterface) {
        fairground(root, {.mood = overInterface ? Mood::Day : Mood::Night});
        root.addChild("Camera", {.at = {0, 5, -15}}).add<Camera>();
        // The cast to void drops the result of fireworks, so that both returns of the lambda have
        // the same type. Nothing below runs for the night scene, which therefore has no canvas.
        if (!overInterface) return void(fireworks(root, {0, 18, 20}));
        auto& canvas = ui::canvas(root, "Canvas");
        dimmer(canvas);
        screenFireworks(canvas);
        screenConfetti(canvas);
        screenStars(canvas);
    };
    std::vector<Image> pictures;
    for (float age : {0.3f, 1.0f, 2.4f})
        pictures.push_back(photograph([&](Object& root) { party(root, true); }, 360, 640, age));
    pictures.push_back(photograph([&](Object& root) { party(root, false); }, 360, 640, 1.9f));
    // Three ages by day and one night picture make a single row of four.
    return tile(pictures, 4);
});

}  // namespace
}  // namespace funfair::gallery
