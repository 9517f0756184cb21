/*
 * Reads typed values from one JSON object by handing Read the parser for each type, and words the
 * errors for those it refuses.
 */
#include "game/world/records/track_fields.h"

#include "game/foundation/text/text.h"

#include <fmt/core.h>

namespace tobbin {

using namespace REUtility::JSONParsing;

float TrackFields::Number(std::string_view key, std::optional<float> fallback) const {
    return Read(key, fallback, ParseFloat);
}

int TrackFields::Integer(std::string_view key, std::optional<int> fallback) const {
    return Read(key, fallback, ParseInt);
}

bool TrackFields::Flag(std::string_view key, std::optional<bool> fallback) const {
    // The fallback does not cover bad text: "yes" throws even when the fallback is false.
    return Read(key, fallback, ParseFlag);
}

Vec3 TrackFields::Vector(std::string_view key, std::optional<Vec3> fallback) const {
    return Read(key, fallback, ParseVector);
}

std::vector<Vec3> TrackFields::Vectors(std::string_view key) const {
    std::vector<Vec3> vectors;
    for (const JsonNode& item : Items(key)) {
        const std::optional<Vec3> vector = ParseVector(item.Text());
        // Refuse never returns, so the vector below holds a value. One bad item gives up the whole
        // list.
        if (!vector) Refuse(key, item.Text());
        vectors.push_back(*vector);
    }
    return vectors;
}

void TrackFields::Refuse(std::string_view key, std::string_view text) {
    // For example, "EditorDev" is missing, or "EditorDev" cannot be "yes".
    throw TrackFormatError(text.empty() ? fmt::format(R"("{}" is missing)", key)
                                        : fmt::format(R"("{}" cannot be "{}")", key, text));
}

} // namespace tobbin
