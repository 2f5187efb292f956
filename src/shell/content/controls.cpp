/*
 * Adds a TouchPad to a plain box, which is why nothing shows.
 */
#include "shell/content/controls.h"

namespace funfair::shell {

TouchPad& touchPad(ui::Parent parent, const ui::Place& area, std::string name) {
    return ui::box(parent, std::move(name), area).object().add<TouchPad>();
}

}  // namespace funfair::shell
