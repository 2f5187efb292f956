/*
 * Makes a box with a particle system set to throw 110 tumbling papers in one burst, on unscaled
 * time.
 */
#include "kit/widgets/confetti.h"

#include "kit/palette.h"

namespace funfair::kit {

ParticleSystem& confetti(ui::Parent parent, const ui::Place& place) {
    // Papers keep their full size for four fifths of their life, then shrink to nothing: one that
    // lives 2 seconds starts shrinking at 1.6.
    return ui::box(parent, "Confetti", place)
        .object()
        .add<ParticleSystem>(
            {.facing = ParticleFacing::Tumbling,
             .burst = 110,
             .spread = 75,
             .speed = {700, 2600},
             .gravity = 1300,
             .drag = 2.4f,
             .sway = 30,
             .life = {1.8f, 2.8f},
             .size = {22, 36},
             .stretch = {1, 0.6f, 1},
             .spin = {200, 600},
             .colours = {palette::coral, palette::sun, palette::grass, palette::sky, palette::pink, palette::white},
             .sizeOverLife = {{0.8f, 1}, {1, 0}},
             .unscaledTime = true});
}

}  // namespace funfair::kit
