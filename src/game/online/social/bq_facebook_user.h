#pragma once

#include "engine/resources/handles.h"

#include <string>
#include <string_view>
#include <vector>

namespace tobbin::Brisvane {

/// The player's social-network account. With no sign-in, it holds only what the scene gives it.
struct BQFacebookUser {
    struct Friend {
        std::string name;
        std::string id;
        TexturePtr photo;
    };

    std::string ID;
    std::string FirstName;
    std::string LastName;
    TexturePtr photo;
    std::string myFriends;
    std::string myFriendsID;
    std::vector<Friend> Friends;

    /// Null for a stranger, or a friend without one.
    TexturePtr PhotoOfFriend(std::string_view id) const;
    void DebugFriendsList() const;

    // There is no network to ask.
    void GetUsersFriends() {}
    void GetFriendsProfilePics() {}
};

} // namespace tobbin::Brisvane
