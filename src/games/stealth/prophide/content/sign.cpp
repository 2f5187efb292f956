#include "engine/ui/build.h"
#include "games/stealth/prophide/content/parts.h"
#include "games/stealth/prophide/sign_board.h"
#include "kit/widgets/text.h"

namespace funfair::prophide {
namespace {

/// In centimetres: the board is 4 by 2.1 in the world. The icons take most of it, so that the toys a sign names
/// read from the overview's far side of the room; the title is a band over them.
constexpr float kUnit = 0.01f;
const Vec2 kBoard(400, 210);
constexpr float kTitleSize = 56;
constexpr float kIconSize = 134;
constexpr float kIconGap = 12;
/// The icons' row stands inside the board's bottom edge, under the title.
constexpr float kIconsUp = 8 + kIconSize / 2;
/// In metres from the camera: the back row of the room's overview, which stands about twice as far as the front row,
/// grows by about a sixth, which the signs about it leave room for.
constexpr float kKeepsSizeBeyond = 38;

}  // namespace

void addSign(Object& look, Vec3 at, ZoneState zone, Colour colour, const std::vector<Sprite>& icons) {
    Object& sign = look.addChild("Sign", {.at = at});
    auto& canvas = ui::worldCanvas(sign, "Board", {}, kBoard, kUnit);
    auto& signBoard = sign.add<SignBoard>();
    signBoard.board = canvas.object();
    signBoard.zone = zone;
    signBoard.fade = sign.add<ui::Group>();
    signBoard.lowestOnScreen = kit::kBannerHeight;
    canvas.facesCamera = true;
    signBoard.keepsSizeBeyond = kKeepsSizeBeyond;
    auto& board =
        ui::panel(canvas, ui::fill(), colour,
                  {.radius = 40, .shading = 0.2f, .outline = 10, .outlineColour = palette::white, .shadow = 8});
    kit::text(board, zoneName(zone), ui::top({0, -8}, {kBoard.x - 32, kTitleSize + 8}), kTitleSize);
    const float width = icons.size() * kIconSize + (icons.size() - 1.0f) * kIconGap;
    for (int i = 0; i < std::ssize(icons); ++i) {
        const float x = -width / 2 + kIconSize / 2 + i * (kIconSize + kIconGap);
        ui::panel(board, ui::bottom({x, kIconsUp}, Vec2(kIconSize)), palette::white.withAlpha(0.85f),
                  {.radius = ui::kRound});
        ui::picture(board, icons[i], ui::bottom({x, kIconsUp}, Vec2(kIconSize)));
    }
}

}  // namespace funfair::prophide
