#pragma once

#include "engine/prelude.h"

#include <string>

namespace tobbin {

/// One model of the registry, loaded from the resource `Path` + `Name` when it is wanted.
class BMXCharacterAssetData : public Component {
public:
    std::string Path;
    std::string Name;

    /// Logs an error and stays unloaded when there is no such resource.
    void Load();
    void Unload() { m_objectData = nullptr; }
    bool IsLoaded() const { return m_objectData != nullptr; }

    /// Null, with an error logged, when it is not loaded.
    TemplatePtr ObjectData() const;

private:
    TemplatePtr m_objectData;
};

} // namespace tobbin
