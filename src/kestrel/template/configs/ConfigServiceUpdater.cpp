/*
 * Splits a config update into a fetch and a later apply, with one shared flag keeping the two from
 * overlapping.
 */
#include "kestrel/template/configs/ConfigServiceUpdater.h"

namespace Kestrel::Template::Configs {

bool ConfigServiceUpdater::HasDataToApply() const
{
    return !m_InProgress && m_ConfigService.HasFetchedDataToApply();
}

Task<> ConfigServiceUpdater::RequestData(bool force)
{
    if (m_InProgress)
        co_return;

    m_InProgress = true;
    // Clears the flag when the coroutine ends, also when the awaited call throws.
    ScopeGuard idle([this] { m_InProgress = false; });
    co_await m_ConfigService.FetchData(force, false);
}

Task<> ConfigServiceUpdater::ApplyData()
{
    if (!HasDataToApply())
        co_return;

    m_InProgress = true;
    ScopeGuard idle([this] { m_InProgress = false; });
    co_await m_ConfigService.ApplyFetchedData();
}

} // namespace Kestrel::Template::Configs
