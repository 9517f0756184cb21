#pragma once

#include "engine/core/math.h"
#include "game/editor/re_settings.h"
#include "game/world/track_vocabulary.h"

#include <functional>
#include <limits>
#include <string>

// The pieces that the editor's panels and windows are made of. A field's owner hands it the record's value before each
// draw and stores what it gives back, so it can never fall out of step with the record.
namespace tobbin {

namespace REUtility {

/// Outlined, so that it can be read over the scene.
void Label(std::string_view text, Color color = {});

/// With a drop shadow.
void Label(std::string_view text, const RETextStyle& style);

/// The rectangle, moved by the offset.
Rect Add(const Rect& rect, Vec2 offset);

/// A row of a list.
void Row(const std::string& text, bool selected);

/// Acts once for each mouse button that has just gone down on the control last drawn.
void CheckLastGUIObjectMouseDown(const std::function<void()>& act);

/// As wide as there is room for, or one of so many across.
bool Button(const char* caption, int across = 1);
bool Button(const char* caption, const RETextStyle& style);
bool Toggle(const char* caption, bool value);

/// True when the text has been edited.
bool TextField(const char* id, std::string& text);
void FocusNextField();

/// Whether Enter has just been pressed in the field last drawn.
bool WasFieldEntered();

void Space(float pixels);
void SameRow();

/// A fixed panel, for as long as it exists.
class Panel {
public:
    /// An overlay lets the pointer through to the scene.
    enum class Look { Boxed, Overlay };

    Panel(const char* name, const Rect& rect, Look look = Look::Boxed);
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;
    ~Panel();
};

/// A scrolling box that takes all the room but that of so many rows below it, for as long as it exists.
class ScrollBox {
public:
    /// Rows wider than the box scroll sideways, unless they all wrap to its width.
    enum class Rows { Scroll, Wrap };

    explicit ScrollBox(int rowsBelow = 0, Rows rows = Rows::Scroll);
    ScrollBox(const ScrollBox&) = delete;
    ScrollBox& operator=(const ScrollBox&) = delete;
    ~ScrollBox();
};

} // namespace REUtility

/// The numbers that a field takes, both included.
struct NumberRange {
    float min = -std::numeric_limits<float>::max(), max = std::numeric_limits<float>::max();

    std::string Text() const; ///< "0 to 100", or "0 or more".
};

/// What a number field does with a text that is no number at all, such as "abc".
enum class NonNumberText {
    Stays,    ///< It stays shown, to be mended, and the value stays as it was.
    GivesWay, ///< It is refused as a refused number is.
};

/// A number field. What is typed counts once the field loses the keyboard, and only if it is a finite number within
/// the field's range. Another number ("nan", "1e9" where 100 is the most) is refused: the field shows its value again,
/// and a line under it says why. A text that is no number at all stays shown, unless the field is made to refuse that
/// too (`NonNumberText`).
class REGUIFloatWidget {
public:
    /// `isInline` puts the field right after its caption, where several share a row.
    explicit REGUIFloatWidget(const char* caption, bool isInline = false) : m_Name(caption), m_isInline(isInline) {}
    REGUIFloatWidget(const char* caption, NumberRange range, NonNumberText nonNumber = NonNumberText::Stays)
        : m_Name(caption), m_isInline(false), m_range(range), m_nonNumber(nonNumber) {}

    /// Gives the value last set or typed.
    float OnDraw();

    /// The same, cut toward zero.
    int OnDrawWhole();

    float GetValue() const { return m_Value; }
    const std::string& GetText() const { return m_TextString; } ///< As shown in the field.

    /// Leaves alone a text that is being typed.
    void SetValue(float value);

    /// Takes the text's value if it is a finite number within the range; shows the value again for another number.
    void ParseTextValue(std::string text);

    /// Why the text last typed was refused; empty once another is typed.
    const std::string& Refusal() const { return m_refusal; }
    void DrawRefusal() const;

private:
    const char* m_Name;
    bool m_isInline;
    NumberRange m_range;
    NonNumberText m_nonNumber = NonNumberText::Stays;
    std::string m_TextString = "0";
    float m_Value = 0;
    bool m_isEdited = false;
    std::string m_refusal;
};

/// Three number fields in a row, which report each edit.
class REGUIVector3Widget {
public:
    explicit REGUIVector3Widget(std::function<void(Vec3)> onChanged) : OnPositionChanged(std::move(onChanged)) {}

    void OnDraw();

    Vec3 Position() const { return m_Position; }

    /// Reports nothing. A vector within 1e-5 of the one shown changes nothing.
    void SetPosition(Vec3 position);

    std::function<void(Vec3)> OnPositionChanged;

private:
    void UpdateStrings();
    void SendOnPositionChanged(Vec3 position) const;

    Vec3 m_Position;
    REGUIFloatWidget m_XWidget{"X", true}, m_YWidget{"Y", true}, m_ZWidget{"Z", true};
};

/// A drop-down list with a caption.
class GUIPopup {
public:
    /// Draws it, and gives the index last set or picked.
    int List(const char* caption, std::span<const std::string_view> items);

    int GetSelectedItemIndex() const { return selectedItemIndex; }
    void SetSelectedItemIndex(int index) { selectedItemIndex = index; }

private:
    int selectedItemIndex = 0;
};

/// A drop-down list of an enumeration's names.
template <class Enum>
class EnumPopup : private GUIPopup {
public:
    Enum List(const char* caption) { return static_cast<Enum>(GUIPopup::List(caption, EnumNames<Enum>())); }
    void Select(Enum value) { SetSelectedItemIndex(static_cast<int>(value)); }
};

struct EditorGUIWidget {
    /// A number field that answers at every keystroke: `fallback` unless the text has just become a finite number.
    static float FloatArea(const char* title, std::string& text, float fallback);
};

} // namespace tobbin
