/*
 * Measures the screen against the design size and keeps the ratios until DetectDimensions is
 * called again. A screen of 1280 x 1440 gives 2 across, 1.5 down and a common scale of 1.5, at
 * which the whole design still fits.
 */
#include "game/foundation/drawing_settings.h"

#include "engine/core/screen.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"

namespace tobbin {

void DrawingSettings::DetectDimensions() {
    WidthMultiplier = Screen::Size().x / TargetWidth;
    HeightMultiplier = Screen::Size().y / TargetHeight;
    ScaleMultiplier = std::min(WidthMultiplier, HeightMultiplier);
}

TexturePtr DrawingSettings::FadeTexture() {
    return Resources::Shared("FadeTexture", [] {
        const Rgba8 pixel = ToRgba8(Color::Black.WithAlpha(0.65f));
        return Texture::FromBitmap({1, 1, {pixel.begin(), pixel.end()}});
    });
}

} // namespace tobbin
