/*
 * Tests house upgrades and the file that stores houses, environments and the selected character.
 * Most tests load or save the file and then compare both the objects in memory and the exact text.
 * Loading changes the live houses of csMossaRun, so the game must be booted first, except where a
 * damaged file is planted for the boot itself to find.
 */
#include "engine/resources/resources.h"
#include "game/control/cs_mossa_run.h"
#include "game/foundation/player_data.h"
#include "game/foundation/text/text.h"
#include "game/progression/catalogue/character_data.h"
#include "game/progression/houses/save_load_json.h"
#include "game/progression/houses/tobbin_run_houses.h"
#include "game/ui/boxes/qv_msg_box.h"
#include "game/world/environment/tobbin_run_environment.h"
#include "platform/files.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace tobbin {
namespace {

using testing::HasSubstr;

TobbinRunHouses& House(int id) {
    return *csMossaRun::Instance->houses.at(id);
}

// A file that does not exist reads as empty text, so a comparison fails instead of dereferencing
// nothing.
std::string FileText() {
    return Files::Read(SaveLoadJSON::FilePath()).value_or("");
}

void LoadText(std::string_view text) {
    Files::Write(SaveLoadJSON::FilePath(), text);
    SaveLoadJSON::Load();
}

std::vector<int> Costs(const HouseUpgrade& upgrade) {
    std::vector<int> costs;
    for (const UpgradePaymentType& step : upgrade.upgradeCosts) costs.push_back(step.cost);
    return costs;
}

using Houses = GameTest;

TEST_F(Houses, CostsComeFromTheRemoteListsAndABadItemChangesNothing) {
    BootAsReturningPlayer(R"(remote FutureHouseUpgrade_1 "[ 1,2,x,-4 ]")");
    // The x leaves the third cost at 790, -4 is taken as 4, and the fifth keeps 1650 because the
    // list has only four items.
    EXPECT_EQ(Costs(House(1).upgrades[0]), (std::vector{1, 2, 790, 4, 1650}));
    EXPECT_EQ(Costs(House(1).upgrades[2]), (std::vector{5, 10, 15, 20, 25}));
    EXPECT_EQ(House(1).upgrades[2].upgradeType, UpgradeType::Gems);
}

TEST_F(Houses, OnlyTheEarlyUnlockSelectsTheHousesCharacter) {
    BootAsReturningPlayer();
    House(0).UnlockNextHouse();
    EXPECT_TRUE(House(1).environment->isUnlocked);
    EXPECT_TRUE(House(1).character->IsUnlocked(0));
    // Opening the next house this way unlocks its character but leaves the selection alone, unlike
    // UnlockHouse below.
    EXPECT_EQ(PlayerData::CharacterSelected.Get(), 0);

    House(3).UnlockHouse();
    EXPECT_EQ(PlayerData::CharacterSelected.Get(), House(3).character->CharacterId);
    // The test never saves, so the unlock must have written the file itself.
    EXPECT_THAT(FileText(), HasSubstr(R"("houseID":3,"isUnlocked":"True")"));
}

using HouseFile = GameTest;

TEST_F(HouseFile, TheShippedDefaultsAreWhatANewGameWrites) {
    BootAsReturningPlayer();
    SaveLoadJSON::Save();
    EXPECT_EQ(FileText(), Trim(*Resources::LoadText("JSON/DefaultHouseData")));
}

TEST_F(HouseFile, KeepsItsLayoutAndReadsBackWhatWasBuilt) {
    BootAsReturningPlayer();
    const std::string unbuilt = FileText();
    // Quotes, a backslash and commas in a name are the characters most likely to confuse a reader
    // of this file.
    House(0).houseName = R"(The "Nest" \ ,,)";
    for (int step = 0; step < 3; ++step) House(0).UpgradeHouse(0);
    // Six attempts at five steps: the last must not push the step past 5.
    for (int step = 0; step < 6; ++step) House(0).UpgradeHouse(1);
    SaveLoadJSON::Save();

    const std::string built = FileText();
    EXPECT_THAT(built, testing::StartsWith("{\n\"Houses\":[\n{\"houseName\":"));
    EXPECT_THAT(built, HasSubstr(R"({"complete":"False","upgradeStep":3,"maxSteps":5,"upgradeType":"Coins",)"
                                 R"("Upgrade Costs":[{"cost":100,"advert":"False","facebook":"False"},)"));
    EXPECT_THAT(built, HasSubstr(R"({"Upgrade 1":"False"},{"Upgrade 2":"True"},{"Upgrade 3":"False"})"));
    // The stray comma is part of the expected layout, so the file does not follow strict JSON and
    // a standard parser may refuse it.
    EXPECT_THAT(built, testing::EndsWith("\"False\"}\n],\n,\n\"CharacterSelected\":0\n}"));

    // Loading the unbuilt text first wipes the progress from memory, so what is checked next can
    // only come from the file.
    LoadText(unbuilt);
    EXPECT_EQ(House(0).upgradesComplete, 0);
    LoadText(built);
    EXPECT_EQ(House(0).houseName, R"(The "Nest" \ ,,)");
    EXPECT_EQ(House(0).upgradesComplete, 1);
    EXPECT_EQ(House(0).upgrades[1].upgradeStep, 5);
    SaveLoadJSON::Save();
    // Saving what was just loaded must give the same text, so nothing is lost or reordered on the
    // way.
    EXPECT_EQ(FileText(), built);
}

TEST_F(HouseFile, ATornFileIsSetAsideAndTheHousesStartAfreshAsForANewPlayer) {
    const std::string torn = R"({
"Houses":[
{"houseName":"Blossom Cottage","houseID":0,"isUnlocked":"True","Upgrades":[{"complete":"True","upgradeStep":5,)";
    // Written before the boot, because the start of the game is what has to notice the damage.
    Files::Write(SaveLoadJSON::FilePath(), torn);
    BootAsReturningPlayer("set int CharacterSelected 2\nset int Coins 777");

    std::vector<bool> worlds;
    for (const auto& environment : csMossaRun::Instance->environments) worlds.push_back(environment->isUnlocked);
    EXPECT_EQ(worlds, (std::vector{true, true, true, true, false, false, false, false}));
    EXPECT_EQ(House(0).upgrades[0].upgradeStep, 0);
    // The selection and the coins live in settings, so starting the houses afresh must leave them
    // as they were.
    EXPECT_EQ(PlayerData::CharacterSelected.Get(), 2);
    Play("until text \"HOUSES START AFRESH\" 2\ntap ButtonOk\nexpect int Coins 777\nwait 1");
    EXPECT_FALSE(QVMsgBox::IsShowingDialog());

    const std::string fresh(Trim(*Resources::LoadText("JSON/DefaultHouseData")));
    EXPECT_EQ(Trim(FileText()), fresh);
    std::vector<std::string> texts;
    for (const auto& file : Files::List("HouseData")) texts.push_back(*Files::Read(file));
    // One file is the new default and the other keeps the torn text unchanged.
    EXPECT_EQ(texts.size(), 2U);
    EXPECT_THAT(texts, testing::Contains(torn));
    SaveLoadJSON::Save();
    EXPECT_THAT(FileText(), HasSubstr(R"({"name":"Subway","isUnlocked":"True"})"));
}

TEST_F(HouseFile, ValuesAreReadLenientlyAndHeldInRange) {
    BootAsReturningPlayer();
    // Each value breaks a rule: house id 99 becomes 0, the text " 2 " becomes 2, cost -7 becomes
    // 0, step 77 is held to 5, and missing costs keep their defaults. The list also has one more
    // environment than the game.
    LoadText(R"({"Houses":[{"houseID":99,"isUnlocked":1,"upgradesComplete":-3,"Upgrades":[
        {"upgradeStep":" 2 ","maxSteps":900,"upgradeType":"Beans","Upgrade Costs":[{"cost":-7}]},
        {"upgradeStep":77,"complete":"false"},{}]},{},{},{},{},{}],"Environments":[{},{},{},{},{},{},{},{},{}]})");
    EXPECT_EQ(House(0).houseID, 0);
    EXPECT_EQ(House(0).houseName, "");
    EXPECT_TRUE(House(0).isUnlocked);
    EXPECT_EQ(House(0).upgrades[0].upgradeStep, 2);
    EXPECT_EQ(Costs(House(0).upgrades[0]), (std::vector{0, 200, 300, 400, 500}));
    EXPECT_EQ(House(0).upgrades[1].upgradeStep, 5);
    // The stored -3 is not used: the one upgrade whose step was held at 5 counts as complete,
    // although its own flag says false.
    EXPECT_EQ(House(0).upgradesComplete, 1);
    // Opening the screen shows that the repaired values can also be displayed.
    Play("tap Shop\nwait 1\nexpect screen UpgradeMenu");
}

TEST_F(HouseFile, ItsCharacterIsEquippedOnlyByARestoreWhichAlsoSetsTheHousesUp) {
    BootAsReturningPlayer("set int CharacterSelected 1");
    EXPECT_EQ(PlayerData::CharacterSelected.Get(), 1);

    std::string text = ReplaceAll(FileText(), R"("CharacterSelected":0)", R"("CharacterSelected":12)");
    // House 1 is marked unlocked in the text only, so its character becomes owned only if the
    // restore sets the houses up.
    text = ReplaceAll(text, R"("houseID":1,"isUnlocked":"False")", R"("houseID":1,"isUnlocked":"True")");
    LoadText(text);
    // An ordinary load leaves the equipped character alone; Restore reads the same file and
    // switches to 12.
    EXPECT_EQ(PlayerData::CharacterSelected.Get(), 1);
    SaveLoadJSON::Restore();
    EXPECT_EQ(PlayerData::CharacterSelected.Get(), 12);
    EXPECT_TRUE(House(1).character->IsOwned());
}

} // namespace
} // namespace tobbin
