#pragma once

#include <string_view>

#include "engine/storage/json.h"
#include "prelude/prelude.h"

namespace funfair {

/// What the game told the outside world, for tests and the playtest driver to read. It keeps nothing until it is
/// started. `start` is for the main thread; the rest is safe on any.
class Journal {
public:
    /// Keeps entries until the world ends. HTTP requests are entered without more ado.
    static void start();
    static bool isOn();

    /// Adds {"t": seconds since the app started, "kind": kind}, followed by `details`.
    static void add(std::string_view kind, Json::Members details);
    /// A call into a stand-in. `target` is an ad network or "device".
    static void addCall(std::string_view target, std::string_view name, Json::Items args = {});
    /// `kind` is "event", "engine_event" or "attribution".
    static void addEvent(std::string_view kind, std::string_view name, Json params = Json::object());

    /// The entries since the last `take`, oldest first.
    static Json::Items take();
};

}  // namespace funfair
