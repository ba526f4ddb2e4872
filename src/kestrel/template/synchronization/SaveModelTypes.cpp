#include "kestrel/template/synchronization/SaveModelTypes.h"

#include "kestrel/platform/serializableusermodel/UserModelEvents.h"

namespace Kestrel::Template::Synchronization {

using Platform::SerializableUserModel::IUserModel;

SaveModelTypes::SaveModelTypes()
{
    Platform::SerializableUserModel::UserModelEvents::Current().ModelCreated.Subscribe(
        this, [this](const std::shared_ptr<IUserModel>& model) {
            // Screens read models anew at each visit: a new one takes the place of one that has gone, whose memory
            // the place would otherwise hold.
            const auto gone = std::ranges::find_if(m_Models, [](const auto& entry) { return entry.expired(); });
            if (gone != m_Models.end())
                *gone = model;
            else
                m_Models.push_back(model);
        });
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
