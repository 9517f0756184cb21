// The two lists, and the model of whatever they have in the middle.
#include "game/screens/characters/menu_character_select.h"

#include "engine/animation/animation.h"
#include "engine/ui/ui.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/player/character_costumes.h"
#include "game/player/models/bmx_charace_bike_manager.h"
#include "game/progression/catalogue/character_data.h"
#include "game/progression/catalogue/hoverboard_data.h"
#include "game/ui/widgets/advanced_scroll_view.h"

namespace tobbin {
namespace {

constexpr int LastCharacter = 16;
/// The last five characters stand to the left of the first, in reverse.
constexpr int FirstCharacterPosition = 5;
constexpr int IdleClipCount = 4;
// Indexed by board id: board 3 brings glider 6 and board 4 glider 8. MakeBike leaves the glider
// unchanged for boards past the end.
constexpr std::array GliderOfBoard{0, 1, 2, 6, 8};

void EnsureLoaded(BMXCharacterAssetData& entry) {
    if (!entry.IsLoaded()) entry.Load();
}

// The list is treated as a ring. Adding count before the remainder keeps the index from going
// negative: with 5 entries, id 0 loads 4 and 1. An empty list would divide by zero, so callers
// pass one that holds the entry being shown.
void PreloadNeighbours(const std::vector<BMXCharaceBikeManager::Entry>& entries, int id) {
    const int count = static_cast<int>(entries.size());
    EnsureLoaded(*entries[(id + count - 1) % count]);
    EnsureLoaded(*entries[(id + 1) % count]);
}

} // namespace

// Ids 0 to 11 take positions 5 to 16, and ids 12 to 16 take 4 down to 0. An id above 16 is held at
// position 0.
int MenuCharacterSelect::ListPositionOf(int characterId) {
    const bool isOnTheRight = characterId <= LastCharacter - FirstCharacterPosition;
    return isOnTheRight ? characterId + FirstCharacterPosition : std::max(LastCharacter - characterId, 0);
}

// Undoes ListPositionOf over positions 0 to 16: 5 gives id 0, 4 gives 12 and 0 gives 16. A
// negative position falls back to id 0.
int MenuCharacterSelect::CharacterAt(int listPosition) {
    if (listPosition < 0) return 0;
    return listPosition >= FirstCharacterPosition ? listPosition - FirstCharacterPosition
                                                  : LastCharacter - listPosition;
}

bool MenuCharacterSelect::CharacterSelectCharacterData::isCharacterOwned(int id) {
    return CharacterData::GetDataForID(id)->IsOwned();
}

bool MenuCharacterSelect::CharacterSelectCharacterData::isBikeOwned(int id) {
    return HoverboardData::GetDataForID(id)->IsOwned();
}

// The scroll view counts positions while the model goes by id, so only the first call needs the
// conversion. Boards need none, as their id is their position.
void MenuCharacterSelect::CharacterSelectCharacterData::CharacterButtonOnPress() const {
    Instance->CharacterScroll->SelectCharacter(ListPositionOf(CharacterId));
    Instance->MakeCharacter(CharacterId, 0);
}

void MenuCharacterSelect::CharacterSelectBikeData::BikeButtonOnPress() const {
    Instance->BikeScroll->SelectCharacter(BikeId);
    Instance->MakeBike(BikeId, 0);
}

void MenuCharacterSelect::ScrollLeftOnClick() {
    Log::Debug("EY UP SCROLL LEFT");
    StepList(-1);
}

void MenuCharacterSelect::ScrollRightOnClick() {
    Log::Debug("EY UP SCROLL RIGHT");
    StepList(1);
}

void MenuCharacterSelect::StepList(int by) {
    AdvancedScrollView& list = bikesSelected ? *BikeScroll : *CharacterScroll;
    const auto slots = static_cast<int>(bikesSelected ? BikeDataArray.size() : CharacterDataArray.size());
    // Stops at either end instead of wrapping. The bounds hold only if the list has at least one
    // slot.
    list.SelectCharacter(std::clamp(list.IndexSelected + by, 0, slots - 1));
    FollowLists();
}

// Brings the model in line with the list, and builds one only when the chosen id differs from the
// last. Without that test each call would destroy and rebuild the model, and for a board the
// repeat would count as a request to equip it.
void MenuCharacterSelect::FollowLists() {
    if (bikesSelected) {
        const int id = std::max(BikeScroll->IndexSelected, 0);
        if (id != prevBikeSelected && id < std::ssize(BikeDataArray)) MakeBike(id, 0);
    } else if (const int position = CharacterScroll->IndexSelected; position >= 0 && position <= LastCharacter) {
        if (CharacterAt(position) != prevCharSelected) MakeCharacter(CharacterAt(position), 0);
    }
}

// Works from the last chosen ids, not from the scroll views, and hides an arrow where its list
// ends. With 17 characters, position 16 has no right arrow.
void MenuCharacterSelect::RefreshArrows() {
    const int position = ListPositionOf(prevCharSelected);
    SetShown(ScrollLeft, position > 0);
    SetShown(ScrollRight, position + 1 < std::ssize(CharacterDataArray));
    SetShown(ScrollLeftHoverboard, prevBikeSelected > 0);
    SetShown(ScrollRightHoverboard, prevBikeSelected + 1 < std::ssize(BikeDataArray));
}

void MenuCharacterSelect::ShowCostume(int costume) {
    if (bikesSelected) {
        MakeBike(std::max(prevBikeSelected, 0), costume);
    } else {
        MakeCharacter(std::max(prevCharSelected, 0), costume);
    }
}

void MenuCharacterSelect::RefreshOutfitToggles() {
    // Looked up by the id last chosen, so MakeCharacter has to store it first; at throws if there
    // is no such slot.
    const CharacterSelectCharacterData& slot = CharacterDataArray.at(prevCharSelected);
    Outfits->SetActive(slot.costumeCount > 1);
    for (int costume = 0; costume < slot.costumeCount; ++costume) {
        const OutfitToggle& toggle = OutfitToggles.at(costume);
        toggle.picture->sprite = slot.CostumePictures.at(costume);
        toggle.background->sprite = costume == prevCharacterCostumeSelected ? activeTabSprite : idleTabSprite;
    }
}

// The old model goes first, so an id without an entry leaves the stage empty and the previous
// choice in force. The choice is stored before the refreshes at the end, because the outfit
// toggles read it from the members.
void MenuCharacterSelect::MakeCharacter(int id, int costume) {
    GameAudioController::PlayDodge();
    DestroyModel();
    const BMXCharaceBikeManager::Entry entry = CharacterBikeManager->GetCharacter(id);
    if (!entry) return;

    // Must compare before the two assignments below, which would make the old and new choice
    // equal.
    if (id != prevCharSelected || costume != prevCharacterCostumeSelected) CharacterBikeManager->ClearCharacters();
    prevCharSelected = id;
    prevCharacterCostumeSelected = costume;

    ShowModel(entry, *CharacterStage);
    if (bikeOrCharacter) CharacterCostumes::Wear(*bikeOrCharacter, costume);
    ChangeAnimation(fmt::format("Idle_Inter{}", Random::Range(1, IdleClipCount + 1)));
    PreloadNeighbours(CharacterBikeManager->characters, id);

    RefreshOutfitToggles();
    SetUpUpgrades(id);
    SetEquipText(id, costume, true);
}

// Works like MakeCharacter, except that asking again for the board and costume already shown
// counts as a double click, which equips the board if it is owned and never buys it.
void MenuCharacterSelect::MakeBike(int id, int costume) {
    GameAudioController::PlayDodge();
    DestroyModel();
    const BMXCharaceBikeManager::Entry entry = CharacterBikeManager->GetHoverboard(id);
    if (!entry) return;

    const bool isShownAgain = id == prevBikeSelected && costume == prevBikeCostumeSelected;
    prevBikeSelected = id;
    prevBikeCostumeSelected = costume;
    // Set before EquipOnPress, since EquipBoard saves this glider with the board.
    if (id < std::ssize(GliderOfBoard)) prevGliderSelected = GliderOfBoard[id];
    if (isShownAgain) {
        EquipOnPress(true);
    } else {
        CharacterBikeManager->ClearBikes();
    }

    ShowModel(entry, *BoardStage);
    PreloadNeighbours(CharacterBikeManager->hoverboards, id);
    SetEquipText(id, costume, false);
}

void MenuCharacterSelect::ShowModel(Ref<BMXCharacterAssetData> entry, Object& stage) {
    EnsureLoaded(*entry);
    // If loading has not produced the data, bikeOrCharacter stays null after DestroyModel, which
    // is why its users test it.
    if (!entry->IsLoaded()) return;
    bikeOrCharacter = Instantiate(entry->ObjectData(), stage);
    MoveToLayer(*bikeOrCharacter, stage.Layer());
}

void MenuCharacterSelect::DestroyModel() {
    if (!bikeOrCharacter) return;
    bikeOrCharacter->SetActive(false);
    // The member is cleared as the model is destroyed, so that a later call cannot reach the dead
    // object.
    std::exchange(bikeOrCharacter, nullptr)->Destroy();
}

void MenuCharacterSelect::ChangeAnimation(std::string_view clip) {
    const Ref<Animation> animation = bikeOrCharacter ? bikeOrCharacter->GetInChildren<Animation>() : nullptr;
    if (animation) animation->Play(clip);
}

} // namespace tobbin
