#pragma once

#include "engine/core/Core.h"

#include <map>
#include <memory>
#include <mutex>

namespace Kestrel::Template::Configs {

/// Remote settings by key. Every read asks the sources again; only the parsing of a text that has not changed since
/// the last read is spared. A feature's built-in value for a key is its file `config/<Key>.json`. Every call but
/// `Init` throws until `Init` has completed.
class IConfigService {
public:
    virtual ~IConfigService() = default;

    /// Raised after fetched values were applied.
    Event<> ConfigurationDataUpdated;

    virtual Task<> Init() = 0;

    virtual bool ContainsKey(const std::string& key) const = 0;

    // An absent key gives 0, false or nothing.
    virtual std::int64_t GetDataLong(const std::string& key) const = 0;
    virtual bool GetDataBool(const std::string& key) const = 0;
    virtual std::optional<std::string> GetDataString(const std::string& key) const = 0;
    virtual double GetDataDouble(const std::string& key) const = 0;

    /// The key's JSON as a new record. Nothing when the key is absent, empty or null; throws JsonException
    /// when the text does not fit.
    template <class T>
    std::optional<T> GetDataAndConvert(const std::string& key) const
    {
        const auto json = ParsedDataToConvert(key, TypeIdOf<T>());
        if (!json)
            return std::nullopt;
        // Made anew at every read: a kept record's copy would share what its pointers hold, such as the rewards
        // that pre-processors multiply in place as they are paid.
        return FromJson<std::optional<T>>(*json);
    }

    /// The same for a reader that must go on: an absent value gives the fallback, and so does a damaged one, which is
    /// logged.
    template <class T>
    T GetDataOrDefault(const std::string& key, T fallback = {}) const
    {
        try {
            if (auto value = GetDataAndConvert<T>(key))
                return *std::move(value);
        } catch (const JsonException& error) {
            LoggerCreator::ForChannel("ConfigService").Error("Can't read \"{0}\": {1}", key, error);
        }
        return fallback;
    }

    virtual Task<> FetchData(bool force, bool andApply) = 0;
    virtual bool HasFetchedDataToApply() const = 0;
    virtual Task<> ApplyFetchedData() = 0;

protected:
    virtual std::optional<std::string> GetDataToConvert(const std::string& key, TypeId recordType) const = 0;

private:
    /// The key's text, parsed once for as long as it reads the same: features read their records anew at every use,
    /// some a dozen times a start. Null when absent or blank; throws JsonException when malformed, every time.
    std::shared_ptr<const Json> ParsedDataToConvert(const std::string& key, TypeId recordType) const;

    struct Parsed {
        std::string Text;
        std::shared_ptr<const Json> Value;
        std::string Error;
    };
    mutable std::mutex m_ParsedGuard;
    mutable std::map<std::string, Parsed, std::less<>> m_Parsed;
};

} // namespace Kestrel::Template::Configs
