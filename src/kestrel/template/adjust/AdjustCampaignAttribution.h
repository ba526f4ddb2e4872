/*
 * Holds the settings, saved state, result types and services for attributing a player to an ad
 * network and campaign. An interface separates the tracker, which writes the analytics properties,
 * from the validator, which may correct them from a hosted record. Remote settings say when a
 * check may run, the saved model remembers that one succeeded, and a status carries the outcome
 * back to the tracker. The init command binds these parts and then starts the tracker.
 */
#pragma once

#include "hosted/realtimedatabase/IRealtimeDatabase.h"
#include "kestrel/platform/adjust/AdjustTracker.h"
#include "kestrel/platform/analytics/IAnalyticsManager.h"
#include "kestrel/platform/apptime/IAppTimeService.h"
#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"
#include "kestrel/template/adjust/IAdjustCampaignAttributionTrackerService.h"
#include "kestrel/template/conditions/IConditionsService.h"
#include "kestrel/template/configs/IConfigService.h"
#include "kestrel/template/internetconnection/IInternetConnectionService.h"
#include "kestrel/template/userdata/UserModel.h"

namespace Kestrel::Template::Features::Adjust {

using CampaignAttribution::CampaignAttributionData;

struct AdjustCampaignAttributionTrackerSettings {
    static constexpr auto AssetKey = "Configs/Adjust/AdjustCampaignAttributionTrackerSettingsAsset";

    // Tried in this order, and the first match ends the search, so a longer mask belongs before a
    // shorter one that it begins with.
    std::vector<std::string> m_CampaignStartingMasksToDelete;
    int m_ParamMaxLength = 36;

    RECORD(m_CampaignStartingMasksToDelete, m_ParamMaxLength)

    /// A campaign without the first mask that it begins with.
    std::string Filter(const std::string& campaign) const;
    /// At most `m_ParamMaxLength` characters; a negative length is no limit.
    std::string Truncate(const std::string& value) const;
};

// Read once while binding, to choose between the database validator and the empty one.
struct AdjustCampaignAttributionServerValidatorSettings {
    static constexpr auto AssetKey = "Configs/Adjust/AdjustCampaignAttributionServerValidatorSettingsAsset";

    bool m_EnabledForIos = true;
    bool m_EnabledForAndroid = false;

    RECORD(m_EnabledForIos, m_EnabledForAndroid)
};

/// The remote value "AdjustAttributionValidation"; without it nothing is validated.
struct AdjustCampaignAttributionServerValidatorRemoteConfig {
    static constexpr auto Key = "AdjustAttributionValidation";

    bool FeatureDisabled = false;
    // When absent, Validate passes a default list to the conditions service.
    std::optional<std::vector<std::string>> Conditions;
    // Networks that do not count as a finished attribution, whether the SDK or the database names
    // them. An empty name is incomplete even without this list.
    std::optional<std::vector<std::string>> IncompleteAttributionNetworksList;
    // Counted from the creation of the user, in the unit of the app time service, as Validate
    // subtracts the two directly.
    std::int64_t PauseAfterInstall = 0;
    // Counted from the last attempt that brought no valid network. With 0 such an attempt can be
    // followed at once by another.
    std::int64_t PauseBetweenValidations = 0;

