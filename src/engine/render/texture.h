#pragma once

#include "engine/core/math.h"
#include "engine/render/gpu_copy.h"
#include "engine/resources/handles.h"
#include "platform/bitmap.h"

#include <functional>
#include <string>

namespace tobbin {

class Object;

/// How a model is posed and framed for a picture of it. The camera looks at the model along `-viewFrom`.
struct Portrait {
    TemplatePtr model;
    Vec3 viewFrom{0.4f, 0.3f, 1};
    float fieldOfView = 25;
    Bounds frame;                      ///< The part to show, in the model's space; all of it when empty.
    std::function<void(Object&)> pose; ///< Run on a copy whose components have not been created.
};

/// A picture. Its pixels are not made until it is drawn, so making one costs nothing.
class Texture {
public:
    static TexturePtr FromBitmap(Bitmap bitmap, bool repeats = false);
    static TexturePtr FromPainter(int width, int height, std::function<Bitmap()> paint, bool repeats = false);
    static TexturePtr FromSvg(std::string svg, int width, int height, bool repeats = false);

    /// A picture of a model on a clear background.
    static TexturePtr FromModel(Portrait portrait, int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Repeats() const { return m_repeats; }

    /// Null unless it is a picture of a model.
    const Portrait* GetPortrait() const { return m_portrait.model ? &m_portrait : nullptr; }

    /// Empty for a picture of a model, which only the renderer can make.
    Bitmap Pixels() const { return m_paint ? m_paint() : Bitmap{}; }

    mutable GpuCopyPtr gpu;

private:
    int m_width = 0;
    int m_height = 0;
    bool m_repeats = false;
    std::function<Bitmap()> m_paint;
    Portrait m_portrait;
};

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
};

/// A texture as the UI uses it.
struct Sprite {
    std::string name;
    TexturePtr texture;
    Vec2 size;     ///< In canvas units.
    Insets border; ///< In canvas units. These edges keep their size when the sprite is stretched.

    static SpritePtr FromTexture(TexturePtr texture, std::string name = {});

    /// Drawn with two pixels to a canvas unit. The SVG must have the proportions of `size`.
    static SpritePtr FromSvg(std::string name, std::string svg, Vec2 size, Insets border = {});
};

} // namespace tobbin
