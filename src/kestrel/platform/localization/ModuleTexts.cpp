#include "kestrel/platform/localization/ModuleTexts.h"

#include "engine/core/Resources.h"
#include "engine/device/Digests.h"

#include <map>

namespace Kestrel::Platform::Localization::ModuleTexts {
namespace {

constexpr auto Folder = "Texts";

/// The languages by the names that the files give them, which repeat for every text.
using LanguagesByName = std::map<std::string, SystemLanguage, std::less<>>;

LocalizationObject ReadText(const std::string& name, const Json& members, LanguagesByName& languages)
{
    LocalizationObject text{.Id = DeriveId(name), .Key = name, .Records = {}};
    for (const auto& [member, value] : members.Members()) {
        if (member == "Guid") {
            text.Id = value.AsString();
            continue;
        }
        auto language = languages.find(member);
        if (language == languages.end())
            language = languages.emplace(member, FromJson<SystemLanguage>(member)).first;
        text.Records.push_back(LocalizationRecord{.Language = language->second, .Text = value.AsString()});
    }
    return text;
}

struct Catalogue {
    Catalogue()
    {
        LanguagesByName languages;
        for (const std::string& path : Resources::List(Folder)) {
            try {
                const Json file = Json::Parse(Resources::ReadText(path).value_or(""));
                for (const auto& [name, members] : file.Members())
                    Texts.push_back(ReadText(name, members, languages));
            } catch (const JsonException& error) {
                throw JsonException(Format("{0}: {1}", path, error.what()));
            }
        }
    }

    std::vector<LocalizationObject> Texts;
};

} // namespace

const std::vector<LocalizationObject>& All()
{
    return Static<Catalogue>().Texts;
}

std::string DeriveId(std::string_view name)
{
    // Seven hundred of them at every start.
    const std::string digest = Md5Hex(name);
    std::string id;
    id.reserve(digest.size() + 4);
    std::size_t from = 0;
    for (const std::size_t length : {8, 4, 4, 4}) {
        id.append(digest, from, length).push_back('-');
        from += length;
    }
    return id.append(digest, from);
}

} // namespace Kestrel::Platform::Localization::ModuleTexts
