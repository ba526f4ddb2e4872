#pragma once

#include <csignal>
#include <sys/resource.h>

namespace Testing {

/// While it lives, no file takes a single byte more.
class FullDisk {
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &m_Limit);
        const rlimit none{0, m_Limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }

    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_Limit);
        std::signal(SIGXFSZ, m_Handler);
    }

private:
    rlimit m_Limit{};
    sighandler_t m_Handler = std::signal(SIGXFSZ, SIG_IGN);
};

} // namespace Testing
