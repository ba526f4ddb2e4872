/*
 * Declares the ordered list of override processors and the processor fed by a remote config. The
 * config is a flat list of records, each naming an id, a language and a text. The processor keeps
 * its own config and priority, and the provider reaches it only through the interface.
 */
#pragma once

#include "kestrel/platform/localization/ILocalizationService.h"

namespace Kestrel::Platform::Localization {

/// Asks its processors by rising priority, equal ones in the order added; the first text wins.
class OverrideProcessorProvider {
public:
    explicit OverrideProcessorProvider(Logger logger) : m_Logger(std::move(logger)) {}

    void AddNewOverrideProcessor(std::shared_ptr<ILocalizationOverrideProcessor> overrideProcessor);
    void RemoveOverrideProcessor(const std::shared_ptr<ILocalizationOverrideProcessor>& overrideProcessor);
    std::string GetOverrideText(const std::string& localizationId, SystemLanguage language) const;

private:
    Logger m_Logger;
    // Sorted by rising Priority() at all times, which the insertion relies on; a processor's
    // priority must therefore not change while it is listed.
    std::vector<std::shared_ptr<ILocalizationOverrideProcessor>> m_OverrideProcessors;
};

struct OverrideRecord {
    std::string Id;
    /// A member's name, exactly.
    std::string SystemLanguage;
    // Empty counts as no override.
    std::string Text;

    RECORD(Id, SystemLanguage, Text)
};

struct LocalizationOverrideRemoteConfig {
    std::vector<OverrideRecord> OverrideRecords;

    RECORD(OverrideRecords)
};

// Searches its records one by one at each call and builds no index.
class LocalizationRemoteConfigOverrideProcessor final : public ILocalizationOverrideProcessor {
public:
    LocalizationRemoteConfigOverrideProcessor(LocalizationOverrideRemoteConfig remoteConfig, std::int16_t priority)
        : m_RemoteConfig(std::move(remoteConfig)), m_Priority(priority)
    {
    }

    std::int16_t Priority() const override { return m_Priority; }
    std::string GetOverrideText(const std::string& localizationId, SystemLanguage language) const override;

private:
    LocalizationOverrideRemoteConfig m_RemoteConfig;
    // Set only in the constructor, so the processor's place in the provider's list stays right.
    std::int16_t m_Priority;
};

} // namespace Kestrel::Platform::Localization
