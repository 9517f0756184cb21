#pragma once

#include "engine/prelude.h"
#include "platform/date_time.h"

#include <span>
#include <string>
#include <string_view>

namespace tobbin {

/// Small maths, text, tween and mesh routines that are used all over the game.
class QVUtility {
public:
    static constexpr float TARGET_DPI = 300;

    // Quat's constructor takes w first.
    static constexpr Quat Quaternion90DegreesY{0.7f, 0, 0.7f, 0};
    static constexpr Quat Quaternion180DegreesY{0, 0, 1, 0};
    static constexpr Quat Quaternion270DegreesY{-0.7f, 0, 0.7f, 0};

    /// The point at t, held within 0..1, on the Bezier curve of the points; zero when there are none.
    static Vec3 Bezier(std::span<const Vec3> points, float t);

    /// Cut toward zero, plus 1 when more than a half was cut: 2.5 gives 2, and -2.7 gives -2.
    static int RoundFloatToInt(float value);
    static int RoundUp(float value);

    /// The largest multiple of `target` that is at most `value`; 0 when `value` is below `target`.
    static int RoundToNumber(int value, int target);

    /// Halves go to the even neighbour; negative digits round to tens, hundreds and so on.
    /// Throws std::out_of_range outside -15..15.
    static double Round(double value, int digits);

    // Local position and local scale.
    static void TweenPositionEaseInOut(Ref<Object> object, float duration, Vec3 target);
    static void TweenPositionEaseInOut(Ref<Object> object, float duration, float x, float y, float z);
    static void TweenScaleEaseInOut(Ref<Object> object, float duration, Vec3 target);
    static void TweenScaleEaseInOut(Ref<Object> object, float duration, float x, float y, float z);

    /// Escapes what may not stand in an address, and leaves its separators.
    static std::string URLEscape(std::string_view url);
    static std::string NumberWithCommas(int number);

    /// "Tobbin Quorvel" becomes "Tobbin Q."; a name that still does not fit is cut.
    static std::string ShortenName(std::string_view name, int length);

    /// Every line of the result ends with a line break. A width of 0 or less changes nothing.
    static std::string WordWrap(std::string_view text, int width);

    /// How many characters from `position` go on a line of at most `max`.
    static int BreakLine(std::string_view text, int position, int max);

    /// The scrambler of the protected values. Saved games depend on its exact results.
    static std::string ScrambleStringFlip(std::string_view text);

    /// The same, into `result`, which allocates only if it has to grow.
    static void ScrambleStringFlip(std::string_view text, std::string& result);
    static std::string ScrambleString(std::string_view text);
    static std::string Md5Sum(std::string_view text);

    /// Midnight of that weekday in the Sunday-to-Saturday week of `date`, which may lie before it.
    static DateTime GetNextOccurringDay(DateTime date, Weekday day);

    /// The first such weekday and time that is not before `date`.
    static DateTime GetNextOccurringDay(DateTime date, Weekday day, TimeSpan timeOfDay);

    /// An upright square that reaches `size` from its middle.
    static Object& CreatePlane(float size);
    static Object& CreateBillboardWithMaterial(MaterialPtr material, float size);

    /// A flat square, 10 units across, with the texture of that resource path if there is one.
    static Object& CreatePlaneWithTexture(std::string_view textureName);
    static Object& Instantiate(const TemplatePtr& source) { return tobbin::Instantiate(source); }

    static constexpr bool IsIOSDeviceGash() { return false; }
    static constexpr bool IsIOSDeviceRetina5Inch() { return false; }
    static constexpr bool IsIOSDeviceIPad() { return false; }

    /// Scales finger travel to that of a screen of TARGET_DPI.
    static float TouchInputModifier();
};

} // namespace tobbin
