#pragma once

#include "engine/prelude.h"
#include "game/foundation/profile/stored.h"
#include "game/ui/i_menu.h"

#include <optional>
#include <string_view>

namespace tobbin {

/// Decides, from the player's age, region and answer, whether adverts may be personalised, and then has them created.
/// Its form shows beside the screen stack. The component stays on an object that is always active.
class QVConsentForm : public IMenu {
public:
    /// Younger players are never asked, and never get personalised adverts.
    static constexpr int AgeOfConsent = 13;

    static inline bool downloadedEEALocation = false;
    static inline bool isInEEAOrUnknown = false;

    static inline StoredFlag hasPickedConsent{"hasPickedConsent"}; ///< By the player or by the rules.
    static inline StoredFlag hasPickedConsentManually{"hasPickedConsentManually"};
    static inline StoredFlag personalisedAdsAllowed{"personalisedAdsAllowed"};

    /// Whether the form is on screen. The revive countdown holds while it is.
    static bool IsShowing();

    /// Stores the choice and passes it to the second advert network at every decision; analytics hears each new
    /// value once.
    void SetPersonalisedAdsStatus(bool areAllowed);

    /// Only for a player in the region who has not answered yet.
    void ShowConsentForm();
    void YesOnClick() { Answer(true); }
    void NoOnClick() { Answer(false); }

    /// Leaves the banner as it is.
    void Show() override;

    Ref<ui::Button> YesButton, YesButton2, NoButton;

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    static void ReadLocation(std::string_view json);

    Routine PeriodicallyTryGettingEEALocation();
    Routine CheckIsInEEAOrUnknown();
    void Decide();
    void Answer(bool areAllowed);

    static inline Ref<QVConsentForm> s_form;

    std::optional<bool> m_reportedStatus; ///< What analytics last heard.
};

} // namespace tobbin
