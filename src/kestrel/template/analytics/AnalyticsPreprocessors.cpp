#include "kestrel/template/analytics/AnalyticsPreprocessors.h"

#include "kestrel/template/synchronization/SaveModelSynchronizationDataCollector.h"

#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"
#include "engine/device/Preferences.h"
#include "kestrel/template/analytics/AnalyticsConstants.h"
#include "kestrel/template/configversions/IConfigVersionsAnalytics.h"

namespace Kestrel::Template::Analytics {
namespace {

/// The count also lies in a file of its own, overwritten in place at every event, so that a kill never gives a number
/// twice; the preference store takes it with its next save, which alone tells the player of a full disk.
std::filesystem::path MirrorFile()
{
    return DataFolder::Persistent() / "analytics-sequence";
}

int ReadMirror()
{
    return static_cast<int>(Strings::TryParseLong(Strings::Trim(Files::Read(MirrorFile()).value_or(""))).value_or(0));
}

void Save(Files::KeptFile& mirror, int number)
{
    Preferences::SetInt(AnalyticsSequenceNumberPreprocessor::SequenceNumberDataKey, number);
    // Of one width, so that a smaller number leaves nothing of a larger one behind.
    std::string text = std::to_string(number);
    text = std::string(text.size() < 12 ? 12 - text.size() : 0, ' ') + text + '\n';
    try {
        mirror.Write(text);
    } catch (const IOException&) {
        // A full disk: the preference store keeps the count.
    }
}

} // namespace

AnalyticsSequenceNumberPreprocessor::AnalyticsSequenceNumberPreprocessor(
    Synchronization::ISaveModelSynchronizationDataCollector* collector)
    : m_Collector(collector),
      m_SequenceNumber(std::max(Preferences::GetInt(SequenceNumberDataKey), ReadMirror())),
      m_Mirror(MirrorFile(), Files::KeptFile::Writes::AtStart)
{
}

void AnalyticsSequenceNumberPreprocessor::Process(IAnalyticsEvent& event)
{
    event.AddParam("seq_num", m_SequenceNumber);
    ++m_SequenceNumber;
    if (m_CanSaveNumber)
        Save(m_Mirror, m_SequenceNumber);
    if (m_Collector)
        m_Collector->RegisterCustomKeyChanged(
            SequenceNumberDataKey, Synchronization::SaveModelSynchronisationDataCollectorDataType::Int);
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
    Save(m_Mirror, m_SequenceNumber);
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
