#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Platform::AnrSupervisor {

class IAnrSupervisorServiceConfig {
public:
    virtual ~IAnrSupervisorServiceConfig() = default;

    virtual bool Disabled() const = 0;
    /// Seconds between two questions to the frame loop.
    virtual float CheckInterval() const = 0;
    /// Seconds that the loop has to answer; longer is a report.
    virtual float ResponseWaitTime() const = 0;
    /// Seconds within which a report is written.
    virtual float SendReportTime() const = 0;
};

/// What watches the main thread: the system's own supervisor, or a stand-in.
class IAnrSupervisorAdapter {
public:
    virtual ~IAnrSupervisorAdapter() = default;

    virtual void Create() = 0;
    virtual void Create(float checkInterval, float responseWaitTime, float sendReportTime) = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    /// Holds the main thread past the limit, once.
    virtual void GenerateAnr() = 0;
};

/// Reports the times the game stops responding ("application not responding").
class IAnrSupervisorService {
public:
    virtual ~IAnrSupervisorService() = default;

    /// Once; a disabled configuration creates nothing.
    virtual void Create(const IAnrSupervisorServiceConfig* config) = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

class IAnrSupervisorServiceDebugger {
public:
    virtual ~IAnrSupervisorServiceDebugger() = default;

    virtual void GenerateAnr() = 0;
};

struct AnrSupervisorServiceConfig final : IAnrSupervisorServiceConfig {
    AnrSupervisorServiceConfig(bool disabled, float checkInterval, float responseWaitTime, float sendReportTime)
        : m_Disabled(disabled),
          m_CheckInterval(checkInterval),
          m_ResponseWaitTime(responseWaitTime),
          m_SendReportTime(sendReportTime)
    {
    }

    bool Disabled() const override { return m_Disabled; }
    float CheckInterval() const override { return m_CheckInterval; }
    float ResponseWaitTime() const override { return m_ResponseWaitTime; }
    float SendReportTime() const override { return m_SendReportTime; }

private:
    bool m_Disabled;
    float m_CheckInterval;
    float m_ResponseWaitTime;
    float m_SendReportTime;
};

class AnrSupervisorService final : public IAnrSupervisorService, public IAnrSupervisorServiceDebugger {
public:
    explicit AnrSupervisorService(IAnrSupervisorAdapter& adapter) : m_Adapter(&adapter) {}

    void Create(const IAnrSupervisorServiceConfig* config) override;
    void Start() override;
    void Stop() override;
    void GenerateAnr() override;
    bool IsCreated() const { return m_Created; }

private:
    IAnrSupervisorAdapter* m_Adapter;
    bool m_Created = false;
};

} // namespace Kestrel::Platform::AnrSupervisor
