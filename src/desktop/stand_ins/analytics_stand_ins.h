#pragma once

namespace funfair::desktop {

/// Provides the analytics, messaging, remote-configuration and attribution clients, and the engine's own channel for
/// events. What they are told goes to the journal, and what they answer comes from the device's description.
void installAnalytics();

}  // namespace funfair::desktop
