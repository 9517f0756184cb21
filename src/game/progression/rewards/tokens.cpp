/*
 * Keeps token counts in the player's profile and closes a counter once it is full. The counter
 * objects hold only their type, which selects the key, maximum and achievement from one table.
 */
#include "game/progression/rewards/tokens.h"

#include "game/foundation/player_data.h"
#include "game/progression/missions/achievements.h"

#include <optional>

namespace tobbin {
namespace {

struct Kind {
    const char* key;
    int max;
    std::optional<AchievementType> unlocks;
};

/// In the order of TokenType.
constexpr Kind Kinds[]{
    {"MirelleTokens", 50, AchievementType::UnlockMirelle},
    {"PindleTokens", 500, AchievementType::UnlockPindle},
    {"TarquelTokens", 2, AchievementType::UnlockTarquel},
    {"MirelleBikeTokens", 25, AchievementType::UnlockDiva},
    {"PindleBikeTokens", 250, AchievementType::UnlockDozazadur},
    {"TarquelBikeTokens", 100, AchievementType::UnlockTrasket},
    {"SantaTokens", 100, std::nullopt},
};

const Kind& KindOf(const Tokens& counter) {
    return Kinds[static_cast<std::size_t>(counter.Token())];
}

} // namespace

int Tokens::MaxTokens() const {
    return KindOf(*this).max;
}

// TokenCanReceive() builds on this key too, so renaming one loses both the saved count and the
// saved flag.
std::string Tokens::TokenAmount() const {
    return KindOf(*this).key;
}

bool Tokens::CanReceive() const {
    // A kind with nothing stored yet may receive tokens.
    return PlayerData::GetBoolSecure(TokenCanReceive(), true);
}

void Tokens::SetCanReceive(bool canReceive) {
    PlayerData::SetBoolSecure(TokenCanReceive(), canReceive);
}

int Tokens::CurrentTokens() const {
    return PlayerData::GetIntSecure(TokenAmount());
}

void Tokens::SetCurrentTokens(int count) {
    PlayerData::SetIntSecure(TokenAmount(), count);
    // Lowering the count later doesn't reopen the counter; that takes SetCanReceive(true).
    if (count >= MaxTokens()) MaxedOut();
}

void Tokens::MaxedOut() {
    SetCanReceive(false);
    if (const auto achievement = KindOf(*this).unlocks) Achievements::AddProgressToAchievements(*achievement, 1);
}

} // namespace tobbin
