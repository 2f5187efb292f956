#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/build.h"
#include "kit/palette.h"
#include "prelude/prelude.h"

namespace funfair::kit {

/// Arrows at the edge of the screen, each pointing towards a place that the camera does not show: the foes that can
/// reach the player from out of sight. Places that are in view get none.
class EdgeMarkers : public Component {
public:
    Ref<Camera> camera;
    /// Asked every frame.
    std::function<std::vector<Vec3>()> places;
    /// Arrows are made as they are needed and kept hidden while they are not.
    std::vector<Ref<ui::Box>> arrows;
    /// Across, in virtual pixels.
    float size = 140;
    /// On a round light ground, and swelling and shrinking, for a warning that must not be missed.
    bool isLoud = false;
    /// Points the way to the place as seen from above with the view's heading up, rather than through its picture on
    /// the screen, which is unsteady for a place behind or below a tilted camera: for foes on the ground.
    bool isByBearing = false;
    /// Whose bearing, if not the camera's own: in a view from behind a player, the player's, so that a foe between
    /// the camera and the player points back, not ahead.
    Ref<Object> bearingFrom;
    /// With `isByBearing`, when given, where the way to a place first turns, such as the gap in a hedge between: the
    /// bearing, and whether the place is behind, are taken to that point rather than straight through what stands
    /// between. Without one, or where it gives the place itself, they are taken straight to the place.
    std::function<Vec3(Vec3 place)> wayTowards;
    /// Above 0, with `isByBearing` and `bearingFrom`, each arrow stands round the figure rather than at the edge: this
    /// far, in virtual pixels, from where `bearingFrom` shows on the screen `aroundHeight` above its feet, out along
    /// the way that it points, so that it always points true; an arrow slid along a crowded edge leaned off its
    /// bearing. Where that covers a control or leaves the screen, it moves out or a little in along the same line,
    /// never turning, and its glow stays at the screen's edge on that line.
    float aroundRadius = 0;
    float aroundHeight = 0;
    /// Controls that an arrow never covers: it slides along the edge, towards the edge's middle, until clear of them.
    std::vector<Ref<ui::Box>> keepClearOf;
    /// Holders, such as a column of news lines, whose shown children an arrow never covers, though it may stand over
    /// the holder's empty room.
    std::vector<Ref<Object>> keepClearOfWhatIsIn;
    /// When given, asked every frame: more places of the screen, in virtual pixels, that an arrow keeps clear of as it
    /// does of `keepClearOfWhatIsIn`, such as where the things that a player looks for show. None unless a game asks.
    std::function<std::vector<Rect>()> keepClearOfRects;
    /// Other arrows that these never cover, as they stand when shown: two sets of arrows at one edge keep apart.
    std::vector<Ref<EdgeMarkers>> keepClearOfArrows;
    /// Words under each arrow, or beside it at the bottom of the screen, upright whichever way the arrow turns, from
    /// the way that it points and whether its place is behind (further round than `behindDegrees`): what a turned
    /// arrow slid along the edge, or a sign to turn that points only left or right, leaves unclear. None where empty.
    std::function<std::string(Vec2 way, bool isBehind)> captionFor;
    /// When given, in place of `captionFor`: the words under the arrow to this place, for words that depend on the
    /// place itself, such as whether it shows on the screen though the way to it turns off elsewhere.
    std::function<std::string(Vec3 place, Vec2 way, bool isBehind)> captionAt;
    /// The box of those words, in virtual pixels, within which they shrink to fit: longer words want a wider one, so
    /// that they keep the size of every other sign's. A turn sign with a wider box covers that much more.
    Vec2 captionBox{320, 60};
    /// A turn sign with no clear place on its edge steps in from it further, past a column of buttons there, and with
    /// no clear place at all shows none, rather than stand with its arrow or words on a control: with the room along
    /// the edge taken, it stood over the buttons there. Off unless a game asks.
    bool staysOffControls = false;
    /// How far an arrow and its words keep from the controls in `keepClearOf`, in virtual pixels: words that end
    /// just short of a button's read as run into it.
    float controlsClearance = 24;
    /// When given, a soft backing of this colour behind each arrow's words, as wide as they are, so that they read over
    /// a lamp's cord, a bright wall or a busy picture. None unless a game asks.
    std::optional<Colour> captionBacking;
    /// With `isByBearing`, when given, the way an arrow points, from the way to its place as seen from above: one
    /// straight out over an edge, such as left, right or down for behind, stands on that edge and slides only along
    /// it, so that the arrow points as its words say and stands on the side they name.
    std::function<Vec2(Vec2 way)> squaredWay;
    /// Above 0, a red glow lies along the edge of the screen on each arrow's side, out along its line, strongest at
    /// the very edge and fading within a short reach inwards, the stronger the nearer its place comes to `bearingFrom`
    /// within this distance on the ground: a foe behind a player's back reddens the bottom edge of the screen. It
    /// takes no touches.
    float glowReach = 0;
    /// The glow's colour: red, unless a game keeps its red for something else, such as where its foe sees.
    Colour glowColour = palette::coral;
    /// When given, a box over the whole screen that is drawn before the controls: the glows are laid in it, each where
    /// it would stand round its arrow, rather than in the arrow, so that every control drawn after it stands above
    /// the red. Without one, a glow is drawn with its arrow, over whatever was drawn before.
    Ref<Object> glowsUnder;
    /// When given, the share of a glow kept where it stands, from its middle on the screen, at the edge, and the
    /// reach of its red along the edge from there: a game whose own mark of the danger lies there, such as where its
    /// foe sees on the floor, keeps the glow from washing that mark out.
    std::function<float(Vec2 at, float reach)> glowKept;
    /// Above 0, a place counts as in view, and gets no arrow, while any point this far from it across or up and down
    /// the view shows: a figure half on the screen is seen, and needs none.
    float placeExtent = 0;
    /// Arrows that would overlap slide apart along the edge, each clear of the ones before it.
    bool spreadsApart = false;
    /// A turn sign with no room on its edge beside the signs already there steps in from the edge, beside them, rather
    /// than go without: for places that each need a sign of their own, though they lie the same way.
    bool stepsInBesideSigns = false;
    /// The size of a loud arrow's head on its ground, as a share of the kit's own.
    float headScale = 1;
    /// The emoji of the arrow, pointing up: red for a foe; another for what is not a threat, such as the way on.
    std::string glyph = "🔺";
    /// When given, drawn instead of the glyph, pointing up: a shape whose head reads at a glance at any turn.
    std::optional<Sprite> picture;
    /// When given, a loud arrow shows this emoji upright in its middle, on a round of `faceGround`, and its head
    /// rides on the round's rim, pointing out: the face of the foe that it points to, so that the arrow reads at a
    /// glance as that one, and the eye turns to look for the face it knows. None unless a game asks.
    std::optional<std::string> face;
    Colour faceGround = palette::orange;
    /// With `isByBearing`, each arrow is a plain sign to turn: it stands on the left or the right edge, halfway up,
    /// pointing straight that way, and its words, if any, tell whether the place is behind. An arrow that points down
    /// and to one side read as "below", not as "behind you".
    bool isTurnSign = false;
    /// A turn sign for a place behind points down, as the loud arrows for a foe behind do, rather than to its side.
    bool pointsDownBehind = false;
    /// When given, a turn sign for a place behind shows this emoji instead of its arrow, unturned, as it is on the left
    /// edge and mirrored on the right: a hooked arrow that bends back reads as "turn round", where one pointing to the
    /// side read as pointing at something there.
    std::optional<std::string> behindGlyph;
    /// When given, shown as `behindGlyph` is, in its place: a picture of the turn back drawn for the left edge, such as
    /// a U-turn, where no emoji reads as one. None unless a game asks.
    Sprite behindPicture;
    float behindDegrees = 100;
    /// Above 0, a place once behind is still said to be behind, in a turn sign's words, until it comes more than this
    /// inside `behindDegrees`, so that the words do not come and go as the view sways about that line.
    float behindHoldDegrees = 0;
    /// A turn sign for a place behind with no room on its own edge steps in on that edge, as for a place to the side,
    /// rather than take the other edge: its side then changes only with the place's bearing, not as the words of a
    /// place said behind stay the same while it comes inside `behindDegrees`.
    bool keepsOwnEdgeBehind = false;
    /// Above 0, a turn sign for a place nearly straight behind keeps to the side it stood on until the place comes
    /// round more than this past straight behind, so that it does not jump from one edge to the other as the view
    /// sways by a little.
    float sideHoldDegrees = 0;
    /// Above 0, a turn sign for a place nearly straight ahead but not seen, behind a wall, keeps to the side it stood
    /// on until the place comes round more than this past straight ahead, so that a little turn about it does not
    /// flip the sign from one edge to the other.
    float sideHoldAheadDegrees = 0;
    /// A turn sign held on a side by `sideHoldDegrees` or `sideHoldAheadDegrees` lets go of it where an arrow of
    /// `keepClearOfArrows` stands on that half of the screen: held over to its side, the two read as one way.
    bool holdsOffOthersSide = false;
    /// Above 0, a turn sign for a place not behind whose bearing lies within this of straight ahead keeps to its edge
    /// with its arrow pointing up, straight on: one that still said to turn once the view had come round to the way
    /// sent the player on past it and then back, the sign swinging from side to side as it followed. Held until the
    /// bearing comes this much again further off, so that it does not come and go as the view sways.
    float straightOnDegrees = 0;
    /// When given, a turn sign that points straight on stands here, as shares of the screen, rather than on its edge:
    /// low in the middle, ahead, where a sign for the way ahead read as one to turn to its side. Only while the way to
    /// the place runs straight to it: one that goes round (`wayTowards`) keeps to its edge. It holds where it stands,
    /// here or on the edge, by `readingHoldSeconds`. None unless a game asks.
    std::optional<Vec2> straightOnAt;
    /// A turn sign slid along its edge to keep clear of a control that moves, such as a stick whose ring comes to the
    /// thumb, stays at the height it was slid to while that is clear, and when it must move again, moves to the
    /// nearest clear height from there, rather than go back to the middle of the edge and jump again at the next touch.
    bool holdsHeight = false;
    /// Above 0, a turn sign whose reading changes (the edge that it stands on, whether it points straight on, whether
    /// it says its place is behind) keeps the new reading at least this many seconds before it may change again, so
    /// that a sign that swung from one edge to the other and back, or from ahead to behind, as the view swayed or the
    /// way round changed, can be followed. Not once its place has come round far from the way that it reads.
    float readingHoldSeconds = 0;
    /// Above 0, a turn sign that goes for a moment, as its place shows or is seen past a wall's end, and comes back
    /// within this many seconds comes back reading as it did, and holds that by `readingHoldSeconds` from its return;
    /// and the first reading of a sign that comes holds as a changed one does. Without it, a sign that went for a frame
    /// came back on the other edge at once. None unless a game asks.
    float readingRememberedSeconds = 0;
    /// Of the places behind, only the nearest gets a turn sign: two saying "behind" at once, one on each side, say
    /// nothing about which way to turn.
    bool signsOnlyNearestBehind = false;
    /// When given, it alone says whether a place is seen and needs no arrow, rather than its being in the picture: a
    /// place in the picture but behind a wall still gets one.
    std::function<bool(Vec3)> isSeen;
    /// Above 0, across and tall, in the world: a figure of this size stands at each place, and no arrow covers where
    /// one is drawn on the screen, so that an arrow to one place never hides another that shows. A turn sign with no
    /// room beside one on its edge stays on that edge, where it covers the least of it, rather than come in.
    Vec2 figureSize{0};
    /// When given, a turn sign shows the picture of its place (by its index in `places`) beside its arrow, towards the
    /// middle of the screen, so that it plainly points to that one and not to another that shows.
    std::function<std::optional<Sprite>(std::size_t place)> pictureFor;
    float pictureSide = 110;

