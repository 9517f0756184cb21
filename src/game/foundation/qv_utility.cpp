/*
 * A set of stateless helpers for curves, rounding, tweens, text, dates and simple meshes. The text
 * routines build on each other: ShortenName counts UTF-8 characters through FirstCharacters,
 * WordWrap asks BreakLine where each line ends, and both scramblers move characters with Shifted.
 * The plane makers all go through CreateQuad, which attaches the MeshRenderer whose material they
 * then set.
 */
#include "game/foundation/qv_utility.h"

#include "engine/animation/tween.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/resources.h"
#include "game/foundation/library/device_profiles.h"
#include "game/foundation/text/text.h"
#include "game/world/scenery/ambient_effects.h"

namespace tobbin {
namespace {

/// Moves a character up the alphabet, and keeps it printable.
char Shifted(char c, int offset) {
    // The cast to unsigned keeps bytes above 127 from counting as negative. The clamp makes the
    // shift irreversible at the ends: with an offset of 1, both '}' and '~' give '~'.
    return static_cast<char>(std::clamp<int>(static_cast<unsigned char>(c) + offset, '!', '~'));
}

bool IsBlank(char c) {
    return Trim({&c, 1}).empty();
}

/// Cut after so many characters, never inside one.
std::string_view FirstCharacters(std::string_view utf8, int count) {
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        // In UTF-8 the later bytes of a character have the form 10xxxxxx. The cut falls where the
        // first character too many begins, so a two-byte character followed by "a", with a count
        // of 1, keeps both its bytes.
        const bool beginsCharacter = (utf8[at] & 0xC0) != 0x80;
        if (beginsCharacter && count-- <= 0) return utf8.substr(0, at);
    }
    return utf8;
}

Object& CreateQuad(std::string name, const std::array<Vec3, 4>& corners) {
    constexpr std::array<Vec2, 4> Uvs{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    // The order of the corners decides which way the quad faces: those of CreatePlane give +Z,
    // those of CreatePlaneWithTexture +Y. Only three corners are used, so the fourth must lie in
    // their plane.
    const Vec3 normal = Normalized(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
    std::vector<Vertex> vertices;
    for (std::size_t i = 0; i < corners.size(); ++i) vertices.push_back({corners[i], normal, Uvs[i]});

    Object& quad = Object::Create(std::move(name));
    // Two triangles that share the diagonal from corner 0 to corner 2.
    quad.Add<MeshRenderer>(MakeMesh(std::move(vertices), {0, 1, 2, 0, 2, 3}));
    return quad;
}

} // namespace

Vec3 QVUtility::Bezier(std::span<const Vec3> points, float t) {
    // Summed in Bernstein form, by Horner's rule, which needs no scratch space.
    t = Clamp01(t);
    Vec3 point;
    float weight = 1;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Each pass multiplies the earlier points by another 1 - t, while weight carries the
        // binomial factor and the power of t. Three points at t = 0.5 get weights of 1, 1 and
        // 0.25, which end as shares of 0.25, 0.5 and 0.25.
        point = point * (1 - t) + points[i] * weight;
        weight *= t * static_cast<float>(points.size() - 1 - i) / static_cast<float>(i + 1);
    }
    return point;
}

int QVUtility::RoundFloatToInt(float value) {
    const float whole = std::trunc(value);
    return SaturateToInt(value - whole > 0.5f ? whole + 1 : whole);
}

int QVUtility::RoundUp(float value) {
    return SaturateToInt(std::ceil(value));
}

int QVUtility::RoundToNumber(int value, int target) {
    // The test of target comes first and keeps zero out of the modulo. A value of 17 with a target
    // of 5 gives 17 - 2 = 15.
    return target <= 0 || value < target ? 0 : value - value % target;
}

double QVUtility::Round(double value, int digits) {
    if (digits < -15 || digits > 15) throw std::out_of_range("Rounding digits must be between -15 and 15, inclusive.");
    const double scale = std::pow(10.0, std::abs(digits));
    // Negative digits divide by a whole power of ten, since a scale such as 0.01 has no exact
    // binary form. With -2 digits, 1250 becomes 12.5, then 12, then 1200.
    return digits >= 0 ? std::nearbyint(value * scale) / scale : std::nearbyint(value / scale) * scale;
}

void QVUtility::TweenPositionEaseInOut(Ref<Object> object, float duration, Vec3 target) {
    TweenPosition::Begin(*object, duration, target, Ease::InOut);
}

void QVUtility::TweenPositionEaseInOut(Ref<Object> object, float duration, float x, float y, float z) {
    TweenPositionEaseInOut(object, duration, {x, y, z});
}

void QVUtility::TweenScaleEaseInOut(Ref<Object> object, float duration, Vec3 target) {
    TweenScale::Begin(*object, duration, target, Ease::InOut);
}

void QVUtility::TweenScaleEaseInOut(Ref<Object> object, float duration, float x, float y, float z) {
    TweenScaleEaseInOut(object, duration, {x, y, z});
}

std::string QVUtility::URLEscape(std::string_view url) {
    return PercentEncode(url, ":/?#[]@!$&'()*+,;=");
}

std::string QVUtility::NumberWithCommas(int number) {
    return FormatN0(number);
}

std::string QVUtility::ShortenName(std::string_view name, int length) {
    const std::string_view cut = FirstCharacters(name, length);
    const auto space = name.find(' ');
    // A name that fits is returned whole, and one without a space has no second part to
    // abbreviate.
    if (cut == name || space == std::string_view::npos) return std::string(cut);

    const std::string shortened =
        fmt::format("{} {}.", name.substr(0, space), FirstCharacters(Trim(name.substr(space)), 1));
    // Cutting the short form and comparing tells whether it fits. "Tobbin Quorvel" at length 10
    // gives "Tobbin Q.", but at 8 that is one too long, so the plain cut "Tobbin Q" is used.
    return FirstCharacters(shortened, length) == shortened ? shortened : std::string(cut);
}

std::string QVUtility::WordWrap(std::string_view text, int width) {
    if (width <= 0) return std::string(text);

    std::string wrapped;
    for (const std::string& line : Split(text, '\n')) {
        std::string_view rest = line;
        // The body runs at least once, so that an empty line keeps its line break.
        do {
            // BreakLine can return 0 only when the rest starts with a blank, which is stripped
            // below, so every pass shortens the rest and the loop ends.
            const auto length = std::ssize(rest) > width ? BreakLine(rest, 0, width) : std::ssize(rest);
            wrapped.append(rest.substr(0, length)) += '\n';
            rest.remove_prefix(length);
            while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
        } while (!rest.empty());
    }
    return wrapped;
}

int QVUtility::BreakLine(std::string_view text, int position, int max) {
    // One character more than fits, so that a blank right after a full line counts as a break:
    // "hello world" with a max of 5 breaks at 5.
    const std::string_view window = text.substr(position, max + 1);
    int end = static_cast<int>(window.size()) - 1;
    while (end >= 0 && !IsBlank(window[end])) --end;
    // No blank to break at, so a long word is split at the full width.
    if (end < 0) return max;
    while (end > 0 && IsBlank(window[end - 1])) --end;
    // The first blank of the run, which leaves no blanks at the end of the line.
    return end;
}

std::string QVUtility::ScrambleStringFlip(std::string_view text) {
    std::string result;
    ScrambleStringFlip(text, result);
    return result;
}

void QVUtility::ScrambleStringFlip(std::string_view text, std::string& result) {
    // From the middle outward: the characters at even positions go right, those at odd ones left.
    const std::size_t middle = text.size() / 2;
    // The characters are placed by index, so the size must be set first. The text must not be a
    // view of result, which is overwritten while the text is still being read.
    result.resize(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i % 2 == 0) {
            // "abcd" has its middle at 2: 'a' goes to 2 as 'b', 'b' to 1 as 'd', 'c' to 3 as 'd'
            // and 'd' to 0 as 'f', giving "fdbd".
            result[middle + i / 2] = Shifted(text[i], 1);
        } else {
            result[middle - 1 - i / 2] = Shifted(text[i], 2);
        }
    }
}

