#pragma once

#include <functional>

#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "games/stealth/prophide/item_map.h"

namespace funfair::prophide {

class DataManager;
class PlayerController;

/// Shows, each time it is shown, the picture of the player's item and the zone where that item belongs, so that a
/// newcomer knows which sign to look for; turns green while the player stands there, and amber with NOT HERE! while it
/// stands still anywhere else, so that a right place and a wrong one are both seen before the seek.
class ItemReminder : public Component {
public:
    Ref<ui::Image> picture;
    Ref<ui::Label> line;
    /// The pill behind the line.
    Ref<ui::Image> backing;
    struct Look {
        Colour text, backing;
    };
    /// While the player stands where its item belongs, while it walks or has not yet walked, and while it stands
    /// still anywhere else.
    Look inPlace, elsewhere, notHere;
    enum class Place { Elsewhere, InPlace, NotHere };
    Place place = Place::Elsewhere;
    /// The lowest that its bottom edge comes on the screen, in virtual pixels, when it makes way for the player's toy:
    /// above what stands below it.
    float lowest = 0;
    /// What stands below it, the end-hide button and its line, and how low it may come while that is hidden, as it
    /// is while the player walks: down to the banner's strip, so that it goes below the stick's ring rather than up
    /// over the way ahead of the toy.
    Ref<Object> below;
    float lowestAlone = 0;
    /// How far below the screen's top its top edge keeps, in virtual pixels: under the hide's clock.
    float belowTop = 0;
    /// Above the toy, when it cannot go below: where the YOU tag stands over it.
    Ref<Object> overToy;
    /// The stick's ring, which it keeps clear of as of the toy while the ring is shown.
    Ref<ui::Box> stickRing;
    Ref<PlayerController> player;
    Ref<DataManager> data;
    /// The name on the signs of a kind of zone.
    std::function<std::string(ZoneState)> zoneName;

private:
    void onEnable() override;
    void onFrame() override;
    /// It stands under the player, and moves down, or up over YOU, or aside, to keep clear of the toy and the stick's
    /// ring on the screen, and of where the player is going: the nearest place where the item belongs, and its sign.
    void onLateFrame() override;
    /// On the screen: the nearest place where the item belongs and the signs of its kind that show, and a few steps
    /// of the way there.
    struct Places {
        std::vector<Rect> drawn, way;
    };
    Places targetRects(const Camera& camera) const;
    bool standsInPlace() const;
    /// Where the player is, as the reminder tells it: a player who has walked and let go outside its zone is told
    /// plainly that this is not the place.
    Place placeNow();
    void showPlace();

    bool hasWalked_ = false;
    Vec3 startedAt_{0};

    std::optional<Vec2> restAt_;
    /// How far from its rest it stands while the thumb is down.
    std::optional<Vec2> heldAt_;
};

}  // namespace funfair::prophide
