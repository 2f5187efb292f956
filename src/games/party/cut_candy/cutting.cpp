// The cut itself: how a press and a release change the needle's speed, the gauge and the warning that follow it, the
// needle's way round the path, the trail of dots behind it and the cracking of the outline.

#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "foundation/device/game_helper.h"
#include "games/party/cut_candy/cut_candy_manager.h"
#include "shell/sound/audio_manager.h"

namespace funfair::cut_candy {
namespace {

constexpr float kPressBoost = 0.2f;
constexpr float kHoldGain = 0.02f;
constexpr float kHoldDelay = 0.1f;
constexpr float kFirstSlowDown = 0.005f;
constexpr float kLastSlowDown = 0.08f;
constexpr float kSlowDownGrowth = 0.08f;
/// Speed is in eightieths of a unit a second.
constexpr float kSpeedPerUnit = 80;
constexpr float kPointerFollow = 0.2f;
constexpr float kLightVibration = 0.1f;
constexpr float kCrumbsPerSecond = 50;

constexpr float kDotSpacing = 0.014f;
constexpr float kDotHeight = 1.34f;
constexpr float kNoDot = 1000;
constexpr float kShortest = 0.00001f;

constexpr float kCrackFreeStart = 0.2f;

/// The scrape rises in pitch with the speed, so that the ear hears the needle hurrying before the gauge shows it.
constexpr float kScrapeLowest = 0.8f;
constexpr float kScrapeRise = 0.6f;
constexpr float kPieceCutVolume = 0.7f;

Vec3 unitFrom(Vec3 from, Vec3 to) {
    // Two points on the same spot have no direction, and normalising their difference would divide
    // by zero; a zero heading comes back instead.
    return glm::distance(from, to) <= kShortest ? Vec3(0) : glm::normalize(to - from);
}

Vec3 onTheCandy(Vec3 point) {
    return {point.x, kDotHeight, point.z};
}

}  // namespace

// Copies the chosen candy's waypoints into pathPoints, all at the needle's own height so that
// distances and steps stay level. The path needs at least two waypoints, as the first two give the
// start and the heading.
void CutCandyManager::setUpPath() {
    const Ref<CandyPath> path = chosenCandy->object().find("Paths")->get<CandyPath>();
    const std::vector<Vec3> waypoints = path->waypoints();
    const float height = movingNeedle->position().y;
    pathPoints.clear();
    for (const Vec3& waypoint : waypoints) {
        Vec3 point = waypoint + chosenCandy->pathOffset;
        point.y = height;
        pathPoints.push_back(point);
    }
    pathStart = pathPoints.front();
    Log::debug("check cut candy add point listPointMove={}, listp={}", pathPoints.size(), waypoints.size());

    movingNeedle->setPosition(pathStart);
    pointerTarget = gaugePointer->localPosition().x;
    needleSpeed = 0;
    pointIndex = 1;
    moveDirection = unitFrom(pathPoints[0], pathPoints[1]);
    // lengthLeft measures from the needle by way of pointIndex, so both must stand at the start
    // for this to be the whole length. startClockMark then needs it for cutShare.
    pathLength_ = lengthLeft();
    startClockMark(timeLeft);
}

void CutCandyManager::startClockMark(float seconds) {
    // Nought at the first start; after a second chance it is the share already cut, and the mark
    // crosses only what remains.
    markFrom_ = cutShare();
    markSeconds_ = seconds;
    showPaceNeeded();
    showProgress();
}

float CutCandyManager::cutShare() const {
    return pathLength_ > 0 ? std::clamp(1 - lengthLeft() / pathLength_, 0.0f, 1.0f) : 0;
}

float CutCandyManager::clockShare() const {
    if (markSeconds_ <= 0) return 1;
    const float used = std::clamp(1 - timeLeft / markSeconds_, 0.0f, 1.0f);
    // From a share of 0.6, with 10 seconds given and 5 left, half the time is used and the mark
    // stands at 0.6 + 0.4 * 0.5 = 0.8.
    return markFrom_ + (1 - markFrom_) * used;
}

void CutCandyManager::showProgress() {
    // A hair behind the mark is not yet late: the needle starts from rest.
    constexpr float kLate = 0.01f;
    if (!cutProgress) return;
    const float cut = cutShare();
    cutProgress->fillAmount = cut;
    cutProgress->colour = cut + kLate >= clockShare() ? aheadColour : lateColour;
    const float width = cutProgress->box().size().x;
    clockMark->setAnchoredPosition({(clockShare() - 0.5f) * width, clockMark->anchoredPosition().y});
}

void CutCandyManager::cutStep() {
    if (Input::wasPressed()) {
        isHoldingNeedle = true;
        speedUpTime = 0;
        needleSpeed = std::min(needleSpeed + kPressBoost, maxSpeed);
        // With the flag cleared, a speed still above the warning mark brings the warning and its
        // sound back further down.
        isWarningShown = 0;
        vibrateTime = 0;
        movingNeedle->setActive(true);
        restingNeedle->setActive(false);
        tooFastWarning->setActive(false);
        // The hint that a second chance brings back.
        lessons->child(1).setActive(false);
    } else if (Input::wasReleased()) {
        isHoldingNeedle = false;
        slowDown = kFirstSlowDown;
        isWarningShown = 0;
        tooFastWarning->setActive(false);
    }
    controlSpeed();

    // With maxSpeed 10 the three marks lie at speeds of about 1.08, 8.17 and 8.58. Up to the
    // first, the needle may have speed but stands still.
    if (needleSpeed > speedAt(kMovingMark)) {
        if (isNeedleAnimating == 0) setNeedleMoving(true);
        vibrateTime += Time::delta();
        if (vibrateTime >= kLightVibration) {
            vibrateTime -= kLightVibration;
            GameHelper::vibrate(VibrationType::VibrationLight);
        }
        if (needleSpeed > speedAt(kWarningMark)) {
            if (isWarningShown == 0) showWarning(true);
            if (needleSpeed > speedAt(kBreakingMark)) {
                gameState = GameState::Lost;
                gameLose(false);
            }
        } else if (isWarningShown == 1) {
            showWarning(false);
        }
        scrapeSound->pitch = kScrapeLowest + kScrapeRise * needleSpeed / maxSpeed;
        moveNeedle();
    } else if (isNeedleAnimating == 1) {
        setNeedleMoving(false);
    }
    followSpeed();
}

void CutCandyManager::controlSpeed() {
    speedUpTime += Time::delta();
    // The time runs from the last press, and a release does not reset it: for the first tenth of a
    // second the speed keeps the press's boost, whether held or let go.
    if (speedUpTime < kHoldDelay) return;
    if (isHoldingNeedle) {
        needleSpeed = std::min(needleSpeed + kHoldGain, maxSpeed);
        return;
    }
    needleSpeed -= slowDown;
    // The braking grows with each call by 8% of its distance to 0.08: 0.005, 0.011, then about
    // 0.0165. A short release costs little speed, a long one much more.
    slowDown += (kLastSlowDown - slowDown) * kSlowDownGrowth;
    needleSpeed = std::max(needleSpeed, 0.0f);
}

void CutCandyManager::followSpeed() {
    pointerTarget = needleSpeed * kGaugeWidth / maxSpeed - kGaugeWidth / 2;
    Vec3 pointer = gaugePointer->localPosition();
    // The pointer covers a fifth of its gap at each call, so it trails the true speed. The warning
    // and the break go by needleSpeed, not by the pointer.
    pointer.x += (pointerTarget - pointer.x) * kPointerFollow;
    gaugePointer->setLocalPosition(pointer);
    showPaceNeeded();
    showProgress();
}

float CutCandyManager::lengthLeft() const {
    const int count = std::ssize(pathPoints);
    if (pointIndex >= count) return 0;
    float left = glm::distance(movingNeedle->position(), pathPoints[pointIndex]);
    for (int i = pointIndex + 1; i < count; ++i) left += glm::distance(pathPoints[i - 1], pathPoints[i]);
    return left;
}

void CutCandyManager::showPaceNeeded() {
    // Green, from here on, is a pace that ends the cut before the clock does.
    constexpr float kGreenEnd = 150;
    if (!tooSlow) return;
    const float speed = timeLeft > 0 ? lengthLeft() / timeLeft * kSpeedPerUnit : maxSpeed;
    // One unit to go in 20 seconds needs a speed of 4, which at maxSpeed 10 is mark 96 and a cover
    // 70 wide. The lower bound keeps that width from going negative.
    const float mark = std::clamp(speed * kGaugeWidth / maxSpeed, kMovingMark, kGreenEnd);
    tooSlow->setSize({mark - kMovingMark, tooSlow->size().y});
}

// Switches the animation, the crumbs and the scrape together. cutStep calls it only on a change,
// so that they are not restarted every frame.
void CutCandyManager::setNeedleMoving(bool moving) {
    isNeedleAnimating = moving ? 1 : 0;
    needleAnimator->play(moving ? "NeedleNewMove" : "New State");
    movingNeedle->child(1).get<ParticleSystem>()->rate = moving ? kCrumbsPerSecond : 0;
    moving ? scrapeSound->play() : scrapeSound->stop();
}

void CutCandyManager::showWarning(bool shown) {
    isWarningShown = shown ? 1 : 0;
    tooFastWarning->setActive(shown);
    if (shown) AudioManager::instance->playOneShot("Warning");
}

void CutCandyManager::moveNeedle() {
    const int count = std::ssize(pathPoints);
    Object& needle = *movingNeedle;
    if (lastDotAt.y >= kNoDot) {
        lastDotAt = onTheCandy(pathPoints[0]);
        layDot(lastDotAt);
    }
    float d = needleSpeed * Time::delta() / kSpeedPerUnit;
    lengthCut += d;

    // A needle that a second chance put back at the end of the path has nowhere further to go.
    const float dist = pointIndex < count ? glm::distance(needle.position(), pathPoints[pointIndex]) : 0;
    if (d < dist) {
        lastDotAt = layDots(lastDotAt, moveDirection, d);
        needle.translate(d * moveDirection);
        return;
    }
    ++pointIndex;
    if (pointIndex < count) {
        Log::debug("check cut candy next idx={}, to={}", pointIndex, count);
        // The trail runs to the corner on the old heading before that is replaced. With d at 0.005
        // and 0.002 left to the corner, the needle ends 0.003 along the next leg.
        lastDotAt = layDots(lastDotAt, moveDirection, dist);
        const Vec3 corner = pathPoints[pointIndex - 1];
        moveDirection = unitFrom(corner, pathPoints[pointIndex]);
        sinceLastDot = 0;
        lastDotAt = onTheCandy(corner);
        layDot(lastDotAt);
        d -= dist;
        lastDotAt = layDots(lastDotAt, moveDirection, d);
        needle.setPosition(corner + d * moveDirection);
        return;
    }
    // A needle already at the end has just counted past it. Held at count, the index makes
    // lengthLeft 0 and the share 1.
    pointIndex = count;
    Log::debug("check cut candy finish idx={}, to={}", pointIndex, count);
    needle.setPosition(pathPoints.back());
    // cutStep still calls this in the frame where too much speed lost the level; without the test,
    // that last step could win it as well.
    if (gameState != GameState::Cutting) {
        Log::debug("check cut candy finish err stateGame={}", static_cast<int>(gameState));
        return;
    }
    gameState = GameState::Won;
    stateStep = 0;
    gameWin();
}

Vec3 CutCandyManager::layDots(Vec3 from, Vec3 heading, float stretch) {
    sinceLastDot += stretch;
    // Spacing counts from the last dot, and the remainder waits for the next call: 0.010 carried
    // over plus a stretch of 0.020 lays two dots and keeps 0.002.
    while (sinceLastDot >= kDotSpacing) {
        sinceLastDot -= kDotSpacing;
        from = {from.x + heading.x * kDotSpacing, from.y, from.z + heading.z * kDotSpacing};
        takeDot().setPosition(from);
    }
    return from;
}

void CutCandyManager::layDot(Vec3 pos) {
    takeDot().setPosition(pos);
}

Object& CutCandyManager::takeDot() {
    Ref<Object> dot;
    if (freeDots.empty()) {
        dot = instantiate(dotTemplate, dotPoint->parent(), {.position = Vec3(0), .rotation = maths::euler({90, 0, 0})});
    } else {
        // A reused dot still stands where an earlier trail left it, so the caller must place it.
        dot = freeDots.front();
        freeDots.erase(freeDots.begin());
    }
    dotsInUse.push_back(dot);
    dot->setActive(true);
    return *dot;
}

void CutCandyManager::closeDot() {
    for (const auto& dot : dotsInUse) {
        freeDots.push_back(dot);
        dot->setActive(false);
    }
    dotsInUse.clear();
}

bool CutCandyManager::crack(Object& touched) {
    // A cracked piece is passed over, so it is not lowered twice and resetCandies can lift it by
    // the same amount.
    if (!isWhole(touched)) return false;
    GameHelper::vibrate(VibrationType::VibrationHeavy);
    touched.setLocalScale(kCracked);
    touched.translate({0, -kCrackDrop, 0});
    return true;
}

// Cracks the whole run of outline pieces before the touched one, which makes up for those crossed
// while the needle coasted unheld. Touching index 4 cracks 0 to 3. The piece is found by name, and
// a name that matches none cracks all but the last.
void CutCandyManager::triggerEnter(Object& touched) {
    if (!isHoldingNeedle || lengthCut < kCrackFreeStart || !touched.get<CandyPiece>()) return;
    const auto& bounds = chosenCandy->outlinePieces;
    bool cracked = false;
    for (int i = 0; i + 1 < std::ssize(bounds) && bounds[i]->name != touched.name; ++i) cracked |= crack(*bounds[i]);
    if (cracked) AudioManager::instance->playOneShot("PieceCut", kPieceCutVolume);
}

// Here the touched piece cracks too, so leaving index 4 cracks 0 to 4. The loop stops short of the
// final piece, which neither trigger cracks.
void CutCandyManager::triggerExit(Object& touched) {
    if (!isHoldingNeedle || lengthCut < kCrackFreeStart || !touched.get<CandyPiece>()) return;
    const auto& bounds = chosenCandy->outlinePieces;
    bool cracked = false;
    for (int i = 0; i + 1 < std::ssize(bounds); ++i) {
        cracked |= crack(*bounds[i]);
        if (bounds[i]->name == touched.name) break;
    }
    if (cracked) AudioManager::instance->playOneShot("PieceCut", kPieceCutVolume);
}

}  // namespace funfair::cut_candy
