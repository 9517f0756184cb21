#pragma once

#include "engine/prelude.h"
#include "game/online/feeds/qv_house_ad.h"
#include "game/ui/i_menu.h"

#include <string>
#include <vector>

namespace tobbin::Brisvane {

/// One game's tile on the more-games page.
class BrisvaneMoreGamesRenderer : public Component {
public:
    void SetAdvert(QVHouseAdPtr newAdvert);
    void Click() const;

    /// Without a picture the tile keeps the look it came with.
    void ShowAdvert();

    Ref<ui::Image> picture;
    Ref<ui::Text> caption;
    std::string slotName;
    QVHouseAdPtr advert;

protected:
    void OnEnable() override { ShowAdvert(); }
    void Start() override;
};

/// The page that lists the publisher's other games from a cached JSON feed, with a gift of coins that pays once.
/// The component stays on an object that is always active.
class BrisvaneMoreGamesManager : public IMenu {
public:
    /// Also refreshes the feed, until that has succeeded once.
    void Show() override;

    void LoadFromCache();

    /// Loads the cache, then downloads the feed if that is forced.
    void GetMoreGames(bool force);

    /// Tries once a second until a download succeeds.
    Routine PeriodicallyTryGettingJSON();

    /// Replaces the tiles with those of the feed text in hand, leaving this game out.
    void SetUp();

    void BackButtonOnClick();
    void FreeCoinsClicked();
    void UpArrowClick() { ScrollDownBy(-ArrowStep); }
    void DownArrowClick() { ScrollDownBy(ArrowStep); }

    TemplatePtr houseAdTemplate;
    TemplatePtr houseAdTemplateNew; ///< For the first game.
    Ref<Object> adParent;
    Ref<Object> emptyNotice; ///< Shown while there are no games.
    Ref<Object> arrows;      ///< Shown while there are some.
    Ref<ui::ScrollView> scroll;
    Ref<ui::Button> Back, FreeCoins;
    int AmountOfFreeCoins = 0;

    std::vector<QVHouseAdPtr> adverts;
    bool downloadedJson = false;
    Event<const std::string&> advertImageDownloaded; ///< With the slot id.

protected:
    void OnCreate() override;
    void Start() override;
    virtual void AdvertImageDownloaded(const std::string& slotId) { advertImageDownloaded(slotId); }

private:
    static constexpr float ArrowStep = 0.1f; ///< Of the whole way.

    void StartDownload();
    Routine DownloadFromServer();
    Routine DownloadJSON(std::string address);
    Routine FetchPictures();
    Routine DownloadImageForAdvert(QVHouseAdPtr advert);
    void ScrollDownBy(float fraction);

    std::string adString; ///< The feed text read last.
    std::vector<Ref<BrisvaneMoreGamesRenderer>> m_tiles;
    RoutineHandle m_feedDownload;
    RoutineHandle m_pictureDownload;
};

} // namespace tobbin::Brisvane
