/*
 * Checks the two kinds of dialog: QVMsgBox, which queues its questions and answers through a
 * callback, and MessageBox, a single box whose content is replaced by the next call. The fixture
 * collects the answers in order, so a test can compare the whole sequence at the end. Frames have
 * to run between asking and tapping, since a queued box does not appear at once.
 */
#include "game/ui/menu_test.h"

#include "engine/scene/scenes.h"
#include "game/ui/boxes/message_box.h"
#include "game/ui/boxes/qv_msg_box.h"

#include <gmock/gmock.h>

namespace tobbin {
namespace {

using testing::ElementsAre;
using enum QVMsgBoxResponse;

class MessageBoxes : public MenuTest {
protected:
    void Ask(std::string_view title, QVMsgBoxType type) {
        QVMsgBox::Show(title, "Text", type, [this](QVMsgBoxResponse answer) { answers.push_back(answer); });
    }

    std::vector<QVMsgBoxResponse> answers;
};

TEST_F(MessageBoxes, TheQueuedBoxAsksInOrderAndKeepsEscapeToItself) {
    Boot();
    Ask("first", QVMsgBoxType::YES_NO);
    Ask("second", QVMsgBoxType::RATE);
    Ask("third", QVMsgBoxType::ADVERT);
    Ask("fourth", QVMsgBoxType::OK);
    // Asking only queues: nothing is up until frames have run.
    EXPECT_FALSE(QVMsgBox::IsShowingDialog());
    const auto noLabelScale = [] {
        return playtest::ControlsCalled("ButtonNo").at(0)->FindDescendant("Caption")->LocalScale();
    };
    Play("wait 0.5\nexpect text FIRST");
    EXPECT_EQ(noLabelScale(), Vec3(1));
    Play("key Escape\nwait 0.5\nexpect text \"RATE US!\"");
    EXPECT_EQ(noLabelScale(), Vec3(0.85f, 0.85f, 1));
    Play("key Escape");
    Play("wait 0.5\ntap ButtonAdvert\nwait 0.5\nkey Escape\nframes 2");
    // One answer for each box in the order asked: Escape gives NO to YES_NO but OK to RATE, the
    // advert button gives YES, and Escape gives OK to the plain notice.
    EXPECT_THAT(answers, ElementsAre(NO, OK, YES, OK));
    EXPECT_FALSE(QVMsgBox::IsShowingDialog());
    EXPECT_FALSE(MessageBox::IsShowing());
}

TEST_F(MessageBoxes, AQuestionThatCannotBeShownIsRefused) {
    Boot();
    // Without its title label the box cannot be shown. The callback must then run inside Show, as
    // no frame passes before the check, with NO for a question and OK for a notice.
    FindComponent<QVMsgBox>()->TitleLabel = nullptr;
    Ask("question", QVMsgBoxType::YES_NO);
    Ask("notice", QVMsgBoxType::OK);
    EXPECT_THAT(answers, ElementsAre(NO, OK));
}

TEST_F(MessageBoxes, ThePlainBoxDropsAReplacedQuestionAndClosesWhenTheRunStarts) {
    Boot();
    MessageBox& box = *MessageBox::instance;
    box.ShowMessageBox("Title", "Question", MessageBox::MsgBoxType::YesNo);
    // This listener belongs to the first question. The notice replaces that question, so the Yes
    // of a later one must not reach it.
    box.Bttn_Yes->onClick.Add(&box, [this] { answers.push_back(YES); });
    box.ShowMessageBox("Title", "Notice");
    Play("wait 0.5\nexpect no control YesBttn\ntap OkayBttn");
    box.ShowMessageBox("Title", "Another question", MessageBox::MsgBoxType::YesNo);
    Play("wait 0.5\ntap YesBttn");
    EXPECT_TRUE(answers.empty());

    Menus().PlayGame();
    EXPECT_TRUE(StepUntil([] { return !MessageBox::IsShowing(); }, 2));
}

TEST_F(MessageBoxes, ThePlainBoxStaysUpOverAPausedRun) {
    Boot();
    Play("tap TapToPlay\nautopilot on\nuntil control PauseButton\ntap PauseButton\nwait 0.5\ntap ShopButton\nwait 0.5");
    MessageBox::instance->ShowMessageBox("Title", "Notice");
    // The box must last a second over the shop opened from the pause, and still take the tap.
    Play("wait 1\ntap OkayBttn");
}

} // namespace
} // namespace tobbin
