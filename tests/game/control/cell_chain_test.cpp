/*
 * Checks how the chain of track cells moves on, is rebuilt, is shifted back to the origin and is
 * reset for another run. The tests start a run, put the shared game state or the cells into a
 * chosen position, call the controller or let time pass, and then compare the cells and what
 * stands on them.
 */
#include "game/foundation/player_data.h"
#include "game/progression/houses/tobbin_run_houses.h"
#include "game/world/coins/coin.h"
#include "game/world/obstacles/kx_obstacle.h"
#include "support/track_test.h"

namespace tobbin {
namespace {

using CellChain = TrackTest;

TEST_F(CellChain, AdvancesOnceThePlayerIsPastTheMiddleOfTheSecondCell) {
    StartRun();
    LayTrack({});
    const std::vector<CellPtr> before = Controller().m_cells;

    // Exactly 0.5 is not yet past the middle, so the chain stays as it is. The cell at index 3 has
    // no model until the chain advances.
    GameData::PlayerTimer = 0.5f;
    Controller().CreateNewCellsIfNeeded(false);
    EXPECT_EQ(Controller().m_cells, before);
    EXPECT_FALSE(before[3]->CellModel());

    GameData::PlayerTimer = 0.501f;
    Controller().CreateNewCellsIfNeeded(false);
    EXPECT_EQ(Controller().m_cells.front(), before[1]);
    EXPECT_FALSE(before[0]->CellModel());
    // Cells are 39.95 long, so the fourth one starts at 3 * 39.95.
    EXPECT_NEAR(before[3]->CellModel()->SceneObject()->Position().z, 3 * 39.95f, 1e-3);
}

TEST_F(CellChain, RebuildsLeaveThePlayerRoomToRecover) {
    StartRun();
    const CellPtr current = GameData::PlayerCurrentCell;
    // The cell under the player is kept, the next one is left empty, and only the one after that
    // may hold something again.
    Controller().DestroyAndCreate();
    EXPECT_EQ(Controller().m_cells.front(), current);
    EXPECT_EQ(current->GetNextCell()->TileDefinition, QVTile::StraightEmpty());
    EXPECT_NE(current->CellAhead(2)->TileDefinition, QVTile::StraightEmpty());

    // Revival starts a new chain at the origin, which has to take its theme from the cell where
    // the player was.
    current->CellTheme = enCellTheme::Arctic;
    Controller().CreateResurrectionCells();
    const stCell& revived = *GameData::PlayerCurrentCell;
    EXPECT_EQ(revived.CellType, enCellType::Resurect);
    EXPECT_EQ(revived.CellPosition, Vec3(0));
    EXPECT_EQ(revived.CellTheme, enCellTheme::Arctic);
    EXPECT_EQ(revived.GetNextCell()->TileDefinition, QVTile::Resurect());
    EXPECT_FALSE(current->GetNextCell());
}

TEST_F(CellChain, TheShiftToTheOriginTakesEverythingAlongOnce) {
    StartRun();
    Controller().timeSincePowerupSpawned = 30;
    // The second tile becomes cell 2 of the chain, which starts at 2 * 39.95 = 79.9. Its contents
    // are placed relative to that: the coin at 79.9 + 2, the powerup at 79.9 + 3 and the obstacle
    // at 79.9 + 4.
    LayTrack({MakeTile(), MakeTile({.CoinLocations = {{1.5f, 1, 2}},
                                    .Powerups = {{.Position = {-1.5f, 1, 3}}},
                                    .Obstacles = {{.PositionNodes = {{1.5f, 0, 4}}}}})});
    const Vec3 away{0, 0, 29979};
    // Cells and player move by the same amount, so the player keeps its place on the track.
    // Anything that the shift missed, or moved twice, would end up thousands of units from the
    // places checked below.
    for (const CellPtr& cell : Controller().m_cells) cell->MoveTo(cell->CellPosition + away);
    Player().ShiftWithWorld(away);
    const CellPtr cell = Controller().m_cells[2];

    Game().Wait(0.5);
    EXPECT_LT(Player().Position.z, 40);
    EXPECT_FALSE(Player().dead);
    EXPECT_NEAR(cell->CellModel()->SceneObject()->Position().z, 79.9f, 0.01);
    EXPECT_NEAR(cell->m_Coins.at(0)->Self().Position().z, 81.9f, 0.01);
    ASSERT_EQ(cell->PowerUps.size(), 1u);
    EXPECT_NEAR(cell->PowerUps[0]->mesh->SceneObject()->Position().z, 82.9f, 0.01);
    EXPECT_NEAR(cell->m_ObstacleList.at(0)->SceneObject()->Position().z, 83.9f, 0.01);
}

TEST_F(CellChain, RunningAgainStartsAtHomeWithNothingLeftOver) {
    StartRun("set int \"CharacterSelected\" 99");
    // The reference turns false once its object is destroyed, which shows that the old scenery is
    // gone.
    const Ref<Object> oldScenery = GameData::PlayerCurrentCell->CellModel()->SceneObject();
    GameData::CurrentTheme = enCellTheme::Arctic;
    GameData::CurrentSubTheme = enCellSubTheme::Tunnel;

    Controller().RunAgain();
    Game().Step();
    EXPECT_FALSE(oldScenery);
    EXPECT_EQ(GameData::CurrentTheme, Controller().currentHouse->startingArea);
    EXPECT_EQ(GameData::CurrentSubTheme, enCellSubTheme::InnerCity);
    EXPECT_EQ(GameData::PlayerCurrentCell->CellType, enCellType::Home);
    // StartRun counted the first run and RunAgain counts the second.
    EXPECT_EQ(PlayerData::RunsDone.Get(), 2);
    EXPECT_EQ(PlayerData::TimesRanChar1.Get(), 2) << "A character that does not exist counts as the first";
}

} // namespace
} // namespace tobbin
