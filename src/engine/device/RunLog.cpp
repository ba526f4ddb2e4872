/*
 * Sends the run's log lines to a file, and warnings and worse also to the sink that was the
 * console before. The constructor routes the console to `Write`, which queues lines until `Open`
 * has shifted the older files and started a new one; `Open` then writes the queue out in order.
 * One mutex guards the queue, the file and the counters, and `WriteToFile` relies on its caller
 * holding it.
 */
#include "engine/device/RunLog.h"

#include "engine/core/Format.h"

#include <chrono>
#include <ctime>

namespace Engine {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t MaxWaiting = 10'000;

std::string_view LevelMark(LogLevel level)
{
    switch (level) {
    case LogLevel::Warning: return "W";
    case LogLevel::Error:
    case LogLevel::Fatal: return "E";
    default: return "I";
    }
}

} // namespace

RunLog::RunLog() : m_Terminal(EngineLog::SetConsole([this](const LogEvent& event) { Write(event); }))
{
}

RunLog::~RunLog()
{
    EngineLog::SetConsole(std::move(m_Terminal));
    if (m_File)
        std::fclose(m_File);
}

fs::path RunLog::FileOfRun(const fs::path& folder, int runsAgo)
{
    return folder / (runsAgo == 0 ? std::string("wayfarer.log") : Format("wayfarer.{0}.log", runsAgo));
}

void RunLog::Open(const fs::path& folder)
{
    const std::scoped_lock lock(m_Mutex);
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // From the oldest down, as a rename replaces its target: 3 moves to 4, then 2 to 3, 1 to 2 and
    // 0 to 1. The other way round, the newest log would overwrite one after the other. Early runs
    // have gaps, so errors are ignored.
    for (int runsAgo = KeptRuns - 1; runsAgo > 0; --runsAgo)
        fs::rename(FileOfRun(folder, runsAgo - 1), FileOfRun(folder, runsAgo), ignored);

    m_IsWaiting = false;
    m_File = std::fopen(FileOfRun(folder, 0).c_str(), "w");
    // Straight to the terminal, as `Write` would lock the mutex that is already held here.
    if (!m_File)
        m_Terminal({LogLevel::Warning, {}, Format("Can't write the log to {0}", FileOfRun(folder, 0).string())});
    for (const LogEvent& event : std::exchange(m_Waiting, {}))
        WriteToFile(event);
}

void RunLog::Write(const LogEvent& event)
{
    const std::scoped_lock lock(m_Mutex);
    if (event.Level >= LogLevel::Warning)
        m_Terminal(event);
    if (!m_IsWaiting)
        WriteToFile(event);
    else if (m_Waiting.size() < MaxWaiting)
        m_Waiting.push_back(event);
}

void RunLog::WriteToFile(const LogEvent& event)
{
    if (!m_File || m_IsFull)
        return;

    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    char stamp[32] = "";
    if (localtime_r(&now, &local))
        std::strftime(stamp, sizeof stamp, "%F %T", &local);
    std::string line = Format("{0} {1} {2}\n", stamp, LevelMark(event.Level), event.ToString());
    if (m_Written + line.size() > MaxBytes) {
        m_IsFull = true;
        line = "The log is full; the rest of this run is left out.\n";
    }
    // Line by line, so that a crash loses nothing, and a full disk only ends the log.
    if (std::fputs(line.c_str(), m_File) < 0 || std::fflush(m_File) != 0)
        m_IsFull = true;
    m_Written += line.size();
}

} // namespace Engine
