#pragma once

#include "engine/prelude.h"
#include "game/world/handles.h"

namespace tobbin {

class QVManagedSceneObject;

/// A stream of cars that drive across a cell.
class CarSceneryObjectManager : public Component {
public:
    void OnConstruct(int count, const CellPtr& cell);
    void OnUpdate();
    void Release();

    TemplatePtr CarMeshTemplate;

private:
    struct CarSceneryObject {
        Ref<QVManagedSceneObject> Mesh;
        float Speed = 1; ///< Crossings a second.
        float Timer = 0; ///< From 0 to 1 across the cell.
    };

    std::vector<CarSceneryObject> m_cars;
    std::weak_ptr<stCell> m_cell;
};

} // namespace tobbin
