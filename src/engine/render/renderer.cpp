#include "engine/render/renderer.h"

#include "engine/core/screen.h"
#include "engine/render/gl/ui_pass.h"
#include "engine/render/gl/world_pass.h"

namespace tobbin {

namespace {

/// Made by the first frame that is drawn, so that a game which never draws needs no GL.
struct Pipeline {
    gl::Device device;
    gl::WorldPass world;
    gl::UiPass ui;
    std::optional<gl::RenderTarget> sampled;
    std::optional<gl::RenderTarget> frame;
};

std::unique_ptr<Pipeline> pipeline;
std::vector<std::weak_ptr<const Mesh>> meshesToUpload;

Pipeline& ThePipeline() {
    if (!pipeline) pipeline = std::make_unique<Pipeline>();
    return *pipeline;
}

const gl::RenderTarget& ScreenSized(std::optional<gl::RenderTarget>& target, int samples) {
    const glm::ivec2 size{Screen::Width(), Screen::Height()};
    return target && target->Size() == size ? *target : target.emplace(size, samples);
}

void UploadSomeMeshes(const gl::Device& device) {
    constexpr int MeshesPerFrame = 4;
    for (int i = 0; i < MeshesPerFrame && !meshesToUpload.empty(); ++i, meshesToUpload.pop_back()) {
        if (const auto mesh = meshesToUpload.back().lock()) device.CopyOf(*mesh);
    }
}

} // namespace

FrameStats Renderer::Stats() {
    return pipeline ? pipeline->device.stats : FrameStats{};
}

void Renderer::UploadAhead(const MeshPtr& mesh) {
    meshesToUpload.push_back(mesh);
}

void Renderer::Finish() {
    glFinish();
}

unsigned Renderer::TextureName(const Texture& texture) {
    Pipeline& drawing = ThePipeline();
    const unsigned name = drawing.device.CopyOf(texture).Name();
    if (drawing.frame) drawing.frame->Bind();
    return name;
}

void Renderer::DrawFrame() {
    auto& [device, world, ui, sampledTarget, frameTarget] = ThePipeline();
    device.stats = {};
    UploadSomeMeshes(device);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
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
    if (antiAliased) first.CopyTo(frame);
    if (!ui.HasModels()) ui.Draw(device);
}

void Renderer::Present() {
    ThePipeline().frame->CopyToWindow();
}

Bitmap Renderer::ReadFrame() {
    Bitmap bitmap = ThePipeline().frame->Read();
    for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) bitmap.pixels[alpha] = 255;
    return bitmap;
}

void Renderer::Stop() {
    meshesToUpload.clear();
    pipeline.reset();
}

} // namespace tobbin
