#pragma once

#include "engine/prelude.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace tobbin {

enum class ZTMissionType;

/// What characters and boards have in common: a name, an id and a stored unlock.
class CatalogueEntry : public Component {
public:
    /// How the unlock key is stored: as a plain number, or as a protected value.
    enum class SaveType { Unsecure, BasicScramble };

    /// Whether the player has it, in any costume. Asking changes nothing.
    bool IsOwned() const { return IsFree || isUnlocked || HasStoredUnlock(); }
    void ShowSceneObject();
    void HideSceneObject();

    SaveType m_SaveType = SaveType::BasicScramble;
    bool IsFree = false;
    bool IsSpecial = false;
    std::string Name;
    std::string UnlockKey;
    bool isUnlocked = false; ///< Owned, whether or not the key says so: a house's character has no key stored.
    int CharacterId = 0;     ///< Its position in the model registry.
    Ref<Object> SceneObjectData;

protected:
    /// Reads the stored key, and answers whether it or `isUnlocked` is set.
    bool ReadUnlock();
    /// Sets the flag and the key, and then has that award count again.
    void StoreUnlock(ZTMissionType award);

private:
    bool HasStoredUnlock() const;
};

/// The list of all entries of one kind, in order of creation. Lookups answer the first match.
template <class Entry>
class Catalogued : public CatalogueEntry {
public:
    static Ref<Entry> GetDataForID(int id) {
        return Find([id](const Entry& entry) { return entry.CharacterId == id; });
    }
    static Ref<Entry> GetDataForName(std::string_view name) {
        return Find([name](const Entry& entry) { return entry.Name == name; });
    }
    /// Throws when there is none.
    static Entry& GetDataForType(int id) {
        if (const Ref<Entry> entry = GetDataForID(id)) return *entry;
        throw std::out_of_range("KXCharacterData.GetDataForType Exception: " + std::to_string(id));
    }
    static bool GetIsSpecialCostume(int id) {
        const Ref<Entry> entry = GetDataForID(id);
        return entry && entry->IsSpecial;
    }
    static std::vector<Ref<Entry>> GetOrderedCharacters() { return {}; }

protected:
    static std::vector<Ref<Entry>>& All() {
        static std::vector<Ref<Entry>> entries;
        return entries;
    }

    void OnCreate() override { All().emplace_back(static_cast<Entry*>(this)); }
    void OnDestroy() override { std::erase(All(), Ref<Entry>(static_cast<Entry*>(this))); }

private:
    friend Entry;
    Catalogued() = default;

    static Ref<Entry> Find(auto matches) {
        const auto found = std::ranges::find_if(All(), [&](Ref<Entry> entry) { return entry && matches(*entry); });
        return found == All().end() ? nullptr : *found;
    }
};

} // namespace tobbin
