#pragma once

#include "engine/prelude.h"

namespace tobbin {

/// A strip of equally spaced items that snaps the selected one to its centre.
class AdvancedScrollView : public Component {
public:
    static constexpr float ItemSpacing = 135;

    void UpBttnPressed() { ++IndexSelected; }
    void DownBttnPressed() { --IndexSelected; }
    void SelectCharacter(int index) { IndexSelected = index; }
    void Dragging() { dragging = true; }

    /// Selects the item nearest the centre.
    void EndDragging();

    Ref<Object> Content; ///< Its children are the items, and two more that pad its ends.
    int IndexSelected = 0;
    bool dragging = false;

protected:
    void Update() override;
};

} // namespace tobbin
