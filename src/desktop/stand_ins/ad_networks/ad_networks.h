#pragma once

// The stand-in ad networks. Each speaks its own network's language over an AdServer.
namespace funfair::desktop {

void installIronSource();

}  // namespace funfair::desktop
