#pragma once

#include "engine/prelude.h"
#include "platform/bitmap.h"

#include <filesystem>

namespace tobbin {

struct Viewpoint {
    Vec3 position;
    Vec3 target;
    float fieldOfView = 45;
};

/// Takes pictures of whatever is put on its stage, and writes them out as sheets.
class Studio {
public:
    static constexpr int Width = 540, Height = 960; ///< Of the largest picture.

    struct Options {
        std::filesystem::path folder;
        std::string only; ///< Sheets whose names lack this are skipped.
        bool showsColliders = false;
    };

    explicit Studio(Options options);

    /// Calls `shoot` if the sheet is wanted, and writes what it shot, in rows of `columns`, to `name`.png.
    void Sheet(const std::string& name, int columns, const std::function<void()>& shoot);

    /// Empties the stage and returns it.
    Object& ClearStage();

    /// Adds a full-size picture of the stage under the given sky, once it has run for so many seconds.
    void ShootScene(const Viewpoint& view, const SkyPtr& sky, float seconds = 2);

    /// Adds a small, captioned picture of one model, seen from the direction `from`. `pose` may arrange it first.
    void ShootModel(const TemplatePtr& model, std::string_view caption, Vec3 from,
                    const std::function<void(Object&)>& pose = {});

private:
    void Shoot(const Viewpoint& view, int width, int height);

    Options m_options;
    Ref<Camera> m_camera;
    Ref<Object> m_stage;
    std::vector<Bitmap> m_shots;
};

// The sheets.
void ShootThemes(Studio& studio);
void ShootObstacles(Studio& studio);
void ShootPickups(Studio& studio);
void ShootCast(Studio& studio);
void ShootHouses(Studio& studio);
void ShootEffects(Studio& studio);

} // namespace tobbin
