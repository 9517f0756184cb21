#pragma once

#include "engine/prelude.h"

namespace tobbin {

/// The announcement of a sale, open while its panel is active.
class MenuSalePopup : public Component {
public:
    Ref<Object> Panel;
    Ref<ui::Button> CloseBttn;

    void ClosePopup();

protected:
    void OnCreate() override;
};

} // namespace tobbin
