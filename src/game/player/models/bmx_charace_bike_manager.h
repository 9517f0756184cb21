#pragma once

#include "engine/prelude.h"
#include "game/player/models/bmx_character_asset_data.h"

#include <vector>

namespace tobbin {

class CharacterData;

/// The registry of character, board and glider models. One model of each kind is kept loaded at a time.
class BMXCharaceBikeManager : public Component {
public:
    using Entry = Ref<BMXCharacterAssetData>;

    static inline Ref<BMXCharaceBikeManager> Instance;

    std::vector<Entry> characters; ///< By id. Each entry's object also carries the character's CharacterData.
    std::vector<Entry> hoverboards;

    void Initialize();

    // Null past the end of the list. A character's or board's costumes are all in one model.
    Entry GetCharacter(int pos, int costume = 0) const;
    Entry GetHoverboard(int pos, int costume = 0) const;
    Entry GetBike(int pos, int costume = 0) const;
    Entry GetGlider(int pos, int costume = 0) const;

    // The model at a position, loaded in place of the others of its kind if need be. Null past the end of the list.
    TemplatePtr LoadCharacter(int pos);
    TemplatePtr LoadHoverboard(int pos);

    /// The catalogue record of the character at a position; null past the end of the list.
    Ref<CharacterData> DataOf(int pos) const;
    Ref<CharacterData> SelectedCharacter() const;

    // Each forgets the loaded models of its kind.
    void ClearCharacters();
    void ClearHoverboards();
    void ClearBikes();
    void ClearGliders();
    void DestroyAll();

protected:
    void OnCreate() override { Initialize(); }

private:
    std::vector<Entry> m_bikes;
    std::vector<Entry> m_gliders;
};

} // namespace tobbin
