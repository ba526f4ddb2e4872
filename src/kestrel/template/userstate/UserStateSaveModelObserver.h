#pragma once

#include "kestrel/platform/initialization/InitializationCommand.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"
#include "kestrel/platform/serializableusermodel/IUserModel.h"

namespace Kestrel::Template::UserState {

/// Holds back the synchronised models while a loaded state is written under them, and has each read itself again
/// after the load.
class IUserStateSaveModelObserver {
public:
    virtual ~IUserStateSaveModelObserver() = default;

    virtual void Init() = 0;
    virtual void DisableSaveModelsSaving() = 0;
};

/// One model's part of the reinitialisation: read again and save again, if it is synchronised.
class UserStateSaveModelReinitializationParticipant final
    : public Platform::Reinitialization::IReinitializationParticipant {
public:
    explicit UserStateSaveModelReinitializationParticipant(
        std::weak_ptr<Platform::SerializableUserModel::IUserModel> model)
        : m_Model(std::move(model))
    {
    }

    Task<> Reinitialize(ReinitializationProgress progress) override;

    const std::weak_ptr<Platform::SerializableUserModel::IUserModel>& Model() const { return m_Model; }
    /// Serves another model once its own has gone.
    void Watch(std::weak_ptr<Platform::SerializableUserModel::IUserModel> model) { m_Model = std::move(model); }

private:
    std::weak_ptr<Platform::SerializableUserModel::IUserModel> m_Model;
};

class UserStateSaveModelObserver final : public Owner, public IUserStateSaveModelObserver {
public:
    explicit UserStateSaveModelObserver(Platform::Reinitialization::IReinitializationService& reinitialization)
        : m_Reinitialization(reinitialization)
    {
    }
    ~UserStateSaveModelObserver() override;

    void Init() override;
    void DisableSaveModelsSaving() override;

    /// The participants registered, one for each model alive at the same time.
    std::size_t ParticipantCount() const { return m_Participants.size(); }

private:
    void OnModelCreated(const std::shared_ptr<Platform::SerializableUserModel::IUserModel>& model);

    Platform::Reinitialization::IReinitializationService& m_Reinitialization;
    /// Each follows one model, by identity. Screens load their models anew at every visit, so the participant of a
    /// model that has gone serves the next new one: nothing here holds a gone model's memory, nor grows with the
    /// visits, and no participant leaves the reinitialisation, which may be running through them.
    std::vector<std::unique_ptr<UserStateSaveModelReinitializationParticipant>> m_Participants;
};

/// The second of the synchronisation's commands, before any feature loads its models.
class UserStateSaveModelObserverInitCommand : public InitializationCommand {
    Task<> ExecuteInternal() override;
};

} // namespace Kestrel::Template::UserState
