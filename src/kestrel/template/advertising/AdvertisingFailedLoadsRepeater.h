#pragma once

#include "kestrel/platform/advertising/AdvertisingRequestsRepeater.h"

namespace Kestrel::Template::Advertising {

/// Reloads a unit that failed or expired: first at once, then with growing delays, until it loads.
class AdvertisingFailedLoadsRepeater final : public Owner {
public:
    AdvertisingFailedLoadsRepeater(Platform::Advertising::BackOff backOff, Logger logger);

    bool HasRepeater(const std::string& unitId) const { return m_Repeaters.contains(unitId); }
    /// Replaces the unit's repeater, and runs the action at once.
    void NewRepeater(const std::string& unitId, std::function<void()> loadAction);
    void LoadSuccess(const std::string& unitId) { RemoveRepeater(unitId); }
    /// Ignored while the unit's delay is running.
    void LoadFailed(const std::string& unitId);
    void RemoveRepeater(const std::string& unitId);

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
