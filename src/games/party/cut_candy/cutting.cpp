// The cut itself: how a press and a release change the needle's speed, the gauge and the warning that follow it, the
// needle's way round the path, the trail of dots behind it and the cracking of the outline.

#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "foundation/device/game_helper.h"
#include "games/party/cut_candy/cut_candy_manager.h"
#include "shell/sound/audio_manager.h"

namespace funfair::CutCandy {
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
    return glm::distance(from, to) <= kShortest ? Vec3(0) : glm::normalize(to - from);
}

Vec3 onTheCandy(Vec3 point) {
    return {point.x, kDotHeight, point.z};
}

}  // namespace

void CutCandyManager::setUpPath() {
    const Ref<CandyPath> path = currCandyCut->object().find("Paths")->get<CandyPath>();
    const std::vector<Vec3> waypoints = path->waypoints();
    const float height = needleObMove->position().y;
    listPointMove.clear();
    for (const Vec3& waypoint : waypoints) {
        Vec3 point = waypoint + currCandyCut->delPaths;
        point.y = height;
        listPointMove.push_back(point);
    }
    posBegin = listPointMove.front();
    Log::debug("check cut candy add point listPointMove={}, listp={}", listPointMove.size(), waypoints.size());

    needleObMove->setPosition(posBegin);
    xNeedleMove = RowSpeed->localPosition().x;
    speedMove = 0;
    idxPoint = 1;
    dirMove = unitFrom(listPointMove[0], listPointMove[1]);
}

void CutCandyManager::cutStep() {
    if (Input::wasPressed()) {
        isHoldNeedle = true;
        tIncreaseSpeed = 0;
        speedMove = std::min(speedMove + kPressBoost, MaxSpeedMove);
        isWarningHoldNeedle = 0;
        timeVibrateHodlNeedle = 0;
        needleObMove->setActive(true);
        needleOb->setActive(false);
        UIWarning->setActive(false);
        // The hint that a second chance brings back.
        UITut->child(1).setActive(false);
    } else if (Input::wasReleased()) {
        isHoldNeedle = false;
        subSpeed = kFirstSlowDown;
        isWarningHoldNeedle = 0;
        UIWarning->setActive(false);
    }
    controlSpeed();

    if (speedMove > speedAt(kMovingMark)) {
        if (statePlayAniNeedle == 0) setNeedleMoving(true);
        timeVibrateHodlNeedle += Time::delta();
        if (timeVibrateHodlNeedle >= kLightVibration) {
            timeVibrateHodlNeedle -= kLightVibration;
            GameHelper::vibrate(VibrationType::VibrationLight);
        }
        if (speedMove > speedAt(kWarningMark)) {
            if (isWarningHoldNeedle == 0) showWarning(true);
            if (speedMove > speedAt(kBreakingMark)) {
                stateGame = GameState::Lost;
                gameLose(false);
            }
        } else if (isWarningHoldNeedle == 1) {
            showWarning(false);
        }
        scrapeSound->pitch = kScrapeLowest + kScrapeRise * speedMove / MaxSpeedMove;
        MoveNeedle();
    } else if (statePlayAniNeedle == 1) {
        setNeedleMoving(false);
    }
    followSpeed();
}

void CutCandyManager::controlSpeed() {
    tIncreaseSpeed += Time::delta();
    if (tIncreaseSpeed < kHoldDelay) return;
    if (isHoldNeedle) {
        speedMove = std::min(speedMove + kHoldGain, MaxSpeedMove);
        return;
    }
    speedMove -= subSpeed;
    subSpeed += (kLastSlowDown - subSpeed) * kSlowDownGrowth;
    speedMove = std::max(speedMove, 0.0f);
}

void CutCandyManager::followSpeed() {
    xNeedleMove = speedMove * kGaugeWidth / MaxSpeedMove - kGaugeWidth / 2;
    Vec3 pointer = RowSpeed->localPosition();
    pointer.x += (xNeedleMove - pointer.x) * kPointerFollow;
    RowSpeed->setLocalPosition(pointer);
    showPaceNeeded();
}

float CutCandyManager::lengthLeft() const {
    const int count = std::ssize(listPointMove);
    if (idxPoint >= count) return 0;
    float left = glm::distance(needleObMove->position(), listPointMove[idxPoint]);
    for (int i = idxPoint + 1; i < count; ++i) left += glm::distance(listPointMove[i - 1], listPointMove[i]);
    return left;
}

void CutCandyManager::showPaceNeeded() {
    // Green, from here on, is a pace that ends the cut before the clock does.
    constexpr float kGreenEnd = 150;
    if (!tooSlow) return;
    const float speed = timePlay > 0 ? lengthLeft() / timePlay * kSpeedPerUnit : MaxSpeedMove;
    const float mark = std::clamp(speed * kGaugeWidth / MaxSpeedMove, kMovingMark, kGreenEnd);
    tooSlow->setSize({mark - kMovingMark, tooSlow->size().y});
}

