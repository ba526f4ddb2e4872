/*
 * Fills the popups that follow a league: the final table online, the same table offline, and the
 * rewards. The two table popups read their participants from the show params and hand them to the
 * members scroll; the offline one first turns the player into a bot. The rewards popup collects
 * its list while opening, then builds an icon for what it can place and notes a flight spot beside
 * it. Closing sends those two lists to the animation container, closes the popup and, after a
 * promotion reward, asks the league system to widen the zone. The lists' emptiness later tells
 * OnDestroy whether the flights had been handed over.
 */
#include "game/features/events/leagues/views/LeaguesPopupViews.h"

#include "game/features/events/leagues/LeaguesConstants.h"
#include "game/features/events/leagues/LeaguesScreenSystems.h"

namespace Features::Leagues {

using Kestrel::Template::Features::RewardsService::RewardsList;
using Kestrel::Template::Features::RewardsService::RewardSystemResourceType;
namespace Params = LeaguesConstants::PopupParams;

REGISTER_QML_TYPE(LeaguesFinishPopupView)
REGISTER_QML_TYPE(LeaguesFinishOfflinePopupView)
REGISTER_QML_TYPE(LeaguesRewardsPopupView)

// The result.

int LeaguesFinishPopupView::FindPlayerPosition(const LeaguesParticipantsByScoreZone& participants)
{
    // PlayerPosition counts from 0 and is negative when the ranking has no player, so index 0 is
    // shown as place 1.
    const int position = participants.PlayerPosition();
    if (position >= 0)
        return position + 1;
    // With 5 participants in the promotion zone and 20 in the default one, a missing player is
    // given place 26. Without any participants the result is 1.
    return static_cast<int>(
               participants.SortedPromotionParticipants.size() + participants.SortedDefaultParticipants.size())
        + 1;
}

Task<> LeaguesFinishPopupView::InitAsync(ParamMap params)
{
    const auto league = params.Find<std::string>(Params::CurrentLeague).value_or("");
    const auto participants =
        params.Find<LeaguesParticipantsByScoreZone>(Params::Participants).value_or(LeaguesParticipantsByScoreZone{});
    // The slots in this optional list may be empty. The same league goes to all the icons, and
    // each applies its own shift to it, which is how one call shows neighbouring leagues.
    for (const auto& icons : m_LeagueIcons)
        if (icons)
            icons->SetLeagueIcon(league);
    m_Scroll->Setup(participants, true);
    m_PositionText->SetArgs(FindPlayerPosition(participants));
    m_PositionText->UpdateView();
    return {};
}

Task<> LeaguesFinishOfflinePopupView::InitAsync(ParamMap params)
{
    // Not const, unlike in the online popup: the player's entry is replaced in this local copy
    // before the scroll gets it.
    auto participants =
        params.Find<LeaguesParticipantsByScoreZone>(Params::Participants).value_or(LeaguesParticipantsByScoreZone{});
    // A player still in the list is shown as one of the others.
    for (auto* zone : {&participants.SortedPromotionParticipants, &participants.SortedDefaultParticipants,
             &participants.SortedDemotionParticipants}) {
        // The zones are searched in table order and the search ends at the first player found. If
        // none has the player, the table is shown unchanged.
        const auto found = std::ranges::find_if(*zone, [](const auto& participant) { return participant.IsPlayer(); });
        if (found == zone->end())
            continue;
        // The entry is read-only, so its data is copied out, changed and wrapped in a new shared
        // object. Its place in the zone stays the same, and so does the order of the table.
        auto bot = found->ToWritableParticipant();
        bot.ParticipantType = LeaguesParticipantType::Bot;
        *found = LeaguesParticipantReadonlyData(std::make_shared<const LeaguesParticipantData>(std::move(bot)));
        break;
    }
    m_Scroll->Setup(participants, false);
    m_Scroll->ForceRebuildLayout();
    return {};
}

// The rewards.

std::string LeaguesRewardsPopupView::GetSpotName(const std::string& type, int otherIndex)
{
    // Coins and promotion places have fixed spots, 0 and -1, which stay clear of the others: those
    // start at 1, so index 0 gives "StartSpot1".
    if (type == "Coins")
        return "StartSpot0";
    if (type == LeaguesConstants::Rewards::PromotionPlacesName)
        return "StartSpot-1";
    return Format("StartSpot{0}", otherIndex + 1);
}

Task<> LeaguesRewardsPopupView::InitAsync(ParamMap params)
{
    // Subscribed before the params are checked, so that the button also closes a popup that was
    // opened without rewards.
    m_CloseButton->OnClick.Subscribe(this, [this] { CloseWithAnimation(); });
    const auto given = params.Find<RewardsList>(Params::Rewards);
    if (!given) {
        m_Logger.Error("Show params not found");
        co_return;
    }
    // Must come before Collect: the counters hold back the new amounts while this is set, until
    // the flights deliver them. OnDestroy or the end of the closing clears it.
    m_Animations->SetHasAnimation(true);
    const RewardsList rewards = given->Clone();
    // Without a variant in the params the looks stay as the scene has them.
    if (const auto variant = params.Find<int>(Params::ViewVariant))
        SetViewVariant(*variant);
    const auto reason = params.Find<std::string>(Params::RewardsReason).value_or("");
    const auto extra = params.Find<Json>(Params::RewardsExtra).value_or(Json());
    // Paid as it opens, before the player sees it.
    m_Rewards->Collect(reason, rewards, extra);
    co_await SetupRewardsView(rewards);
}

void LeaguesRewardsPopupView::SetViewVariant(int variant)
{
    // The variant is an index from 0. One outside the list hides all the looks.
    for (std::size_t i = 0; i < m_ViewVariants.size(); ++i)
        if (m_ViewVariants[i])
            m_ViewVariants[i].SetActive(static_cast<int>(i) == variant);
}

// Takes the list by value because the coroutine is suspended while it creates items and needs the
// rewards to outlive that.
Task<> LeaguesRewardsPopupView::SetupRewardsView(RewardsList rewards)
{
    m_RewardsForAnimation.clear();
    m_UsedSpots.clear();
    m_CoinsContainer.DestroyChildren();
    m_CoinsHolder.SetActive(false);
    if (m_PromotionContainer && m_PromotionHolder) {
        m_PromotionHolder.SetActive(false);
        m_PromotionContainer.DestroyChildren();
    }
    for (const auto& container : m_OtherContainers)
        container.DestroyChildren();
    std::size_t next = 0;
    for (std::size_t index = 0; index < rewards.size(); ++index) {
        const auto& reward = *rewards[index];
        // A reward without an icon is neither shown nor flown, though Collect has already paid it.
        const std::string icon = (*m_RewardsSystem)[RewardSystemResourceType::Icon].GetResource(reward.Type);
        if (icon.empty())
            continue;
        SceneObject parent;
        std::string container;
        int other = -1;
        if (reward.Type == "Coins") {
            m_CoinsHolder.SetActive(true);
            parent = m_CoinsContainer;
            container = "Leagues/Rewards/Popup/CoinsContainer";
        } else if (reward.Type == LeaguesConstants::Rewards::PromotionPlacesName && m_PromotionContainer
            && m_PromotionHolder) {
            m_PromotionHolder.SetActive(true);
            parent = m_PromotionContainer;
            container = "Leagues/Rewards/PromotionZonePlacesContainer";
        } else if (next < m_OtherContainers.size()) {
            // Counts just the rewards put in the general containers. For coins followed by two
            // others, the second other gets container 1 and "StartSpot2", and next ends at 2.
            other = static_cast<int>(next);
            parent = m_OtherContainers[next++];
            container = reward.Type == "InfinityLives" ? "Leagues/Rewards/Popup/InfinityLivesContainer"
                                                       : "Leagues/Rewards/Popup/OtherContainer";
        } else {
            m_Logger.Error("Can't find container for reward with index {0}", index);
            continue;
        }
        const auto item = co_await m_RewardsSystem->CreateAndFillContainerByKeys(container, icon, parent);
        if (!item)
            co_return;
        item->SetValue(reward.Amount);
        // Both lists grow together, so that a reward and its start spot share an index when they
        // go to Animate.
        m_RewardsForAnimation.push_back(rewards[index]);
        m_UsedSpots.push_back(GetSpotName(reward.Type, other));
    }
    // Holders are filled from the front, so the first next of them show and the rest are hidden.
    for (std::size_t i = 0; i < m_OtherHolders.size(); ++i)
        m_OtherHolders[i].SetActive(i < next);
}

Task<> LeaguesRewardsPopupView::CloseWithAnimation()
{
    // A second click while the rewards fly would otherwise run the closing again with lists that
    // are already empty.
    if (m_Closing)
        co_return;
    m_Closing = true;
    if (m_Animator)
        m_Animator->SetTrigger("Hide");
    // Read before the flights and the closing, since the holder belongs to the popup that is about
    // to go.
    const bool promotion = m_PromotionHolder && m_PromotionHolder.IsActiveSelf();
    // The members are emptied as the flights start. From then on OnDestroy finds nothing pending
    // and just clears the animation flag, without resetting the amounts.
    co_await m_Flights->Animate(std::exchange(m_RewardsForAnimation, {}), std::exchange(m_UsedSpots, {}));
    m_Animations->SetHasAnimation(false);
    ClosePopup();
    // The table shows its wider promotion zone once the popup is on its way out.
    if (promotion)
        m_System->InitiateTransformation(LeaguesSystemTransformation::ExpandPromotionZone);
}

void LeaguesRewardsPopupView::OnDestroy()
{
    // Closed from outside: the counters must not go on holding back rewards that will never fly.
    if (!m_RewardsForAnimation.empty())
        m_Animations->ResetAmountsAndAnimation();
    else
        m_Animations->SetHasAnimation(false);
}

} // namespace Features::Leagues
