#pragma once

#include "engine/core/event.h"
#include "engine/storage/settings.h"

namespace engine {

/// Tells tools which settings the program uses, as it uses them.
struct SettingsWatch {
    /// Gives the key and the reader's fallback, whose type is the one asked for. The read sees what a listener stores.
    Event<std::string_view, const Settings::Value&> beforeRead;
    /// For each key that is set or removed by name, even if nothing changes.
    Event<std::string_view> beforeWrite;
};

SettingsWatch& settingsWatch();

}  // namespace engine
