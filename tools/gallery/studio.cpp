/*
 * Renders models and scenes to bitmaps and tiles them into one PNG per sheet. The callback given
 * to Sheet calls ShootModel or ShootScene, both of which end in Shoot: it aims the one camera,
 * runs a frame and appends the capture to m_shots. Sheet then joins the shots and writes the file.
 * Shots of the two kinds differ in size, so one sheet must not mix them.
 */
#include "studio.h"

#include "content/kit/model.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/lines.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sky.h"
#include "platform/files.h"

#include <fmt/core.h>

namespace tobbin {

namespace {

constexpr int CellSize = 240;
constexpr float ModelFieldOfView = 24;
constexpr std::size_t BytesPerPixel = 4;

class ColliderOverlay : public Component {
protected:
    void OnPostRender() override {
        for (const Collider* collider : Physics::LiveColliders()) {
            if (!collider) continue;
            if (const auto* surface = dynamic_cast<const MeshCollider*>(collider)) {
                DrawTriangles(*surface->GetMesh(), collider->Self());
            } else {
                Lines::DrawBox(collider->WorldBounds(), Color::Magenta);
            }
        }
    }

private:
    static void DrawTriangles(const Mesh& mesh, const Object& owner) {
        const auto corner = [&](std::size_t i) {
            return owner.TransformPoint(mesh.Vertices()[mesh.Indices()[i]].position);
        };
        // Joins each corner to the next of its triangle: 3 to 4, 4 to 5, and 5 back to 3, as 5 - 2
        // + 0 is 3.
        for (std::size_t i = 0; i < mesh.Indices().size(); ++i)
            Lines::Draw(corner(i), corner(i - i % 3 + (i + 1) % 3), Color::Cyan);
    }
};

/// Of pictures that are all one size.
Bitmap Tiled(const std::vector<Bitmap>& shots, std::size_t columns) {
    // Needs at least one shot, as the cell size is read from the first. Fewer shots than columns
    // narrow the sheet; ten shots in seven columns make two rows.
    columns = std::min(columns, shots.size());
    const std::size_t rows = (shots.size() + columns - 1) / columns;
    const auto height = static_cast<std::size_t>(shots[0].height);
    const std::size_t line = static_cast<std::size_t>(shots[0].width) * BytesPerPixel;

    Bitmap sheet{shots[0].width * static_cast<int>(columns), static_cast<int>(height * rows), {}};
    // Cells left over in the last row stay white.
    sheet.pixels.assign(line * columns * height * rows, 255);
    for (std::size_t i = 0; i < shots.size(); ++i) {
        for (std::size_t y = 0; y < height; ++y) {
            std::copy_n(&shots[i].pixels[y * line], line,
                        &sheet.pixels[((i / columns * height + y) * columns + i % columns) * line]);
        }
    }
    return sheet;
}

} // namespace

Studio::Studio(Options options) : m_options(std::move(options)) {
    Object& camera = Object::Create("Camera");
    m_camera = camera.Add<Camera>();
    m_camera->background = Color::Hex(0x8f9cc4);
    if (m_options.showsColliders) camera.Add<ColliderOverlay>();
}

void Studio::Sheet(const std::string& name, int columns, const std::function<void()>& shoot) {
    // A skipped sheet does not run its callback, so no sheet may count on what another left
    // behind.
    if (name.find(m_options.only) == std::string::npos) return;
    m_shots.clear();
    fmt::print("{}:", name);
    shoot();
    fmt::print("\n");

    const std::filesystem::path file = std::filesystem::absolute(m_options.folder / (name + ".png"));
    if (!Files::Write(file, EncodePng(Tiled(m_shots, static_cast<std::size_t>(columns))))) {
        throw std::runtime_error("Cannot write " + file.string());
    }
}

Object& Studio::ClearStage() {
    Destroy(m_stage);
    // Lets the engine finish with the old stage before a new one is made, without moving time on.
    // References to the old stage must not be used after this.
    Engine::RunFrame(0, false);
    m_stage = Object::Create("Stage");
    return *m_stage;
}

void Studio::ShootScene(const Viewpoint& view, const SkyPtr& sky, float seconds) {
    Sky::Set(sky);
    // Runs whole steps, so the time is rounded up: with a MaxDelta of 0.1, 0.18 seconds become two
    // frames.
    for (float time = 0; time < seconds; time += Time::MaxDelta) Engine::RunFrame(Time::MaxDelta, false);
    Shoot(view, Width, Height);
    fmt::print(" {} triangles in {} calls;", Renderer::Stats().triangles, Renderer::Stats().drawCalls);
}

void Studio::ShootModel(const TemplatePtr& model, std::string_view caption, Vec3 from,
                        const std::function<void(Object&)>& pose) {
    Object& stage = ClearStage();
    Object& subject = Instantiate(model, stage);
    if (pose) pose(subject);
    // Measured after posing, so what the pose added is framed too, and before the caption, which
    // must not count.
    Bounds bounds;
    subject.ForEach<MeshRenderer>([&](const MeshRenderer& renderer) { bounds.Include(renderer.WorldBounds()); });

    // Bounds with extents of length 1 are seen from 0.95 / tan(12 degrees), about 4.5 units away.
    const float reach = 0.95f * glm::length(bounds.Extents()) / std::tan(ModelFieldOfView / 2 * DegToRad);
    const Viewpoint view{bounds.Center() + Normalized(from) * reach, bounds.Center(), ModelFieldOfView};

    // The caption stands at the camera and faces the same way, so its size and place do not depend
    // on the model. At 0.5 ahead the view reaches about 0.106 down, which puts -0.095 just above
    // the lower edge.
    Object& label = stage.AddChild("Caption", view.position);
    label.LookAt(view.target);
    content::Show(label, content::BuildModel([&](const content::MeshBuilder& m) {
                      m.Text({0, -0.095f, 0.5f}, caption, 0.009f, content::Glow(0xffffff));
                  }));
    Sky::Set(nullptr);
    Shoot(view, CellSize, CellSize);
}

void Studio::Shoot(const Viewpoint& view, int width, int height) {
    Engine::Resize(width, height);
    m_camera->fieldOfView = view.fieldOfView;
    m_camera->Self().SetPosition(view.position);
    m_camera->Self().LookAt(view.target);
    // A frame of no length draws the new view without moving the scene on.
    Engine::RunFrame(0, false);
    m_shots.push_back(Engine::Capture());
}

} // namespace tobbin
