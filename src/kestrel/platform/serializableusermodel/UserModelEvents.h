#pragma once

#include "kestrel/platform/serializableusermodel/IUserModel.h"

namespace Kestrel::Platform::SerializableUserModel {

struct UserModelEventDataWithStorageKey {
    bool CanBeSynced = true;
    std::string StorageKey;
};

struct UserModelEventDataForMigration : UserModelEventDataWithStorageKey {
    std::string PreviousStorageKey;
};

/// Where every saved model announces itself.
struct UserModelEvents {
    static UserModelEvents& Current() { return Static<UserModelEvents>(); }

    /// An entry was found, readable or damaged.
    Event<UserModelEventDataWithStorageKey> StorageKeyLoaded;
    /// Nothing was found; the key is first written by the model's first save.
    Event<UserModelEventDataWithStorageKey> StorageKeyCreated;
    Event<UserModelEventDataForMigration> StorageKeyMigrated;
    Event<UserModelEventDataWithStorageKey> StorageKeyModified;
    Event<std::shared_ptr<IUserModel>> ModelCreated;
};

} // namespace Kestrel::Platform::SerializableUserModel