std::string QVUtility::ScrambleString(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = Shifted(c, 1);
    return result;
}

DateTime QVUtility::GetNextOccurringDay(DateTime date, Weekday day) {
    // The difference may be negative: from a Wednesday, asking for Monday goes two days back.
    return date.Date().AddDays(static_cast<int>(day) - static_cast<int>(date.DayOfWeek()));
}

DateTime QVUtility::GetNextOccurringDay(DateTime date, Weekday day, TimeSpan timeOfDay) {
    const DateTime thisWeek = GetNextOccurringDay(date, day) + timeOfDay;
    // A moment equal to the date counts as not yet past and is returned as it is.
    return thisWeek < date ? thisWeek.AddDays(7) : thisWeek;
}

Object& QVUtility::CreatePlane(float size) {
    constexpr float Z = 0.01f;
    return CreateQuad("New_Plane_Fom_Script",
                      {{{-size, -size, Z}, {size, -size, Z}, {size, size, Z}, {-size, size, Z}}});
}

Object& QVUtility::CreateBillboardWithMaterial(MaterialPtr material, float size) {
    Object& plane = CreatePlane(size);
    plane.Get<MeshRenderer>()->material = std::move(material);
    plane.Add<BillboardPlane>().rotated = false;
    return plane;
}

Object& QVUtility::CreatePlaneWithTexture(std::string_view textureName) {
    Object& plane = CreateQuad("Plane", {{{5, 0, -5}, {-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}}});
    plane.Get<MeshRenderer>()->material = MakeMaterial({.texture = Resources::Load<TexturePtr>(textureName)});
    return plane;
}

float QVUtility::TouchInputModifier() {
    const float dpi = DeviceProfiles::GetDeviceDPI();
    // A DPI of 0 leaves travel unscaled and avoids the division. A screen of 150 DPI gives 2, one
    // of 600 gives 0.5.
    return dpi == 0 ? 1 : TARGET_DPI / dpi;
}

} // namespace tobbin
