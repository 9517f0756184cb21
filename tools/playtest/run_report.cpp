/*
 * Describes the current run as JSON, read from the game's global state at the moment of the call.
 * The position is the live player's if there is one, and otherwise the one kept in GameData.
 */
#include "tools/playtest/run_report.h"

#include "game/control/game_data.h"
#include "game/player/game_player.h"
#include "game/player/run_context.h"
#include "tools/playtest/rounded.h"

#include <nlohmann/json.hpp>

namespace tobbin::playtest {
namespace {

// Indexed by the enum's number, so the names must stay in the enum's order and cover all its
// values; a state without a name would read past the end.
constexpr std::string_view GameStates[] = {
    "MainMenu",      "MenuStatistics", "MenuOptions", "MenuStore", "MenuCharacterSelect",
    "MenuMoreCoins", "Playing",        "Pause",       "Death"};
// The same rule holds here: value 9, for one, gives "Grinding".
constexpr std::string_view PlayerStates[] = {"Dead",        "Running",         "Flying",
                                             "Halfpipe",    "OnHill",          "MegaRamp",
                                             "DeathRocket", "BoostHelicopter", "BoostHelicopterStart",
                                             "Grinding",    "SuperBoost",      "TunnelBoost",
                                             "Idle",        "GrindJump"};

} // namespace

std::string DescribeRun() {
    const Ref<GamePlayer> player = GamePlayer::m_GamePlayer;
    const Vec3 at = player && player->PlayerTransform ? player->PlayerTransform->Position() : GameData::PlayerPosition;
    // The ordered type keeps the fields as listed, and dump without an indent puts them on one
    // line.
    return nlohmann::ordered_json{
        {"game", GameStates[static_cast<int>(GameData::GameState)]},
        {"player", PlayerStates[static_cast<int>(GamePlayer::GamePlayerPlayerState())]},
        {"x", Rounded(at.x)},
        {"y", Rounded(at.y)},
        {"z", Rounded(at.z)},
        {"speed", Rounded(GameData::PlayerRunSpeed)},
        {"score", static_cast<long long>(GameData::ScoreThisRun)},
        {"coins", GameData::CoinsCollectedOnRun},
        {"distance", GameData::DistanceThisRun},
        {"theme", EnumName(GameData::CurrentTheme)},
        {"subTheme", EnumName(GameData::CurrentSubTheme)},
        {"tile", CurrentTileName()},
    }
        .dump();
}

} // namespace tobbin::playtest
