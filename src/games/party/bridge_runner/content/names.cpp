/*
 * Supplies the two fixed name lists that addBoard hands to the board: its made-up players, and a
 * reserve for a clash with the player's own name.
 */
#include "games/party/bridge_runner/content/parts.h"

namespace funfair::bridge_runner {

std::vector<std::string> madeUpNames() {
    // None is empty: the stored board is read up to the first empty name.
    return {"Rooftop Rex", "Skippy", "Moonwalker", "Tiny Tom", "Bea",   "Marlo", "Zip",   "Captain Ki", "Nora", "Pixel",
            "Jumpin Jo",   "Ollie",  "Ravi",       "Suki",     "Gusto", "Lumi",  "Dot",   "Fennel",     "Wren", "Bolt",
            "Ada",         "Mochi",  "Tango",      "Quill",    "Pip",   "Hana",  "Iggy",  "Juno",       "Kofi", "Lark",
            "Milo",        "Nib",    "Opal",       "Pogo",     "Rumi",  "Sol",   "Tova",  "Umi",        "Vex",  "Willa",
            "Yuki",        "Zara",   "Beppe",      "Cleo",     "Dario", "Elsa",  "Fritz", "Gigi",       "Hugo", "Isla"};
}

std::vector<std::string> spareNames() {
    // Check a name added here against madeUpNames() as well, or a swap could put the same name on
    // the board twice.
    return {"Rooftop Roo", "Kip"};
}

}  // namespace funfair::bridge_runner
