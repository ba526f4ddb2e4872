#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Platform::AppTime {

class IServerTimeRequester {
public:
    virtual ~IServerTimeRequester() = default;

    /// Whole UTC seconds since 1970, or 0 when no server answered in time.
    virtual Task<std::int64_t> RequestServerTime(float timeoutSeconds) = 0;
};

/// Reads the time from the "date" header of the first web server that answers.
class ServerTimeRequester : public Owner, public IServerTimeRequester {
public:
    ServerTimeRequester(std::vector<std::string> timeServersList, Logger logger)
        : m_TimeServersList(std::move(timeServersList)), m_Logger(std::move(logger))
    {
    }

    Task<std::int64_t> RequestServerTime(float timeoutSeconds) override;

private:
    Task<std::int64_t> AskServers(double remainingSeconds);

    std::vector<std::string> m_TimeServersList;
    Logger m_Logger;
};

} // namespace Kestrel::Platform::AppTime
