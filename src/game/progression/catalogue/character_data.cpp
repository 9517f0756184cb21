/*
 * Prices, unlocks and selects characters, and carries the levels of their power-up rows over to
 * the runs. A row works on its own currentLevel; PowerupStates links its type to the tokens and
 * level in GameData and to the stored level in PlayerData, so TryUpgrade and ApplyLevel write
 * through to those shared values. Remote prices arrive by two routes: GetPriceForType goes by
 * RemoteConfigID, SetPrice by character id through GetCharacterCost, and both can overwrite the
 * base price Price[0]. Selecting needs an unlock first.
 */
#include "game/progression/catalogue/character_data.h"

#include "engine/ui/graphic.h"
#include "game/control/game_data.h"
#include "game/foundation/player_data.h"
#include "game/foundation/text/text.h"
#include "game/progression/missions/mission.h"
#include "game/progression/missions/tobbin_run_mission.h"
#include "platform/services/remote_config.h"

#include <cmath>

namespace tobbin {
namespace {

constexpr int FirstRemotelyPricedId = 5;
constexpr int RemotePriceCount = 4;

/// Where a power-up's tokens and level are kept.
struct PowerupState {
    ItemType type;
    int& tokens;
    int& level;
    Stored<int>& storedLevel;
};

constexpr PowerupState PowerupStates[]{
    {ItemType::Magnet, GameData::MagnetTokensToSpend, GameData::MagnetLevel, PlayerData::Magnet},
    {ItemType::Double_Jump, GameData::DoubleJumpTokensToSpend, GameData::DoubleJumpLevel, PlayerData::DoubleJump},
    {ItemType::Score_Doubler, GameData::DoublerTokensToSpend, GameData::ScoreDoublerLevel, PlayerData::ScoreDoubler},
    {ItemType::Glider, GameData::BoardTokensToSpend, GameData::GliderLevel, PlayerData::Glider},
    {ItemType::Boost, GameData::BoostTokensToSpend, GameData::BoostLevel, PlayerData::Boost},
};

const PowerupState* StateOf(ItemType type) {
    const auto found = std::ranges::find(PowerupStates, type, &PowerupState::type);
    return found == std::end(PowerupStates) ? nullptr : found;
}

/// The first three prices of the remote list, and its last. Its first and last two characters are always wrapping:
/// brackets with a blank in a live list, zeros in the built-in one.
std::vector<std::string> RemotePrices() {
    const std::string list = RemoteConfig::GetString("CharacterPrices");
    if (list.size() < 4) return {};
    // Dropping two characters at each end leaves "100,200,300,400" of "[ 100,200,300,400 ]". The
    // size check above keeps the length from wrapping below 0.
    const std::vector<std::string> pieces = Split(std::string_view(list).substr(2, list.size() - 4), ',');
    if (pieces.size() < 3) return {};
    // With exactly three pieces the last one fills both of the final places.
    return {pieces[0], pieces[1], pieces[2], pieces.back()};
}

int Magnitude(int price) {
    // As a double even the lowest int has a positive counterpart, which is then brought back into
    // int range.
    return SaturateToInt(std::fabs(price));
}

} // namespace

void CharacterData::Powerups::SetPrice() const {
    const PowerupState* state = StateOf(itemType);
    // Prices[n] is the cost of leaving level n: at level 2 of 3, with prices 10, 20, 30 and 12
    // tokens, the label reads 12/30, and at level 3 it reads Max.
    const bool canRise = currentLevel < maxLevel && currentLevel < std::ssize(Prices);
    // Lets a null state in only when canRise is false, and then the price text does not read it.
    if (state || !canRise) {
        const std::string price = canRise ? fmt::format("{}/{}", state->tokens, Prices[currentLevel]) : "Max";
        for (const Ref<ui::Text>& label : {PriceTextBack, PriceTextFront}) {
            if (label) label->SetText(price);
        }
    }

    for (int bar = 0; bar < std::ssize(FullLevels); ++bar) FullLevels[bar]->Self().SetActive(bar < currentLevel);
    for (int bar = currentLevel; bar < std::ssize(EmptyLevels); ++bar) {
        EmptyLevels[bar]->Self().SetActive(bar < maxLevel);
    }
}

bool CharacterData::Powerups::TryUpgrade() {
    const PowerupState* state = StateOf(itemType);
    if (!state || currentLevel >= std::ssize(Prices) || state->tokens < Prices[currentLevel]) return false;
    state->tokens -= Prices[currentLevel];
    ++currentLevel;
    ApplyLevel();
    return true;
}

void CharacterData::Powerups::ApplyLevel() const {
    constexpr int TopLevel = std::ssize(PlayerData::MagnetPrices);
    const PowerupState* state = StateOf(itemType);
    if (!state) return;
    // A row at 2 with 4 stored runs at 4, while the row's own currentLevel stays 2.
    state->level = std::clamp(std::max(currentLevel, state->storedLevel.Get()), 0, TopLevel);
    state->storedLevel = state->level;
}

void CharacterData::ApplyPowerupLevels() const {
    for (const Powerups& row : powerups) row.ApplyLevel();
}

void CharacterData::AwardMultiplierBonus() const {
    // Adds again on each call, so call it once for each purchase.
    Mission::CurrentMultiplier += MultiplierBonus;
    PlayerData::SetIntSecure("CurrentMultiplier", Mission::CurrentMultiplier);
}

int CharacterData::GetPriceForType(int id) {
    const Ref<CharacterData> character = GetDataForID(id);
    if (!character || character->Price.empty()) return -1;

    const std::vector<std::string> prices = ParseCommaList(RemoteConfig::GetString("CharacterPrices"));
    const int place = character->RemoteConfigID;
    if (place >= 1 && place <= RemotePriceCount && place <= std::ssize(prices)) {
        // Places count from 1, so place 2 reads prices[1]. Text that is not a number leaves the
        // price as it was; otherwise asking for the price changes the character.
        character->Price[0] = ParseInt(prices[place - 1]).value_or(character->Price[0]);
    }
    return character->Price[0];
}

int CharacterData::GetCharacterCost(int id) {
    const std::vector<std::string> prices = RemotePrices();
    for (const std::string& text : prices) Log::Debug("BQ_Character Price = {}", text);
    const int place = id - FirstRemotelyPricedId;
    if (place < 0 || place >= RemotePriceCount) return 0;
    const std::optional<int> price = prices.empty() ? std::nullopt : ParseInt(prices[place]);
    if (!price) return 0;

    // A price of -250 sets the flag and returns 250. A 0 also sets it, but SetPrice then leaves
    // Price[0] alone. Nothing here clears the flag.
    if (*price <= 0) isPremiumCurrency = true;
    Log::Debug("Premium Currency: {}", isPremiumCurrency ? "True" : "False");
    return Magnitude(*price);
}

void CharacterData::SetPrice() {
    const int cost = GetCharacterCost(CharacterId);
    if (cost != 0 && !Price.empty()) Price[0] = cost;
}

Currency CharacterData::PriceCurrency() const {
    return isPremiumCurrency ? Currency::Keys : isCharacterTokens ? Currency::CharacterTokens : Currency::Coins;
}

int CharacterData::PriceOf(int costume) const {
    // With prices 100 and 250, costume 4 is clamped to place 1 and costs 250.
    return Price.empty() ? 0 : Magnitude(Price[std::clamp(costume, 0, static_cast<int>(Price.size()) - 1)]);
}

bool CharacterData::IsUnlocked(int costume) {
    // Being free covers only the first costume; the others need the unlock.
    return (IsFree && costume == 0) || ReadUnlock();
}

bool CharacterData::IsEquipped(int costume) const {
    return PlayerData::CharacterSelected == CharacterId && PlayerData::CharacterCostumeSelected == costume;
}

void CharacterData::Unlock(int /*costume*/) {
    StoreUnlock(ZTMissionType::OwnCharacters);
}

void CharacterData::UnlockAndSelect(int costume) {
    Unlock(costume);
    SetAsSelected(costume);
}

void CharacterData::SetAsSelected(int costume) {
    if (!IsUnlocked(costume)) return;
    PlayerData::CharacterSelected = CharacterId;
    PlayerData::CharacterCostumeSelected = costume;
    PlayerData::SaveAll();
}

} // namespace tobbin
