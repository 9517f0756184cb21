#pragma once

#include <memory>

namespace tobbin {

/// What the renderer keeps on the graphics card for a mesh or a texture. Made when it is first drawn.
struct GpuCopy {
    virtual ~GpuCopy() = default;
};

using GpuCopyPtr = std::unique_ptr<GpuCopy>;

} // namespace tobbin
