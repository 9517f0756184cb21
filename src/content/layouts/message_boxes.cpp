/*
 * Builds the two message boxes, each with its component on the canvas itself and its visible parts
 * in a hidden panel below, so the component's object stays active while the box is closed. The
 * layouts only fill in the components' fields; nothing is bound to a click here. Both keep all
 * their possible answers in one row, which centres those that are active.
 */
#include "content/layouts/message_boxes.h"

#include "content/layouts/kit/widgets.h"
#include "game/ui/boxes/message_box.h"
#include "game/ui/boxes/qv_msg_box.h"

namespace tobbin::content {
namespace {

constexpr Vec2 AnswerSize{220, 92};

Widget AddAnswerRow(Widget card) {
    // The width holds two answers at a time: 220 + 20 + 220 = 460 of 480. Its top is 34 + 92 = 126
    // above the card's bottom, which the texts' bottom margins of 140 and 138 clear.
    return AddRow(card, "Answers", {480, AnswerSize.y}, 20).At(Anchor::Bottom, 0, 34);
}

void BuildPlainBox() {
    const Widget canvas = Object::Create("Message box").Add<ui::Canvas>(PlainBoxOrder);
    auto& box = canvas.Add<MessageBox>();
    const Popup popup = AddPopup(canvas, "Panel", "", PlainBoxSize, Tone::Blue);
    box.Panel = popup.panel;
    box.Title = popup.title;
    box.Description = AddLabel(popup.card, "Description", "", font::Body.Sized(33)).Fill(36, 62, 36, 140);
    box.CloseBttn = AddCloseButton(popup.card, "CloseBttn");

    const Widget answers = AddAnswerRow(popup.card);
    const Widget no = AddButton(answers, "NoBttn", "NO", Tone::Red, AnswerSize);
    const Widget yes = AddButton(answers, "YesBttn", "YES", Tone::Green, AnswerSize);
    // Both fields refer to the same button; each takes the Ref that its own type asks for.
    box.NoBttn = no;
    box.Bttn_No = no;
    box.YesBttn = yes;
    box.Bttn_Yes = yes;
    box.OkayBttn = AddButton(answers, "OkayBttn", "OK", Tone::Green, AnswerSize);
    box.Spinner = AddSpinner(answers, "Spinner");
}

void BuildQueuedBox() {
    const Widget canvas = Object::Create("Queued message box").Add<ui::Canvas>(QueuedBoxOrder);
    auto& box = canvas.Add<QVMsgBox>();
    const Widget panel = AddGroup(canvas, "Panel").Hidden();
    AddDimmer(panel);
    // Only the card keeps clear of the banner; the dimmer covers the whole panel. Scaling the card
    // leaves the dimmer as it is.
    const Widget card = AddCard(AddSafeArea(panel), "Card", {560, 520});
    box.PanelParent = panel;
    box.ScaleParent = card;

    AddRays(card, 280).At(0, 135);
    box.TitleLabel = AddRibbon(card, "", Tone::Purple, 450).Caption();
    // These icons share one spot over the rays, so showing more than one makes them overlap.
    const auto addIcon = [&](std::string_view icon) { return AddIcon(card, icon, 130).At(0, 135); };
    box.GemIcon = addIcon("gem");
    box.CoinIcon = addIcon("coins");
    box.RateIcon = addIcon("star");
    box.PellidorIcon = addIcon("mascot");
    // The icons end 190 below the card's top (260 - 135 + 65), so a top margin of 200 leaves 10
    // between.
    box.MainTextLabel = AddLabel(card, "MainTextLabel", "", font::Body.Sized(31)).Fill(34, 200, 34, 138);

    const Widget answers = AddAnswerRow(card);
    const Widget no = AddButton(answers, "ButtonNo", "NO", Tone::Red, AnswerSize);
    const Widget yes = AddButton(answers, "ButtonYes", "YES", Tone::Green, AnswerSize);
    box.ButtonNo = no;
    box.NoLabel = no.Caption();
    box.ButtonYes = yes;
    box.YesLabel = yes.Caption();
    box.ButtonOk = AddButton(answers, "ButtonOk", "OK", Tone::Green, AnswerSize);
    box.ButtonQuit = AddButton(answers, "ButtonQuit", "CLOSE", Tone::Red, AnswerSize);
    box.ButtonAdvert = AddPriceButton(answers, "ButtonAdvert", "video", "WATCH", Tone::Green, AnswerSize);
}

} // namespace

void BuildMessageBoxes() {
    BuildPlainBox();
    BuildQueuedBox();
}

} // namespace tobbin::content
