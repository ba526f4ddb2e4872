#include "kestrel/platform/anrsupervisor/DesktopAnrSupervisorAdapter.h"

#include "engine/core/Runtime.h"
#include "engine/device/AppInfo.h"
#include "engine/device/AppState.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>

#include <unistd.h>

namespace Kestrel::Platform::AnrSupervisor {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

namespace {

/// How long the thread has run on a processor since it began, and how long it has waited for one: runnable, but not
/// run because the machine's other work had them. Zero where the system does not say. What a stand spent in neither
/// the thread spent blocked, as on the disk.
struct CpuTimes {
    Seconds Running{};
    Seconds Waiting{};

    static CpuTimes Of(pid_t thread)
    {
        // "<time on a processor> <time waiting for one> <time slices>", in nanoseconds.
        std::ifstream stats(Format("/proc/self/task/{0}/schedstat", thread));
        unsigned long long running = 0;
        unsigned long long waiting = 0;
        if (!(stats >> running >> waiting))
            return {};
        return {std::chrono::nanoseconds(running), std::chrono::nanoseconds(waiting)};
    }
};

} // namespace

struct DesktopAnrSupervisorAdapter::Watch {
    std::atomic<bool> InFrame = false;
    std::atomic<long long> FrameNumber = 0;
    std::atomic<Clock::rep> FrameStart = 0;
    std::atomic<bool> Running = false;
    std::atomic<bool> Background = false;
    std::atomic<bool> HoldNextFrame = false;
    std::atomic<int> Reports = 0;
    Seconds CheckInterval{3.5};
    Seconds ResponseWaitTime{1};
    Seconds SendReportTime{0.5};
    pid_t MainThread = 0;
    std::filesystem::path Record;
    std::string Version;

    std::mutex Lock;
    std::condition_variable Wake;
    bool Quit = false;

    /// Sleeps; false once the adapter is going.
    bool Sleep(Seconds time)
    {
        std::unique_lock lock(Lock);
        return !Wake.wait_for(lock, time, [this] { return Quit; });
    }

    bool IsWatching() const { return Running && !Background; }

    void Run()
    {
        auto lastWake = Clock::now();
        long long reportedFrame = -1;
        while (Sleep(CheckInterval)) {
            const auto now = Clock::now();
            // Waking much later than asked means the whole process stood still: that is no ANR of the game.
            const bool wasPaused = now - lastWake > CheckInterval + std::chrono::seconds(1);
            lastWake = now;
            const long long frame = FrameNumber;
            if (wasPaused || !IsWatching() || !InFrame || frame == reportedFrame)
                continue;

            // The frame has the response wait time of its own: time that the frame loop spent waiting for a
            // processor, while other programs had them all, is the machine's and not the game's.
            const CpuTimes before = CpuTimes::Of(MainThread);
            CpuTimes during;
            while (InFrame && FrameNumber == frame && Clock::now() - now - during.Waiting < ResponseWaitTime) {
                if (!Sleep(std::chrono::milliseconds(5)))
                    return;
                const CpuTimes times = CpuTimes::Of(MainThread);
                during = {times.Running - before.Running, times.Waiting - before.Waiting};
            }
            if (InFrame && FrameNumber == frame && IsWatching()) {
                reportedFrame = frame;
                Report(Seconds(Clock::now() - Clock::time_point(Clock::duration(FrameStart.load()))).count(), during);
            }
        }
    }

    /// `during` counts from the moment the watch began to wait for the frame, not from the frame's start.
    void Report(double stood, CpuTimes during)
    {
        const auto time = std::chrono::system_clock::now().time_since_epoch();
        const Json entry = Json::Object({
            {"time", DateTime::FromUnixSeconds(Seconds(time).count()).ToIso()},
            {"version", Version},
            {"name", "ANR"},
            {"message", Format("The game did not respond for {0:0.00} s", stood)},
            {"stood", stood},
            {"waitedForCpu", during.Waiting.count()},
            {"ranOnCpu", during.Running.count()},
            {"stackTrace", ""},
            {"log", Json::Array()},
        });
        try {
            Files::Append(Record, entry.Dump() + '\n');
        } catch (const IOException&) {
            // The report is lost; the game goes on.
        }
        ++Reports;
    }
};

DesktopAnrSupervisorAdapter::DesktopAnrSupervisorAdapter(Logger logger) : m_Logger(std::move(logger))
{
}

DesktopAnrSupervisorAdapter::~DesktopAnrSupervisorAdapter()
{
    if (!m_Watchdog.joinable())
        return;
    {
        const std::scoped_lock lock(m_Watch->Lock);
        m_Watch->Quit = true;
    }
    m_Watch->Wake.notify_all();
    m_Watchdog.join();
}

void DesktopAnrSupervisorAdapter::Create()
{
    m_Logger.Information("Called method: Create");
}

void DesktopAnrSupervisorAdapter::Create(float checkInterval, float responseWaitTime, float sendReportTime)
{
    m_Logger.Information("Called method: Create with params");
    if (m_Watch)
        return;
    m_Watch = std::make_shared<Watch>();
    m_Watch->CheckInterval = Seconds(std::max(checkInterval, 0.01f));
    m_Watch->ResponseWaitTime = Seconds(std::max(responseWaitTime, 0.01f));
    m_Watch->SendReportTime = Seconds(std::max(sendReportTime, 0.f));
    m_Watch->Record = DataFolder::Hosted() / "crash-reports.jsonl";
    m_Watch->Version = AppInfo::Version();
    m_Watch->MainThread = gettid();

    auto& runtime = Runtime::Current();
    runtime.OnFrameStart.Subscribe(this, [watch = m_Watch.get()] {
        watch->FrameStart = Clock::now().time_since_epoch().count();
        ++watch->FrameNumber;
        watch->InFrame = true;
        if (watch->HoldNextFrame.exchange(false))
            std::this_thread::sleep_for(watch->CheckInterval + watch->ResponseWaitTime + watch->SendReportTime
                + std::chrono::milliseconds(250));
    });
    runtime.OnFrameEnd.Subscribe(this, [watch = m_Watch.get()] { watch->InFrame = false; });
    AppState::Current().PauseChanged.Subscribe(
        this, [watch = m_Watch.get()](bool paused) { watch->Background = paused; });
    m_Watchdog = std::thread([watch = m_Watch] { watch->Run(); });
}

void DesktopAnrSupervisorAdapter::Start()
{
    m_Logger.Information("Called method: Start");
    if (m_Watch)
        m_Watch->Running = true;
}

void DesktopAnrSupervisorAdapter::Stop()
{
    m_Logger.Information("Called method: Stop");
    if (m_Watch)
        m_Watch->Running = false;
}

void DesktopAnrSupervisorAdapter::GenerateAnr()
{
    m_Logger.Information("Called method: GenerateAnr");
    if (m_Watch)
        m_Watch->HoldNextFrame = true;
}

} // namespace Kestrel::Platform::AnrSupervisor
