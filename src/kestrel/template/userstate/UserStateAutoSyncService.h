#pragma once

#include "kestrel/platform/apptime/IAppTimeService.h"
#include "kestrel/platform/payments/IPaymentService.h"
#include "kestrel/template/conditions/IConditionsService.h"
#include "kestrel/template/userdata/UserModel.h"
#include "kestrel/template/userstate/UserStateService.h"

namespace Kestrel::Template::UserState {

namespace UserStateAutoSyncServiceConstants {
inline constexpr std::string_view TriggerReasonInitFinish = "login";
inline constexpr std::string_view TriggerReasonPurchase = "purchase";
/// How long the start waits at most for the cloud to take or refuse its save, before it moves into a state that a
/// refusal names.
inline constexpr double InitializationSyncWaitSeconds = 5;
} // namespace UserStateAutoSyncServiceConstants

/// The application time before which no start-up save is made; stays on the device.
class UserStateAutoSyncServiceStorage final : public BaseSaveModel<UserStateAutoSyncServiceStorage> {
public:
    std::int64_t NextAutoSyncTime() const { return m_LastAutoSyncTime; }
    void SetNextAutoSyncTime(std::int64_t time)
    {
        m_LastAutoSyncTime = time;
        Save();
    }
    bool CanBeSynced() const override { return false; }

    RECORD(m_LastAutoSyncTime)

private:
    std::int64_t m_LastAutoSyncTime = 0;
};

class IUserStateAutoSyncService {
public:
    virtual ~IUserStateAutoSyncService() = default;

    Event<std::string> AutoSyncWillBeStarted;
    Event<std::string, std::optional<UserStateModificationResult>> AutoSyncFinished;

    virtual void Init() = 0;
    /// Starts the start-up save; the task ends with it, and may be left running.
    virtual Task<> TriggerInitializationSync() = 0;
};

/// Saves to the cloud without being asked: at start and after every purchase.
class UserStateAutoSyncService final : public Owner, public IUserStateAutoSyncService {
public:
    UserStateAutoSyncService(Logger logger, std::shared_ptr<UserStateAutoSyncServiceStorage> storage,
        Platform::Payments::IPaymentService& payments, Conditions::IConditionsService& conditions,
        IUserStateService& userState, UserData::IUserModelData& user, Platform::AppTime::IAppTimeService& appTime)
        : m_Logger(std::move(logger)),
          m_Storage(std::move(storage)),
          m_Payments(payments),
          m_Conditions(conditions),
          m_UserState(userState),
          m_UserStateInternal(dynamic_cast<IUserStateServiceInternal*>(&userState)),
          m_User(user),
          m_AppTime(appTime)
    {
    }

    void Init() override;
    Task<> TriggerInitializationSync() override { return SyncOnInitialization(); }

private:
    Task<> SyncOnInitialization();
    Task<bool> Sync(std::string reason);

    Logger m_Logger;
    std::shared_ptr<UserStateAutoSyncServiceStorage> m_Storage;
    Platform::Payments::IPaymentService& m_Payments;
    Conditions::IConditionsService& m_Conditions;
    IUserStateService& m_UserState;
    IUserStateServiceInternal* m_UserStateInternal;
    UserData::IUserModelData& m_User;
    Platform::AppTime::IAppTimeService& m_AppTime;
};

} // namespace Kestrel::Template::UserState
