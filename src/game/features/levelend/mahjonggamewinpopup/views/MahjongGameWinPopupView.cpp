#include "game/features/levelend/mahjonggamewinpopup/views/MahjongGameWinPopupView.h"

#include "engine/scene/Assets.h"
#include "engine/scene/Input.h"
#include "engine/scene/pictures/RasterAhead.h"
#include "game/features/levelend/mahjonggamewinpopup/MahjongGameWinPopupConstants.h"
#include "game/features/shell/lobby/LobbyConstants.h"

#include <map>

namespace Features::MahjongGameWinPopup {

using namespace MahjongGameWinPopupConstants;

REGISTER_QML_TYPE(MahjongGameWinPopupView)

void MahjongGameWinPopupView::Construct(IMahjongGameWinPopupAdsService& adsService,
    IMahjongGameWinPopupAdvertisingService& advertising, UserProgress::IUserProgressService& progress,
    Kestrel::Platform::Navigator::INavigator& navigator, MahjongGame::IMahjongGameSystem& game,
    IRewardsSystem& rewardsSystem, Logger logger)
{
    m_RewardsSystem = &rewardsSystem;
    m_AdsService = &adsService;
    m_Advertising = &advertising;
    m_Progress = &progress;
    m_Navigator = &navigator;
    m_Game = &game;
    m_Logger = std::move(logger);
}

void MahjongGameWinPopupView::OnCreate()
{
    m_FakeBackground->Object().SetActive(false);
    m_AdditionalCover.SetActive(false);
    m_NavigationPanels->OnSkipPressed.Subscribe(this, &MahjongGameWinPopupView::ProcessSequence);
    m_NavigationPanels->OnGoToLobbyPressed.Subscribe(this, &MahjongGameWinPopupView::GoToLobby);
    m_NavigationPanels->OnNextLevelPressed.Subscribe(this, &MahjongGameWinPopupView::GoToNextLevel);
    Input::Current().Pressed.Subscribe(this, &MahjongGameWinPopupView::OnTouchAction);
}

Task<> MahjongGameWinPopupView::InitAsync(ParamMap showParams)
{
    m_GlobalFlyGroupGuid = m_FlyContainer->CreateFlyGroup(m_FlyAnimTime)->Id();
    m_Sequence = showParams.Find<SubPopupQueue>(SequenceKey).value_or(SubPopupQueue());
    m_Rewards = showParams.Find<RewardsList>(RewardsKey).value_or(RewardsList());
    m_AdditionalRewardsModels =
        showParams.Find<AdditionalRewardsModels>(AdditionalRewardsKey).value_or(AdditionalRewardsModels());
    m_StateListeners = showParams.Find<StateListeners>(ListenersKey).value_or(StateListeners());
    m_LastDifficultLevel = showParams.Find<int>(LastDifficultLevel).value_or(0);
    return {};
}

Task<> MahjongGameWinPopupView::Open()
{
    m_FakeBackground->Preload();
    m_AdsService->UpdateConfigs();
    // The first sub-popup is made and rasterised while the cat cheers, and shows once it has; what its rewards' panel
    // and the coins' flight put out as they play is made ahead too.
    ProcessSequence();
    PrepareRewards();
    m_CoinsFlight->PrepareFlight();
    co_await Wait::Seconds(m_EmotionAnimationTime);
    m_Advertising->EmotionEnded();
    // The panels show between and after the sub-popups; until then they are hidden, and out of the popup's first
    // rasters.
    m_NavigationPanels->RasteriseAhead();
    // And so is the cover that slides in on the way to the next level.
    m_FakeBackground->RasteriseAhead();
    m_Cheered.SetResult();
}

void MahjongGameWinPopupView::PrepareRewards() const
{
    std::map<std::string, int> counts;
    for (const RewardPtr& reward : m_Rewards) {
        for (const auto type : {RewardSystemResourceType::Container, RewardSystemResourceType::Icon}) {
            if (auto key = (*m_RewardsSystem)[type].GetResource(reward->Type, View::RewardVariant);
                Assets::HasTemplate(key))
                ++counts[std::move(key)];
        }
    }
    for (const auto& [key, count] : counts)
        Prepare(SceneTemplate(key), count);
}

Task<> MahjongGameWinPopupView::ProcessSequence()
{
    if (m_IsLeaving || m_IsChanging)
        co_return;

    ++m_Turn;
    const auto next = co_await ChangeSubPopup();
    if (m_IsLeaving)
        co_return;
    if (next) {
        co_await Play(next);
        co_return;
    }
    // The first turn begins as the popup opens, so that its sub-popup is made while the cat cheers; with nothing to
    // show, or nothing that could be shown, the sequence still ends only once the cheering has.
    co_await m_Cheered;
    if (!m_IsLeaving)
        EndSequence();
}

Task<Ref<IMahjongGameWinPopupSubPopup>> MahjongGameWinPopupView::ChangeSubPopup()
{
    m_IsChanging = true;
    const ScopeGuard changed([this] { m_IsChanging = false; });

    co_await Hide(&m_Additional);
    while (!m_Sequence.empty() && !m_IsLeaving) {
        const auto entry = m_Sequence.front();
        m_Sequence.erase(m_Sequence.begin());
        m_NavigationPanels->HideAll();

        const bool isAdditional = entry.OpenVariant == MahjongGameWinPopupSubPopupOpenVariants::Additional;
        if (!isAdditional)
            co_await Hide(&m_Main);

        const auto loaded = co_await Load(entry.AssetName, isAdditional ? m_AdditionalContainer : m_Container);
        if (loaded.View) {
            (isAdditional ? m_Additional : m_Main) = loaded;
            // Only the sub-popup in front answers taps; the main one stays in view beneath.
            if (isAdditional)
                m_AdditionalCover.SetActive(true);
            co_return loaded.View;
        }
    }
    co_return {};
}

Task<MahjongGameWinPopupView::ShownSubPopup> MahjongGameWinPopupView::Load(std::string assetName, SceneObject container)
{
    SceneObject root;
    try {
        // Made and rasterised out of sight, so that the frame that shows it only draws it: a sub-popup brings a
        // panel, its labels and its rewards into view at once. Its components start as it shows.
        container.SetActive(false);
        const ScopeGuard shown([&container] {
            if (!container.IsExpired())
                container.SetActive(true);
        });
        root = co_await InstantiateAsync(assetName, container);
        co_await RasteriseAhead(root);
        co_await m_Cheered;
        if (!m_IsLeaving && !root.IsExpired()) {
            container.SetActive(true);
            co_return Connect(root);
        }
    } catch (const std::exception& error) {
        m_Logger.Error(error, "Can't show the sub-popup {0}", assetName);
    }
    root.Destroy();
    co_return {};
}

MahjongGameWinPopupView::ShownSubPopup MahjongGameWinPopupView::Connect(const SceneObject& root)
{
    const auto view = root.Require<IMahjongGameWinPopupSubPopup>();

    if (const auto keeper = root.Get<IMahjongGameWinPopupSubPopupRewardsKeeper>())
        keeper->SetRewards(m_Rewards);
    if (const auto keeper = root.Get<IMahjongGameWinPopupSubPopupAdditionalRewardsKeeper>())
        keeper->SetAdditionalRewards(m_AdditionalRewardsModels);
    if (const auto keeper = root.Get<IMahjongGameWinPopupSubPopupFlyObjectsContainerKeeper>()) {
        keeper->SetFlyObjectsContainer(m_FlyContainer);
        keeper->SetGlobalFlyGroupGuid(m_GlobalFlyGroupGuid);
    }
    if (const auto keeper = root.Get<IMahjongGameWinPopupSubPopupRewardedAdsKeeper>()) {
        if (const int level = m_Progress->GetLevel(); m_AdsService->IsCanShowAds(level, m_LastDifficultLevel))
            keeper->CreateRewardedAdsView(View::RewardedAdsAssetName, level, m_LastDifficultLevel);
    }

    const auto navigation = root.Get<IMahjongGameWinPopupSubPopupNavigationPanels>();
    if (navigation) {
        navigation->OnGoToLobbyPressed.Subscribe(this, &MahjongGameWinPopupView::GoToLobby);
        navigation->OnNextLevelPressed.Subscribe(this, &MahjongGameWinPopupView::GoToNextLevel);
    }
    view->OnAllActionsEnded.Subscribe(this, &MahjongGameWinPopupView::AfterAllActionsEnded);
    view->OnClosed.Subscribe(this, &MahjongGameWinPopupView::ProcessSequence);
    return {view, navigation, view->SubPopupType()};
}

Task<> MahjongGameWinPopupView::Play(Ref<IMahjongGameWinPopupSubPopup> subPopup)
{
    const int turn = m_Turn;
    const auto type = subPopup->SubPopupType();
    emit subPopupShown();

    try {
        subPopup->Init();
        co_await subPopup->Process();
        co_return;
    } catch (const std::exception& error) {
        m_Logger.Error(error, "The {0} sub-popup failed", type);
    } catch (const OperationCanceled&) {
        // It was destroyed in mid-show: usually because the queue has moved on.
    }
    if (turn == m_Turn)
        ProcessSequence();
}

Task<> MahjongGameWinPopupView::Hide(ShownSubPopup* shown)
{
    if (!shown->View)
        co_return;

    shown->View->OnAllActionsEnded.Unsubscribe(this);
    shown->View->OnClosed.Unsubscribe(this);
    if (shown->Navigation) {
        shown->Navigation->OnGoToLobbyPressed.Unsubscribe(this);
        shown->Navigation->OnNextLevelPressed.Unsubscribe(this);
    }

    try {
        co_await shown->View->Hide();
    } catch (const std::exception& error) {
        m_Logger.Error(error, "The {0} sub-popup failed to hide", shown->Type);
        // Left in view, it could cover what follows.
        if (const auto component = shown->View.As<Component>())
            component->Object().SetActive(false);
    } catch (const OperationCanceled&) {
        // It destroyed itself before its flow had ended.
    }
    if (shown == &m_Additional)
        m_AdditionalCover.SetActive(false);
    m_Advertising->BeforeSubPopupIsHidden(std::exchange(*shown, {}).Type);
}

void MahjongGameWinPopupView::AfterAllActionsEnded(bool isShowNavigationPanel)
{
    if (m_IsLeaving || m_IsChanging)
        return;

    if (Topmost().View)
        m_Advertising->AfterAllSubPopupActionEnded(Topmost().Type);

    if (!isShowNavigationPanel)
        ProcessSequence();
    else if (!m_Sequence.empty())
        m_NavigationPanels->ShowSkipPanel();
    else
        EndSequence();
}

void MahjongGameWinPopupView::EndSequence()
{
    if (std::exchange(m_HasEnded, true))
        return;

    try {
        if (const auto processor = m_Main.View.As<IMahjongGameWinPopupSubPopupSequenceEndProcessor>())
            processor->ProcessSequenceEnd();
    } catch (const std::exception& error) {
        m_Logger.Error(error, "The {0} sub-popup failed at the end of the sequence", m_Main.Type);
    }

    for (auto* listener : m_StateListeners) {
        try {
            listener->SubPopupSequenceEnded();
        } catch (...) {
            // A listener only watches; its trouble is not the player's.
        }
    }

    m_NavigationPanels->ShowGoAheadPanel();
    m_CoinsFlight->Fly();
}

void MahjongGameWinPopupView::OnTouchAction()
{
    if (!m_NavigationPanels->IsAnyPanelActive() && Topmost().View)
        Topmost().View->SkipStage();
}

Task<> MahjongGameWinPopupView::GoToLobby()
{
    using namespace Lobby;
    if (std::exchange(m_IsLeaving, true))
        co_return;
    // A sub-popup made during the emotion is not shown.
    m_Cheered.SetResult();

    m_NavigationPanels->HideGoAheadPanel();
    // The lobby's counter holds back what still flies to the popup's, and the two would show different sums.
    // A flight that fails must not keep the player on the popup.
    try {
        co_await m_CoinsFlight->Landed();
    } catch (const std::exception& error) {
        m_Logger.Error(error, "The coins' flight to the counter failed");
    }
    emit lobbyChosen();
    m_Navigator->Navigate(LobbyConstants::Navigation::Name,
        {{LobbyConstants::EnterToLobbyReasonParam, EnterToLobbyReason::AfterVictory}});
    co_await HideSubPopups();
    m_Advertising->GoToLobby();
    ClosePopup();
}

Task<> MahjongGameWinPopupView::GoToNextLevel()
{
    if (std::exchange(m_IsLeaving, true))
        co_return;
    // A sub-popup made during the emotion is not shown.
    m_Cheered.SetResult();

    emit nextLevelChosen();
    m_FakeBackground->Object().SetActive(true);
    m_FakeBackground->Prepare();
    co_await m_FakeBackground->Animate();
    co_await HideSubPopups();
    m_Advertising->GoToNextLevel();
    m_Game->RequestNewGameViewCreation();
    ClosePopup();
}

Task<> MahjongGameWinPopupView::HideSubPopups()
{
    co_await Wait::While([this] { return m_IsChanging; });
    co_await Hide(&m_Additional);
    co_await Hide(&m_Main);
}

} // namespace Features::MahjongGameWinPopup
