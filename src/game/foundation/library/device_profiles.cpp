/*
 * Answers questions about the current device by looking up its model in a fixed table. Each getter
 * calls CurrentProfile anew and takes one field from the result.
 */
#include "game/foundation/library/device_profiles.h"

#include "platform/device.h"

namespace tobbin {
namespace {

struct Profile {
    std::string_view Name;
    float DPI;
    bool IsDeviceHighEnd = false;
    bool ThrottleLowFrameRate = false;
};

// Rows leave out trailing flags that are false; a throttled row must spell out the high-end flag
// to reach the last field.
constexpr Profile Profiles[] = {
    {"Macmini5,1", 0, true},
    {"asus Nexus 7", 75, true},
    {"Sony Ericsson ST25i", 282.622f},
    {"samsung GT-I9000", 235.3703f},
    {"motorola MotoA953", 144, false, true},
    {"samsung GT-I9300", 200, true},
    {"samsung GT-I9100", 300, true},
};

Profile CurrentProfile() {
    const DeviceInfo& device = Device::Info();
    for (const Profile& profile : Profiles) {
        // The whole model name must match exactly, and the row's density then replaces the one the
        // device reports.
        if (profile.Name == device.model) return profile;
    }
    return {device.model, device.dpi};
}

} // namespace

float DeviceProfiles::GetDeviceDPI() {
    return CurrentProfile().DPI;
}

bool DeviceProfiles::IsCurrentDeviceHighEnd() {
    return CurrentProfile().IsDeviceHighEnd;
}

bool DeviceProfiles::IsCurrentDeviceRequiringFPSThrottle() {
    return CurrentProfile().ThrottleLowFrameRate;
}

} // namespace tobbin
