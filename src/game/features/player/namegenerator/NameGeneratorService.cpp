#include "game/features/player/namegenerator/NameGeneratorService.h"

#include "engine/core/Resources.h"
#include "game/utils/CollectionsUtils.h"

namespace Features::NameGenerator {

Task<> NameGeneratorService::Init()
{
    if (m_Asset)
        co_return;
    auto asset = Resources::Load<ParticipantsNamesAsset>(NameGeneratorConstants::ParticipantsNames);
    if (!asset)
        throw InvalidOperationException(
            Format("Can't find ParticipantsNamesAsset at path = {0}", NameGeneratorConstants::ParticipantsNames));
    m_Asset = std::move(asset);
}

std::vector<std::string> NameGeneratorService::GetNames(int count)
{
    if (!m_Asset || count <= 0)
        return {};
    auto names = m_Asset->m_Names;
    // A fresh generator for every call, so that one list's order says nothing of the next one's.
    Random random;
    Game::Utils::CollectionsUtils::Shuffle(names, random);
    if (names.size() > static_cast<std::size_t>(count))
        names.resize(static_cast<std::size_t>(count));
    return names;
}

} // namespace Features::NameGenerator
