// Feeds the real game one kind of outside input, named by the variable FUZZ_TARGET. scripts/fuzz.sh runs them all.
// A crash, a hang and an error that the engine had to catch are all findings.
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "game/control/cs_mossa_run.h"
#include "game/control/game_data.h"
#include "game/foundation/player_data.h"
#include "game/online/feeds/advert_cache.h"
#include "game/online/feeds/brisvane_more_games_manager.h"
#include "game/online/feeds/qv_house_ad_manager.h"
#include "game/online/leaderboards/leaderboards.h"
#include "game/online/leaderboards/weekly_page.h"
#include "game/progression/houses/save_load_json.h"
#include "game/ui/n_menu_manager.h"
#include "platform/clock.h"
#include "platform/configuration.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/services/remote_config.h"
#include "platform/settings.h"
#include "support/test_server.h"
#include "tools/playtest/script_runner.h"

#include <cstdlib>
#include <sstream>

namespace tobbin {
namespace {

// One runner serves every input of the process. It is never deleted, so no destructor of it runs
// at exit while the game is still up.
playtest::ScriptRunner& Runner() {
    static playtest::ScriptRunner& runner = *new playtest::ScriptRunner({.records = false});
    return runner;
}

void Step(int frames) {
    Runner().Game().Step(frames);
}

void LoadMainScene() {
    // Clears the session before the load, so that the new scene does not start from what the last
    // input's run left behind.
    GameData::ResetSession();
    Scenes::Load("main");
    Step(3);
}

/// Opens the screens that read stored and remote values, and starts a run.
void LookAround() {
    NMenuManager& menus = *NMenuManager::Manager;
    for (const auto open :
         {&NMenuManager::DisplayMissionsMenu, &NMenuManager::DisplayDailyTaskMenu,
          &NMenuManager::DisplayCharacterSelect, &NMenuManager::DisplayUpgrades, &NMenuManager::DisplayStats}) {
        (menus.*open)();
        // Two frames let the screen's own updates work with the fed values, not just the code that
        // opens it.
        Step(2);
        menus.ClearToMainMenu();
    }
    // Comes last, because it leaves the menus for a run.
    menus.PlayGame();
    Step(30);
}

/// Each line is a command of the playtest tool without its first word. Lines that make no sense are skipped.
void ApplyLines(const std::string& command, const std::string& input) {
    std::istringstream lines(input);
    for (std::string line; std::getline(lines, line);) {
        // Every line becomes a script of its own: with the command "remote", the line "Speed 3"
        // runs as "remote Speed 3". A bad line therefore costs only itself, and the lines after it
        // still apply.
        std::istringstream script(fmt::format("{} {}", command, line));
        try {
            Runner().Run(script, "input");
        } catch (const playtest::BadScript&) {
            // Only this exception means that a line made no sense. Any other one escapes and
            // counts as a finding.
            continue;
        }
    }
}

void FeedConfiguration(const std::string& input) {
    try {
        Configuration::Parse(input);
    } catch (const StartupError&) {
        return;
    }
}

void WriteTrackFile(const std::string& name, const std::string& text) {
    Files::Write("assets/JSON/LevelData/" + name + ".json", text);
}

std::string ReadSample(std::string_view target) {
    const auto text = Files::Read(fmt::format("{}/{}/sample.json", TOBBIN_SEED_FOLDER, target));
    if (!text) throw std::runtime_error(fmt::format("There is no sample of {}", target));
    return *text;
}

/// The shipped track would take most of each input's time to load.
void UseShortTrack() {
    // Both files are written, because FeedTrackFile later replaces only one of them and the other
    // has to stay usable.
    WriteTrackFile("ServerData_Tiles", ReadSample("tiles"));
    WriteTrackFile("ServerData_Segments", ReadSample("segments"));
}

void FeedTrackFile(const std::string& name, const std::string& input) {
    // Written before the scene loads, so that the load meets the new file.
    WriteTrackFile(name, input);
    LoadMainScene();
    // Without this the run could end at the first obstacle, and the rest of the fed track would
    // not be reached.
    csMossaRun::Instance->IsInvincible = true;
    NMenuManager::Manager->PlayGame();
    // 300 frames of 0.05 s make 15 seconds of game time.
    for (int frame = 0; frame < 300; ++frame) Engine::RunFrame(0.05f, false);
}

void FeedHouses(const std::string& input) {
    // Empties the whole folder of the save file, so that nothing which an earlier input left there
    // lies beside the new one.
    for (const Files::Path& setAside : Files::List(SaveLoadJSON::FilePath().parent_path())) Files::Delete(setAside);
    Files::Write(SaveLoadJSON::FilePath(), input);
    LoadMainScene();
    LookAround();
}

void FeedRemoteValues(const std::string& input) {
    ApplyLines("remote", input);
    // The fetch gets a frame before its values are activated, and both come before the scene
    // loads, so that the scene and its screens start with the new values.
    RemoteConfig::Fetch();
    Step(1);
    RemoteConfig::Activate();
    LoadMainScene();
    LookAround();
}

void FeedStoredValues(const std::string& input) {
    Settings::DeleteAll();
    // Lays down a known player first. The input's lines come after it and can therefore overwrite
    // any of these values.
    Runner().RunFile(TOBBIN_PLAY_FOLDER "/returning_player.inc");
    ApplyLines("set", input);
    // PlayerData keeps values that it has read, so without this the scene could still see those of
    // the input before.
    PlayerData::ForgetCachedValues();
    LoadMainScene();
    LookAround();
}

void FeedHouseAdverts(const std::string& input) {
    Files::Write(AdvertCache::PathOf("advertCache.xml"), input);
    auto& manager = Object::Create("Adverts").Add<QVHouseAdManager>();
    manager.LoadXmlFromCache();
    manager.GetAdFromSlot("a");
    Step(2);
    // Each input adds a manager of its own, which would otherwise live on through all the later
    // inputs.
    manager.Self().Destroy();
}

void FeedMoreGames(const std::string& input) {
    Files::Write(AdvertCache::PathOf("moreGames.json"), input);
    NMenuManager::Manager->m_MoreGames->LoadFromCache();
    Step(2);
}

void FeedLeaderboard(const std::string& input) {
    // Started for the first input and kept, so that the later ones only replace its replies.
    static TestServer& server = *new TestServer;
    Config().leaderboardHost = server.Url();
    for (const char* route : {"/me", "/scores/weekly", "/scores/friends", "/scores/all_time"}) {
        // The input is the body of the reply and the status stays 200, so the text reaches the
        // code that reads a successful answer. All four routes send the same text.
        server.On(std::string("/api") + route, {input});
    }
    Brisvane::Leaderboards& boards = *Brisvane::Leaderboards::Instance();
    boards.GetFriendsScores();
    boards.GetAllTimeScores();
    WeeklyPage& page = *FindComponent<WeeklyPage>(true);
    page.Request();
    // Steps the game in real time until the weekly scores are no longer being fetched, so that the
    // page is set up after the answer and not before it.
    TestServer::Await([&] { return !boards.IsFetchingWeeklyScores(); }, [] { Step(1); });
    page.SetUpWeeklyPage();
    page.CheckTimeBeforeReset();
    Step(1);
}

struct Target {
    std::string_view name;
    void (*feed)(const std::string& input);
};

// The names are the values that FUZZ_TARGET may take. The two track targets share one function,
// and their lambdas supply the file name.
constexpr Target Targets[] = {
    {"configuration", FeedConfiguration},
    {"tiles", [](const std::string& input) { FeedTrackFile("ServerData_Tiles", input); }},
    {"segments", [](const std::string& input) { FeedTrackFile("ServerData_Segments", input); }},
    {"houses", FeedHouses},
    {"remote", FeedRemoteValues},
    {"stored", FeedStoredValues},
    {"house_adverts", FeedHouseAdverts},
    {"more_games", FeedMoreGames},
    {"leaderboard", FeedLeaderboard},
};

const Target& StartGame() {
    const char* name = std::getenv("FUZZ_TARGET");
    const char* folder = std::getenv("FUZZ_DATA");
    // An unset variable is looked up as an empty name, which matches no target and ends in the
    // error below.
    const auto target = std::ranges::find(Targets, name ? name : "", &Target::name);
    if (target == std::end(Targets) || !folder)
        throw StartupError("set FUZZ_TARGET, and FUZZ_DATA to a scratch folder");

    const Files::Path assets = Files::Path(folder) / "assets";
    // The folder has to exist before the platform is given it as the place of the assets.
    std::filesystem::create_directories(assets);
    Platform::Start({.dataFolder = folder, .assetOverride = assets, .readUserConfig = false, .seed = 1});
    Clock::Simulate(DateTime::From(2026, 3, 2, 12));
    Engine::Start();
    // Has to come before the boot, so that the game does not load the shipped track first.
    UseShortTrack();
    Runner().RunFile(TOBBIN_PLAY_FOLDER "/returning_player.inc");
    Runner().Game().Boot();
    return *target;
}

/// Puts a value that often breaks things in place of one of the text's numbers.
void SpoilNumber(std::string& text, RandomSource& random) {
    constexpr std::array Awkward{"0",  "1",   "-1",    "2",          "5",           "8",          "17",   "61",
                                 "99", "0.5", "1e-30", "2147483647", "-2147483648", "4294967296", "1e38", "1e400"};
    // Starts at a random place and takes the next digit or minus sign from there. If none follows,
    // the text stays as it is.
    const std::size_t from = text.find_first_of("-0123456789", random.Range(0, static_cast<int>(text.size()) + 1));
    if (from == std::string::npos) return;
    // Widens the find to the whole number. In "x=12.5;" a find at index 3 gives start 2, and the
    // next other character is at 6, so all 4 characters of "12.5" are replaced. For a number at
    // the very start, npos + 1 wraps round to 0.
    const std::size_t start = text.find_last_not_of("-.0123456789", from) + 1;
    text.replace(start, text.find_first_not_of("-.0123456789", from) - start,
                 Awkward[random.Range(0, static_cast<int>(Awkward.size()))]);
}

} // namespace
} // namespace tobbin

