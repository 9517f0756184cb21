/*
 * Fills the registry with an entry for each character and board, and sets what each costs and how
 * strong it is. Names and paths come from the roster, terms from the tables here, and both are
 * read by the same id. AddEntry makes the object with its record and model path; AddCharacter and
 * AddBoard then fill in the rest. A character's grade drives all its power-up times and levels.
 */
#include "content/catalogue/catalogue.h"

#include "content/cast/roster.h"
#include "game/foundation/player_data.h"
#include "game/player/models/bmx_charace_bike_manager.h"
#include "game/progression/catalogue/character_data.h"
#include "game/progression/catalogue/hoverboard_data.h"

namespace tobbin::content {
namespace {

// How a character is obtained. AddCharacter turns this into flags on the record, and ForCoins is
// the case where all of them stay false.
enum class Sold { Free, ForCoins, ForTokens, ForKeys, WithHouse, ByCalendar };

struct CharacterTerms {
    Sold sold;
    int price;
    int grade; ///< From 0 to 4. A higher one has longer power-ups and more levels to reach.
    int multiplierBonus = 0;
    int freeRevives = 0;
};

/// In the order of the roster. The remote configuration has the last word on Pindle, Tarquel, Kiko and Skarvo.
constexpr std::array<CharacterTerms, CharacterId::Count> Terms{{
    {Sold::Free, 0, 0},                // Sophie
    {Sold::ForCoins, 3000, 0, 1},      // Leon
    {Sold::ForCoins, 7500, 1, 1},      // Camilla
    {Sold::ForCoins, 15000, 1, 1},     // Emily
    {Sold::ForTokens, 50, 2, 2},       // Mirelle
    {Sold::ForCoins, 50000, 3, 3},     // Pindle
    {Sold::ForCoins, 100000, 3, 4},    // Tarquel
    {Sold::ForCoins, 125000, 4, 4, 1}, // Kiko
    {Sold::ForCoins, 150000, 4, 5, 1}, // Skarvo
    {Sold::ForTokens, 150, 3, 3},      // Santa
    {Sold::ForCoins, 30000, 2, 2},     // Zuri
    {Sold::ForKeys, 150, 4, 3, 1},     // Captain Comet
    {Sold::WithHouse, 0, 1},           // Sprocket
    {Sold::WithHouse, 0, 2},           // Dusty
    {Sold::WithHouse, 0, 3},           // Pip
    {Sold::WithHouse, 0, 4},           // Kai
    {Sold::ByCalendar, 0, 4, 0, 1},    // Dorid the Dino
}};

/// Coins, or gems when negative. The first board is free.
constexpr std::array<int, BoardCount> BoardPrices{0, 2000, 10000, 25000, -100};

// The ids between these two must stay together in the roster, since AddCharacter tests for a
// range.
constexpr int FirstRemotelyPriced = CharacterId::Pindle, LastRemotelyPriced = CharacterId::Skarvo;
// Entry i is the price of going from level i to i + 1. Seven entries are just enough for grade 4,
// whose top level is 7; a higher grade would read past the end.
constexpr std::array TokensForLevel{5, 10, 20, 35, 55, 80, 120};

CharacterData::Powerups PowerupRow(ItemType type, int topLevel, std::span<const float> lengths) {
    CharacterData::Powerups row;
    row.itemType = type;
    row.maxLevel = topLevel;
    row.Prices.assign(TokensForLevel.begin(), TokensForLevel.begin() + topLevel);
    // One more length than prices, because level 0 has a length but costs nothing. `lengths` must
    // therefore hold at least topLevel + 1 values, 8 for grade 4.
    row.Lengths.assign(lengths.begin(), lengths.begin() + topLevel + 1);
    return row;
}

void SetPowers(CharacterData& character, int grade) {
    // Grade 4 adds 6 seconds, so its magnet lasts 16 and its flight 12.
    const float extraSeconds = 1.5f * static_cast<float>(grade);
    character.Seconds_Magnet = 10 + extraSeconds;
    character.Seconds_DoubleCoins = 10 + extraSeconds;
    character.Seconds_DoubleJump = 12 + extraSeconds;
    character.Seconds_Flying = 6 + extraSeconds;

    // From 3 levels at grade 0 to 7 at grade 4. The green bars run from 1 to 5, two fewer than the
    // grey ones.
    const int topLevel = 3 + grade;
    character.GreenBarsToShow = 1 + grade;
    character.GreyBarsToShow = topLevel;
    character.powerups = {PowerupRow(ItemType::Magnet, topLevel, PlayerData::MagnetLengths),
                          PowerupRow(ItemType::Double_Jump, topLevel, PlayerData::DoubleJumpLengths),
                          PowerupRow(ItemType::Score_Doubler, topLevel, PlayerData::ScoreDoublerLengths),
                          PowerupRow(ItemType::Glider, topLevel, PlayerData::GliderLengths),
                          PowerupRow(ItemType::Boost, topLevel, PlayerData::CoinMultiplierLengths)};
}

/// A registry entry, and on its object the catalogue record that goes with it.
template <class Record>
Record& AddEntry(Object& parent, std::vector<BMXCharaceBikeManager::Entry>& entries, std::string_view name,
                 std::string modelPath) {
    Object& object = parent.AddChild(std::string(name));
    auto& record = object.Add<Record>();
    record.Name = name;
    // Read before the entry is added, so it is the index that the entry is about to take. Adding
    // in order of id keeps it equal to the roster's.
    record.CharacterId = static_cast<int>(entries.size());
    // The entry refers to the asset data on the object, and the path is set through it.
    entries.emplace_back(object.Add<BMXCharacterAssetData>())->Path = std::move(modelPath);
    return record;
}

void AddCharacter(BMXCharaceBikeManager& registry, int id) {
    const CharacterTerms& terms = Terms[id];
    auto& character = AddEntry<CharacterData>(registry.Self(), registry.characters, Roster[id].name, CharacterPath(id));
    character.UnlockKey = fmt::format("Character{}Unlocked", id);
    // One price for each costume, all the same: Leon, with two, gets 3000 twice.
    character.Price.assign(Roster[id].costumes, terms.price);
    // A free character is also unlocked from the start.
    character.IsFree = character.isUnlocked = terms.sold == Sold::Free;
    character.isCharacterTokens = terms.sold == Sold::ForTokens;
    character.isPremiumCurrency = terms.sold == Sold::ForKeys;
    character.isHouseUnlockable = terms.sold == Sold::WithHouse;
    character.notForSale = terms.sold == Sold::ByCalendar;
    character.MultiplierBonus = terms.multiplierBonus;
    character.freeRevives = terms.freeRevives;
    // Numbers the remote ones from 1: Pindle, id 5, becomes 1 and Skarvo, id 8, becomes 4. The
    // others keep the record's default.
    if (id >= FirstRemotelyPriced && id <= LastRemotelyPriced) character.RemoteConfigID = id - FirstRemotelyPriced + 1;
    SetPowers(character, terms.grade);
}

void AddBoard(BMXCharaceBikeManager& registry, int id) {
    auto& board = AddEntry<HoverboardData>(registry.Self(), registry.hoverboards, BoardNames[id], BoardPath(id));
    board.UnlockKey = fmt::format("Board{}Unlocked", id);
    // The sign is kept, so readers of the record must take a negative price as gems.
    board.Price = BoardPrices[id];
    board.IsFree = board.Price == 0;
}

} // namespace

BMXCharaceBikeManager& AddCharactersAndBoards(Object& parent) {
    auto& registry = parent.AddChild("CharacterBikeManager").Add<BMXCharaceBikeManager>();
    // The order of these calls decides the ids, so both loops must run upwards from 0.
    for (int id = 0; id < CharacterId::Count; ++id) AddCharacter(registry, id);
    for (int id = 0; id < BoardCount; ++id) AddBoard(registry, id);
    return registry;
}

} // namespace tobbin::content
