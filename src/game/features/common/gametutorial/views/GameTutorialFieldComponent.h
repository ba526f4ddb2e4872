#pragma once

#include "game/features/board/mahjonggameview/views/MahjongGameShowBoardAnimationsShowInOrder.h"
#include "game/features/common/gametutorial/GameTutorialConditions.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/template/tutorial/ITutorialSystem.h"

namespace Features::GameTutorial {

/// Joins the board screen to tutorials: starts one when the board has appeared, reports the player's moves, and ends
/// a tutorial that is still running when the screen goes.
class GameTutorialFieldComponent : public Component, public Tutorial::ITutorialSystemObserver {
    Q_OBJECT
    FIELD(Ref<MahjongGameView::MahjongGameShowBoardAnimationsShowInOrder>, animation, m_Animation)
    FIELD(Ref<MahjongGame::MahjongGameZone>, gameZone, m_GameZone)
    FIELD(Ref<MahjongGame::MahjongGameHand>, gameHand, m_GameHand)

public:
    void Construct(Kestrel::Platform::Navigator::INavigator& navigator, Tutorial::ITutorialSystem& tutorialSystem,
        MahjongGame::IMahjongService& gameService);

    /// Empty when there is none. A tile that has left the board is found only `anywhere`.
    MahjongGame::DominoButtonRef GetDominoById(const GameTutorialDominoPosition& position, bool anywhere) const;
    /// The top left corner of a slot on the canvas, measured from the first two tiles; nothing with fewer.
    std::optional<QPointF> GetInHandPosition(int slot) const;
    /// Invalid with an empty hand.
    QSizeF GetHandDominoSize() const;

    void CheckTutorial() { m_TutorialSystem->StartTutorial(); }

    Task<> TutorialFinished(Tutorial::TutorialLevelPtr tutorial, Tutorial::ITutorialSystemView*) override;
    void TutorialTerminated(
        Tutorial::TutorialLevelPtr tutorial, Tutorial::TutorialStagePtr, Tutorial::ITutorialSystemView*) override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void DominoAdded(const MahjongGame::DominoPtr& tile);
    Task<> CheckNextTutorial(Tutorial::TutorialLevelPtr ended);

    Kestrel::Platform::Navigator::INavigator* m_Navigator = nullptr;
    Tutorial::ITutorialSystem* m_TutorialSystem = nullptr;
    MahjongGame::IMahjongService* m_GameService = nullptr;

    /// The buttons that the board began with.
    MahjongGame::DominoButtonList m_CachedDominoesCopyList;
    int m_DominoesInHand = 0;
    /// The tutorial that was terminated last on this board.
    std::string m_TerminatedId;
};

/// On the root of the board screen: hands the field component to whatever is made inside it.
class GameTutorialFieldComponentInstaller : public Component, public ISceneInstaller {
    Q_OBJECT
    FIELD(Ref<GameTutorialFieldComponent>, tutorialField, m_TutorialField)

public:
    void InstallBindings(Container& container) override
    {
        container.Bind<GameTutorialFieldComponent>().FromReference(*m_TutorialField);
    }
};

/// The base of components that look for tiles. Away from the board they find none.
class GameTutorialFieldUser : public Component {
    Q_OBJECT

public:
    void Construct(Tutorial::ITutorialSystem& tutorialSystem, GameTutorialFieldComponent* fieldComponent);

protected:
    MahjongGame::DominoButtonRef FindDomino(const GameTutorialDominoPosition& position, bool anywhere) const;
    const Ref<GameTutorialFieldComponent>& FieldComponent() const { return m_FieldComponent; }
    Tutorial::ITutorialSystem& TutorialSystem() const { return *m_TutorialSystem; }

private:
    Tutorial::ITutorialSystem* m_TutorialSystem = nullptr;
    Ref<GameTutorialFieldComponent> m_FieldComponent;
};

} // namespace Features::GameTutorial
