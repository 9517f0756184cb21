/*
 * Moves a bar by the clock, not by any loading: after three of the six seconds it stands at 0.75,
 * and hiding the screen ends it early.
 */
#include "game/ui/hub/fake_loading.h"

#include "engine/ui/graphic.h"
#include "game/ui/i_menu.h"

namespace tobbin {

Routine FillFakeLoadingBar(Ref<IMenu> screen, Ref<ui::Image> bar) {
    constexpr float Length = 6;
    for (float elapsed = 0; elapsed < Length && screen->IsPanelShowing();) {
        elapsed += Time::Delta();
        bar->SetFillAmount(Lerp(0.5f, 1.0f, elapsed / Length));
        co_await NextFrame();
    }
}

} // namespace tobbin
