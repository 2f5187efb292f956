#pragma once

#include "games/party/marbles/ball_pit.h"
#include "games/party/marbles/drag_marble.h"
#include "games/party/marbles/marbles_camera.h"
#include "games/party/marbles/marbles_controller.h"
#include "games/party/marbles/marbles_screens.h"
#include "kit/places/prop.h"

namespace funfair::marbles {

/// A glass marble with a swirl, 1.4 across at scale 1: the rules play it at a tenth of that.
extern const kit::Prop kMarble;
/// The marbles' colours, in throwing order.
extern const std::array<Colour, 5> kMarbleColours;

// field.cpp
/// The place of a level (0 or 1), the target area with its pit, the marbles, the player and the camera. Returns the
/// ring that shows which marble is in hand.
Ref<Object> addField(Object& root, MarblesController& game, int level);

// screens.cpp
/// `handRing` is shown with the hint, and goes with it.
void addScreens(Object& root, MarblesController& game, Ref<Object> handRing);

}  // namespace funfair::marbles
