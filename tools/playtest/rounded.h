#pragma once

#include <cmath>

namespace tobbin::playtest {

/// To three decimals, which is all that an answer prints.
inline double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

} // namespace tobbin::playtest
