/*
 * Helpers that parse colours and numbers, copy materials, walk an object's direct children, and
 * format times and addresses. They keep no state of their own. Bad input is handled differently
 * from one to the next: some throw, others log and carry on.
 */
#include "game/foundation/library/extensions.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/foundation/qv_debug.h"
#include "game/foundation/text/text.h"
#include "platform/date_time.h"

#include <charconv>

namespace tobbin::Extensions {

Color Hex(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) {
        Log::Info("hex length: {}", hex.size());
        Log::Info("hex % 2 == {}", hex.size() % 2);
        return Color::White;
    }
    std::uint32_t value = 0;
    // Parsing stops at the first character that is not a hex digit, so ending short of the text's
    // end means a bad one: "12G456" stops after two.
    const char* const stop = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16).ptr;
    if (stop != hex.data() + hex.size()) throw std::invalid_argument("Not a hex colour");
    // With eight digits the low byte is alpha: "FF000080" gives the colour FF0000 and 128 / 255,
    // about 0.5.
    return hex.size() == 6 ? Color::Hex(value) : Color::Hex(value >> 8, static_cast<float>(value & 255) / 255);
}

void CopyMaterial(Material& material, const Material& toCopy) {
    // The name is saved first because the assignment below overwrites it along with everything
    // else.
    std::string name = material.name;
    material = toCopy;
    material.name = std::move(name);
}

TexturePtr TextureFromSprite(const Sprite& sprite) {
    return sprite.texture;
}

std::vector<Ref<Object>> AllChildren(const Object& parent, bool includeInactive) {
    std::vector<Ref<Object>> children;
    for (int index = parent.ChildCount() - 1; index >= 0; --index) {
        const Ref<Object> child = parent.Child(index);
        if (includeInactive || child->IsActiveSelf()) children.push_back(child);
    }
    return children;
}

float FloatForeignCharacterParse(std::string_view text) {
    if (const auto number = ParseFloat(text)) return *number;
    throw std::invalid_argument("Not a number: " + std::string(text));
}

} // namespace tobbin::Extensions

namespace tobbin::QVUtils {

std::string Generic::SecondsToTimeFormat(double seconds) {
    // The sign is dropped, so -65 gives "00h01m05s".
    const TimeSpan span = TimeSpan::FromSeconds(std::abs(seconds));
    return fmt::format("{:02}h{:02}m{:02}s", span.Hours(), span.Minutes(), span.Seconds());
}

void Generic::SetLayer(const Object& parent, int layer) {
    for (Object* child : parent.Children()) child->SetLayer(layer);
}

void Generic::DestroyChildren(Ref<Object> parent) {
    if (!parent) {
        EditorDebug::LogWarning("QVUtils:/ DestroyChildren [transform == null]");
        return;
    }
    for (Object* child : parent->Children()) child->Destroy();
}

std::string Generic::FixURL(std::string_view url) {
    // The C++ literal is one backslash and a slash, so a\/b becomes a/b.
    return ReplaceAll(url, "\\/", "/");
}

float Generic::GetDT(UpdateMode mode) {
    constexpr float FixedStep = 1.0f / 60;
    // This mode gets a constant 1/60 s, however long the frame took; UnscaledTime falls through to
    // RealDelta below.
    if (mode == UpdateMode::AnimatePhysics) return FixedStep;
    return mode == UpdateMode::Normal ? Time::Delta() : Time::RealDelta();
}

} // namespace tobbin::QVUtils
