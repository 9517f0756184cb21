#pragma once

#include "game/progression/catalogue/item_type.h"
#include "game/progression/wallet.h"
#include "game/ui/i_menu.h"

#include <array>

namespace tobbin {

class AdvancedScrollView;
class BMXCharaceBikeManager;
class BMXCharacterAssetData;
class CharacterData;
class HoverboardData;

/// Where the player browses, buys and equips characters and boards. What it shows is only a pick until it is equipped.
class MenuCharacterSelect : public IMenu {
public:
    enum class currencyType { Coins, CharacterTokens, PremiumCurrency };

    /// A slot of the character list.
    struct CharacterSelectCharacterData {
        static bool isCharacterOwned(int id);
        static bool isBikeOwned(int id);
        void CharacterButtonOnPress() const;

        int CharacterId = 0;
        Ref<ui::Button> CharacterButton;
        Ref<Object> Padlock;
        int costumeCount = 1;
        std::vector<SpritePtr> CostumePictures;
    };

    /// A slot of the board list.
    struct CharacterSelectBikeData {
        void BikeButtonOnPress() const;

        int BikeId = 0;
        Ref<ui::Button> BikeButton;
        Ref<Object> Padlock;
    };

    /// The widgets of one row of the power-up panel.
    struct PowerupRow {
        Ref<ui::Text> PriceText;
        std::vector<Ref<ui::Image>> FullLevels, EmptyLevels;
    };

    /// A button that shows the character in one of its costumes.
    struct OutfitToggle {
        Ref<ui::Image> background, picture;
    };

    static inline Ref<MenuCharacterSelect> Instance;

    /// In canvas units. The character makes way for the open power-up panel by half of it.
    static constexpr float PowerPanelWidth = 264, StatsShift = PowerPanelWidth / 2;

    /// The list runs 16 down to 12, then 0 up to 11.
    static int ListPositionOf(int characterId);
    static int CharacterAt(int listPosition);

    // Coming and going.
    /// Starts on the characters tab, at the equipped character.
    void Show() override;
    void OnBackButtonPressed() override;
    void BackButtonOnClick();
    void CharactersOnClick();
    void BikesOnClick();
    void AwardsOnClick();
    void CoinButtonOnClick();
    void GemButtonOnClick();
    /// Opens or closes the power-up panel; the character steps aside for it.
    void ToggleStats();
    // Each puts that edge so far to the left of its anchor.
    static void SetRight(ui::RectTransform& rect, float amount);
    static void SetLeft(ui::RectTransform& rect, float amount);
    void UpdateCoinsAndGems();

    // Between runs, the lower bar has a run button and there is no way back.
    void ShowInbetweenRunLower();
    void HideInbetweenRunLower();
    void RunFromCharSelect();

    // The model on show.
    void MakeCharacter(int id, int costume);
    /// Showing the shown board again equips it, if it is owned.
    void MakeBike(int id, int costume);
    void ChangeAnimation(std::string_view clip);
    static void MoveToLayer(Object& root, int layer) { root.SetLayerRecursively(layer); }
    void ScrollLeftOnClick();
    void ScrollRightOnClick();
    void Outfits1_OnToggle() { ShowCostume(0); }
    void Outfits2_OnToggle() { ShowCostume(1); }

    // Buying and equipping.
    /// Writes the name, the price or state, and the icons of a character or a board.
    void SetEquipText(int id, int costume, bool fromCharacter);
    void EquipButtonPress() { EquipOnPress(false); }
    /// A double press never buys.
    void EquipOnPress(bool fromDoubleClick);
    /// Tells the player when coins or tokens fall short.
    static bool CanAfford(currencyType currency, float price);
    static bool CanAfford(Currency currency, int price);
    /// The same, with its own words for too few tokens when the character is already owned.
    static bool CanAffordCostume(CharacterData& character, int costume);
    static bool CanAffordNoPopups(bool coinNotGem, float price);
    /// Refreshes `isCharacterAffordable`.
    void CanAffordAnyCharacter();
    void CloseCantAffordPopUp() { cantAffordPopUp->SetActive(false); }
    void NoCoinsOnClick();
    /// Pays the sign-in gift, once in a profile's life.
    void FacebookLogin();

