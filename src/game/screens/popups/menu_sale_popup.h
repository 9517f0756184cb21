#pragma once

#include "engine/prelude.h"

namespace tobbin {

/// The announcement of a sale, open while its panel is active.
class MenuSalePopup : public Component {
public:
    Ref<Object> Panel;
    Ref<ui::Button> CloseBttn;

    /// Closes an overlay, or else the popup; the hub, which made way for it, comes back.
    void ClosePopup();

protected:
    void OnCreate() override;
    void Update() override;
};

} // namespace tobbin
