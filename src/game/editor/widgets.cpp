/*
 * Wraps ImGui's calls as the fields, lists, labels and buttons that the editor draws anew each
 * frame. A number field keeps both a text and a value: drawing edits the text, and once the field
 * loses the keyboard the text becomes the value, stays shown, or is refused with a message. The
 * vector widget joins three such fields and reports their changes through a callback. Helpers that
 * ask about ImGui's last item must directly follow the control they mean.
 */
#include "game/editor/widgets.h"

#include "engine/core/input.h"
#include "engine/gui/gui.h"
#include "game/foundation/text/text.h"

#include <fmt/core.h>
#include <imgui.h>

#include <charconv>
#include <utility>

namespace tobbin {

namespace {

/// Whether the text is written as a number, even one that no field takes: "nan", "inf", "1e999".
bool IsWrittenAsNumber(std::string_view text) {
    // std::from_chars takes no leading plus, so one is dropped first. An out-of-range result still
    // counts, so "1e999" passes, while "12abc" fails because the parse stops before the end.
    text = Trim(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error != std::errc::invalid_argument && stop == text.data() + text.size();
}

constexpr float NumberWidth = 54;
constexpr float MaxListWidth = 210;

/// Starts a row with its caption, and leaves a field of that width at the row's right end.
void Caption(const char* caption, float fieldWidth, bool isInline = false) {
    ImGui::AlignTextToFramePadding();
    ImGui::Text("%s:", caption);
    // An offset of 0 carries on right after the caption. Otherwise, with the content's right edge
    // at 300 and a width of 54, the field starts at 246.
    ImGui::SameLine(isInline ? 0 : ImGui::GetContentRegionMax().x - fieldWidth);
    ImGui::SetNextItemWidth(fieldWidth);
}

bool EditText(const char* id, std::string& text) {
    // ImGui edits the string's own buffer. When the text changes, this resizes the string to match
    // and hands back its data pointer, which may have moved.
    const auto grow = [](ImGuiInputTextCallbackData* edit) {
        auto& grown = *static_cast<std::string*>(edit->UserData);
        grown.resize(static_cast<std::size_t>(edit->BufTextLen));
        edit->Buf = grown.data();
        return 0;
    };
    return ImGui::InputText(fmt::format("##{}", id).c_str(), text.data(), text.capacity() + 1,
                            ImGuiInputTextFlags_CallbackResize | ImGuiInputTextFlags_AutoSelectAll, grow, &text);
}

void TextOverShadows(std::string_view text, Color color, std::initializer_list<Vec2> shadows) {
    // The text and its shadows wrap at one width, the room in view. ImGui's own wrapped text would wrap at the far edge
    // of the content instead, which in a list that scrolls sideways is as wide as its widest line was the frame before,
    // and so would run on under a scroll bar that has just appeared while its shadows wrap short of it.
    const ImVec2 at = ImGui::GetCursorScreenPos();
    // ImGui takes a wrap width of 0 to mean no wrapping, hence the least width of 1.
    const float width = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
    const ImVec2 size = ImGui::CalcTextSize(text.begin(), text.end(), false, width);
    const Rect room{at.x, at.y, width, size.y};
    // Text scrolled out of sight must add nothing: a long log would overflow the window's vertex indices.
    if (ImGui::IsRectVisible(size)) {
        const auto write = [&](const Rect& where, ImU32 colour) {
            ImGui::GetWindowDrawList()->AddText(nullptr, 0, {where.x, where.y}, colour, text.begin(), text.end(),
                                                where.width);
        };
        for (const Vec2& offset : shadows) write(REUtility::Add(room, offset), IM_COL32_BLACK);
        write(room, ImGui::GetColorU32({color.r, color.g, color.b, color.a}));
    }
    // Writing to the draw list moves no cursor. The dummy takes up the room even when nothing was
    // drawn, so the scroll range stays the same.
    ImGui::Dummy(size);
}

/// Text is written in the style for as long as this exists.
class StyledText {
public:
    explicit StyledText(const RETextStyle& style) : m_isBold(style.isBold) {
        ImGui::PushStyleColor(ImGuiCol_Text, {style.color.r, style.color.g, style.color.b, style.color.a});
        if (m_isBold) Gui::PushBoldFont();
    }
    StyledText(const StyledText&) = delete;
    StyledText& operator=(const StyledText&) = delete;
    ~StyledText() {
        if (m_isBold) Gui::PopFont();
        ImGui::PopStyleColor();
    }

private:
    // Kept so that the destructor pops a font only if the constructor pushed one.
    bool m_isBold;
};

} // namespace

namespace REUtility {

void Label(std::string_view text, Color color) {
    TextOverShadows(text, color, {{1, 1}, {-1, -1}, {-1, 1}, {1, -1}});
}

// TextOverShadows is given its colour and ignores the pushed one. What StyledText adds here is the
// bold font, which must be in place before the text is measured.
void Label(std::string_view text, const RETextStyle& style) {
    const StyledText styled(style);
    TextOverShadows(text, style.color, {{1, 1}});
}

Rect Add(const Rect& rect, Vec2 offset) {
    return {rect.x + offset.x, rect.y + offset.y, rect.width, rect.height};
}

void Row(const std::string& text, bool selected) {
    const StyledText styled(selected ? RESettings::LabelSelectedStyle : RETextStyle());
    ImGui::Selectable(text.c_str(), selected);
}

void CheckLastGUIObjectMouseDown(const std::function<void()>& act) {
    for (const ImGuiMouseButton button : {ImGuiMouseButton_Left, ImGuiMouseButton_Right, ImGuiMouseButton_Middle}) {
        if (act && ImGui::IsItemClicked(button)) act();
    }
}

bool Button(const char* caption, int across) {
    const float gap = ImGui::GetStyle().ItemSpacing.x;
    const float row = ImGui::GetWindowContentRegionMax().x - ImGui::GetWindowContentRegionMin().x;
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {0, ImGui::GetStyle().FramePadding.y}); // Room for long captions.
    // The buttons share the row with the gaps between them. With a row of 208, a gap of 8 and two
    // across, each is 216 / 2 - 8 = 100 wide, and 100 + 8 + 100 fills the row.
    const bool pressed = ImGui::Button(caption, {(row + gap) / static_cast<float>(across) - gap, 0});
    ImGui::PopStyleVar();
    return pressed;
}

bool Button(const char* caption, const RETextStyle& style) {
    const StyledText styled(style);
    return Button(caption);
}

bool Toggle(const char* caption, bool value) {
    ImGui::Checkbox(caption, &value);
    return value;
}

bool TextField(const char* id, std::string& text) {
    ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x);
    return EditText(id, text);
}

void FocusNextField() {
    ImGui::SetKeyboardFocusHere();
}

// Tab or a click elsewhere also deactivates a field, so the key is checked too.
bool WasFieldEntered() {
    const auto isPressed = [](ImGuiKey key) { return ImGui::IsKeyPressed(ImGui::GetKeyIndex(key)); };
    return ImGui::IsItemDeactivated() && (isPressed(ImGuiKey_Enter) || isPressed(ImGuiKey_KeyPadEnter));
}

void Space(float pixels) {
    // ImGui adds its item spacing after the dummy, so with a spacing of 4, Space(20) makes a dummy
    // of 16.
    ImGui::Dummy({0, pixels - ImGui::GetStyle().ItemSpacing.y});
}

void SameRow() {
    ImGui::SameLine();
}

Panel::Panel(const char* name, const Rect& rect, Look look) {
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                             ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing;
    if (look == Look::Overlay) flags |= ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoScrollbar;
    ImGui::SetNextWindowPos({rect.x, rect.y});
    ImGui::SetNextWindowSize({rect.width, rect.height});
    // Begin reads the rounding, so it can be restored straight after, before other windows are
    // drawn.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0);
    ImGui::Begin(name, nullptr, flags);
    ImGui::PopStyleVar();
}

Panel::~Panel() {
    ImGui::End();
}

ScrollBox::ScrollBox(int rowsBelow, Rows rows) {
    // A negative height leaves that much free at the bottom, and 0 takes all the room left. The
    // name is fixed, so two boxes in one window need separate ID scopes.
    ImGui::BeginChild("List", {0, -ImGui::GetFrameHeightWithSpacing() * static_cast<float>(rowsBelow)}, true,
                      rows == Rows::Scroll ? ImGuiWindowFlags_HorizontalScrollbar : ImGuiWindowFlags_None);
}

ScrollBox::~ScrollBox() {
    ImGui::EndChild();
}

} // namespace REUtility

