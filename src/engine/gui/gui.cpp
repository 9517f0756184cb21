/*
 * Puts Dear ImGui behind the engine's own calls, with all state in one Session that the first
 * BeginFrame makes and Stop drops. Components add their shapes between BeginFrame and EndFrame,
 * and Draw later sends the finished draw data to GL. Shapes go to ImGui's background list, shifted
 * by the origin of the innermost open scroll view.
 */
#include "engine/gui/gui.h"

#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/gui/gui_input.h"
#include "engine/gui/gui_renderer.h"
#include "platform/assets.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <optional>
#include <vector>

namespace tobbin {

namespace {

constexpr float TextSize = 15;
constexpr float LargeTextSize = 48; ///< Scaled for a style with a size of its own.
constexpr float PixelsPerNotch = 40;
constexpr float CornerRadius = 4;

ImFont* AddFont(std::string_view asset, float size) {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    const auto file = Assets::Find(asset);
    ImFontConfig config;
    // Moves glyphs down by 1 pixel at size 15 and by 4 at size 48.
    config.GlyphOffset.y = std::round(size / 12); // This face sits high in its line.
    return file ? atlas.AddFontFromFileTTF(file->c_str(), size, &config) : atlas.AddFontDefault();
}

/// Everything that the GUI holds. Made by its first frame, so the game itself never pays for it.
struct Session {
    // Must stay the first member: the fonts and the input below need a current context while they
    // are initialised, and reverse destruction then ends the context last.
    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> context{ImGui::CreateContext(), ImGui::DestroyContext};
    ImFont* plainFont = AddFont("fonts/gui.otf", TextSize);
    ImFont* boldFont = AddFont("fonts/game.otf", TextSize);
    ImFont* largeFont = AddFont("fonts/game.otf", LargeTextSize);
    GuiInput input;
    std::optional<GuiRenderer> renderer;
    std::vector<TexturePtr> texturesInUse;
    std::vector<Vec2> origins; ///< Of the scroll views that are open.
    int lastFrame = 0;

    Session() {
        ImGui::GetIO().IniFilename = nullptr;
        // The member initialisers have added all three fonts by now; one added later would miss
        // this build.
        ImGui::GetIO().Fonts->Build();
        ImGuiStyle& style = ImGui::GetStyle();
        style.WindowRounding = style.FrameRounding = style.PopupRounding = style.GrabRounding = CornerRadius;
    }
};

std::unique_ptr<Session>& Current() {
    static std::unique_ptr<Session> session;
    return session;
}

// Allows one frame of slack, because the loop asks WantsMouse after counting a new frame but
// before building its GUI. A GUI built in frame 41 still counts in 42, but not in 43.
bool IsInUse() {
    return Current() && Time::FrameCount() - Current()->lastFrame <= 1;
}

ImVec2 ToImGui(Vec2 point) {
    return {point.x, point.y};
}

ImU32 ToImGui(Color color) {
    return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a});
}

ImRect OnScreen(const Rect& rect) {
    const Vec2 origin = Current()->origins.empty() ? Vec2() : Current()->origins.back();
    return {ToImGui(rect.Min() + origin), ToImGui(rect.Max() + origin)};
}

ImDrawList& Canvas() {
    return *ImGui::GetBackgroundDrawList();
}

// ImGui's own windows lie in front, so they win the pointer. The clip test keeps a button that is
// scrolled out of view from being hovered or clicked.
bool IsPointedAt(const Rect& rect, ImVec2 pointer) {
    const ImRect visible(Canvas().GetClipRectMin(), Canvas().GetClipRectMax());
    return !ImGui::GetIO().WantCaptureMouse && visible.Contains(pointer) && OnScreen(rect).Contains(pointer);
}

void DrawPlate(const Rect& rect, std::string_view text, const GuiStyle& style, ImGuiCol plainColor) {
    if (style.background) {
        Gui::Image(rect, style.background);
    } else {
        Canvas().AddRectFilled(OnScreen(rect).Min, OnScreen(rect).Max, ImGui::GetColorU32(plainColor), CornerRadius);
    }
    Gui::Label(rect, text, style);
}

} // namespace

void Gui::Label(const Rect& rect, std::string_view text, const GuiStyle& style) {
    const Session* session = Current().get();
    if (!session || text.empty()) return;
    const float size = style.fontSize > 0 ? style.fontSize : TextSize;
    // Larger text is scaled from the 48 pixel font, so size 24 is shrunk to half and not blown up
    // from 15.
    const ImFont* font = size > TextSize ? session->largeFont : session->plainFont;
    const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, rect.width, text.begin(), text.end());
    // Text of 80 x 15 in a 200 x 50 rectangle leaves 120 x 35, so an alignment of (0.5, 0.5) moves
    // it by (60, 17.5). Text taller than its rectangle gives negative slack and spills over.
    const Vec2 slack = (rect.Size() - Vec2(extent.x, extent.y)) * style.alignment;
    Canvas().AddText(font, size, OnScreen({rect.x + slack.x, rect.y + slack.y}).Min, ToImGui(style.textColor),
                     text.begin(), text.end(), rect.width);
}

