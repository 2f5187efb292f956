/*
 * Journals calls under the service's own name and posts answers bound to this object, which is how
 * late ones get dropped.
 */
#include "desktop/stand_ins/stand_in.h"

#include "engine/core/dispatcher.h"
#include "platform/journal.h"

namespace funfair::desktop {

void StandIn::journalCall(std::string_view name, Json::Items args) const {
    Journal::addCall(target_, name, std::move(args));
}

void StandIn::after(float delay, std::function<void()> answer) {
    Dispatcher::postAfter(delay, Callback<>(this, std::move(answer)));
}

}  // namespace funfair::desktop