void CutCandyManager::setNeedleMoving(bool moving) {
    statePlayAniNeedle = moving ? 1 : 0;
    NeedleAnimator->play(moving ? "NeedleNewMove" : "New State");
    needleObMove->child(1).get<ParticleSystem>()->rate = moving ? kCrumbsPerSecond : 0;
    moving ? scrapeSound->play() : scrapeSound->stop();
}

void CutCandyManager::showWarning(bool shown) {
    isWarningHoldNeedle = shown ? 1 : 0;
    UIWarning->setActive(shown);
    if (shown) AudioManager::instance->playOneShot("Warning");
}

void CutCandyManager::MoveNeedle() {
    const int count = std::ssize(listPointMove);
    Object& needle = *needleObMove;
    if (posCurrDot.y >= kNoDot) {
        posCurrDot = onTheCandy(listPointMove[0]);
        gen1Dot(posCurrDot);
    }
    float d = speedMove * Time::delta() / kSpeedPerUnit;
    lentMove += d;

    // A needle that a second chance put back at the end of the path has nowhere further to go.
    const float dist = idxPoint < count ? glm::distance(needle.position(), listPointMove[idxPoint]) : 0;
    if (d < dist) {
        posCurrDot = genDotMove(posCurrDot, dirMove, d);
        needle.translate(d * dirMove);
        return;
    }
    ++idxPoint;
    if (idxPoint < count) {
        Log::debug("check cut candy next idx={}, to={}", idxPoint, count);
        posCurrDot = genDotMove(posCurrDot, dirMove, dist);
        const Vec3 corner = listPointMove[idxPoint - 1];
        dirMove = unitFrom(corner, listPointMove[idxPoint]);
        total4Dotpoint = 0;
        posCurrDot = onTheCandy(corner);
        gen1Dot(posCurrDot);
        d -= dist;
        posCurrDot = genDotMove(posCurrDot, dirMove, d);
        needle.setPosition(corner + d * dirMove);
        return;
    }
    idxPoint = count;
    Log::debug("check cut candy finish idx={}, to={}", idxPoint, count);
    needle.setPosition(listPointMove.back());
    if (stateGame != GameState::Cutting) {
        Log::debug("check cut candy finish err stateGame={}", static_cast<int>(stateGame));
        return;
    }
    stateGame = GameState::Won;
    stateSub = 0;
    gameWin();
}

Vec3 CutCandyManager::genDotMove(Vec3 from, Vec3 dirm, float len1) {
    total4Dotpoint += len1;
    while (total4Dotpoint >= kDotSpacing) {
        total4Dotpoint -= kDotSpacing;
        from = {from.x + dirm.x * kDotSpacing, from.y, from.z + dirm.z * kDotSpacing};
        takeDot().setPosition(from);
    }
    return from;
}

void CutCandyManager::gen1Dot(Vec3 pos) {
    takeDot().setPosition(pos);
}

Object& CutCandyManager::takeDot() {
    Ref<Object> dot;
    if (listDotFree.empty()) {
        dot = instantiate(dotTemplate, dotPoint->parent(), {.position = Vec3(0), .rotation = maths::euler({90, 0, 0})});
    } else {
        dot = listDotFree.front();
        listDotFree.erase(listDotFree.begin());
    }
    listDotUse.push_back(dot);
    dot->setActive(true);
    return *dot;
}

void CutCandyManager::closeDot() {
    for (const auto& dot : listDotUse) {
        listDotFree.push_back(dot);
        dot->setActive(false);
    }
    listDotUse.clear();
}

bool CutCandyManager::crack(Object& pice) {
    if (!isWhole(pice)) return false;
    GameHelper::vibrate(VibrationType::VibrationHeavy);
    pice.setLocalScale(kCracked);
    pice.translate({0, -kCrackDrop, 0});
    return true;
}

void CutCandyManager::triggerEnter(Object& pice) {
    if (!isHoldNeedle || lentMove < kCrackFreeStart || !pice.get<CandyPice>()) return;
    const auto& bounds = currCandyCut->listBounds;
    bool cracked = false;
    for (int i = 0; i + 1 < std::ssize(bounds) && bounds[i]->name != pice.name; ++i) cracked |= crack(*bounds[i]);
    if (cracked) AudioManager::instance->playOneShot("PieceCut", kPieceCutVolume);
}

void CutCandyManager::triggerExit(Object& pice) {
    if (!isHoldNeedle || lentMove < kCrackFreeStart || !pice.get<CandyPice>()) return;
    const auto& bounds = currCandyCut->listBounds;
    bool cracked = false;
    for (int i = 0; i + 1 < std::ssize(bounds); ++i) {
        cracked |= crack(*bounds[i]);
        if (bounds[i]->name == pice.name) break;
    }
    if (cracked) AudioManager::instance->playOneShot("PieceCut", kPieceCutVolume);
}

}  // namespace funfair::CutCandy
