// Files on players' devices have exactly this layout, with its quoted flags and its doubled comma.
#include "game/progression/houses/save_load_json.h"

#include "engine/resources/resources.h"
#include "game/control/cs_mossa_run.h"
#include "game/control/default_house_data.h"
#include "game/foundation/player_data.h"
#include "game/foundation/text/json.h"
#include "game/foundation/text/text.h"
#include "game/progression/catalogue/character_data.h"
#include "game/progression/houses/tobbin_run_houses.h"
#include "game/ui/boxes/qv_msg_box.h"
#include "game/world/environment/tobbin_run_environment.h"
#include "platform/files.h"
#include "platform/settings.h"

#include <algorithm>

namespace tobbin {
namespace {

// The key's presence alone tells Load that a newer text is waiting than the one in the file.
constexpr std::string_view UnwrittenKey = "UnwrittenHouseData";

/// While the file cannot be written, its text is saved with the balances, so that what was paid for is never lost.
void WriteOrKeepInStore(const std::string& text) {
    if (Files::WriteOrRetry(SaveLoadJSON::FilePath(), text)) {
        // A key left behind after a successful write would make the next Load put this text over
        // any newer file.
        Settings::DeleteKey(UnwrittenKey);
    } else {
        Settings::SetString(UnwrittenKey, text);
    }
    Settings::Save();
}

const char* Flag(bool value) {
    return value ? "True" : "False";
}

/// Any text but "false" and the empty one is true.
bool ReadFlag(const JsonNode& node) {
    // Case and outer spaces do not matter, so the "False" that Flag writes reads as false. A "0"
    // reads as true.
    const std::string text = ToLower(Trim(node.Text()));
    return !text.empty() && text != "false";
}

int ReadInt(const JsonNode& node) {
    // Text that is not a number becomes 0, so callers have to apply their own limits.
    return ParseInt(node.Text()).value_or(0);
}

// Steps are counted from 0, and the same key is used for writing and reading. Changing it would
// make the step flags in existing files unreadable.
std::string StepKey(std::size_t step) {
    return "Upgrade " + std::to_string(step);
}

void WriteUpgrade(JsonWriter& json, const HouseUpgrade& upgrade, bool hasModel) {
    json.BeginObject().Pair("complete", Flag(upgrade.complete));
    json.Pair("upgradeStep", upgrade.upgradeStep).Pair("maxSteps", upgrade.maxSteps);
    json.Pair("upgradeType", upgrade.upgradeType == UpgradeType::Gems ? "Gems" : "Coins");

    json.Key("Upgrade Costs").BeginArray();
    for (const UpgradePaymentType& step : upgrade.upgradeCosts) {
        json.BeginObject().Pair("cost", step.cost);
        json.Pair("advert", Flag(step.advert)).Pair("facebook", Flag(step.facebook)).EndObject();
    }
    json.EndArray();

    // The flags are written only for a house with a model, and ReadUpgrade is given the same test,
    // so the two sides agree on when the array matters.
    if (hasModel) {
        json.Key("Currently Active").BeginArray();
        for (std::size_t step = 0; step < upgrade.CurrentlyActive.size(); ++step) {
            json.BeginObject().Pair(StepKey(step), Flag(upgrade.CurrentlyActive[step])).EndObject();
        }
        json.EndArray();
    }
    json.EndObject();
}

/// Whatever the file says, an upgrade keeps a cost for each step, and no more steps than its model can show.
void ReadUpgrade(const JsonNode& node, HouseUpgrade& upgrade, bool hasModel) {
    // The file can lower the number of steps but not raise it. If the upgrade has 5, a stored 3
    // gives 3 and a stored 8 stays at 5, while 0 or an unreadable number changes nothing.
    if (const int steps = ReadInt(node["maxSteps"]); steps > 0) upgrade.maxSteps = std::min(steps, upgrade.maxSteps);
    const int built = std::clamp(ReadInt(node["upgradeStep"]), 0, upgrade.maxSteps);
    // The flag and the step are made to agree, whichever is ahead. Of 5 steps, a stored step of 7
    // is cut to 5 and counts as complete, and a complete upgrade stored at step 3 is moved to 5.
    upgrade.complete = ReadFlag(node["complete"]) || built == upgrade.maxSteps;
    upgrade.upgradeStep = upgrade.complete ? upgrade.maxSteps : built;

    const std::string currency = node["upgradeType"].Text();
    // Any other text leaves the upgrade with the currency it had.
    if (currency == "Coins") upgrade.upgradeType = UpgradeType::Coins;
    if (currency == "Gems") upgrade.upgradeType = UpgradeType::Gems;

    const JsonNode costs = node["Upgrade Costs"];
    // Sized by the steps and not by the file: a shorter list in the file leaves the later steps
    // with the costs they had, and surplus entries are ignored. A negative cost becomes 0.
    upgrade.upgradeCosts.resize(upgrade.maxSteps);
    for (int step = 0; step < std::min(costs.Count(), upgrade.maxSteps); ++step) {
        upgrade.upgradeCosts[step] = {std::max(ReadInt(costs[step]["cost"]), 0), ReadFlag(costs[step]["advert"]),
                                      ReadFlag(costs[step]["facebook"])};
    }

    // Without a model the flags stay as they were, since WriteUpgrade leaves them out of the file
    // for such a house.
    if (!hasModel) return;
    const JsonNode flags = node["Currently Active"];
    upgrade.CurrentlyActive.clear();
    for (int step = 0; step < std::min(flags.Count(), upgrade.maxSteps); ++step) {
        upgrade.CurrentlyActive.push_back(ReadFlag(flags[step][StepKey(step)]));
    }
}

/// An array with one record to a line.
std::string Lines(const auto& items, auto recordOf) {
    std::string text = "[";
    // A length above 1 means that something follows the opening bracket, so the comma goes before
    // every record but the first. An empty list gives just the two brackets on separate lines.
    for (const auto& item : items) text += (text.size() > 1 ? ",\n" : "\n") + recordOf(*item);
    return text + "\n]";
}

std::string EnvironmentRecord(const TobbinRunEnvironment& environment) {
    // Indexed by the number of the theme, so the order must follow that enum, and a new theme
    // needs its name added here.
    constexpr const char* Names[]{"City", "Suburbs", "Park", "Subway", "Future", "WildWest", "Islands", "Arctic"};
    JsonWriter json;
    json.BeginObject()
        .Pair("name", Names[static_cast<int>(environment.theme)])
        .Pair("isUnlocked", Flag(environment.isUnlocked));
    return json.EndObject().Text();
}

void Fill(csMossaRun& game, const JsonNode& root) {
    // Houses are matched by their place in the array, not by name or ID, so reordering them would
    // give one house another's progress.
    for (int position = 0; const JsonNode& house : root["Houses"].Children()) {
        SaveLoadJSON::ParseHouses(house, position++);
    }
    const std::vector<JsonNode> environments = root["Environments"].Children();
    // Worlds are matched by position too, and the stored name is not read. A world beyond the end
    // of the file's list keeps its present state.
    for (std::size_t i = 0; i < std::min(environments.size(), game.environments.size()); ++i) {
        game.environments[i]->isUnlocked = ReadFlag(environments[i]["isUnlocked"]);
    }
}

/// The damaged file is kept, and the houses and worlds begin again from the shipped data, as for a new player. The
/// rest of the profile is left alone.
void StartAfresh(csMossaRun& game, const std::filesystem::path& path) {
    Log::Warning("SaveLoadJSON: the house data cannot be read, and is set aside");
    const std::optional<std::filesystem::path> aside = Files::SetAside(path);
    // WriteDefaultHouseData is called only once the damaged file has been set aside. Otherwise the
    // shipped text comes straight from the resources, and the message names no kept file.
    const std::string defaults =
        aside ? WriteDefaultHouseData() : Resources::LoadText("JSON/DefaultHouseData").value_or("");
    // If even the defaults do not parse to an object, the houses and worlds keep the values they
    // hold.
    if (const JsonNode root = JsonNode::TryParse(defaults); root.IsObject()) Fill(game, root);

    const std::string keptAs = aside ? fmt::format("\nThe damaged file is kept as {}", aside->string()) : "";
    QVMsgBox::Show("Houses Start Afresh", "Your saved houses were damaged, so they start afresh." + keptAs);
}

/// Fills the houses and environments from the file, and gives its root; absent when there was no file, or it could
/// not be read and the houses started afresh.
JsonNode ReadInto(csMossaRun& game, const std::filesystem::path& path) {
    if (!Files::Exists(path)) return {};
    JsonNode root = JsonNode::TryParse(Files::Read(path).value_or(""));
    // Text that parses but is not an object, such as a bare array, is treated as damaged too.
    if (!root.IsObject()) {
        StartAfresh(game, path);
        // The houses may be filled by now, but the absent root tells the callers not to take a
        // character from the default data.
        return {};
    }
    Fill(game, root);
    return root;
}

void EquipCharacterOf(const JsonNode& root) {
    const int id = ReadInt(root["CharacterSelected"]);
    // An ID that matches no character leaves the player's present choice alone.
    if (!CharacterData::GetDataForID(id)) return;
    // The costume goes back to 0 only when the character really changes, so the comparison must
    // come before the new ID is stored.
    if (id != PlayerData::CharacterSelected) PlayerData::CharacterCostumeSelected = 0;
    PlayerData::CharacterSelected = id;
}

} // namespace

std::string TobbinRunHouses::ConstructJSONString() const {
    JsonWriter json;
    json.BeginObject().Pair("houseName", houseName).Pair("houseID", houseID).Pair("isUnlocked", Flag(isUnlocked));
    json.Key("Upgrades").BeginArray();
    // The model test passed here is the one ParseHouses uses when reading, and the two must stay
    // alike.
    for (const HouseUpgrade& upgrade : upgrades) WriteUpgrade(json, upgrade, upgradeGO != nullptr);
    return json.EndArray().Pair("upgradesComplete", upgradesComplete).EndObject().Text();
}

std::filesystem::path SaveLoadJSON::FilePath() {
    return Files::Resolve("HouseData/HouseData.json");
}

void SaveLoadJSON::Save() {
    const csMossaRun& game = *csMossaRun::Instance;
    // The outer object is put together by hand because of the line that holds only a comma.
    // JsonNode has to go on accepting that line, since these files are read back through it. The
    // doubled braces are fmt's way of writing a single one.
    WriteOrKeepInStore(fmt::format("{{\n\"Houses\":{},\n\"Environments\":{},\n,\n\"CharacterSelected\":{}\n}}",
                                   Lines(game.houses, std::mem_fn(&TobbinRunHouses::ConstructJSONString)),
                                   Lines(game.environments, EnvironmentRecord), PlayerData::CharacterSelected.Get()));
}

void SaveLoadJSON::Load(const std::filesystem::path& path) {
    // A text kept from a failed write is newer than the file, so it is written out before anything
    // is read. It goes to FilePath(), whatever path was passed in.
    if (Settings::HasKey(UnwrittenKey)) WriteOrKeepInStore(Settings::GetString(UnwrittenKey));
    const JsonNode root = ReadInto(*csMossaRun::Instance, path);
    // The character in the settings takes precedence, and the file's is used only if the settings
    // hold none.
    if (root && !Settings::HasKey("CharacterSelected")) EquipCharacterOf(root);
}

void SaveLoadJSON::Restore(const std::filesystem::path& path) {
    const JsonNode root = ReadInto(*csMossaRun::Instance, path);
    // Unlike Load, this equips the file's character even if the settings already hold one.
    if (root) EquipCharacterOf(root);
    // Runs even without a root, because a damaged file may have put the houses back to the default
    // data.
    for (const Ref<TobbinRunHouses>& house : csMossaRun::Instance->houses) house->SetUp();
}

void SaveLoadJSON::ParseHouses(const JsonNode& element, int position) {
    const auto& houses = csMossaRun::Instance->houses;
    // Houses in the file beyond those in the game are ignored, and houses the file does not reach
    // are left unchanged.
    if (position < 0 || position >= std::ssize(houses)) return;
    TobbinRunHouses& house = *houses[position];

    house.houseName = element["houseName"].Text();
    // An ID outside the range of houses is dropped, and the house keeps its own.
    if (const int id = ReadInt(element["houseID"]); id >= 0 && id < std::ssize(houses)) house.houseID = id;
    house.isUnlocked = ReadFlag(element["isUnlocked"]);

    const std::vector<JsonNode> upgrades = element["Upgrades"].Children();
    for (std::size_t i = 0; i < std::min(upgrades.size(), house.upgrades.size()); ++i) {
        ReadUpgrade(upgrades[i], house.upgrades[i], house.upgradeGO != nullptr);
    }
    // Counted after ReadUpgrade has settled the flags, so upgrades completed by their step number
    // are included.
    const auto complete = static_cast<int>(std::ranges::count_if(house.upgrades, &HouseUpgrade::complete));
    // The stored count may not fall below the upgrades seen to be complete, nor exceed the number
    // there are. With 3 of 5 complete, a stored 1 becomes 3, a 4 stays, and a 9 becomes 5.
    house.upgradesComplete =
        std::clamp(ReadInt(element["upgradesComplete"]), complete, static_cast<int>(house.upgrades.size()));
}

} // namespace tobbin
