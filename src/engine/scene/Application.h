#pragma once

#include "engine/core/Container.h"
#include "engine/core/Runtime.h"
#include "engine/device/Device.h"

namespace Engine {

class Stage;

struct ApplicationOptions {
    DeviceOptions Device;
    std::string FirstScene = "Preloader";
    /// Runs before anything else is bound or loaded; tests put their overrides in here.
    std::function<void(Container&)> Prepare;
};

/// One run of the game, from opening the data folder to closing it. Nothing is left behind, so a process
/// can start the game again and again.
class Application {
public:
    /// Throws DeviceError when the data folder can't be used.
    Application(IClock& clock, const ApplicationOptions& options);
    ~Application();

    Container& Services() { return m_Services; }

    /// One frame, for whoever keeps the time themselves.
    void Step(double seconds);

    /// Shows the window and runs frames until the player quits or the process is told to end.
    /// Throws when the first scene can't be loaded.
    void Run();

    /// Runs frames one after the other, with no window and no wait between them, until `done` holds or the process is
    /// told to end: for a process that works through a task of its own rather than a player's.
    void RunWithoutWindow(const std::function<bool()>& done);

    /// How often the frame loop of `Run` woke from a rest, for an event or a due time, in this process.
    static long long WakeUps();

    /// Both tell the game what a phone would: going to the background also takes the focus.
    static void EnterBackground();
    static void EnterForeground();

private:
    Runtime m_Runtime;
    Container m_Services;
    std::unique_ptr<Stage> m_Stage;
};

} // namespace Engine