    /// Further round from the view's heading than `behindDegrees`, as seen from above.
    bool isBehind(Vec3 place) const;

    /// How strong the glow of an arrow for a place at this distance is: 0 beyond `glowReach`, 1 when close.
    float glowFor(float distance) const;

    /// Where the arrow for a place stands, kept clear of `keepClearOf`, and the way that it points; none if the place
    /// is in view.
    std::optional<std::pair<Vec2, Vec2>> clearMarkFor(Vec3 place) const;
    /// The same, kept clear also of these, in virtual pixels: the arrows already placed. A turn sign for a place
    /// behind keeps to `heldSide`, -1 for the left and 1 for the right, within `sideHoldDegrees` of straight behind;
    /// with no room on its edge beside those placed, it is not shown, as they already point that way. `wasBehind`
    /// says whether its words last said it was behind, as they are held about that line.
    /// With `holdsHeight`, a turn sign stands at `heldHeight`, where it last stood, while that is clear.
    std::optional<std::pair<Vec2, Vec2>> clearMarkFor(Vec3 place, const std::vector<Rect>& taken, float heldSide = 0,
                                                      bool wasBehind = false,
                                                      std::optional<float> heldHeight = {}) const;

    /// Where the arrow for a place stands on the screen, in virtual pixels, and the way that it points; none if the
    /// place is in view.
    std::optional<std::pair<Vec2, Vec2>> markFor(Vec3 place, float heldSide = 0) const;
    /// The half of the screen, -1 left or 1 right, that a shown arrow of `keepClearOfArrows` stands on; 0 for none.
    float othersSide() const;

