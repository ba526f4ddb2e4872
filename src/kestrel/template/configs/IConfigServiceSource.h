#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Template::Configs {

namespace ConfigServiceStates {
enum class Initialization { None, Initializing, Initialized };
} // namespace ConfigServiceStates

/// One place that configuration values come from. It converts its values by its own rules.
class IConfigServiceSource {
public:
    virtual ~IConfigServiceSource() = default;

    virtual std::string SourceId() const = 0;
    virtual Task<> Init() = 0;

    virtual bool ContainsKey(const std::string& key) const = 0;
    virtual std::int64_t GetDataLong(const std::string& key) const = 0;
    virtual bool GetDataBool(const std::string& key) const = 0;
    virtual std::optional<std::string> GetDataString(const std::string& key) const = 0;
    virtual double GetDataDouble(const std::string& key) const = 0;

    virtual Task<> FetchData(bool force, bool andApply) = 0;
    virtual bool HasFetchedDataToApply() const = 0;
    virtual Task<> ApplyFetchedData() = 0;
};

} // namespace Kestrel::Template::Configs
