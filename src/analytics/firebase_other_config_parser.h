#pragma once

namespace funfair {

/// The remote keys that belong to this game, and not to the services that any game would have.
struct FirebaseOtherConfigParser {
    /// Copies the menu's keys into the settings. Throws on an unsound value.
    static void parseInGameConfig();
};

}  // namespace funfair
