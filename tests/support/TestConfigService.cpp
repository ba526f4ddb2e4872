/*
 * Keeps every value as text in one map, filled with the defaults at construction. The typed
 * getters all go through GetDataString and parse what it finds, so a change by Set or Patch shows
 * at the next read. Listeners hear of it only through Update.
 */
#include "support/TestConfigService.h"

#include "kestrel/template/configs/FirebaseRemoteConfigDefaultValuesGetter.h"

namespace Testing {

TestConfigService::TestConfigService()
    : m_Values(Kestrel::Template::Configs::FirebaseRemoteConfigDefaultValuesGetter::Read())
{
}

void TestConfigService::Patch(const std::string& key, std::string_view members)
{
    // A missing key starts as an empty record, so Patch can also create one. A nested record is
    // replaced whole, not merged.
    Json record = Json::Parse(GetDataString(key).value_or("{}"));
    const Json changes = Json::Parse(members);
    for (const auto& [name, value] : changes.Members())
        record[name] = value;
    Set(key, record.Dump());
}

std::int64_t TestConfigService::GetDataLong(const std::string& key) const
{
    // A missing key and a text that is no number both give 0.
    return Strings::TryParseLong(GetDataString(key).value_or("")).value_or(0);
}

bool TestConfigService::GetDataBool(const std::string& key) const
{
    return Strings::TryParseBool(GetDataString(key).value_or("")).value_or(false);
}

std::optional<std::string> TestConfigService::GetDataString(const std::string& key) const
{
    const auto entry = m_Values.find(key);
    return entry == m_Values.end() ? std::nullopt : std::optional(entry->second);
}

double TestConfigService::GetDataDouble(const std::string& key) const
{
    return Strings::TryParseDouble(GetDataString(key).value_or("")).value_or(0);
}

Task<> TestConfigService::FetchData(bool, bool andApply)
{
    // There is nothing to fetch, so applying only raises the update event.
    return andApply ? ApplyFetchedData() : CompletedTask();
}

Task<> TestConfigService::ApplyFetchedData()
{
    Update();
    return {};
}

} // namespace Testing
