/*
 * Flies rewards from where they were shown to their counters. A FlyAnimation signal or a direct
 * call runs Animate, which launches a flight for each reward that has a curve, tells the labels to
 * count, and waits out a delay. A scope guard then resets the amounts, switches the screen's
 * animator on again and returns the lifted targets. The subclasses change the end spot, the lifted
 * target, the delay or the step before the wait, and leave the order of the flight to the base.
 */
#include "game/features/common/rewardanimations/views/RewardAnimationContainer.h"

#include "game/features/common/rewardanimations/RewardAnimationConstants.h"

namespace Features::RewardAnimations {
namespace {

namespace Spots = RewardAnimationConstants::AnimationSpotNamings;
using namespace RewardAnimationSignals;

// A single name serves every reward; otherwise the index picks one, and an index past the end
// gives the default spot. With {"A", "B"}, index 1 gives "B" and index 2 the default; an empty
// list gives the default at once.
std::string StartSpotName(const std::vector<std::string>& names, std::size_t index)
{
    if (names.size() == 1)
        return names.front();
    return index < names.size() ? names[index] : Spots::DefaultSpot;
}

} // namespace

REGISTER_QML_TYPE(RewardAnimationsBezierContainer)
REGISTER_QML_TYPE(RewardAnimationContainer)
REGISTER_QML_TYPE(RewardAnimationBoostersVariantContainer)
REGISTER_QML_TYPE(RewardAnimationBuyMenuContainer)
REGISTER_QML_TYPE(RewardAnimationEndlessOfferContainer)
REGISTER_QML_TYPE(RewardAnimationWinGameContainer)

void RewardAnimationContainer::Construct(IRewardsSystem& rewardsSystem,
    Kestrel::Platform::SpotSystem::ISpotSystem& spots, SignalBus& signalBus, IRewardAnimationService& animations)
{
    m_RewardsSystem = &rewardsSystem;
    m_Spots = &spots;
    m_SignalBus = &signalBus;
    m_Animations = &animations;
}

void RewardAnimationContainer::OnCreate()
{
    // Nobody awaits this task, so whoever fires the signal is not told when the rewards land.
    // Animate takes both lists by value because it goes on after the signal has gone.
    m_SignalBus->Subscribe<FlyAnimation>(
        this, [this](const FlyAnimation& signal) { Animate(signal.Rewards, signal.StartSpotPoints); });
}

Task<> RewardAnimationContainer::Animate(RewardsList rewards, std::vector<std::string> startSpotPoints)
{
    SetScreenAnimated(false);
    // Runs however the coroutine ends, also when the wait throws, so the screen does not stay
    // frozen with its targets lifted.
    ScopeGuard landed([this] { EndFlight(); });

    // Counts launched flights, not rewards, so a skipped reward uses up no start spot. If the
    // first of two rewards has no curve and the spots are {"A", "B"}, the second reward starts at
    // "A".
    std::size_t flying = 0;
    for (const auto& reward : rewards) {
        if (Launch(reward->Type, StartSpotName(startSpotPoints, flying)))
            ++flying;
    }

    m_SignalBus->Fire(CountAnimation{CountingDelay});
    AdditionalLogic();
    m_SignalBus->Fire(BoostersContainerDynamicState{false});
    co_await Wait::Seconds(GetDelayTime(rewards));
}

// Gives up before creating anything when the type has no curve or its template is missing. A
// missing start or end spot does not stop the flight: the curve keeps that end as its template has
// it.
bool RewardAnimationContainer::Launch(const std::string& type, const std::string& startSpotName)
{
    const auto curve = std::ranges::find(m_RewardBezierCurves, type, &RewardBezierCurveContainer::Type);
    if (curve == m_RewardBezierCurves.end() || !Assets::HasTemplate(curve->RewardBezierCurve.Key()))
        return false;
    const auto flight = Instantiate(curve->RewardBezierCurve, Object()).Require<RewardAnimationsBezierContainer>();

    // Tried in this order, so a start spot made for the reward type wins over the name the caller
    // gave.
    if (const auto start = FindSpot({type + Spots::StartSpotPointPart, startSpotName, m_StartSpotVariant}))
        flight->BezierCurve().SetStart(start->Transform().WorldPosition());
    if (const auto end = GetEndPoint(type)) {
        flight->BezierCurve().SetEnd(end->Transform().WorldPosition());
        if (m_ActivateTransportSpotElements)
            Lift(GetTransportSpotElementsName(type, end->Name()));
    }

    Dress(RewardSystemResourceType::Icon, type, flight->CurrencyContainer());
    Dress(RewardSystemResourceType::Trail, type, flight->TrailContainer());
    return true;
}

void RewardAnimationContainer::Lift(const std::string& spotName)
{
    const auto spot = FindSpot({spotName});
    const auto element =
        spot && spot->Transform().IsActive() ? spot->Transform().Get<IRewardAnimationSpotElement>() : nullptr;
    if (!element)
        return;
    element->SetGlowState(true);
    element->ChangeParent(m_GlowContainer);
    // Two rewards with the same target add it twice. The second ReturnBack then finds the object
    // at home and leaves it there.
    m_GlowedIcons.push_back(element);
}

void RewardAnimationContainer::Dress(
    RewardSystemResourceType resource, const std::string& type, const SceneObject& parent)
{
    if (const std::string key = (*m_RewardsSystem)[resource].GetResource(type); Assets::HasTemplate(key))
        InstantiateAsync(key, parent);
}

void RewardAnimationContainer::SetScreenAnimated(bool isAnimated)
{
    const auto content = FindSpot({Spots::LobbyContentSpotPoint});
    if (const auto animator = content ? content->Transform().Get<Animator>() : nullptr)
        animator->SetEnabled(isAnimated);
}

void RewardAnimationContainer::EndFlight()
{
    m_Animations->ResetAmountsAndAnimation();
    SetScreenAnimated(true);
    // The list is emptied before the loop, so anything lifted from here on belongs to a new list.
    // An element may have ended since it was lifted, hence the check.
    for (const auto& element : std::exchange(m_GlowedIcons, {})) {
        if (element)
            element->ReturnBack();
    }
    m_SignalBus->Fire(BoostersContainerDynamicState{true});
}

Ref<ISpot> RewardAnimationContainer::GetEndPoint(const std::string& rewardType) const
{
    if (rewardType == Spots::Coins || rewardType == Spots::ApplicationPoints)
        return FindSpot({rewardType, Spots::TopPanelSpot});
    return FindSpot({m_EndSpotVariant, rewardType, Spots::LevelButton, Spots::TopPanelSpot});
}

std::string RewardAnimationContainer::GetTransportSpotElementsName(
    const std::string& type, const std::string& endPointName) const
{
    // Asked before the type, because any type without a counter of its own can end at the level
    // button.
    if (endPointName == Spots::LevelButton)
        return Spots::LevelButton;
    if (type == Spots::InfinityLives)
        return Spots::HpPanel;
    if (type == Spots::Coins)
        return Spots::CoinsPanel;
    if (type == Spots::ApplicationPoints)
        return Spots::PointsPanel;
    return type == endPointName ? type : "";
}

Ref<ISpot> RewardAnimationContainer::FindSpot(std::initializer_list<std::string> names) const
{
    // Empty names are skipped, so an unset variant simply passes the choice on to the next name.
    for (const auto& name : names) {
        if (const auto spot = name.empty() ? nullptr : m_Spots->GetSpot(name))
            return spot;
    }
    return {};
}

float RewardAnimationBoostersVariantContainer::GetDelayTime(const RewardsList& rewards) const
{
    // Also true for an empty list. With the default delays, coins alone end after 1 second, and
    // coins with anything else after 1.6.
    const bool onlyCoins =
        std::ranges::all_of(rewards, [](const RewardPtr& reward) { return reward->Type == Spots::Coins; });
    return onlyCoins ? m_AnimationDelayVariant : RewardAnimationContainer::GetDelayTime(rewards);
}

Task<> RewardAnimationBuyMenuContainer::Animate(RewardsList rewards, std::vector<std::string> startSpotPoints)
{
    // Outlives the awaited base flight, so clicks stay blocked until the targets are back, and are
    // freed even if the flight throws.
    ScopeGuard unblock([this] {
        if (m_PreventClick)
            m_PreventClick.SetActive(false);
    });
    co_await RewardAnimationContainer::Animate(std::move(rewards), std::move(startSpotPoints));
}

std::string RewardAnimationBuyMenuContainer::GetTransportSpotElementsName(
    const std::string& type, const std::string& endPointName) const
{
    return endPointName == Spots::CoinsBuyMenu
        ? Spots::CoinsPanelBuyMenu
        : RewardAnimationContainer::GetTransportSpotElementsName(type, endPointName);
}

Ref<ISpot> RewardAnimationEndlessOfferContainer::GetEndPoint(const std::string& rewardType) const
{
    const bool hasCounter = rewardType == Spots::Coins || rewardType == Spots::InfinityLives;
    return FindSpot({hasCounter ? "EndlessOfferEndPointUp" : "EndlessOfferEndPointDown"});
}

void RewardAnimationWinGameContainer::AdditionalLogic()
{
    // Runs after CountAnimation has been fired but before the wait, so this reset reaches the
    // labels during their counting delay and not at the end of the flight.
    if (m_Navigator->CurrentState()->Name() == "GameView")
        Animations().ResetAmountsAndAnimation();
}

} // namespace Features::RewardAnimations
