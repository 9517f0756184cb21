#pragma once

#include "engine/prelude.h"

namespace tobbin {

/// Gives the button on its object a click sound.
class ButtonSoundController : public Component {
public:
    enum class BUTTON_TYPE { STANDARD_BUTTON, BACK_BUTTON, NONE };

    explicit ButtonSoundController(BUTTON_TYPE type = BUTTON_TYPE::STANDARD_BUTTON) : ButtonType(type) {}

    void PlayClickSound() const;

    BUTTON_TYPE ButtonType;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace tobbin
