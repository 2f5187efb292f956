#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "kit/figures/anatomy.h"
#include "kit/figures/clips.h"
#include "kit/figures/look.h"
#include "kit/places/prop.h"

namespace funfair::kit {

/// A toy animal. Its object also holds its Animator, whose default state is "Idle", and its one MeshRenderer.
///
///     auto& hero = kit::playerFigure(root);
///     hero.movesBy("speed");
///     hero.addStates({{"Die", clips::death()}, {"Victory", clips::cheer()}});
///     hero.addAction("Attack", clips::punch()).on("impact", {&fighter, &Fighter::strike});
///     fighter.animator = hero.animator();
class Figure : public Skeleton {
public:
    /// While this is set, the head turns towards it as far as a neck can.
    Ref<Object> watching;
    /// Switch it off for a portrait, or for a stare that matters to the game.
    bool blinks = true;

    /// Use `figure` or `boss`.
    Figure(const Anatomy& anatomy, Animator& animator, MeshRenderer& renderer);

    Animator& animator() const { return *animator_; }
    /// Its `tint` is the colour of the fur.
    MeshRenderer& renderer() const { return *renderer_; }
    const Anatomy& anatomy() const { return anatomy_; }
    /// Takes effect at once, and leaves the animation running.
    void setLook(const Look& look);

    /// Makes the default state one that stands when a float parameter is 0, and moves when it is 1.
    AnimatorState& movesBy(std::string_view parameter, std::string state = "Idle", SharedClip moving = clips::run());
    /// States that loop, or hold their last pose.
    void addStates(std::initializer_list<std::pair<std::string, SharedClip>> states);
    /// A state that plays once and goes back to the default one.
    AnimatorState& addAction(std::string state, SharedClip clip);

    /// Where to put what it holds. A thing that stands upright and faces +z does so in a hand that is held out
    /// forwards.
    Object& hand();
    Object& leftHand();
    /// The top of its head.
    Object& crown();

private:
    void retouch(int bone, BonePose& pose) const override;
    Object& socket(Ref<Object>& made, std::string name, int bone, Vec3 point, Vec3 turn);
    float eyeOpening() const;

    Anatomy anatomy_;
    Ref<Animator> animator_;
    Ref<MeshRenderer> renderer_;
    Ref<Object> hand_;
    Ref<Object> leftHand_;
    Ref<Object> crown_;
};

/// A new child "Figure", 1.65 tall without its ears, that stands on its origin and faces +z.
Figure& figure(Object& parent, const Look& look = {}, const Pose& pose = {});
/// The same as the player has dressed it, with the player's marker.
Figure& playerFigure(Object& parent, const Pose& pose = {});
/// A new child "Figure" that plays the same clips, about 4 tall at a scale of 1. `glow` is how much of its colours it
/// shows whatever the light, 0..1: one that is to be known by its colour in the dark keeps it there.
Figure& boss(Object& parent, Boss kind, const Pose& pose = {}, float glow = 0);

/// The states of a figure in a match against another at a table: "Idle", "Falling 2" to take a loss, and "Dance1" to
/// "Dance3" to cheer a win.
void addMatchStates(Figure& figure);

/// A hat that figures wear, as a prop of its own: to put on a `crown()`, or to show in a shop. None for `Hat::None`.
const Prop* hatProp(Hat hat);

}  // namespace funfair::kit
