#pragma once

#include "engine/core/colour.h"
#include "prelude/prelude.h"

namespace funfair::desktop {

struct JingleCardOptions {
    /// A round icon, or else a card that fills its box.
    bool isIcon = false;
    Colour progressColour;
    bool skipButtonOnLeft = false;
    /// Acts a player who skips as soon as they can.
    bool skipsItself = false;

    Callback<> onSkippable;
    /// Once, however it ends: told whether it ran to its end.
    Callback<bool> onEnded;
};

/// Plays the jingle, whatever the game's volume, from a new child of a box. It shows how far it has got, can be skipped
/// after a moment by its button "audio_ad_skip", and removes itself. Destroying it ends it early.
Object& playJingle(Object& box, JingleCardOptions options);

}  // namespace funfair::desktop
