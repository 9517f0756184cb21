#pragma once

#include "engine/prelude.h"

#include <string_view>
#include <vector>

// What the built-in provider puts on screen. Content registers a template for each, with the view on its root.
namespace tobbin {

/// Where the templates are registered.
struct AdvertViewPaths {
    static constexpr std::string_view Banner = "Adverts/Banner";
    static constexpr std::string_view Interstitial = "Adverts/Interstitial";
    static constexpr std::string_view Rewarded = "Adverts/Rewarded";
};

/// Shows one of the game's tips at a time, and goes on to the next every few seconds.
class TipCarousel : public Component {
public:
    struct Tip {
        SpritePtr icon;
        std::string_view title;
        std::string_view text;
    };

    std::vector<Tip> tips;
    float secondsPerTip = 8;
    Ref<ui::Image> icon;
    Ref<ui::Text> title, text;

protected:
    void OnEnable() override { ShowNext(); }
    void Update() override;

private:
    void ShowNext();

    static inline std::size_t s_next = 0; ///< Shared, so that each advert goes on where the last left off.
    float m_secondsShown = 0;
};

/// The strip that the banner advert is drawn on.
class BannerView : public Component {
public:
    float HeightInPixels() const;

    Ref<ui::RectTransform> strip;
};

/// Holds the whole game still while it shows. Its button, or the back key, closes it at any time.
class FullScreenAdView : public Component {
public:
    void Close();

    /// How long it must be watched for a reward; 0 for an advert that pays none.
    float rewardSeconds = 0;
    Event<bool> onClosed; ///< With whether the reward was earned.

    // Only an advert that pays has these.
    Ref<ui::Image> progress;
    Ref<ui::Text> secondsLeft;
    Ref<Object> whileWatching, onceEarned;

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool IsRewardEarned() const { return rewardSeconds > 0 && m_secondsShown >= rewardSeconds; }
    void ShowProgress();

    float m_secondsShown = 0;
};

} // namespace tobbin
