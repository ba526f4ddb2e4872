/*
 * Keeps the board, configuration and progress services together for the head start. Init has to
 * run before the first collection, because until then the cached maximum is 0 and no tile would be
 * taken.
 */
#pragma once

#include "game/features/board/mahjonggame/IMahjongService.h"
#include "game/features/board/mahjonggamecollecttoplayer/IMahjongGameCollectTopLayerService.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/template/configs/IConfigService.h"

namespace Features::MahjongGameCollectTopLayer {

class MahjongGameCollectTopLayerService final : public IMahjongGameCollectTopLayerService, public Owner {
public:
    MahjongGameCollectTopLayerService(MahjongGame::IMahjongService& mahjongService,
        Kestrel::Template::Configs::IConfigService& config, UserProgress::IUserProgressService& progress)
        : m_MahjongService(mahjongService), m_ConfigService(config), m_UserProgressService(progress)
    {
    }

    void Init() override;
    void CollectTopLayerDominoes() override;

private:
    // Returns a fresh value on each call, so callers need not worry about a later configuration
    // update.
    MahjongGameCollectTopLayerRemoteConfig RemoteConfig() const;
    void RefreshMaximum() { m_MaxToCollect = RemoteConfig().MaxToCollect; }

    MahjongGame::IMahjongService& m_MahjongService;
    Kestrel::Template::Configs::IConfigService& m_ConfigService;
    UserProgress::IUserProgressService& m_UserProgressService;
    // Set by RefreshMaximum. A configuration that lists levels but gives no maximum leaves it at
    // 0.
    int m_MaxToCollect = 0;
};

} // namespace Features::MahjongGameCollectTopLayer
