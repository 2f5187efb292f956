#pragma once

#include <optional>
#include <unordered_map>

#include "engine/scene/layer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/touch_area.h"
#include "prelude/prelude.h"

namespace funfair::escape {

class MapController;
class PlayerController;
class TrapName;
class TrapTag;

/// The screens of a level: the start button over the play area, the clock, the level's number and the hint.
class UIController : public Component {
public:
    Ref<ui::Canvas> canvas;
    Ref<ui::Box> audioAdPlace;
    /// Shown until the first start.
    Ref<Object> hint;
    /// The clock's whole seconds and hundredths, the colon between them and the box that holds the three.
    Ref<ui::Label> secondsText, hundredthsText, colonText;
    Ref<Object> clockFace;
    Ref<ui::Label> levelText;
    /// Under the level's number past the last map, whose map is one of those already played, taken at random: the
    /// number alone read as a new map that never came.
    Ref<ui::Label> randomMapText;
    Ref<MapController> mapController;
    Ref<PlayerController> player;
    /// Starts on the press, so that the finger that starts the level goes on to walk with it.
    Ref<ui::TouchArea> startArea;
    Ref<ui::Button> homeButton;
    Ref<Object> stick;
    /// The stick's ring, which comes up where the thumb holds it, and its knob, which stands out of it as the thumb
    /// pushes up: the lessons' lines keep above them.
    Ref<ui::Box> stickRing, stickKnob;
    /// Says what the red fill in a cone means while a guard that has not yet given chase sees the player.
    Ref<ui::Label> seenText;
    /// Over the player's head while a cone holds it: fills as the fullest cone holding it fills, so that the red
    /// spreading in the cone reads as a count that runs out at the catch, where it was taken for a mark that did no
    /// harm until a loss.
    Ref<ui::Image> seenGauge;
    /// Said for a few seconds the first time a trap that bites what steps in it glows its red rim, above where the
    /// ring's and the sight's warnings stand: a rim that came up with no word was read as a flash of nothing.
    Ref<ui::Label> snapText;
    /// Said on the first map from the first touch until the player has walked a little, before its other lessons: the
    /// overview's turns could be touched past before the drag's came round.
    Ref<ui::Label> moveText;
    /// Said once on the first map, the first time the player comes near a guard's dots.
    Ref<ui::Label> dotsText;
    /// Said once on each map, the first time the streak shoots from the player to a guard: the overview's line on it
    /// came and went before many newcomers read it.
    Ref<ui::Label> lineText;
    /// Said once, the first time a guard's coming turn is drawn on the screen: its dashed outline was met unexplained.
    Ref<ui::Label> turnText;
    /// Said while the ring at the player's feet stands on a trap's mark and flashes.
    Ref<ui::Label> ringText;
    /// What it says instead, and steady red, while the feet stand where spikes are about to rise: the pad's own warning
    /// lies under the figure that stands on it.
    std::string ringTextOnMark, ringTextSpikesRising;
    /// What it says on the mark of a trap that has a name, with the name's possessive in the place of "{}".
    std::string ringTextOnNamedMark;
    /// How far beyond what hurts of a trap the figure can be hit, from its feet: its head's reach.
    float figureReach = 0.6f;
    /// How far the legs stand out from the feet, and how high the head's reach starts over them.
    float legsReach = 0.45f;
    float headBottom = 0.95f;
    /// Over the overview of the first map with traps until the first touch: holds its lines, in the hint's place.
    Ref<ui::Label> trapsText;
    /// The lines on the traps, under `trapsText` in one place, shown by turns with the hint's own line, one at a time.
    std::vector<Ref<Object>> trapsLines;
    /// The hint's line, which takes its turn after the lines on the traps, the hand with it.
    Ref<Object> hintLine;
    /// Over the first map's overview, by turns with the hint's line in its place: what the line from the player to a
    /// guard means, which newcomers learnt only by being bitten into a lunge.
    Ref<Object> biteLine;
    /// On the first map, after the bite's line: what the dots round a guard are.
    Ref<Object> ringLine;
    /// The hint's hand, whose fingertip strokes up and down about its middle with the glove hanging below it.
    Ref<ui::Box> hand;
    /// Where on the floor, from the player's feet, the hand's stroke is centred: beside the player, far enough that the
    /// glove keeps off the figure, where over its feet it hid it, and low enough that a thumb put there leaves the
    /// player above the stick.
    Vec3 handFromPlayer{2.6f, 0, -0.1f};
    /// The hedges and the cover, over which a trap's tag stands beside the play rather than over the floor.
    LayerMask wallLayer;

