#pragma once

#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "shell/util/sole_instance.h"

namespace funfair::crowd_runner {

class AllyRunner;
class CrowdMovement;

/// The count over the crowd, which reads from the camera.
class CrowdDisplayAmount : public Component {
public:
    Ref<ui::Label> countText;
    Ref<Object> targetCamera;

    void activate() { object().setActive(true); }
    void deactivate() { object().setActive(false); }
    void updateDisplay(const std::string& text) { countText->text = text; }

private:
    void onLateFrame() override;
};

/// The player's crowd: its members in a packed formation, their gun, and the end of the level when none is left.
class CrowdController : public Component {
    void onCreate() override { instance.set(*this); }

public:
    static inline SoleInstance<CrowdController> instance;

    std::vector<Ref<AllyRunner>> crowd;
    Ref<CrowdDisplayAmount> displayAmount;
    Ref<CrowdMovement> crowdMovement;
    Ref<AllyRunner> leftCharacter, rightCharacter, centerCharacter, topCharacter;
    /// What the members stand on; it shifts across the road.
    Ref<Object> holder;
    /// Guns, by template path.
    std::string defaultWeapon, fiveRunnersWeapon, current;
    /// The runner kinds.
    std::vector<Template> allyObject;
    float yPositionCrowd = 0;
    float timeRegen = 0;
    /// How far a member stands beyond the road's edge, and the holder's x that would bring it back.
    float positionMax = 0;
    float positionX = 0;
    /// The crowd grew a moment ago.
    bool isItem = false;
    bool isLose = false;

    /// More would stand wider than the road.
    static constexpr int kMostRunners = 61;

    bool isFull() const { return static_cast<int>(crowd.size()) >= kMostRunners; }
    void initialize();
    void prepareLevel();
    const Template& getSkillByIndex(int index) const;
    AllyRunner& addNewCrowd(const Template& kind);
    /// A new member at the centre's place, turned as `turn`.
    AllyRunner& addMember(const Template& kind, Quat turn);
    void activeDefaultCharacterWeapons();
    void addAlly(AllyRunner& runner);
    void removeAlly(AllyRunner& runner, float delay);
    void checkLose();
    void changeWeapon(const std::string& weapon);
    void changeSkill(const Template& kind);
    /// A side ramp: the whole crowd jumps up to the raised lane, or down from it.
    void crowdSwitchLane(bool jumpUp);
    void updateCrowd();
    void updateFormation();
    void updateFormationWhenChangeSkill();

private:
    void onFrame() override;
    void updateCrowdAnchors();
    void showCount();
};

/// The slots of a packed, six-sided formation of `count` members around `centre`, nearest first. Cells are 1.3 apart
/// across and rows 1.2 apart.
std::vector<Vec3> formationSlots(int count, Vec3 centre = Vec3(0));

}  // namespace funfair::crowd_runner
