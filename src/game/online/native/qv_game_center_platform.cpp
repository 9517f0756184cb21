/*
 * Gives the leaderboard ids from the configuration and stores the player's identity as messages
 * bring it in. OnMessage hands each message to the handler of the same name.
 */
#include "game/online/native/qv_game_center_platform.h"

#include "platform/configuration.h"

namespace tobbin {

std::string QVGameCenterPlatform::LEADERBOARD_SCORE() {
    return Config().scoreLeaderboardId;
}

std::string QVGameCenterPlatform::LEADERBOARD_DIST() {
    return Config().distanceLeaderboardId;
}

void QVGameCenterPlatform::ReceivedId(std::string_view id) {
    GameCenterId = id;
    Log::Debug("NODE ACCESS GAMECENTER ID {}", id);
    // The id is stored whether or not a token has come; only this second log line depends on the
    // token arriving first.
    if (!AccessToken.empty()) Log::Debug("QV ID GAMECENTER{}", id);
}

void QVGameCenterPlatform::ReceivedName(std::string_view name) {
    Log::Debug("NODE ACCESS NAME GAME CENTER{}", name);
    ProfileName = name;
}

void QVGameCenterPlatform::ReceivedFriends(std::string_view friends) {
    Log::Debug("NODE RECEIVED FRIENDS GAME CENTER{}", friends);
}

// The four names differ, so at most one handler runs, and a message with another name is ignored.
void QVGameCenterPlatform::OnMessage(std::string_view name, std::string_view argument) {
    if (name == "ReceivedAccessToken") ReceivedAccessToken(argument);
    if (name == "ReceivedId") ReceivedId(argument);
    if (name == "ReceivedName") ReceivedName(argument);
    if (name == "ReceivedFriends") ReceivedFriends(argument);
}

} // namespace tobbin
