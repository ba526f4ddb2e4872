#pragma once

#include "kestrel/platform/advertising/IAdvertisingRequestsRepeater.h"

#include <map>

namespace Kestrel::Platform::Advertising {

/// A delay that doubles with each repeat, up to a cap, and is then cut by up to half at random.
struct BackOff {
    int DelayMilliseconds = 0;
    int MaxDelayMilliseconds = 0;

    /// Repeats count from 1. The doubling starts again at the 32nd.
    int GetDelayMilliseconds(int repeatCount) const;
};

class AdvertisingRequestsRepeater final : public Owner, public IAdvertisingRequestsRepeater {
public:
    AdvertisingRequestsRepeater(int maxRequests, BackOff backOff, Logger logger);

    void CreateRequest(const std::string& id, std::function<void()> request) override;
    bool HasRequest(const std::string& id) const override;
    bool CanRepeat(const std::string& id) const override;
    void Repeat(const std::string& id) override;
    void RemoveRequest(const std::string& id) override;

private:
    struct RequestState {
        std::function<void()> Request;
        int RepeatCount = 0;
        CancellationTokenSource Delay = {};
    };

    Task<> DoRepeat(std::string id);

    int m_MaxRequests;
    BackOff m_BackOff;
    Logger m_Logger;
    std::map<std::string, RequestState> m_Requests;
};

} // namespace Kestrel::Platform::Advertising
