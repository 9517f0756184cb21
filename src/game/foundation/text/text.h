#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Numbers to text and back, in one fixed form whatever the user's locale, and the small text routines around them.
namespace tobbin {

/// Rounded to a whole number, halves away from zero, with its thousands grouped: "1,234,568".
std::string FormatN0(double number);

/// The same with so many decimals: "1,234.500".
std::string FormatN(double number, int decimals);

/// At most 7 significant digits and no trailing zeros: "1", "0.375", "0.3333333".
std::string FormatNumber(float number);

// Blanks around the number and a leading sign are allowed; anything else, or a value out of range, gives nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Cut toward zero and held within an int's range; 0 for what is not a number.
int SaturateToInt(double number);

/// The items of a list from the remote configuration, trimmed: `1, 2`, or with the wrapping that a server adds,
/// `["1,2"]`. An empty text has none.
std::vector<std::string> ParseCommaList(std::string_view text);

/// The items of ParseCommaList as ints; empty unless every one of them is an int.
std::vector<int> ParseIntList(std::string_view text);

/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// ASCII letters only.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// Percent-encodes every byte but letters, digits, "-._~" and those in `keep`.
std::string PercentEncode(std::string_view text, std::string_view keep = {});

} // namespace tobbin
