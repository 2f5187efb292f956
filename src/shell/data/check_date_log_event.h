#pragma once

#include <string_view>

#include "shell/util/singleton.h"

namespace funfair {

/// Counts the days on which the app was started and today's starts, and stamps both into the names of a few events.
class CheckDateLogEvent : public Singleton<CheckDateLogEvent> {
public:
    void logEvent(int id, bool isWin) const;
    void logeEventVoice(std::string_view voice) const;

private:
    void onFirstFrame() override;
};

}  // namespace funfair
