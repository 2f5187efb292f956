#pragma once

#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "shell/util/sole_instance.h"

namespace funfair::MCR {

class AllyRunner;
class CrowdMovement;

/// The count over the crowd, which reads from the camera.
class CrowdDisplayAmount : public Component {
public:
    Ref<ui::Label> txtDisplay;
    Ref<Object> targetCamera;

    void activate() { object().setActive(true); }
    void deactivate() { object().setActive(false); }
    void UpdateDisplay(const std::string& text) { txtDisplay->text = text; }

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
    Ref<AllyRunner> leftChar, rightChar, centerChar, topChar;
    /// What the members stand on; it shifts across the road.
    Ref<Object> holder;
    /// Guns, by template path.
    std::string defaultWeapon, shitWeapon, current;
    /// The runner kinds.
    std::vector<Template> allyObj;
    float yPosCrowd = 0;
    float timeRegen = 0;
    /// How far a member stands beyond the road's edge, and the holder's x that would bring it back.
    float PosMax = 0;
    float PosX = 0;
    /// The crowd grew a moment ago.
    bool isItem = false;
    bool isLose = false;

    /// More would stand wider than the road.
    static constexpr int kMostRunners = 61;

    bool isFull() const { return static_cast<int>(crowd.size()) >= kMostRunners; }
    void initialize();
    void PrepareLevel();
    const Template& GetSkillByIndex(int index) const;
    AllyRunner& AddNewCrowd(const Template& kind);
    /// A new member at the centre's place, turned as `turn`.
    AllyRunner& AddMember(const Template& kind, Quat turn);
    void ActiveDefaultCharacterWeapons();
    void AddAlly(AllyRunner& runner);
    void RemoveAlly(AllyRunner& runner, float delay);
    void CheckLose();
    void ChangeWeapon(const std::string& weapon);
    void ChangeSkill(const Template& kind);
    /// A side ramp: the whole crowd jumps up to the raised lane, or down from it.
    void CrowdSwitchLane(bool jumpUp);
    void UpdateCrowd();
    void UpdateFormation();
    void UpdateFormationWhenChangeSkill();

private:
    void onFrame() override;
    void UpdateCrowdAnchors();
    void showCount();
};

/// The slots of a packed, six-sided formation of `count` members around `centre`, nearest first. Cells are 1.3 apart
/// across and rows 1.2 apart.
std::vector<Vec3> formationSlots(int count, Vec3 centre = Vec3(0));

}  // namespace funfair::MCR
