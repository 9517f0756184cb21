#pragma once

#include "engine/render/sky.h"

#include <optional>

namespace tobbin {

/// The sky as it looks at this moment, perhaps part of the way from the one before.
struct SkyBlend {
    Sky sky;
    MeshPtr fadingBackdrop;
    float share = 1; ///< Of the new sky.

    static std::optional<SkyBlend> Now();
};

} // namespace tobbin
