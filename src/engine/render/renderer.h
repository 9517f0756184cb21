#pragma once

#include "engine/resources/handles.h"
#include "platform/bitmap.h"

namespace tobbin {

class Texture;

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the scene and the UI into the current GL context.
class Renderer {
public:
    /// Of the last frame drawn.
    static FrameStats Stats();

    /// Has the mesh copied to the device during one of the next frames that are drawn, and not when it is first seen.
    static void UploadAhead(const MeshPtr& mesh);

    /// Waits until the frame has really been drawn. For measuring.
    static void Finish();

    /// The GL name of a texture, with premultiplied alpha, for the immediate-mode GUI.
    static unsigned TextureName(const Texture& texture);

private:
    friend class Engine;

    /// Leaves the finished frame bound, for the immediate-mode GUI to draw on.
    static void DrawFrame();
    static void Present();
    static Bitmap ReadFrame();
    static void Stop();
};

} // namespace tobbin
