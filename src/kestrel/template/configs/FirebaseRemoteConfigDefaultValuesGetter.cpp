#include "kestrel/template/configs/FirebaseRemoteConfigDefaultValuesGetter.h"

#include "engine/core/Resources.h"

namespace Kestrel::Template::Configs {
namespace {

constexpr auto ModuleDefaultsFolder = "Config";

Json ReadJson(const std::string& path)
{
    try {
        return Json::Parse(Resources::ReadText(path).value_or("{}"));
    } catch (const JsonException& error) {
        throw JsonException(Format("{0}: {1}", path, error.what()));
    }
}

} // namespace

Task<ConfigValues> FirebaseRemoteConfigDefaultValuesGetter::GetDefaultValues()
{
    co_await Wait::NextFrame();
    co_return Read();
}

ConfigValues FirebaseRemoteConfigDefaultValuesGetter::Read()
{
    using Hosted::RemoteConfig::ToConfigText;

    ConfigValues values;
    const Json shared = ReadJson(DefaultsPathWithExtension);
    for (const auto& [key, value] : shared.Members())
        values[key] = ToConfigText(value);
    for (const std::string& path : Resources::List(ModuleDefaultsFolder))
        values[std::filesystem::path(path).stem().string()] = ToConfigText(ReadJson(path));
    return values;
}

} // namespace Kestrel::Template::Configs
