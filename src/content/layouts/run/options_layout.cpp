/*
 * Builds the settings popup and hands its widgets to the MenuOptions component, which is returned
 * so that the caller can go on working with it. Three switch rows come first, then a row of links
 * taken from the configuration, the advert choices button and a version label. The rows are
 * children of one column layout, so the order of the Add calls is the order on the card. A hidden
 * frame counter hangs outside the card.
 */
#include "content/layouts/run/run_layouts.h"

#include "content/layouts/kit/widgets.h"
#include "game/ui/run/menu_options.h"
#include "game/ui/widgets/live_widgets.h"
#include "platform/configuration.h"

namespace tobbin::content {
namespace {

constexpr float RowWidth = 480;

// The parts of a row that change after building. The caption inside the button doubles as the
// state text, so it is kept beside the button.
struct Switch {
    Widget button, picture, state;
};

Switch AddSwitch(Widget column, std::string name, std::string_view icon, std::string title, Tone tone) {
    // The title is read here for the well and moved into the label below, so the well has to be
    // made first. Across the 480 of a row, the tile ends at 12 + 80 = 92, the label runs from 108
    // to 318, and the button starts at 480 - 12 - 140 = 328.
    const Widget row = AddWell(column, title, {RowWidth, 104});
    const Widget picture = AddIconTile(row, icon, tone, 80).At(Anchor::Left, 12, 0).Icon();
    AddLabel(row, "Title", std::move(title), font::Heading.Left(), 210).At(Anchor::Left, 108, 0);
    const Widget button = AddButton(row, std::move(name), "ON", Tone::Blue, {140, 84}).At(Anchor::Right, -12, 0);
    return {button, picture, button.Caption()};
}

/// A link is offered only when it has somewhere to go.
Widget AddLink(Widget row, std::string name, std::string caption, const std::string& address) {
    const Widget link = AddButton(row, std::move(name), std::move(caption), Tone::Night, {152, 80});
    link->SetActive(!address.empty());
    return link;
}

void AddSwitches(Widget column, MenuOptions& options) {
    const Switch music = AddSwitch(column, "MusicToggle", "music", "Music", Tone::Pink);
    options.MusicToggle = music.button;
    options.music = music.picture;
    options.MusicDescription = music.state;
    options.musicNonMuted = IconSprite("music");
    options.musicMuted = IconSprite("music_off");

    const Switch sound = AddSwitch(column, "SoundToggle", "sound", "Sounds", Tone::Teal);
    options.SoundToggle = sound.button;
    options.sound = sound.picture;
    options.SoundDescription = sound.state;
    options.soundNonMuted = IconSprite("sound");
    options.soundMuted = IconSprite("sound_off");

    const Switch frameRate = AddSwitch(column, "FPSToggle", "gauge", "Frame rate", Tone::Orange);
    options.FPSToggle = frameRate.button;
    options.fps = frameRate.picture;
    options.FPSDescription = frameRate.state;
    options.fpsMuted = IconSprite("gauge");
    options.fpsNonMuted = IconSprite("gauge_off");
}

} // namespace

MenuOptions& BuildOptionsScreen(Object& canvas) {
    auto& options = AddScreen<MenuOptions>(canvas, "Options");
    options.showBanner = true;
    const Popup popup = AddPopup(options, "SETTINGS", {540, 500}, Tone::Blue);

    // The card grows with the rows that are on offer.
    auto& column = popup.card.Add<ui::StackLayout>(ui::StackLayout::Direction::Column, 12.0f);
    // The column takes its height from its rows. Its width adds up by itself: 480 for a row and 30
    // on either side make the popup's 540.
    column.fitsContent = true;
    column.padding = {30, 66, 30, 26};
    const Widget close = AddCloseButton(popup.card, "CloseButton");
    options.CloseButton = close;
    // The close button and the ribbon are children of the card like the rows. Without this mark
    // the layout would stack them as two more rows.
    for (const Widget trim : {close, popup.card.Part("Ribbon")}) trim.Add<ui::LayoutElement>().ignored = true;
    AddSwitches(popup.card, options);

    const Configuration& config = Config();
    const Widget links = AddRow(popup.card, "Links", {RowWidth, 80});
    // The whole row goes when none of the three addresses is set. With just termsUrl set, the row
    // stays and AddLink switches PRIVACY and CONTACT off.
    links->SetActive(!config.privacyUrl.empty() || !config.termsUrl.empty() || !config.supportEmail.empty());
    options.PrivacyPolicyUI = AddLink(links, "PrivacyPolicyUI", "PRIVACY", config.privacyUrl);
    options.TosUI = AddLink(links, "TosUI", "TERMS", config.termsUrl);
    AddLink(links, "Contact", "CONTACT", config.supportEmail).OnClick(options, &MenuOptions::ContactOnClick);
    options.ConsentUI = AddButton(popup.card, "ConsentUI", "ADVERT CHOICES", Tone::Night, {RowWidth, 80});
    options.VersionNumberText = AddLabel(popup.card, "VersionNumberText", "", font::Note);

    const Widget counter = AddLabel(AddSafeArea(options), "FPS", "", font::Tag, 160).At(Anchor::Bottom).Hidden();
    counter.Add<FrameRateLabel>();
    options.FPS = counter;
    return options;
}

} // namespace tobbin::content
