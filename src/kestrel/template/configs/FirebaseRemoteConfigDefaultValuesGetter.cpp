#include "kestrel/template/configs/FirebaseRemoteConfigDefaultValuesGetter.h"

#include "engine/core/JsonCheck.h"
#include "engine/core/Resources.h"

namespace Kestrel::Template::Configs {
namespace {

constexpr auto ModuleDefaultsFolder = "Config";

Json ReadJson(const std::string& path, const std::string& text)
{
    try {
        return Json::Parse(text);
    } catch (const JsonException& error) {
        throw JsonException(Format("{0}: {1}", path, error.what()));
    }
}

/// The text that stands for a module's value. An object or a list that is plain JSON is its file's text as it is,
/// checked but not read into values and written anew: the start reads some eighty of them, and a feature reads its own
/// when it asks for it.
std::string ReadConfigText(const std::string& path)
{
    const std::string text = Resources::ReadText(path).value_or("{}");
    const auto first = text.find_first_not_of(" \t\r\n");
    const bool isContainer = first != std::string::npos && (text[first] == '{' || text[first] == '[');
    if (isContainer && CheckJson(text) == JsonCheck::Plain)
        return text;
    return Hosted::RemoteConfig::ToConfigText(ReadJson(path, text));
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
    const Json shared =
        ReadJson(DefaultsPathWithExtension, Resources::ReadText(DefaultsPathWithExtension).value_or("{}"));
    for (const auto& [key, value] : shared.Members())
        values[key] = ToConfigText(value);
    for (const std::string& path : Resources::List(ModuleDefaultsFolder))
        values[std::filesystem::path(path).stem().string()] = ReadConfigText(path);
    return values;
}

} // namespace Kestrel::Template::Configs
