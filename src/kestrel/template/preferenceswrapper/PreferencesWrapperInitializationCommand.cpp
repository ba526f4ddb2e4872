/*
 * Binds the preferences interface to a class that forwards each call to the static `Preferences`,
 * then creates the storage notices in the same start-up step. The wrapper keeps no state, so a
 * value written through it and one written directly to `Preferences` land in the same store.
 */
#include "kestrel/template/preferenceswrapper/PreferencesWrapperInitializationCommand.h"

#include "engine/device/Preferences.h"
#include "kestrel/template/preferenceswrapper/IPreferencesWrapper.h"
#include "kestrel/template/preferenceswrapper/StorageNotices.h"

namespace Kestrel::Template::PreferencesWrapper {

class PreferencesWrapper : public IPreferencesWrapper {
public:
    void SetInt(const std::string& key, int value) override { Preferences::SetInt(key, value); }
    // The default of 0 is declared on the interface only. Default arguments follow the static
    // type, so a call made through this class must pass both arguments.
    int GetInt(const std::string& key, int defaultValue) const override
    {
        return Preferences::GetInt(key, defaultValue);
    }
    void SetFloat(const std::string& key, float value) override { Preferences::SetFloat(key, value); }
    float GetFloat(const std::string& key, float defaultValue) const override
    {
        return Preferences::GetFloat(key, defaultValue);
    }
    void SetString(const std::string& key, const std::string& value) override { Preferences::SetString(key, value); }
    std::string GetString(const std::string& key, const std::string& defaultValue) const override
    {
        return Preferences::GetString(key, defaultValue);
    }
    bool HasKey(const std::string& key) const override { return Preferences::HasKey(key); }
    bool CopyValue(const std::string& from, const std::string& to) override { return Preferences::CopyValue(from, to); }
    void DeleteKey(const std::string& key) override { Preferences::DeleteKey(key); }
    void DeleteAll() override { Preferences::DeleteAll(); }
    void Save() override { Preferences::Save(); }
};

Task<> PreferencesWrapperInitializationCommand::ExecuteInternal()
{
    Bind<IPreferencesWrapper>().To<PreferencesWrapper>();
    // Can come before dialogs and texts exist, because the notices take both as `Lazy` and wait
    // for them.
    Create<StorageNotices>();
    return {};
}

} // namespace Kestrel::Template::PreferencesWrapper
