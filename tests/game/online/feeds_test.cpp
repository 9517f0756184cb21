/*
 * These tests cover two feeds that advertise other games: the XML house adverts and the JSON page
 * of more games. Both are fetched from a test server and kept with their pictures in the HouseAds
 * folder, from which they can be shown before or without a download. That folder links the steps
 * of a test: files are written there to act as an old cache and read back to see what a download
 * left. Hosts and the package id are configured before the feeds are used.
 */
#include "game/online/online_test.h"

#include "game/foundation/player_data.h"
#include "game/online/feeds/brisvane_more_games_manager.h"
#include "game/online/feeds/qv_house_ad_manager.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/services/url_opener.h"

namespace tobbin {
namespace {

using Names = std::vector<std::string>;

class Feeds : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        Config().feedHost = m_server.Url();
        Config().packageId = "our.game";
        Config().storeUrl = "https://store.example/app?id=";
        // At 21 by 21 this picture is just large enough. Below, one 20 pixels wide is refused, and
        // so is one 1025 wide.
        m_server.On("/good.png", {Png(21, 21)});
    }

    static std::string Png(int width, int height) {
        return EncodePng({width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 200)});
    }

    static QVHouseAdManager& HouseAds() { return *QVHouseAdManager::Instance(); }

    // Returns once the feed itself has been handled. Its pictures are fetched separately and may
    // still be on their way, so tests that need one wait for it themselves.
    void DownloadHouseAds(std::string feed) {
        m_server.On("/ad/56.json/true/true", {std::move(feed)});
        bool fetched = false;
        HouseAds().OnAdsFetched = [&] { fetched = true; };
        HouseAds().GetXMLFromServer(true);
        Await([&] { return fetched; });
    }

    // Builds one feed entry. The slot and version together name the cached picture, so Ad("shop",
    // 7) ends up as shop7.png, and the link is the slot with ".game" added.
    std::string Ad(std::string_view slot, int version, std::string image = {}) const {
        return fmt::format(R"(<ad slotid="{0}" adurl="{0}.game" updatetime="{1}" active="1" imgurl="{2}"/>)", slot,
                           version, image.empty() ? m_server.Url("/good.png") : image);
    }

    static Names CachedFiles() {
        Names names;
        for (const auto& path : Files::List("HouseAds")) names.push_back(path.filename());
        return names;
    }
};

TEST_F(Feeds, ASlotRotatesFromTheFeedsEndAndANewVersionReplacesTheOld) {
    DownloadHouseAds("<container>" + Ad("menu", 1) + Ad("shop", 1) + "<x>" + Ad("mainmenu", 1) + "</x></container>");
    Names shown;
    // A slot is matched by part of its name, so "menu" finds both "menu" and "mainmenu" but not
    // "shop". The entry nested inside <x> takes part too, and being the last in the feed it comes
    // first.
    for (int i = 0; i < 3; ++i) shown.push_back(HouseAds().GetAdFromSlot("menu")->slotId);
    EXPECT_EQ(shown, (Names{"mainmenu", "menu", "mainmenu"}));

    DownloadHouseAds("<container>" + Ad("shop", 7) + "</container>");
    Await([] { return Files::Exists("HouseAds/shop7.png"); });
    // The second feed does not mention this slot, yet its advert from the first one remains
    // available.
    EXPECT_TRUE(HouseAds().GetAdvertAtSlot("mainmenu", true));
    EXPECT_FALSE(HouseAds().RequiresXmlUpdate());
    Clock::Advance(TimeSpan::FromMinutes(60));
    EXPECT_TRUE(HouseAds().RequiresXmlUpdate());
}

TEST_F(Feeds, AHostileFeedReachesNothingOutsideTheCacheAndStarvesNoPicture) {
    const std::string outside = Folder() / "outside";
    // Slot ids become part of file names, so the two that hold a path must leave no file behind.
    // The next three have pictures that are local, absent or too large. The usable entry comes
    // last, so it loads only if none of the others holds up the queue.
    const std::string feed = "<c>" + Ad("../../up", 1) + Ad(outside, 1) + Ad("local", 1, "file:///etc/passwd") +
                             Ad("missing", 1, m_server.Url("/missing.png")) + Ad("huge", 1, m_server.Url("/huge.png")) +
                             Ad("good", 1) + "</c>";
    m_server.On("/huge.png", {Png(1025, 21)});
    DownloadHouseAds(feed);
    Await([] { return HouseAds().GetAdvertAtSlot("good") != nullptr; });
    EXPECT_EQ(CachedFiles(), (Names{"advertCache.xml", "good1.png"}));
    // The single entry is the HouseAds folder itself.
    EXPECT_EQ(Files::List(Folder()).size(), 1u);
    EXPECT_EQ(std::ranges::count(m_server.Requests(), "/missing.png", &TestServer::Request::path), 1);

    DownloadHouseAds("<c><ad slotid=");
    // A feed that breaks off must not replace the last complete copy, which is still needed for
    // the next start.
    EXPECT_EQ(Files::Read("HouseAds/advertCache.xml"), feed);
}

TEST_F(Feeds, AMissingPictureIsAskedForOnceASecondAtMost) {
    DownloadHouseAds("<c>" + Ad("missing", 1, m_server.Url("/missing.png")) + "</c>");
    const float start = Time::Now();
    Await([&] { return std::ranges::count(m_server.Requests(), "/missing.png", &TestServer::Request::path) >= 4; });
    // Four requests have three gaps between them, so at one a second they take at least three
    // seconds.
    EXPECT_GE(Time::Now() - start, 3);
}

