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

// Toys.
extern const Prop block, blockTower, ball, duck, drum, skittle, ringStack, spinningTop, dice, train, car, boat, rocket,
    teddy, cushion, books, bucket, swimRing, bomb, cannon;

// For the hand or for flight: the origin is the grip or the middle, and they point along +z.
extern const Prop corkGun, blaster, foamKnife, foamSword, mallet, cork, dart;

// Furniture. The window and the picture hang with their backs at z = 0.
extern const Prop table, chair, sofa, armchair, bed, wardrobe, drawers, bookcase, lamp, pottedPlant, toyBox, television,
    fridge, cooker, bath, pool, trampoline, door, doorFrame, window, picture;

// To be won.
extern const Prop coin, star, heart, gem, key, trophy, chest, present;

}  // namespace funfair::kit::props
