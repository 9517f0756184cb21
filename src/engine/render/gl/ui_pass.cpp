/*
 * Draws the UI canvases in few calls without changing what covers what. Gather walks each canvas
 * from parent to child, passing tint, clip and nudge down in a Context, and sorts what it meets
 * into batches of quads or models; Draw then plays the batches back in order. Gather must run
 * first, since it also uploads the glyphs and prepares the textures. Batches are kept from one
 * gathering to the next, and only the first `m_batchCount` of them are current.
 */
#include "engine/render/gl/ui_pass.h"

#include "engine/particles/particle_system.h"
#include "engine/ui/font.h"
#include "engine/ui/ui.h"

#include <glm/gtc/matrix_transform.hpp>

#include <ranges>

namespace tobbin::gl {

namespace {

/// Models in the UI may reach this many canvas units in front of and behind it.
constexpr float ModelDepth = 5000;

// The origin is the middle of the canvas, so a width of 1920 runs from -960 to 960.
Rect WholeOf(const ui::Canvas& canvas) {
    const Vec2 size = canvas.Size();
    return {-size.x / 2, -size.y / 2, size.x, size.y};
}

bool Encloses(const Rect& outer, const Rect& inner) {
    constexpr float Slack = 0.1f;
    return glm::all(glm::lessThanEqual(outer.Min(), inner.Min() + Slack)) &&
           glm::all(glm::greaterThanEqual(outer.Max(), inner.Max() - Slack));
}

// True for a single untextured quad, made of two triangles, that is opaque at every vertex. The
// equal x of the first two vertices rules out a tilted one, whose area would be larger than what
// it covers.
bool IsSolid(const ui::QuadList& quads) {
    return !quads.texture && !quads.areGlyphs && quads.Vertices().size() == 6 &&
           quads.Vertices()[0].position.x == quads.Vertices()[1].position.x &&
           std::ranges::all_of(quads.Vertices(), [](const ui::QuadVertex& vertex) { return vertex.color[3] == 255; });
}

// Rounds the corners rather than the size, so that clips which share an edge meet on the same
// pixel.
void Scissor(const ui::Canvas& canvas, const Rect& clip) {
    const glm::ivec2 min = glm::round(canvas.CanvasToScreen(clip.Min()));
    const glm::ivec2 max = glm::round(canvas.CanvasToScreen(clip.Max()));
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
}

} // namespace

UiPass::UiPass() : m_atlas({ui::Font::AtlasWidth, ui::Font::AtlasHeight}, GL_R8, false) {
    using ui::QuadVertex;
    // The vertex array records the buffer along with the attributes, so both are bound first.
    // Later fills reuse that buffer, and the layout stays valid.
    m_layout.Bind();
    m_vertices.Bind();
    SetAttribute(0, 2, GL_FLOAT, sizeof(QuadVertex), offsetof(QuadVertex, position));
    SetAttribute(1, 2, GL_FLOAT, sizeof(QuadVertex), offsetof(QuadVertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(QuadVertex), offsetof(QuadVertex, color));
    SetAttribute(3, 2, GL_FLOAT, sizeof(QuadVertex), offsetof(QuadVertex, edge));
}

void UiPass::Gather(Device& device) {
    m_batchCount = 0;
    m_hasModels = m_hidesWorld = false;
    for (const ui::Canvas* canvas : ui::Canvas::All()) AddShown(canvas->Self(), {canvas, WholeOf(*canvas)});

    // Follows the walk, so that any glyphs added to the atlas while painting are uploaded before
    // they are drawn.
    UploadGlyphs();
    for (const Batch& batch : Batches()) {
        if (batch.areModels) batch.models.PrepareTextures(device);
        if (batch.texture) device.CopyOf(*batch.texture);
    }
}

// The context is a copy, so changes made here reach the children but not the siblings. Zero alpha
// ends the walk for the whole subtree.
void UiPass::AddShown(Object& object, Context context) {
    if (!object.IsActiveSelf()) return;
    Inherit(object, context);
    if (context.tint.a <= 0) return;

    bool hasModels = false;
    for (const auto& component : object.Components()) {
        if (!component->IsLive()) continue;
        if (const auto* graphic = dynamic_cast<const ui::Graphic*>(component.get()); graphic && graphic->Alpha() > 0) {
            m_quads.Begin(context.nudge * object.LocalToWorld(), context.tint, context.canvas->ScaleFactor());
            graphic->Paint(m_quads, ui::RectOf(object).LocalRect());
            AddQuads(context);
        }
        const auto* particles = dynamic_cast<const ParticleSystem*>(component.get());
        // Only noted here, because MeshPass::Add takes all the components of an object at once;
        // adding inside the loop would draw them repeatedly.
        hasModels |=
            particles ? !particles->Particles().empty() : dynamic_cast<const MeshRenderer*>(component.get()) != nullptr;
    }
    if (hasModels) AddModels(object, context);

    // Comes after the object's own graphics, so a mask clips its children and not itself.
    if (const Ref<ui::Mask> mask = object.Get<ui::Mask>(); mask && mask->IsLive()) {
        context.clip = context.clip.Intersection(ui::RectOf(object).WorldRect());
    }
    for (Object* child : object.Children()) AddShown(*child, context);
}

void UiPass::Inherit(Object& object, Context& context) {
    if (const Ref<ui::Group> group = object.Get<ui::Group>(); group && group->IsLive()) {
        context.tint = context.tint * group->GetColor();
    }
    if (const Ref<ui::Button> button = object.Get<ui::Button>(); button && button->IsLive()) {
        if (!button->IsInteractable()) context.tint = context.tint * button->disabledTint;
        if (button->IsHeld()) {
            const Vec3 center{ui::RectOf(object).WorldRect().Center(), 0};
            // Scales about the button's centre. With the centre at 100 and a scale of 0.9 the
            // shift is 10, so 100 stays at 10 + 90 = 100 while 120 moves to 118.
            context.nudge *= Compose(center * (1 - button->pressScale), {}, Vec3(button->pressScale));
            context.held = button.Get();
        }
    }
    if (context.held && context.held->face == &object) {
        // Applied inside the press scale, so an offset of 10 under a scale of 0.9 moves the face
        // by 9. Children inherit the shift.
        context.nudge = glm::translate(context.nudge, Vec3(context.held->pressOffset, 0));
    }
}

void UiPass::AddQuads(const Context& context) {
    if (m_quads.Vertices().empty() || !m_quads.Area().Overlaps(context.clip)) return;
    const Rect area = m_quads.Area().Intersection(context.clip);
    // An opaque quad over the whole canvas hides all that was gathered before it, on earlier
    // canvases too, so those batches are dropped, along with the note that there are models.
    if (IsSolid(m_quads) && Encloses(area, WholeOf(*context.canvas))) {
        m_batchCount = 0;
        m_hasModels = false;
        m_hidesWorld = true;
    }

    // The quads may join an earlier batch as long as nothing drawn since then lies under them.
    Batch* home = nullptr;
    // Walks back from the newest batch. Text after an image joins the text before that image if
    // the two areas are apart; if they overlap, the search stops and a new batch begins. The clip
    // must match because the scissor is set once per batch.
    for (Batch& batch : Batches() | std::views::reverse) {
        if (batch.canvas != context.canvas) break;
        if (!batch.areModels && batch.texture == m_quads.texture && batch.areGlyphs == m_quads.areGlyphs &&
            batch.clip == context.clip) {
            home = &batch;
        }
        if (home || batch.area.Overlaps(area)) break;
    }
    if (!home) {
        home = &NewBatch(context, area);
        home->texture = m_quads.texture;
        home->areGlyphs = m_quads.areGlyphs;
    }
    // The area must grow with the quads, or a later search would pass over them and draw beneath
    // them.
    home->area = home->area.Union(area);
    home->vertices.insert(home->vertices.end(), m_quads.Vertices().begin(), m_quads.Vertices().end());
}

void UiPass::AddModels(const Object& object, const Context& context) {
    const Batch* last = m_batchCount > 0 ? &Batches().back() : nullptr;
    // Models join only the newest batch. Their extent is not measured, so the batch claims the
    // whole clip as its area, and later quads that overlap it cannot slip underneath.
    if (!last || !last->areModels || last->canvas != context.canvas || last->clip != context.clip) {
        const Vec2 half = context.canvas->Size() / 2.0f;
        Batch& batch = NewBatch(context, context.clip);
        batch.areModels = m_hasModels = true;
        // The eye stands one ModelDepth behind the canvas and sees twice as far, which puts the
        // canvas plane midway at 5000 of 10000.
        batch.models.Begin(View::Studio(Axis::Back * ModelDepth, {},
                                        glm::ortho(-half.x, half.x, -half.y, half.y, 0.0f, 2 * ModelDepth)));
    }
    Batches().back().models.Add(object, context.nudge, context.tint);
}

// Takes a used slot if there is one, so its vertex storage is kept. The old models are left in
// place, and AddModels must call Begin to clear them.
UiPass::Batch& UiPass::NewBatch(const Context& context, const Rect& area) {
    if (m_batchCount == m_batches.size()) m_batches.emplace_back();
    Batch& batch = m_batches[m_batchCount++];
    batch.canvas = context.canvas;
    batch.clip = context.clip;
    batch.area = area;
    batch.texture = nullptr;
    batch.areGlyphs = batch.areModels = false;
    batch.vertices.clear();
    return batch;
}

void UiPass::UploadGlyphs() {
    const ui::Font& font = ui::Font::Get();
    // The exchange stores the new version and yields the old one, so an unchanged atlas is not
    // sent again. An empty atlas returns before any version is stored.
    if (font.Atlas().empty() || std::exchange(m_atlasVersion, font.AtlasVersion()) == font.AtlasVersion()) return;
    m_atlas.Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, ui::Font::AtlasWidth, font.AtlasRowsUsed(), GL_RED, GL_UNSIGNED_BYTE,
                    font.Atlas().data());
}

void UiPass::Draw(Device& device) {
    glEnable(GL_SCISSOR_TEST);
    for (Batch& batch : Batches()) {
        Scissor(*batch.canvas, batch.clip);
        if (!batch.areModels) {
            DrawQuads(device, batch);
        } else if (!batch.models.IsEmpty()) {
            // Depth can be cleared only while depth writes are on, and blended surfaces leave them
            // off. The scissor confines the clearing to the clip, and without it models of earlier
            // batches could hide these.
            glDepthMask(GL_TRUE);
            glClear(GL_DEPTH_BUFFER_BIT);
            batch.models.DrawOpaque(device);
            batch.models.DrawBlended(device);
        }
    }
    glDisable(GL_SCISSOR_TEST);
}

void UiPass::DrawQuads(Device& device, const Batch& batch) {
    // Set for each batch, because drawing models in between changes all three.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    if (batch.areGlyphs) m_atlas.Bind();
    if (batch.texture) device.CopyOf(*batch.texture).Bind();
    Program& program = batch.areGlyphs ? m_glyphs : batch.texture ? m_textured : m_plain;
    program.Use();
    // Clip space is 2 wide, so on a canvas 1920 wide x = 960 lands on 1.
    program.Set("uCanvasToClip", 2.0f / batch.canvas->Size());

    m_layout.Bind();
    m_vertices.Fill(batch.vertices, GL_STREAM_DRAW);
    const int count = static_cast<int>(batch.vertices.size());
    glDrawArrays(GL_TRIANGLES, 0, count);
    device.CountDraw(count / 3);
}

} // namespace tobbin::gl
