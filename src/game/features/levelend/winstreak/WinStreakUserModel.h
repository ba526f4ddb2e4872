/*
 * Saves the win streak as one number, 0 until a win is counted.
 */
#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

namespace Features::WinStreak {

class WinStreakUserModel : public BaseSaveModel<WinStreakUserModel> {
public:
    SAVED_PROPERTY(int, CurrentStreak, 0)

    RECORD(As("CurrentStreak", m_CurrentStreak))
};

} // namespace Features::WinStreak
