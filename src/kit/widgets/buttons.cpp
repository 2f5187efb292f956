/*
 * Builds the kit's buttons, slider and text field from engine widgets. The buttons all pass
 * through dressAsButton, which gives an object a ButtonFeel, a "Face" child that squashes and the
 * engine's Button; the other builders then fill that face. ButtonFeel follows holds, greys the
 * face and shows a switch as on, while a tap only asks ClickSound, which decides later in the
 * frame whether a click is still needed.
 */
#include "kit/widgets/buttons.h"

#include "engine/audio/audio.h"
#include "engine/scene/world.h"
#include "engine/tween/motion.h"
#include "kit/sound/sound.h"
#include "kit/widgets/hud.h"
#include "kit/widgets/style.h"

namespace funfair::kit {
namespace {

const Vec2 kButtonSize(480, 140);
const Vec2 kIconButtonSize(124, 124);
const Vec3 kSquashed(0.96f, 0.87f, 1);
/// A button that stays held is pressed in a little less than a finger squashes it, so that a tap still shows.
const Vec3 kPressedIn(0.93f);
constexpr float kSquashSeconds = 0.06f;
constexpr float kReboundSeconds = 0.4f;

/// The click of a tapped button, heard once the taps of the frame have been handled, and only if the button's own
/// work did not click already: a game whose buttons play a click of their own must not be heard clicking twice.
class ClickSound : public Service {
public:
    ClickSound() {
        World::current().phase(Phase::Presses).add(this, &ClickSound::sound);
        audio::onPlay().add(this, &ClickSound::hear);
    }

    // Forgets what was heard before this tap, so that only a click played after it can take the
    // place of the kit's own. Several taps before sound() runs share one click.
    void ask() {
        isAsked_ = true;
        isHeard_ = false;
    }

private:
    static constexpr std::string_view kClick = "click";

    void hear(const AudioClip& clip) {
        const AudioClipPtr click = audioClip(kClick);
        // Compared by path, not by pointer: a game's renamed clip is another AudioClip made from
        // the same file.
        if (isAsked_ && click && clip.path() == click->path()) isHeard_ = true;
    }

    void sound() {
        // The request is cleared before playing, so the click is heard once, and hear() ignores
        // the one played from here.
        if (std::exchange(isAsked_, false) && !isHeard_) playSound(kClick);
    }

    bool isAsked_ = false;
    bool isHeard_ = false;
};

/// Squashes, clicks and greys a button. It goes before the Button, to know whether it was interactable when tapped.
class ButtonFeel : public Component, public ui::PointerHandler {
public:
    Ref<ui::Button> button;
    Ref<ui::Group> face;

    /// Answers whether what the button switches on is on; none for a button that only acts.
    std::function<bool()> isOn;

    void squash(bool held) {
        if (held) {
            tween::scale(face->object(), kSquashed, kSquashSeconds).unscaled();
        } else {
            // A switch that shows on springs back to its pressed-in size, not to full size.
            tween::scale(face->object(), isShownOn_ ? kPressedIn : Vec3(1), kReboundSeconds)
                .ease(Ease::OutElastic)
                .unscaled();
        }
    }

private:
    void onLateFrame() override {
        face->greyed = !button->interactable;
        // Runs on a change only: a second showOn(true) in a row would save the lit look as the off
        // look, and the slab would never go dark again.
        if (isOn && isOn() != isShownOn_) showOn(!isShownOn_);
    }

    /// On: the face pressed in, with no lip or shadow, lit, and rimmed in bright yellow. Only the slab's own colours
    /// and shape change, so that nothing is laid over the picture or the caption, and nothing more is drawn.
    void showOn(bool on) {
        isShownOn_ = on;
        ui::Image& slab = *button->image;
        if (on) {
            // Colour and shape are kept whole and put back whole, so a change made to either while
            // the switch is on is lost when it goes off.
            offLook_ = {slab.colour, slab.shape};
            slab.colour = slab.colour.lighter(0.35f);
            slab.shape.lip = 0;
            slab.shape.shadow = 0;
            slab.shape.shading = 0.12f;
            slab.shape.outline = style::kOutline * 2;
            slab.shape.outlineColour = palette::sun;
        } else {
            slab.colour = offLook_.first;
            slab.shape = offLook_.second;
        }
        tween::scale(face->object(), on ? kPressedIn : Vec3(1), kSquashSeconds).unscaled();
    }

    bool isShownOn_ = false;
    std::pair<Colour, ui::Shape> offLook_;

