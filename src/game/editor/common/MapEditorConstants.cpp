/*
 * Builds the paths of the map tools' documents from one process-wide state and vets names before
 * they become path segments. The freelance switch writes the account, the flag and both keys
 * together. Each path is put together at the call, the settings on top of the map and the map on
 * top of the collection, so a switch shows in the next path asked for.
 */
#include "game/editor/common/MapEditorConstants.h"

namespace Features::MahjongEditor {

void MapEditorConstants::EnableFreelanceMode(bool enable, std::string freelancerAccount)
{
    SetFreelanceModeAccount(std::move(freelancerAccount));
    SetIsFreelanceModeEnabled(enable);
    SetMapsKey(std::string(enable ? MapsKeyFreelance : MapsKeyDefault));
    SetBotResultsKey(std::string(enable ? FreelanceBotResultsKey : DefaultBotResultsKey));
}

std::string MapEditorConstants::MapsCollection()
{
    if (!IsFreelanceModeEnabled())
        return std::string(MapsKeyDefault);
    return std::string(MapsKeyFreelance) + "/" + FreelanceModeAccount().value_or("") + "/"
        + std::string(MapsKeyDefault);
}

std::string MapEditorConstants::MapPath(const std::string& mapName)
{
    return MapsCollection() + "/" + mapName;
}

std::string MapEditorConstants::MapSettingsCollection(const std::string& mapName)
{
    return MapPath(mapName) + "/" + std::string(SettingsKey);
}

bool IsSafeDocumentName(std::string_view name)
{
    // Bytes are compared as unsigned, so the UTF-8 bytes of "Größe", 128 and above, don't count as
    // negative and fall below the space.
    return !name.empty() && name != "." && name != ".."
        && std::ranges::none_of(name, [](unsigned char c) { return c < ' ' || c == 127 || c == '/' || c == '\\'; });
}

bool CheckDocumentName(std::string_view name, const Logger& logger)
{
    if (IsSafeDocumentName(name))
        return true;
    logger.Error("Refused the name \"{0}\": a name may not be empty, \".\" or \"..\", nor hold \"/\", \"\\\" or a "
                 "control character",
        std::string(name));
    return false;
}

std::string TrashTimeStamp()
{
    const DateTime now = Time::LocalNow();
    // Padding keeps the width fixed: month 3 becomes "03".
    return Format("{0:0000}_{1:00}_{2:00}_{3:00}_{4:00}_{5:00}", now.Year(), now.Month(), now.Day(), now.Hour(),
        now.Minute(), now.Second());
}

} // namespace Features::MahjongEditor
