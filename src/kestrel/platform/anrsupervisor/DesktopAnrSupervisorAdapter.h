#pragma once

#include "kestrel/platform/anrsupervisor/IAnrSupervisorService.h"

#include <thread>

namespace Kestrel::Platform::AnrSupervisor {

/// Watches the frame loop from a thread of its own. Every check interval it looks whether a frame is under way;
/// one that does not end within the response wait time is an ANR, written to the crash reporter's record ("ANR",
/// with how long the loop stood). Time between frames, as in a test between its steps, a paused process and the
/// background count for nothing, and neither does the time that the frame loop waits for a processor while the
/// machine's other programs hold them all.
class DesktopAnrSupervisorAdapter final : public IAnrSupervisorAdapter, public Owner {
public:
    explicit DesktopAnrSupervisorAdapter(Logger logger);
    ~DesktopAnrSupervisorAdapter() override;

    void Create() override;
    void Create(float checkInterval, float responseWaitTime, float sendReportTime) override;
    void Start() override;
    void Stop() override;
    void GenerateAnr() override;

    struct Watch;

private:
    Logger m_Logger;
    std::shared_ptr<Watch> m_Watch;
    std::thread m_Watchdog;
};

} // namespace Kestrel::Platform::AnrSupervisor
