#pragma once

#include "content/themes/theme_art.h"

namespace tobbin::content {

/// Half a tile's scenery with its meshes made, ready to be put into any number of tiles.
class Stretch {
public:
    /// One of a district's stretches.
    Stretch(const District& district, int index);

    /// The stretch with the player's house beside it. It is seen from every side.
    static Stretch Home(const ThemeArt& art);

    /// The same, with something more drawn into it.
    Stretch With(const Drawing& extra) const;

    /// `holder` is at the stretch's near end.
    void AddTo(Object& holder) const;

private:
    struct Moving {
        ModelPtr model;
        AnimationClipPtr clip;
        Vec3 position;
    };

    Stretch() = default;

    std::vector<ModelPtr> m_models;
    ModelPtr m_overhead; ///< May be null.
    std::vector<Moving> m_movers;
    std::optional<Weather> m_weather;
};

/// A tile of two stretches, with its ground to run on.
TemplatePtr MakeTile(std::string name, Stretch near, Stretch far);

} // namespace tobbin::content
