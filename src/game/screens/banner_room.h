#pragma once

#include "engine/prelude.h"

#include <vector>

namespace tobbin {

class IMenu;

/// Keeps a screen's bottom bars clear of the banner advert.
class BannerRoom {
public:
    /// What the bars give back of the banner's height, by the height of the screen in pixels.
    static float OffsetForScreenHeight(int pixels);

    /// Remembers where the bars rest.
    void Add(Ref<Object> bar);
    /// Once a frame: lifts the bars, the first time that the screen and the banner are both showing.
    void Update(const IMenu& screen, float offset);

private:
    struct Bar {
        Ref<Object> object;
        float restY;
    };

    std::vector<Bar> m_bars;
    bool m_placed = false;
};

} // namespace tobbin
