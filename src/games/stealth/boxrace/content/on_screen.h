#pragma once

#include "engine/render/camera.h"
#include "games/stealth/boxrace/content/parts.h"

namespace funfair::boxrace {

/// Heights above the floor at which the boss and the player show, from their knees to their heads.
inline constexpr float kBossShows[] = {0.6f, 1.5f, 2.4f, 3.3f};
inline constexpr float kPlayerShows[] = {0.5f, 1.3f, 2.1f};
/// The boss's tag stands this far over the top of its head, whichever look it has: at the height of the tallest look,
/// it stood high over the shorter ones' heads, off the boss.
inline constexpr float kBossTagOverHead = 0.5f;

/// The top of the boss's shown look's head, above its feet, as it moves; the tallest look's, while none shows.
float bossHeadTop(const Boss& boss);

/// Where a figure standing at `feet` shows on the screen, from its feet to `top` above them and `halfWidth` to each
/// side across the view; none while any of it is behind the eye.
std::vector<Rect> figureOutline(const Camera& camera, Vec3 feet, float halfWidth, float top);

/// Where the boss's figure shows on the screen, from its feet to the top of its head as it moves and from hand to
/// hand, standing at `feet`; none while any of it is behind the eye.
std::vector<Rect> bossOutline(const Camera& camera, const Boss& hunter, Vec3 feet);

/// Where the boss's figure shows on the screen while it is near enough to be told apart: a tag of the player's own
/// over it, such as FAST, was read as saying what the boss is.
std::vector<Rect> bossShows(const Ref<Camera>& camera);

/// Where the player's figure shows, from its feet to over its ears, while the play goes on.
std::vector<Rect> playerShows(const Ref<Camera>& camera, const Ref<GameManager>& game);

/// Points on the floor round the taped edge of the boss's red patch, while it shows and the play goes on.
std::vector<Vec3> patchEdge();

/// Where on the screen the boxes that lie on the map show, each as the square round its corners.
std::vector<Rect> boxesShow(const Ref<Camera>& camera);

/// Where on the screen each friend carrying a box off shows, from its feet to the top of the box on its head.
std::vector<Rect> friendsCarrying(const Ref<Camera>& camera);

}  // namespace funfair::boxrace