    RECORD(As("ValidationDisabled", FeatureDisabled), As("Conditions", Conditions),
        As("IncompleteAttributionList", IncompleteAttributionNetworksList), PauseAfterInstall, PauseBetweenValidations)
};

// Makes the validation happen once a player: Validate sets the flag on success and returns early
// when it finds it set.
class AdjustCampaignAttributionServerValidatorStorage final
    : public BaseSaveModel<AdjustCampaignAttributionServerValidatorStorage> {
public:
    SAVED_PROPERTY(bool, Validated, false)
    SAVED_PROPERTY(std::int64_t, LastValidationTime, 0)

    RECORD(As("m_Validated", m_Validated), As("m_LastValidationTime", m_LastValidationTime))
};

// NotNeeded and Validated are the successes, which make the tracker set the properties again and
// announce the result. The others leave them as they are.
enum class AdjustCampaignAttributionServerValidationStatus {
    // Validation is off, already done, offline or not allowed by the conditions.
    Skipped = 0,
    // One of the two pauses has not passed yet.
    Timeout = 1,
    // The network passed in was complete, so the database was not asked.
    NotNeeded = 2,
    // The database holds no record for the player.
    NoData = 3,
    // The read failed; the connector has already logged why.
    Exception = 4,
    // A record was found, but its network is empty or on the incomplete list.
    NotValidated = 5,
    Validated = 6
};

// Carries the names from the record when one was found, even if they were refused, and otherwise
// the names that were passed in. The status therefore has to be read before the names are used.
struct AdjustCampaignAttributionServerValidationResult {
    std::string Network;
    std::string Campaign;
    AdjustCampaignAttributionServerValidationStatus Status = AdjustCampaignAttributionServerValidationStatus::Skipped;
};

// Tells how the read went, not whether the network is usable; the validator judges that.
enum class AdjustCampaignAttributionServerValidatorDatabaseEntityStatus { Success = 0, NotFound = 1, Error = 2 };

struct AdjustCampaignAttributionServerValidatorDatabaseEntity {
    std::optional<std::string> Network;
    std::optional<std::string> Campaign;
    // Error by default, so an entity that nobody filled in is not mistaken for an answer.
    AdjustCampaignAttributionServerValidatorDatabaseEntityStatus Status =
        AdjustCampaignAttributionServerValidatorDatabaseEntityStatus::Error;
};

/// Reads the player's record "AdjustAttribution/<user id>"; never fails.
class AdjustCampaignAttributionServerValidatorDatabaseConnector final : public Owner {
public:
    AdjustCampaignAttributionServerValidatorDatabaseConnector(
        Logger logger, Hosted::RealtimeDatabase::IRealtimeDatabase& database)
        : m_Logger(std::move(logger)), m_Database(database)
    {
    }

    bool CanConnect() const { return true; }
    // Takes the id by value, because the coroutine still logs it after waiting for the database.
    Task<AdjustCampaignAttributionServerValidatorDatabaseEntity> GetEntity(std::string userId);

private:
    Logger m_Logger;
    Hosted::RealtimeDatabase::IRealtimeDatabase& m_Database;
};

// Callers ask CanValidate first. When it is false, the tracker neither trusts Validated nor calls
// Validate, and no attribution becomes final.
class IAdjustCampaignAttributionServerValidator {
public:
    virtual ~IAdjustCampaignAttributionServerValidator() = default;

    virtual bool CanValidate() const = 0;
    virtual bool Validated() const = 0;
    virtual Task<AdjustCampaignAttributionServerValidationResult> Validate(
        std::string network, std::string campaign) = 0;
};

// Stands in when validation is switched off. With CanValidate false, the tracker keeps applying
// each attribution that it gets.
class EmptyAdjustCampaignAttributionServerValidator final : public IAdjustCampaignAttributionServerValidator {
public:
    bool CanValidate() const override { return false; }
    bool Validated() const override { return false; }
    Task<AdjustCampaignAttributionServerValidationResult> Validate(std::string network, std::string campaign) override
    {
        // Hands the names back unchanged. The tracker does not get here, as it stops at
        // CanValidate.
        return TaskFromResult(AdjustCampaignAttributionServerValidationResult{
            std::move(network), std::move(campaign), AdjustCampaignAttributionServerValidationStatus::Validated});
    }
};

/// Checks an attribution that the SDK may have incomplete against the player's record in the hosted database,
/// once a player.
class DatabaseAdjustCampaignAttributionServerValidator final : public IAdjustCampaignAttributionServerValidator,
                                                               public Owner {
public:
    DatabaseAdjustCampaignAttributionServerValidator(Configs::IConfigService& config,
        Conditions::IConditionsService& conditions, Platform::AppTime::IAppTimeService& time,
        InternetConnection::IInternetConnectionService& internet, UserData::IUserModelData& user,
        AdjustCampaignAttributionServerValidatorStorage& storage,
        AdjustCampaignAttributionServerValidatorDatabaseConnector& connector)
        : m_Config(config),
          m_Conditions(conditions),
          m_Time(time),
          m_Internet(internet),
          m_User(user),
          m_Storage(storage),
          m_Connector(connector)
    {
    }

    bool CanValidate() const override { return true; }
    // Read from the saved model, so a success in an earlier session still counts.
    bool Validated() const override { return m_Storage.Validated(); }
    Task<AdjustCampaignAttributionServerValidationResult> Validate(std::string network, std::string campaign) override;

private:
    // The services are held by reference and used after a wait too, so they must outlive a running
    // validation.
    Configs::IConfigService& m_Config;
    Conditions::IConditionsService& m_Conditions;
    Platform::AppTime::IAppTimeService& m_Time;
    InternetConnection::IInternetConnectionService& m_Internet;
    UserData::IUserModelData& m_User;
    AdjustCampaignAttributionServerValidatorStorage& m_Storage;
    AdjustCampaignAttributionServerValidatorDatabaseConnector& m_Connector;
};

/// The analytics record of a validation: "attrib_valid_requested".
struct AdjustCampaignAttributionTrackerAttribution {
    std::string n;
    std::string c;

