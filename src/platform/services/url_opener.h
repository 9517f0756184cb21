#pragma once

#include <functional>
#include <string>

namespace tobbin {

/// Hands an address to the player's browser or mail program.
class UrlOpener {
public:
    /// False, and nothing opens, unless it is an http, https or mailto address.
    static bool Open(const std::string& url);

    /// Until the platform stops, addresses go to the recorder and are not opened.
    static void SetRecorder(std::function<void(const std::string&)> recorder);
};

} // namespace tobbin
