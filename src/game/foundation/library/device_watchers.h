#pragma once

#include "game/foundation/files/file_logger.h"
#include "game/foundation/scene/singleton.h"
#include "platform/device.h"

namespace tobbin {

/// The base of a singleton that polls one fact about the device and tells its listeners when that changes.
/// It outlives scene loads. Once the app is quitting, adding and removing listeners does nothing.
template <class T, class Value>
class DeviceWatcher : public Singleton<T> {
public:
    template <class Owner, class Handler>
    static void AddListener(Owner* owner, Handler handler) {
        if (!T::Quitting()) T::Instance()->m_onChange.Add(owner, std::move(handler));
    }
    static void RemoveListener(const Tracked* owner) {
        if (!T::Quitting()) T::Instance()->m_onChange.Remove(owner);
    }
    static void RemoveAllListeners() {
        if (!T::Quitting()) T::Instance()->m_onChange.RemoveAll();
    }

protected:
    /// `change` names what changed, as in "Internet changed to: ".
    Routine Watch(Value (*read)(), std::string_view (*name)(Value), const char* change, float intervalSeconds) {
        Value last = read();
        while (true) {
            co_await Seconds(intervalSeconds);
            const Value now = read();
            if (std::exchange(last, now) == now) continue;
            QVUtils::FileLogger::LogToFile("{0}{1}", change, name(now));
            m_onChange(now);
        }
    }

private:
    Event<Value> m_onChange;

    friend T;
    DeviceWatcher() = default;
};

class InternetConnectionHandler : public DeviceWatcher<InternetConnectionHandler, Reachability> {
public:
    static Reachability internetStatus() { return Device::InternetReachability(); }
    static bool HasInternet() { return Device::IsOnline(); }

protected:
    void Constructor() override {
        Self().KeepAcrossScenes();
        StartRoutine(Watch(internetStatus, Name, "Internet changed to: ", 4));
    }

private:
    static std::string_view Name(Reachability reachability) {
        constexpr std::string_view Names[] = {"NotReachable", "ViaCarrierDataNetwork", "ViaLocalAreaNetwork"};
        return Names[static_cast<int>(reachability)];
    }
};

/// Idle on a device that does not turn both ways.
class ScreenOrientationHandler : public DeviceWatcher<ScreenOrientationHandler, ScreenOrientation> {
public:
    static ScreenOrientation screenOrientation() { return Device::Info().orientation; }

protected:
    void Constructor() override {
        Self().KeepAcrossScenes();
        const DeviceInfo& device = Device::Info();
        if (device.rotatesToPortrait && device.rotatesToLandscape) {
            StartRoutine(Watch(screenOrientation, Name, "Screen Orientation changed to: ", 0.2f));
        }
    }

private:
    static std::string_view Name(ScreenOrientation orientation) {
        constexpr std::string_view Names[] = {"Portrait", "PortraitUpsideDown", "LandscapeLeft", "LandscapeRight"};
        return Names[static_cast<int>(orientation)];
    }
};

} // namespace tobbin
