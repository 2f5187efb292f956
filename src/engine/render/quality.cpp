/*
 * Keeps the quality level in a service, so both functions reach one record, which starts at 0.
 */
#include "engine/render/quality.h"

#include "engine/scene/world.h"

namespace engine {
namespace {

struct RecordedQuality : Service {
    int level = 0;
};

}  // namespace

void Quality::setLevel(int level) {
    service<RecordedQuality>().level = level;
}

int Quality::level() {
    return service<RecordedQuality>().level;
}

}  // namespace engine
