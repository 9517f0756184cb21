#pragma once

#include "engine/prelude.h"

#include <vector>

namespace tobbin {

class Chav;
class stCell;

/// Places street enemies on cells, and keeps those that have left play for reuse.
class ChavManager : public Component {
public:
    static constexpr int SlotsPerCell = 5;

    std::vector<TemplatePtr> ChavTemplates;
    TemplatePtr ShadowTemplate;

    std::vector<Ref<Chav>> Chavs; ///< In play.
    std::vector<Ref<Chav>> InactiveChavs;

    /// In any slot.
    void AddChav(const stCell& cell);
    void AddChav(const stCell& cell, int slot);
    Chav& InstantiateNewChav(int templateIndex);
    void DestroyAll();

    /// Puts away the enemies that have left play.
    void OnUpdate();

    /// Puts away the one at `index` if it has left play, and then steps `index` back over the gap.
    void UpdateChav(int& index);

private:
    void Place(const stCell& cell, int slot);
    /// Drops the enemies whose objects the pools have destroyed.
    void ForgetDestroyed();
};

} // namespace tobbin
