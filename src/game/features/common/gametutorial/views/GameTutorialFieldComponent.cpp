/*
 * Links the board to the tutorial system in both directions. Board events start a tutorial or are
 * reported as stage triggers, while the system's callbacks decide whether another tutorial is
 * looked for after one ends. The component also keeps the button list from the last spawn and its
 * own count of tiles in hand, and answers where a tile or a hand slot is. `GameTutorialFieldUser`
 * passes such lookups on for other components.
 */
#include "game/features/common/gametutorial/views/GameTutorialFieldComponent.h"

#include "engine/scene/tweens/Tweens.h"
#include "game/features/board/mahjonggameview/MahjongGameViewConstants.h"
#include "game/features/common/gametutorial/GameTutorialLevel.h"

namespace Features::GameTutorial {

using namespace MahjongGame;

namespace {

GameTutorialDominoPosition PositionOf(const MahjongDomino& tile)
{
    return {tile.LayerId, tile.Position};
}

} // namespace

REGISTER_QML_TYPE(GameTutorialFieldComponent)
REGISTER_QML_TYPE(GameTutorialFieldComponentInstaller)
REGISTER_QML_TYPE(GameTutorialFieldUser)

void GameTutorialFieldComponent::Construct(Kestrel::Platform::Navigator::INavigator& navigator,
    Tutorial::ITutorialSystem& tutorialSystem, IMahjongService& gameService)
{
    m_Navigator = &navigator;
    m_TutorialSystem = &tutorialSystem;
    m_GameService = &gameService;
    tutorialSystem.AddObserver(*this);
}

void GameTutorialFieldComponent::OnCreate()
{
    m_Animation->OnShowAnimationFinished.Subscribe(this, &GameTutorialFieldComponent::CheckTutorial);
    m_GameZone->OnAllDominoesSpawned.Subscribe(this, [this](const DominoButtonList& buttons) {
        // This copy keeps tiles findable after they leave the zone's own list, which is what a
        // lookup `anywhere` relies on. A new set of tiles also allows the tutorial terminated last
        // to be followed up again.
        m_CachedDominoesCopyList = buttons;
        m_TerminatedId.clear();
    });

    MahjongHand& hand = m_GameService->MahjongHand();
    hand.OnAddDominoToHand.Subscribe(this, [this](const DominoPtr& tile, bool) { DominoAdded(tile); });
    hand.OnFireDominoesInHand.Subscribe(this, [this](const DominoList& tiles) {
        // Clamped so that firing tiles that were not counted here can't make the count negative.
        m_DominoesInHand = std::max(m_DominoesInHand - static_cast<int>(tiles.size()), 0);
    });
    m_GameService->OnMapCompleted.Subscribe(this, [this] {
        m_TutorialSystem->TriggerStageFinish(GameTutorialEventFinishTrigger(GameTutorialEvents::MapCompleted));
    });
}

void GameTutorialFieldComponent::OnDestroy()
{
    // Must come before the termination: otherwise this object would still be told of it and could
    // look for another tutorial while it is being destroyed.
    m_TutorialSystem->RemoveObserver(*this);
    m_TutorialSystem->TerminateTutorial();
}

void GameTutorialFieldComponent::DominoAdded(const DominoPtr& tile)
{
    // One move may satisfy either kind of stage, so both triggers are sent: first which tile was
    // picked, then the new hand count, already including this tile.
    m_TutorialSystem->TriggerStageFinish(GameTutorialDominoClickTrigger(PositionOf(*tile)));
    m_TutorialSystem->TriggerStageFinish(GameTutorialDominoesInHandTrigger(++m_DominoesInHand));
}

Task<> GameTutorialFieldComponent::TutorialFinished(Tutorial::TutorialLevelPtr tutorial, Tutorial::ITutorialSystemView*)
{
    // Not awaited: the system gets a finished task at once, and the search goes on by itself in
    // the next frame.
    CheckNextTutorial(std::move(tutorial));
    return {};
}

void GameTutorialFieldComponent::TutorialTerminated(
    Tutorial::TutorialLevelPtr tutorial, Tutorial::TutorialStagePtr, Tutorial::ITutorialSystemView*)
{
    // The next tutorial may be the same one, and a broken one would then block the board for good.
    const bool isRepeat = std::exchange(m_TerminatedId, tutorial->Id()) == tutorial->Id();
    // Terminating the same tutorial twice in a row stops the chain, and so does being on another
    // screen.
    if (!isRepeat && m_Navigator->CurrentState()->Name() == MahjongGameView::MahjongGameViewConstants::NavigationName)
        CheckNextTutorial(std::move(tutorial));
}

Task<> GameTutorialFieldComponent::CheckNextTutorial(Tutorial::TutorialLevelPtr ended)
{
    // Only a level of this game's own type that asks for it leads on to another tutorial.
    const auto* level = ended->Cast<GameTutorialLevel>();
    if (!level || !level->CheckNextTutorialOnFinish())
        co_return;
    // Lets the system finish its handling of the ended tutorial before it is asked to start one.
    co_await Wait::NextFrame();
    CheckTutorial();
}

DominoButtonRef GameTutorialFieldComponent::GetDominoById(
    const GameTutorialDominoPosition& position, bool anywhere) const
{
    for (const DominoButtonRef& button : anywhere ? m_CachedDominoesCopyList : m_GameZone->DominoButtons()) {
        // Entries of the cached list may be empty by now, hence the check before the model is
        // read.
        if (button && PositionOf(*button->Model()) == position)
            return button;
    }
    return nullptr;
}

std::optional<QPointF> GameTutorialFieldComponent::GetInHandPosition(int slot) const
{
    const DominoButtonList& buttons = m_GameHand->DominoesInHand();
    // The spacing between slots comes from two tiles, so one is not enough.
    if (buttons.size() < 2)
        return std::nullopt;

    const QPointF first = buttons[0]->Object().ToWorld({});
    const SceneObject& next = buttons[1]->Object();
    // The second tile may still be sliding into place, so the end of its tween is measured, in its
    // parent's coordinates; without a tween its present position serves.
    const QPointF second = next.Parent().ToWorld(Tweens::DestinationOf(next).value_or(next.Position()));
    // Slots count from 0: with tiles at x 100 and 180, slot 3 is at 100 + 80 * 3 = 340, whether or
    // not a tile lies there.
    return QPointF(first.x() + (second.x() - first.x()) * slot, first.y());
}

QSizeF GameTutorialFieldComponent::GetHandDominoSize() const
{
    const DominoButtonList& buttons = m_GameHand->DominoesInHand();
    return buttons.empty() ? QSizeF() : buttons.front()->Object().Size();
}

void GameTutorialFieldUser::Construct(
    Tutorial::ITutorialSystem& tutorialSystem, GameTutorialFieldComponent* fieldComponent)
{
    m_TutorialSystem = &tutorialSystem;
    m_FieldComponent = fieldComponent;
}

DominoButtonRef GameTutorialFieldUser::FindDomino(const GameTutorialDominoPosition& position, bool anywhere) const
{
    return m_FieldComponent ? m_FieldComponent->GetDominoById(position, anywhere) : nullptr;
}

} // namespace Features::GameTutorial
