/*
 * Sends text commands to a playtest driver and turns its answers into values that a test can
 * match. The first command makes the driver and `quit` ends it, checking for logged errors.
 * `texts`, `controls`, `setting` and `journal` are commands too, sent through `play`, so asking
 * for one starts the app if it is not running. An earlier run has to come before all of these,
 * while this process has no driver yet.
 */
#include "journey_support/journey.h"

#include "engine/core/strings.h"
#include "process/child_process.h"

namespace funfair {

Journey::~Journey() {
    // The members outlive this body, so the driver finishes while its data folder is still there.
    quit();
}

Json Journey::play(std::string_view commands) {
    Json last;
    for (const std::string& command : strings::split(strings::replaced(commands, "; ", "\n"), "\n")) {
        const Json answer = attempt(command);
        // A command without an answer leaves `last` alone, so the caller gets the latest answer
        // there was.
        if (answer.isNull()) continue;
        // The screen is asked for with `attempt`, because a failing "ui" sent through `play` would
        // throw in its turn and hide the first error.
        if (!answer["ok"].asBool()) {
            throw std::runtime_error(fmt::format("\"{}\" failed at {:.2f} s: {}\nthe screen: {}", command,
                                                 Time::sinceStart(), answer["error"].asText(), attempt("ui").dump()));
        }
        last = answer;
    }
    return last;
}

Json Journey::attempt(std::string_view command) {
    if (!driver_) driver_.emplace(playtest::SimulationOptions{.dataFolder = dataFolder(), .seed = seed});
    return driver_->execute(command).value_or(nullptr);
}

void Journey::inEarlierRun(const std::function<void()>& earlier) {
    if (driver_) throw std::logic_error("an earlier run must come first");
    ChildProcess child([&] {
        earlier();
        // Quitting comes first so that a failed check for logged errors counts in the exit code,
        // which is how the parent learns of failures.
        quit();
        return HasFailure() ? 1 : 0;
    });
    if (child.wait() != 0) throw std::runtime_error("the earlier run failed");
}

std::vector<std::string> Journey::texts() {
    const Json screen = play("ui");
    std::vector<std::string> found;
    for (const Json& text : screen["texts"].items()) found.push_back(text.asText());
    return found;
}

std::vector<std::string> Journey::controls() {
    const Json screen = play("ui");
    std::vector<std::string> names;
    for (const Json& control : screen["controls"].items()) names.push_back(control["name"].asText());
    return names;
}

Json Journey::setting(std::string_view key) {
    return play(fmt::format("get {}", key))["value"];
}

Json::Items Journey::journal(std::string_view kind) {
    const Json news = play("journal");
    // Answers add up here and the filter runs over the whole store, so asking for one kind does
    // not lose the entries of another.
    std::ranges::copy(news["entries"].items(), std::back_inserter(journal_));
    Json::Items entries;
    std::ranges::copy_if(journal_, std::back_inserter(entries),
                         [&](const Json& entry) { return entry["kind"] == kind; });
    return entries;
}

std::vector<std::string> Journey::journalNames(std::string_view kind) {
    std::vector<std::string> names;
    for (const Json& entry : journal(kind)) names.push_back(entry["name"].asText());
    return names;
}

std::vector<std::string> Journey::reports(int gameId) {
    std::vector<std::string> results;
    for (const Json& entry : journal("record")) {
        if (entry["game"].asInt() == gameId) results.push_back(entry["result"].asText());
    }
    return results;
}

void Journey::forgetJournal() {
    // Entries still waiting are fetched before the store is cleared, or they would turn up in the
    // next `journal`.
    play("journal");
    journal_.clear();
}

void Journey::quit() {
    if (!driver_) return;
    driver_->finish();
    // Checked after `finish`, to include errors logged by it, and before `reset` destroys the
    // simulation.
    EXPECT_EQ(driver_->simulation().errorCount(), 0) << "the app logged errors: see standard error";
    driver_.reset();
}

}  // namespace funfair
