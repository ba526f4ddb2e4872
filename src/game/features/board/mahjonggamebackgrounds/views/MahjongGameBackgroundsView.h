#pragma once

#include "engine/scene/Component.h"
#include "game/features/board/mahjonggamebackgrounds/IMahjongGameBackgroundsSystem.h"

namespace Features::MahjongGameBackgrounds {

/// Holds the background of the board screen.
class MahjongGameBackgroundsView : public Component {
    Q_OBJECT
    FIELD(SceneObject, backgroundHolder, m_BackgroundHolder)

public:
    void Construct(IMahjongGameBackgroundsSystem& backgrounds) { m_BackgroundsSystem = &backgrounds; }

    /// The old background stays until the new one is there.
    Task<> LoadBackground(int level);

private:
    IMahjongGameBackgroundsSystem* m_BackgroundsSystem = nullptr;
};

} // namespace Features::MahjongGameBackgrounds
