#pragma once

#include "engine/ui/build.h"

namespace funfair {

/// The card of a native advertisement on the language gate. The advertising's content, which stands on the
/// foundation's, gives the way to add one when it adds the advertising to the boot scene; until then the gate has none.
inline void (*addLanguageGateNative)(ui::Parent parent, const ui::Place& place) = nullptr;

}  // namespace funfair
