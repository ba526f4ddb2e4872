/*
 * Declares the service that compares its watched items with the application clock, and exposes the
 * tick so that a debugger can run the check between beats.
 */
#pragma once

#include "kestrel/platform/apptime/IAppTimeService.h"
#include "kestrel/template/liveops/timer/ILiveOpsTimerService.h"

namespace Kestrel::Template::Features::LiveOps::Timer {

class LiveOpsTimerService final : public ILiveOpsTimerService,
                                  public Debugging::ILiveOpsTimerServiceDebugger,
                                  public Owner {
public:
    // Seconds; finer than the whole-second end times it is used to check.
    static constexpr float TimerTickTime = 0.5f;

    explicit LiveOpsTimerService(Platform::AppTime::IAppTimeService& time) : m_Time(time) {}

    void AddObserved(ILiveOpsTimerServiceObserved& observed) override;
    void RemoveObserved(ILiveOpsTimerServiceObserved& observed) override;
    void Init() override;
    std::int64_t GetTimeLeft(const std::string& liveOpsId) const override;
    void TriggerTick() override;

private:
    Task<> KeepTicking();

    // Held by reference, so the clock must outlive the service.
    Platform::AppTime::IAppTimeService& m_Time;
    // Pointers without ownership; each tick reads the end time through every one of them.
    std::vector<ILiveOpsTimerServiceObserved*> m_Observed;
    bool m_Started = false;
};

} // namespace Kestrel::Template::Features::LiveOps::Timer