    RECORD(n, c)
};

struct AdjustCampaignAttributionTrackerModel {
    static constexpr auto TrackerName = "attrib_valid_requested";

    std::int64_t RequestTime = 0;
    bool RequestWasSuccess = false;
    bool HasServerData = false;
    bool ValidationSuccess = false;
    AdjustCampaignAttributionTrackerAttribution PreviousAttribution;
    // Filled in after a successful validation and left empty otherwise.
    std::optional<AdjustCampaignAttributionTrackerAttribution> NewAttribution;

    RECORD(As("request_time", RequestTime), As("request_status", RequestWasSuccess),
        As("user_data_status", HasServerData), As("validation_status", ValidationSuccess),
        As("old_attr", PreviousAttribution), As("new_attr", NewAttribution))
};

/// "tracking_network" and "tracking_campaign", from the campaign attribution and from the SDK, until a validation
/// makes them final.
class AdjustCampaignAttributionTrackerService final : public IAdjustCampaignAttributionTrackerService,
                                                      public CampaignAttribution::ICampaignAttributionReceiver,
                                                      public Owner {
public:
    AdjustCampaignAttributionTrackerService(Logger logger, AdjustCampaignAttributionTrackerSettings settings,
        CampaignAttribution::ICampaignAttributionService& attribution, Platform::Adjust::IAdjustTrackerService& tracker,
        IAdjustCampaignAttributionServerValidator& validator, Platform::Analytics::IAnalyticsManager& analytics,
        Platform::AppTime::IAppTimeService& time)
        : m_Logger(std::move(logger)),
          m_Settings(std::move(settings)),
          m_Attribution(attribution),
          m_Tracker(tracker),
          m_Validator(validator),
          m_Analytics(analytics),
          m_Time(time)
    {
    }

    // To be called once, after the bindings; another call would register the receiver again and
    // repeat the SDK request.
    void Init();
    void ReceiveCampaignAttribution(const CampaignAttributionData& data) override;

private:
    Task<> ApplyFromSdk();
    // For values that are not final: does nothing without data or once the player is validated.
    void Apply(const std::optional<CampaignAttributionData>& data);
    // Writes without that test, so a validation can set its result after the player is marked as
    // validated.
    void SetUserProperties(const std::string& network, const std::string& campaign);
    // Takes its argument by value. ApplyFromSdk does not wait for this task, so a reference to its
    // local data could dangle.
    Task<> ValidateOnce(std::optional<CampaignAttributionData> attribution);

    Logger m_Logger;
    AdjustCampaignAttributionTrackerSettings m_Settings;
    CampaignAttribution::ICampaignAttributionService& m_Attribution;
    Platform::Adjust::IAdjustTrackerService& m_Tracker;
    IAdjustCampaignAttributionServerValidator& m_Validator;
    Platform::Analytics::IAnalyticsManager& m_Analytics;
    Platform::AppTime::IAppTimeService& m_Time;
};

// BindDependencies has to run before InitServices, which resolves the tracker that it bound.
class AdjustCampaignAttributionTrackerInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
};

} // namespace Kestrel::Template::Features::Adjust