    void onPointerClick(const ui::Pointer&) override {
        if (button->interactable) service<ClickSound>().ask();
    }
};

ui::Button& slabButton(ui::Parent parent, std::string name, const ui::Place& place, Role role, float roundness) {
    ui::Button& made = blankButton(parent, std::move(name), place);
    // `roundness` is a share of the height: 0.32 of 140 gives a radius of about 45, and 0.5 turns
    // a square into a disc.
    made.image = style::slab(face(made), ui::fill(), colourOf(role), made.box().size().y * roundness);
    return made;
}

ui::Button& emojiButton(ui::Parent parent, std::string name, std::string emoji, const ui::Place& place, Role role,
                        float roundness) {
    ui::Button& made = slabButton(parent, std::move(name), style::orSized(place, kIconButtonSize), role, roundness);
    made.label = text(made.image, std::move(emoji), style::onSlab(*made.image, 12), made.box().size().y * 0.54f);
    return made;
}

}  // namespace

Colour colourOf(Role role) {
    // There is no default case, so a compiler can warn when a new role is not handled. Neutral
    // leaves the switch for the blue below.
    switch (role) {
        case Role::Go: return Colour::hex(0x5cd24c);
        case Role::Ad:
        case Role::Treat: return palette::sun;
        case Role::Danger: return palette::coral;
        case Role::Special: return palette::violet;
        case Role::Neutral: break;
    }
    return palette::sky.mixed(palette::blue, 0.3f);
}

ui::Button& button(ui::Parent parent, std::string name, std::string caption, const ui::Place& place, Role role) {
    ui::Button& made = slabButton(parent, std::move(name), style::orSized(place, kButtonSize), role, 0.32f);
    // Caption, margin and picture grow with the button up to a height of 170, then stay as they
    // are. At the usual 140 the caption is about 62 high.
    const float height = std::min(made.box().size().y, 170.0f);
    ui::Place room = style::onSlab(*made.image, height * 0.22f);
    if (role == Role::Ad) {
        // At a height of 140 the picture is about 81 wide and starts 28 in from the left. The
        // caption's room then moves right by half that width and narrows by all of it, so its left
        // edge makes way while its right edge stays put.
        const float side = height * 0.58f;
        icon(made.image, "🎬", ui::left({height * 0.2f + side / 2, room.at.y}, Vec2(side)));
        room.at.x += side / 2;
        room.size.x -= side;
    }
    made.label = text(made.image, std::move(caption), room, height * 0.44f);
    return made;
}

ui::Button& iconButton(ui::Parent parent, std::string name, std::string emoji, const ui::Place& place, Role role) {
    return emojiButton(parent, std::move(name), std::move(emoji), place, role, 0.32f);
}

ui::Button& roundButton(ui::Parent parent, std::string name, std::string emoji, const ui::Place& place, Role role) {
    return emojiButton(parent, std::move(name), std::move(emoji), place, role, 0.5f);
}

ui::Button& textButton(ui::Parent parent, std::string name, std::string caption, const ui::Place& place) {
    ui::Button& made = blankButton(parent, std::move(name), style::orSized(place, {kButtonSize.x, 120}));
    made.label = text(face(made), std::move(caption), ui::fill(), 52);
    return made;
}

ui::Button& closeButton(ui::Parent parent) {
    ui::Button& made = slabButton(parent, "close", ui::topRight({-24, -24}, {120, 120}), Role::Danger, 0.5f);
    auto& cross = ui::box(made.image, "Cross", style::onSlab(*made.image, 0));
    // Both ink bars are made before the white ones, so that neither cuts across the white cross.
    // They are 12 larger each way, which leaves a rim of 6 all round.
    for (const auto& [colour, size] : {std::pair(palette::ink, Vec2(68, 26)), {palette::white, Vec2(56, 14)}}) {
        for (const float angle : {45.0f, -45.0f}) {
            ui::panel(cross, ui::sized(size), colour, {.radius = ui::kRound}).object().setLocalEuler({0, 0, angle});
        }
    }
    return made;
}

ui::Button& blankButton(ui::Parent parent, std::string name, const ui::Place& place) {
    return dressAsButton(ui::box(parent, std::move(name), place).object());
}

ui::Button& dressAsButton(Object& object) {
    // Added ahead of the Button so that its click handler comes first: ask() clears what was
    // heard, and after the button's own work it would wipe out a click just played.
    auto& feel = object.add<ButtonFeel>();
    feel.face = ui::box(object, "Face").object().add<ui::Group>();
    feel.button = object.add<ui::Button>();
    feel.button->onHeld.add(&feel, &ButtonFeel::squash);
    return *feel.button;
}

void showsOn(const ui::Button& button, std::function<bool()> isOn) {
    // Needs a button dressed here, and one with a slab: showOn() changes the button's `image`,
    // which among these builders only slabButton sets. A text or blank button has to be given one
    // first.
    button.object().get<ButtonFeel>()->isOn = std::move(isOn);
}

Object& face(const ui::Button& button) {
    return button.object().get<ButtonFeel>()->face->object();
}

ui::Slider& slider(ui::Parent parent, std::string name, const ui::Place& place, float min, float max) {
    auto& made = ui::box(parent, std::move(name), style::orSized(place, {600, 120})).object().add<ui::Slider>();
    made.min = min;
    made.max = max;
    made.bar = bar(made, {{0, 0.5f}, {1, 0.5f}, {}, {40, 48}}, palette::sky);
    made.bar->fillAmount = 0;
    made.knob = style::slab(made, ui::left({}, {84, 84}), palette::sun, ui::kRound).box();
    made.knob->blocksTouches = true;
    // Set last, once the range, bar and knob are all in place for the value to be shown on.
    made.setValue(min);
    return made;
}

ui::TextInput& textInput(ui::Parent parent, std::string name, std::string placeholder, const ui::Place& place) {
    auto& field = ui::panel(parent, style::orSized(place, {700, 120}), palette::white,
                            {.radius = 32, .outline = style::kOutline, .outlineColour = palette::ink});
    // The panel is made without a name, so the field gets its own here, by which it can be found.
    field.object().name = std::move(name);
    auto& made = field.object().add<ui::TextInput>();
    const ui::Place room = ui::inset(36, 10, 36, 10);
    // Placeholder and typed text share one room, so that the text appears where the placeholder
    // stood.
    made.placeholder = ui::label(field, std::move(placeholder), room, inked(48, palette::ink.withAlpha(0.4f))).object();
    made.label = inkText(field, "", room);
    return made;
}

}  // namespace funfair::kit
