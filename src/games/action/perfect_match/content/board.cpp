#include "games/action/perfect_match/content/parts.h"
#include "kit/mesh/model.h"
#include "kit/places/parts.h"
#include "kit/widgets/text.h"

namespace funfair::perfect_match {
namespace {

using kit::Model;

/// In front of the camera, so that it stays at the top right of the screen.
const Vec3 kBoardAt(0.42f, 1.12f, 2.08f);
constexpr float kBoardScale = 0.64f;
constexpr float kPictureSize = 0.62f;

void describeBoard(Model& m) {
    m.box({1.05f, 0.86f, 0.06f}, palette::violet, 0.1f);
    m.box({0.86f, 0.7f, 0.03f}, palette::cream, 0.06f).at(0, -0.02f, -0.03f);
    for (const float side : {-1.0f, 1.0f}) kit::parts::star(m, 0.1f).at(side * 0.52f, 0.43f, -0.04f);
}

}  // namespace

void addTargetBoard(PerfectMatchGame& game, Object& camera) {
    // Upright to the camera, which looks down on the grid.
    Object& board = camera.addChild("TargetBoard", {.at = kBoardAt, .scale = Vec3(kBoardScale)});
    kit::place(board, "Board", kit::model("match board", describeBoard), {}).get<MeshRenderer>()->castsShadow = false;
    kit::worldText(board, "FIND",
                   {.at = {0, -0.52f, -0.05f}, .size = 0.14f, .colour = palette::sun, .facesCamera = false});

    Object& shown = board.addChild("Target");
    Object& picture = shown.addChild("Picture", {.at = {0, -0.02f, -0.06f}, .scale = Vec3(kPictureSize)});
    game.targetPicture = picture.add<MeshRenderer>({.mesh = Mesh::quad(), .castsShadow = false});
}

}  // namespace funfair::perfect_match
