#pragma once

#include "kestrel/template/configs/IConfigService.h"

#include <map>

namespace Testing {

/// Remote configuration for rule tests. It is ready at once and answers the game's built-in defaults.
///
///     m_Container.Bind<IConfigService>().FromReference(m_Config);
///     m_Config.Set("Lives", R"({"MaxLives": 3})");
class TestConfigService : public Kestrel::Template::Configs::IConfigService {
public:
    TestConfigService();

    void Set(const std::string& key, std::string text) { m_Values[key] = std::move(text); }
    /// Replaces only the named members of the key's record.
    void Patch(const std::string& key, std::string_view members);
    void Remove(const std::string& key) { m_Values.erase(key); }
    void Clear() { m_Values.clear(); }
    /// Tells everybody that values have changed, as an applied fetch does.
    void Update() { ConfigurationDataUpdated.SafeInvoke(); }

    Task<> Init() override { return {}; }
    bool ContainsKey(const std::string& key) const override { return m_Values.contains(key); }
    std::int64_t GetDataLong(const std::string& key) const override;
    bool GetDataBool(const std::string& key) const override;
    std::optional<std::string> GetDataString(const std::string& key) const override;
    double GetDataDouble(const std::string& key) const override;
    Task<> FetchData(bool force, bool andApply) override;
    bool HasFetchedDataToApply() const override { return false; }
    Task<> ApplyFetchedData() override;

private:
    std::optional<std::string> GetDataToConvert(const std::string& key, TypeId) const override
    {
        return GetDataString(key);
    }

    std::map<std::string, std::string, std::less<>> m_Values;
};

} // namespace Testing
