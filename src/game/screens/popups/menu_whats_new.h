#pragma once

#include "engine/prelude.h"

#include <string>
#include <vector>

namespace tobbin {

/// One entry of the what's-new window.
struct WhatsNewFeature {
    std::string Title;
    SpritePtr Icon;
    std::string Description;
};

/// The what's-new window, an overlay of the hub.
class MenuWhatsNew : public Component {
public:
    Ref<Object> WhatsNewPanel;
    Ref<ui::Button> Back, Back2;
    std::vector<WhatsNewFeature> Features;

    /// Closes an overlay, or else the window.
    void OnBackBttnPressed();

protected:
    void OnCreate() override;
    void Update() override;
};

} // namespace tobbin
