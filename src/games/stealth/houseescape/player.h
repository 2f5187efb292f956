#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "shell/controls/joystick.h"
#include "shell/controls/touch_button.h"
#include "shell/controls/touch_pad.h"
#include "shell/util/sole_instance.h"

namespace funfair::AX {

class RadaDerave;
class ItemObject;
class InteractObject;

/// A touch button whose caption says what it will do.
class GrapItemButton : public TouchButton {
public:
    Ref<ui::Label> text;

    void SetText(std::string content) {
        if (text) text->text = std::move(content);
    }
};

/// The player's body in first person: a stick walks along the view, a drag turns it, and one ray from the eye finds
/// the door, the wardrobe or the item in front, whose button then shows.
class PlayerManager : public Component {
public:
    static inline SoleInstance<PlayerManager> instance;

    Ref<CharacterController> controller;
    /// The camera, which the cut-scenes move below the pivot.
    Ref<Object> cameraObj;
    /// The view pivot: its forward is where the player looks, and held items hang below it.
    Ref<Object> rotateObj;
    AudioClipPtr deathJumpScare;
    std::vector<AudioClipPtr> footSteps;

    /// Walking, in units a second, over the one that the gravity step repeats.
    float speedMovement = 2.5f;
    /// Degrees of turn for a virtual pixel of drag.
    float lookSpeed = 0.09f;
    static constexpr float kGravity = -19.62f;
    static constexpr float kMaxPitch = 89;
    static constexpr float kFootstepSeconds = 0.5f;

    /// How far the eye reaches, and what it sees.
    float rayLength = 3;
    LayerMask layerContact;

    Ref<Joystick> joystick;
    Ref<TouchPad> touchPad;
    Ref<TouchButton> interactBtn;
    Ref<TouchButton> hideBtn;
    Ref<GrapItemButton> pickUpBtn;

    Ref<ItemObject> currentItemHold;
    Ref<InteractObject> currentHideObject;
    bool blockMovement = false;
    bool blockRotation = false;
    /// Hidden from the stalker.
    bool isInvincible = false;
    /// Pitch, yaw and roll of the view, in degrees.
    Vec3 directionRotation{0};

    void initialize(RadaDerave& manager);
    void PlayIntro(Vec3 position);
    void ResetPlayer(Vec3 position);
    void Ending(Vec3 position);
    void hide(Vec3 position);
    void GetOut(Vec3 position);
    /// Turns the view level along `direction`, as on stepping into a hiding place that faces the room.
    void FaceAlong(Vec3 direction);
    void EquipItem(ItemObject& item);
    void DropItem();
    bool HasItemRequire(const ItemObject* itemObject) const;
    /// The death sequence, looking at `target`; it reports the loss.
    void OnGrapDeath(Vec3 target);

    Vec3 viewDirection() const;
    /// What the ray met in the last frame, if anything that answers it.
    Ref<Object> lookingAt;

private:
    void onCreate() override { instance.set(*this); }
    void onFrame() override;

    void readInput();
    void move();
    void interact();
    void moveTo(Vec3 position);
    void playCamera(Vec3 at, Vec3 turn, float seconds);

    Ref<RadaDerave> manager;
    Vec2 moveDirection{0};
    Vec2 cameraDirection{0};
    bool interactingPressed = false;
    bool hidePressed = false;
    bool pickUpPressed = false;
    Vec3 direction{0};
    int footStepIndex = 0;
    float timerBetweenFootstep = 0;
    Tween cameraMove;
    Tween cameraTurn;
};

}  // namespace funfair::AX
