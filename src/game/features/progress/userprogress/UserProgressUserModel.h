#pragma once

#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

namespace Features::UserProgress {

class UserProgressUserModel : public BaseSaveModel<UserProgressUserModel> {
public:
    SAVED_PROPERTY(int, Level, UserProgressConstants::MinLevel)
    SAVED_PROPERTY(int, Attempt, UserProgressConstants::NoAttempt)
    /// Older saves counted attempts from 1; this one has been corrected.
    SAVED_PROPERTY(bool, Migrated)

    RECORD(As("Level", m_Level), As("Attempt", m_Attempt), As("Migrated", m_Migrated))
};

} // namespace Features::UserProgress