    /// Whether any arrow shows: some place is out of view and pointed to.
    bool isPointing() const;

    /// What a shown arrow covers, with the words under it if it has any.
    Rect coverOf(Vec2 at, bool hasWordsUnder) const;

    /// Each arrow's words, in the order of `arrows`; none where there is no `captionFor`.
    const std::vector<Ref<ui::Label>>& captions() const { return captions_; }
    /// The backing behind each arrow's words, in the same order; none without `captionBacking`.
    const std::vector<Ref<ui::Image>>& captionBackings() const { return captionBackings_; }
    /// Each arrow's head, the emoji or picture that points, in the order of `arrows`.
    const std::vector<Ref<ui::Image>>& heads() const { return glyphs_; }
    /// Each arrow's upright face, in the order of `arrows`; none where there is no `face`.
    const std::vector<Ref<ui::Image>>& faces() const { return faces_; }
    /// Each arrow's glow, in the order of `arrows`; none where there is no `glowReach`.
    const std::vector<Ref<ui::Group>>& glows() const { return glows_; }
    /// Each arrow's picture of its place, in the order of `arrows`; none where there is no `pictureFor`.
    const std::vector<Ref<ui::Image>>& pictures() const { return pictures_; }
    /// Where the figures at the places are drawn on the screen, as the arrows were last placed.
    const std::vector<Rect>& figures() const { return figures_; }

private:
    void onLateFrame() override;
    ui::Box& arrow(std::size_t index);
    /// The boxes of the arrows' words, shown or not.
    std::vector<Ref<ui::Box>> captionBoxes() const;
    /// Where the middle of an arrow's words stands, for an arrow at `at`, and how far beside it they reach.
    /// `beside` sets them beside it, towards the middle, wherever it stands.
    Vec2 captionCentre(Vec2 at, bool beside = false) const;
    /// Whether the words of the squared arrow placed last stand beside it, for want of room under it at a side edge.
    mutable bool isWordsBeside_ = false;
    float captionBesideReach() const;
    /// Whether a turn sign for this place, pointing this way, has words under it.
    bool hasWordsUnder(Vec3 place, Vec2 way, bool wasBehind) const;
    bool hasCaptions() const { return captionFor || captionAt; }
    /// Whether a turn sign for a place behind shows a head of its own.
    bool hasBehindHead() const { return behindGlyph || behindPicture; }
    std::string captionOf(Vec3 place, Vec2 way, bool isBehind) const;

