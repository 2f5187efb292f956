#pragma once

#include "engine/ui/build.h"
#include "games/brawler/enemies.h"
#include "games/brawler/game_manager.h"
#include "games/brawler/hud.h"
#include "games/brawler/layers.h"
#include "games/brawler/player.h"
#include "games/brawler/pooling.h"
#include "kit/places/prop.h"

namespace funfair::brawler {

/// The side of a map's square.
inline constexpr float kCell = 2.5f;
/// Every map begins here, facing +z; the maps lie towards +z from it.
inline const Vec3 kPlayerStart(-3.5f, 0, -33.75f);
/// The pick-ups, zones and clouds.
inline constexpr const char* kPropLayer = "BrawlerProp";

// cast.cpp
PlayerController& addPlayer(Object& root, Joystick& stick);
/// The enemy that a letter of a map stands for, or none.
const Template* enemyOf(char symbol);
/// A breakable chest, which counts for nothing.
void buildChest(Object& root);
/// The figure of an enemy kind, for the menu card.
void addCoverEnemy(Object& parent, char symbol, const Pose& pose);
/// A boss's figure as it fights, by its letter on the maps.
void addBossFigure(Object& parent, char symbol);

// guns.cpp
/// Puts the guns in the resource store.
void addGunResources();
struct GunLook {
    const kit::Prop& model;
    Colour colour;
};
GunLook gunLook(GunMode mode);
/// The effects that the factory hands out.
void fillFactory(CreateController& factory);
/// Paint that bursts where a shot hits.
Pooled paintSplash();
/// A burst of coins that fly to the player.
Pooled coinBurst();

// maps.cpp
void addMapResources();
/// The first map's place alone, for the menu card.
void buildCoverPlace(Object& parent);

// shop.cpp
/// Puts the hats in the resource store.
void addHatResources();
/// The shop panel, closed, and the button of `upgrades` that opens it.
void addShop(ui::Parent canvas, ui::Parent upgrades);

// contracts.cpp
/// The contract panel, closed, and the button of `upgrades` that opens it.
void addContract(ui::Parent canvas, ui::Parent upgrades);

// screens.cpp
void addScreens(Object& root, GameManager& game);

}  // namespace funfair::brawler
