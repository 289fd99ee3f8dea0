#pragma once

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

// Reads the script named by the options (a file, or "-" for standard input) and runs it.
int RunHeadless(const LaunchOptions& options);

// Runs "MainGame" without a window and executes a script, one command a line:
// frames N | seconds S | tap NAME | press NAME | release | drag NAME DX DY | key K |
// objects | state | expect POINTER JSON | screenshot FILE.png | restart.
class HeadlessDriver {
public:
    explicit HeadlessDriver(LaunchOptions options);
    ~HeadlessDriver();

    // Runs the script text; returns the process exit status (0 when it ran through).
    int Run(const std::string& scriptText);

private:
    void Launch();
    void RunFrames(long count);
    void Execute(const std::vector<std::string>& words, const std::string& line);
    engine::Vec2 ScreenPointOf(const std::string& objectName) const;
    void PressAt(engine::Vec2 point);
    void Release();
    void Expect(const std::string& pointer, const std::string& jsonText);
    void Screenshot(const std::string& path);
    nlohmann::json Report();

    LaunchOptions options_;
    std::unique_ptr<engine::Platform> base_;
    std::unique_ptr<engine::ScriptedPlatform> platform_;
    std::unique_ptr<GameApp> app_;
    bool rendering_ = false;
    Happenings happenings_;
};

}  // namespace furrow
