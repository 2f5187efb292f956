#include "engine/ui/build.h"
#include "games/stealth/prophide/content/parts.h"
#include "games/stealth/prophide/sign_board.h"
#include "kit/widgets/text.h"

namespace funfair::prophide {
namespace {

/// In centimetres: the board is 4.2 by 2.1 in the world.
constexpr float kUnit = 0.01f;
const Vec2 kBoard(420, 210);
constexpr float kTitleSize = 78;
constexpr float kIconSize = 86;
constexpr float kIconGap = 14;
/// The icons' row stands inside the board's bottom edge, under the title.
constexpr float kIconsUp = 12 + kIconSize / 2;

}  // namespace

void addSign(Object& look, Vec3 at, std::string title, Colour colour, const std::vector<Sprite>& icons) {
    Object& sign = look.addChild("Sign", {.at = at});
    auto& canvas = ui::worldCanvas(sign, "Board", {}, kBoard, kUnit);
    auto& signBoard = sign.add<SignBoard>();
    signBoard.board = canvas.object();
    signBoard.fade = sign.add<ui::Group>();
    canvas.facesCamera = true;
    auto& board =
        ui::panel(canvas, ui::fill(), colour,
                  {.radius = 48, .shading = 0.2f, .outline = 10, .outlineColour = palette::white, .shadow = 8});
    kit::text(board, std::move(title), ui::top({0, -14}, {kBoard.x - 40, kTitleSize + 10}), kTitleSize);
    const float width = icons.size() * kIconSize + (icons.size() - 1.0f) * kIconGap;
    for (int i = 0; i < std::ssize(icons); ++i) {
        const float x = -width / 2 + kIconSize / 2 + i * (kIconSize + kIconGap);
        ui::panel(board, ui::bottom({x, kIconsUp}, Vec2(kIconSize)), palette::white.withAlpha(0.85f),
                  {.radius = ui::kRound});
        ui::picture(board, icons[i], ui::bottom({x, kIconsUp}, Vec2(kIconSize)));
    }
}

}  // namespace funfair::prophide
