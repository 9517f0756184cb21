/*
 * Finds a friend's photo by id and logs the two friend strings.
 */
#include "game/online/social/bq_facebook_user.h"

#include "platform/log.h"

namespace tobbin::Brisvane {

TexturePtr BQFacebookUser::PhotoOfFriend(std::string_view id) const {
    for (const Friend& each : Friends) {
        // A match without a photo does not end the search, so a later entry with the same id can
        // still supply one.
        if (each.id == id && each.photo) return each.photo;
    }
    return nullptr;
}

void BQFacebookUser::DebugFriendsList() const {
    Log::Info("BQFacebook: Friends = {}", myFriends);
    Log::Info("BQFacebook: Friends IDs = {}", myFriendsID);
}

} // namespace tobbin::Brisvane
