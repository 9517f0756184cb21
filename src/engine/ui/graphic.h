#pragma once

#include "engine/resources/handles.h"
#include "engine/ui/rect_transform.h"

#include <optional>
#include <string>

namespace tobbin::ui {

class QuadList;

/// Something drawn in its object's rectangle. Disabling it hides it and leaves the object's children showing.
class Graphic : public Tinted {
public:
    /// The topmost graphic that takes touches gets the touch, even when it is clear, and hands it to the nearest
    /// Control on or above its object.
    bool takesTouches = true;

    /// Adds its quads, in the object's own space.
    virtual void Paint(QuadList& quads, const Rect& rect) const = 0;

protected:
    void OnCreate() override;
};

/// A sprite, stretched or nine-sliced by its border; a plain rectangle when it has none.
class Image : public Graphic {
public:
    enum class Fill {
        Horizontal, ///< From the left. A nine-sliced sprite keeps both its ends.
        Vertical,   ///< From the bottom.
        Radial,     ///< Clockwise from the top.
    };

    explicit Image(SpritePtr picture = nullptr, Color color = Color::White);

    SpritePtr sprite;
    bool preserveAspect = false;
    Fill fill = Fill::Horizontal;
    std::optional<Color> bottomColor; ///< Multiplies the colour more and more toward the bottom edge.

    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount) { m_fillAmount = Clamp01(amount); }

    void Paint(QuadList& quads, const Rect& rect) const override;

private:
    float m_fillAmount = 1;
};

struct TextStyle {
    float size = 32;             ///< The font's em, in canvas units.
    Vec2 align = Anchor::Center; ///< Where the text sits in its rectangle.
    bool wraps = false;
    bool shrinksToFit = true;
    float lineSpacing = 1.1f;
    float outline = 0; ///< In canvas units; at most a fifth of the size.
    Color outlineColor = Color::Black;
    Vec2 shadow; ///< The offset of a copy in the outline's colour.
};

/// UTF-8 text in the game's font. It takes no touches unless told to.
class Text : public Graphic {
public:
    explicit Text(std::string text = {}, TextStyle look = {}, Color color = Color::White);

    TextStyle style;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string_view text) { m_text = text; }

    /// What it would cover at its full size, wrapped to its rectangle if it wraps.
    Vec2 PreferredSize() const;

    void Paint(QuadList& quads, const Rect& rect) const override;

private:
    std::string m_text;
};

} // namespace tobbin::ui
