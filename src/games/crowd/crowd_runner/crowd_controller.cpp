#include "games/crowd/crowd_runner/crowd_controller.h"

#include "analytics/firebase_helper.h"
#include "foundation/settings/game_resources.h"
#include "games/crowd/crowd_runner/ally_runner.h"
#include "games/crowd/crowd_runner/audio_manager.h"
#include "games/crowd/crowd_runner/crowd_movement.h"
#include "games/crowd/crowd_runner/game_manager.h"
#include "games/crowd/crowd_runner/keys.h"
#include "shell/shell.h"

namespace funfair::MCR {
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

std::vector<Vec3> formationSlots(int count, Vec3 centre) {
    std::vector<Vec3> slots;
    if (count <= 0) return slots;
    const int rings = static_cast<int>(std::ceil((3 + std::sqrt(12.0 * count - 3)) / 6));
    const auto addRow = [&](int cells, float row, float side) {
        for (int c = 0; c < cells; ++c) {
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
    std::ranges::stable_sort(slots, {}, [&](Vec3 slot) { return glm::distance(slot, Vec3(centre.x, 0, centre.z)); });
    slots.resize(std::min<std::size_t>(slots.size(), count));
    return slots;
}

void CrowdDisplayAmount::onLateFrame() {
    if (!targetCamera) return;
    object().setForward(targetCamera->position() - object().position());
    object().rotateLocal({0, 180, 0});
}

void CrowdController::initialize() {
    crowd.clear();
    crowdMovement = object().get<CrowdMovement>();
    crowdMovement->crowdController = this;
    crowdMovement->timeDelay = 0;
    crowdMovement->isLoopAudio = true;
    PosX = PosMax = 0;
    isItem = false;
}

void CrowdController::PrepareLevel() {
    AudioManager::instance->stop();
    object().setPosition(Vec3(0));
    object().setRotation(Quat(1, 0, 0, 0));
    crowd.clear();
    holder->destroyChildren();
    current = defaultWeapon;
    holder->setLocalPosition(Vec3(0));
    const Template& kind = GetSkillByIndex(keys::mainPowerIndex());
    for (int i = 0; i < keys::mainPowerLevel(); ++i) AddNewCrowd(kind);
    yPosCrowd = 0;
    displayAmount->deactivate();
    leftChar = rightChar = centerChar = topChar = {};
    UpdateCrowd();
    isLose = false;
    holder->setLocalEuler({0, 180, 0});
}

const Template& CrowdController::GetSkillByIndex(int index) const {
    return index >= 0 && index < static_cast<int>(allyObj.size()) ? allyObj[index] : allyObj.front();
}

AllyRunner& CrowdController::AddMember(const Template& kind, Quat turn) {
    const Vec3 at = centerChar ? centerChar->object().localPosition() : Vec3(0);
    Object& made = instantiate(kind, holder);
    made.setLocalPosition(at);
    made.setRotation(turn);
    AllyRunner& runner = *made.get<AllyRunner>();
    runner.fighter->initialize();
    runner.initialize();
    runner.OnCollect(false);
    return runner;
}

AllyRunner& CrowdController::AddNewCrowd(const Template& kind) {
    AllyRunner& runner = AddMember(kind, holder->rotation());
    isItem = true;
    UpdateFormationWhenChangeSkill();
    return runner;
}

void CrowdController::ActiveDefaultCharacterWeapons() {
    displayAmount->activate();
    holder->setLocalEuler({0, 0, 0});
    for (const auto& member : crowd) member->allyShooter->activate();
}

void CrowdController::showCount() {
    // Shown in both modes, since the count over the crowd is shown in both.
    displayAmount->UpdateDisplay(std::to_string(crowd.size()));
}

void CrowdController::AddAlly(AllyRunner& runner) {
    crowd.emplace_back(runner);
    showCount();
    runner.object().setParent(holder);
    UpdateCrowd();
    if (GameManager::gameMode == GAMEMODE::BACKWARD) UpdateFormation();
}

void CrowdController::RemoveAlly(AllyRunner& runner, float delay) {
    std::erase(crowd, Ref(runner));
    showCount();
    timeRegen = kRegenSeconds;
    if (delay <= 0) {
        CheckLose();
    } else {
        after(delay, [this] { CheckLose(); });
    }
    UpdateCrowd();
    if (GameManager::gameState == GameState::INGAME && !crowd.empty() && centerChar) {
        Object& centre = centerChar->object();
        centre.setLocalPosition({0, centre.localPosition().y, 0});
    }
}

void CrowdController::CheckLose() {
    if (!crowd.empty() || GameManager::gameState != GameState::INGAME) return;
    AudioManager::instance->playOneShot("Fail", 1, 0);
    GameManager::SwitchGameState(GameState::MENU);
    FirebaseHelper::logEvent(fmt::format("level_{:03}_over", GameResources::getLevel(LevelType::Normal)));
    AudioManager::instance->stop();
    isLose = true;
    GameHost::instance->onLoseGame(false);
}

void CrowdController::ChangeWeapon(const std::string& weapon) {
    current = weapon;
    for (const auto& member : crowd) member->allyShooter->EquipWeapon(weapon);
}

void CrowdController::ChangeSkill(const Template& kind) {
    if (keys::MainPowerLevel.get() == 5) current = shitWeapon;
    const int count = static_cast<int>(crowd.size());
    for (auto member = crowd.rbegin(); member != crowd.rend();) {
        const Ref<AllyRunner> runner = *member++;
        if (runner) runner->Die(0);
    }
    for (int i = 0; i < count; ++i) AddNewCrowd(kind);
}

void CrowdController::CrowdSwitchLane(bool jumpUp) {
    yPosCrowd += jumpUp ? kLaneRise : -kLaneRise;
    for (const auto& member : crowd) member->SwitchLane(jumpUp);
}

void CrowdController::onFrame() {
    UpdateCrowd();
    crowdMovement->UpdateLogic();
    if (GameManager::gameMode == GAMEMODE::BACKWARD && timeRegen > 0) {
        timeRegen -= Time::delta();
        if (timeRegen <= 0) UpdateFormation();
    }
}

void CrowdController::UpdateCrowd() {
    if (GameManager::gameState != GameState::INGAME || crowd.empty()) return;
    UpdateCrowdAnchors();
    if (!centerChar) return;
    const Vec3 target = holder->position() + Vec3(0, kCountHeight + yPosCrowd, 0);
    const Vec3 at = displayAmount->object().position();
    displayAmount->object().setPosition(at + (target - at) * std::clamp(kCountFollow * Time::delta(), 0.0f, 1.0f));
}

void CrowdController::UpdateCrowdAnchors() {
    leftChar = rightChar = centerChar = topChar = crowd.front();
    float nearest = glm::length(crowd.front()->object().localPosition());
    for (const auto& member : crowd) {
        const Vec3 at = member->object().localPosition();
        if (at.x < leftChar->object().localPosition().x) leftChar = member;
        if (at.x > rightChar->object().localPosition().x) rightChar = member;
        if (at.z > topChar->object().localPosition().z) topChar = member;
        if (glm::length(at) < nearest) {
            nearest = glm::length(at);
            centerChar = member;
        }
    }
}

void CrowdController::UpdateFormation() {
    if (GameManager::gameState != GameState::INGAME) return;
    const std::vector<Vec3> slots = formationSlots(static_cast<int>(crowd.size()));
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        crowd[i]->slot = slots[i];
        crowd[i]->hasSlot = true;
    }
    UpdateCrowd();
}

void CrowdController::UpdateFormationWhenChangeSkill() {
    const Vec3 centre = centerChar ? centerChar->object().localPosition() : Vec3(0);
    const std::vector<Vec3> slots = formationSlots(static_cast<int>(crowd.size()), centre);
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        crowd[i]->slot = slots[i];
        crowd[i]->hasSlot = true;
        tween::moveLocal(crowd[i]->object(), slots[i], kChangeSeconds);
    }
    UpdateCrowd();
    displayAmount->object().setPosition(holder->position() + Vec3(0, kCountHeight + yPosCrowd, 0));
}

}  // namespace funfair::MCR
