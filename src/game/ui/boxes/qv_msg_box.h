#pragma once

#include "engine/prelude.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace tobbin {

enum class QVMsgBoxType { YES_NO, OK, ADVERT, RATE };
enum class QVIconType { NONE, GEM, COIN, RATE, PELLIDORES };
enum class QVMsgBoxResponse { YES, NO, OK };
using QVMsgBoxHandler = std::function<void(QVMsgBoxResponse)>;

/// The queued message box: it shows the messages posted to it one after another, and hands each answer to the
/// message's callback.
class QVMsgBox : public Component {
public:
    /// Posts a message. Nothing shows before the box's next frame.
    static void Show(std::string_view title, std::string_view message, QVMsgBoxType type = QVMsgBoxType::OK,
                     QVMsgBoxHandler callback = {}, QVIconType icon = QVIconType::NONE);

    /// Whether a message is on screen; one that only waits in the queue does not count.
    static bool IsShowingDialog();

    /// Posts "title#text" as a notice.
    void ShowOkDialogFromExternalRequest(std::string_view message);

    Ref<Object> PanelParent;
    Ref<Object> ScaleParent; ///< The part that pops in.
    Ref<ui::Text> TitleLabel, MainTextLabel, YesLabel, NoLabel;
    Ref<ui::Button> ButtonYes, ButtonNo, ButtonOk, ButtonAdvert, ButtonQuit;
    Ref<Object> GemIcon, CoinIcon, PellidorIcon, RateIcon;

protected:
    void OnCreate() override { s_instance = this; }
    void Start() override;
    void Update() override;

private:
    struct QVMsgBoxMessage {
        std::string Title;
        std::string Message;
        QVMsgBoxType MsgType;
        QVMsgBoxHandler CallBack;
        QVIconType Icon;
    };

    bool HasAllParts() const;
    void ShowNext();
    void SetLayout(QVMsgBoxType type);
    void SetIcon(QVIconType icon);
    void Answer(QVMsgBoxResponse response);

    static inline Ref<QVMsgBox> s_instance;
    std::deque<QVMsgBoxMessage> m_MessageBoxQueue;
    std::optional<QVMsgBoxMessage> m_CurrentMessage;
};

} // namespace tobbin
