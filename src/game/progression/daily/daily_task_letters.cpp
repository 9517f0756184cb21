// The word's letters as pick-ups on the track.
#include "game/progression/daily/daily_task_manager.h"

#include "engine/render/mesh_renderer.h"
#include "engine/resources/resources.h"
#include "game/control/cs_mossa_run.h"
#include "game/foundation/player_data.h"
#include "game/player/game_player.h"
#include "game/progression/missions/zt_mission_manager.h"
#include "game/ui/n_menu_manager.h"
#include "game/world/cells/st_cell.h"
#include "game/world/pools/pooling_manager.h"
#include "platform/services/analytics.h"

namespace tobbin {
namespace {

// The headings are quarter turns, from 0 for North to 270 for West. Another direction leaves the
// letter's rotation as it was.
void FaceAlong(Object& letter, enCellDir direction) {
    switch (direction) {
    case enCellDir::North: letter.SetEulerAngles({0, 0, 0}); break;
    case enCellDir::East: letter.SetEulerAngles({0, 90, 0}); break;
    case enCellDir::South: letter.SetEulerAngles({0, 180, 0}); break;
    case enCellDir::West: letter.SetEulerAngles({0, 270, 0}); break;
    default: break;
    }
}

void ShowCharacter(Object& letter, char character) {
    // The character is part of the resource name, so "r" needs a picture at Letters/r. If the
    // picture or the material is missing, the pick-up still appears, with the texture it already
    // had.
    const TexturePtr picture = Resources::Load<TexturePtr>(std::string("Letters/") + character);
    const Ref<LetterMaterial> material = letter.GetInChildren<LetterMaterial>(true);
    if (picture && material) material->letterMat->texture = picture;
}

} // namespace

bool DailyTaskManager::IsWordDone() const {
    // An empty word counts as done, since 0 >= 0, which keeps SpawnLetter from indexing into it.
    return !SpawningLetters || m_WordLetterIndex >= std::ssize(m_CurrentWord);
}

void DailyTaskManager::SpawnLetter(stCell& cell, Vec3 position) {
    GamePlayer& player = *csMossaRun::Instance->m_GamePlayer;
    if (player.thisDailyLetter || LetterObject || IsWordDone()) return;

    LetterObject = PoolingManager::Create(LetterTemplate, position);
    Object& letter = *LetterObject->SceneObject();
    // Scale, heading and picture are set at every spawn, because the pool may hand back an object
    // that has been used before.
    letter.SetLocalScale(1);
    FaceAlong(letter, cell.CellDirection);
    ShowCharacter(letter, m_CurrentWord[m_WordLetterIndex]);

    // The player and the cell share one record. KillLetter finds it through the cell's list, by
    // its type.
    player.thisDailyLetter = std::make_shared<PowerUpObject>(LetterObject, PowerUpType::DailyTaskLetter);
    cell.PowerUps.push_back(player.thisDailyLetter);
}

void DailyTaskManager::KillLetter() {
    if (!LetterObject) return;
    LetterObject = nullptr;
    csMossaRun& game = *csMossaRun::Instance;
    game.SpawnedDailyLetter = false;
    // The letter's cell is not remembered, so the whole track is searched. The predicate releases
    // a pick-up just before it is erased from the list.
    for (const auto& cell : game.m_cells) {
        std::erase_if(cell->PowerUps, [](const auto& powerUp) {
            if (powerUp->type != PowerUpType::DailyTaskLetter) return false;
            powerUp->Release();
            return true;
        });
    }
}

void DailyTaskManager::AwardLetter() {
    if (IsWordDone()) return;
    m_WordDirty = true;
    ++m_WordLetterIndex;
    if (NMenuManager::Manager) NMenuManager::Manager->SendLetterNotification();
    // Completion comes before Save, so the cleared word and the raised CurrentDay are stored
    // together. With "run", the third letter brings the index to 3, the word's length, and
    // completes it.
    if (IsWordDone()) CompleteWord();
    Save();
    if (csMossaRun::Instance) csMossaRun::Instance->m_GamePlayer->dailyLetterTimePlayed = 0;
}

void DailyTaskManager::CompleteWord() {
    ++PlayerData::DailyWordsCompleted;
    if (ZTMissionManager::Manager) ZTMissionManager::Manager->UpdateMission(ZTMissionType::CompleteDailyWords);
    m_CurrentWord.clear();
    SpawningLetters = false;
    // Raised before the event is sent, so the first word of a streak is reported as Day_1.
    ++CurrentDay;
    Analytics::LogEvent("daily_word", "completed", fmt::format("Day_{}", CurrentDay));
}

} // namespace tobbin
