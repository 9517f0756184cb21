#pragma once

#include "engine/core/math.h"
#include "game/world/track_vocabulary.h"

#include <functional>
#include <string>

// The pieces that the editor's panels and windows are made of. A field is handed its record's value each time it is
// drawn and gives back the value as edited, so it can never fall out of step with the record.
namespace tobbin {

namespace REUtility {

/// Outlined, so that it can be read over the scene.
void Label(std::string_view text, Color color = {});

/// In bold, with a shadow.
void Title(std::string_view text);

/// The rectangle, moved by the offset.
Rect Add(const Rect& rect, Vec2 offset);

/// A row of a list.
void Row(const std::string& text, bool selected);

/// Acts once for each mouse button that has just gone down on the control last drawn.
void CheckLastGUIObjectMouseDown(const std::function<void()>& act);

/// As wide as there is room for, or one of so many across.
bool Button(const char* caption, int across = 1);
bool RedButton(const char* caption);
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
    enum class Look { Boxed, Overlay };

    Panel(const char* name, const Rect& rect, Look look = Look::Boxed);
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;
    ~Panel();
};

/// A scrolling box that takes all the room but that of so many rows below it, for as long as it exists.
class ScrollBox {
public:
    explicit ScrollBox(int rowsBelow = 0);
    ScrollBox(const ScrollBox&) = delete;
    ScrollBox& operator=(const ScrollBox&) = delete;
    ~ScrollBox();
};

} // namespace REUtility

/// A number field. What is typed counts once the field loses the keyboard, and only if it is a finite number.
class REGUIFloatWidget {
public:
    /// `isInline` puts the field right after its caption, where several share a row.
    explicit REGUIFloatWidget(const char* caption, bool isInline = false) : m_Name(caption), m_isInline(isInline) {}

    float OnDraw(float value);

    /// Cuts what is typed toward zero.
    int OnDraw(int value);

    float GetValue() const { return m_Value.value_or(0); }
    void SetValue(float value);

    /// Shows the text, and takes its value if it is a finite number.
    void ParseTextValue(std::string text);

private:
    const char* m_Name;
    bool m_isInline;
    std::string m_TextString;
    std::optional<float> m_Value; ///< The value that the text was last made from, or gave.
    bool m_isEdited = false;
};

/// Three number fields in a row, which report each edit.
class REGUIVector3Widget {
public:
    explicit REGUIVector3Widget(std::function<void(Vec3)> onChanged) : OnPositionChanged(std::move(onChanged)) {}

    void OnDraw(Vec3 value);

    Vec3 Position() const { return m_Position; }

    /// Reports nothing.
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
    static int List(const char* caption, std::span<const std::string_view> items, int selected);

    template <class Enum>
    static Enum List(const char* caption, Enum selected) {
        return static_cast<Enum>(List(caption, EnumNames<Enum>(), static_cast<int>(selected)));
    }
};

struct EditorGUIWidget {
    /// A number field that answers at every keystroke: `fallback` unless the text has just become a finite number.
    static float FloatArea(const char* title, std::string& text, float fallback);
};

} // namespace tobbin
