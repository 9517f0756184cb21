/*
 * Draws small scenes into an offscreen window and checks single pixels of the captured picture,
 * along with draw counts and how often a texture is painted. World tests place coloured squares
 * before a camera at the origin that looks along +z, and find their pixels by projecting a world
 * point through that camera. The canvas test uses fixed pixel positions instead. Objects, layers
 * and sky must be set before the capture, which shows the scene as it stands.
 */
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sky.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "platform/window.h"
#include "support/engine_test.h"

namespace tobbin {
namespace {

constexpr Rgba8 Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, Black{0, 0, 0, 255};

/// The picture is 320 x 480, so a canvas unit is half a pixel.
class RenderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Resize(320, 480);
        camera = Spawn<Camera>();
    }

    /// Faces -z, is 1 across, and shows its own colour.
    static MeshPtr Square(Rgba8 color) {
        std::vector<Vertex> corners;
        for (const Vec2& at : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
            // Halving the corners, which run from -1 to 1, gives a square 1 across.
            corners.push_back({{at / 2.0f, 0}, Axis::Back, {}, color, 1});
        }
        return MakeMesh(corners, {0, 1, 2, 0, 2, 3});
    }
    static Object& Place(MeshPtr mesh, Vec3 position) {
        Object& object = Spawn<MeshRenderer>(std::move(mesh)).Self();
        object.SetPosition(position);
        return object;
    }
    static Rgba8 Pixel(const Bitmap& picture, int x, int y) {
        // Rows are stored from the top down with four bytes to a pixel. There is no range check,
        // so x and y must lie inside the picture.
        const auto* at = &picture.pixels[(y * picture.width + x) * 4];
        return {at[0], at[1], at[2], at[3]};
    }
    Rgba8 PixelOf(const Bitmap& picture, Vec3 point) const {
        const Vec3 screen = camera->WorldToScreen(point);
        // Screen y counts up from the bottom and picture rows count down from the top, hence the
        // subtraction.
        return Pixel(picture, static_cast<int>(screen.x), picture.height - static_cast<int>(screen.y));
    }

    // Being a member, the window already exists when SetUp resizes the engine and spawns the
    // camera.
    Window window{{.width = 320, .height = 480, .offscreen = true}};
    Ref<Camera> camera;
};

TEST_F(RenderTest, CopiesShareADrawCallAndWhatCannotBeSeenIsLeftOut) {
    const MeshPtr red = Square(Red);
    Place(red, {-2, 2, 10});
    Place(red, {0, 0, 10});
    Place(red, {0, 0, -10});
    Place(Square(Green), {0, 0, 8});
    Place(Square(Blue), {2, 0, 10}).SetLayer(9);
    camera->layers = ~(1 << 9);

    const Bitmap picture = Engine::Capture();
    // A fixed position is used here because PixelOf goes through the camera, and a mistake shared
    // by camera and picture would not show.
    EXPECT_EQ(Pixel(picture, 77, 157), Red) << "Up and to the left";
    EXPECT_EQ(PixelOf(picture, {0, 0, 8}), Green);
    EXPECT_EQ(PixelOf(picture, {2, 0, 10}), Black);
    // The two visible red squares share one call and the green one takes another. Three squares of
    // two triangles make 6; the square behind the camera and the blue one on the masked layer add
    // nothing.
    EXPECT_EQ(Renderer::Stats().drawCalls, 2);
    EXPECT_EQ(Renderer::Stats().triangles, 6);
}

TEST_F(RenderTest, AHiddenPictureCanBePaintedAheadOfItsFirstShowing) {
    int paintings = 0;
    const TexturePtr texture = Texture::FromPainter(1, 1, [&paintings] {
        ++paintings;
        return Bitmap{1, 1, {255, 0, 0, 255}};
    });
    Object& canvas = Spawn<ui::Canvas>().Self();
    Object& picture = canvas.AddChild("Picture").Add<ui::Image>(Sprite::FromTexture(texture)).Self();
    picture.SetActive(false);
    // The picture is inactive here, so the redraw alone would not need its texture. The count must
    // stay at 1 once it is shown, or the painting would cost time in that frame.
    Renderer::UploadAhead(canvas);
    Engine::Redraw();
    EXPECT_EQ(paintings, 1);
    picture.SetActive(true);
    Engine::Redraw();
    EXPECT_EQ(paintings, 1);
}

