#pragma once

#include "engine/core/Log.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine {

/// The log of a player's build: every line goes to a file of the run's own, and only warnings and errors to the
/// terminal. The folder keeps the last few runs, `wayfarer.log` being this one, and no file grows past its cap. Until
/// the file is open, lines wait in memory, so that a second process on the same player turns no older run out.
class RunLog {
public:
    static constexpr int KeptRuns = 5;
    static constexpr std::uintmax_t MaxBytes = 4 << 20;

    /// Takes over the console until destroyed.
    RunLog();
    ~RunLog();
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;

    /// Moves the earlier runs' logs one place back and starts this run's. A folder that can't be written leaves the
    /// file out, and says so once on the terminal.
    void Open(const std::filesystem::path& folder);

    static std::filesystem::path FileOfRun(const std::filesystem::path& folder, int runsAgo);

private:
    void Write(const LogEvent& event);
    void WriteToFile(const LogEvent& event);

    std::mutex m_Mutex;
    LogSink m_Terminal;
    std::FILE* m_File = nullptr;
    std::uintmax_t m_Written = 0;
    bool m_IsFull = false;
    bool m_IsWaiting = true;
    std::vector<LogEvent> m_Waiting;
};

} // namespace Engine
