#include "engine/render/camera.h"
#include "games/stealth/houseescape/game.h"
#include "games/stealth/houseescape/lines.h"
#include "games/stealth/houseescape/play_screen.h"
#include "games/stealth/houseescape/sight.h"
#include "games/stealth/houseescape/stalker.h"
#include "shell/level/level_life.h"

namespace funfair::houseescape {
namespace {

/// Said by the first wardrobe within reach, in the guide box, while the stalker is away.
constexpr std::string_view kHidingTipLine = "A WARDROBE! IF SOMETHING COMES, HIDE IN IT";
constexpr std::string_view kHidingSafeLine = "INSIDE, IT CAN'T SEE YOU";
/// Told in the guide box as it first comes in a play, before it can catch anyone: what it does and the two ways out,
/// which the catch's card tells again, so that nobody learns them first from it. Both its catches, as the card names
/// them: by its look on a face turned to it, and by its grab within reach.
constexpr std::string_view kStalkerLessonLine = "IT GETS WHO FACES IT OR COMES IN REACH: TURN AWAY, OR HIDE";

}  // namespace

void PlayScreen::tellHiding(std::string_view line) {
    // The first wardrobe within reach says what it is for, before it is needed: while the stalker is away, with the
    // guide box free, once in all; one who has hidden already knows.
    const PlayerManager& player = *PlayerManager::instance;
    if (player.isInvincible) isHidingTold_ = true;
    if (isHidingTold_ || !LevelLife::instance->isPlaying() || narrator->object().isActive() || isWarning() ||
        line == kOpenExitLine)
        return;
    // Near one and seeing it, or with its button up.
    constexpr float kNearAWardrobe = 4;
    const GameManager* game = GameManager::instance.get();
    if (!game || !game->houseScene) return;
    // Seen plainly, its doors well inside the picture: one half in at the view's edge was not seen, and the lesson
    // came with no wardrobe to be seen.
    const Ref<Camera> eye = Camera::main();
    bool isNear = player.hideControl->object().isActive();
    for (const Ref<Usable>& thing : game->houseScene->usables) {
        if (isNear || !eye) break;
        const Ref<HidingPlace> wardrobe = thing->object().get<HidingPlace>();
        if (!wardrobe || !wardrobe->outsideSpot || !wardrobe->insideSpot) continue;
        constexpr float kDoorsMiddle = 1;
        isNear = maths::flatDistance(wardrobe->outsideSpot->position(), player.object().position()) < kNearAWardrobe &&
                 isWardrobeInSight(wardrobe->object()) &&
                 isPlainlyInView(wardrobe->insideSpot->position() + Vec3(0, kDoorsMiddle, 0), *eye);
    }
    if (!isNear) return;
    isHidingTold_ = true;
    // Said only while nothing speaks of the stalker, which then has the one voice.
    const auto isCalm = [this] { return !isStalkerSpokenOf_; };
    narrator->showLines(
        std::vector<Narrator::Line>{{std::string(kHidingTipLine), isCalm}, {std::string(kHidingSafeLine), isCalm}});
}

void PlayScreen::tellStalker(std::string_view line) {
    if (isStalkerTold_ || !LevelLife::instance->isPlaying()) return;
    // Its coming told, by the lamps or by its last seconds, whichever the player meets first: told then, it has gone
    // before the chase, whose line is then the one piece of advice.
    if (line != kDimmingLine && line != kDimmingWithKeyLine && line != kComingLine && line != kComingToWardrobeLine &&
        line != kComingRunForExitLine)
        return;
    isStalkerTold_ = true;
    // Said before it comes out: once it is about, the lines of the chase or of where it is speak instead.
    narrator->showLines(std::vector<Narrator::Line>{{std::string(kStalkerLessonLine), [] {
                                                         const Stalker* stalker = Stalker::instance.get();
                                                         return stalker &&
                                                                stalker->currentState == stalker->idleState.get();
                                                     }}});
}

bool PlayScreen::isLessonSpoken() const {
    const Narrator& box = *narrator;
    if (box.lineIndex >= std::ssize(box.script)) return false;
    const std::string& text = box.script[box.lineIndex].text;
    return (text == kStalkerLessonLine || text == kHidingTipLine || text == kHidingSafeLine) && box.isSpeaking();
}

bool PlayScreen::isStalkerLessonSpoken() const {
    // By its words first: asking whether another lesson is still timely asks after the stalker's warning, and so
    // after this.
    const Narrator& box = *narrator;
    return box.lineIndex < std::ssize(box.script) && box.script[box.lineIndex].text == kStalkerLessonLine &&
           box.isSpeaking();
}

}  // namespace funfair::houseescape
