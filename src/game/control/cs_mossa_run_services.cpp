// The main controller: the reminders to come back, the house adverts, and the room that the banner takes.
#include "game/control/cs_mossa_run.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "game/control/game_data.h"
#include "game/online/feeds/qv_house_ad_manager.h"
#include "game/online/plugin_interface.h"
#include "platform/clock.h"
#include "platform/device.h"

namespace tobbin {
namespace {

constexpr std::string_view ReminderTitle = "Tobbin Run 2";
constexpr int Day = 24; ///< Hours.

} // namespace

// Scheduling on leaving and again on return restarts the delays each time, so they count from the
// latest of these moments.
void csMossaRun::OnAppPause(bool paused) {
    if (paused) SetUpNotifications();
}

void csMossaRun::OnAppFocus(bool focused) {
    if (focused) SetUpNotifications();
}

// Old reminders are cancelled before the new set is made. After a call at noon on a Monday they
// fall due at noon on Tuesday, on Thursday and on the next Monday; the repeating one starts on day
// 10 and has a period of three days. notifs needs at least four entries.
void csMossaRun::SetUpNotifications() {
    PluginInterface::NativeInstance()->CancelNotifications();
    SetTimedNotification(0, Day, ReminderTitle, notifs[0]);
    SetTimedNotification(1, 3 * Day, ReminderTitle, notifs[1]);
    SetTimedNotification(2, 7 * Day, ReminderTitle, notifs[2]);
    SetRepeatingNotification(3, 10 * Day, 3 * Day, ReminderTitle, notifs[3]);
}

void csMossaRun::SetTimedNotification(int id, double hoursDelay, std::string_view title, std::string_view content) {
    PluginInterface::NativeInstance()->SetNotification(id, Clock::Now().AddHours(hoursDelay), title, content);
}

// Despite its name, firstNotifStartDate is a delay in hours: 10 * Day arrives as 240.
void csMossaRun::SetRepeatingNotification(int id, int firstNotifStartDate, int hoursRepeat, std::string_view title,
                                          std::string_view content) {
    const DateTime first = Clock::Now().AddHours(firstNotifStartDate);
    PluginInterface::NativeInstance()->SetNotificationRepeating(id, first, hoursRepeat, title, content);
}

double csMossaRun::GetTime() {
    return Clock::UtcNow().ToUnixSeconds();
}

// Negative once finalTime has passed, and cut towards zero: 1.5 seconds ago gives -1. finalTime
// must be on the scale of Clock::Now(), not the UTC one that GetTime uses.
std::int64_t csMossaRun::SecondsFromNow(DateTime finalTime) {
    return (finalTime - Clock::Now()).ticks / TimeSpan::TicksPerSecond;
}

// Looks once a second, the first time at once, and ends when the advert is marked as downloaded.
// Requests wait for created ads and a connection, and are held back during a run.
Routine csMossaRun::PeriodicallyCheckHouseAdDownload() {
    using Status = PluginInterface::GoogleAds::CreationStatus;
    while (!QVHouseAdManager::Instance()->downloaded) {
        const bool hasAds = PluginInterface::GoogleAdsInstance()->AdsCreated == Status::Created;
        if (hasAds && Device::IsOnline() && GameData::GameState != GameState::Playing) {
            QVHouseAdManager::Instance()->GetXMLFromServer(true);
        }
        co_await Seconds(1);
    }
}

// Turns screen pixels into canvas units: a canvas 1280 high on a screen of 2560 gives 0.5. Without
// a controller or canvas the factor is 1.
float csMossaRun::BannerHeightMultiplier() {
    return Instance && Instance->UICanvas ? Instance->UICanvas->Size().y / Screen::Size().y : 1;
}

float csMossaRun::BannerHeight() {
    return BannerHeightMultiplier() * PluginInterface::GoogleAdsInstance()->Banner.GetHeight();
}

float csMossaRun::PaddedBannerHeight() {
    const float height = BannerHeight();
    // No banner means no padding either, so layouts get the whole space back. With a factor of
    // 0.5, a banner of 100 and a padding of 10 the result is 50 + 5 = 55.
    return height > 0 ? height + bannerPadding * BannerHeightMultiplier() : 0;
}

float csMossaRun::BannerWidthMultiplier() {
    return Instance && Instance->UICanvas ? Instance->UICanvas->Size().x / Screen::Size().x : 1;
}

float csMossaRun::BannerWidth() {
    return BannerWidthMultiplier();
}

float csMossaRun::PaddedBannerWidth() {
    return BannerWidth() + bannerPadding * BannerWidthMultiplier();
}

// Arguments are fractions of the screen: a tx of 0.5 on a width of 1080 gives x = 540.
Rect csMossaRun::screenRect(float tx, float ty, float tw, float th) {
    const Vec2 screen = Screen::Size();
    return {screen.x * tx, screen.y * ty, screen.x * tw, screen.y * th};
}

} // namespace tobbin