    /// Each arrow's glow, if it has one, and its words.
    std::vector<Ref<ui::Group>> glows_;
    std::vector<Ref<ui::Label>> captions_;
    std::vector<Ref<ui::Image>> captionBackings_;
    std::vector<Ref<ui::Image>> pictures_;
    std::vector<Rect> figures_;
    /// Where the figure at a place is drawn, if any of it is on the screen.
    std::optional<Rect> figureOnScreen(Vec3 place) const;
    /// Each arrow's emoji.
    std::vector<Ref<ui::Image>> glyphs_;
    std::vector<Ref<ui::Image>> faces_;
    /// Each arrow's own glyph, and its scale, for when it is not the one for behind.
    Sprite turnSprite_;
    Vec3 turnScale_{1};
    Sprite behindSprite_;
    /// The side that each place's turn sign last stood on, 0 where it has had none; kept while the place goes without
    /// a sign for a moment, as when it shows for a frame, so that it comes back on the same side.
    std::vector<float> heldSides_;
    /// Whether each place was last said to be behind, in its sign's words.
    std::vector<bool> heldBehind_;
    /// With `holdsHeight`, the height that each place's turn sign last stood at, if it showed.
    std::vector<std::optional<float>> heldHeights_;
    /// The place behind whose sign showed last, when only the nearest behind gets one.
    std::optional<std::size_t> chosenBehind_;
    /// Whether a place is said to be behind in its sign's words, held about the line by `behindHoldDegrees`.
    bool isSaidBehind(Vec3 place, bool wasBehind) const;
    /// How far round from straight ahead, on the level, the bearing to a place lies, in degrees.
    float offAhead(Vec3 place) const;
    /// Whether each place's turn sign last pointed straight on.
    std::vector<bool> heldStraightOn_;
    /// Whether each place's turn sign stands at `straightOnAt`, and since when, held by `readingHoldSeconds`.
    std::vector<bool> heldAhead_;
    std::vector<double> aheadSince_;
    /// When each place's turn sign's reading last changed, by `readingHoldSeconds`.
    std::vector<double> readSince_;
    /// Since when each place's turn sign has been gone, by `readingRememberedSeconds`; below 0 while it shows.
    std::vector<double> goneSince_;
    /// Whether the place lies near enough the way that its sign last read for that reading to be held.
    bool isNearReading(Vec3 place, std::size_t index) const;
    /// Whether the reading of the sign being placed is held as it was, whatever the bearing says.
    bool isReadingHeld_ = false;
    /// Whether the arrows stand round `bearingFrom` rather than at the edge, and where round it they turn.
    bool isAround() const;
    Vec2 aroundCentre() const;
    /// Where the bearing to a place is taken to: where its way first turns, or the place itself.
    Vec3 aimFor(Vec3 place) const;
};

/// The arrows for the places that `places` gives, over the screen that `camera` draws.
EdgeMarkers& edgeMarkers(ui::Parent parent, Ref<Camera> camera, std::function<std::vector<Vec3>()> places);

/// The same, loud and larger, pointing by the bearing from `bearingFrom`, and kept clear of the controls given.
EdgeMarkers& warningMarkers(ui::Parent parent, Ref<Camera> camera, std::function<std::vector<Vec3>()> places,
                            Ref<Object> bearingFrom, std::vector<Ref<ui::Box>> keepClearOf);

}  // namespace funfair::kit
