/*
 * Builds a button and a board of tiles that promote other games. Both make their tiles with
 * `buildTile` and return the component that runs them, `WrapperBtOtherGame` or `ListOtherGame`.
 * The button's tile and the board's row are left inactive here.
 */
#include "analytics/content/promotion.h"

#include "ads/content/ad_parts.h"
#include "engine/render/texture.h"

namespace funfair {
namespace {

constexpr float kButtonSide = 180;
constexpr float kTileSide = 190;
constexpr float kTileGap = 30;

Sprite placeholder() {
    return sprites::load("emoji/🎮");
}

/// Makes a framed picture of `root`, which has its box already.
void buildTile(Object& root) {
    auto& tile = root.add<PromoGame>();
    tile.uiBt = kit::blankButton(root, "promoted_game", ui::fill());
    auto& frame = ui::panel(kit::face(*tile.uiBt), ui::fill(), palette::white,
                            {.radius = 42, .lip = 8, .outline = 5, .outlineColour = palette::ink, .shadow = 8});
    tile.uiImage =
        ui::panel(frame, ui::region({0.06875f, 0.09375f}, {0.93125f, 0.93125f}), palette::white, {.radius = 30});
    // Fills the window with a picture of any proportions, cropping it where needed.
    tile.uiImage->scaling = ui::Scaling::Cover;
    tile.spDefault = placeholder();
    adTag(frame, {30, -12});
}

}  // namespace

WrapperBtOtherGame& promotionButton(ui::Parent parent, const ui::Place& place) {
    ui::Box& box = ui::box(parent, "Promotion", place);
    // A place without a size gets the usual square; a size the caller gave is kept.
    if (box.size() == Vec2(0)) box.setSize(Vec2(kButtonSide));
    Object& tile = ui::box(box, "Tile").object();
    tile.setActive(false);
    buildTile(tile);
    kit::popIn(tile);

    auto& button = box.object().add<WrapperBtOtherGame>();
    button.gameOther = tile.get<PromoGame>();
    return button;
}

ListOtherGame& promotionGrid(ui::Parent parent, const ui::Place& place, int count) {
    Object& root = ui::box(parent, "More games", place).object();
    // The grid makes its tiles in its creation step, which on an active parent would run before it is wired.
    root.setActive(false);

    // Three tiles make a board 710 wide, from 3 × 190 for the tiles, 2 × 30 between them and 2 ×
    // 40 at the sides, and 190 + 2 × 60 = 310 tall.
    auto& row = ui::row(root, ui::centre(), {.spacing = kTileGap, .padding = {40, 60}, .fits = true});
    auto& board = row.object().add<ui::Image>();
    board.colour = palette::cream;
    board.shape = {.radius = 48, .lip = 12, .outline = 6, .outlineColour = palette::ink};
    row.object().setActive(false);

    auto& grid = root.add<ListOtherGame>();
    grid.objectList = row.object();
    grid.numberOfItem = count;
    grid.spGameDef = placeholder();
    // A recipe for one tile, not a finished object. It captures nothing, so the grid can use it
    // after this function has returned.
    grid.objectPref = [](Object& tile) {
        ui::place(tile, ui::sized(Vec2(kTileSide)));
        buildTile(tile);
    };
    root.setActive(true);
    return grid;
}

}  // namespace funfair
