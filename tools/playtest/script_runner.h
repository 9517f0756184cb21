#pragma once

#include "tools/playtest/autopilot.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/monkey.h"
#include "tools/playtest/script_line.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <iosfwd>

namespace tobbin::playtest {

/// Carries out a script, line by line. docs/playtest.md lists the commands.
class ScriptRunner {
public:
    struct Options {
        bool editor = false;
        std::uint64_t seed = 1;
        bool records = true; ///< Keeps the events and sounds until they are asked for, which takes ever more memory.
    };

    explicit ScriptRunner(Options options);
    ~ScriptRunner();

    /// Throws BadScript or Failure, naming the line. `file` names the script, and is where includes are looked for.
    void Run(std::istream& script, const std::filesystem::path& file);
    void RunFile(const std::filesystem::path& file);

    /// The script asked for the process to end at once, without its quit handlers.
    bool WasKilled() const { return m_wasKilled; }

    Driver& Game() { return m_driver; }

private:
    using Json = nlohmann::ordered_json;

    struct Command {
        std::string_view name;
        bool needsBoot;
        void (*run)(ScriptRunner&, ScriptLine&);
    };
    struct Condition {
        std::function<bool()> holds;
        std::function<std::string()> describeInstead;
    };

    static std::span<const Command> Commands();
    static Condition ReadCondition(ScriptLine& line);
    void RunLine(ScriptLine line);
    void Await(const Condition& condition, double seconds);
    bool HasEnded() const;

    Options m_options;
    Driver m_driver;
    Monkey m_monkey;
    std::optional<Autopilot> m_autopilot;
    std::filesystem::path m_folder; ///< Of the script being run.
    Json m_events = Json::array();
    std::vector<std::string> m_sounds; ///< Not as JSON, whose allocations `bench` would count as the game's.
    Json m_addresses = Json::array();
    bool m_wasKilled = false;
};

} // namespace tobbin::playtest
