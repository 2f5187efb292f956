/*
 * Tells the client of each library when one of its billboard components is enabled or disabled.
 * The client is looked up at each change; if none is found, the change is dropped.
 */
#include "platform/billboard_clients.h"

#include "platform/registry.h"

namespace funfair {
namespace {

template <class Client, class Surface>
void reportUse(Surface& surface, bool inUse) {
    if (Client* client = platform::find<Client>()) client->setInUse(surface, inUse);
}

}  // namespace

void GadsmePlacement::onEnable() {
    reportUse<GadsmeClient>(*this, true);
}

void GadsmePlacement::onDisable() {
    reportUse<GadsmeClient>(*this, false);
}

void AdvertyUnit::onEnable() {
    reportUse<AdvertyClient>(*this, true);
}

void AdvertyUnit::onDisable() {
    reportUse<AdvertyClient>(*this, false);
}

}  // namespace funfair
