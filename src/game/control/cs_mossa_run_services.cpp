// The main controller: the reminders to come back, and the room that the banner takes.
#include "game/control/cs_mossa_run.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "game/online/plugin_interface.h"
#include "platform/clock.h"

namespace tobbin {
namespace {

constexpr std::string_view ReminderTitle = "Tobbin Run 2";
constexpr float BannerPadding = 2; ///< Pixels.

} // namespace

void csMossaRun::OnAppPause(bool paused) {
    if (paused) SetUpNotifications();
}

void csMossaRun::OnAppFocus(bool focused) {
    if (focused) SetUpNotifications();
}

void csMossaRun::SetUpNotifications() {
    PluginInterface::NativeInstance()->CancelNotifications();
    SetTimedNotification(0, 24, ReminderTitle, "The Pellidors are bored, go for a run with them today!");
    SetTimedNotification(1, 72, ReminderTitle, "Why not come back and collect more coins with your Pellidor?");
    SetTimedNotification(2, 168, ReminderTitle, "There is a new daily challenge, run today to earn awesome bonuses!");
    SetRepeatingNotification(3, 240, 72, ReminderTitle,
                             "The Pellidors are missing you, come back and visit them today!");
}

void csMossaRun::SetTimedNotification(int id, double hoursDelay, std::string_view title, std::string_view content) {
    PluginInterface::NativeInstance()->SetNotification(id, Clock::Now().AddHours(hoursDelay), title, content);
}

void csMossaRun::SetRepeatingNotification(int id, int firstNotifStartDate, int hoursRepeat, std::string_view title,
                                          std::string_view content) {
    const DateTime first = Clock::Now().AddHours(firstNotifStartDate);
    PluginInterface::NativeInstance()->SetNotificationRepeating(id, first, hoursRepeat, title, content);
}

double csMossaRun::GetTime() {
    return Clock::UtcNow().ToUnixSeconds();
}

std::int64_t csMossaRun::SecondsFromNow(DateTime finalTime) {
    return (finalTime - Clock::Now()).ticks / TimeSpan::TicksPerSecond;
}

float csMossaRun::BannerHeightMultiplier() {
    return Instance && Instance->UICanvas ? Instance->UICanvas->Size().y / Screen::Size().y : 1;
}

float csMossaRun::BannerHeight() {
    return BannerHeightMultiplier() * PluginInterface::GoogleAdsInstance()->Banner.GetHeight();
}

float csMossaRun::PaddedBannerHeight() {
    const float height = BannerHeight();
    return height > 0 ? height + BannerPadding * BannerHeightMultiplier() : 0;
}

float csMossaRun::BannerWidthMultiplier() {
    return Instance && Instance->UICanvas ? Instance->UICanvas->Size().x / Screen::Size().x : 1;
}

float csMossaRun::BannerWidth() {
    return BannerWidthMultiplier();
}

float csMossaRun::PaddedBannerWidth() {
    return BannerWidth() + BannerPadding * BannerWidthMultiplier();
}

Rect csMossaRun::screenRect(float tx, float ty, float tw, float th) {
    const Vec2 screen = Screen::Size();
    return {screen.x * tx, screen.y * ty, screen.x * tw, screen.y * th};
}

} // namespace tobbin
