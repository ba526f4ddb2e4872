/*
 * Publishes a player's ad network and campaign as analytics properties and, where enabled,
 * completes them from a hosted database. The tracker first applies what the SDK reports, then
 * passes the same values to the validator, which decides from remote settings, pauses and
 * conditions whether to ask for the player's record. A successful validation is stored, and from
 * then on later attributions no longer overwrite the properties. Failures of the database come
 * back as a status and not as an exception.
 */
#include "kestrel/template/adjust/AdjustCampaignAttribution.h"

#include "engine/core/Resources.h"

namespace Kestrel::Template::Features::Adjust {

using Status = AdjustCampaignAttributionServerValidationStatus;
using EntityStatus = AdjustCampaignAttributionServerValidatorDatabaseEntityStatus;

namespace {

constexpr auto NetworkPropertyName = "tracking_network";
constexpr auto CampaignPropertyName = "tracking_campaign";
constexpr auto TableName = "AdjustAttribution";

template <class Settings>
Settings LoadAsset(std::string_view typeName)
{
    auto asset = Resources::Load<Settings>(Settings::AssetKey);
    // A missing asset stops the caller at once; BindDependencies uses this, so it shows while the
    // feature is being bound.
    if (!asset)
        throw Exception(Format("Can't find {0} object at path = {1}.asset", typeName, Settings::AssetKey));
    return *asset;
}

} // namespace

std::string AdjustCampaignAttributionTrackerSettings::Filter(const std::string& campaign) const
{
    // The order of the masks matters, as one at most is removed: with "ab" before "abc", the
    // campaign "abcd" becomes "cd".
    for (const std::string& mask : m_CampaignStartingMasksToDelete) {
        if (campaign.starts_with(mask))
            return campaign.substr(mask.size());
    }
    return campaign;
}

std::string AdjustCampaignAttributionTrackerSettings::Truncate(const std::string& value) const
{
    // The sign is tested before the cast, which would turn a negative length into a huge one. A
    // length of 0 gives an empty string.
    if (m_ParamMaxLength < 0 || value.size() < static_cast<std::size_t>(m_ParamMaxLength))
        return value;
    return value.substr(0, static_cast<std::size_t>(m_ParamMaxLength));
}

Task<AdjustCampaignAttributionServerValidatorDatabaseEntity> AdjustCampaignAttributionServerValidatorDatabaseConnector::
    GetEntity(std::string userId)
{
    m_Logger.Information("Start requesting adjust attribution for ${0}", userId);
    // Starts with the status Error, so just the two outcomes of a completed read replace it.
    AdjustCampaignAttributionServerValidatorDatabaseEntity entity;
    try {
        const auto snapshot = co_await m_Database.GetValue(Format("{0}/{1}", TableName, userId));
        if (snapshot.Exists) {
            entity.Network = snapshot.ChildText("n");
            entity.Campaign = snapshot.ChildText("c");
            // Success means that the record exists. Either child may still be absent, which
            // Validate reads as an empty name and so as incomplete.
            entity.Status = EntityStatus::Success;
            m_Logger.Information("Finished requesting adjust attribution for ${0}, Network = ${1}, Campaign = ${2},",
                userId, entity.Network.value_or(""), entity.Campaign.value_or(""));
        } else {
            entity.Status = EntityStatus::NotFound;
            m_Logger.Information("There is no adjust attribution data for ${0}", userId);
        }
    } catch (const std::exception& error) {
        entity.Status = EntityStatus::Error;
        m_Logger.Error(error, "Error requesting adjust attribution for ${0}: ${1}", userId, error.what());
    }
    co_return entity;
}

Task<AdjustCampaignAttributionServerValidationResult> DatabaseAdjustCampaignAttributionServerValidator::Validate(
    std::string network, std::string campaign)
{
    const auto config = m_Config.GetDataOrDefault<std::optional<AdjustCampaignAttributionServerValidatorRemoteConfig>>(
        AdjustCampaignAttributionServerValidatorRemoteConfig::Key);
    // Taken before the request, so a pause is counted from the start of an attempt and not from
    // its answer.
    const auto now = static_cast<std::int64_t>(m_Time.GetCurrentTime());
    // Refers to the coroutine's own parameters, which are held by value and so remain valid after
    // the wait for the database.
    const auto unchanged = [&](Status status) {
        return AdjustCampaignAttributionServerValidationResult{network, campaign, status};
    };
    // The refusals from here to the conditions store nothing, so a later call goes through the
    // same checks again.
    if (!config || config->FeatureDisabled || m_Storage.Validated())
        co_return unchanged(Status::Skipped);
    // Times and pauses must share one unit. With a pause of 100, 99 elapsed is a Timeout and 100
    // goes on. Before the first attempt the stored time is 0, so the second difference is the
    // current time itself.
    if (now - m_User.CreatedAt() < config->PauseAfterInstall
        || now - m_Storage.LastValidationTime() < config->PauseBetweenValidations)
        co_return unchanged(Status::Timeout);
    if (!m_Internet.HasAccessToInternet())
        co_return unchanged(Status::Skipped);
    if (!m_Conditions.IsAnyConditionMet(config->Conditions.value_or(Conditions::ConditionsList())))
        co_return unchanged(Status::Skipped);

    const auto& incomplete = config->IncompleteAttributionNetworksList;
    // With the list {"X"}, "X" and the empty name are incomplete and "Y" is valid. Without a list,
    // or with an empty one, each name that is not empty is valid.
    const auto isValid = [&](const std::string& name) {
        return !name.empty()
            && (!incomplete || incomplete->empty() || std::ranges::find(*incomplete, name) == incomplete->end());
    };
    // The SDK's network is already complete, so the result becomes final without a request.
    if (isValid(network)) {
        m_Storage.SetValidated(true);
        co_return unchanged(Status::NotNeeded);
    }
    if (!m_Connector.CanConnect()) {
        m_Storage.SetValidated(true);
        co_return unchanged(Status::Validated);
    }
    const auto entity = co_await m_Connector.GetEntity(m_User.UserId());
    if (entity.Status == EntityStatus::Success) {
        AdjustCampaignAttributionServerValidationResult result{
            entity.Network.value_or(""), entity.Campaign.value_or(""), Status::NotValidated};
        if (isValid(result.Network)) {
            m_Storage.SetValidated(true);
            result.Status = Status::Validated;
        } else {
            // The record is no better than what the SDK gave. The player stays unvalidated and may
            // be asked about again after the pause.
            m_Storage.SetLastValidationTime(now);
        }
        co_return result;
    }
    // A missing record and a failed read also count as attempts; otherwise each call would send a
    // new request.
    m_Storage.SetLastValidationTime(now);
    co_return unchanged(entity.Status == EntityStatus::NotFound ? Status::NoData : Status::Exception);
}

void AdjustCampaignAttributionTrackerService::Init()
{
    // Registered before the SDK is asked, so an attribution that arrives during that wait is
    // received. Init does not wait for the task of ApplyFromSdk.
    m_Attribution.AddCampaignAttributionReceiver(*this);
    ApplyFromSdk();
}

Task<> AdjustCampaignAttributionTrackerService::ApplyFromSdk()
{
    const auto fromSdk = co_await m_Tracker.GetAttributionData();
    std::optional<CampaignAttributionData> data;
    if (fromSdk)
        data = CampaignAttributionData{.Network = fromSdk->Network, .Campaign = fromSdk->Campaign};
    // Comes before the validation, so the SDK's values are set even if the validator then waits,
    // refuses or fails. Without SDK data nothing is set, but the validation still runs.
    Apply(data);
    ValidateOnce(data);
}

void AdjustCampaignAttributionTrackerService::ReceiveCampaignAttribution(const CampaignAttributionData& data)
{
    Apply(data);
}

void AdjustCampaignAttributionTrackerService::Apply(const std::optional<CampaignAttributionData>& data)
{
    // Until a validation succeeds, the latest source to report wins. With a validator that cannot
    // validate, this remains so.
    if (!data || (m_Validator.CanValidate() && m_Validator.Validated()))
        return;
    SetUserProperties(data->Network, data->Campaign);
}

void AdjustCampaignAttributionTrackerService::SetUserProperties(const std::string& network, const std::string& campaign)
{
    m_Analytics.SetUserProperty(NetworkPropertyName, m_Settings.Truncate(network));
    // The mask is removed before the cut. With a limit of 5 and the mask "ab-", "ab-summer" gives
    // "summe"; cutting first would leave "su".
    m_Analytics.SetUserProperty(CampaignPropertyName, m_Settings.Truncate(m_Settings.Filter(campaign)));
    m_Logger.Information("User is attributed: {0}, {1}", network, campaign);
}

Task<> AdjustCampaignAttributionTrackerService::ValidateOnce(std::optional<CampaignAttributionData> attribution)
{
    if (!m_Validator.CanValidate() || m_Validator.Validated())
        co_return;
    // Missing data becomes empty names, which count as incomplete and so lead to the database once
    // the other checks pass.
    const std::string network = attribution ? attribution->Network : "";
    const std::string campaign = attribution ? attribution->Campaign : "";
    const auto result = co_await m_Validator.Validate(network, campaign);
    const bool isSuccess = result.Status == Status::NotNeeded || result.Status == Status::Validated;
    if (isSuccess) {
        // Not done through Apply, which would return here because the validator already reports
        // the player as validated.
        SetUserProperties(result.Network, result.Campaign);
        AdjustAttributionUpdatedAfterValidation.SafeInvoke(
            CampaignAttributionData{.Network = result.Network, .Campaign = result.Campaign});
    }
    // Skipped, Timeout and NotNeeded are decided without asking the database, so they send no
    // event.
    if (result.Status == Status::NoData || result.Status == Status::Exception || result.Status == Status::NotValidated
        || result.Status == Status::Validated) {
        // NoData gives true, false, false for the three flags, and NotValidated gives true, true,
        // false.
        AdjustCampaignAttributionTrackerModel record{.RequestTime = static_cast<std::int64_t>(m_Time.GetCurrentTime()),
            .RequestWasSuccess = result.Status != Status::Exception,
            .HasServerData = result.Status != Status::NoData,
            .ValidationSuccess = isSuccess,
            .PreviousAttribution = {network, campaign},
            .NewAttribution = std::nullopt};
        if (isSuccess)
            record.NewAttribution = AdjustCampaignAttributionTrackerAttribution{result.Network, result.Campaign};
        m_Analytics.GetNewEvent(AdjustCampaignAttributionTrackerModel::TrackerName)->AddObjectParameters(record).Send();
    }
}

void AdjustCampaignAttributionTrackerInitCommand::BindDependencies()
{
    const auto validatorSettings = LoadAsset<AdjustCampaignAttributionServerValidatorSettings>(
        "AdjustCampaignAttributionServerValidatorSettingsAsset");
    BindLogger<AdjustCampaignAttributionServerValidatorDatabaseConnector>("AdjustCampaignValidatorConnector");
    Bind<Hosted::RealtimeDatabase::IRealtimeDatabase>().To<Hosted::RealtimeDatabase::LocalRealtimeDatabase>();
    Bind<AdjustCampaignAttributionServerValidatorDatabaseConnector>().ToSelf();
    BindUserModel<DatabaseAdjustCampaignAttributionServerValidator, AdjustCampaignAttributionServerValidatorStorage>();
    // The choice is made once, at binding; the tracker sees the interface and learns from
    // CanValidate which one it has.
    if (validatorSettings.m_EnabledForAndroid)
        Bind<IAdjustCampaignAttributionServerValidator>().To<DatabaseAdjustCampaignAttributionServerValidator>();
    else
        Bind<IAdjustCampaignAttributionServerValidator>().To<EmptyAdjustCampaignAttributionServerValidator>();
    BindLogger<AdjustCampaignAttributionTrackerService>("AdjustCampaignAttribution");
    Bind<AdjustCampaignAttributionTrackerSettings>()
        .FromValue(LoadAsset<AdjustCampaignAttributionTrackerSettings>("AdjustCampaignAttributionTrackerSettingsAsset"))
        .WhenInjectedInto<AdjustCampaignAttributionTrackerService>();
    // Bound under the class as well, since InitServices resolves it by that type.
    Bind<IAdjustCampaignAttributionTrackerService, AdjustCampaignAttributionTrackerService>()
        .To<AdjustCampaignAttributionTrackerService>();
}

Task<> AdjustCampaignAttributionTrackerInitCommand::InitServices()
{
    Resolve<AdjustCampaignAttributionTrackerService>().Init();
    // Returns right after Init, so start-up does not wait for the SDK or the database.
    return {};
}

} // namespace Kestrel::Template::Features::Adjust
