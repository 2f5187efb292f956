#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "shell/wheel/wheel_piece.h"

namespace funfair {

/// A wheel of prizes, all equally likely. Its object is the whole screen that it stands on.
class LuckySpin : public Component {
public:
    static constexpr int kMedalPrice = 5;

    /// The menu's wheel, which gives a free turn every five minutes. Any other gives one turn in all.
    bool mainSpin = false;
    /// Ends the keys of its settings.
    std::string id;
    /// Clockwise from the top. Their number must divide 360.
    std::vector<WheelPiece> wheelPieces;
    /// Both are built pointing up from the hub. A piece's first image and first label are filled in.
    Template pieceTemplate, lineTemplate;
    Ref<Object> wheelCircle, pieceHolder, lineHolder;
    Ref<ui::Button> spinWithMedal, spinWithAd, spinFree;
    /// Dims the medal button while the medals cannot pay for a turn: a tap on it then only shakes it. It is faded
    /// rather than greyed, so that its medal stays the gold one of the count it is paid from.
    Ref<ui::Group> medalLook;
    static constexpr float kUnaffordableAlpha = 0.5f;
    Ref<ui::Label> timeText;
    Ref<AudioSource> spinSound;
    /// Hears the winner, once a turn.
    Callback<const WheelPiece&> onComplete;

    bool isSpinning = false;
    float pieceAngle = 0;

    /// Builds the pieces and offers the ways to pay. Its BoosterPanel calls it, once.
    virtual void initialize();
    void activate();
    void deactivate();

    /// All three do nothing during a turn.
    void spin();
    void onSpinWithMedal();
    void onSpinWithAd();

    /// The levels that the wheel's game has ended. The turn is free while it is odd.
    int playCount() const;
    void setPlayCount(int count);
    /// Local time, as "12/31/2026 23:59:59"; empty before the first turn.
    std::string nextTimeFree() const;
    /// Only for the menu's wheel: 0 once the free turn is due, or if the stored time is damaged.
    int secondsUntilFree() const;

private:
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

    void offer(bool medal, bool advertisement, bool free);
    std::string playCountKey() const { return "booster_id" + id; }
    std::string nextTimeKey() const { return "next_time_" + id; }
};

}  // namespace funfair
