#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tobbin {

/// Counts the app's openings and remembers whether it has been rated.
class QVRatingsManager {
public:
    /// Its first use in a process counts one opening.
    static QVRatingsManager& Manager();

    virtual ~QVRatingsManager() = default;

    /// No variant has a version to give, which keeps the once-a-version popup from opening by itself.
    virtual std::optional<std::string> GetVersion() const { return std::nullopt; }
    virtual void OpenEmail(std::string_view /*sendTo*/, std::string_view /*subject*/, std::string_view /*contents*/) {}
    virtual void OnStart();
    virtual void AskToRate();

    bool HasRated() const;
    int TimesInitialized() const { return m_TimesInitialized; }

private:
    int m_TimesInitialized = 0;
};

/// Also opens the store's rating page.
class QVRatingsManagerAndroid : public QVRatingsManager {
public:
    void AskToRate() override;
};

/// Only says in the log that it asked.
class QVRatingsManagerEditor : public QVRatingsManager {
public:
    void AskToRate() override;
};

/// The rating question as a message box. Only a player who enjoys the game is asked.
class QVRateMe {
public:
    using RateMePopupClosed = std::function<void()>;

    static void ShowRateMePopup(const RateMePopupClosed& = {}) {}
    static void UserIsNotEnjoying(const RateMePopupClosed& = {}) {}

    /// `popupDel` runs once the box is queued, not once it is answered.
    static void UserIsEnjoying(const RateMePopupClosed& popupDel = {});
};

struct RatingsTextValues {
    static constexpr std::string_view RateThisApp = "Rate This App";
    static constexpr std::string_view AreYouEnjoyingThisApp = "Are you enjoying Pellidor Run?";
    static constexpr std::string_view WouldYouLikeToRateThisApp = "Would You Like To Rate Pellidor Run?";
};

} // namespace tobbin
