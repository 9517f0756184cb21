/*
 * Tests the configuration file, remote values, the opening of addresses, picture decoding and key
 * names. The Services fixture restarts the platform with a configuration written to disk, so the
 * settings pass through the real start. Remote values move in two steps, a fetch and then an
 * activation, and the tests check what is in force between and after them.
 */
#include "platform/bitmap.h"
#include "platform/configuration.h"
#include "platform/files.h"
#include "platform/platform_test.h"
#include "platform/services/remote_config.h"
#include "platform/services/url_opener.h"
#include "platform/window.h"
#include "support/test_server.h"

namespace tobbin {
namespace {

using FetchStatus = RemoteConfig::FetchStatus;
using testing::HasSubstr;

class Services : public PlatformTest {
protected:
    void RestartWith(std::string_view configuration) {
        // The path stays in the options, so later restarts in the same test read this file too.
        options.configFile = folder / "config.json";
        Files::Write(options.configFile, configuration);
        Restart();
    }

    static FetchStatus Fetch() {
        // Empty until the callback runs, which tells a fetch that has not answered from one that
        // answered None. The callback must not run inside the call to Fetch itself.
        std::optional<FetchStatus> outcome;
        RemoteConfig::Fetch([&](FetchStatus status) { outcome = status; });
        EXPECT_FALSE(outcome);
        EXPECT_TRUE(TestServer::Await([&] { return outcome.has_value(); }));
        return outcome.value_or(FetchStatus::None);
    }
};

TEST_F(Services, ABadConfigurationSaysWhatIsWrongWithoutRepeatingSecrets) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"trackBackendToken\": \"SECRET\n}", "line 2 is not valid JSON"},
        {"", "line 1 is not valid JSON"},
        {"[]", "one JSON object"},
        {R"({"offline": "SECRET"})", "\"offline\" must be true or false"},
        {R"({"storeUrl": 1})", "\"storeUrl\" must be a text"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { RestartWith(each.first); }, testing::ThrowsMessage<StartupError>(testing::AllOf(
                                                          HasSubstr(each.second), Not(HasSubstr("SECRET")))));
    }
    // An unknown key does not stop the start; it is logged once and the other keys still count.
    RestartWith(R"({"adverts": false, "feedHost": "https://feeds.test", "ofline": true})");
    EXPECT_FALSE(Config().adverts);
    EXPECT_EQ(Config().feedHost, "https://feeds.test");
    EXPECT_EQ(LinesWith("ofline"), 1);
}

TEST_F(Services, RemoteValuesCountOnceActivatedAndBadOnesGiveWayToTheDefaults) {
    // The configuration names this file without a folder, and it is found beside config.json.
    Files::Write(folder / "tuning.json", R"({"Cost": 55, "Time": "soon", "Huge": 1e300, "List": "1,2", "Deep": {}})");
    RestartWith(R"({"remoteConfig": "tuning.json"})");
    RemoteConfig::SetDefaults({{"Cost", "40"}, {"Time", "0.5"}, {"Deep", "3"}});

    ASSERT_EQ(Fetch(), FetchStatus::Success);
    // The fetched 55 is not yet in force, so the default still answers.
    EXPECT_EQ(RemoteConfig::GetInt("Cost"), 40);
    EXPECT_TRUE(RemoteConfig::Activate());
    EXPECT_EQ(RemoteConfig::GetInt("Cost"), 55);
    // The text "soon" is no number and gives way to the default 0.5, as the object under Deep does
    // to 3. Huge is a number, so it is clamped to the range of int.
    EXPECT_EQ(RemoteConfig::GetDouble("Time"), 0.5);
    EXPECT_EQ(RemoteConfig::GetInt("Huge"), INT_MAX);
    EXPECT_EQ(RemoteConfig::GetInt("Deep"), 3);
    EXPECT_EQ(RemoteConfig::GetString("List"), "1,2");
}

TEST_F(Services, AFailedFetchKeepsTheValuesInForce) {
    TestServer server;
    Config().remoteConfig = server.Url("/tuning");
    server.On("/tuning", {.body = R"({"Cost": 55})"});
    ASSERT_EQ(Fetch(), FetchStatus::Success);
    RemoteConfig::Activate();

    // The first reply has a good status but no JSON, the second good JSON but a bad status. Either
    // alone must fail the fetch and leave nothing to activate.
    for (const TestServer::Reply& reply : {TestServer::Reply{.body = "<html>"}, {.body = "{}", .status = 503}}) {
        server.On("/tuning", reply);
        EXPECT_EQ(Fetch(), FetchStatus::Failure);
        EXPECT_FALSE(RemoteConfig::Activate());
        EXPECT_EQ(RemoteConfig::GetInt("Cost"), 55);
    }
}

TEST_F(Services, OnlyWebAndMailAddressesAreOpened) {
    std::vector<std::string> opened;
    UrlOpener::SetRecorder([&](const std::string& url) { opened.push_back(url); });
    for (const char* url : {"https://a.test", "file:///etc/passwd", "--help", "", "javascript:x", "mailto:a@b.test"}) {
        UrlOpener::Open(url);
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://a.test", "mailto:a@b.test"));
}

TEST(Bitmaps, SurvivePngAndRefuseWhatIsCutShortOrVast) {
    const Bitmap picture{1, 2, {255, 0, 0, 255, 1, 2, 3, 128}};
    const std::string png = EncodePng(picture);
    EXPECT_EQ(DecodeBitmap(png).value().pixels, picture.pixels);
    // The signature and header of a PNG take 8 + 25 = 33 bytes, so 40 leave the size readable but
    // the pixels missing.
    EXPECT_FALSE(DecodeBitmap(png.substr(0, 40)));
    EXPECT_FALSE(DecodeBitmap(""));
    EXPECT_FALSE(DecodeBitmap("\xff\xd8\xff"));
    // The 20,000 bytes match 5000 × 1 pixels of 4 bytes, so the refusal is due to the size of the
    // picture alone.
    EXPECT_FALSE(DecodeBitmap(EncodePng({5000, 1, std::vector<std::uint8_t>(20'000)})));
}

TEST(Keys, AreFoundByName) {
    const std::pair<const char*, Key> cases[] = {
        {"Z", Key::Z},           {"=", Key::Equals},         {"Escape", Key::Escape}, {"Left Shift", Key::LeftShift},
        {"Delete", Key::Delete}, {"Keypad 9", Key::Keypad9}, {"F12", Key::F12},       {"No such key", Key::None}};
    for (const auto& [name, key] : cases) EXPECT_EQ(KeyFromName(name), key) << name;
}

} // namespace
} // namespace tobbin
