#pragma once

#include "kestrel/template/configs/IConfigService.h"
#include "kestrel/template/configs/IConfigServiceSource.h"

#include <map>

namespace Kestrel::Template::Configs {

struct ConfigServiceSettings {
    /// The type that a key must be read as. Reading it as another is logged, and answered all the same.
    std::map<std::string, TypeId> TypesBinding;
};

class ConfigService final : public IConfigService, public Owner {
public:
    /// The last source is asked first.
    ConfigService(Logger logger, ConfigServiceSettings settings, const std::vector<IConfigServiceSource*>& sources);

    Task<> Init() override;
    bool ContainsKey(const std::string& key) const override;
    std::int64_t GetDataLong(const std::string& key) const override;
    bool GetDataBool(const std::string& key) const override;
    std::optional<std::string> GetDataString(const std::string& key) const override;
    double GetDataDouble(const std::string& key) const override;
    Task<> FetchData(bool force, bool andApply) override;
    bool HasFetchedDataToApply() const override;
    Task<> ApplyFetchedData() override;

private:
    std::optional<std::string> GetDataToConvert(const std::string& key, TypeId recordType) const override;

    void AddSource(IConfigServiceSource& source);
    void EnsureInitialized(std::string_view operation) const;
    const IConfigServiceSource* FindSource(const std::string& key) const;
    /// The source that answers the key, if any, for an operation that reads it as `type`.
    const IConfigServiceSource* SourceToRead(const std::string& key, TypeId type, std::string_view operation) const;
    Task<> OnAllSources(const std::function<Task<>(IConfigServiceSource&)>& start) const;

    Logger m_Logger;
    ConfigServiceSettings m_Settings;
    std::vector<IConfigServiceSource*> m_Sources;
    ConfigServiceStates::Initialization m_InitializationState = ConfigServiceStates::Initialization::None;
};

} // namespace Kestrel::Template::Configs
