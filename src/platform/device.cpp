/*
 * Holds the one shared device record, derives reachability from the configuration's offline
 * setting alone and returns the version built in.
 */
#include "platform/device.h"

#include "platform/configuration.h"

namespace tobbin {

DeviceInfo& Device::Info() {
    static DeviceInfo info;
    return info;
}

Reachability Device::InternetReachability() {
    return Config().offline ? Reachability::NotReachable : Reachability::ViaLocalAreaNetwork;
}

std::string_view Device::AppVersion() {
    return TOBBIN_VERSION;
}

} // namespace tobbin
