#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/pictures/Picture.h"
#include "game/features/board/mahjonggame/MahjongDomino.h"

namespace Features::MahjongGame {

/// On the root of a tile's face.
class MahjongGameDominoIconView : public Component {
    Q_OBJECT
    FIELD(Ref<Picture>, image, m_Image)

public:
    /// Shows the picture that tells the tile from others.
    const Ref<Picture>& Image() const { return m_Image; }
};

/// For an icon view that shows more of its tile than the picture. Called at every refresh of the button.
class IMahjongGameDominoCustomDominoUpdater {
public:
    virtual ~IMahjongGameDominoCustomDominoUpdater() = default;

    virtual void UpdateModel(const DominoPtr& tile) = 0;
    virtual void UpdateView() = 0;
};

/// For a component beside the button that decorates whatever face it has. Called at every refresh of the button.
class IMahjongGameDominoAdditionalFeatureUpdater {
public:
    virtual ~IMahjongGameDominoAdditionalFeatureUpdater() = default;

    /// Empty when the tile has no face.
    virtual void Init(const Ref<MahjongGameDominoIconView>& face) = 0;
    virtual void UpdateModel(const DominoPtr& tile) = 0;
    virtual void UpdateView() = 0;
};

} // namespace Features::MahjongGame
