#pragma once

#include "game/world/pools/pooling_manager.h"
#include "game/world/track_vocabulary.h"

namespace tobbin {

/// A power-up, letter or chest card on a cell.
class PowerUpObject {
public:
    PowerUpObject(Ref<QVManagedSceneObject> model, PowerUpType kind) : mesh(model), type(kind) {}

    /// Takes it off the track, collected or not. Once a chest card has gone, another may be placed.
    void Release();

    Ref<QVManagedSceneObject> mesh; ///< Null once released.
    const PowerUpType type;

private:
    bool m_released = false;
};

using PowerUpPtr = std::shared_ptr<PowerUpObject>;

} // namespace tobbin
