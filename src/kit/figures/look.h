#pragma once

#include <array>
#include <functional>

#include "kit/palette.h"
#include "prelude/prelude.h"

namespace funfair::kit {

// The shop stores the numbers of outfits, hairs and hats, so new ones go at the end.
enum class Head { Rabbit, Bear, Cat, Dog, Mouse, Chick, Pig, Frog, Fox, Elephant, Panda, Unicorn, Count };
enum class Outfit {
    None,
    Dungarees,
    Sailor,
    Hero,
    Tutu,
    Tuxedo,
    Jumper,
    Clown,
    Astronaut,
    Guard,
    Burglar,
    Sport,
    Count
};
enum class Hair { None, Tuft, Quiff, Mohawk, Curls, Pigtails, Fringe, Bun, Count };
enum class Hat { None, Party, Cap, Crown, TopHat, Cowboy, Wizard, Propeller, Chef, Count };

template <class Choice>
inline constexpr int kCountOf = static_cast<int>(Choice::Count);

/// The head, outfit, hair or hat with this number. Any number will do: they wrap round.
template <class Choice>
constexpr Choice numbered(int number) {
    return static_cast<Choice>((number % kCountOf<Choice> + kCountOf<Choice>) % kCountOf<Choice>);
}

/// The colours that figures come in. The first is the player's alone.
inline constexpr std::array<Colour, 12> kFurColours{
    palette::coral,        palette::sky,          palette::sun,          palette::violet,
    palette::grass,        palette::pink,         palette::blue,         palette::orange,
    Colour::hex(0x2fd6b8), Colour::hex(0xc48a5a), Colour::hex(0xd2b4ff), Colour::hex(0x8b93b8)};

/// What tells one figure from another. Figures that differ only in colour are drawn together.
struct Look {
    Head head = Head::Rabbit;
    Colour colour = palette::coral;
    Outfit outfit = Outfit::None;
    Hair hair = Hair::None;
    Hat hat = Hat::None;

    /// The look of a crowd's nth member: never coral, unlike its neighbours, and of few enough kinds to draw cheaply.
    static Look crowd(int number);
    /// The coral rabbit, in whatever the player has chosen.
    static Look player();
    /// Says how `player` learns that choice. It is asked each time.
    static void setPlayerSource(std::function<Look()> source);
    /// The toy that the player plays as in the running level: the look of the last `PlayersToy` to come on while it
    /// lasts, and otherwise `player`.
    static Look inPlay();

    bool operator==(const Look&) const = default;
};

/// Goes on the figure that the player plays as, in a game that gives the player a toy other than `Look::player()`,
/// so that what the shell shows of the player after the level, such as the end panels, is that toy.
class PlayersToy : public Component {
public:
    explicit PlayersToy(const Look& look) : look(look) {}

    const Look look;

private:
    void onEnable() override;
};

/// The large figures, each about 4 tall.
enum class Boss {
    /// A patched bear with a button eye.
    Patches,
    /// A wind-up dinosaur, mostly jaw.
    Chomper,
    /// A jack-in-the-box.
    Jack,
    /// A tin robot.
    Clank,
    /// A watchful owl.
    Hoot,
    /// A bed-sheet ghost in a nightcap.
    Sheets,
    /// A golem of building blocks.
    Rubble,
    /// A tin soldier with a plumed helmet.
    Plume,
    /// A plush dragon with a spiked back.
    Ember,
    /// A rocket on legs, with portholes for eyes.
    Zoom,
    Count,
};

}  // namespace funfair::kit
