#pragma once

#include <functional>
#include <string>

#include "engine/storage/json.h"
#include "prelude/prelude.h"

namespace funfair::desktop {

/// Base of whatever plays an outside service. It lives, and is called, on the main thread.
class StandIn : public Tracked {
public:
    /// Its name in the journal: an ad network, or "device".
    const std::string& target() const { return target_; }

protected:
    explicit StandIn(std::string target) : target_(std::move(target)) {}

    void journalCall(std::string_view name, Json::Items args = {}) const;

    /// Runs `answer` in the next frame, unless this is gone by then. Answers keep their order.
    void later(std::function<void()> answer) { after(0, std::move(answer)); }
    /// The same after this many seconds, which pass while game time is halted too.
    void after(float delay, std::function<void()> answer);

private:
    std::string target_;
};

}  // namespace funfair::desktop
