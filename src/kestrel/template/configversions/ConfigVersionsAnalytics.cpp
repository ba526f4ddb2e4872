/*
 * Builds a JSON text of record numbers and versions from the synonyms record and the records it
 * names. The text is made at Init and again on each configuration update, so GetVersions only
 * returns a stored result.
 */
#include "kestrel/template/configversions/ConfigVersionsAnalytics.h"

namespace Kestrel::Template::Configs {

void ConfigVersionsAnalytics::Init(IConfigService& configService)
{
    // A repeated Init is ignored, so the first service stays the one followed and is subscribed to
    // once.
    if (m_ConfigService)
        return;

    m_ConfigService = &configService;
    configService.ConfigurationDataUpdated.Subscribe(this, &ConfigVersionsAnalytics::ReadVersions);
    ReadVersions();
}

void ConfigVersionsAnalytics::ReadVersions()
{
    // Without the synonyms record the last text is kept, not cleared.
    if (!m_ConfigService->ContainsKey(ConfigSynonymsKey))
        return;

    using Synonyms = OrderedMap<std::string, int>;
    OrderedMap<int, int> versions;
    for (const auto& [key, number] : m_ConfigService->GetDataOrDefault<Synonyms>(ConfigSynonymsKey)) {
        // The first readable record keeps a number: with versions 12 and 13 both under 9, the
        // result is 9 with 12.
        if (const auto version = ReadVersion(key))
            versions.try_emplace(number, *version);
    }
    m_CachedVersions = versions.empty() ? std::nullopt : std::optional(Serialize(versions));
}

std::optional<int> ConfigVersionsAnalytics::ReadVersion(const std::string& key) const
{
    // A missing, empty or malformed record gives no version. The value goes through text, so 12
    // and "7" both count, while 1.5 and null don't.
    const auto record = Json::TryParse(m_ConfigService->GetDataString(key).value_or(""));
    const Json* version = record ? record->Find(ConfigVersionParameterName) : nullptr;
    return version ? Strings::TryParseInt(version->ToString()) : std::nullopt;
}

} // namespace Kestrel::Template::Configs
