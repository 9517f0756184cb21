#pragma once

#include "engine/core/math.h"
#include "engine/resources/handles.h"

#include <string_view>

namespace tobbin {

struct GuiStyle {
    Color textColor;
    float fontSize = 0;    ///< Pixels; 0 for the GUI's own size.
    Vec2 alignment;        ///< Of the text in its rectangle: (0, 0) is top left, (1, 1) bottom right.
    TexturePtr background; ///< A button or box with none gets the GUI's plain one.
};

/// The immediate-mode GUI, which is Dear ImGui. Components use it in OnGui: directly, or through the calls here,
/// which draw behind all of its windows. Rectangles are pixels from the top left corner.
class Gui {
public:
    static void Label(const Rect& rect, std::string_view text, const GuiStyle& style = {});
    static void Box(const Rect& rect, std::string_view text = {}, const GuiStyle& style = {});
    static void Image(const Rect& rect, const TexturePtr& texture, Color tint = {});

    /// True in the frame in which it is clicked.
    static bool Button(const Rect& rect, std::string_view text, const GuiStyle& style = {});

    /// Until EndScrollView, rectangles are in the content's space and are clipped to `rect`. Gives the position as the
    /// wheel has moved it.
    static Vec2 BeginScrollView(const Rect& rect, Vec2 position, const Rect& content);
    static void EndScrollView();

    /// Whether the pointer is over one of its windows, or one of its lists has dropped down.
    static bool WantsMouse();

    /// Whether a text field has the keyboard.
    static bool WantsKeyboard();

    /// Until PopFont, Dear ImGui writes in bold.
    static void PushBoldFont();
    static void PopFont();

    // For the engine. Only Draw needs a GL context; it draws the last finished frame into the bound framebuffer.
    static void BeginFrame();
    static void EndFrame();
    static void Draw();
    static void Stop();
};

} // namespace tobbin
