#pragma once

#include "content/layouts/kit/widgets.h"

namespace tobbin::content {

/// One of the three tabs at the right of a page's footer; `place` counts from the left.
inline Widget AddFooterTab(const Page& page, int place, std::string name, std::string_view icon, std::string caption,
                           bool selected = false) {
    constexpr Vec2 Size{128, 104};
    const Widget tab = AddNavButton(page.footer, std::move(name), icon, std::move(caption), Tone::Blue, Size);
    tab.Get<ui::Image>()->sprite = TabSprite(selected);
    tab.Get<ui::Button>()->disabledTint = Color::White;
    return tab.At(Anchor::Right, static_cast<float>(place - 2) * (Size.x + 6), 0);
}

/// Takes the place of the back button between runs. It starts hidden.
inline Widget AddRunButton(const Page& page) {
    return AddPriceButton(page.footer, "RunButton", "play", "RUN", Tone::Green, {200, 104}).At(Anchor::Left).Hidden();
}

} // namespace tobbin::content
