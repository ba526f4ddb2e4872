#include "kestrel/template/analytics/AnalyticsPreprocessors.h"

#include "engine/device/Preferences.h"
#include "kestrel/template/analytics/AnalyticsConstants.h"
#include "kestrel/template/configversions/IConfigVersionsAnalytics.h"

namespace Kestrel::Template::Analytics {
namespace {

/// On the disk at once, so that a kill never gives a number twice.
void Save(int number)
{
    Preferences::SetInt(AnalyticsSequenceNumberPreprocessor::SequenceNumberDataKey, number);
    try {
        Preferences::Save();
    } catch (const IOException&) {
        // The player has been told; the number goes out with the next save that succeeds.
    }
}

} // namespace

AnalyticsSequenceNumberPreprocessor::AnalyticsSequenceNumberPreprocessor()
    : m_SequenceNumber(Preferences::GetInt(SequenceNumberDataKey))
{
}

void AnalyticsSequenceNumberPreprocessor::Process(IAnalyticsEvent& event)
{
    event.AddParam("seq_num", m_SequenceNumber);
    ++m_SequenceNumber;
    if (m_CanSaveNumber)
        Save(m_SequenceNumber);
}

void AnalyticsSequenceNumberPreprocessor::OnStateWillBeLoaded()
{
    m_CanSaveNumber = false;
}

void AnalyticsSequenceNumberPreprocessor::OnPostStateLoaded(bool loaded)
{
    m_CanSaveNumber = true;
    if (loaded)
        m_SequenceNumber = Preferences::GetInt(SequenceNumberDataKey);
    else
        Save(m_SequenceNumber);
}

void AnalyticsConfigVersionsPreprocessor::Process(IAnalyticsEvent& event)
{
    if (!m_ConfigVersionsAnalytics)
        m_ConfigVersionsAnalytics = m_Container.TryResolve<Configs::IConfigVersionsAnalytics>();
    if (!m_ConfigVersionsAnalytics)
        return;
    if (const auto versions = m_ConfigVersionsAnalytics->GetVersions())
        event.AddParam(AnalyticsConstants::ConfigsVersions, *versions);
}

} // namespace Kestrel::Template::Analytics
