/*
 * Finds replacement texts by asking processors in turn, and supplies one processor that searches a
 * remote config. The provider keeps its list sorted as processors are added, so a look-up only
 * walks it from the front. An empty text means "no override" throughout, so an override cannot
 * blank a text.
 */
#include "kestrel/platform/localization/LocalizationOverrides.h"

#include <algorithm>

namespace Kestrel::Platform::Localization {

void OverrideProcessorProvider::AddNewOverrideProcessor(
    std::shared_ptr<ILocalizationOverrideProcessor> overrideProcessor)
{
    if (std::ranges::count(m_OverrideProcessors, overrideProcessor) > 0) {
        m_Logger.Warning("Trying add already added overrideProcessor!");
        return;
    }
    // Inserts behind those of equal priority: adding 5 to 1, 5, 9 gives 1, 5, the new 5, 9.
    const auto place = std::ranges::upper_bound(
        m_OverrideProcessors, overrideProcessor->Priority(), {}, &ILocalizationOverrideProcessor::Priority);
    m_OverrideProcessors.insert(place, std::move(overrideProcessor));
}

void OverrideProcessorProvider::RemoveOverrideProcessor(
    const std::shared_ptr<ILocalizationOverrideProcessor>& overrideProcessor)
{
    if (std::erase(m_OverrideProcessors, overrideProcessor) == 0)
        m_Logger.Warning("Trying remove already removed overrideProcessor!");
}

std::string OverrideProcessorProvider::GetOverrideText(const std::string& localizationId, SystemLanguage language) const
{
    for (const auto& processor : m_OverrideProcessors) {
        if (std::string text = processor->GetOverrideText(localizationId, language); !text.empty())
            return text;
    }
    return {};
}

std::string LocalizationRemoteConfigOverrideProcessor::GetOverrideText(
    const std::string& localizationId, SystemLanguage language) const
{
    for (const OverrideRecord& record : m_RemoteConfig.OverrideRecords) {
        // The first record that matches decides, even if its text is empty and a later one has
        // more.
        if (record.Id == localizationId && record.SystemLanguage == EnumName(language))
            return record.Text;
    }
    return {};
}

} // namespace Kestrel::Platform::Localization
