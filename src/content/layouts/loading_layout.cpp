/*
 * Builds the loading screen from back to front: gradient, rays, pulsing logo, bar and label.
 */
#include "content/layouts/loading_layout.h"

#include "content/layouts/kit/widgets.h"

namespace tobbin::content {

Widget AddLoadingScreen(Widget parent) {
    const Widget screen = AddGroup(parent, "Preloader");
    AddBackdrop(screen);
    AddRays(screen, 900, Color::White.WithAlpha(0.35f)).At(0, 120);
    AddLogo(screen).At(0, 120).Pulse(1.04f);
    // The bar starts empty. Level() on the returned screen finds its image through Part's search
    // of descendants.
    AddBar(screen, "LoadingBar", {440, 40}, Tone::Gold).At(0, -200).Level().Get<ui::Image>()->SetFillAmount(0);
    AddLabel(screen, "LoadingText", "LOADING", font::Caption).At(0, -256);
    return screen;
}

} // namespace tobbin::content
