/*
 * Finds models by position in lists of entries and swaps which of them is loaded. Initialize
 * publishes the shared Instance and builds the glider list, and the getters hand out entries
 * without loading them. LoadCharacter and LoadHoverboard go through LoadOnly, which empties the
 * list before it loads another entry. Loading and clearing work per list, so a change of board
 * leaves the character alone.
 */
#include "game/player/models/bmx_charace_bike_manager.h"

#include "game/foundation/player_data.h"
#include "game/player/models/model_paths.h"
#include "game/progression/catalogue/character_data.h"

namespace tobbin {
namespace {

using Entry = BMXCharaceBikeManager::Entry;

Entry EntryAt(const std::vector<Entry>& entries, int pos) {
    // With 16 entries, position 15 gives the last one, while 16 and -1 give null.
    return pos >= 0 && pos < std::ssize(entries) ? entries[pos] : nullptr;
}

void UnloadAll(const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) entry->Unload();
}

TemplatePtr LoadOnly(const std::vector<Entry>& entries, int pos) {
    const Entry entry = EntryAt(entries, pos);
    if (!entry) return nullptr;
    if (!entry->IsLoaded()) {
        // The others go first, so two models of a kind are not held at once. If the load then
        // fails, the earlier model is gone as well and null is returned.
        UnloadAll(entries);
        entry->Load();
    }
    return entry->ObjectData();
}

} // namespace

void BMXCharaceBikeManager::Initialize() {
    Instance = this;
    // A second call still points Instance here but does not add the gliders twice.
    if (!m_gliders.empty()) return;

    Object& holder = Self().AddChild("Gliders");
    for (const std::string_view path : BMXBikeCharacterTemplatePaths::Gliders) {
        auto& glider = holder.Add<BMXCharacterAssetData>();
        glider.Path = path;
        m_gliders.emplace_back(glider);
    }
}

Entry BMXCharaceBikeManager::GetCharacter(int pos, int) const {
    return EntryAt(characters, pos);
}

Entry BMXCharaceBikeManager::GetHoverboard(int pos, int) const {
    return EntryAt(hoverboards, pos);
}

Entry BMXCharaceBikeManager::GetBike(int pos, int costume) const {
    return costume == 0 ? EntryAt(m_bikes, pos) : nullptr;
}

Entry BMXCharaceBikeManager::GetGlider(int pos, int costume) const {
    return costume == 0 ? EntryAt(m_gliders, pos) : nullptr;
}

TemplatePtr BMXCharaceBikeManager::LoadCharacter(int pos) {
    return LoadOnly(characters, pos);
}

TemplatePtr BMXCharaceBikeManager::LoadHoverboard(int pos) {
    return LoadOnly(hoverboards, pos);
}

Ref<CharacterData> BMXCharaceBikeManager::DataOf(int pos) const {
    const Entry entry = GetCharacter(pos);
    return entry ? entry->Self().Get<CharacterData>() : nullptr;
}

Ref<CharacterData> BMXCharaceBikeManager::SelectedCharacter() const {
    const Ref<CharacterData> selected = DataOf(PlayerData::CharacterSelected);
    // An unusable selection falls back to the first character, so the result is null just when
    // that one has no record either.
    return selected ? selected : DataOf(0);
}

void BMXCharaceBikeManager::ClearCharacters() {
    UnloadAll(characters);
}

void BMXCharaceBikeManager::ClearHoverboards() {
    UnloadAll(hoverboards);
}

void BMXCharaceBikeManager::ClearBikes() {
    UnloadAll(m_bikes);
}

void BMXCharaceBikeManager::ClearGliders() {
    UnloadAll(m_gliders);
}

void BMXCharaceBikeManager::DestroyAll() {
    ClearCharacters();
    ClearHoverboards();
    ClearBikes();
    ClearGliders();
}

} // namespace tobbin
