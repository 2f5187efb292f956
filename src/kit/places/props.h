#pragma once

#include "kit/places/prop.h"

/// The kit's props. docs/kit/places.md has a picture of them.
namespace funfair::kit::props {

// Growing and lying about.
extern const Prop tree, fruitTree, poplar, pine, palm, bush, flowers, tuft, toadstool, rock, pumpkin, snowman, cloud;

// About the fair.
extern const Prop tent, booth, cart, stand, lampPost, flagPole, balloon, balloons, bench, signpost, hayBale, barrel,
    crate, podium, cone, target, fountain, parasol, lollipop, cupcake;

// For the skyline. The wheel and the carousel turn.
extern const Prop bigWheel, carousel, bigTop, helterSkelter, hotAirBalloon;

// To be won.
extern const Prop coin, star, heart, gem, key, trophy, chest, present;

}  // namespace funfair::kit::props
