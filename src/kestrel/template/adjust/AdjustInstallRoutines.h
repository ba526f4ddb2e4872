/*
 * Defines the work done around the start of the Adjust SDK: routines for before it and after it, a
 * modifier that extends event parameters, and the commands that bind and run them. The pre-install
 * routines share a base that runs its Execute step at the start and again on each
 * reinitialization, so an id changed by loaded data reaches the tracker too. Collaborators are
 * held by reference and have to outlive the objects here. The bind commands must run before the
 * matching run commands, which work on whatever the container holds.
 */
#pragma once

#include "kestrel/platform/adjust/AdjustTracker.h"
#include "kestrel/platform/initialization/InitializationCommand.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"
#include "kestrel/template/installidentification/IInstallIdentificationService.h"
#include "kestrel/template/pushtoken/PushToken.h"
#include "kestrel/template/userdata/UserModel.h"

namespace Kestrel::Template::Features::Adjust {

using Platform::Adjust::IAdjustTrackerService;

/// What runs just before the SDK starts.
class IAdjustPreInstallRoutine {
public:
    virtual ~IAdjustPreInstallRoutine() = default;

    virtual void ExecuteRoutine() = 0;
};

/// What runs just after it.
class IAdjustPostInstallRoutine {
public:
    virtual ~IAdjustPostInstallRoutine() = default;

    virtual void ExecuteRoutine() = 0;
};

/// Runs again with the state that a cloud load brings.
class AdjustPreInstallRoutineWithReinitialization : public IAdjustPreInstallRoutine,
                                                    public Platform::Reinitialization::IReinitializationParticipant {
public:
    explicit AdjustPreInstallRoutineWithReinitialization(Platform::Reinitialization::IReinitializationService& service)
        : m_Reinitialization(service)
    {
    }

    // Registers for reinitialization first and then does the work, so the participant is already
    // known when Execute runs. Subclasses put their work in Execute and leave this method alone,
    // or the registration is lost.
    void ExecuteRoutine() override
    {
        m_Reinitialization.AddParticipant(*this);
        Execute();
    }
    // Calls Execute and not ExecuteRoutine, which would register the participant a second time.
    // The work is synchronous, so the returned task has nothing to wait for.
    Task<> Reinitialize(ReinitializationProgress) override
    {
        Execute();
        return {};
    }

protected:
    // Has to bear being run repeatedly and read current values at call time, as a value kept from
    // the first run would be sent again after a load.
    virtual void Execute() = 0;

private:
    Platform::Reinitialization::IReinitializationService& m_Reinitialization;
};

/// The session's "client_install_id".
class AdjustClientIdPreInstallRoutine final : public AdjustPreInstallRoutineWithReinitialization {
public:
    AdjustClientIdPreInstallRoutine(Platform::Reinitialization::IReinitializationService& service,
        InstallIdentification::IInstallIdentificationService& install, IAdjustTrackerService& tracker)
        : AdjustPreInstallRoutineWithReinitialization(service), m_Install(install), m_Tracker(tracker)
    {
    }

private:
    void Execute() override;

    InstallIdentification::IInstallIdentificationService& m_Install;
    IAdjustTrackerService& m_Tracker;
};

/// The session's "user_id".
class AdjustUserIdPreInstallRoutine final : public AdjustPreInstallRoutineWithReinitialization {
public:
    AdjustUserIdPreInstallRoutine(Platform::Reinitialization::IReinitializationService& service,
        UserData::IUserModelData& user, IAdjustTrackerService& tracker)
        : AdjustPreInstallRoutineWithReinitialization(service), m_User(user), m_Tracker(tracker)
    {
    }

private:
    void Execute() override;

    UserData::IUserModelData& m_User;
    IAdjustTrackerService& m_Tracker;
};

/// Hands the SDK every push token, now and later.
class AdjustPushTokenPostInstallRoutine final : public IAdjustPostInstallRoutine {
public:
    AdjustPushTokenPostInstallRoutine(PushToken::IPushTokenNotifier& notifier, IAdjustTrackerService& tracker)
        : m_Notifier(notifier), m_Tracker(tracker)
    {
    }

    // Only registers a callback; the token itself reaches the tracker through the notifier's call.
    void ExecuteRoutine() override;

private:
    PushToken::IPushTokenNotifier& m_Notifier;
    IAdjustTrackerService& m_Tracker;
};

/// Adds the install's id to the callback parameters of every event.
class AdjustTrackerClientIdParametersModifier final : public Platform::Adjust::IAdjustTrackerParametersModifier {
public:
    explicit AdjustTrackerClientIdParametersModifier(InstallIdentification::IInstallIdentificationService& install)
        : m_Install(install)
    {
    }

    // Takes the parameters by value and returns the extended set; the result always has a value,
    // even for an empty input.
    std::optional<Platform::Adjust::AdjustTrackerParams> ModifyParams(
        std::optional<Platform::Adjust::AdjustTrackerParams> params) override;

private:
    InstallIdentification::IInstallIdentificationService& m_Install;
};

class AdjustBindPreInstallRoutinesInitCommand final : public InitializationCommand {
    Task<> ExecuteInternal() override;
};

class AdjustBindPostInstallRoutinesInitCommand final : public InitializationCommand {
    Task<> ExecuteInternal() override;
};

class AdjustTrackerParamsModifierInitCommand final : public InitializationCommand {
    Task<> ExecuteInternal() override;
};

class AdjustPreInstallRoutinesInitCommand final : public InitializationCommand {
    Task<> ExecuteInternal() override;
};

class AdjustPostInstallRoutinesInitCommand final : public InitializationCommand {
    Task<> ExecuteInternal() override;
};

} // namespace Kestrel::Template::Features::Adjust