std::string NumberRange::Text() const {
    constexpr NumberRange Unlimited;
    if (max == Unlimited.max) return fmt::format("{} or more", FormatNumber(min));
    if (min == Unlimited.min) return fmt::format("{} or less", FormatNumber(max));
    return fmt::format("{} to {}", FormatNumber(min), FormatNumber(max));
}

float REGUIFloatWidget::OnDraw() {
    Caption(m_Name, NumberWidth, m_isInline);
    if (EditText(m_Name, m_TextString)) {
        m_isEdited = true;
        m_refusal.clear();
    }
    // While the field is active the second test is not reached and the flag stays set. The first
    // draw after that clears it and parses once.
    if (!ImGui::IsItemActive() && std::exchange(m_isEdited, false)) ParseTextValue(m_TextString);
    // An inline field leaves this to its owner, as a message here would break the shared row.
    if (!m_isInline) DrawRefusal();
    return m_Value;
}

void REGUIFloatWidget::DrawRefusal() const {
    if (!m_refusal.empty()) REUtility::Label(m_refusal, RESettings::ErrorColor);
}

int REGUIFloatWidget::OnDrawWhole() {
    return SaturateToInt(OnDraw());
}

// An equal value leaves the text as it was typed, so "1.50" is not rewritten. A new one that
// arrives during typing changes the value only, and the typed text is still parsed afterwards.
void REGUIFloatWidget::SetValue(float value) {
    if (Change(m_Value, value) && !m_isEdited) m_TextString = FormatNumber(value);
}

