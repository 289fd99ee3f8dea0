#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/furrow/launch_options.hpp"
#include "app/furrow/state_report.hpp"

namespace engine {
class GameObject;
class Platform;
class ScriptedPlatform;
struct Vec2;
}  // namespace engine

namespace furrow {

class GameApp;

// Reads the script named by the options (a file, or "-" for standard input) and runs it;
// with `interactive`, answers standard input line by line on standard output instead.
int RunHeadless(const LaunchOptions& options);

// Runs "MainGame" without a window and executes a script, one command a line:
// frames N | seconds S | tap NAME | press NAME | release | drag NAME DX DY | key K |
// objects | state [KEY...] | expect POINTER JSON | screenshot FILE.png | restart |
// repeat N ... end (blocks may nest).
class HeadlessDriver {
public:
    explicit HeadlessDriver(LaunchOptions options);
    ~HeadlessDriver();

    // Runs the script text; returns the process exit status (0 when it ran through,
    // 1 when an `expect` failed or the game threw, 2 for a bad script line).
    int Run(const std::string& scriptText);

    // Reads commands from `in` one line at a time and answers each before reading the
    // next: whatever the command prints, then one line `ok` or `error: MESSAGE`. Errors do
    // not end the session; it ends with the input (status 0) or when the game cannot start (1).
    int RunInteractive(std::istream& in, std::ostream& out);

    // Starts the game from the data dir (again, after the first time). Run and
    // RunInteractive call it themselves; a program that drives the game in-process
    // calls it once and then Answer.
    void Launch();
    // Executes one interactive line and returns its whole answer. The lines of a
    // `repeat` block are each answered `ok` as they arrive; the block runs at its `end`.
    std::string Answer(const std::string& text);

private:
    // One line of a script: its number for messages and its words, comment removed.
    struct ScriptLine {
        int number = 0;
        std::string text;
        std::vector<std::string> words;
    };

    static ScriptLine ParseLine(int number, std::string text);
    void RunBlock(const std::vector<ScriptLine>& lines, std::size_t begin, std::size_t end);
    void Attempt(const ScriptLine& line, const std::function<void()>& step);
    std::string Reply(const std::function<void()>& step);
    void RunFrames(long count);
    void RunFramesUntilSeen();
    void Execute(const std::vector<std::string>& words, const std::string& line);
    void PrintState(const std::vector<std::string>& keys);
    void PrintRects();
    engine::Vec2 ScreenPointOf(const std::string& objectName) const;
    void PressAt(engine::Vec2 point);
    void Release();
    void Expect(const std::string& pointer, const std::string& jsonText);
    void Screenshot(const std::string& path);
    nlohmann::json Report(const std::vector<std::string>& keys = {});

    LaunchOptions options_;
    std::unique_ptr<engine::Platform> base_;
    std::unique_ptr<engine::ScriptedPlatform> platform_;
    std::unique_ptr<GameApp> app_;
    bool rendering_ = false;
    Happenings happenings_;
    std::ostream* out_;                  // where `objects` and `state` print
    int interactiveLine_ = 0;            // lines read so far in interactive mode
    std::vector<ScriptLine> openBlock_;  // an interactive `repeat` block still being read
    int openRepeats_ = 0;                // how many of its repeats still wait for their `end`
};

}  // namespace furrow
