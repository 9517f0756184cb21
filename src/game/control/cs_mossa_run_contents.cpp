// The main controller: filling a cell with the obstacles, coins and power-ups of its tile.
#include "game/control/cs_mossa_run.h"

#include "game/control/game_data.h"
#include "game/player/game_player.h"
#include "game/progression/daily/daily_task_manager.h"
#include "game/world/cells/st_cell.h"
#include "game/world/coins/coin_curve_generator.h"
#include "game/world/coins/game_coin_manager.h"
#include "game/world/obstacles/kx_obstacle.h"
#include "game/world/obstacles/mossa_run_obstacles.h"
#include "platform/services/remote_config.h"

namespace tobbin {
namespace {

/// The share of the interval by which a chest card comes early, since it is placed well ahead of the player.
constexpr float ChestCardLead = 0.075f;

} // namespace

Ref<QVManagedSceneObject> csMossaRun::CreateMeshForObstacleType(KXObstacleType type) {
    // As an unsigned number a negative type becomes very large, so one comparison turns away
    // values at both ends of the range.
    if (!Obstacles || static_cast<unsigned>(type) >= ObstacleTypeCount) return nullptr;
    const Ref<QVManagedSceneObject> mesh = PoolingManager::Create((*Obstacles)[type]);
    if (mesh) mesh->SceneObject()->SetName(std::string(MossaRunObstacles::MeshName(type)));
    return mesh;
}

void csMossaRun::CreateInitialObstacles() {
    // Each mesh goes straight back to the pool, ready for later cells. RAMP4 and the kinds
    // numbered above ONELANE3 are not prepared here.
    for (int kind = 0; kind <= static_cast<int>(KXObstacleType::ONELANE3); ++kind) {
        const auto type = static_cast<KXObstacleType>(kind);
        if (type != KXObstacleType::RAMP4) PoolingManager::Recycle(CreateMeshForObstacleType(type));
    }
}

void csMossaRun::CreatePowerups() {
    using enum PowerUpType;
    // The chest card is not in this list, and must not be added lightly: asking for its template
    // marks it as already on the track.
    for (const PowerUpType type :
         {CoinMultiplier, DailyTaskLetter, DoubleJump, Magnet, ScoreMultiplier, MysteryBox, ChristmasPresent}) {
        if (type == DailyTaskLetter && m_GamePlayer->thisDailyLetter) continue;
        PoolingManager::Recycle(PoolingManager::Create(GetPowerupSceneObject(type)));
    }
}

void csMossaRun::CreateObstacles(const CellPtr& cell) {
    // The home cell and the first revive cell are made without a tile definition, so they get no
    // obstacles. CreateCoins and CreatePowerups pass over them in the same way.
    if (!cell->TileDefinition) return;
    cell->m_ObstacleList.reserve(cell->TileDefinition->Obstacles.size());
    for (const KXObstacleDefinition& record : cell->TileDefinition->Obstacles) {
        const Ref<QVManagedSceneObject> mesh = CreateMeshForObstacleType(record.Type);
        if (!mesh) continue;
        cell->m_ObstacleList.push_back(std::make_unique<KXObstacle>(mesh, record, *cell));
        for (const Vec3& offset : record.CoinLocations) CreateCoinsFromObstacle(*cell, *mesh->SceneObject(), offset);
    }
}

void csMossaRun::CreateCoinsFromObstacle(stCell& cell, Object& parent, Vec3 position) {
    cell.m_Coins.push_back(m_CoinManager->SpawnCoin(position, parent));
}

void csMossaRun::CreateCoins(const CellPtr& cell) {
    if (!cell || !cell->TileDefinition) return;
    // A cell can receive its obstacles before its own coins, so the list may already hold coins
    // that belong to obstacles. They are counted in.
    cell->m_Coins.reserve(cell->m_Coins.size() + cell->TileDefinition->CoinLocations.size());
    for (const Vec3& offset : cell->TileDefinition->CoinLocations) {
        cell->m_Coins.push_back(m_CoinManager->SpawnCoin(cell->CellPosition + offset));
    }

    const float boost = m_GamePlayer->boostMult;
    // The boost is divided out, so the arc is sized for the unboosted run: at speed 30 with a
    // boost of 1.5 it is computed from 20. The boost itself is handed to the generator separately.
    const float jumpLength =
        m_GamePlayer->PlayerUpdateTimeMultiplier * (GameData::PlayerRunSpeed / boost) * CoinArc::LengthPerSpeed;
    for (const QVCoinCurveDefinition& arc : cell->TileDefinition->CoinCurves) {
        CoinCurveGenerator::GenerateCurve(cell->CellPosition + arc.Position, jumpLength, cell, *m_CoinManager,
                                          arc.MinCoins, arc.MaxCoins, arc.JumpType, arc.FromCenter, boost);
    }
}

void csMossaRun::CreatePowerups(const CellPtr& cell) {
    if (!cell || !cell->TileDefinition) return;
    for (const QVPowerupDefinition& record : cell->TileDefinition->Powerups) {
        PowerUpType type = record.Type;
        const bool forced = ForceLetterOrCard(type);
        // A letter skips TakePowerupTurn altogether, so it needs no luck and does not restart the
        // timer. Other types, a due chest card included, go through it.
        if (type == PowerUpType::DailyTaskLetter || TakePowerupTurn(record, forced)) {
            PlacePowerup(*cell, type, cell->CellPosition + record.Position);
        }
    }
}

/// Turns a power-up into the letter or the chest card when one is due. True when it must be placed whatever the odds.
bool csMossaRun::ForceLetterOrCard(PowerUpType& type) const {
    const bool letter = DailyLetterReadyToSpawn();
    // When both are due, a random draw picks one of them. A card that is due alone is taken
    // without a draw.
    const bool card = ChestCardReadyToSpawn() && (!letter || Random::Range(0, 2) == 1);
    if (card) {
        type = PowerUpType::ChestCard;
    } else if (letter) {
        type = PowerUpType::DailyTaskLetter;
    }
    return card;
}

bool csMossaRun::TakePowerupTurn(const QVPowerupDefinition& record, bool forced) {
    const int globalChance = RemoteConfig::GetInt("GlobalPowerupChance");
    // A global chance of zero or less switches these turns off, even for a forced card, and holds
    // the timer at zero.
    if (globalChance <= 0) {
        timeSincePowerupSpawned = 0;
        return false;
    }
    const float speed = std::max(GameData::PlayerRunSpeed, GameConstants::MinSpeed);
    // The global chance thins out as the player speeds up: a value of 600 gives 20 at speed 30 and
    // 10 at speed 60. The lower limit on speed keeps the result from growing without bound when
    // the player is slow or standing.
    const float chance = record.UseGlobalChance ? static_cast<float>(globalChance) / speed : record.Chance;
    const bool passes = timeSincePowerupSpawned > GameConstants::TimeBeforePowerupSpawn ||
                        static_cast<float>(Random::Range(0, 100)) <= chance;
    // Luck or a long wait is not enough if the last turn was too recent. A forced card is placed
    // even then, but the timer runs on, since only an ordinary pass restarts it.
    if (!passes || timeSincePowerupSpawned <= GameConstants::MinTimeBetweenPowerups) return forced;
    timeSincePowerupSpawned = 0;
    return true;
}

void csMossaRun::PlacePowerup(stCell& cell, PowerUpType type, Vec3 position) {
    const bool drawn = type == PowerUpType::Random;
    if (drawn) type = GetRandomPowerupIndexFromArray();

    const bool isLetter = type == PowerUpType::DailyTaskLetter;
    if (type == PowerUpType::MysteryBox || (drawn && !isLetter)) return;
    if (isLetter && m_GamePlayer->thisDailyLetter) return;

    if (const auto mesh = PoolingManager::Create(GetPowerupSceneObject(type), position)) {
        cell.PowerUps.push_back(std::make_shared<PowerUpObject>(mesh, type));
    }
    if (isLetter && !drawn && !SpawnedDailyLetter) {
        DailyTaskManager::Manager->SpawnLetter(cell, position);
        // Read back from the player and not simply set, so if no letter came of the call, the flag
        // stays down and a later power-up can try again.
        SpawnedDailyLetter = m_GamePlayer->thisDailyLetter != nullptr;
    }
}

TemplatePtr csMossaRun::GetPowerupSceneObject(PowerUpType type) {
    switch (type) {
    case PowerUpType::CoinMultiplier: return PowerupTemplates.CoinMultiplierTemplate;
    case PowerUpType::Magnet: return PowerupTemplates.MagnetTemplate;
    case PowerUpType::ScoreMultiplier: return PowerupTemplates.ScoreMultiplierTemplate;
    case PowerUpType::DailyTaskLetter: return PowerupTemplates.DailyTaskLetter;
    case PowerUpType::MonthlyCollectable: return PowerupTemplates.MonthlyCollectable;
    case PowerUpType::MysteryBox: return PowerupTemplates.MysteryBox;
    case PowerUpType::DoubleJump: return PowerupTemplates.DoubleJump;
    case PowerUpType::ChristmasPresent: return PowerupTemplates.ChristmasPresent;
    case PowerUpType::Fly: return GameData::CurrentSubTheme == enCellSubTheme::Tunnel ? nullptr : PowerupTemplates.Fly;
    case PowerUpType::ChestCard: return std::exchange(SpawnedChestCard, true) ? nullptr : PowerupTemplates.Chest;
    default: return nullptr;
    }
}

PowerUpType csMossaRun::GetRandomPowerupIndexFromArray() const {
    // The list must not be empty, as at throws for an index outside it.
    return randomPowerupsForSpawn.at(Random::Range(0, static_cast<int>(randomPowerupsForSpawn.size())));
}

bool csMossaRun::DailyLetterReadyToSpawn() const {
    if (!DailyTaskManager::WordAvailable()) return false;
    const auto letters = static_cast<int>(DailyTaskManager::Manager->GetCurrentWord().size());
    if (letters == 0) return false;
    // The day's time is shared out among the letters: 300 for a word of five gives 60, so a letter
    // is due once more than 60 has been played. The check for an empty word above keeps this
    // division from failing.
    const int interval = RemoteConfig::GetInt("DailyWordTime") / letters;
    return m_GamePlayer->dailyLetterTimePlayed / static_cast<float>(interval) > 1;
}

bool csMossaRun::ChestCardReadyToSpawn() const {
    const auto interval = static_cast<float>(RemoteConfig::GetInt("ChestCardSpawnTime"));
    // With an interval of 200, the lead makes the card due once the time played passes 185.
    return m_GamePlayer->globalTimePlayed / interval + ChestCardLead > 1;
}

} // namespace tobbin
