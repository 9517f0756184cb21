#pragma once

#include <string>
#include <string_view>

namespace tobbin {

enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// What the machine says about itself. The platform and the window fill it in; tests may change it.
struct DeviceInfo {
    std::string model = "Linux desktop";
    std::string operatingSystem = "Linux";
    int memoryMegabytes = 4096;
    float dpi = 96;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    bool rotatesToPortrait = true;
    bool rotatesToLandscape = false;
};

class Device {
public:
    static DeviceInfo& Info();

    /// Reachable, unless the configuration says offline.
    static Reachability InternetReachability();
    static bool IsOnline() { return InternetReachability() != Reachability::NotReachable; }

    /// The game's version, such as "1.0.0".
    static std::string_view AppVersion();
};

} // namespace tobbin
