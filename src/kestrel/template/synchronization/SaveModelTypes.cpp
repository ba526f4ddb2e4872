#include "kestrel/template/synchronization/SaveModelTypes.h"

#include "kestrel/platform/serializableusermodel/UserModelEvents.h"

namespace Kestrel::Template::Synchronization {

using Platform::SerializableUserModel::IUserModel;

SaveModelTypes::SaveModelTypes()
{
    Platform::SerializableUserModel::UserModelEvents::Current().ModelCreated.Subscribe(
        this, [this](const std::shared_ptr<IUserModel>& model) { m_Models.push_back(model); });
}

std::shared_ptr<IUserModel> SaveModelTypes::Find(std::string_view typeName) const
{
    for (const auto& entry : m_Models) {
        const auto model = entry.lock();
        if (model && (model->ModelName() == typeName || model->QualifiedModelName() == typeName))
            return model;
    }
    return nullptr;
}

} // namespace Kestrel::Template::Synchronization
