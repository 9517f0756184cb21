#pragma once

#include "game/ui/legacy/gui_controls.h"

#include <memory>
#include <vector>

// The textures, styles and controls of each screen that can be drawn with the immediate-mode GUI. They have no
// behaviour: whoever draws the screen fills them in.
namespace tobbin {

using GUIButtonPtr = std::unique_ptr<GUIButtonControl>;
using GUILabelPtr = std::unique_ptr<GUILabelControl>;
using GUIScrollViewPtr = std::unique_ptr<GUIScrollViewControl>;
using GUITexturePtr = std::unique_ptr<GUITextureControl>;

/// The statistics and the list of achievements.
struct MossaRunAchievementScreen {
    GUITexturePtr TextureControlTitle;
    GUILabelPtr LabelMultiplier, LabelCoins, LabelBestScore, LabelMostCoins, LabelFarthestDistance, LabelTotalCoins,
        LabelTotalDistance;
    GuiStyle StyleAchievementTitleText, StyleAchievementDescriptionText, StyleAchievementStatText;
    SmartTexture2D TextureAchievementOff, TextureAchievementOn, TextureTitle, TextureMultiplier, TextureCoins,
        TextureBestScore, TextureMostCoins, TextureFarthestDistance, TextureTotalCoins, TextureTotalDistance,
        TextureDivider;
    GUIScrollViewPtr RectAchievements;
    std::vector<GUITexturePtr> AchievementIcons;
    GUIButtonPtr GameCenter;
};

/// The look of the buttons that the screens share.
struct MossaRunGUIButtonStyles {
    GuiStyle FreeCoins, FacebookIcon, Facebook250Icon, TwitterIcon, Twitter250Icon, GameCenterIcon;
    GuiStyle RunAgain, UnlockCostume, Store, Home, Play, MoreCoins, Settings, Achievements, MoreCoinsBack, MoreGames;
    GuiStyle AndroidOne, AndroidTwo, IOSOne, IOSTwo;
    GuiStyle StyleStoreAndroid, StylePlayAgainAndroid, StyleUnlockCostumeAndroid;
};

/// The list of ways to get more coins.
struct MossaRunGUIMoreCoins {
    GuiStyle StyleCoinAmountText, StyleCoinAmountShadowText;
    TexturePtr FacebookLike, FacebookIcon;
    GUIScrollViewPtr MahPhatScrollView;
    GUIButtonPtr ButtonFacebookLike, ButtonTwitterLike;
};

/// A run's result, over a picker of costumes.
struct MossaRunGameOverGUI {
    TexturePtr TexturePanel, TextureScore, TextureDistance, TextureCoins, TextureMultiplier, TextureStoreCount,
        TextureHighScoreStar, TextureHighScoreText;
    GuiStyle StyleDeathReasonText, StyleScoreText, StyleStatsText, StyleStoreCounterText;
    GUILabelPtr LabelDeathReason, LabelScoreText, LabelDistanceText, LabelCoinsText, LabelMultiplierText,
        LabelStoreCount;
    GUITexturePtr ControlBackPanel, ControlScoreTitle, ControlStoreCount;
    GUIButtonPtr ButtonStore;
    Rect RectHighScoreStar, RectHighScoreText;
    GUIButtonPtr ControlTwitterNormal, ControlFacebookNormal, ControlTwitterCoins, ControlFacebookCoins;

    TexturePtr TextureLeftArrow, TextureRightArrow, TextureCharacterDot, TextureCharacterDotSelect, TexturePadlock;
    GUITexturePtr ControlTexLeft, ControlTexRight, ControlPadlock;
    std::vector<GUITexturePtr> SelectionDots;
    GUIButtonPtr ControlRunAgainButton, ControlUnlockCostumeButton;
};

/// The counters and boost buttons of a run.
struct MossaRunHUDTextures {
    TexturePtr HUDCoinBack, HUDMultiplierTexture, HUDMultiplierFill, HUDMultiplierGlow, HUDScoreTexture;
    SmartTexture2D stChavsBashed, stChavsBashedBack, stDoubleJumpBack, stResurrectionBack;
    GuiStyle ButtonBoost, ButtonSuperBoost, ButtonSuperResurrection;
    Rect RectBoost, RectSuperBoost, RectSuperResurrection;
    TexturePtr ScorePanelBack, CoinPanelBack;
    SmartTexture2D s_TexScorePanelBack, s_TexCoinPanelBack;
};

/// The figures of a paused run.
struct MossaRunPauseScreen {
    GUITexturePtr ControlBackPanel, ControlScoreTitle;
    GUILabelPtr LabelScoreText, LabelDistanceText, LabelCoinsText, LabelMultiplierText;
};

/// A picture of each thing that the store sells.
struct MossaRunStoreIcons {
    TexturePtr SlowTimeIcon, SprintIcon, InvincibleIcon, CoinMultiplierIcon, MagnetIcon, TripleValueIcon,
        DoubleJumpIcon;
    TexturePtr ResurrectionIcon, OrangeResurrectionIcon, BoostIcon, DoubleBoostIcon;
    TexturePtr PermaDoubleJump, PermaBoost, PermaSuperBoost;
    TexturePtr MossaSkinNormal, MossaSkinZombie, MossaSkinBanana, MossaSkinHippy, MossaSkinWonder, MossaSkinDino,
        MossaSkinPenguin, MossaSkinTobbin, MossaSkinGirl, MossaSkinNinja;
};

/// The store's title, gauges and buttons.
struct MossaRunStoreTextures {
    SmartTexture2D StoreTitleTexture;
    std::vector<TexturePtr> UpgradeLevelTextures;
    SmartTexture2D UpgradeTextButtonTexture, UpgradeMoneyIconTexture, FullyUpgradedTexture, BuyTextButtonTexture,
        QuantityTexture, StoreEquippedTexture, StoreEquipTexture;
    bool Constructed = false;
};

/// The prompts and arrows of the tutorial.
struct MossaRunTutorialScreen {
    GUITexturePtr ControlChavBashTexture, ControlJumpTexture, ControlSlideTexture, ControlCornerTexture,
        ControlTiltTexture, ControlMultiplierTexture;
    TexturePtr ChavBashTex, JumpTex, SlideTex, CornerTex, TiltTex, MultiplierTex;
    float TutorialAlpha = 1;
    GUITexturePtr ControlUpArrow, ControlDownArrow, ControlLeftArrow, ControlRightArrow;
    TexturePtr TexUpArrow, TexDownArrow, TexLeftArrow, TexRightArrow;
};

} // namespace tobbin
