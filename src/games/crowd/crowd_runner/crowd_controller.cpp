/*
 * Keeps the list of runners, packs them into a hexagonal formation and ends the level once the
 * list is empty. Runners are instantiated under the holder; addAlly puts them in the list, and
 * removeAlly takes them out and tests for the loss. During play both refresh the four anchor
 * members, which the movement code reads for its edge checks and the camera, so onFrame updates
 * the anchors before it runs the movement. Slots are matched to runners by list index. initialize
 * must come before the first frame, because it links the movement component and this controller to
 * each other.
 */
#include "games/crowd/crowd_runner/crowd_controller.h"

#include "analytics/firebase_helper.h"
#include "foundation/settings/game_resources.h"
#include "games/crowd/crowd_runner/ally_runner.h"
#include "games/crowd/crowd_runner/audio_manager.h"
#include "games/crowd/crowd_runner/crowd_movement.h"
#include "games/crowd/crowd_runner/game_manager.h"
#include "games/crowd/crowd_runner/keys.h"
#include "shell/level/level_life.h"
#include "shell/shell.h"

namespace funfair::crowd_runner {
namespace {

constexpr float kCellWidth = 1.3f;
constexpr float kRowDepth = 1.2f;
constexpr float kRegenSeconds = 0.3f;
constexpr float kCountHeight = 3.2f;
constexpr float kCountFollow = 20;
constexpr float kChangeSeconds = 0.25f;
/// How far a side ramp lifts the crowd, or lowers it.
constexpr float kLaneRise = 20.5f;

}  // namespace

// A hexagon of r rings holds 3r(r-1)+1 cells, and the ring count solves that for r and rounds up.
// Seven members give (3+9)/6 = 2 rings, eight give about 2.1 and so 3, and 61 fill 5 rings
// exactly. A count of zero or less returns no slots, which also keeps the root's argument
// positive.
std::vector<Vec3> formationSlots(int count, Vec3 centre) {
    std::vector<Vec3> slots;
    if (count <= 0) return slots;
    const int rings = static_cast<int>(std::ceil((3 + std::sqrt(12.0 * count - 3)) / 6));
    const auto addRow = [&](int cells, float row, float side) {
        for (int c = 0; c < cells; ++c) {
            // Centres the row on the middle: three cells fall at -1.3, 0 and 1.3, two at -0.65 and
            // 0.65, so neighbouring rows interlock.
            const float x = (static_cast<float>(c) - static_cast<float>(cells) / 2) * kCellWidth + kCellWidth / 2;
            slots.emplace_back(centre.x + x, 0, (centre.z + row) * kRowDepth * side);
        }
    };
    // The whole hexagon of that many rings, so that the members take its cells nearest the centre, whichever they are.
    int cells = 2 * rings - 1;
    addRow(cells, 0, 1);
    for (int row = 1; row < rings; ++row) {
        --cells;
        addRow(cells, static_cast<float>(row), -1);
        addRow(cells, static_cast<float>(row), 1);
    }
    // The sort is stable, so cells at equal distance keep the order in which the rows were added.
    // Cutting the tail afterwards drops the outermost cells of a partly filled ring and leaves
    // exactly one slot per member.
    std::ranges::stable_sort(slots, {}, [&](Vec3 slot) { return glm::distance(slot, Vec3(centre.x, 0, centre.z)); });
    slots.resize(std::min<std::size_t>(slots.size(), count));
    return slots;
}

void CrowdDisplayAmount::onLateFrame() {
    if (!targetCamera) return;
    // Pointing at the camera and then turning half round leaves the label's forward axis directed
    // away from the viewer.
    object().setForward(targetCamera->position() - object().position());
    object().rotateLocal({0, 180, 0});
}

void CrowdController::initialize() {
    crowd.clear();
    crowdMovement = object().get<CrowdMovement>();
    crowdMovement->crowdController = this;
    crowdMovement->timeDelay = 0;
    crowdMovement->isLoopAudio = true;
    positionX = positionMax = 0;
    isItem = false;
}

void CrowdController::prepareLevel() {
    AudioManager::instance->stop();
    object().setPosition(Vec3(0));
    object().setRotation(Quat(1, 0, 0, 0));
    crowd.clear();
    holder->destroyChildren();
    current = defaultWeapon;
    holder->setLocalPosition(Vec3(0));
    const Template& kind = getSkillByIndex(keys::runnerKind());
    for (int i = 0; i < keys::startingRunners(); ++i) addNewCrowd(kind);
    yPositionCrowd = 0;
    displayAmount->deactivate();
    leftCharacter = rightCharacter = centerCharacter = topCharacter = {};
    // Outside play this returns at once, so the anchors emptied just above stay empty until a
    // frame runs in the InGame state.
    updateCrowd();
    isLose = false;
    holder->setLocalEuler({0, 180, 0});
}

// An index out of range falls back to the first kind, so allyObject must hold at least one entry.
const Template& CrowdController::getSkillByIndex(int index) const {
    return index >= 0 && index < static_cast<int>(allyObject.size()) ? allyObject[index] : allyObject.front();
}

// Starts the runner on top of the centre member, or at the holder's origin when there is none, and
// sets up the fighter before the runner that owns it.
AllyRunner& CrowdController::addMember(const Template& kind, Quat turn) {
    const Vec3 at = centerCharacter ? centerCharacter->object().localPosition() : Vec3(0);
    Object& made = instantiate(kind, holder);
    made.setLocalPosition(at);
    made.setRotation(turn);
    AllyRunner& runner = *made.get<AllyRunner>();
    runner.fighter->initialize();
    runner.initialize();
    runner.onCollect(false);
    return runner;
}

AllyRunner& CrowdController::addNewCrowd(const Template& kind) {
    AllyRunner& runner = addMember(kind, holder->rotation());
    // Makes CrowdMovement ease the holder towards positionX for a short while, during which drags
    // do not shift it.
    isItem = true;
    updateFormationWhenChangeSkill();
    return runner;
}

void CrowdController::activeDefaultCharacterWeapons() {
    displayAmount->activate();
    holder->setLocalEuler({0, 0, 0});
    for (const auto& member : crowd) member->allyShooter->activate();
}

void CrowdController::showCount() {
    // Shown in both modes, since the count over the crowd is shown in both.
    displayAmount->updateDisplay(std::to_string(crowd.size()));
}

void CrowdController::addAlly(AllyRunner& runner) {
    crowd.emplace_back(runner);
    showCount();
    // The anchors are compared by local position, so the runner has to hang from the holder before
    // updateCrowd measures it.
    runner.object().setParent(holder);
    updateCrowd();
    if (GameManager::gameMode == GameMode::Backward) updateFormation();
}

void CrowdController::removeAlly(AllyRunner& runner, float delay) {
    std::erase(crowd, Ref(runner));
    showCount();
    // Each loss restarts the wait, so in Backward mode the gaps close only after 0.3 seconds
    // without another death.
    timeRegen = kRegenSeconds;
    if (delay <= 0) {
        checkLose();
    } else {
        // The crowd is tested again when the delay ends, so a runner that joins in the meantime
        // prevents the loss.
        after(delay, [this] { checkLose(); });
    }
    updateCrowd();
    if (GameManager::gameState == GameState::InGame && !crowd.empty() && centerCharacter) {
        Object& centre = centerCharacter->object();
        // The new centre member takes the middle of the holder but keeps its height, which may be
        // that of a raised lane.
        centre.setLocalPosition({0, centre.localPosition().y, 0});
    }
}

void CrowdController::checkLose() {
    // LevelLife is asked last, only when the crowd is empty during play. The switch to Menu below
    // makes later calls stop here.
    if (!crowd.empty() || GameManager::gameState != GameState::InGame || !LevelLife::instance->decide()) return;
    AudioManager::instance->playOneShot("Fail", 1, 0);
    GameManager::switchGameState(GameState::Menu);
    FirebaseHelper::logEvent(fmt::format("level_{:03}_over", GameResources::getLevel(LevelType::Normal)));
    AudioManager::instance->stop();
    isLose = true;
    GameHost::instance->onLoseGame(false);
}

void CrowdController::changeWeapon(const std::string& weapon) {
    current = weapon;
    for (const auto& member : crowd) member->allyShooter->equipWeapon(weapon);
}

void CrowdController::changeSkill(const Template& kind) {
    if (keys::mainPowerLevel.get() == 5) current = fiveRunnersWeapon;
    // Taken before the deaths, so that the new crowd is as large as the old one even though the
    // list may shrink in the loop.
    const int count = static_cast<int>(crowd.size());
    for (auto member = crowd.rbegin(); member != crowd.rend();) {
        const Ref<AllyRunner> runner = *member++;
        if (runner) runner->die(0);
    }
    for (int i = 0; i < count; ++i) addNewCrowd(kind);
}

void CrowdController::crowdSwitchLane(bool jumpUp) {
    // The count's height follows this sum, so a jump up and a jump down cancel out.
    yPositionCrowd += jumpUp ? kLaneRise : -kLaneRise;
    for (const auto& member : crowd) member->switchLane(jumpUp);
}

void CrowdController::onFrame() {
    updateCrowd();
    crowdMovement->updateLogic();
    if (GameManager::gameMode == GameMode::Backward && timeRegen > 0) {
        timeRegen -= Time::delta();
        if (timeRegen <= 0) updateFormation();
    }
}

void CrowdController::updateCrowd() {
    if (GameManager::gameState != GameState::InGame || crowd.empty()) return;
    updateCrowdAnchors();
    if (!centerCharacter) return;
    const Vec3 target = holder->position() + Vec3(0, kCountHeight + yPositionCrowd, 0);
    const Vec3 at = displayAmount->object().position();
    // Closes a share of the gap per frame: a third at 60 frames a second, and the whole gap once a
    // frame lasts 0.05 seconds or more.
    displayAmount->object().setPosition(at + (target - at) * std::clamp(kCountFollow * Time::delta(), 0.0f, 1.0f));
}

// Needs a non-empty crowd, since the front member is the first candidate for each anchor. Strict
// comparisons let the earlier member win a tie, and the centre is the one nearest the holder's
// origin.
void CrowdController::updateCrowdAnchors() {
    leftCharacter = rightCharacter = centerCharacter = topCharacter = crowd.front();
    float nearest = glm::length(crowd.front()->object().localPosition());
    for (const auto& member : crowd) {
        const Vec3 at = member->object().localPosition();
        if (at.x < leftCharacter->object().localPosition().x) leftCharacter = member;
        if (at.x > rightCharacter->object().localPosition().x) rightCharacter = member;
        if (at.z > topCharacter->object().localPosition().z) topCharacter = member;
        if (glm::length(at) < nearest) {
            nearest = glm::length(at);
            centerCharacter = member;
        }
    }
}

// Only assigns the slots and moves nobody itself. Earlier members get the slots nearer the centre.
void CrowdController::updateFormation() {
    if (GameManager::gameState != GameState::InGame) return;
    const std::vector<Vec3> slots = formationSlots(static_cast<int>(crowd.size()));
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        crowd[i]->slot = slots[i];
        crowd[i]->hasSlot = true;
    }
    updateCrowd();
}

// Has no check for play, unlike updateFormation, so it also arranges the crowd while a level is
// being prepared. It tweens the members to their slots and puts the count in place at once instead
// of letting it follow.
void CrowdController::updateFormationWhenChangeSkill() {
    const Vec3 centre = centerCharacter ? centerCharacter->object().localPosition() : Vec3(0);
    const std::vector<Vec3> slots = formationSlots(static_cast<int>(crowd.size()), centre);
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        crowd[i]->slot = slots[i];
        crowd[i]->hasSlot = true;
        tween::moveLocal(crowd[i]->object(), slots[i], kChangeSeconds);
    }
    updateCrowd();
    displayAmount->object().setPosition(holder->position() + Vec3(0, kCountHeight + yPositionCrowd, 0));
}

}  // namespace funfair::crowd_runner
