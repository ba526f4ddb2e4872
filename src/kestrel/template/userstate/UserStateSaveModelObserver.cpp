/*
 * Keeps one reinitialisation participant for each living model, so that synchronised models can be
 * stopped from saving and later read again. DisableSaveModelsSaving closes them, and each
 * participant's Reinitialize opens its own model again. Init must run before the models are
 * created, since they are found through the creation event alone.
 */
#include "kestrel/template/userstate/UserStateSaveModelObserver.h"

#include "kestrel/platform/serializableusermodel/UserModelEvents.h"

namespace Kestrel::Template::UserState {

using Platform::SerializableUserModel::IUserModel;

Task<> UserStateSaveModelReinitializationParticipant::Reinitialize(ReinitializationProgress)
{
    if (const auto model = m_Model.lock(); model && model->CanBeSynced()) {
        // Reload comes first: if saving were allowed earlier, the model could write its old values
        // over the loaded state.
        model->Reload();
        model->AllowSaving();
    }
    return {};
}

UserStateSaveModelObserver::~UserStateSaveModelObserver()
{
    // The reinitialisation was given references to these objects, so they are taken out before the
    // vector destroys them.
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
    const std::weak_ptr<IUserModel> watched = model;
    // Compares ownership and not addresses, which still works for expired pointers and can't
    // mistake a new model for a gone one at the same address.
    const auto isThisModel = [&](const auto& participant) {
        const auto& other = participant->Model();
        return !other.owner_before(watched) && !watched.owner_before(other);
    };
    if (std::ranges::any_of(m_Participants, isThisModel))
        return;
    const auto free =
        std::ranges::find_if(m_Participants, [](const auto& participant) { return participant->Model().expired(); });
    if (free != m_Participants.end()) {
        // A new model loads what the store holds, so it needs no reload from a run that has passed its place.
        (*free)->Watch(watched);
        return;
    }
    // Allocated singly, so the reference registered below stays valid when the vector grows.
    auto& participant =
        m_Participants.emplace_back(std::make_unique<UserStateSaveModelReinitializationParticipant>(watched));
    m_Reinitialization.AddParticipant(*participant);
}

void UserStateSaveModelObserver::DisableSaveModelsSaving()
{
    for (const auto& participant : m_Participants) {
        if (const auto model = participant->Model().lock(); model && model->CanBeSynced())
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
