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

private:
    void OnModelCreated(const std::shared_ptr<Platform::SerializableUserModel::IUserModel>& model);

    Platform::Reinitialization::IReinitializationService& m_Reinitialization;
    /// By identity; a model that died has nothing to hold back.
    std::map<const Platform::SerializableUserModel::IUserModel*,
        std::weak_ptr<Platform::SerializableUserModel::IUserModel>>
        m_Models;
    std::vector<std::unique_ptr<UserStateSaveModelReinitializationParticipant>> m_Participants;
};

/// The second of the synchronisation's commands, before any feature loads its models.
class UserStateSaveModelObserverInitCommand : public InitializationCommand {
    Task<> ExecuteInternal() override;
};

} // namespace Kestrel::Template::UserState