void Gui::Box(const Rect& rect, std::string_view text, const GuiStyle& style) {
    DrawPlate(rect, text, style, ImGuiCol_WindowBg);
}

void Gui::Image(const Rect& rect, const TexturePtr& texture, Color tint) {
    if (!texture) return;
    // The draw list keeps only a bare pointer, so this reference holds the texture until the next
    // BeginFrame, past the drawing.
    Current()->texturesInUse.push_back(texture);
    Canvas().AddImage(const_cast<Texture*>(texture.get()), OnScreen(rect).Min, OnScreen(rect).Max, {0, 0}, {1, 1},
                      ToImGui(tint));
}

bool Gui::Button(const Rect& rect, std::string_view text, const GuiStyle& style) {
    const ImGuiIO& io = ImGui::GetIO();
    const bool hovered = IsPointedAt(rect, io.MousePos);
    DrawPlate(rect, text, style, hovered ? ImGuiCol_ButtonHovered : ImGuiCol_Button);
    // The press must have landed on the button too, so dragging onto it and letting go is no
    // click.
    return hovered && ImGui::IsMouseReleased(ImGuiMouseButton_Left) && IsPointedAt(rect, io.MouseClickedPos[0]);
}

Vec2 Gui::BeginScrollView(const Rect& rect, Vec2 position, const Rect& content) {
    if (IsPointedAt(rect, ImGui::GetMousePos())) position.y -= ImGui::GetIO().MouseWheel * PixelsPerNotch;
    // Content 500 high in a view 200 high scrolls from 0 to 300. Content that fits has a limit of
    // 0 and stays at the top.
    position = glm::clamp(position, Vec2(), glm::max(content.Size() - rect.Size(), Vec2()));

    const ImRect frame = OnScreen(rect);
    Canvas().PushClipRect(frame.Min, frame.Max, true);
    // A view at (10, 100) scrolled down by 30 gets the origin (10, 70), so content at y = 30
    // appears at 100. The frame already includes the outer origin, which is why OnScreen needs
    // only the last one.
    Current()->origins.push_back(Vec2(frame.Min.x, frame.Min.y) - content.Min() - position);
    return position;
}

void Gui::EndScrollView() {
    if (Current()->origins.empty()) return;
    Current()->origins.pop_back();
    Canvas().PopClipRect();
}

bool Gui::WantsMouse() {
    if (!IsInUse()) return false;
    const ImGuiContext& context = *Current()->context;
    // An open list claims the pointer everywhere, so the click that dismisses it does not also
    // pick something in the game.
    if (!context.OpenPopupStack.empty()) return true;

    // ImGui's own answer is a frame old, which is too old for a finger that lands and presses at once.
    const ImVec2 pointer(Input::MousePosition().x, Screen::Size().y - Input::MousePosition().y);
    // Window rectangles count y from the top, hence the flipped pointer: y = 900 on a screen 960
    // high becomes 60.
    return std::ranges::any_of(context.Windows, [&](const ImGuiWindow* window) {
        const bool takesMouse = window->Active && !window->Hidden && !(window->Flags & ImGuiWindowFlags_NoMouseInputs);
        return takesMouse && window->OuterRectClipped.Contains(pointer);
    });
}

bool Gui::WantsKeyboard() {
    // The second test catches a field that took focus during the last build, which WantTextInput
    // shows only after the next NewFrame.
    return IsInUse() && (ImGui::GetIO().WantTextInput || Current()->context->WantTextInputNextFrame == 1);
}

void Gui::PushBoldFont() {
    ImGui::PushFont(Current()->boldFont);
}

void Gui::PopFont() {
    ImGui::PopFont();
}

void Gui::BeginFrame() {
    if (!Current()) Current() = std::make_unique<Session>();
    Session& session = *Current();
    session.lastFrame = Time::FrameCount();
    session.texturesInUse.clear();
    session.input.Feed(Input::Events());

    ImGui::GetIO().DisplaySize = ToImGui(Screen::Size());
    // ImGui insists on a positive step, while RealDelta can be 0.
    ImGui::GetIO().DeltaTime = std::max(Time::RealDelta(), 1e-4f);
    ImGui::NewFrame();
}

void Gui::EndFrame() {
    // A component that threw may have left things open.
    while (!Current()->origins.empty()) EndScrollView();
    ImGui::ErrorCheckEndFrameRecover(nullptr);
    ImGui::Render();
}

void Gui::Draw() {
    // The frame count stands still during a pause, so the last GUI remains drawable however long
    // that lasts.
    if (!IsInUse() || !ImGui::GetDrawData()) return;
    std::optional<GuiRenderer>& renderer = Current()->renderer;
    // Made here and not with the session, because it needs a GL context and building the GUI does
    // not.
    if (!renderer) renderer.emplace(*ImGui::GetIO().Fonts);
    renderer->Draw(*ImGui::GetDrawData());
}

void Gui::Stop() {
    Current().reset();
}

} // namespace tobbin
