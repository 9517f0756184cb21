#pragma once

namespace tobbin {

/// What is known of a few device models, for this device. Any other has the density it reports, and neither hint.
class DeviceProfiles {
public:
    static float GetDeviceDPI();
    static bool IsCurrentDeviceHighEnd();
    static bool IsCurrentDeviceRequiringFPSThrottle();
};

} // namespace tobbin
