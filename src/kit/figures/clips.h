#pragma once

#include "engine/animation/clip.h"

/// The clips that every figure and boss can play. Each is made at first use. They all stay on the spot. Where there is
/// a choice, any number will do: they wrap round.
namespace funfair::kit::clips {

using engine::SharedClip;

inline constexpr int kVariants = 4;

// Loops. Those that travel have the mark "step" at each footfall.
/// Breathing, looking about, tapping a foot, stretching.
SharedClip idle(int variant = 0);
SharedClip walk();
SharedClip run();
SharedClip sneak();
/// A run with something held up in front.
SharedClip carry();
/// A run that stands tall, leaning in a little with the head up: a big figure coming for someone, where the run's
/// forward lean on a boss's large head, seen from above, read as crawling or lying on the floor.
SharedClip charge();
/// Flailing in the air.
SharedClip fall();
/// Holding the right hand out level, ready for `shoot`.
SharedClip aim();
/// Heaving on a rope.
SharedClip pull();
SharedClip cower();

// Played once, ending ready to stand. The attacks have the mark "impact", where they land, let go or fire.
/// Ends in the air, ready for `fall` or `land`. The game does the rising.
SharedClip jump();
SharedClip land();
SharedClip roll();
SharedClip toss();
/// Right, then left.
SharedClip punch(int variant = 0);
SharedClip kick();
/// A swipe with whatever the right hand holds.
SharedClip slash();
/// Both fists brought down on the floor.
SharedClip slam();
SharedClip bite();
/// Begins and ends as `aim`.
SharedClip shoot();
SharedClip hit();
SharedClip roar();
/// Knocked flat on its back, or a dizzy spin onto its face. It stays down; the mark "impact" is where it lands.
SharedClip death(int variant = 0);

// Loops for an audience.
SharedClip dance(int variant = 0);
/// A held attitude: a star, a strongman, a dancer on one leg, a pointing hero.
SharedClip pose(int variant = 0);
SharedClip cheer();
SharedClip sing();
SharedClip wave();
SharedClip laugh();
SharedClip sad();

}  // namespace funfair::kit::clips
