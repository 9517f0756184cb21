#pragma once

#include "engine/prelude.h"

namespace tobbin {

/// The base of every screen. The component sits on an object that is always active; only `Panel` is switched.
class IMenu : public Component {
public:
    virtual void Show();
    virtual void Hide();

    /// Leaves the screen, unless overridden.
    virtual void OnBackButtonPressed();

    /// Moves the camera to the screen's own pose, if it has one.
    virtual void StartCameraTransition() {}

    bool IsPanelShowing() const { return Panel && Panel->IsActiveSelf(); }

    bool showBanner = false;     ///< Whether the banner advert shows with this screen.
    bool ShouldPlayMusic = true; ///< The stack mutes the music while a screen without it shows.
    Ref<Object> Panel;
    Ref<ui::RectTransform> BannerBottom; ///< The band kept free for the banner.

protected:
    /// Sizes `BannerBottom` to the banner, once a showing. Call it every frame; true in the frame that it does so.
    bool FitBannerBand();

private:
    bool m_bandSized = false;
};

/// Switches an overlay off; false when it is missing or was not on. Back actions chain these, topmost first.
bool CloseIfOpen(Ref<Object> overlay);

/// Switches the object that carries a control or a picture.
void SetShown(Ref<Component> component, bool shown);

/// One entry of a what's-new list.
class NewFeature : public Component {
public:
    Ref<ui::Text> Title;
    Ref<ui::Image> IconImage;
    Ref<ui::Text> Description;
};

} // namespace tobbin
