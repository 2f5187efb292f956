#pragma once

namespace funfair::desktop {

/// Provides the two billboard clients, which hang up the fair's own posters.
void installBillboardClients();
/// Provides the two audio clients, which play the fair's own jingle.
void installAudioAdClients();

}  // namespace funfair::desktop
