// AUTO GENERATED FILE
#pragma once

#include <string_view>

namespace tobbin {

struct CurrentCompileTime {
    static constexpr std::string_view Time = "04/20/2015 10:27:40";
};

} // namespace tobbin
