/*
 * Keeps the shipped list of names in memory and deals out shuffled copies of it, so the stored
 * order stays as it was read.
 */
#pragma once

#include "game/features/player/namegenerator/INameGeneratorService.h"

namespace Features::NameGenerator {

namespace NameGeneratorConstants {
inline constexpr auto ParticipantsNames = "NameGenerator/Assets/ParticipantsNamesAsset";
}

struct ParticipantsNamesAsset {
    std::vector<std::string> m_Names;

    RECORD(m_Names)
};

class NameGeneratorService final : public INameGeneratorService, public Owner {
public:
    Task<> Init() override;
    std::vector<std::string> GetNames(int count) override;

private:
    // Empty until a load succeeds, so it also tells `Init` whether to read.
    std::optional<ParticipantsNamesAsset> m_Asset;
};

} // namespace Features::NameGenerator
