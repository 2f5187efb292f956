#pragma once

namespace funfair::desktop {

/// Provides the Java classes of the device plug-in, which answer from the device description, and the Android classes
/// that go with them. Vibration, notifications, sharing and the like only reach the journal.
void installDevicePlugin();

}  // namespace funfair::desktop
