/*
 * Runs the board side of the challenge's screen: it sizes, places and scrolls the board, plays its
 * entrance, and starts and leaves a level. The enter signal leads to StartLevel, then the slide to
 * the zone's GetTargetPosition, then the timer popup, and the start signal lifts the block on
 * taps. During play UpdateMap records the board's y and shifts the board when its lowest row is
 * gone, and an undo takes the last record back. A win waits for running animations, then empties
 * the zone for the next map.
 */
#include "game/features/events/dailyweeklychallenge/views/DailyWeeklyChallengeBoardViews.h"

#include "engine/scene/tweens/Tweens.h"
#include "game/features/board/mahjonggame/views/MahjongGameDominoButton.h"

namespace Features::DailyWeeklyChallenge {

using namespace DailyWeeklyChallengeConstants;
using namespace MahjongGame;

REGISTER_QML_TYPE(DailyWeeklyChallengeSceneInstaller)
REGISTER_QML_TYPE(DailyWeeklyChallengeMahjongGameZone)
REGISTER_QML_TYPE(DailyWeeklyChallengeShowBoardAnimationsShowInOrder)
REGISTER_QML_TYPE(DailyWeeklyChallengeLeaveProcessor)
REGISTER_QML_TYPE(DailyWeeklyChallengeGameNavigatedView)
REGISTER_QML_TYPE(DailyWeeklyChallengeUndoDelay)

void DailyWeeklyChallengeSceneInstaller::InstallBindings(Container& container)
{
    // Whatever resolves the general ILevelsService from this container gets the challenge's own
    // service, the same object under its base interface and not a second instance.
    auto& challengeLevels = container.Resolve<IDailyWeeklyChallengeLevelsService>();
    container.Bind<Levels::ILevelsService>().FromReference(static_cast<Levels::ILevelsService&>(challengeLevels));
}

void DailyWeeklyChallengeMahjongGameZone::Construct(IDailyWeeklyChallengeLevelsService& levels,
    BoosterUndo::IBoosterUndoService& undo, IMahjongGameSystem& gameSystem, BoosterMagnet::IBoosterMagnetSystem& magnet)
{
    m_Levels = &levels;
    m_Undo = &undo;
    m_GameSystem = &gameSystem;
    m_Magnet = &magnet;
}

void DailyWeeklyChallengeMahjongGameZone::OnDestroy()
{
    m_BoardMoveTweener.Kill();
}

void DailyWeeklyChallengeMahjongGameZone::AddListeners()
{
    MahjongGameZone::AddListeners();
    m_Levels->OnWinLevel.Subscribe(this, [this] { ResetAfterWin(); });
    // The undone tile may bring a lower row back, so the row is measured again. If row 9 was
    // cleared down to 7 and then undone, a stale 7 would make clearing row 9 again look like no
    // change, and the board would stay put.
    m_Undo->OnAfterUndo.Subscribe(this, [this] {
        UndoView();
        m_CurrentBiggestDominoPosition = BiggestRow();
    });
}

int DailyWeeklyChallengeMahjongGameZone::BiggestRow() const
{
    // Rows grow downward, so the biggest y is the lowest row; -1 means there are no tiles.
    int biggest = -1;
    for (const DominoPtr& tile : Rules().Dominoes())
        biggest = std::max(biggest, tile->Position.y);
    return biggest;
}

Task<> DailyWeeklyChallengeMahjongGameZone::MapLoaded(Vector2Int size)
{
    co_await MahjongGameZone::MapLoaded(size);
    // These values belong to one map. The row can be measured only after the base class has loaded
    // the tiles, lowest() marks that no target has been stored yet, and the history is emptied so
    // that an undo can't slide to a position of the previous map.
    m_CurrentBiggestDominoPosition = BiggestRow();
    m_LastLowestPosition = std::numeric_limits<float>::lowest();
    m_UndoViewPosition.clear();
    co_await Wait::NextFrame();
}

void DailyWeeklyChallengeMahjongGameZone::CreateBoard(Vector2Int size)
{
    const qreal width = Object().Size().width();
    // The width stays and gives the cell size, and the height follows from the rows: with a width
    // of 1400, a MaxWidth of 14 and 10 rows, a cell is 100 and the height 1000.
    Object().SetSize({width, width / MaxWidth * size.y});
    BoardHolder().SetSize(Object().Size());
    MahjongGameZone::CreateBoard(size);
    // Not awaited: CreateBoard returns first, and the board drops below its place a frame later.
    PlaceBelow();
}

Task<> DailyWeeklyChallengeMahjongGameZone::PlaceBelow()
{
    co_await Wait::NextFrame();
    // The entrance slides it up from one zone height lower.
    Object().SetPosition({Object().Position().x(), Object().Position().y() + Object().Size().height()});
}

float DailyWeeklyChallengeMahjongGameZone::TargetPosition(bool withStopRule)
{
    const DominoButtonList& buttons = DominoButtons();
    if (buttons.empty())
        return static_cast<float>(Object().Position().y());

    const SceneObject parent = Object().Parent();
    qreal lowestBottom = std::numeric_limits<qreal>::lowest();
    qreal highestTop = std::numeric_limits<qreal>::max();
    for (const DominoButtonRef& button : buttons) {
        const QRectF rect = button->Object().WorldRect();
        // The bottom is taken in the zone's own coordinates, so the result doesn't depend on where
        // the zone stands or whether it is sliding. The top stays in world coordinates, because it
        // is compared with the parent's world top.
        lowestBottom = std::max(lowestBottom, Object().FromWorld(rect.bottomLeft()).y());
        highestTop = std::min(highestTop, rect.top());
    }

    const qreal parentTop = parent ? parent.WorldRect().top() : 0;
    if (withStopRule && highestTop >= parentTop + m_TopYOffset) {
        // The whole board is in view already: it stays where it went last.
        const bool moved = std::abs(m_LastLowestPosition - std::numeric_limits<float>::lowest())
            > std::max(1e-6f * std::abs(m_LastLowestPosition), 8 * std::numeric_limits<float>::min());
        // A last position still at lowest() gives a difference of zero, so the target is worked
        // out afresh, without storing it. Any ordinary stored value is far from lowest() and is
        // returned as it is.
        return moved ? m_LastLowestPosition : m_LowestPossibleY - static_cast<float>(lowestBottom);
    }
    // With the line at 1000 and the lowest bottom at 900, the zone goes to y 100. Once the lowest
    // row is cleared and the bottom is 800, it goes to 200, which brings the upper rows down into
    // view.
    m_LastLowestPosition = m_LowestPossibleY - static_cast<float>(lowestBottom);
    return m_LastLowestPosition;
}

QPointF DailyWeeklyChallengeMahjongGameZone::GetTargetPosition()
{
    // The entrance skips the stop rule, and the target it stores is the one UpdateMap falls back
    // on when the whole board is in view.
    return {Object().Position().x(), TargetPosition(false)};
}

bool DailyWeeklyChallengeMahjongGameZone::HasUndoPositionDifference() const
{
    // Compares the present y with the one saved before the last update; half a unit of drift
    // doesn't count as a move. It must be asked before UndoView, which removes that entry.
    return !m_UndoViewPosition.empty()
        && std::abs(Object().Position().y() - static_cast<qreal>(m_UndoViewPosition.back())) > 0.5;
}

void DailyWeeklyChallengeMahjongGameZone::MoveTo(float y)
{
    // Two tweens on the same y would pull against each other, so the old one ends and the new one
    // starts from wherever the board is.
    m_BoardMoveTweener.Kill();
    m_BoardMoveTweener = Tweens::MoveY(Object(), y, GameFieldAnimationTime);
}

void DailyWeeklyChallengeMahjongGameZone::UpdateMap()
{
    MahjongGameZone::UpdateMap();
    // Saved ahead of the early returns, so an update that doesn't move the board leaves an entry
    // too, and each undo has one to take.
    m_UndoViewPosition.push_back(static_cast<float>(Object().Position().y()));
    if (m_CurrentBiggestDominoPosition == -1 || Rules().Dominoes().empty())
        return;
    // The board moves only when the lowest row is gone: from row 9 to 7 it slides, but clearing a
    // tile while row 9 still holds others leaves it alone.
    const int biggest = BiggestRow();
    if (biggest >= m_CurrentBiggestDominoPosition)
        return;
    m_CurrentBiggestDominoPosition = biggest;
    MoveTo(TargetPosition(true));
}

void DailyWeeklyChallengeMahjongGameZone::UndoView()
{
    if (m_UndoViewPosition.empty())
        return;
    const float before = m_UndoViewPosition.back();
    m_UndoViewPosition.pop_back();
    MoveTo(before);
}

Task<> DailyWeeklyChallengeMahjongGameZone::ResetAfterWin()
{
    // Tiles may still be flying to the hand or to the magnet after the winning move; destroying
    // them before both have ended would cut those animations short.
    co_await Wait::While([this] { return m_GameSystem->HandAnimationsInProgress(); });
    co_await Wait::While([this] { return m_Magnet->MagnetInProgress(); });
    m_BoardMoveTweener.Kill();
    Object().SetPosition({0, 0});
    m_UndoViewPosition.clear();
    // The loop runs over a copy, so a change to the live list while a button is destroyed can't
    // disturb it. The list itself is emptied afterwards.
    for (const DominoButtonRef& button : DominoButtonList(DominoButtons())) {
        if (button)
            button->Object().Destroy();
    }
    DominoButtons().clear();
}

void DailyWeeklyChallengeShowBoardAnimationsShowInOrder::Construct(IDailyWeeklyChallengeLevelsService& levels)
{
    m_Levels = &levels;
}

void DailyWeeklyChallengeShowBoardAnimationsShowInOrder::OnStart()
{
    // Each later map of a level comes in as the first one did, from below.
    m_Levels->OnSubLevelLoaded.Subscribe(this, [this](int subLevel) {
        // Map 0 is left to AnimateShow, which the screen calls itself.
        if (subLevel > 0)
            ShowLaterMap(subLevel);
    });
}

Task<> DailyWeeklyChallengeShowBoardAnimationsShowInOrder::AnimateShow()
{
    // The entrance may be asked for before the tiles are spawned, and value() may be read only
    // once they are there.
    co_await Wait::Until([this] { return DominoButtons().has_value(); });
    ActivateAllButtons(DominoButtons().value());
    co_await ShowAnimation();
    OnShowAnimationFinished.SafeInvoke();
}

Task<> DailyWeeklyChallengeShowBoardAnimationsShowInOrder::ShowAnimation()
{
    const DominoButtonList buttons = DominoButtons().value_or(DominoButtonList{});
    for (const DominoButtonRef& button : buttons) {
        if (!button || button->Object().IsDestroyed())
            continue;
        button->Object().SetActive(true);
        button->UpdateView();
    }
    // A frame lets the buttons take their places before the target is measured.
    co_await Wait::NextFrame();
    m_Slide.Kill();
    m_Slide =
        Tweens::Move(m_Target, m_DailyWeeklyChallengeMahjongGameZone->GetTargetPosition(), ShowBoardAnimationTime);
    // Lasts as long as the slide, so AnimateShow reports the end when the board has arrived.
    co_await Wait::Seconds(ShowBoardAnimationTime);
}

Task<> DailyWeeklyChallengeShowBoardAnimationsShowInOrder::ShowLaterMap(int)
{
    const auto& zone = m_DailyWeeklyChallengeMahjongGameZone;
    bool spawned = false;
    zone->OnAllDominoesSpawned.Subscribe(this, [&spawned] { spawned = true; });
    // The handler writes to a local of this coroutine, so it must be gone before that local is.
    // Declared after the flag, the guard runs first on every way out.
    ScopeGuard unsubscribe([this, zone] { zone->OnAllDominoesSpawned.Unsubscribe(this); });
    co_await Wait::Until([&spawned] { return spawned; });
    co_await Wait::Frames(2);
    m_Slide.Kill();
    m_Slide = Tweens::Move(m_Target, zone->GetTargetPosition(), ShowBoardAnimationTime / 2);
}

Task<> DailyWeeklyChallengeLeaveProcessor::ProcessLeave(std::string)
{
    co_await InstantiateAsync(m_Graphics->GetBackgroundPath(), m_BackgroundHolder);
    co_await Wait::Seconds(m_AnimationTime);
}

void DailyWeeklyChallengeGameNavigatedView::Construct(IDailyWeeklyChallengeService& challenge,
    IDailyWeeklyChallengeSystem& system, IDailyWeeklyChallengeLevelsService& levels,
    Kestrel::Platform::SoundSystem::ISoundSystem& sounds, SignalBus& signalBus,
    MahjongGame::IMahjongGameGraphicsProvider& graphics, Kestrel::Platform::Navigator::INavigator& navigator)
{
    m_Navigator = &navigator;
    m_Challenge = &challenge;
    m_System = &system;
    m_Levels = &levels;
    m_Sounds = &sounds;
    m_SignalBus = &signalBus;
    m_Graphics = &graphics;
}

Task<> DailyWeeklyChallengeGameNavigatedView::Enter(ParamMap navigateParams)
{
    // Kept because the level starts later, on the enter signal, and EnterGame may find ready maps
    // in these parameters.
    m_NavigateParams = std::move(navigateParams);
    m_SignalBus->Subscribe<DailyWeeklyChallengeSignals::EnterGame>(this, [this] { EnterGame(); });
    m_SignalBus->Subscribe<DailyWeeklyChallengeSignals::StartGame>(this, [this] { StartGame(); });
    m_Levels->OnWinLevel.Subscribe(this, [this] { LevelWon(); });
    // Once the screen is on its way out, its board takes no more taps.
    m_Navigator->OnNavigationProgressUpdated.Subscribe(this, [this](const auto&, auto progress) {
        if (progress == Kestrel::Platform::Navigator::NavigateProgress::PreNavigating)
            m_PreventClickObject.SetActive(true);
    });
    co_await m_Sounds->LoadSoundAsset("Sounds/MahjongGameSoundsAsset");
    m_Sounds->InvokeEvent("GameEnter");
}

Task<> DailyWeeklyChallengeGameNavigatedView::EnterGame()
{
    // One level at a time, however often the signal comes.
    if (std::exchange(m_Entering, true))
        co_return;
    // Lowers the flag on every exit, the failed start included, so that a later signal can enter
    // again.
    ScopeGuard entered([this] { m_Entering = false; });
    m_PreventClickObject.SetActive(true);
    co_await m_Graphics->PreloadInternalGraphicsIfNeeded();
    m_ShowBoardAnimations->ResetSpawn();
    m_ShowBoardAnimations->Init();
    try {
        std::optional<Levels::LevelServiceLoadMapsResult> custom;
        if (m_NavigateParams && m_NavigateParams->Contains("EnterNavigationParams"))
            custom = m_NavigateParams->Get<Levels::LevelServiceLoadMapsResult>("EnterNavigationParams");
        co_await m_Levels->StartLevel(std::move(custom));
    } catch (const std::exception& error) {
        // Without a level the player would face a blocked, empty screen: back to the week's popup.
        LoggerCreator::ForChannel("DailyWeeklyChallenge").Error("The challenge's level can't start: {0}", error);
        m_PreventClickObject.SetActive(false);
        m_System->OpenChallengeScene(DailyWeeklyChallengePopupReason::Interruption, false);
        co_return;
    }
    // Runs beside the wait below, which lasts as long as the slide, so the preparation view starts
    // at about the time the board arrives. Taps stay blocked until StartGame.
    m_ShowBoardAnimations->AnimateShow();
    co_await Wait::Seconds(ShowBoardAnimationTime);
    m_MahjongPreparationView->StartAnimation();
    co_await m_System->ShowTimerPopupAndStartTheGame();
}

void DailyWeeklyChallengeGameNavigatedView::StartGame()
{
    m_PreventClickObject.SetActive(false);
}

Task<> DailyWeeklyChallengeGameNavigatedView::LevelWon()
{
    co_await Wait::Seconds(1);
    m_MahjongPreparationView->HideAnimation();
}

Task<> DailyWeeklyChallengeGameNavigatedView::Leave()
{
    // The signals go first, so that none can start a level or lift the tap block while the screen
    // is leaving. The level is interrupted before the leave animation, and the sound comes after
    // it.
    m_SignalBus->Unsubscribe<DailyWeeklyChallengeSignals::EnterGame>(this);
    m_SignalBus->Unsubscribe<DailyWeeklyChallengeSignals::StartGame>(this);
    m_Levels->OnWinLevel.Unsubscribe(this);
    m_Navigator->OnNavigationProgressUpdated.Unsubscribe(this);
    m_PreventClickObject.SetActive(true);
    m_Levels->InterruptLevel();
    co_await m_LeaveProcessor->ProcessLeave({});
    m_Sounds->InvokeEvent("GameLeave");
}

Task<> DailyWeeklyChallengeUndoDelay::Delay()
{
    // The wait equals the zone's slide time, both 0.3 s; change them together. Without a zone or a
    // difference in position the undo goes on at once.
    if (m_DailyWeeklyChallengeMahjongGameZone && m_DailyWeeklyChallengeMahjongGameZone->HasUndoPositionDifference())
        co_await Wait::Seconds(BoosterUndoAnimationDelay);
}

} // namespace Features::DailyWeeklyChallenge
