#pragma once

#include "engine/ui/build.h"
#include "games/stealth/boxrace/boosters.h"
#include "games/stealth/boxrace/characters.h"
#include "games/stealth/boxrace/game_manager.h"
#include "games/stealth/boxrace/hud.h"
#include "games/stealth/boxrace/items.h"
#include "games/stealth/boxrace/level_manager.h"
#include "games/stealth/boxrace/player.h"
#include "kit/mesh/model.h"
#include "kit/places/prop.h"

namespace funfair::boxrace {

/// The side of a mystery box.
inline constexpr float kBoxSide = 1.2f;
/// How far a doorway's mat reaches across its wall, half on each side.
inline constexpr float kDoorMatDepth = 3.2f;
/// A wardrobe to hide in, open at the front: its width, height and depth.
inline const Vec3 kWardrobe(3.2f, 3.4f, 2.2f);
/// The side of the cube round a box within which a touch takes it: a little beyond the box, so that it is picked up
/// before it is bumped into.
inline constexpr float kBoxReach = 3.0f;
/// The radius of the soft shadow under a box lying on the floor, out from the box's middle: a little beyond its
/// corners, so that it shows round the box from the slanted view.
inline constexpr float kBoxFootprint = 0.95f;
/// How far the player's body reaches out from its middle, across the floor.
inline constexpr float kPlayerRadius = 0.55f;
/// The walls, which the boss turns at and the camera keeps in front of.
inline constexpr const char* kGroundLayer = "Ground";
/// Door leaves, which the walking surface leaves out so that agents pass closed doors.
inline constexpr const char* kDoorLayer = "Door";
/// The player's own, and the boxes' solid bodies: the player walks through boxes, the delivered stack in the green
/// area among them, which stops the bots and the boss and would otherwise pen the player in behind it.
inline constexpr const char* kPlayerLayer = "Player";
inline constexpr const char* kBoxLayer = "Box";
/// Unseen, round the room beyond the map: the camera keeps inside it, but need keep no gap from it.
inline constexpr const char* kFenceLayer = "Fence";
/// Unseen, at the map's edge: the bound of the runners' walking surface, which nothing else meets.
inline constexpr const char* kEdgeLayer = "Edge";
/// Only the minimap's camera sees it, and it sees nothing else.
inline constexpr const char* kMiniMapLayer = "MiniMap";
/// Figures stand this much larger than the kit's.
inline constexpr float kFigureScale = Bot::kBodyScale;
/// The looks of a box: each is a colour, with an icon of its own. Never red, which is the boss's patch alone.
inline const std::vector<Colour> kBoxLooks{palette::pink, palette::sky, palette::violet, palette::sun};
/// The boss's mark on the minimap and in its key: a deep red, apart from the pink of a box's mark beside it.
inline constexpr Colour kBossMapColour = palette::coral.darker(0.25f);

/// The boss's middle, above its feet: what the HUD's guides point at.
inline constexpr float kBossMiddle = 1.5f;
/// Above the tallest of the boss's looks, where its tag stands.
inline constexpr float kBossTagHeight = 6.2f;
/// The green area's middle, and half its drawn square, out to the outer edge of its white rim: a delivery counts once
/// the player's body reaches over that edge, and not before.
inline const Vec3 kGreenAt(7, 0, 7);
inline constexpr float kGreenHalf = 4.25f;
/// Its body takes a renderer's tint.
extern const kit::Prop kMysteryBox;

/// A flat mark for the minimap, in the layer only its camera sees.
Object& addMapMark(Object& parent, Colour colour, float size);
MeshPtr mysteryBoxMesh();
/// Where a delivered box will stand: a pale see-through box with no mark, which cannot be taken for a box to fetch.
MeshPtr emptySlotMesh();

// maps.cpp
/// The maps, one for each authored level.
std::vector<Template> maps();
std::vector<LevelInfo> levels();
/// The first map without rules, for the menu card.
void buildCoverPlace(Object& parent);

// cast.cpp
Player& addPlayer(Object& root, GameManager& game);
Template botTemplate();
/// Where the names of the friends near the player would show on the screen, with room round them, as far as what they
/// are and where they stand go: the player's own tags step off them, rather than put them out.
std::vector<Rect> friendsNamesShow(const Camera& camera);
/// The boss, in two models; the first watches a narrower view than the second.
std::vector<Template> bossTemplates();
Template boxTemplate();
Template markerTemplate();
std::vector<std::string> botNames();

// hud_layout.cpp
/// The HUD and the panels; fills in the game's and the player's controls.
Hud& addScreens(GameManager& game);
// minimap.cpp
/// The minimap in the HUD, and its camera.
MiniMapCamera& addMiniMap(Object& root, ui::Parent hud, GameManager& game);
// guides.cpp
/// The sign over the green area and the boss's arrow, which keep clear of the HUD, and the HUD's list of what stands
/// whole over the boss: after the minimap.
void addGuides(GameManager& game, ui::Parent hud, Hud& screens, const MiniMapCamera& minimap);

}  // namespace funfair::boxrace
