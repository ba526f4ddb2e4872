#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

namespace Kestrel::Template::InstallTime {

class InstallTimeServiceStorage : public BaseSaveModel<InstallTimeServiceStorage> {
public:
    std::int64_t InstallTime = 0;
    bool Migrated = false;

    bool CanBeSynced() const override { return false; }

    RECORD(InstallTime, Migrated)
};

} // namespace Kestrel::Template::InstallTime
