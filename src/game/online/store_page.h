#pragma once

#include <string_view>

namespace tobbin {

/// Games' pages in the store, whose address comes from the configuration.
class StorePage {
public:
    /// Whether a store is configured. Links to it are not offered otherwise.
    static bool IsAvailable();

    /// Does nothing without a store.
    static void Open(std::string_view packageId);
    static void OpenOwn();
};

} // namespace tobbin
