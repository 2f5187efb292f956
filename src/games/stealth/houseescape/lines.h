#pragma once

#include <string_view>

namespace funfair::houseescape {

// What the line low in the view says. Each is said in one place, but several are asked after elsewhere: by the
// stalker's arrow, the chase's rings and the lessons, which go by what the line says now.

/// Facing it from near, its look on the player's face is what takes them, and the eye over the dot fills: the line
/// says so, and which way to turn, away from it. Off the view to one side it sees their face all the same, and the
/// arrow at that edge names the side.
/// Its look counts over the whole front, not only the view: a quarter turn is not away, and the line says how far.
inline constexpr std::string_view kStareTurnLeftLine = "IT SEES YOU! TURN LEFT TILL IT'S BEHIND!";
inline constexpr std::string_view kStareTurnRightLine = "IT SEES YOU! TURN RIGHT TILL IT'S BEHIND!";
/// Behind the player's back, it sees their face all the same while the view is tipped far up or down: levelling it
/// is the turn that saves them, not a turn to either side.
inline constexpr std::string_view kStareLookUpLine = "IT SEES YOUR FACE! LOOK UP, NOT DOWN!";
inline constexpr std::string_view kStareLookDownLine = "IT SEES YOUR FACE! LOOK DOWN, NOT UP!";
inline constexpr std::string_view kBehindLookUpLine = "IT'S BEHIND YOU! LOOK UP, NOT DOWN!";
inline constexpr std::string_view kBehindLookDownLine = "IT'S BEHIND YOU! LOOK DOWN, NOT UP!";
/// After the player and still too far off for its look to count: where it is, and the turn away from it, which its
/// arrow points too.
inline constexpr std::string_view kAheadTurnLeftLine = "IT'S AHEAD OF YOU! TURN LEFT!";
inline constexpr std::string_view kAheadTurnRightLine = "IT'S AHEAD OF YOU! TURN RIGHT!";
inline constexpr std::string_view kOnLeftLine = "IT'S ON YOUR LEFT! TURN RIGHT!";
inline constexpr std::string_view kOnRightLine = "IT'S ON YOUR RIGHT! TURN LEFT!";
/// Its back turned on it, the player is safe while they keep it so: with a wardrobe before them, they are sent there.
/// Said in the words of the turn that brought it behind, TILL IT'S BEHIND, so that the chase tells one plan: a DON'T
/// TURN ROUND that came at once after a TURN RIGHT read as a bidding against it.
inline constexpr std::string_view kBackTurnedLine = "KEEP IT BEHIND YOU! HIDE!";
inline constexpr std::string_view kBackTurnedToWardrobeLine = "KEEP IT BEHIND YOU! HIDE IN A WARDROBE!";
inline constexpr std::string_view kKeepBackLine = "KEEP IT BEHIND YOU TILL IT GOES!";
/// Hidden: the stalker has walked on beyond where it would be near, which the ring over the dot filled towards while
/// the player waited.
inline constexpr std::string_view kFartherLine = "IT'S FURTHER OFF. SNEAK OUT!";
/// Out of the wardrobe with it still further off: the story told inside goes on, where IT'S HERE! HIDE BEFORE IT SEES
/// YOU, said as the player stepped out as bid, read as the game taking its word back.
inline constexpr std::string_view kFartherOutLine = "IT'S FURTHER OFF. SNEAK AWAY!";
inline constexpr std::string_view kComingLine = "IT'S COMING... HIDE! 🙈";
/// While no wardrobe is within reach, where the hide button would show.
inline constexpr std::string_view kComingToWardrobeLine = "IT'S COMING... HIDE IN A WARDROBE! 🙈";
inline constexpr std::string_view kDimmingLine = "THE LIGHTS DIM... IT'S COMING";
/// With the key in hand, the round is often won before it shows: what is told is that it comes only if the player is
/// still in the house, not a coming that may never be seen.
inline constexpr std::string_view kDimmingWithKeyLine = "THE LIGHTS DIM... GET OUT BEFORE IT COMES!";
inline constexpr std::string_view kHiddenLine = "HIDDEN: IT CAN'T SEE YOU";
/// Hidden with it near: what the player waits for is said, and the ring over the dot fills towards it.
inline constexpr std::string_view kHiddenNearLine = "IT'S NEAR! STAY HIDDEN TILL IT'S FURTHER OFF";
inline constexpr std::string_view kGoneLine = "IT'S GONE. GET OUT!";
/// Hidden a while with it on its rounds near by: it walks them until it sees the player, and never leaves of itself.
/// Each line says what it does now, so that a change of bidding reads as its move: it stays near with its back turned,
/// or it faces the wardrobe.
inline constexpr std::string_view kWalksItsRoundsLine = "IT'S STAYING NEAR. SNEAK OUT BEHIND ITS BACK";
inline constexpr std::string_view kFacingTheWardrobeLine = "IT'S STAYING NEAR, FACING YOUR WAY. STAY HIDDEN";
/// Out in the open with it on its rounds near by and its back to the player: slipping off is what saves them, and
/// what one just told to sneak out of a wardrobe goes on being told.
inline constexpr std::string_view kSneakLine = "ITS BACK IS TURNED. SNEAK AWAY!";
/// Standing where the way leads, its back to the player: the way on is through it, and waiting is what keeps them
/// safe until it walks on; facing them, they are sent to hide.
/// Said as where the player is going, which its arrow's AHEAD, BEYOND A WALL agrees with, where IN YOUR WAY beside
/// it read as two places.
inline constexpr std::string_view kInTheWayLine = "IT'S WHERE YOU'RE GOING! WAIT TILL IT WALKS ON";
/// Key in hand, with the walk out passing it: its back turned, the way out is past it, which SNEAK AWAY sent the
/// player from while the exit's arrow pointed there; facing them, they hide or wait for it to turn.
inline constexpr std::string_view kSneakPastToExitLine = "ITS BACK IS TURNED: SNEAK PAST IT TO THE EXIT";
inline constexpr std::string_view kOnTheWayOutLine = "IT'S ON THE WAY OUT: HIDE, OR WAIT TILL IT TURNS";
/// At the way out with the key: opening it is the escape, whatever else threatens.
inline constexpr std::string_view kOpenExitLine = "OPEN THE EXIT AND ESCAPE!";
/// With the key in hand and the way out as near as any wardrobe, the way out is what saves.
inline constexpr std::string_view kRunForExitLine = "YOU HAVE THE KEY! RUN FOR THE EXIT!";
/// The same as it is about to come: that it comes is said first, as it is to one without the key.
inline constexpr std::string_view kComingRunForExitLine = "IT'S COMING! RUN FOR THE EXIT!";
/// Sent out, with the walk out since come to pass where it will show: the order changes, and the line says why.
inline constexpr std::string_view kComingOnTheWayOutLine = "IT'S COMING ON THE WAY OUT! HIDE! 🙈";
/// Bid hide, with the wardrobe since come to lie where it will show, and the key in hand: sent out instead, told why.
inline constexpr std::string_view kComingWardrobeCutLine = "IT'S COMING BY THE WARDROBE! RUN FOR THE EXIT!";
/// Gone from one in the open, as the lamps come up again: the danger that the dimming foretold has passed, for now.
inline constexpr std::string_view kPassedLine = "IT'S GONE... FOR NOW";
inline constexpr std::string_view kKeyLine = "THE KEY! PUT THE DOT ON IT";
/// Near by and out of the picture: at the feet, under the view, or to one side or behind, where the way's sign
/// points.
inline constexpr std::string_view kKeyBelowLine = "THE KEY IS AT YOUR FEET! LOOK DOWN";
inline constexpr std::string_view kKeyAboutLine = "THE KEY IS RIGHT BY YOU! LOOK ROUND";
/// Walking up to the key has it offered, and a press takes it: the line says both, where one who walked up to it
/// and waited for it to be taken.
inline constexpr std::string_view kKeyAfarLine = "THE KEY! WALK UP TO IT, THEN PRESS PICK UP";
inline constexpr std::string_view kDoorAfarLine = "A DOOR! WALK UP TO IT";
inline constexpr std::string_view kExitAfarLine = "THE EXIT! WALK UP TO IT";
/// Within reach and in the picture, but not under the dot, where its button comes.
inline constexpr std::string_view kDoorAimLine = "A DOOR! PUT THE DOT ON IT";
inline constexpr std::string_view kExitAimLine = "THE EXIT! PUT THE DOT ON IT";
/// Facing it with it all but within its grab, no turn comes round in time: hiding is what still saves, where a
/// wardrobe is at hand, and otherwise only how near it is, with nothing to do told.
inline constexpr std::string_view kTooCloseHideLine = "IT'S TOO CLOSE! HIDE!";
inline constexpr std::string_view kTooCloseLine = "IT'S TOO CLOSE!";
/// On its rounds, what hurts is its seeing the player, which starts the chase.
inline constexpr std::string_view kNearLine = "IT'S NEAR! HIDE BEFORE IT SEES YOU";
/// On its rounds further off, while its arrow shows where.
inline constexpr std::string_view kAboutLine = "IT'S HERE! HIDE BEFORE IT SEES YOU";

/// What a line outside a chase bids the player do about the stalker: move on past it, or stay put, hidden or waiting;
/// or neither.
enum class Bidding { Neither, Go, Stay };
/// How great a danger a line outside a chase tells of the stalker, to hold it against lesser ones; 0 for a line not
/// of the stalker. `edge` is how red the edge is as it is said.
int dangerRank(std::string_view line, float edge);
/// What a line outside a chase bids the player do about the stalker.
Bidding biddingOf(std::string_view line);
/// Whether a line points out the key, a door or the way out, rather than speak of the stalker.
bool isPointingOut(std::string_view line);
/// Whether a line sends the player out by the way out, running for it or opening it: one order in the words of the
/// step it is at, which the dot slipping on and off the door would swap within a moment.
bool isRunningOut(std::string_view line);
/// Whether two lines give one order, each in the words for the hide button showing or not: HIDE! beside the button,
/// HIDE IN A WARDROBE! or no hiding at all away from it. Said as the button comes and goes at the edge of its reach,
/// they would swap within a moment.
bool isRewordedForTheHideButton(std::string_view one, std::string_view other);

}  // namespace funfair::houseescape