TEST_F(RenderTest, FarThingsBendAwayAndMeltIntoTheSky) {
    Sky::Set(std::make_shared<Sky>(Sky{.zenith = Color::Blue,
                                       .horizon = Color::Blue,
                                       .fogStart = 20,
                                       .fogEnd = 30,
                                       .bend = {0, -0.1f},
                                       .bendStart = 10}));
    Place(Square(Red), {0, 0, 15});
    Place(Square(Red), {0, 40, 29.99f});
    const Bitmap picture = Engine::Capture();
    // The drop grows with the square of the distance beyond bendStart: 0.1 * (15 - 10)² = 2.5.
    EXPECT_EQ(PixelOf(picture, {0, -2.5f, 15}), Red);
    // At 29.99 the drop is almost 40, which brings the square raised by 40 back to eye level.
    // There the fog is all but complete, so it must show the sky's blue.
    EXPECT_EQ(PixelOf(picture, {0, 0, 30}), Blue);
}

TEST_F(RenderTest, WhatIsLostInTheFogLeavesNoOutlineOnTheBackdrop) {
    const MeshPtr square = Square(Green);
    std::vector<Vertex> hill(square->Vertices().begin(), square->Vertices().end());
    // One unit away, the backdrop is nearer than either red square, yet it has to be painted
    // behind them.
    for (Vertex& corner : hill) corner.position.z = 1;
    Sky::Set(std::make_shared<Sky>(Sky{.zenith = Color::Blue,
                                       .horizon = Color::Blue,
                                       .backdrop = MakeMesh(hill, {0, 1, 2, 0, 2, 3}),
                                       .fogStart = 20,
                                       .fogEnd = 30,
                                       .bend = {}}));
    Place(Square(Red), {0, 0, 29.99f});
    Place(Square(Red), {3, 0, 19});
    const Bitmap picture = Engine::Capture();
    // The fogged square must take on the colour of the backdrop behind it. Fading to the blue
    // horizon instead would leave a blue patch on the green.
    EXPECT_EQ(PixelOf(picture, {0, 0, 30}), Green);
    // This one stands short of fogStart and keeps its full colour.
    EXPECT_EQ(PixelOf(picture, {3, 0, 19}), Red);
}

TEST_F(RenderTest, TheUiDrawsModelsPicturesAndTextInOrderAndWithinMasks) {
    Object& canvas = Spawn<ui::Canvas>().Self();
    const TemplatePtr model = MakeTemplate("Model", [](Object& root) { root.Add<MeshRenderer>(Square(Green)); });
    Object& panel = ui::AddRect(canvas, "Panel", Vec2(200)).Self();
    panel.Add<ui::Mask>();
    // The model would be 300 pixels wide, but the mask cuts it to the panel's 100, from x = 110 to
    // 210. So 200 is green and 220 is black.
    Instantiate(model, panel).SetLocalScale(600);
    // Added after the panel, the cover is drawn over the model.
    ui::AddRect(canvas, "Cover", Vec2(40)).Self().Add<ui::Image>(nullptr, Color::Red);
    ui::AddRect(canvas, "Picture", Vec2(100), {0, 300})
        .Self()
        .Add<ui::Image>(Sprite::FromTexture(Texture::FromModel({.model = model, .viewFrom = Axis::Back}, 64, 64)));
    ui::AddRect(canvas, "Letter", Vec2(200), {0, -300})
        .Self()
        .Add<ui::Text>("I", ui::TextStyle{.size = 150}, Color::Blue);

    const Bitmap picture = Engine::Capture();
    EXPECT_EQ(Pixel(picture, 160, 240), Red);
    EXPECT_EQ(Pixel(picture, 200, 240), Green);
    EXPECT_EQ(Pixel(picture, 220, 240), Black);
    // 300 canvas units are 150 pixels, so the picture is centred at 240 - 150 = 90 and the letter
    // at 390.
    EXPECT_EQ(Pixel(picture, 160, 90), Green);
    EXPECT_EQ(Pixel(picture, 160, 390), Blue);
    // Still inside the letter's rectangle but beside its stroke, so only the glyph itself may be
    // coloured.
    EXPECT_EQ(Pixel(picture, 180, 390), Black);
}

} // namespace
} // namespace tobbin
