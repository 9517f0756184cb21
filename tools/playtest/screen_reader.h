#pragma once

#include "engine/scene/object.h"

#include <optional>
#include <string>
#include <vector>

// What a player would see and could touch. Pixels count from the top left corner, as in a picture.
namespace tobbin::playtest {

struct Tappable {
    Ref<Object> object;
    Vec2 pixel; ///< A point of it that nothing covers.
};

/// The class names of the menu stack, bottom first.
std::vector<std::string> ScreenStack();

/// Whether a component of that class has its panel showing, on the stack or beside it.
bool IsScreenShowing(std::string_view className);

std::vector<std::string> VisibleTexts();

/// Whether any visible text contains it.
bool IsTextShowing(std::string_view text);

std::vector<Tappable> TappableControls();

/// By object name or caption. "Parent/Name" picks among controls of one name by any object above them.
std::vector<Ref<Object>> ControlsCalled(std::string_view name);
std::optional<Vec2> TapPoint(Object& control);

} // namespace tobbin::playtest
