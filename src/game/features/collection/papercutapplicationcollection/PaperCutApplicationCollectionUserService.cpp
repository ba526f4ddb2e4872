/*
 * Manages the star balance and the saved colors and history of pictures, all held in the user
 * model. Init() grants the starting balance if none was granted, then registers the service as
 * collector of the star currency as soon as the level allows. Balance changes go through
 * TrackChanges() with a reason, and ApplicationPointsAmountChanged then carries the new balance to
 * listeners. The settings are read anew on each call, with fallbacks for a config that can't be
 * read.
 */
#include "game/features/collection/papercutapplicationcollection/PaperCutApplicationCollectionUserService.h"

#include "engine/core/Amounts.h"
#include "game/features/collection/papercutapplicationcollection/PaperCutApplicationCollectionConstants.h"
#include "kestrel/platform/serializableusermodel/StoredBalance.h"
#include "kestrel/template/analytics/BalanceChangeExtension.h"

namespace Features::PaperCutApplicationCollection {

using namespace PaperCutApplicationCollectionConstants;
using Kestrel::Template::Analytics::BalanceChangeExtension::TrackChanges;

namespace {
/// The model's default balance.
constexpr std::int64_t NeverGranted = -1;
} // namespace

// A JSON error is logged and turned into an empty result, so that each caller picks its own
// fallback. Other exceptions pass through.
std::optional<PaperCutApplicationCollectionRemoteConfig> PaperCutApplicationCollectionUserService::Settings() const
{
    try {
        return m_Config.GetDataAndConvert<PaperCutApplicationCollectionRemoteConfig>(RemoteConfigKey);
    } catch (const JsonException& error) {
        LoggerCreator::ForChannel(FeatureName).Error("Can't read \"{0}\": {1}", RemoteConfigKey, error);
        return std::nullopt;
    }
}

bool PaperCutApplicationCollectionUserService::Available() const
{
    return m_Progress.GetLevel() >= MinLevel();
}

int PaperCutApplicationCollectionUserService::MinLevel() const
{
    const auto settings = Settings();
    // With an unreadable config the level needed is 0, so the feature isn't locked by the failure.
    return settings ? settings->MinLevel : 0;
}

std::pair<int, int> PaperCutApplicationCollectionUserService::FeatureUnlockProgress() const
{
    const auto settings = Settings();
    // With MinLevel 5 the target is 6: level 3 gives {3, 6} and level 9 gives {6, 6}, as progress
    // is capped at the target. Without settings the target is 1.
    const int unlock = settings ? settings->MinLevel + 1 : 1;
    return {std::min(m_Progress.GetLevel(), unlock), unlock};
}

void PaperCutApplicationCollectionUserService::Init()
{
    const auto settings = Settings();
    // The collection service starts first and saves the model of a new player before its stars are granted, so a
    // game killed between the two leaves the mark of a balance never granted on the disk, which is no damage.
    const bool granted = m_Model.IsStoredMember("ApplicationPoints") && m_Model.ApplicationPoints() != NeverGranted;
    // A stored balance of 0 counts as granted, so a player who has spent everything isn't taken
    // for a new one. A negative configured amount is raised to 0, and nothing is tracked or
    // announced when no starting balance is returned.
    if (const auto start = Kestrel::Platform::SerializableUserModel::StartingBalance(m_Model, "ApplicationPoints",
            granted, m_Model.ApplicationPoints(), std::max(settings ? settings->InitialApplicationPoints : 0, 0))) {
        TrackChanges(m_Model, InitialAmountReason).SetApplicationPoints(*start);
        ApplicationPointsAmountChanged.SafeInvoke(*start);
    }
    m_Progress.OnLevelChanged.Subscribe(this, [this](int) { TryRegisterCollector(); });
    m_Reinitialization.AddParticipant(*this);
    // Covers a player who is already at the level and may see no level change for a long time.
    TryRegisterCollector();
}

void PaperCutApplicationCollectionUserService::TryRegisterCollector()
{
    // Called from Init(), level changes and reinitialization, so it has to bear repetition. Once
    // registered, the collector stays, even if a loaded state has a lower level.
    if (m_CollectorRegistered || !Available())
        return;
    m_CollectorRegistered = true;
    m_Rewards.AddRewardCollector(CurrencyName, *this, false);
}

void PaperCutApplicationCollectionUserService::AddApplicationPoints(
    const std::string& reason, std::int64_t count, const Json& extraParams)
{
    // The mark of a balance never granted is -1 and must not eat into the sum: adding 5 to it
    // gives 5, not 4. Amounts::Largest is passed as the bound of the result.
    const auto balance = Engine::Amounts::Change(
        std::max<std::int64_t>(m_Model.ApplicationPoints(), 0), count, Engine::Amounts::Largest);
    TrackChanges(m_Model, reason, extraParams).SetApplicationPoints(balance);
    ApplicationPointsAmountChanged.SafeInvoke(balance);
}

bool PaperCutApplicationCollectionUserService::TryChargeApplicationPoints(const std::string& reason, std::int64_t count)
{
    // A negative count is refused, since subtracting it would add stars. A balance of 5 can be
    // charged 5 and ends at 0; a charge of 6 changes nothing and returns false.
    if (count < 0 || m_Model.ApplicationPoints() < count)
        return false;
    TrackChanges(m_Model, reason).SetApplicationPoints(m_Model.ApplicationPoints() - count);
    ApplicationPointsAmountChanged.SafeInvoke(m_Model.ApplicationPoints());
    return true;
}

void PaperCutApplicationCollectionUserService::SaveColor(
    const std::string& pieceName, const std::string& group, const std::string& color)
{
    // The zone's entry is created with its first color, and a later color for the same group
    // replaces the earlier one. Nothing is saved here; SaveUser() does that.
    m_Model.CurrentApplicationZonesColors[pieceName].insert_or_assign(group, color);
}

void PaperCutApplicationCollectionUserService::SaveCurrentCollectionToHistory()
{
    const std::string name = m_Model.CurrentApplicationName().value_or("");
    // The colors are copied into the entry, so clearing the current ones later doesn't alter the
    // history. An entry of the same name is replaced.
    m_Model.PassedApplicationsHistory.insert_or_assign(
        name, PaperCutApplicationProgressItem{.Completed = true, .ZonesColorSelections = GetCurrentColors()});
    m_Model.Save();
}

void PaperCutApplicationCollectionUserService::ResetProgress()
{
    // Clears the history and the current picture with its colors and zone progress. The star
    // balance stays, and Save() isn't called here.
    m_Model.PassedApplicationsHistory = {};
    m_Model.SetCurrentApplicationName(std::string());
    m_Model.CurrentApplicationZonesColors = {};
    m_Model.SetCurrentApplicationZonesProgress(ZonesProgress());
}

} // namespace Features::PaperCutApplicationCollection