    void onStart();
    /// In its last seconds the clock turns red and beats once a second; before that it stands still and white.
    void warnOfTime(float secondsLeft);

private:
    void onFirstFrame() override;
    void onFrame() override;
    /// Places the trap tags, once the view and the figures stand where this frame draws them.
    void onLateFrame() override;
    /// Keeps the hand's stroke beside the player as the overview shows it, in either shape of screen.
    void placeHand();
    /// Shows the tag of the trap nearest the player, over the overview and while the player comes near it in play.
    void showTrapTags();
    /// Puts a shown tag on the side of its trap where it covers the least of the traps, the figures and the player's
    /// way to it; false if the best side still covers a figure, the stick or the middle of what hurts, or is cut.
    bool placeTrapTag(TrapTag& tag);

    /// The trap on whose floor mark the player's feet stand, or within the figure's reach of what hurts of which; none
    /// if there is none.
    Ref<TrapName> trapUnderRing() const;
    /// Whether the feet stand within the reach of spikes that are about to rise, or rising.
    bool isRingOnRisingSpikes() const;
    /// Flashes the ring at the feet, and says so, while it stands on a trap's mark.
    void warnOfRing(bool isSeen);

    /// Shows one line at a time in the hint's place, each for a while: the traps' lines, then the hint's, and again.
    void turnTrapsLines();

    /// Says what a glowing rim means, the first time one glows.
    void nameSnap(bool isSeen);
    /// Says how to walk, on the map that teaches the bite, until the player has walked.
    void nameMove(bool isSeen);
    /// Says what a guard's dots are, on the map that teaches the bite, the first time the player comes near them.
    void nameDots(bool isSeen);
    /// Says what the streak to a guard is, the first time it shows on a map.
    void nameLine(bool isSeen);
    /// Says what the dashed outline of a guard's coming turn is, the first time one shows.
    void nameTurn(bool isSeen);
    /// Whether the streak to a guard is drawn long enough, and on the screen, to be seen as a line.
    bool isLinePlain() const;
    /// Stands a lesson's line at its place, or up or down from it where it would cover the player or a guard, and
    /// above the stick where the thumb holds it there.
    void placeLesson(ui::Label& line, Vec2 rest);
    /// Shows a lesson's line at full, or fades it quickly once it is over, or hides it at once.
    void showLesson(ui::Label& line, bool isShown, bool isOver);
    /// The player's and the guards' figures as drawn on the screen, with a margin.
    std::vector<Rect> figuresOnScreen() const;
    /// Points over the guards' cones and what hurts of the traps, on the screen.
    std::vector<Vec2> dangersOnScreen() const;

    /// How long the words on a glowing rim have shown; below 0 until one first glows.
    float snapNamedFor_ = -1;
    /// Where the player's feet stood as play began, whether the player has since walked away from there, and where the
    /// words on walking stand when the stick is not under them.
    std::optional<Vec3> startFeet_;
    bool hasWalked_ = false;
    Vec2 moveRest_{0};
    /// How long the words on a guard's dots have shown; below 0 until the player first comes near them.
    float dotsNamedFor_ = -1;
    /// How long the words on a coming turn have shown; below 0 until one first shows, and where they stand.
    float turnNamedFor_ = -1;
    Vec2 turnRest_{0};
    /// How long the words on the streak have shown; below 0 until it first shows.
    float lineNamedFor_ = -1;
    /// Where the streak's and the dots' words stand when the stick is not under them.
    Vec2 lineRest_{0}, dotsRest_{0};
    /// How long since the streak was last plainly drawn, while its words are up.
    float lineUnseenFor_ = 0;
    /// How far, in screen pixels, each lesson's line stood up or down from its place the frame before.
    std::unordered_map<const ui::Label*, float> lessonShifts_;
    /// How long each lesson's line has left of its fade, and its own colour.
    struct LessonFade {
        float left = 0;
        Colour colour;
    };
    std::unordered_map<const ui::Label*, LessonFade> lessonFades_;
    /// How many guards had fallen by the frame before, so that a bite that lands is seen.
    int fallenSeen_ = 0;
    /// Whether the bite that the streak's words name has landed while they showed.
    bool lineBitten_ = false;
    /// How long the ring has flashed, and its own colour.
    float ringFlashedFor_ = 0;
    Colour ringCalm_;
    /// The tag that shows, if one does.
    Ref<TrapTag> toldTag_;
    /// How long the words on traps have shown, for their lines' turns.
    float trapsShownFor_ = 0;
};

}  // namespace funfair::escape
