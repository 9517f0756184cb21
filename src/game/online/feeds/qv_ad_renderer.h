#pragma once

#include "engine/prelude.h"
#include "game/online/feeds/qv_house_ad.h"

#include <string>

namespace tobbin {

/// A tile that shows the next house advert of its slot each time it appears, and opens its store page when tapped.
/// Without one it keeps the picture it came with and opens the page of its default game.
class QVAdRenderer : public Component {
public:
    void SetAdvert(QVHouseAdPtr newAdvert);
    void Click();

    std::string slotName;
    std::string defaultLocationAndroid; ///< The default game's package id.
    Ref<ui::Image> picture;
    Ref<ui::Button> clickItem; ///< The button on its own object when not set.
    QVHouseAdPtr advert;

protected:
    void OnEnable() override;
    void Start() override;
};

} // namespace tobbin
