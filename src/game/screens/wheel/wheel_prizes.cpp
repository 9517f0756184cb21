// What the wheel pays, and how each prize looks on it.
#include "engine/ui/graphic.h"
#include "game/progression/daily/daily_task_manager.h"
#include "game/progression/rewards/card_rewards.h"
#include "game/progression/wallet.h"
#include "game/screens/wheel/menu_wheel_spin.h"

namespace tobbin {
namespace {

using Card = MenuWheelSpin::MysteryCard;
using Kind = CardRewards::RewardType;
using enum MenuWheelSpin::Sector;

/// The two sectors that a prize can stop on. No prize is rare, so the red and light green ones only hold filler.
using Rarity = std::array<MenuWheelSpin::Sector, 2>;
// The sectors of a pair lie four places, or 180 degrees, apart on the wheel.
constexpr Rarity Common{Orange, LighBlue}, Uncommon{Purple, Green}, UltraRare{Blue, Yellow};

// The picture is a pointer to a member, so the constant table can name a sprite before any wheel
// exists; the sprite itself is read when the face is shown.
struct Face {
    std::string_view text;
    SpritePtr Card::*picture;
};

struct WheelPrize {
    Kind kind;
    Currency currency;
    int amount;
    Rarity rarity;
    std::string_view name;
    Face won;
    // Copies the winning face unless a row gives its own. The 2000 coin prize does: it wins with
    // `CoinsSprite1` but fills with `CoinsSprite2`.
    Face filler = won;
};

// clang-format off
constexpr WheelPrize Prizes[] = {
    {Kind::coins5k,      Currency::Coins,       5000, Uncommon,  "5,000 COINS!",   {"5k COINS!",      &Card::CoinsSprite2}},
    {Kind::coins2k,      Currency::Coins,       2000, Uncommon,  "2,000 COINS!",   {"2K COINS!",      &Card::CoinsSprite1},
                                                                                   {"2k COINS!",      &Card::CoinsSprite2}},
    {Kind::coins500,     Currency::Coins,       500,  Common,    "500 COINS!",     {"500 COINS!",     &Card::CoinsSprite1}},
    {Kind::coins100,     Currency::Coins,       100,  Common,    "100 COINS!",     {"100 COINS!",     &Card::CoinsSprite1}},
    {Kind::gems5,        Currency::Gems,        5,    Uncommon,  "5 GEMS!",        {"5 GEMS!",        &Card::GemsSprite}},
    {Kind::gems3,        Currency::Gems,        3,    Uncommon,  "3 GEMS!",        {"3 GEMS!",        &Card::GemsSprite}},
    {Kind::gems50,       Currency::Gems,        50,   Uncommon,  "50 GEMS!",       {"50 GEMS!",       &Card::GemsSprite}},
    {Kind::premium2,     Currency::Keys,        2,    Uncommon,  "2 KEYS!",        {"2 KEYS!",        &Card::GoldBar}},
    {Kind::premium5,     Currency::Keys,        5,    Uncommon,  "5 KEYS!",        {"5 KEYS!",        &Card::GoldBar}},
    {Kind::premium10,    Currency::Keys,        10,   Uncommon,  "10 KEYS!",       {"10 KEYS!",       &Card::GoldBar}},
    {Kind::premium100,   Currency::Keys,        100,  Uncommon,  "100 KEYS!",      {"100 KEYS!",      &Card::GoldBar}},
    {Kind::headStart1,   Currency::HeadStarts,  1,    UltraRare, "1 START BOOST!", {"1 START BOOST!", &Card::HelicopterSprite},
                                                                                   {"1 HEADSTART!",   &Card::HelicopterSprite}},
    {Kind::scoreBoost1,  Currency::ScoreBoosts, 1,    Uncommon,  "1 SCORE BOOST!", {"1 SCORE BOOST!", &Card::Scoreboost}},
    {Kind::helmets3,     Currency::Boards,      3,    Uncommon,  "3 HOVERBOARDS!", {"3 BOARDS!",      &Card::HelmetSprite}},
    {Kind::FreeGoldBars, Currency::Keys,        3,    Common,    "3 KEYS!",        {"3 KEYS!",        &Card::GoldBar}},
};
// clang-format on

const WheelPrize& PrizeOf(Kind kind) {
    const WheelPrize* prize = std::ranges::find(Prizes, kind, &WheelPrize::kind);
    // Every kind that the rewards manager can draw needs a row in the table, or both filling the
    // wheel and paying a prize end here.
    if (prize == std::end(Prizes)) throw std::out_of_range("The wheel has no such prize");
    return *prize;
}

void ShowFace(Card& card, MenuWheelSpin::Sector sector, const Face& face) {
    // The dot binds first, so this reads the card's member that `face.picture` points to.
    card.Segments[sector].picture->sprite = card.*face.picture;
    card.Segments[sector].label->SetText(face.text);
}

} // namespace

void Card::AssignSpritesEverywhere() {
    // Each sector gets a draw of its own, and nothing is paid. Rarity is not considered, so a
    // common prize may fill `Blue`, and the same prize may appear more than once.
    for (const Sector sector : {Blue, Yellow, Purple, Green, Orange, LighBlue, Red, LightGreen}) {
        ShowFace(*this, sector, PrizeOf(CardRewardsManager::Instance->GetRandomCardReward().Reward).filler);
    }
}

MenuWheelSpin::Sector Card::SetSpriteAndTextForReward(const CardRewards& cardReward, ui::Text& prizeText) {
    // The first spin ignores the drawn card and gives 3 keys, which are `Common` and so stop on
    // `Orange` or `LighBlue`.
    const WheelPrize& prize = PrizeOf(DailyTaskManager::Manager->isFirstSpin ? Kind::FreeGoldBars : cardReward.Reward);
    // The lookup above comes first, so a kind without a row throws before anything is paid.
    Wallet::Earn(prize.currency, prize.amount);
    prizeText.SetText(prize.name);

    // Picks index 0 or 1. A start boost, being `UltraRare`, lands on `Blue` or `Yellow`, which the
    // wheel turns into a stop at 140 to 170 or 320 to 350 degrees.
    const Sector sector = prize.rarity[Random::Range(0, 2)];
    // Replaces the filler, so that the picture under the pointer matches what was paid.
    ShowFace(*this, sector, prize.won);
    return sector;
}

void Card::GetTokenType(CardRewardsManager& manager, ui::Text& prizeText) {
    // Indexed by the token's numeric value, so the order has to follow `Tokens::TokenType`.
    constexpr std::string_view Names[] = {"MIRELLE", "PINDLE", "TARQUEL", "DIVA", "DOZAZADUR", "TRASKET"};
    Tokens& tokens = *manager.GetRandomTokenReward().token;
    tokens.SetCurrentTokens(tokens.CurrentTokens() + 1);
    // A token beyond the list is still paid, but the text keeps what it said before. The unsigned
    // cast sends a negative value out of range as well.
    if (const auto kind = static_cast<std::size_t>(tokens.Token()); kind < std::size(Names)) {
        prizeText.SetText(fmt::format("1 {} TOKEN!", Names[kind]));
    }
    // Asked after the token is added, so the answer already includes it; only a set that can take
    // no more is noted as an unlock.
    if (tokens.CanReceive()) return;
    UnlockedCharacter = true;
    // Means something only while `UnlockedCharacter` is true: showing the screen clears that flag
    // but leaves the type as it was.
    UnlockedCharacterType = tokens.Token();
}

} // namespace tobbin
