#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "games/crowd/crowd_runner/data_manager.h"
#include "shell/util/sole_instance.h"

namespace funfair::crowd_runner {

/// A prize of the wheel, in wheel order.
struct WheelPiece {
    int index = 0;
    /// The picture of a coin prize.
    Sprite icon;
    /// 0 for coins; otherwise fighter cards for the grid battle.
    int rewardType = 0;
    ChessType chessType = ChessType::Melee;
    int level = 1;
    int amount = 0;
    /// Its weight in the draw.
    int chanceRate = 0;
};

/// The view of a piece on the wheel.
class Piece : public Component {
public:
    Ref<ui::Image> icon;
    Ref<ui::Label> text;

    void updateDisplay(const WheelPiece& piece);
};

/// The game's own wheel: free once in five minutes, or for an advertisement while the free turn waits. It pays coins
/// that grow with the level, or cards of fighters for the grid battle that follow the player's best.
class LuckySpin : public Component {
public:
    static inline SoleInstance<LuckySpin> instance;

    std::vector<WheelPiece> wheelPieces;
    std::vector<Ref<Piece>> pieces;
    Template linePrefab, piecePrefab;
    Ref<Object> wheelCircle, pieceHolder, lineHolder;
    Ref<ui::Button> spinWithAd, spinFree, close;
    Ref<ui::Label> timeText;
    bool isSpinning = false;
    float pieceAngle = 0;
    float halfPieceAngle = 0;
    float halfPieceAngleWithPaddings = 0;
    /// The card shown after a fighter prize; its first child's image shows the card, its second child's text the count.
    Ref<Object> reward;
    /// Where the card flies to, and where the coins fly from.
    Ref<Object> PositionCard, positionStart;

    /// Builds the wheel. It runs once, before the wheel first shows.
    void initialize();
    void activate();
    void deactivate();
    /// Refused during a turn.
    void closePanel();
    void freeSpin();
    void onSpinWithAd();
    void spin();
    void completeSpin(int piece);
    void updateRewardWheel();

private:
    void onCreate() override { instance.set(*this); }
    void onEnable() override;
    void onFrame() override;
    void showCard(const WheelPiece& piece);
    void tick();

    bool initialized_ = false;
    float lastMark_ = 0;
    int marks_ = 0;
};

/// "CardAtlas/Melee01" and so on, for a fighter of that kind and grade.
std::string cardSprite(ChessType type, int level);

}  // namespace funfair::crowd_runner
