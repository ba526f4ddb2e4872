#pragma once

#include "engine/scene/pictures/RasterAhead.h"
#include "game/features/board/mahjonggamelevelloader/views/MahjongGameLevelLoaderViews.h"

namespace Features::MahjongGameWinPopup {

/// The way to the next level: a paw pulls the next level's landscape over the popup while the loader runs.
class MahjongGameWinPopupFakeBackground : public Component {
    Q_OBJECT
    FIELD(float, animationTime, m_AnimationTime)
    /// How far the cat sticks out of the cover.
    FIELD(float, additionalCatSize, m_AdditionalCatSize)
    FIELD(float, animationPawTime, m_AnimationPawTime)
    FIELD(SceneObject, catPaw, m_CatPaw)
    FIELD(SceneObject, slidingPart, m_SlidingPart)
    FIELD(SceneObject, backgroundHolder, m_BackgroundHolder)

public:
    Task<> Preload();
    /// Has the cover's pictures made ahead, beside the frames: the frame that first showed it, that of the player's
    /// tap, made them.
    Task<> RasteriseAhead() const { return Engine::RasteriseAhead(Object()); }
    void Prepare();
    /// Ends with the loader's work, which may be before the cover has arrived.
    Task<> Animate();

private:
    Task<> PullCover();

    bool m_PreloadingStarted = false;
    Ref<MahjongGameLevelLoader::MahjongGameLevelLoaderSystemObject> m_LevelLoader;
};

} // namespace Features::MahjongGameWinPopup
