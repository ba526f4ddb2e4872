#pragma once

#include "kestrel/platform/advertising/AdvertisingRequestsRepeater.h"

namespace Kestrel::Template::Advertising {

/// Reloads a unit that failed or expired: first at once, then with growing delays, until it loads.
class IAdvertisingFailedLoadsRepeater {
public:
    virtual ~IAdvertisingFailedLoadsRepeater() = default;

    virtual bool HasRepeater(const std::string& unitId) const = 0;
    /// Replaces the unit's repeater, and runs the action at once.
    virtual void NewRepeater(const std::string& unitId, std::function<void()> loadAction) = 0;
    virtual void LoadSuccess(const std::string& unitId) = 0;
    /// Ignored while the unit's delay is running.
    virtual void LoadFailed(const std::string& unitId) = 0;
    virtual void RemoveRepeater(const std::string& unitId) = 0;
};

class AdvertisingFailedLoadsRepeater final : public Owner, public IAdvertisingFailedLoadsRepeater {
public:
    AdvertisingFailedLoadsRepeater(Platform::Advertising::BackOff backOff, Logger logger);

    bool HasRepeater(const std::string& unitId) const override { return m_Repeaters.contains(unitId); }
    void NewRepeater(const std::string& unitId, std::function<void()> loadAction) override;
    void LoadSuccess(const std::string& unitId) override { RemoveRepeater(unitId); }
    void LoadFailed(const std::string& unitId) override;
    void RemoveRepeater(const std::string& unitId) override;

private:
    struct RepeaterState {
        std::function<void()> RepeaterAction;
        int RepeatCount = 0;
        bool DelayInProcess = false;
        CancellationTokenSource Delay = {};
    };

    Task<> RepeatLater(std::string unitId, std::shared_ptr<RepeaterState> state);

    Platform::Advertising::BackOff m_BackOff;
    Logger m_Logger;
    std::map<std::string, std::shared_ptr<RepeaterState>> m_Repeaters;
};

} // namespace Kestrel::Template::Advertising
