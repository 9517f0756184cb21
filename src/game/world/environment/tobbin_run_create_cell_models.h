#pragma once

#include "engine/prelude.h"
#include "game/world/handles.h"
#include "game/world/track_vocabulary.h"

namespace tobbin {

/// Dresses each new cell. At a transition it picks the next sub-theme and, coming out of a tunnel, the next theme.
class TobbinRunCreateCellModels : public Component {
public:
    static inline Ref<TobbinRunCreateCellModels> Instance;

    /// The index that a draw by these weights falls on; `roll` is from 0 to 1.
    static int Choose(std::span<const float> probs, float roll = Random::Value());

    void CreateCellModels(const CellPtr& cell);

    /// One of the list, by the current environment's weights. The theme stays when no unlocked one is drawn.
    enCellTheme GetNewTheme(std::span<const enCellTheme> newThemes) const;

protected:
    void OnCreate() override { Instance = this; }

private:
    struct Destination {
        enCellTheme theme;
        enCellSubTheme subTheme;
    };

    void CreateTransition(stCell& cell);
    Destination ChooseDestination();

    static inline bool s_changeTheme = false; ///< Whether the last transition came out of a tunnel.
};

} // namespace tobbin
