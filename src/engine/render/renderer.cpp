/*
 * Takes a frame from queued uploads to a finished picture: the UI is gathered, the world is drawn
 * unless the UI hides it, and the UI goes over it. The result stays in a framebuffer without
 * multisampling, from which it is shown or read. The GL objects and the upload list are shared by
 * the whole file; UploadAhead only adds to the list, and DrawFrame empties it.
 */
#include "engine/render/renderer.h"

#include "engine/core/screen.h"
#include "engine/particles/particle_mesh.h"
#include "engine/particles/particle_system.h"
#include "engine/render/gl/ui_pass.h"
#include "engine/render/gl/world_pass.h"
#include "engine/render/texture.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"

namespace tobbin {

namespace {

/// Made by the first frame that is drawn, so that a game which never draws needs no GL.
struct Pipeline {
    // Declared first, so it is made before the passes and targets and destroyed after them.
    // DrawFrame unpacks these members by position, so the order matters there too.
    gl::Device device;
    gl::WorldPass world;
    gl::UiPass ui;
    std::optional<gl::RenderTarget> sampled;
    std::optional<gl::RenderTarget> frame;
};

/// What the next frame that is drawn must copy to the device first.
struct Uploads {
    // Weak, so that waiting for an upload does not keep a dropped resource alive.
    std::vector<std::weak_ptr<const Mesh>> meshes;
    std::vector<std::weak_ptr<const Texture>> textures;
    bool glyphs = false;
};

constinit std::unique_ptr<Pipeline> pipeline;
constinit Uploads uploads;

Pipeline& ThePipeline() {
    if (!pipeline) pipeline = std::make_unique<Pipeline>();
    return *pipeline;
}

const gl::RenderTarget& ScreenSized(std::optional<gl::RenderTarget>& target, int samples) {
    const glm::ivec2 size{Screen::Width(), Screen::Height()};
    // Only the size is compared, so each target must be asked for with the same sample count every
    // time.
    return target && target->Size() == size ? *target : target.emplace(size, samples);
}

void Upload(gl::Device& device, const Uploads& due) {
    for (const auto& each : due.meshes) {
        if (const MeshPtr mesh = each.lock()) device.CopyOf(*mesh);
    }
    for (const auto& each : due.textures) {
        if (const TexturePtr texture = each.lock()) device.CopyOf(*texture);
    }
    for (char32_t character = U' '; due.glyphs && character <= U'~'; ++character) ui::Font::Get().GlyphOf(character);
}

} // namespace

FrameStats Renderer::Stats() {
    return pipeline ? pipeline->device.stats : FrameStats{};
}

void Renderer::UploadAhead(const TexturePtr& texture) {
    if (texture) uploads.textures.push_back(texture);
}

void Renderer::UploadAhead(const Object& root) {
    const auto take = [](const Component& component) {
        if (const auto* renderer = dynamic_cast<const MeshRenderer*>(&component)) {
            uploads.meshes.push_back(renderer->mesh);
            if (renderer->material) UploadAhead(renderer->material->texture);
        } else if (const auto* system = dynamic_cast<const ParticleSystem*>(&component)) {
            UploadAhead(TextureOf(*system));
        } else if (const auto* image = dynamic_cast<const ui::Image*>(&component)) {
            if (image->sprite) UploadAhead(image->sprite->texture);
        } else if (dynamic_cast<const ui::Text*>(&component)) {
            uploads.glyphs = true;
        }
    };
    root.ForEach<Component>(take, true);
}

void Renderer::Finish() {
    glFinish();
}

unsigned Renderer::TextureName(const Texture& texture) {
    Pipeline& drawing = ThePipeline();
    const unsigned name = drawing.device.CopyOf(texture).Name();
    // Making the copy may leave another framebuffer bound, and the GUI draws on this one.
    if (drawing.frame) drawing.frame->Bind();
    return name;
}

void Renderer::DrawFrame() {
    auto& [device, world, ui, sampledTarget, frameTarget] = ThePipeline();
    device.stats = {};
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    // The list is emptied before the work starts, so whatever is queued meanwhile waits for the
    // next frame.
    Upload(device, std::exchange(uploads, {}));
    // Comes before the choice of target, which depends on what the canvases hold.
    ui.Gather(device);

    // Flat UI gains nothing from multisampling, and is quicker to draw after the samples are resolved.
    const bool antiAliased = Screen::QualityLevel > 0 && (ui.HasModels() || !ui.HidesWorld());
    const gl::RenderTarget& frame = ScreenSized(frameTarget, 0);
    const gl::RenderTarget& first = antiAliased ? ScreenSized(sampledTarget, gl::Device::Samples) : frame;
    if (ui.HidesWorld()) {
        first.Clear(Color::Black);
    } else {
        world.Draw(device, first);
    }
    if (ui.HasModels()) ui.Draw(device);
    // Just one of the two UI draws runs. Models need the samples, so they are drawn before the
    // resolve; flat UI is drawn after it, straight onto the final frame.
    if (antiAliased) first.CopyTo(frame);
    if (!ui.HasModels()) ui.Draw(device);
}

void Renderer::Present() {
    if (const auto& frame = ThePipeline().frame) frame->CopyToWindow();
}

Bitmap Renderer::ReadFrame() {
    const auto& frame = ThePipeline().frame;
    if (!frame) return {};
    Bitmap bitmap = frame->Read();
    // Blending can leave alpha below 255, which would make the saved picture partly transparent.
    for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) bitmap.pixels[alpha] = 255;
    return bitmap;
}

void Renderer::Stop() {
    uploads = {};
    pipeline.reset();
}

} // namespace tobbin