TEST_F(Feeds, CachedPicturesLoadOfflineButATinyOneIsRefused) {
    Config().offline = true;
    Files::Write("HouseAds/advertCache.xml", "<c>" + Ad("tiny", 1) + Ad("b", 1) + "</c>");
    Files::Write("HouseAds/b1.png", Png(21, 21));
    // The height would do; the width of 20 alone is enough for a refusal.
    Files::Write("HouseAds/tiny1.png", Png(20, 40));
    HouseAds().LoadXmlFromCache();
    Await([] { return HouseAds().GetAdvertAtSlot("b") != nullptr; });
    EXPECT_FALSE(HouseAds().GetAdvertAtSlot("tiny"));
}

TEST_F(Feeds, TheDeathScreensTileShowsAnotherGameFromTheFeedAndOpensItsPage) {
    // The game takes the identity of the second advert, so the tile has to pass that one over and
    // show death1.
    Config().packageId = "death2.game";
    m_server.On("/ad/56.json/true/true", {"<c>" + Ad("death1", 1) + Ad("death2", 1) + "</c>"});
    BootWithAdverts();
    Await([] { return HouseAds().GetAdvertAtSlot("death2") != nullptr; });
    Names opened;
    UrlOpener::SetRecorder([&](const std::string& url) { opened.push_back(url); });
    Record("houseads");

    RunIntoSomething();
    // Going through the tabs and back must keep the tile working and must not add a second report.
    Play("until control CloseAdvert 10\ntap CloseAdvert\nwait 2\ntap HighscoresTab\ntap LeaderboardsTab\ntap HouseAd");
    EXPECT_EQ(opened, Names{"https://store.example/app?id=death1.game"});
    EXPECT_EQ(m_reported, Names{"death1"});
}

TEST_F(Feeds, WithNoHostEvenAnOldCacheFetchesNothing) {
    Config().feedHost.clear();
    // Both caches hold links to pictures that the server could deliver, so a fetch started from
    // old data would show up in its log.
    Files::Write("HouseAds/advertCache.xml", "<c>" + Ad("death", 1) + "</c>");
    Files::Write("HouseAds/moreGames.json",
                 fmt::format(R"({{"slots":[{{"slotid":"Old","adurl":"o","active":true,"imgurl":"{}"}}]}})",
                             m_server.Url("/good.png")));
    BootWithAdverts();
    Menus().DisplayMoreGames();
    Wait(5);

    // Whatever was sent before this has had its time to arrive.
    const HttpCall last = Http::Get(m_server.Url("/last"));
    Await([&] { return last->isDone; });
    // The one request is "/last" itself, so nothing else was sent before it.
    EXPECT_EQ(m_server.Requests().size(), 1u);
}

TEST_F(Feeds, MoreGamesReplacesItsTilesLeavesOurselvesOutAndEscapesTheLink) {
    Files::Write("HouseAds/moreGames.json", R"({"slots":[{"slotid":"Old","adurl":"old.game"}]})");
    // The first entry carries our own package id. The picture link of "Broken" leads to this JSON
    // feed, which cannot be decoded as a picture, so Kite's is the one picture that reaches the
    // cache.
    const std::string feed = fmt::format(R"({{"slots":[{{"slotid":"Us","adurl":"our.game"}},
        {{"slotid":"../up","adurl":"x","active":true,"imgurl":"{0}"}},
        {{"slotid":"Broken","adurl":"b","active":true,"imgurl":"{1}"}},
        {{"slotid":"Kite","adurl":"k&x=1","active":true,"updatetime":3,"imgurl":"{0}"}}]}})",
                                         m_server.Url("/good.png"), m_server.Url("/ad/68.json"));
    m_server.On("/ad/68.json", {feed});
    BootAsReturningPlayer();
    auto& page = *Menus().m_MoreGames;
    // The page is filled from the cached feed before any download, here with the one old tile.
    EXPECT_EQ(page.adParent->ChildCount(), 1);
    Menus().DisplayMoreGames();
    Await([] { return Files::Exists("HouseAds/Kite3.png"); });
    EXPECT_EQ(page.adParent->ChildCount(), 2);
    EXPECT_EQ(CachedFiles(), (Names{"Kite3.png", "moreGames.json"}));

    Names opened;
    UrlOpener::SetRecorder([&](const std::string& url) { opened.push_back(url); });
    Play("wait 0.5\ntap Kite");
    // The & and = inside the id are escaped; unescaped, they would add a parameter of their own to
    // the store's link.
    EXPECT_EQ(opened, Names{"https://store.example/app?id=k%26x%3D1"});

    m_server.On("/ad/68.json", {"<html>"});
    const std::size_t asked = m_server.Requests().size();
    page.GetMoreGames(true);
    // More than two further requests show that the unreadable reply is being asked for again, and
    // the stored feed must outlast them all.
    Await([&] { return m_server.Requests().size() > asked + 2; });
    EXPECT_EQ(Files::Read("HouseAds/moreGames.json"), feed);
}

TEST_F(Feeds, ABrokenCacheGivesAnEmptyPageWhoseGiftPaysOnce) {
    Config().feedHost.clear();
    Files::Write("HouseAds/moreGames.json", "{\"slots\":[");
    BootAsReturningPlayer();
    const int coins = PlayerData::Coins;
    Menus().DisplayMoreGames();
    // The gift disappears with the tap that collects it, which is what keeps it from being paid
    // twice.
    Play("wait 1\nexpect text \"on the way\"\ntap FreeCoins\nexpect no control FreeCoins");
    EXPECT_EQ(PlayerData::Coins, coins + 100);
}

} // namespace
} // namespace tobbin
