#pragma once

#include "engine/core/Core.h"

#include <map>

namespace Kestrel::Platform::Advertising {

/// A delay that doubles with each repeat, up to a cap, and is then cut by up to half at random.
struct BackOff {
    int DelayMilliseconds = 0;
    int MaxDelayMilliseconds = 0;

    /// Repeats count from 1. The doubling starts again at the 32nd.
    int GetDelayMilliseconds(int repeatCount) const;
};

/// Keeps a request, so that it can be run again after a delay, a limited number of times.
class AdvertisingRequestsRepeater final : public Owner {
public:
    AdvertisingRequestsRepeater(int maxRequests, BackOff backOff, Logger logger);

    /// Replaces any request of that id, and runs the new one at once.
    void CreateRequest(const std::string& id, std::function<void()> request);
    bool HasRequest(const std::string& id) const;
    bool CanRepeat(const std::string& id) const;
    void Repeat(const std::string& id);
    /// Also cancels a repeat that is waiting.
    void RemoveRequest(const std::string& id);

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
