/*
 * Declares the service that answers which background a level has and which to fetch ahead. It
 * keeps no table of its own, only references to the config and progress services, which must
 * outlive it, and the processors added to it.
 */
#pragma once

#include "game/features/board/mahjonggamebackgrounds/IMahjongGameBackgroundsService.h"
#include "game/features/board/mahjonggamebackgrounds/MahjongGameBackgroundsConfig.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/template/configs/IConfigService.h"

namespace Features::MahjongGameBackgrounds {

class MahjongGameBackgroundsService final : public IMahjongGameBackgroundsService {
public:
    MahjongGameBackgroundsService(
        Kestrel::Template::Configs::IConfigService& configs, UserProgress::IUserProgressService& progress);

    void AddProcessor(std::shared_ptr<IMahjongGameBackgroundsProcessor> processor) override;
    std::string GetBackgroundName(int level) const override;
    std::vector<std::string> GetBackgroundsToDownload() const override;

private:
    MahjongGameBackgroundsConfig ReadConfig() const;

    Kestrel::Template::Configs::IConfigService& m_ConfigService;
    UserProgress::IUserProgressService& m_UserProgressService;
    // Shared ownership, each object once, kept sorted by ascending priority, since the first name
    // found wins.
    std::vector<std::shared_ptr<IMahjongGameBackgroundsProcessor>> m_Processors;
};

} // namespace Features::MahjongGameBackgrounds
