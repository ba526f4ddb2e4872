#include "kestrel/template/userstate/UserStateSaveModelObserver.h"

#include "kestrel/platform/serializableusermodel/UserModelEvents.h"

namespace Kestrel::Template::UserState {

using Platform::SerializableUserModel::IUserModel;

Task<> UserStateSaveModelReinitializationParticipant::Reinitialize(ReinitializationProgress)
{
    if (const auto model = m_Model.lock(); model && model->CanBeSynced()) {
        model->Reload();
        model->AllowSaving();
    }
    return {};
}

UserStateSaveModelObserver::~UserStateSaveModelObserver()
{
    for (auto& participant : m_Participants)
        m_Reinitialization.RemoveParticipant(*participant);
}

void UserStateSaveModelObserver::Init()
{
    Platform::SerializableUserModel::UserModelEvents::Current().ModelCreated.Subscribe(
        this, &UserStateSaveModelObserver::OnModelCreated);
}

void UserStateSaveModelObserver::OnModelCreated(const std::shared_ptr<IUserModel>& model)
{
    const auto [entry, isNew] = m_Models.emplace(model.get(), model);
    if (!isNew) {
        if (!entry->second.expired())
            return;
        entry->second = model; // Another model where a dead one lived.
    }
    auto& participant =
        m_Participants.emplace_back(std::make_unique<UserStateSaveModelReinitializationParticipant>(model));
    m_Reinitialization.AddParticipant(*participant);
}

void UserStateSaveModelObserver::DisableSaveModelsSaving()
{
    for (const auto& [address, entry] : m_Models) {
        if (const auto model = entry.lock(); model && model->CanBeSynced())
            model->PreventSaving();
    }
}

Task<> UserStateSaveModelObserverInitCommand::ExecuteInternal()
{
    Bind<IUserStateSaveModelObserver>().To<UserStateSaveModelObserver>();
    Resolve<IUserStateSaveModelObserver>().Init();
    return {};
}

} // namespace Kestrel::Template::UserState
