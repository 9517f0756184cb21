#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tobbin::playtest {

/// The script itself is wrong.
struct BadScript : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The game did not do what the script expected.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One line of a script, read from left to right. Each read throws BadScript when something else is there.
class ScriptLine {
public:
    explicit ScriptLine(std::string_view line) : m_rest(line) {}

    bool AtEnd();
    void ExpectEnd();

    /// A bare word or a JSON string.
    std::string Text();
    double Number();
    double Seconds();
    double NumberOr(double fallback) { return AtEnd() ? fallback : Number(); }
    int Integer();
    bool OnOrOff();

    /// Whatever is left, as written.
    std::string Rest();

private:
    std::string_view m_rest;
};

} // namespace tobbin::playtest
