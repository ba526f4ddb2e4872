/*
 * Answers configuration reads from an ordered list of sources. The first source that contains a
 * key supplies it, and a source added later stands before the earlier ones. Init must finish
 * before reads, fetches or applies, which throw otherwise. Texts meant for records are parsed to
 * JSON once per key and text. After new data is applied, an event tells listeners to read again.
 */
#include "kestrel/template/configs/ConfigService.h"

#include "kestrel/template/configs/FirebaseRemoteConfigDefaultValuesGetter.h"

#include <algorithm>

namespace Kestrel::Template::Configs {

using ConfigServiceStates::Initialization;

// Null means that the key has no text or a blank one; a text that is not JSON throws on each call.
// The result is shared and const, so a caller may keep it after the text has changed.
std::shared_ptr<const Json> IConfigService::ParsedDataToConvert(const std::string& key, TypeId recordType) const
{
    const auto text = GetDataToConvert(key, recordType);
    if (!text || Strings::IsBlank(*text))
        return nullptr;
    // Held during the parse as well, so two threads that ask for one key do not parse it twice.
    const std::scoped_lock lock(m_ParsedGuard);
    Parsed& parsed = m_Parsed[key];
    // Parses again when the text has changed, or when the entry has neither a value nor an error,
    // as after an attempt that ended in some other exception.
    if (parsed.Text != *text || (!parsed.Value && parsed.Error.empty())) {
        // A built-in default has mostly been parsed beside the start already.
        parsed = {.Text = *text, .Value = FirebaseRemoteConfigDefaultValuesGetter::TakeParsed(key, *text), .Error = {}};
        try {
            if (!parsed.Value)
                parsed.Value = std::make_shared<const Json>(Json::Parse(*text));
        } catch (const JsonException& error) {
            // Kept so that a broken text is parsed only once; later calls throw the same message
            // from here.
            parsed.Error = error.what();
        }
    }
    if (!parsed.Value)
        throw JsonException(parsed.Error);
    return parsed.Value;
}

ConfigService::ConfigService(
    Logger logger, ConfigServiceSettings settings, const std::vector<IConfigServiceSource*>& sources)
    : m_Logger(std::move(logger)), m_Settings(std::move(settings))
{
    // Each source goes to the front, so the last in the vector has the highest precedence: A, B, C
    // are searched as C, B, A.
    for (IConfigServiceSource* source : sources)
        AddSource(*source);
}

void ConfigService::AddSource(IConfigServiceSource& source)
{
    const std::string id = source.SourceId();
    // Ids are unique in the list. A newcomer with a known id replaces the old source and moves to
    // the front, which is logged as an error but still done.
    if (std::erase_if(m_Sources, [&](const auto* other) { return other->SourceId() == id; }) > 0)
        m_Logger.Error("Overriding sourceKey, key = {0}", id);
    m_Sources.insert(m_Sources.begin(), &source);
}

Task<> ConfigService::Init()
{
    if (m_InitializationState != Initialization::None)
        throw InvalidOperationException(
            Format("Can't initialize second time, current state = {0}", m_InitializationState));

    m_InitializationState = Initialization::Initializing;
    // The state changes only after all sources are done, because their own reads throw until then.
    co_await OnAllSources(&IConfigServiceSource::Init);
    m_InitializationState = Initialization::Initialized;
}

bool ConfigService::ContainsKey(const std::string& key) const
{
    EnsureInitialized("ContainsKey");
    return FindSource(key) != nullptr;
}

std::int64_t ConfigService::GetDataLong(const std::string& key) const
{
    const auto* source = SourceToRead(key, TypeIdOf<std::int64_t>(), "GetDataLong");
    return source ? source->GetDataLong(key) : 0;
}

bool ConfigService::GetDataBool(const std::string& key) const
{
    const auto* source = SourceToRead(key, TypeIdOf<bool>(), "GetDataBool");
    return source && source->GetDataBool(key);
}

std::optional<std::string> ConfigService::GetDataString(const std::string& key) const
{
    const auto* source = SourceToRead(key, TypeIdOf<std::string>(), "GetDataString");
    return source ? source->GetDataString(key) : std::nullopt;
}

double ConfigService::GetDataDouble(const std::string& key) const
{
    const auto* source = SourceToRead(key, TypeIdOf<double>(), "GetDataDouble");
    return source ? source->GetDataDouble(key) : 0;
}

// The type serves only the check against the binding; the text is returned as the source gives it.
std::optional<std::string> ConfigService::GetDataToConvert(const std::string& key, TypeId recordType) const
{
    const auto* source = SourceToRead(key, recordType, "GetDataAndConvert");
    return source ? source->GetDataString(key) : std::nullopt;
}

Task<> ConfigService::FetchData(bool force, bool andApply)
{
    EnsureInitialized("FetchData");
    co_await OnAllSources([=](IConfigServiceSource& source) { return source.FetchData(force, andApply); });
    // Comes after the wait, so listeners already find the new values. It fires even if no value
    // has changed, but not without sources.
    if (andApply && !m_Sources.empty())
        ConfigurationDataUpdated.SafeInvoke();
}

bool ConfigService::HasFetchedDataToApply() const
{
    EnsureInitialized("HasFetchedDataToApply");
    return std::ranges::any_of(m_Sources, &IConfigServiceSource::HasFetchedDataToApply);
}

Task<> ConfigService::ApplyFetchedData()
{
    EnsureInitialized("ApplyFetchedData");
    co_await OnAllSources(&IConfigServiceSource::ApplyFetchedData);
    if (!m_Sources.empty())
        ConfigurationDataUpdated.SafeInvoke();
}

void ConfigService::EnsureInitialized(std::string_view operation) const
{
    if (m_InitializationState != Initialization::Initialized)
        throw InvalidOperationException(Format("Can't call {0} before service is initialized", operation));
}

const IConfigServiceSource* ConfigService::FindSource(const std::string& key) const
{
    // Presence alone decides. If the first source with the key holds an unreadable text, the read
    // gives that source's default and later sources are not asked.
    const auto found = std::ranges::find_if(m_Sources, [&](const auto* source) { return source->ContainsKey(key); });
    return found == m_Sources.end() ? nullptr : *found;
}

const IConfigServiceSource* ConfigService::SourceToRead(
    const std::string& key, TypeId type, std::string_view operation) const
{
    EnsureInitialized(operation);
    const auto* source = FindSource(key);
    // A wrong type is logged but does not stop the read: a key bound to bool and read by
    // GetDataLong still gives the source's number. Keys without a binding or a source are not
    // checked.
    const auto binding = m_Settings.TypesBinding.find(key);
    if (source && binding != m_Settings.TypesBinding.end() && binding->second != type)
        m_Logger.Error("{0}: invalid type for key = {1}", operation, key);
    return source;
}

// Calls start for each source before anything is waited for, so the sources can work side by side
// and the wait ends when all have finished. With no sources the list of tasks is empty.
Task<> ConfigService::OnAllSources(const std::function<Task<>(IConfigServiceSource&)>& start) const
{
    std::vector<Task<>> tasks;
    for (IConfigServiceSource* source : m_Sources)
        tasks.push_back(start(*source));
    return WhenAll(std::move(tasks));
}

} // namespace Kestrel::Template::Configs
