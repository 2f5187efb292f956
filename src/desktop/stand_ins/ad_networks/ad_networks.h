#pragma once

// The stand-in ad networks. Each speaks its own network's language over an AdServer.
namespace funfair::desktop {

/// The plug-in, whose first object is the network "admob" and whose second is "admob_low".
void installAdmob();
void installNativeAdLoader();
void installMyTargetAndYandex();
void installIronSource();

}  // namespace funfair::desktop
