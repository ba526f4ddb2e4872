#pragma once

#include "kestrel/platform/serializableusermodel/IUserModel.h"

namespace Kestrel::Template::Synchronization {

/// The saved model types that this run has made, by the names that remote settings give them.
class SaveModelTypes : public Owner {
public:
    SaveModelTypes();

    /// The short class name, as the store keys use it, or the qualified one; none for a type that no model of this
    /// run has.
    std::shared_ptr<Platform::SerializableUserModel::IUserModel> Find(std::string_view typeName) const;

private:
    std::vector<std::weak_ptr<Platform::SerializableUserModel::IUserModel>> m_Models;
};

} // namespace Kestrel::Template::Synchronization
