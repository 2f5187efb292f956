#pragma once

#include "engine/ui/box.h"
#include "games/stealth/prophide/zone_collider.h"
#include "prelude/prelude.h"

namespace funfair::prophide {

class GameManager;

/// Shows its board only while the main camera looks down from at least `cameraHeight` above it, so that a sign over
/// a zone labels the room seen from above without crowding the low view of the player in the start menu. It stays
/// whole while the player walks by, and fades while it lies under the buttons that switch the seek's view, so that they
/// read over the room, under the seek's words, and while it stands in front of the dino and the player's toy through
/// the hide and the seek, or of the dino and the found player through the loss, when it goes whole, and while it is cut
/// by the screen's edge or the banner's strip. It fades while it stands in front of an ally that walks by, or under the
/// reminder of where to hide, and goes whole under the shell's panel at the level's end. While the wait's line says to
/// read the signs, it stays whole over the allies walking in, drawn over them.
class SignBoard : public Component {
public:
    static constexpr float kFadedAlpha = 0.2f;
    static constexpr float kFadePerSecond = 8;
    /// How long a faded board waits, clear, before it comes back.
    static constexpr float kHoldSeconds = 0.6f;

    Ref<Object> board;
    Ref<ui::Group> fade;
    /// The kind of zone that the board names, whose toys it shows.
    ZoneState zone = ZoneState::Zone1;
    float cameraHeight = 4;
    /// In metres from the camera: beyond this the board grows with the distance, so that it shows no smaller than
    /// there. The back row of the room's overview stood so far off that its names shrank past reading. 0: it keeps
    /// its size.
    float keepsSizeBeyond = 0;
    /// In virtual pixels: the top of the banner's strip, which the board must not dip into.
    float lowestOnScreen = 0;

    /// Whether the hide's clock, or one of the seek's headings or notices, lies over the board where it could not slide
    /// clear: the board fades under it rather than read as words under words.
    bool isUnderWords() const { return isUnderWords_; }
    /// Whether the board runs off the screen's side or top, or down into the banner's strip, or under the home button:
    /// cut, it would read as broken, so it fades at once.
    bool isCut() const;

private:
    bool isUnderWords_ = false;
    /// The look it goes towards, and how long it has wanted to come back from it.
    float heldWanted_ = 1;
    float solidWait_ = 0;
    /// The board's own scale, as it was made.
    std::optional<Vec3> madeScale_;
    bool isUnderNotice(const GameManager& game) const;
    /// Around the buttons, in virtual pixels, so that a board fades before it reaches them.
    static constexpr float kButtonMargin = 30;
    /// Around the seek's words: the camera may carry the board a little further under them in the frame.
    static constexpr float kWordsMargin = 24;
    /// The size of the found player's toy or its copy, and of the dino, in world units.
    static constexpr float kFoundHeight = 1.6f, kFoundHalfWidth = 0.4f, kDinoHeight = 3, kDinoHalfWidth = 0.8f;

    bool isUnderViewButton(const GameManager& game) const;
    /// Whether the player's YOU tag or the badge of its disguise lies over the board: the tag reads over a faded sign
    /// rather than over its icons.
    bool isUnderYou(const GameManager& game) const;
    /// Whether the board stands in front of an ally while it walks as a character.
    bool isOverAWalkingAlly(const GameManager& game) const;
    /// Whether the board stands in front of the dino or of the player's toy through the hide and the seek, or of the
    /// found player through the loss.
    bool isOverTheFound(const GameManager& game) const;
    void onLateFrame() override;
};

/// On the screen, the boards of the signs under `map` that name `kind` and show.
std::vector<Rect> shownBoardsOf(const Object& map, ZoneState kind);

}  // namespace funfair::prophide
