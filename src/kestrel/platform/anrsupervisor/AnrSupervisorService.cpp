/*
 * Guards the adapter: calls reach it only after `Create` has succeeded with an enabled
 * configuration, and until then the others do nothing.
 */
#include "kestrel/platform/anrsupervisor/IAnrSupervisorService.h"

namespace Kestrel::Platform::AnrSupervisor {

void AnrSupervisorService::Create(const IAnrSupervisorServiceConfig* config)
{
    if (m_Created)
        return;
    if (!config)
        throw ArgumentException("config");
    // Comes before the adapter check, so a disabled service needs no adapter.
    if (config->Disabled())
        return;
    if (!m_Adapter)
        throw ArgumentException("m_Adapter");
    m_Created = true;
    m_Adapter->Create(config->CheckInterval(), config->ResponseWaitTime(), config->SendReportTime());
}

void AnrSupervisorService::Start()
{
    if (m_Created)
        m_Adapter->Start();
}

void AnrSupervisorService::Stop()
{
    if (m_Created)
        m_Adapter->Stop();
}

void AnrSupervisorService::GenerateAnr()
{
    if (m_Created)
        m_Adapter->GenerateAnr();
}

} // namespace Kestrel::Platform::AnrSupervisor
