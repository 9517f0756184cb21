#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace tobbin::Brisvane {

/// Small operations that the leaderboards and the chests share.
class BQHelpers {
public:
    static constexpr bool IsOdd(int value) { return (value & 1) != 0; }

    /// An index picked by weight. A weight of 0 is never picked, but when none is above 0 the answer is 0.
    static int Choose(std::span<const float> probs);

    // Nobody can sign in to the social network, so these are empty.
    static std::string FacebookID() { return {}; }
    static std::string FacebookAccessToken() { return {}; }
    static std::string FacebookFriendsID() { return {}; }

    static void SettingsButtonOnClick();

    /// `newIndex` counts in the list without the element.
    template <class T>
    static void Move(std::vector<T>& list, int oldIndex, int newIndex) {
        T element = std::move(list.at(oldIndex));
        list.erase(list.begin() + oldIndex);
        list.insert(list.begin() + newIndex, std::move(element));
    }
};

} // namespace tobbin::Brisvane
