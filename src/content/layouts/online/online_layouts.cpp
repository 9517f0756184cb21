/*
 * Puts the online screens and overlays on the canvas by calling their builders, and hands the
 * rating prompt and age pages to components already in the scene. It also holds the notice that
 * several of those screens share.
 */
#include "content/layouts/online/online_layouts.h"

#include "content/layouts/online/online_parts.h"
#include "engine/scene/scenes.h"
#include "game/control/cs_mossa_run.h"
#include "game/online/ads/video_reward_helper.h"
#include "game/online/rating/rate_me_menu.h"
#include "game/player/game_player.h"

namespace tobbin::content {

void BuildOnlineScreens(Object& canvas) {
    BuildMoreGamesScreen(canvas);
    BuildLeaderboardScreen(canvas);
    BuildSignInPopups(canvas);
    Object::Create("VideoRewardHelper").Add<VideoRewardHelper>();
}

void BuildOnlineOverlays(Object& canvas) {
    FindComponent<GamePlayer>(true)->RateMe = BuildRateMePrompt(canvas);
    BuildAgePages(canvas, *FindComponent<csMossaRun>(true));
    BuildConsentForm(canvas);
}

Widget AddNotice(Widget parent, std::string name, std::string_view icon, std::string heading, std::string text) {
    // The picture takes the top 120 and the text the bottom 110, which leaves 128 to 180 for a
    // heading of one line.
    const Widget notice = AddGroup(parent, std::move(name), {500, 290});
    AddIcon(notice, icon, 120).At(Anchor::Top);
    AddLabel(notice, "Heading", std::move(heading), font::Heading, 460).At(Anchor::Top, 0, -128);
    AddLabel(notice, "Text", std::move(text), font::Body.Sized(27).Colored(paint::Muted))
        .Size(500, 110)
        .At(Anchor::Bottom);
    return notice;
}

} // namespace tobbin::content
