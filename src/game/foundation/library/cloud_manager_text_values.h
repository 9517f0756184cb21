/*
 * Fixed English texts, held as compile-time constants that are read without making an object.
 */
#pragma once

#include <string_view>

namespace tobbin {

/// The texts of a cloud-save prompt.
struct CloudManagerTextValues {
    static constexpr std::string_view RestoreFromCloud = "Restore From Cloud";
    static constexpr std::string_view CloudSaveAvailable = "Cloud Save Available";
    static constexpr std::string_view CloudOutOfSynch = "Cloud Out Of Synch";
    static constexpr std::string_view WouldYouLikeToUseCloud = "Would You Like To Use Cloud Save Data?";
};

} // namespace tobbin
