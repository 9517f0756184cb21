/*
 * Cuts one script line into words and turns them into typed values. Each read skips blanks, takes
 * a word off the front of m_rest and leaves the remainder, so the order of the calls is the order
 * on the line. The readers for numbers and switches build on Text, so they accept quoted words as
 * well. The line is held as a view, and its string must outlive the reader.
 */
#include "tools/playtest/script_line.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace tobbin::playtest {

namespace {

constexpr std::string_view Blanks = " \t\r";

template <class Number>
Number Parse(const std::string& word) {
    // The whole word must be used up: "12x" stops at the x and is refused, as is "3.5" for an int
    // or a value out of range.
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc() || end != word.data() + word.size()) throw BadScript("expected a number, not " + word);
    return number;
}

std::size_t QuotedLength(std::string_view text) {
    // A backslash skips the character after it, so an escaped quote does not end the text: "a\"b"
    // has length 6, both outer quotes included.
    for (std::size_t at = 1; at < text.size(); at += text[at] == '\\' ? 2 : 1) {
        if (text[at] == '"') return at + 1;
    }
    throw BadScript("a text has no closing quote");
}

} // namespace

bool ScriptLine::AtEnd() {
    // A line of blanks gives npos, which the minimum turns into removing everything. A # starts a
    // comment only where a word would start; "a#b" stays one word.
    m_rest.remove_prefix(std::min(m_rest.find_first_not_of(Blanks), m_rest.size()));
    return m_rest.empty() || m_rest.front() == '#';
}

void ScriptLine::ExpectEnd() {
    if (!AtEnd()) throw BadScript("unexpected " + std::string(m_rest));
}

std::string ScriptLine::Text() {
    if (AtEnd()) throw BadScript("the line ends too soon");
    const bool isQuoted = m_rest.front() == '"';
    std::string word(m_rest.substr(0, isQuoted ? QuotedLength(m_rest) : m_rest.find_first_of(Blanks)));
    m_rest.remove_prefix(word.size());
    if (!isQuoted) return word;
    // With exceptions off, broken JSON yields a discarded value, which is no string and so ends in
    // BadScript like other bad input.
    const auto json = nlohmann::json::parse(word, nullptr, false);
    if (!json.is_string()) throw BadScript(word + " is not a JSON string");
    return json;
}

double ScriptLine::Number() {
    const std::string word = Text();
    const auto number = Parse<double>(word);
    // from_chars also accepts "inf" and "nan".
    if (!std::isfinite(number)) throw BadScript("expected a finite number, not " + word);
    return number;
}

double ScriptLine::Seconds() {
    const double seconds = Number();
    if (seconds < 0) throw BadScript("a time cannot be negative");
    return seconds;
}

int ScriptLine::Integer() {
    return Parse<int>(Text());
}

bool ScriptLine::OnOrOff() {
    const std::string word = Text();
    if (word == "on" || word == "true" || word == "1") return true;
    if (word == "off" || word == "false" || word == "0") return false;
    throw BadScript("expected on or off, not " + word);
}

std::string ScriptLine::Rest() {
    // Words are joined by single blanks, so wider gaps shrink, quotes are resolved and a trailing
    // comment is dropped. At least one word must be there.
    std::string words = Text();
    while (!AtEnd()) words += ' ' + Text();
    return words;
}

} // namespace tobbin::playtest
