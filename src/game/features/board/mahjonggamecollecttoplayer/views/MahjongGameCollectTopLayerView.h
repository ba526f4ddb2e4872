#pragma once

#include "game/features/board/mahjonggame/views/MahjongGameZone.h"
#include "game/features/board/mahjonggamecollecttoplayer/IMahjongGameCollectTopLayerService.h"

namespace Features::MahjongGameCollectTopLayer {

/// Applies the head start to each board as soon as its tiles have buttons.
class MahjongGameCollectTopLayerView : public Component {
    Q_OBJECT
    FIELD(Ref<MahjongGame::MahjongGameZone>, zone, m_MahjongGameZone)

public:
    void Construct(IMahjongGameCollectTopLayerService& service) { m_Service = &service; }

private:
    void OnCreate() override;
    void Collect();

    IMahjongGameCollectTopLayerService* m_Service = nullptr;
};

} // namespace Features::MahjongGameCollectTopLayer
