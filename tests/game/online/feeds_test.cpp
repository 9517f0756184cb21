#include "game/online/online_test.h"

#include "game/foundation/player_data.h"
#include "game/online/feeds/brisvane_more_games_manager.h"
#include "game/online/feeds/qv_house_ad_manager.h"
#include "platform/bitmap.h"
#include "platform/files.h"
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
        m_server.On("/good.png", {EncodePng({21, 21, std::vector<std::uint8_t>(21 * 21 * 4, 200)})});
    }

    static QVHouseAdManager& HouseAds() { return *QVHouseAdManager::Instance(); }

    void DownloadHouseAds(std::string feed) {
        m_server.On("/ad/56.json/true/true", {std::move(feed)});
        bool fetched = false;
        HouseAds().OnAdsFetched = [&] { fetched = true; };
        HouseAds().GetXMLFromServer(true);
        Await([&] { return fetched; });
    }

    std::string Ad(std::string_view slot, int version, std::string image = {}) const {
        return fmt::format(R"(<ad slotid="{}" updatetime="{}" active="1" imgurl="{}"/>)", slot, version,
                           image.empty() ? m_server.Url("/good.png") : image);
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
    for (int i = 0; i < 3; ++i) shown.push_back(HouseAds().GetAdFromSlot("menu")->slotId);
    EXPECT_EQ(shown, (Names{"mainmenu", "menu", "mainmenu"}));

    DownloadHouseAds("<container>" + Ad("shop", 7) + "</container>");
    Await([] { return Files::Exists("HouseAds/shop7.png"); });
    EXPECT_TRUE(HouseAds().GetAdvertAtSlot("mainmenu", true));
    EXPECT_FALSE(HouseAds().RequiresXmlUpdate());
    Clock::Advance(TimeSpan::FromMinutes(60));
    EXPECT_TRUE(HouseAds().RequiresXmlUpdate());
}

TEST_F(Feeds, AHostileFeedReachesNothingOutsideTheCacheAndStarvesNoPicture) {
    const std::string outside = Folder() / "outside";
    const std::string feed = "<c>" + Ad("../../up", 1) + Ad(outside, 1) + Ad("local", 1, "file:///etc/passwd") +
                             Ad("missing", 1, m_server.Url("/missing.png")) + Ad("good", 1) + "</c>";
    DownloadHouseAds(feed);
    Await([] { return HouseAds().GetAdvertAtSlot("good") != nullptr; });
    EXPECT_EQ(CachedFiles(), (Names{"advertCache.xml", "good1.png"}));
    EXPECT_EQ(Files::List(Folder()).size(), 1u);
    EXPECT_EQ(std::ranges::count(m_server.Requests(), "/missing.png", &TestServer::Request::path), 1);

    DownloadHouseAds("<c><ad slotid=");
    EXPECT_EQ(Files::Read("HouseAds/advertCache.xml"), feed);
}

TEST_F(Feeds, MoreGamesReplacesItsTilesLeavesOurselvesOutAndEscapesTheLink) {
    Files::Write("HouseAds/moreGames.json", R"({"slots":[{"slotid":"Old","adurl":"old.game"}]})");
    const std::string feed = fmt::format(R"({{"slots":[{{"slotid":"Us","adurl":"our.game"}},
        {{"slotid":"../up","adurl":"x","active":true,"imgurl":"{0}"}},
        {{"slotid":"Broken","adurl":"b","active":true,"imgurl":"{1}"}},
        {{"slotid":"Kite","adurl":"k&x=1","active":true,"updatetime":3,"imgurl":"{0}"}}]}})",
                                         m_server.Url("/good.png"), m_server.Url("/ad/68.json"));
    m_server.On("/ad/68.json", {feed});
    BootAsReturningPlayer();
    auto& page = *Menus().m_MoreGames;
    EXPECT_EQ(page.adParent->ChildCount(), 1);
    Menus().DisplayMoreGames();
    Await([] { return Files::Exists("HouseAds/Kite3.png"); });
    EXPECT_EQ(page.adParent->ChildCount(), 2);
    EXPECT_EQ(CachedFiles(), (Names{"Kite3.png", "moreGames.json"}));

    Names opened;
    UrlOpener::SetRecorder([&](const std::string& url) { opened.push_back(url); });
    Play("wait 0.5\ntap Kite");
    EXPECT_EQ(opened, Names{"https://store.example/app?id=k%26x%3D1"});

    m_server.On("/ad/68.json", {"<html>"});
    const std::size_t asked = m_server.Requests().size();
    page.GetMoreGames(true);
    Await([&] { return m_server.Requests().size() > asked + 2; });
    EXPECT_EQ(Files::Read("HouseAds/moreGames.json"), feed);
}

TEST_F(Feeds, ABrokenCacheGivesAnEmptyPageWhoseGiftPaysOnce) {
    Config().feedHost.clear();
    Files::Write("HouseAds/moreGames.json", "{\"slots\":[");
    BootAsReturningPlayer();
    const int coins = PlayerData::Coins;
    Menus().DisplayMoreGames();
    Play("wait 1\nexpect text \"on the way\"\ntap FreeCoins\nexpect no control FreeCoins");
    EXPECT_EQ(PlayerData::Coins, coins + 100);
}

} // namespace
} // namespace tobbin
