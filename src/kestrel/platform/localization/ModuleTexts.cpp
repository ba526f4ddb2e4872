#include "kestrel/platform/localization/ModuleTexts.h"

#include "engine/core/Resources.h"
#include "engine/device/Digests.h"

namespace Kestrel::Platform::Localization::ModuleTexts {
namespace {

constexpr auto Folder = "Texts";

LocalizationObject ReadText(const std::string& name, const Json& members)
{
    LocalizationObject text{.Id = DeriveId(name), .Key = name, .Records = {}};
    for (const auto& [member, value] : members.Members()) {
        if (member == "Guid")
            text.Id = value.AsString();
        else
            text.Records.push_back(
                LocalizationRecord{.Language = FromJson<SystemLanguage>(member), .Text = value.AsString()});
    }
    return text;
}

struct Catalogue {
    Catalogue()
    {
        for (const std::string& path : Resources::List(Folder)) {
            try {
                const Json file = Json::Parse(Resources::ReadText(path).value_or(""));
                for (const auto& [name, members] : file.Members())
                    Texts.push_back(ReadText(name, members));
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
    std::string id = Md5Hex(name);
    for (const std::size_t position : {8, 13, 18, 23})
        id.insert(position, "-");
    return id;
}

} // namespace Kestrel::Platform::Localization::ModuleTexts
