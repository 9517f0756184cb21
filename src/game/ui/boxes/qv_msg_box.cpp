/*
 * Shows posted messages one at a time. Show puts a message in the queue, and Update takes the next
 * one whenever m_CurrentMessage is empty. A button or key press goes to Answer, which runs the
 * message's callback and moves on to the next message. m_CurrentMessage thus marks the box as
 * busy, and it stays set while the callback runs.
 */
#include "game/ui/boxes/qv_msg_box.h"

#include "engine/core/input.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/qv_utility.h"
#include "game/foundation/text/text.h"
#include "game/ui/i_menu.h"

namespace tobbin {

// There are three outcomes. Without an instance the call is only logged and the callback does not
// run. With all parts present the message is queued. With a part missing the callback runs at
// once, inside this call, and any type but OK gets NO.
void QVMsgBox::Show(std::string_view title, std::string_view message, QVMsgBoxType type, QVMsgBoxHandler callback,
                    QVIconType icon) {
    if (!s_instance) {
        Log::Warning("QVMsgBox: Show() - _Instance is null!!!");
    } else if (s_instance->HasAllParts()) {
        s_instance->m_MessageBoxQueue.push_back(
            {ToUpper(title), std::string(message), type, std::move(callback), icon});
    } else if (callback) {
        // A question that the player never saw has not been agreed to.
        Log::Warning("QVMsgBox: Show() - Could not show message box so invoking function");
        callback(type == QVMsgBoxType::OK ? QVMsgBoxResponse::OK : QVMsgBoxResponse::NO);
    }
}

bool QVMsgBox::IsShowingDialog() {
    return s_instance && s_instance->m_CurrentMessage;
}

void QVMsgBox::ShowOkDialogFromExternalRequest(std::string_view message) {
    const std::vector<std::string> parts = Split(message, '#');
    // "Sale#Ends today" becomes a title and a text. A message without '#' posts nothing, and
    // whatever follows a second '#' is dropped.
    if (parts.size() >= 2) Show(parts[0], parts[1]);
}

void QVMsgBox::Start() {
    if (!HasAllParts()) return;
    using enum QVMsgBoxResponse;
    // ButtonAdvert and ButtonQuit are optional: HasAllParts does not ask for them, so the loop
    // tests each button before use.
    const std::pair<Ref<ui::Button>, QVMsgBoxResponse> answers[] = {
        {ButtonYes, YES}, {ButtonAdvert, YES}, {ButtonNo, NO}, {ButtonOk, OK}, {ButtonQuit, OK}};
    for (const auto& [button, answer] : answers) {
        if (button) button->onClick.Add(this, [this, answer = answer] { Answer(answer); });
    }
}

void QVMsgBox::Update() {
    if (!m_CurrentMessage) {
        ShowNext();
    } else if (Input::TakePress(Key::Escape) || Input::TakePress(Key::P)) {
        // A key press declines a YES_NO question and answers OK to the other types, which for
        // ADVERT is the same as ButtonQuit.
        Answer(m_CurrentMessage->MsgType == QVMsgBoxType::YES_NO ? QVMsgBoxResponse::NO : QVMsgBoxResponse::OK);
    }
}

bool QVMsgBox::HasAllParts() const {
    const auto has = [](const auto& part, std::string_view name) {
        if (!part) Log::Warning("QVMsgBox: {} is null", name);
        return static_cast<bool>(part);
    };
    // The chain stops at the first missing part, so the log names one part per check.
    return has(PanelParent, "PanelParent") && has(ScaleParent, "ScaleParent") && has(TitleLabel, "TitleLabel") &&
           has(MainTextLabel, "MainTextLabel") && has(ButtonYes, "ButtonYes") && has(ButtonNo, "ButtonNo") &&
           has(ButtonOk, "ButtonOk");
}

void QVMsgBox::ShowNext() {
    // Update calls this on each idle frame, so an empty queue also keeps the panel hidden.
    m_CurrentMessage.reset();
    if (m_MessageBoxQueue.empty()) {
        ShowIfPresent(PanelParent, false);
        return;
    }
    QVMsgBoxMessage message = std::move(m_MessageBoxQueue.front());
    m_MessageBoxQueue.pop_front();
    if (!HasAllParts()) return;

    constexpr float PopFromScale = 0.25f, PopSeconds = 0.3f;
    PanelParent->SetActive(true);
    TitleLabel->SetText(message.Title);
    MainTextLabel->SetText(message.Message);
    SetLayout(message.MsgType);
    SetIcon(message.Icon);
    ScaleParent->SetLocalScale(PopFromScale);
    QVUtility::TweenScaleEaseInOut(ScaleParent, PopSeconds, Vec3(1));
    // The message is moved last because the lines above still read it.
    m_CurrentMessage = std::move(message);
}

// RATE is a question with other words: it shows the yes and no buttons as "RATE US!" and "NO
// THANKS". ADVERT hides yes, no and OK, and leaves its own two buttons.
void QVMsgBox::SetLayout(QVMsgBoxType type) {
    const bool rating = type == QVMsgBoxType::RATE;
    const bool question = rating || type == QVMsgBoxType::YES_NO;
    const bool advert = type == QVMsgBoxType::ADVERT;
    SetShown(ButtonYes, question);
    SetShown(ButtonNo, question);
    SetShown(ButtonOk, !question && !advert);
    if (ButtonAdvert) SetShown(ButtonAdvert, advert);
    if (ButtonQuit) SetShown(ButtonQuit, advert);
    YesLabel->SetText(rating ? "RATE US!" : "YES");
    NoLabel->SetText(rating ? "NO THANKS" : "NO");
    constexpr float RatingNoScale = 0.85f; // Its longer answer is set smaller, in width and height only.
    NoLabel->Self().SetLocalScale(rating ? Vec3(RatingNoScale, RatingNoScale, 1) : Vec3(1));
}

void QVMsgBox::SetIcon(QVIconType icon) {
    ShowIfPresent(GemIcon, icon == QVIconType::GEM);
    ShowIfPresent(CoinIcon, icon == QVIconType::COIN);
    ShowIfPresent(RateIcon, icon == QVIconType::RATE);
    // A message posted without an icon still gets this one, as NONE is the default.
    ShowIfPresent(PellidorIcon, icon == QVIconType::NONE || icon == QVIconType::PELLIDORES);
}

void QVMsgBox::Answer(QVMsgBoxResponse response) {
    if (!m_CurrentMessage) return;
    GameAudioController::PlayMenuForward();
    // Taken out first, so that a callback that fails cannot be answered twice.
    if (const QVMsgBoxHandler callback = std::exchange(m_CurrentMessage->CallBack, {})) callback(response);
    // This comes after the callback, so a message that the callback posts can follow at once,
    // behind those already waiting.
    ShowNext();
}

} // namespace tobbin
