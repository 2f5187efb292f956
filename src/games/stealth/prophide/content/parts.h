#pragma once

#include "games/stealth/prophide/data_manager.h"
#include "games/stealth/prophide/game_manager.h"
#include "games/stealth/prophide/item_controller.h"
#include "games/stealth/prophide/item_map.h"
#include "games/stealth/prophide/jump_collider.h"
#include "games/stealth/prophide/player_controller.h"
#include "games/stealth/prophide/ui_controller.h"
#include "kit/figures/look.h"
#include "kit/places/prop.h"
#include "kit/widgets/edge_markers.h"

namespace funfair::prophide {

/// What the floor and furniture are on, for the player's feet.
inline constexpr const char* kGroundLayer = "Ground";

/// One item of a map's set: the prop it is, and the kind of zone where it belongs.
struct ItemKind {
    const kit::Prop* prop;
    ZoneState zone;
    Colour colour;
};

/// A skin of the player: its look, and the face on its offer.
struct Skin {
    kit::Look look;
    const char* emoji;
};

// cast.cpp
/// The boss, the allies, the player's skins and the items of every map, in the resource store.
void addCast();
const std::vector<ItemKind>& tutorialItems();
const std::vector<ItemKind>& mapItems(int number);
const std::vector<Skin>& skins();
Sprite itemIcon(const ItemKind& item);

// rooms.cpp
/// The tutorial's room and the normal levels' rooms, in the resource store.
void addRooms();
/// What the signs of a kind of zone say.
std::string zoneName(ZoneState kind);

inline Vec3 ground(Vec2 at, float y = 0) {
    return {at.x, y, at.y};
}
inline Object& addSpot(Object& parent, std::string name, Vec3 at) {
    return parent.addChild(std::move(name), {.at = at});
}

// pool.cpp
/// The inside half-width of a zone's pool.
inline constexpr float kPoolHalf = 2.9f;
/// Where a toy that hides in the pool floats: a little under the water's face, so that it shows, bobbing in it.
inline constexpr float kFloatLine = 0.42f;
/// A round paddling pool inside a square rim that holds the player in, with a jump on each side, where `zone` stands.
void addPool(ItemMap& map, Object& look, Object& walkable, ZoneCollider& zone, bool tutorial);

// clear_of_signs.cpp
/// Which ways a part of the screen may slide to keep clear.
enum class Slide { Across, AcrossOrDown, UpOrDown };
/// Slides `box` and what it holds along the screen, off the zones' signs that it would lie over and off
/// `alsoClearOf`, and back when they have moved on.
/// `alsoClearOfShown` adds what has no box of its own, such as a tag in the world.
void keepClearOfSigns(ui::Box& box, std::vector<Ref<ui::Box>> alsoClearOf = {}, Slide slide = Slide::Across,
                      std::function<std::vector<Rect>()> alsoClearOfShown = {});

/// The arrows at the screen's edge stand clear of the room's signs, as well as of what they were given to keep clear
/// of: an arrow slides along the edge off a sign it would lie over.
void keepArrowsClearOfSigns(kit::EdgeMarkers& arrows);

/// While `whileShown` is shown, the room's signs swell one after another.
void swellSignsInTurn(Object& whileShown);

// sign.cpp
/// A board over a zone that faces the camera: the zone's name, and the pictures of the items that belong there.
void addSign(Object& look, Vec3 at, ZoneState zone, Colour colour, const std::vector<Sprite>& icons);

// screens.cpp
UIController& addScreens(Object& root, PlayerController& player, DataManager& data, Camera& camera);

}  // namespace funfair::prophide