/// The game is still running when the fuzzer exits, so all that it holds would count as leaked.
extern "C" const char* __asan_default_options() { // NOLINT(bugprone-reserved-identifier): the sanitizer's name for it.
    // Shorter stacks for each allocation and a smaller quarantine of freed blocks save time and
    // memory in a long session.
    return "detect_leaks=0:malloc_context_size=8:quarantine_size_mb=64";
}

// Supplied by libFuzzer, which has no need of a header for it.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

/// Most targets load a scene for each input, too slowly for blind changes to find the numbers that matter.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    // Every choice below comes from the given seed, so the same seed and data give the same
    // change.
    tobbin::RandomSource random(seed);
    // Part of the changes stay with the fuzzer's own mutator, which can also alter structure and
    // text, not just numbers.
    if (random.Value() < 0.4f) return LLVMFuzzerMutate(data, size, maxSize);

    std::string text(data, data + size);
    // The upper bound is left out, so between 1 and 11 numbers are replaced.
    for (int count = random.Range(1, 12); count > 0; --count) tobbin::SpoilNumber(text, random);
    // The replacements can make the text longer than the buffer. The copy stops at maxSize and
    // returns the length that was really written.
    return text.copy(reinterpret_cast<char*>(data), maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The game starts with the first input and stays up for all the others.
    static const tobbin::Target& target = tobbin::StartGame();
    // Reseeded for each input, so that its random draws do not depend on how many inputs came
    // before.
    tobbin::Random::Seed(1);
    target.feed(std::string(data, data + size));
    // The fuzzer notices only a process that dies, so an error that the engine caught is turned
    // into a crash here and the input is kept.
    if (tobbin::CaughtErrorCount() > 0) std::abort();
    return 0;
}