    // The power-up panel.
    /// Hands the panel's widgets to that character's rows, and takes them from all others.
    void SetUpUpgrades(int id);
    void PurchaseUpgrade(ItemType itemType);
    void PowerUpsMagnetBuyButtonOnClick();
    void PowerUpsDJBuyButtonOnClick() { PurchaseUpgrade(ItemType::Double_Jump); }
    void PowerUpsDoublerBuyButtonOnClick() { PurchaseUpgrade(ItemType::Score_Doubler); }
    void PowerUpsBoardBuyButtonOnClick() { PurchaseUpgrade(ItemType::Glider); }

    bool isCharacterAffordable = false;
    bool bikesSelected = false;
    bool statsShowing = false;
    bool changingMultiplier = false;
    // What is on show.
    int prevCharSelected = -1, prevCharacterCostumeSelected = -1;
    int prevBikeSelected = -1, prevBikeCostumeSelected = -1;
    int prevGliderSelected = -1, prevGliderCostumeSelected = -1;
    Ref<Object> bikeOrCharacter;

    Ref<BMXCharaceBikeManager> CharacterBikeManager;
    std::vector<CharacterSelectCharacterData> CharacterDataArray; ///< By id.
    std::vector<CharacterSelectBikeData> BikeDataArray;           ///< By id.
    std::vector<Ref<Object>> CharacterTicks, HoverboardTicks;     ///< By id.
    Ref<AdvancedScrollView> CharacterScroll, BikeScroll;
    Ref<ui::Button> ScrollLeft, ScrollRight, ScrollLeftHoverboard, ScrollRightHoverboard;
    Ref<Object> CharactersBackground, HoverboardObject; ///< The two tabs' pages.
    Ref<Object> CharacterStage, BoardStage;             ///< Where on them the model stands.
    Ref<Object> Outfits;
    std::array<OutfitToggle, 2> OutfitToggles;

    Ref<ui::Button> BackButton, Coins, Gems, Characters, Bikes, Awards, showStats;
    Ref<ui::Button> EquipButton, EquipButtonHoverboard;
    Ref<ui::Text> CoinsText, GemsText, CurMultiplier, HighScoreText;
    Ref<ui::Text> SelectedName, EquipText, MultiplierText, HoverboardName, EquipTextHoverboard;
    Ref<ui::Image> CoinIcon, KeyCurrencyIcon, PremiumCurrencyIcon, HBCoinIcon, HBGemIcon;
    Ref<Object> EquippedTick, HoverboardEquippedTick, cantAffordPopUp;
    SpritePtr equipSprite, nothingToDoSprite; ///< The equip buttons' two looks.
    Ref<Animator> MultiplierScoreDropdown;    ///< Plays "MultiplierIncrease".

    Ref<ui::RectTransform> characterRT;
    Ref<Object> powerPanel;
    std::array<PowerupRow, 5> PowerupRows;

    Ref<Object> LowerButtons, InbetweenRunLowerButtons;
    Ref<ui::Image> CharactersTab, BikesTab;
    SpritePtr idleTabSprite, activeTabSprite;

protected:
    void OnCreate() override { Instance = this; }
    void Start() override;
    void Update() override;

private:
    void RecallEquipped();
    void RefreshLabels();
    void RefreshSlots();
    void ShowTab(bool boards);
    void RefreshArrows();
    void FollowLists();
    void StepList(int by);
    void ShowCostume(int costume);
    void RefreshOutfitToggles();
    void ShowModel(Ref<BMXCharacterAssetData> entry, Object& stage);
    void DestroyModel();

    void SetCharacterEquipText(CharacterData& character, int costume);
    void RefreshEquipLook(); ///< Of the character on show.
    void SetBoardEquipText(HoverboardData& board);
    void SetEquipLook(ui::Button& button, bool invitesPress) const;
    void EquipBoard(bool mayBuy);
    void EquipCharacter(bool mayBuy);
    bool BuyCharacter(CharacterData& character, int costume);
    Routine MultiplierChange(int bonus);

    int m_pendingBonus = 0; ///< Already in the multiplier, but not shown until its animation has played.
};

} // namespace tobbin
