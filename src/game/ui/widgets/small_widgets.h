#pragma once

#include "engine/animation/tween.h"
#include "engine/prelude.h"
#include "engine/ui/layout.h"

namespace tobbin {

/// Fades the picture or the label on its object.
class TweenSpriteAlpha : public Tween {
public:
    static TweenSpriteAlpha& Begin(Object& object, float duration, float alpha);
    static TweenSpriteAlpha& Begin(Object& object, float duration, float alphaFrom, float alphaTo);

    float alpha() const { return m_color.a; }
    void SetAlpha(float alpha);

    float from = 1, to = 1;

protected:
    void OnCreate() override;
    void OnUpdate(float factor, bool) override { SetAlpha(Lerp(from, to, factor)); }

private:
    Ref<Tinted> m_graphic;
    Color m_color = Color::Clear;
};

/// Makes the canvas on its object match the screen's width on very tall screens, and its height on any other.
class UIScaleManager : public Component {
protected:
    void Start() override;
};

/// Sizes a grid's cells so that they fill a rectangle.
class GridFit : public Component {
public:
    Ref<ui::GridLayout> grid;
    Ref<ui::RectTransform> rectTransform;

protected:
    void Update() override;

private:
    Vec2 CellSizeForRows() const;
    Vec2 CellSizeForColumns() const;

    int gridActiveChildren = 0;
    Vec2 m_size;
};

/// Corrects its preferred size by the aspect of the sprite on its object.
class LayoutElementCorrection : public ui::LayoutElement {
public:
    bool matchWidth = false;

protected:
    void OnCreate() override { Update(); }
    void Update() override;
};

/// Plays the menu sounds as its object is shown and hidden.
class PlayerSoundOnEnable : public Component {
public:
    bool EnableSound = false, DisableSound = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace tobbin
