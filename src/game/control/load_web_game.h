#pragma once

#include "engine/prelude.h"

namespace tobbin {

class ButtonEventHandler;

/// The loading screen of a browser build: it fills a bar, then loads scene "Demo" while two spinners turn.
class LoadWebGame : public Component {
public:
    Routine Load();
    Routine FillLoadingBar(float barLoadingTime);

    Ref<Object> backgroundTexture, LoaderParent, loadingLabel, loadingRotationSpriteOne, loadingRotationSpriteTwo;
    Ref<ui::Image> loadingBar;
    Ref<ButtonEventHandler> PortalButton; ///< The host portal's button, which does nothing yet.

    void OnPortalClick(ButtonEventHandler& /*button*/) {}

protected:
    void Start() override;
    void Update() override;

private:
    void FitBackground();
    void ShowSpinners(bool shown);
};

/// The object that a browser's host page looks for by name.
class SendToFlashScript : public Component {
public:
    // The host page has nothing to answer to yet.
    void SetResponder(Ref<Object> /*responder*/) {}
    void OpenPortal() {}

    Ref<Object> responder; ///< Not read.

protected:
    void Start() override { Self().SetName("SendToFlashScript"); }
};

} // namespace tobbin
