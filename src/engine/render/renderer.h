#pragma once

#include "engine/resources/handles.h"
#include "platform/bitmap.h"

namespace tobbin {

class Object;

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the scene and the UI into the current GL context.
class Renderer {
public:
    /// Of the last frame drawn.
    static FrameStats Stats();

    /// Has the meshes, pictures and letters of everything under `root`, shown or not, made and copied to the device by
    /// the next frame that is drawn, and not when each is first seen. That frame is slow, so call it while loading.
    static void UploadAhead(const Object& root);
    static void UploadAhead(const TexturePtr& texture);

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
