#pragma once

#include "games/party/bowls/bowl.h"
#include "games/party/bowls/bowls_camera.h"
#include "games/party/bowls/bowls_controller.h"
#include "games/party/bowls/bowls_screens.h"

namespace funfair::bowls {

// stage.cpp
/// The place of a level (0 to 4), the table with its bowls and marbles, the two characters and the camera.
void addStage(Object& root, BowlsController& game, int level);

// screens.cpp
void addScreens(Object& root, BowlsController& game);

}  // namespace funfair::bowls
