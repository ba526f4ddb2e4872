#pragma once

#include "engine/core/SignalBus.h"
#include "engine/scene/animation/Animator.h"
#include "engine/scene/tweens/Tween.h"
#include "game/features/board/golddominoeschest/IGoldDominoesChestGraphicsFactory.h"
#include "game/features/board/golddominoeschest/IGoldDominoesChestService.h"
#include "game/features/board/mahjonggame/graphics/IMahjongGameGraphicsFactory.h"
#include "game/features/board/mahjonggame/views/MahjongGameDominoIconView.h"

namespace Features::GoldDominoesChest {

/// On a gold icon: the ring that shows how many steps of the countdown are left.
class GoldDominoesChestDominoProgressAnimator : public Component {
    Q_OBJECT
    FIELD(Ref<Animator>, animator, m_Animator)
    // One of each for every segment, in ring order; shadows may be left out.
    FIELD(std::vector<SceneObject>, progress, m_Progress)
    FIELD(std::vector<SceneObject>, progressShadow, m_ProgressShadow)
    FIELD(std::vector<SceneObject>, progressParticles, m_ProgressParticles)
    /// Is given the picture of the face that the icon covers.
    FIELD(Ref<Picture>, picture, m_Picture)

public:
    void SetPicture(const std::string& source) { m_Picture->SetSource(source); }
    void UpdateDomino(const MahjongGame::MahjongDomino& tile);

private:
    void HideRing();
    void ShowSegment(std::size_t index, bool isLit);

    bool m_AlreadyAppeared = false;
};

/// On every tile's button: gives a gold tile its icon, and announces when it is counted.
class GoldDominoesChestDominoButton : public Component, public MahjongGame::IMahjongGameDominoAdditionalFeatureUpdater {
    Q_OBJECT

public:
    void Construct(IGoldDominoesChestGraphicsFactory& goldFactory,
        MahjongGame::IMahjongGameGraphicsFactory& faceFactory, IGoldDominoesChestService& service,
        SignalBus& signalBus);

    void Init(const Ref<MahjongGame::MahjongGameDominoIconView>& face) override { m_Face = face; }
    void UpdateModel(const MahjongGame::DominoPtr& tile) override { m_Model = tile; }
    void UpdateView() override;

private:
    void OnStart() override;
    void InstantiateIcon();
    void AnnounceIfOwn(const MahjongGame::DominoPtr& counted);

    IGoldDominoesChestGraphicsFactory* m_GoldFactory = nullptr;
    MahjongGame::IMahjongGameGraphicsFactory* m_FaceFactory = nullptr;
    IGoldDominoesChestService* m_Service = nullptr;
    SignalBus* m_SignalBus = nullptr;

    Ref<MahjongGame::MahjongGameDominoIconView> m_Face;
    MahjongGame::DominoPtr m_Model;
    /// The tile as it was when the icon was made.
    MahjongGame::DominoPtr m_CloneModel;
    SceneObject m_Icon;
};

} // namespace Features::GoldDominoesChest
