#pragma once

#include "engine/render/gl/mesh_pass.h"
#include "engine/ui/quad_list.h"

#include <optional>

namespace tobbin::ui {
class Button;
class Canvas;
} // namespace tobbin::ui

namespace tobbin::gl {

/// Draws the canvases: their graphics, and the models and particles among them, each over those before it.
class UiPass {
public:
    UiPass();

    /// Walks the canvases and makes the textures they need. Before the target is bound.
    void Gather(Device& device);

    bool HasModels() const { return m_hasModels; }

    /// Something opaque fills the screen, so the world behind it need not be drawn.
    bool HidesWorld() const { return m_hidesWorld; }

    void Draw(Device& device);

private:
    /// What an object takes from those above it.
    struct Context {
        const ui::Canvas* canvas;
        Rect clip;
        Color tint;
        Mat4 nudge{1};
        const ui::Button* held = nullptr;
    };

    /// One draw call of quads, or a run of models that share a depth buffer.
    struct Batch {
        const ui::Canvas* canvas = nullptr;
        Rect clip;
        Rect area;
        const Texture* texture = nullptr;
        bool areGlyphs = false;
        bool areModels = false;
        std::vector<ui::QuadVertex> vertices;
        MeshPass models;
    };

    void AddShown(Object& object, Context context);
    static void Inherit(Object& object, Context& context);
    void AddQuads(const Context& context);
    void AddModels(const Object& object, const Context& context);
    Batch& NewBatch(const Context& context, const Rect& area);
    std::span<Batch> Batches() { return std::span(m_batches).first(m_batchCount); }
    void UploadGlyphs();
    void DrawQuads(Device& device, const Batch& batch);

    std::vector<Batch> m_batches; ///< Kept from frame to frame for their memory.
    std::size_t m_batchCount = 0;
    bool m_hasModels = false;
    bool m_hidesWorld = false;
    ui::QuadList m_quads;

    Program m_plain{"ui"};
    Program m_textured{"ui", "TEXTURED"};
    Program m_glyphs{"ui", "GLYPHS"};
    VertexArray m_layout;
    Buffer m_vertices{GL_ARRAY_BUFFER};
    Texture2D m_atlas;
    std::size_t m_atlasVersion = 0;
};

} // namespace tobbin::gl
