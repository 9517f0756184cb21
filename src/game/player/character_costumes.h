#pragma once

#include "engine/prelude.h"

#include <vector>

namespace tobbin {

/// On a character model that has more than one costume. A new copy wears the first.
class CharacterCostumes : public Component {
public:
    struct Part {
        Ref<MeshRenderer> renderer;
        std::vector<MeshPtr> meshes; ///< By costume.
    };

    /// Does nothing when the model has no such costume.
    static void Wear(Object& model, int costume);

    std::vector<Part> parts;
};

} // namespace tobbin
