/*
 * Gathers JSON entries from any thread in one list, which take() hands over and empties. An atomic
 * flag decides whether entries are kept, and a mutex guards the list itself. The flag is on for as
 * long as the JournalKeeper service lives.
 */
#include "platform/journal.h"

#include <atomic>
#include <mutex>

#include "engine/net/http.h"
#include "engine/scene/world.h"

namespace funfair {
namespace {

// Not in the service, which only the main thread may look up.
std::atomic<bool> isKeeping = false;
std::mutex mutex;
Json::Items entries;

struct JournalKeeper : Service {
    JournalKeeper() {
        // Drops what an earlier world left behind, before new entries are let in.
        Journal::take();
        isKeeping = true;
        Http::onSend().add(this, [](const HttpRequest& request) {
            Journal::add("http", {{"method", request.methodName()}, {"url", request.url}, {"body", request.body}});
        });
    }
    ~JournalKeeper() override { isKeeping = false; }
};

}  // namespace

void Journal::start() {
    // Creating the keeper is what switches the journal on, so the result is not needed.
    service<JournalKeeper>();
}

bool Journal::isOn() {
    return isKeeping;
}

void Journal::add(std::string_view kind, Json::Members details) {
    if (!isOn()) return;
    // Inserted at the front, so "t" and "kind" precede the details.
    details.insert(details.begin(), {{"t", static_cast<float>(Time::sinceStart())}, {"kind", kind}});
    const std::scoped_lock lock(mutex);
    entries.push_back(Json::object(std::move(details)));
}

void Journal::addCall(std::string_view target, std::string_view name, Json::Items args) {
    add("call", {{"target", target}, {"name", name}, {"args", Json::array(std::move(args))}});
}

void Journal::addEvent(std::string_view kind, std::string_view name, Json params) {
    add(kind, {{"name", name}, {"params", std::move(params)}});
}

Json::Items Journal::take() {
    const std::scoped_lock lock(mutex);
    return std::exchange(entries, {});
}

}  // namespace funfair
