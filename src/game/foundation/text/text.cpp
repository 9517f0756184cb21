/*
 * Formats and parses numbers independently of the locale, and holds the small string routines that
 * the parsers share. The number parsers trim their input and go through one template, which
 * accepts a text only as a whole. The list parsers build on Split and the same trimming.
 */
#include "game/foundation/text/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace tobbin {
namespace {

constexpr std::string_view Blanks = " \t\r\n\f\v";

std::string_view TrimAny(std::string_view text, std::string_view unwanted) {
    const auto first = text.find_first_not_of(unwanted);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(unwanted) - first + 1);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars does not accept a leading plus, so one is removed. "+-5" keeps its plus and
    // fails, where removing it would yield -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number number{};
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "12abc" fails, as does "2.5" for an int. from_chars also
    // reads "inf" and "nan", which the last test turns away.
    if (error != std::errc() || stop != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

constexpr bool IsBetween(char c, char first, char last) {
    return c >= first && c <= last;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result) {
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    }
    return result;
}

} // namespace

std::string FormatN0(double number) {
    return FormatN(number, 0);
}

std::string FormatN(double number, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Rounded here because the formatter would take an exact half to the even neighbour: 2.5 gives
    // "3", not "2". The sign is added last, so that it does not disturb the grouping and -0.4
    // gives "0", not "-0".
    const double rounded = std::round(number * scale) / scale;
    std::string text = fmt::format("{:.{}f}", std::abs(rounded), decimals);
    // Works leftward from the point, or from the end without one: "1234567" becomes "1234,567",
    // then "1,234,567".
    for (auto comma = std::min(text.find('.'), text.size()); comma > 3;) text.insert(comma -= 3, 1, ',');
    if (rounded < 0) text.insert(0, 1, '-');
    return text;
}

std::string FormatNumber(float number) {
    // Zero is handled apart so that negative zero has no sign. From ten million up the format
    // turns to exponents, as in "1E+07".
    return number == 0 ? "0" : fmt::format("{:.7G}", number);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

int SaturateToInt(double number) {
    using Limits = std::numeric_limits<int>;
    // Clamped before the cast, which is undefined for a value outside int. Clamping does not stop
    // NaN, so that is tested first.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

std::vector<std::string> ParseCommaList(std::string_view text) {
    constexpr std::string_view Wrapping = " \t\r\n[]\"";
    if (TrimAny(text, Wrapping).empty()) return {};

    std::vector<std::string> items = Split(text, ',');
    // Splitting `["1,2"]` leaves `["1` and `2"]`, and trimming each gives 1 and 2. An empty item
    // between two commas is kept, which makes ParseIntList return nothing.
    for (std::string& item : items) item = std::string(TrimAny(item, Wrapping));
    return items;
}

std::vector<int> ParseIntList(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& item : ParseCommaList(text)) {
        const auto number = ParseInt(item);
        if (!number) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (true) {
        const auto end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string_view Trim(std::string_view text) {
    return TrimAny(text, Blanks);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // Searches only what is left of the source, so a replacement that contains the sought text is
    // not replaced again. An empty search text would match forever, so it leaves the text as it
    // is.
    for (auto at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string PercentEncode(std::string_view text, std::string_view keep) {
    constexpr std::string_view Marks = "-._~";
    std::string result;
    for (const char c : text) {
        const bool isPlain = IsBetween(c, 'a', 'z') || IsBetween(c, 'A', 'Z') || IsBetween(c, '0', '9');
        if (isPlain || Marks.find(c) != std::string_view::npos || keep.find(c) != std::string_view::npos) {
            result += c;
        } else {
            // Works byte by byte, so a UTF-8 "é" becomes "%C3%A9".
            result += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return result;
}

} // namespace tobbin
