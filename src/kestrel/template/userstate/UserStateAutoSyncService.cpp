/*
 * Starts cloud saves by itself, after a purchase and once during start-up. Both ways end in Sync,
 * which raises an event on either side of the save and turns its result into a bool. Only the
 * start-up save heeds and moves the stored time limit; a purchase saves regardless of it.
 */
#include "kestrel/template/userstate/UserStateAutoSyncService.h"

namespace Kestrel::Template::UserState {

namespace Constants = UserStateAutoSyncServiceConstants;

void UserStateAutoSyncService::Init()
{
    // The pointer comes from a dynamic_cast in the constructor and is null if the service lacks
    // the internal interface; both triggers dereference it without a further check.
    if (!m_UserStateInternal)
        throw ArgumentNullException("m_UserStateServiceInternal");
    m_Payments.Events().ProductPurchased.Subscribe(this, [this](const auto&) {
        // Read anew at each purchase, so changed settings count without another subscription.
        const auto autoSync = m_UserStateInternal->GetRemoteConfig().AutoSync;
        if (autoSync && !autoSync->SyncDisabled && !autoSync->DisableSyncOnPayment)
            Sync(std::string(Constants::TriggerReasonPurchase));
    });
}

Task<> UserStateAutoSyncService::SyncOnInitialization()
{
    const auto autoSync = m_UserStateInternal->GetRemoteConfig().AutoSync;
    if (!autoSync || autoSync->SyncDisabled || autoSync->DisableSyncOnInit)
        co_return;
    // One of the three is enough: a payer, a network ever connected, or a met condition.
    if (!m_User.IsPayer() && !m_UserState.HasEverConnectedToNetwork()
        && !m_Conditions.IsAnyConditionMet(autoSync->SyncOnInitConditions.value_or(Conditions::ConditionsList{})))
        co_return;
    const auto now = static_cast<std::int64_t>(m_AppTime.GetCurrentTime());
    if (now < m_Storage->NextAutoSyncTime()) {
        m_Logger.Information("SyncOnInitialization is skipped because of timeout");
        co_return;
    }
    // Set before the save, so a start that ends midway is held back too. With now = 1000 and the
    // defaults 30 and 120, the limit is 1030 during the save and 1120 after a success, both
    // counted from before the save. A timeout of 0 leaves the limit alone.
    if (autoSync->SyncOnInitFailTimeoutSeconds > 0)
        m_Storage->SetNextAutoSyncTime(now + autoSync->SyncOnInitFailTimeoutSeconds);
    const bool succeeded = co_await Sync(std::string(Constants::TriggerReasonInitFinish));
    if (succeeded && autoSync->SyncOnInitSuccessTimeoutSeconds > 0)
        m_Storage->SetNextAutoSyncTime(now + autoSync->SyncOnInitSuccessTimeoutSeconds);
}

Task<bool> UserStateAutoSyncService::Sync(std::string reason)
{
    AutoSyncWillBeStarted.SafeInvoke(reason);
    m_Logger.Information("Sync because of " + reason);
    const Stopwatch stopwatch;
    const UserStateModificationResult result = co_await m_UserState.SaveUserState();
    const std::string line =
        Format("Sync took {0} ms because of {1}", static_cast<std::int64_t>(stopwatch.ElapsedSeconds() * 1000), reason)
        + ", result = " + result.ToString();
    if (result.IsSuccess())
        m_Logger.Information(line);
    else
        m_Logger.Warning(line);
    AutoSyncFinished.SafeInvoke(reason, std::optional<UserStateModificationResult>(result));
    co_return result.IsSuccess();
}

} // namespace Kestrel::Template::UserState
