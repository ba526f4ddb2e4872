#include "kestrel/template/configs/FirebaseRemoteConfigDefaultValuesGetter.h"

#include "engine/core/JsonCheck.h"
#include "engine/core/Resources.h"

#include <future>
#include <mutex>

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

/// The shared defaults' text, and the modules' files.
ConfigValues ReadFiles(const std::string& shared, const std::vector<std::string>& paths)
{
    ConfigValues values;
    const Json members = ReadJson(FirebaseRemoteConfigDefaultValuesGetter::DefaultsPathWithExtension, shared);
    for (const auto& [key, value] : members.Members())
        values[key] = Hosted::RemoteConfig::ToConfigText(value);
    for (const std::string& path : paths)
        values[std::filesystem::path(path).stem().string()] = ReadConfigText(path);
    return values;
}

struct ParsedDefault {
    std::string Text;
    std::shared_ptr<const Json> Value;
};

using ParsedDefaults = std::map<std::string, ParsedDefault, std::less<>>;

struct ReadDefaults {
    ConfigValues Values;
    ParsedDefaults Parsed;
};

/// The defaults on their way, and those of their parsed values that no reader has taken yet.
struct DefaultsAhead {
    std::future<ReadDefaults> Reading;
    std::mutex Guard;
    ParsedDefaults Parsed;
};

/// Made on a thread beside the start: it reads only the built-in files and touches none of the game's objects.
ReadDefaults ReadAndParse(const std::string& shared, const std::vector<std::string>& paths)
{
    ReadDefaults read{.Values = ReadFiles(shared, paths), .Parsed = {}};
    for (const auto& [key, text] : read.Values) {
        const auto first = text.find_first_not_of(" \t\r\n");
        if (first == std::string::npos || (text[first] != '{' && text[first] != '['))
            continue;
        try {
            read.Parsed.emplace(
                key, ParsedDefault{.Text = text, .Value = std::make_shared<const Json>(Json::Parse(text))});
        } catch (const JsonException&) {
            // Its reader parses it again and is told what is wrong with it.
        }
    }
    return read;
}

} // namespace

Task<ConfigValues> FirebaseRemoteConfigDefaultValuesGetter::GetDefaultValues()
{
    co_await Wait::NextFrame();
    auto& ahead = Static<DefaultsAhead>();
    if (!ahead.Reading.valid())
        co_return Read();
    ReadDefaults read = ahead.Reading.get();
    {
        const std::scoped_lock lock(ahead.Guard);
        ahead.Parsed = std::move(read.Parsed);
    }
    co_return std::move(read.Values);
}

void FirebaseRemoteConfigDefaultValuesGetter::ReadAhead()
{
    // Listed here, so that what the thread then reads through is made before what waits for the thread, and so
    // outlives it as the run ends.
    std::string shared = Resources::ReadText(DefaultsPathWithExtension).value_or("{}");
    std::vector<std::string> paths = Resources::List(ModuleDefaultsFolder);
    auto& ahead = Static<DefaultsAhead>();
    if (!ahead.Reading.valid())
        ahead.Reading = std::async(std::launch::async, ReadAndParse, std::move(shared), std::move(paths));
}

std::shared_ptr<const Json> FirebaseRemoteConfigDefaultValuesGetter::TakeParsed(
    const std::string& key, std::string_view text)
{
    auto& ahead = Static<DefaultsAhead>();
    const std::scoped_lock lock(ahead.Guard);
    const auto found = ahead.Parsed.find(key);
    if (found == ahead.Parsed.end())
        return nullptr;
    auto value = found->second.Text == text ? std::move(found->second.Value) : nullptr;
    ahead.Parsed.erase(found);
    return value;
}

void FirebaseRemoteConfigDefaultValuesGetter::ForgetParsed()
{
    auto& ahead = Static<DefaultsAhead>();
    const std::scoped_lock lock(ahead.Guard);
    ahead.Parsed.clear();
}

ConfigValues FirebaseRemoteConfigDefaultValuesGetter::Read()
{
    return ReadFiles(
        Resources::ReadText(DefaultsPathWithExtension).value_or("{}"), Resources::List(ModuleDefaultsFolder));
}

} // namespace Kestrel::Template::Configs
