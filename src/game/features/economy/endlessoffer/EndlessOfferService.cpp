/*
 * Runs a timed offer in which the player walks along a path of free and bought steps. Config
 * validation decides whether the offer can run, Activate starts or resumes a run and picks the
 * path, and ExtractSteps cuts the visible window from it. A bought step is parked in storage by
 * SetRewardData and paid out by TrySpendKeyAndCollectRewards for one key, while free steps go
 * through CollectRewards. Progress lives in the storage object, where changes last only once
 * SaveData is called.
 */
#include "game/features/economy/endlessoffer/EndlessOfferService.h"

#include "engine/core/Amounts.h"
#include "engine/device/Preferences.h"
#include "game/features/economy/endlessoffer/EndlessOfferConstants.h"
#include "kestrel/template/analytics/BalanceChangeExtension.h"

namespace Features::EndlessOffer {

using namespace EndlessOfferConstants;
using Kestrel::Template::Analytics::BalanceChangeExtension::TrackChanges;

EndlessOfferService::EndlessOfferService(Logger logger, IEndlessOfferServiceStorage& storage,
    CurrencyEndlessKeyUserModel& keys, Kestrel::Template::Configs::IConfigService& config,
    Kestrel::Template::Conditions::IConditionsService& conditions, Kestrel::Platform::AppTime::IAppTimeService& time,
    Kestrel::Template::Features::RewardsService::IRewardsService& rewards,
    Kestrel::Template::Features::LiveOps::Tools::ILiveOpsServiceTools& liveOps,
    GamePaymentRewardsRestoration::IGamePaymentRewardsRestorationService& restoration,
    Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization)
    : m_Logger(std::move(logger)),
      m_Storage(storage),
      m_Keys(keys),
      m_Config(config),
      m_Conditions(conditions),
      m_Time(time),
      m_Rewards(rewards),
      m_LiveOps(liveOps),
      m_Restoration(restoration),
      m_Reinitialization(reinitialization)
{
}

EndlessOfferService::~EndlessOfferService()
{
    // The timer service holds a reference to this object, so it must be taken off before it dies.
    if (m_Observed)
        m_LiveOps.TimerService().RemoveObserved(*this);
}

int EndlessOfferService::DisplayPriority() const
{
    // Settings are absent until a config has been read, so the getters here fall back to zero or
    // empty values.
    return m_Settings ? m_Settings->AutomaticDisplaySettings.Priority : 0;
}

std::int64_t EndlessOfferService::DisplayCooldown() const
{
    return m_Settings ? m_Settings->AutomaticDisplaySettings.Cooldown : 0;
}

int EndlessOfferService::LobbyIconPosition() const
{
    return m_Settings ? m_Settings->LobbyIconPosition : 0;
}

int EndlessOfferService::LobbyIconPriority() const
{
    return m_Settings ? m_Settings->LobbyIconPriority : 0;
}

EndlessOfferGraphics EndlessOfferService::Graphics() const
{
    return m_Settings ? m_Settings->Graphics : EndlessOfferGraphics{};
}

std::string EndlessOfferService::LiveOpsId() const
{
    // Qualified because the bare name would mean this method and not the constant.
    return EndlessOfferConstants::LiveOpsId;
}

void EndlessOfferService::Init()
{
    RemoteConfigValidation();
    m_Restoration.AddModifier(*this);
    m_LiveOps.ActivationService().AddListener(*this);
    m_Config.ConfigurationDataUpdated.Subscribe(this, &EndlessOfferService::RemoteConfigValidation);
    m_Reinitialization.AddParticipant(*this);
    try {
        m_Rewards.AddRewardCollector(Currency::CurrencyName, *this);
    } catch (const ArgumentException&) {
        // Another collector of keys stays.
    }
}

void EndlessOfferService::RemoteConfigValidation()
{
    m_Settings = m_Config.GetDataOrDefault<std::optional<EndlessOfferSettingsRemoteConfig>>(SettingsRemoteConfigKey);
    m_Products = m_Config.GetDataOrDefault<std::optional<EndlessOfferProductsRemoteConfig>>(ProductsRemoteConfigKey);
    // Cleared first, so each early return below leaves the offer invalid.
    m_IsRemoteConfigsValid = false;
    if (!m_Settings || !m_Products)
        return;
    // This may pin a group and save it, so validation can change the stored run.
    const PathConditionsData* group = ResolveGroup();
    const bool hasStartPath = group && std::ranges::any_of(group->Paths, &PathData::IsValid);
    if (!hasStartPath) {
        // A broken config is an error only while the offer could be shown to this player;
        // otherwise it is a warning.
        if (AvailabilityHolds())
            m_Logger.Error("Invalid RemoteConfig configuration");
        else
            m_Logger.Warning("Invalid RemoteConfig configuration");
        return;
    }
    m_IsRemoteConfigsValid = true;
}

bool EndlessOfferService::AvailabilityHolds() const
{
    return m_Settings && m_Conditions.IsAnyConditionMet(m_Settings->AvailabilityConditions);
}

bool EndlessOfferService::CanDisplayInPlace(const std::string& place) const
{
    return m_Settings && m_Settings->AutomaticDisplaySettings.HasPlace(place);
}

// The returned pointer leads into m_Products and dangles once the config is read again, so use it
// at once and do not store it.
const PathConditionsData* EndlessOfferService::ResolveGroup()
{
    if (!m_Products)
        return nullptr;
    auto& groups = m_Products->PathConditionsData;
    // A pinned group is returned without testing its conditions again, so a player who stops
    // meeting them midway keeps the same paths for the run.
    const auto pinned = std::ranges::find(groups, m_Storage.ConditionDataId, &PathConditionsData::ConditionId);
    if (pinned != groups.end())
        return &*pinned;
    // The first group whose conditions hold wins, so the config's order matters. The choice is
    // saved to survive a restart.
    for (const PathConditionsData& group : groups) {
        if (m_Conditions.IsAnyConditionMet(group.Conditions)) {
            m_Storage.ConditionDataId = group.ConditionId;
            m_Storage.SaveData();
            return &group;
        }
    }
    return nullptr;
}

// Returns a copy, so the active path stays usable when a config update replaces the products.
std::optional<PathData> EndlessOfferService::GetActivePath()
{
    const PathConditionsData* group = ResolveGroup();
    if (group) {
        const auto path = std::ranges::find(group->Paths, m_Storage.CurrentPathId, &PathData::PathId);
        if (path != group->Paths.end())
            return path->IsValid() ? std::optional(*path) : std::nullopt;
        // The stored path is not in this group, so the run moves to the group's first path and
        // saves that choice.
        if (!group->Paths.empty()) {
            m_Storage.CurrentPathId = group->Paths.front().PathId;
            m_Storage.SaveData();
            return group->Paths.front().IsValid() ? std::optional(group->Paths.front()) : std::nullopt;
        }
    }
    m_Storage.SaveData();
    return std::nullopt;
}

int EndlessOfferService::GetNextPathId()
{
    const PathConditionsData* group = ResolveGroup();
    if (!group || group->Paths.empty())
        return -1;
    // Paths take turns: with ids 1, 2 and 3, a run on 2 is followed by 3 and a run on 3 by 1. An
    // unknown current id also leads to the first.
    const auto& paths = group->Paths;
    const auto current = std::ranges::find(paths, m_Storage.CurrentPathId, &PathData::PathId);
    if (current != paths.end() && std::next(current) != paths.end())
        return std::next(current)->PathId;
    return paths.front().PathId;
}

bool EndlessOfferService::Activate()
{
    if (!m_IsRemoteConfigsValid || !AvailabilityHolds())
        return false;
    // Removing before adding keeps a single registration when Activate is called repeatedly.
    if (m_Observed)
        m_LiveOps.TimerService().RemoveObserved(*this);
    m_LiveOps.TimerService().AddObserved(*this);
    m_Observed = true;
    const std::int64_t now = Now();
    // A fresh storage has both times at zero, so the first activation starts a run. A later one
    // resumes the stored run until both times have passed.
    if (now >= m_Storage.EndTime && now >= m_Storage.RestartCooldownEndTime)
        StartOffer();
    m_ActivePath = GetActivePath();
    m_IsActivated = true;
    return true;
}

// Needs m_Settings, which Activate has checked through AvailabilityHolds.
void EndlessOfferService::StartOffer()
{
    const std::int64_t now = Now();
    m_Storage.EndTime = now + m_Settings->Duration;
    m_Storage.SaveData();
    m_Storage.CurrentActiveStepId = 0;
    m_Storage.CurrentStartStep = 0;
    // The next path is looked up in the group that is still pinned; the pin is dropped afterwards,
    // so that GetActivePath can choose a group by its conditions again.
    m_Storage.CurrentPathId = GetNextPathId();
    m_Storage.ConditionDataId = -1;
    // What a purchase left undelivered reaches the player with the spent key, or not at all.
    Preferences::SaveTogether([this, now] {
        const std::string reason = m_Storage.RewardData.ProductPlace.value_or("");
        if (m_Keys.Amount() >= 1) {
            SpendKey(reason);
            m_Rewards.Collect(reason, m_Storage.RewardData.Rewards.Clone());
        }
        m_Storage.RewardData.Rewards.clear();
        m_Storage.RewardData.ProductPlace = "";
        // With a start at 1000, a Duration of 3600 and a RestartCooldown of 600, the run ends at
        // 4600 and the next can start from 5200.
        m_Storage.RestartCooldownEndTime = now + m_Settings->Duration + m_Settings->RestartCooldown;
        m_Storage.SaveData();
    });
}

std::optional<EndlessOfferPositionData> EndlessOfferService::ExtractSteps()
{
    if (!m_ActivePath || !m_ActivePath->IsValid())
        return std::nullopt;
    const auto& steps = m_ActivePath->Steps;
    const int count = static_cast<int>(steps.size());
    const int repeat = m_ActivePath->RepeatLastSteps;
    int step = m_Storage.CurrentStartStep;
    // The start has run past the path, so it steps back into the repeating tail. With 10 steps of
    // which 3 repeat, a start of 10 becomes 7.
    if (step >= count) {
        step = std::max(0, step - repeat);
        m_Storage.CurrentStartStep = step;
        m_Storage.SaveData();
    }
    EndlessOfferPositionData window{.PathId = m_ActivePath->PathId};
    for (int position = 0; position < MaxViewPositions; ++position) {
        // With 10 steps, 3 repeating and a start of 8, the window holds indices 8, 9, 7, 8, 9, 7.
        // IsValid guarantees a repeat of at least 1, so the loop ends, and of at most the step
        // count, so the index never turns negative.
        while (step >= count)
            step -= repeat;
        window.StepsData.push_back(steps[static_cast<std::size_t>(step)]);
        ++step;
    }
    return window;
}

void EndlessOfferService::SetNextStartStep()
{
    ++m_Storage.CurrentActiveStepId;
    // The start may reach the step count but not pass it here; ExtractSteps then wraps it. The
    // active step above has no such limit and counts on through the repeats.
    if (m_ActivePath && m_Storage.CurrentStartStep < static_cast<int>(m_ActivePath->Steps.size()))
        ++m_Storage.CurrentStartStep;
    m_Storage.SaveData();
    // Raised after the save, so listeners that ask for the window get the new one.
    EndlessOfferUpdated.SafeInvoke();
}

Json EndlessOfferService::StepParameters(int pathId) const
{
    Json parameters = Json::Object();
    parameters[PathId] = pathId;
    parameters[Step] = m_Storage.CurrentActiveStepId;
    return parameters;
}

void EndlessOfferService::SpendKey(const std::string& reason)
{
    // Does not check the balance, so callers must first make sure that there is at least one key.
    TrackChanges(m_Keys, reason).SetAmount(m_Keys.Amount() - 1);
}

// Pays out the rewards parked in storage; of the argument only the path id is used. The key, the
// grant and the cleared storage are saved together, and the result tells whether a key was spent.
bool EndlessOfferService::TrySpendKeyAndCollectRewards(const EndlessOfferPositionRewardData& rewardData)
{
    bool spent = false;
    Preferences::SaveTogether([&] {
        if (m_Keys.Amount() >= 1) {
            const std::string reason = m_Storage.RewardData.ProductPlace.value_or("");
            SpendKey(reason);
            m_Rewards.Collect(reason, m_Storage.RewardData.Rewards.Clone(), StepParameters(rewardData.PathId));
            spent = true;
        }
        // Runs with or without a key, so the parked rewards are gone after this call either way.
        m_Storage.RewardData.Rewards.clear();
        m_Storage.SaveData();
    });
    return spent;
}

void EndlessOfferService::CollectRewards(const EndlessOfferPositionRewardData& rewardData)
{
    // Free steps cost no key and bypass the parked rewards.
    m_Rewards.Collect(EndlessOfferFreeTracker, rewardData.CurrentRewards.Clone(), StepParameters(rewardData.PathId));
}

void EndlessOfferService::SetRewardData(const RewardsList& rewards, const std::string& productPlace)
{
    // Appends to whatever is still parked, while the product place below is overwritten. Clones
    // keep the storage independent of the caller's list.
    for (const RewardPtr& reward : rewards)
        m_Storage.RewardData.Rewards.push_back(reward->Clone());
    m_Storage.RewardData.ProductPlace = productPlace;
    m_Storage.SaveData();
}

// Called by the rewards service for rewards of the key currency, and adds them to the saved key
// balance.
void EndlessOfferService::Collect(const std::string& reason,
    const Kestrel::Template::Features::RewardsService::RewardCollectableInfo& info, const Json& extraParams)
{
    TrackChanges(m_Keys, reason, extraParams).SetAmount(Amounts::Add(m_Keys.Amount(), info.Reward->Amount));
}

// Swaps each key in a restored purchase for the rewards of the step at the front of the window,
// and moves the window on each time. Two key rewards therefore yield two successive steps. A list
// without keys comes back as it was.
RewardsList EndlessOfferService::ModifyRewards(RewardsList rewards)
{
    RewardsList walked;
    bool replaced = false;
    for (const RewardPtr& reward : rewards) {
        if (reward->Type != Currency::CurrencyName) {
            walked.push_back(reward->Clone());
            continue;
        }
        // Without a window the purchase keeps its keys, for the popup to spend.
        const auto window = ExtractSteps();
        if (!window)
            return rewards;
        for (const RewardPtr& stepReward : window->StepsData.front().Rewards)
            walked.push_back(stepReward->Clone());
        SetNextStartStep();
        replaced = true;
    }
    if (!replaced)
        return rewards;
    // Rewards of one type are summed into a single entry at the place of the first: 50 and 100 of
    // the same type become 150.
    RewardsList merged;
    for (const RewardPtr& reward : walked) {
        if (const RewardPtr existing = merged.Find(reward->Type))
            existing->Amount = Amounts::Add(existing->Amount, reward->Amount);
        else
            merged.push_back(reward->Clone());
    }
    return merged;
}

Task<> EndlessOfferService::Reinitialize(Kestrel::Platform::Reinitialization::ReinitializationProgress)
{
    // Ends the activation but leaves the stored run alone, so a later Activate can resume it.
    m_ActivePath.reset();
    m_IsActivated = false;
    if (m_Observed)
        m_LiveOps.TimerService().RemoveObserved(*this);
    m_Observed = false;
    return {};
}

} // namespace Features::EndlessOffer
