#pragma once

// Everything for effects; see docs/kit/effects.md.

#include "kit/effects/celebration.h"
#include "kit/effects/effect.h"
#include "kit/effects/shield.h"

namespace funfair::kit::effects {

// These play once.
/// Stars and stuffing, for a knock-out; and a smaller smack.
extern const Effect stars, hit;
/// A ring of dust on the ground; a cloud that hides a figure for a moment; a harmless bang.
extern const Effect dust, smoke, explosion;
/// A soft, see-through cloud that swells and thins away, for a figure that appears out of nowhere in a quiet place.
extern const Effect smokeCloud;
extern const Effect splash, sparkle, coinBurst, hearts, levelUp;
/// A party popper that fires upwards; one shell of a firework, which bursts where it is played.
extern const Effect confetti, firework;
/// Along +z.
extern const Effect muzzlePuff;
/// A burst bubble or pane.
extern const Effect shatter;

// These go on until they are stopped.
/// Left behind by an object that moves.
extern const Effect speedTrail, dustTrail, shotTrail;
/// Marks something worth having; circles a dazed head; rises from a chimney.
extern const Effect twinkle, dizzy, steam;
/// Rises; is blown along +z.
extern const Effect fire, flameJet;
/// They fall about 10 from where they are put, over an area 20 across.
extern const Effect confettiRain, snowfall;

}  // namespace funfair::kit::effects
