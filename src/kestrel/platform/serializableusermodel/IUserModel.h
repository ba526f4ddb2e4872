#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Platform::SerializableUserModel {

/// What the synchronisation and the analytics need of any saved model.
class IUserModel {
public:
    virtual ~IUserModel() = default;

    /// Raised by a save that changed something, with the difference as compact JSON.
    Event<std::string> OnChanged;

    /// The class name without its namespaces.
    virtual std::string_view ModelName() const = 0;
    /// The class name with its namespaces: "Features::Lives::LivesUserModel".
    virtual std::string_view QualifiedModelName() const = 0;
    /// The stored members, with the names they have in the code.
    virtual std::vector<RecordMemberInfo> DescribeMembers() const = 0;

    virtual void PreventSaving() = 0;
    virtual void AllowSaving() = 0;
    virtual bool CanSave() const = 0;
    /// Reads this instance again from the store, and allows saving.
    virtual void Reload() = 0;
    /// False for a model that must stay on the device.
    virtual bool CanBeSynced() const = 0;
};

namespace UserModelSaveDataKeyUtils {

inline std::string GetSaveKey(std::string_view modelName)
{
    return "UserModel-" + std::string(modelName);
}

template <class Model>
std::string GetSaveKey()
{
    return GetSaveKey(TypeName<Model>());
}

} // namespace UserModelSaveDataKeyUtils
} // namespace Kestrel::Platform::SerializableUserModel