// With a range of 0 to 100, "50" becomes the value and stays as typed, "1e9" is refused and the
// old value is shown again, and "abc" stays shown unless the field was made with GivesWay.
void REGUIFloatWidget::ParseTextValue(std::string text) {
    const std::optional<float> number = ParseFloat(text);
    if (number && *number >= m_range.min && *number <= m_range.max) {
        m_Value = *number;
        m_TextString = std::move(text);
        m_refusal.clear();
        return;
    }
    if (m_nonNumber == NonNumberText::Stays && !IsWrittenAsNumber(text)) {
        m_TextString = std::move(text);
        m_refusal.clear();
        return;
    }
    m_refusal = number ? fmt::format("{} takes {}, not \"{}\".", m_Name, m_range.Text(), text)
                       : fmt::format("{}: \"{}\" is not a number.", m_Name, text);
    m_TextString = FormatNumber(m_Value);
}

void REGUIVector3Widget::OnDraw() {
    const auto edit = [this](REGUIFloatWidget& widget, float& component) {
        if (Change(component, widget.OnDraw())) SendOnPositionChanged(m_Position);
    };
    // The captions X, Y and Z double as ids, so without this scope two vector widgets in one
    // window would clash.
    ImGui::PushID(this);
    edit(m_XWidget, m_Position.x);
    ImGui::SameLine();
    edit(m_YWidget, m_Position.y);
    ImGui::SameLine();
    edit(m_ZWidget, m_Position.z);
    for (const REGUIFloatWidget* widget : {&m_XWidget, &m_YWidget, &m_ZWidget}) widget->DrawRefusal();
    ImGui::PopID();
}

void REGUIVector3Widget::SetPosition(Vec3 position) {
    constexpr float SameWithin = 1e-10f; // Of the squared distance, so that a record's rounding leaves the texts alone.
    const Vec3 difference = position - m_Position;
    // A skipped call leaves m_Position alone, so small steps add up until they count. A step of
    // 0.000005 squares to 2.5e-11 and is skipped; 0.00002 squares to 4e-10 and is taken.
    if (glm::dot(difference, difference) < SameWithin) return;
    m_Position = position;
    UpdateStrings();
}

void REGUIVector3Widget::UpdateStrings() {
    m_XWidget.SetValue(m_Position.x);
    m_YWidget.SetValue(m_Position.y);
    m_ZWidget.SetValue(m_Position.z);
}

void REGUIVector3Widget::SendOnPositionChanged(Vec3 position) const {
    if (OnPositionChanged) OnPositionChanged(position);
}

int GUIPopup::List(const char* caption, std::span<const std::string_view> items) {
    const int selected = GetSelectedItemIndex();
    const float room =
        ImGui::GetContentRegionAvail().x - ImGui::CalcTextSize(caption).x - 2 * ImGui::GetStyle().ItemSpacing.x;
    Caption(caption, std::min(room, MaxListWidth));
    // The stored index must be valid for these items. The copy supplies the terminating zero that
    // a string_view does not promise.
    const std::string shown(items[static_cast<std::size_t>(selected)]);
    // EndCombo may be called only when BeginCombo returned true, so a closed list leaves here.
    if (!ImGui::BeginCombo(fmt::format("##{}", caption).c_str(), shown.c_str(), ImGuiComboFlags_HeightLarge))
        return selected;

    for (int index = 0; const std::string_view item : items) {
        if (ImGui::Selectable(std::string(item).c_str(), index == selected)) SetSelectedItemIndex(index);
        if (index++ == selected) ImGui::SetItemDefaultFocus();
    }
    // This must stay between BeginCombo and EndCombo, where the list is the current popup.
    if (Input::WasPressed(Key::Escape)) ImGui::CloseCurrentPopup();
    ImGui::EndCombo();
    return GetSelectedItemIndex();
}

float EditorGUIWidget::FloatArea(const char* title, std::string& text, float fallback) {
    Caption(title, NumberWidth);
    // A frame without an edit gives the fallback whatever the text says, so a caller that passes
    // its present value keeps it.
    return EditText(title, text) ? ParseFloat(text).value_or(fallback) : fallback;
}

} // namespace tobbin
