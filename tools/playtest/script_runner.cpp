/*
 * Turns script lines into calls on the game driver, the settings store and the platform services,
 * and prints the answers as lines of JSON. Run reads a stream line by line, RunLine looks up the
 * first word in the command table, and the command takes its own words from the same ScriptLine.
 * An include re-enters Run, so one runner and one game serve nested scripts. Recorders set up by
 * the constructor fill lists that later commands print and empty.
 */
#include "tools/playtest/script_runner.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/input.h"
#include "engine/engine.h"
#include "platform/clock.h"
#include "platform/services/analytics.h"
#include "platform/services/remote_config.h"
#include "platform/services/url_opener.h"
#include "platform/window.h"
#include "tools/playtest/bench.h"
#include "tools/playtest/run_report.h"
#include "tools/playtest/screen_reader.h"
#include "tools/playtest/stored_values.h"

#include <fmt/core.h>

#include <fstream>
#include <iostream>

namespace tobbin::playtest {

namespace {

using Json = nlohmann::ordered_json;

constexpr double DefaultPatience = 60; ///< Seconds.

// Indent -1 keeps the answer on one line. Invalid UTF-8 is replaced, since the default handler
// would throw.
std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Flushed each time, so that a program reading through a pipe gets the answer before the next
// command runs.
void Print(const Json& answer) {
    std::cout << Dump(answer) << '\n' << std::flush;
}

// Leaves an empty array behind, so the next request shows only what came in since this one.
void PrintAndForget(Json& list) {
    Print(std::exchange(list, Json::array()));
}

Json DescribeScreen() {
    Json controls = Json::array();
    for (const Tappable& control : TappableControls()) controls.push_back(control.object->Name());
    return {{"stack", ScreenStack()}, {"texts", VisibleTexts()}, {"controls", controls}};
}

Vec2 ReadPixel(ScriptLine& line) {
    const double x = line.Number();
    return {x, line.Number()};
}

Vec2 ReadHeading(ScriptLine& line) {
    const std::string word = line.Text();
    // Pixels count from the top, so up is the negative y direction.
    if (word == "up" || word == "down") return {0, word == "up" ? -1 : 1};
    if (word == "left" || word == "right") return {word == "left" ? -1 : 1, 0};
    throw BadScript("a swipe goes up, down, left or right");
}

Key ReadKey(ScriptLine& line) {
    // Takes the rest of the line, which lets a key name contain blanks without quotes.
    const std::string name = line.Rest();
    const Key key = KeyFromName(name);
    if (key == Key::None) throw BadScript("there is no key called " + name);
    return key;
}

// Several controls may share the name; one that can be touched is enough.
bool CanTap(const std::string& name) {
    return std::ranges::any_of(ControlsCalled(name),
                               [](Ref<Object> control) { return TapPoint(*control).has_value(); });
}

} // namespace

ScriptRunner::ScriptRunner(Options options) : m_options(options), m_monkey(options.seed) {
    // Tests m_autopilot on each call, because the autopilot command creates and drops it while
    // this callback stays in place.
    m_driver.beforeFrame.Add([this] {
        if (m_autopilot) m_autopilot->Step();
    });
    // Installed even when records is off, unlike the two recorders below.
    UrlOpener::SetRecorder([this](const std::string& address) { m_addresses.push_back(address); });
    if (!options.records) return;
    Analytics::SetRecorder([this](const AnalyticsEvent& event) {
        Json entry{{"name", event.name}};
        for (const auto& [name, value] : event.parameters) entry["parameters"][name] = value;
        m_events.push_back(entry);
    });
    Audio::SetRecorder([this](const AudioClip& clip, const AudioSource&) { m_sounds.push_back(clip.name); });
}

// The recorders hold this runner's address and must be replaced before its lists are gone. The
// opener gets a function that drops the address, not an empty one.
ScriptRunner::~ScriptRunner() {
    Analytics::SetRecorder({});
    Audio::SetRecorder({});
    UrlOpener::SetRecorder([](const std::string&) {});
}

// RunLine checks needsBoot before it calls run. A command reads just the words it knows; whatever
// it leaves on the line is rejected after it has run. The lambdas capture nothing, as they must
// convert to plain function pointers, and reach the runner through their first parameter.
std::span<const ScriptRunner::Command> ScriptRunner::Commands() {
    using Self = ScriptRunner&;
    using Line = ScriptLine&;
    // clang-format off
    static constexpr Command All[] = {
        {"include", false, [](Self self, Line line) { self.RunFile(self.m_folder / line.Text()); }},
        {"set", false, [](Self, Line line) {
            // Declarators are evaluated from left to right, so "set int coins 5" gives kind "int"
            // and key "coins". The kind then decides how the 5 is read.
            const std::string kind = line.Text(), key = line.Text();
            SetStored(kind, key, ReadValue(kind, line));
        }},
        {"get", false, [](Self, Line line) {
            const std::string kind = line.Text();
            Print(GetStored(kind, line.Text()));
        }},
        {"remote", false, [](Self, Line line) {
            // Read in a statement of its own: C++ leaves the order of a call's arguments open, and
            // the value could be taken for the key.
            const std::string key = line.Text();
            RemoteConfig::Override(key, line.Text());
        }},
        {"advance", false, [](Self, Line line) { Clock::Advance(TimeSpan::FromHours(line.Number())); }},
        {"boot", false, [](Self self, Line) { self.m_driver.Boot(self.m_options.editor); }},

        {"wait", true, [](Self self, Line line) { self.m_driver.Wait(line.Seconds()); }},
        {"frames", true, [](Self self, Line line) { self.m_driver.Step(line.Integer()); }},
        {"until", true, [](Self self, Line line) {
            // Must be read before the patience that follows it: in "until text Play 5" the
            // condition takes "text Play" and leaves the 5. Without a number the wait lasts up to
            // 60 seconds.
            const Condition condition = ReadCondition(line);
            self.Await(condition, line.NumberOr(DefaultPatience));
        }},
        {"expect", false, [](Self self, Line line) { self.Await(ReadCondition(line), 0); }},

        {"run", true, [](Self, Line) { std::cout << DescribeRun() << '\n' << std::flush; }},
        {"autopilot", true, [](Self self, Line line) {
            const std::string setting = line.Text();
            if (setting != "on" && setting != "off") throw BadScript("the autopilot is on or off");
            // "on" replaces a running autopilot with a fresh one. The gap is read only after "on",
            // so a number after "off" is rejected as left over.
            self.m_autopilot.reset();
            if (setting == "on") self.m_autopilot.emplace(line.NumberOr(Autopilot::DefaultGap));
        }},

        {"tap", true, [](Self self, Line line) { self.m_driver.Tap(line.Text()); }},
        {"reveal", true, [](Self self, Line line) { self.m_driver.Reveal(line.Text()); }},
        {"touch", true, [](Self self, Line line) { self.m_driver.Touch(ReadPixel(line)); }},
        {"drag", true, [](Self self, Line line) {
            // Taken first, as both points come off the front of the same line.
            const Vec2 from = ReadPixel(line);
            self.m_driver.Drag(from, ReadPixel(line));
        }},
        {"swipe", true, [](Self self, Line line) { self.m_driver.Swipe(ReadHeading(line)); }},
        {"doubletap", true, [](Self self, Line) { self.m_driver.DoubleTap(); }},
        {"key", true, [](Self self, Line line) { self.m_driver.Press(ReadKey(line)); }},
        {"type", true, [](Self self, Line line) {
            // The event is only posted here; the step after it gives the game a chance to handle
            // it before the next script line.
            Input::Post({.type = InputEvent::Type::Text, .text = line.Text()});
            self.m_driver.Step();
        }},
        {"focus", true, [](Self, Line line) { Engine::SetPaused(!line.OnOrOff()); }},
        {"monkey", true, [](Self self, Line line) { self.m_monkey.Play(self.m_driver, line.Seconds()); }},

        {"screen", true, [](Self, Line) { Print(DescribeScreen()); }},
        {"events", false, [](Self self, Line) { PrintAndForget(self.m_events); }},
        {"sounds", false, [](Self self, Line) { Print(Json(std::exchange(self.m_sounds, {}))); }},
        {"addresses", false, [](Self self, Line) { PrintAndForget(self.m_addresses); }},
        {"shot", true, [](Self self, Line line) { self.m_driver.Shot(line.Text()); }},
        {"bench", true, [](Self self, Line line) {
            const double seconds = line.Seconds();
            const bool draw = !line.AtEnd();
            // Checked before the bench starts, so a misspelt word does not cost a full
            // measurement.
            if (draw && line.Text() != "draw") throw BadScript("only \"draw\" may follow the seconds");
            Print(Bench(self.m_driver, seconds, draw));
        }},

        {"quit", false, [](Self, Line) { Engine::RequestQuit(); }},
        {"kill", false, [](Self self, Line) { self.m_wasKilled = true; }},
    };
    // clang-format on
    return All;
}

void ScriptRunner::Run(std::istream& script, const std::filesystem::path& file) {
    std::string text;
    // HasEnded is asked before each line, so a quit or kill inside an included script also stops
    // the scripts that include it.
    for (int number = 1; !HasEnded() && std::getline(script, text); ++number) {
        // Each nested Run adds its own place in front, so the message reads from the outermost
        // script inwards: "main.txt:3: include buy.txt: buy.txt:7: tap Buy: ...".
        const auto located = [&](const std::exception& error) {
            return fmt::format("{}:{}: {}: {}", file.string(), number, text, error.what());
        };
        try {
            // Set anew for each line, because an include on the line before has left its own
            // folder here.
            m_folder = file.parent_path();
            RunLine(ScriptLine(text));
        } catch (const BadScript& error) {
            // Rethrown as the same type, so that the caller can still tell a wrong script from a
            // game that failed it.
            throw BadScript(located(error));
        } catch (const Failure& error) {
            throw Failure(located(error));
        }
    }
}

void ScriptRunner::RunFile(const std::filesystem::path& file) {
    std::ifstream script(file);
    if (!script) throw BadScript("cannot read " + file.string());
    Run(script, file);
}

void ScriptRunner::RunLine(ScriptLine line) {
    if (line.AtEnd()) return;
    const std::string name = line.Text();
    // The span is a temporary, but its iterators point into the static table and stay valid; for
    // the same reason end() of a second call can be compared with them.
    const auto command = std::ranges::find(Commands(), name, &Command::name);
    if (command == Commands().end()) throw BadScript("there is no such command");
    if (command->needsBoot && !m_driver.HasBooted()) throw BadScript("the game has not been started with \"boot\"");

    // Errors the engine catches do not arrive here as exceptions, so the count before and after
    // the command shows whether it caused one.
    const int errorsBefore = CaughtErrorCount();
    command->run(*this, line);
    line.ExpectEnd();
    if (CaughtErrorCount() != errorsBefore) throw Failure("the engine caught an error; see the log");
}

// Takes only the words of the condition and leaves the rest of the line to the caller. The result
// holds copies of its strings, so it can be tested again and again while frames pass.
ScriptRunner::Condition ScriptRunner::ReadCondition(ScriptLine& line) {
    const std::string kind = line.Text();
    if (kind == "no") {
        const Condition opposite = ReadCondition(line);
        // The description needs no turning round, since it tells what is there and not what was
        // wanted.
        return {std::not_fn(opposite.holds), opposite.describeInstead};
    }
    const std::string name = line.Text();
    const auto screen = [] { return Dump(DescribeScreen()); };
    if (kind == "screen") return {[name] { return IsScreenShowing(name); }, screen};
    if (kind == "text") return {[name] { return IsTextShowing(name); }, screen};
    if (kind == "control") return {[name] { return CanTap(name); }, screen};
    // Any other word is taken as a kind of stored value, and ReadValue throws if there is none.
    // The wanted value is read once, here; the stored one is fetched afresh at each test.
    return {[kind, name, value = ReadValue(kind, line)] { return GetStored(kind, name) == value; },
            [kind, name] { return Dump(GetStored(kind, name)); }};
}

void ScriptRunner::Await(const Condition& condition, double seconds) {
    // The description is made after the wait has failed, so it shows the state at that moment.
    if (!m_driver.WaitUntil(condition.holds, seconds)) throw Failure("found " + condition.describeInstead());
}

bool ScriptRunner::HasEnded() const {
    return m_wasKilled || Engine::IsQuitRequested();
}

} // namespace tobbin::playtest
