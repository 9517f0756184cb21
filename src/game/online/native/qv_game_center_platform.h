#pragma once

#include "game/foundation/scene/singleton.h"

#include <string>
#include <string_view>

namespace tobbin {

/// The game-services sign-in. On this platform it only keeps the identity that native code sends it as messages.
class QVGameCenterPlatform : public Singleton<QVGameCenterPlatform> {
public:
    static std::string LEADERBOARD_SCORE();
    static std::string LEADERBOARD_DIST();

    static void SignIn() {}
    static void ShowLeaderboards() {}
    static void ShowAchievements() {}
    static void SendAchievement(float /*progress*/, std::string_view /*achievement*/) {}
    static void SendScore(int /*score*/, std::string_view /*leaderboard*/) {}
    static void CheckForIds() {}
    static constexpr bool IsSignedIn() { return false; }
    static bool HasSignedIn() { return hasSignedIn; }

    void ReceivedAccessToken(std::string_view token) { AccessToken = token; }
    void ReceivedId(std::string_view id);
    void ReceivedName(std::string_view name);
    void ReceivedFriends(std::string_view friends);

    static inline bool hasSignedIn = false; ///< Nothing signs in on this platform.
    std::string AccessToken;
    std::string GameCenterId;
    std::string ProfileName;
    std::string ProfileImageURL; ///< Nothing sends one on this platform.

protected:
    void Constructor() override { Self().KeepAcrossScenes(); }
    void OnMessage(std::string_view name, std::string_view argument) override;
};

namespace QVPlugins {
class NotificationsManager : public Singleton<NotificationsManager> {};
} // namespace QVPlugins

} // namespace tobbin
