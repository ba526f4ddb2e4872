#pragma once

#include <string>

namespace Kestrel::Template::PreferencesWrapper {

/// `Engine::Preferences` as a service, for code that copies whole stores.
class IPreferencesWrapper {
public:
    virtual ~IPreferencesWrapper() = default;

    virtual void SetInt(const std::string& key, int value) = 0;
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = {}) const = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    /// The value of one key under another, of whatever kind it is; false when the first has none.
    virtual bool CopyValue(const std::string& from, const std::string& to) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    virtual void Save() = 0;
};

} // namespace Kestrel::Template::PreferencesWrapper
