/*
 * Opens the win popup after a won level and settles what it shows. Init registers reward views and
 * a layer, then listens: a win leaves its difficulty, collected level rewards start Open, and
 * leaving the screen cancels an Open that still waits. Open holds back the coins, waits for the
 * board, the magnet, other popups and navigation to finish, then asks the participants for
 * sub-popups and extra rewards and hands all of it to the popup as parameters. Once the popup is
 * disposed, it releases the held-back coins unless a flight is under way to do so.
 */
#include "game/features/levelend/mahjonggamewinpopup/MahjongGameWinPopupSystem.h"

#include "game/features/economy/currencycoins/CurrencyCoinsConstants.h"
#include "game/features/levelend/levelrewards/LevelRewardsConstants.h"
#include "game/features/levelend/mahjonggamewinpopup/MahjongGameWinPopupConstants.h"

namespace Features::MahjongGameWinPopup {
namespace {

using namespace Kestrel::Platform::PopupManager;
using namespace MahjongGameWinPopupConstants;

// Coins and the boosters also stand in the offer's table below; the variant given at registration
// keeps the two containers of one type apart.
constexpr std::pair<const char*, const char*> PanelContainers[] = {
    {"Coins", "WinPopup/RewardsContainers/CoinsContainer"},
    {"ApplicationPoints", "WinPopup/RewardsContainers/ApplicationPointContainer"},
    {"Magnet", "WinPopup/RewardsContainers/BoosterMagnetContainer"},
    {"Undo", "WinPopup/RewardsContainers/BoosterUndoContainer"},
    {"Shuffle", "WinPopup/RewardsContainers/BoosterShuffleContainer"},
    {"EightCell", "WinPopup/RewardsContainers/BoosterEightCellContainer"},
    {"InfinityLives", "WinPopup/RewardsContainers/InfinityLivesContainer"},
    {"LeaguesPoints", "WinPopup/RewardsContainers/LeaguesPointsContainer"},
};

constexpr std::pair<const char*, const char*> OfferContainers[] = {
    {"Coins", "WinPopup/AdsRewardsContainers/AdsCoinsContainer"},
    {"Magnet", "WinPopup/AdsRewardsContainers/AdsBoosterMagnetContainer"},
    {"Undo", "WinPopup/AdsRewardsContainers/AdsBoosterUndoContainer"},
    {"Shuffle", "WinPopup/AdsRewardsContainers/AdsBoosterShuffleContainer"},
    {"EightCell", "WinPopup/AdsRewardsContainers/AdsBoosterEightCellContainer"},
};

// Yields nothing when the participant names no asset for the type, as that is how it declines.
std::optional<MahjongGameWinPopupAdditionalRewardsModel> AskForShare(
    IMahjongGameWinPopupAdditionalRewardsParticipant& participant, MahjongGameWinPopupAdditionalRewardsTypes type)
{
    MahjongGameWinPopupAdditionalRewardsModel model{type, participant.GetViewAssetName(type)};
    if (model.AssetName.empty())
        return std::nullopt;

    // A participant that implements both interfaces gives its rewards only, as the second cast is
    // then not tried. One that implements neither still gets its badge, with nothing in it.
    if (auto* giver = dynamic_cast<IMahjongGameWinPopupAdditionalRewardsParticipantWithRewards*>(&participant))
        model.Rewards = giver->GetLastCollectedRewards();
    else if (auto* raiser =
                 dynamic_cast<IMahjongGameWinPopupAdditionalRewardsParticipantWithMultipliers*>(&participant))
        model.Multipliers = raiser->GetMultiplier();
    return model;
}

} // namespace

MahjongGameWinPopupSystem::MahjongGameWinPopupSystem(Levels::ILevelsService& levels, IRewardsService& rewards,
    IRewardsSystem& rewardsSystem, IPopupManager& popups, MahjongGame::IMahjongGameSystem& game,
    BoosterMagnet::IBoosterMagnetSystem& magnet, RewardAnimations::IRewardAnimationService& animations,
    Kestrel::Platform::Navigator::INavigator& navigator,
    std::vector<IMahjongGameWinPopupSubPopupParticipant*> subPopupParticipants,
    std::vector<IMahjongGameWinPopupAdditionalRewardsParticipant*> additionalRewardsParticipants,
    StateListeners listeners, Logger logger)
    : m_Levels(levels),
      m_Rewards(rewards),
      m_RewardsSystem(rewardsSystem),
      m_Popups(popups),
      m_Game(game),
      m_Magnet(magnet),
      m_Animations(animations),
      m_Navigator(navigator),
      m_SubPopupParticipants(std::move(subPopupParticipants)),
      m_AdditionalRewardsParticipants(std::move(additionalRewardsParticipants)),
      m_Listeners(std::move(listeners)),
      m_Logger(std::move(logger))
{
}

void MahjongGameWinPopupSystem::Init()
{
    RegisterRewardViews();
    m_Popups.AddLayer(Layers::OverWinPopupLayer, Layers::OverWinPopupPriority);

    m_Levels.OnWinLevel.Subscribe(
        this, [this](const Levels::LevelServiceLoadMapsResult& level) { m_LastDifficultLevel = level.DifficultLevel; });
    // Rewards collected for any other reason are passed over. The token is taken now, so that
    // leaving this board cancels this win and not a later one.
    m_Rewards.OnRewardsCollected.Subscribe(
        this, [this](const std::string& reason, const RewardsCollectionResult& result, const Json&) {
            if (reason == LevelRewards::LevelRewardsConstants::LevelRewardsReason)
                Open(result.CollectedRewards, m_BoardLeft.Token());
        });
    // A screen that replaces the board, as a loaded cloud state's does, takes the won level along: its popup would
    // come over whatever came, with blocks that wait for ever on the features that the loaded state has replaced.
    m_Navigator.OnNavigationProgressUpdated.Subscribe(this,
        [this](const Kestrel::Platform::Navigator::INavigateState&,
            Kestrel::Platform::Navigator::NavigateProgress progress) {
            // Cancels the tokens already handed out; a win after this gets a fresh one.
            if (progress == Kestrel::Platform::Navigator::NavigateProgress::NavigationLeaving)
                m_BoardLeft.Restart();
        });
}

void MahjongGameWinPopupSystem::RegisterRewardViews()
{
    auto& containers = m_RewardsSystem[RewardSystemResourceType::Container];
    for (const auto& [type, key] : PanelContainers)
        containers.RegisterResource(type, key, View::RewardVariant);

    m_RewardsSystem[RewardSystemResourceType::Icon].RegisterResource(
        RewardedAds::RewardedAdsCoinsType, "WinPopup/AdsRewardsIcons/CoinsIcon", RewardedAds::RewardVariant);
    for (const auto& [type, key] : OfferContainers)
        containers.RegisterResource(type, key, RewardedAds::RewardVariant);
}

Task<> MahjongGameWinPopupSystem::Open(RewardsList collected, CancellationToken boardLeft)
{
    // Comes before the first wait, so that the counters don't give the win away while the board's
    // animations still run.
    HoldBackCoins(collected);
    try {
        co_await Wait::While([this] { return m_Game.HandAnimationsInProgress(); }, boardLeft);
        co_await Wait::While([this] { return m_Magnet.MagnetInProgress(); }, boardLeft);
        // Asked for only once it can show, as a queued popup is not taken back: the settings opened in the last
        // moments of a level come first, and a sign-in from them may replace the board; the popups close as the
        // loading screen's gates begin, which may then leave the board. Every other layer lies above this one.
        co_await Wait::While([this] { return m_Popups.HasPopups() || m_Navigator.IsNavigating(); }, boardLeft);
        // Stops a win whose board was left when no wait was there to notice it, before anything is
        // shown.
        boardLeft.ThrowIfCancellationRequested();
    } catch (const OperationCanceled&) {
        // The counters show again what the player has.
        m_Animations.ResetAmountsAndAnimation();
        co_return;
    }

    // Asked for after the waits, so that the answers fit the moment in which the popup opens.
    const SubPopupQueue sequence = BuildSequence();
    const AdditionalRewardsModels additionalRewards = BuildAdditionalRewards();
    // These coins have been granted as well, so the counters must hold them back too until the
    // popup has shown them.
    for (const auto& model : additionalRewards)
        HoldBackCoins(model.Rewards);

    const ParamMap params{{SequenceKey, sequence}, {RewardsKey, collected.Clone()},
        {AdditionalRewardsKey, additionalRewards}, {LastDifficultLevel, m_LastDifficultLevel},
        {ListenersKey, m_Listeners}};
    const PopupPtr popup = m_Popups.ShowPopup(View::WinPopupAssetName, ShowParams::Silent(PopupLayers::Game, params));

    // The popup may have ended before the coins flew. A flight that is announced by now releases them itself.
    co_await popup->WaitDisposed();
    // Resetting during a flight would show the full amount before the coins arrive.
    if (!m_Animations.HasAnimation())
        m_Animations.ResetAmountsAndAnimation();
}

// Walks the fixed order of types and queues each answer with its step's open variant. If one type
// has answers of priority 5 and 2 and the next has one of 0, the queue runs 2, 5, 0, as priorities
// count only within a type.
SubPopupQueue MahjongGameWinPopupSystem::BuildSequence() const
{
    SubPopupQueue queue;
    std::vector<MahjongGameWinPopupSubPopupsTypes> blacklisted;
    for (const auto& step : View::Sequence) {
        if (std::ranges::count(blacklisted, step.Type) > 0)
            continue;

        const auto answers = AskForSubPopups(step.Type);
        for (const auto& answer : answers)
            queue.push_back({answer.Path, step.OpenVariant});
        // An exclusion works forwards only: it drops steps still to come, not entries already
        // queued. A type that nobody answered excludes nothing.
        for (const auto& [queued, excluded] : View::Blacklist) {
            if (queued == step.Type && !answers.empty())
                blacklisted.push_back(excluded);
        }
    }
    return queue;
}

std::vector<MahjongGameWinPopupSubPopupParticipantModel> MahjongGameWinPopupSystem::AskForSubPopups(
    MahjongGameWinPopupSubPopupsTypes type) const
{
    std::vector<MahjongGameWinPopupSubPopupParticipantModel> answers;
    for (auto* participant : m_SubPopupParticipants) {
        // Caught for each participant, so that one that throws loses its own sub-popup and the
        // others still show.
        try {
            if (auto answer = participant->GetAssetNameAndPriority(type); !answer.Path.empty())
                answers.push_back(std::move(answer));
        } catch (const std::exception& error) {
            m_Logger.Error(error, "A participant failed to name its {0} sub-popup", type);
        }
    }
    // Stable, so that equal priorities stay in the order of the participants. An answer that
    // leaves the default of -1 comes before one of 0.
    std::ranges::stable_sort(answers, {}, &MahjongGameWinPopupSubPopupParticipantModel::Priority);
    return answers;
}

AdditionalRewardsModels MahjongGameWinPopupSystem::BuildAdditionalRewards() const
{
    AdditionalRewardsModels models;
    // Types on the outside, so that the models are ordered by type first and by participant
    // second; one participant may add a model for several types.
    for (const auto type : EnumValues<MahjongGameWinPopupAdditionalRewardsTypes>()) {
        for (auto* participant : m_AdditionalRewardsParticipants) {
            try {
                if (auto model = AskForShare(*participant, type))
                    models.push_back(*std::move(model));
            } catch (const std::exception& error) {
                m_Logger.Error(error, "A participant failed to name its {0} reward", type);
            }
        }
    }
    return models;
}

void MahjongGameWinPopupSystem::HoldBackCoins(const RewardsList& rewards)
{
    for (const RewardPtr& reward : rewards) {
        if (reward->Type == CurrencyCoins::CurrencyCoinsConstants::CurrencyCoinsName)
            m_Animations.HoldBack(*reward);
    }
}

} // namespace Features::MahjongGameWinPopup
