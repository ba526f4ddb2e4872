#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

namespace Features::BoosterGift {

class BoosterGiftUserModel : public BaseSaveModel<BoosterGiftUserModel> {
public:
    /// The highest level whose gift was given.
    SAVED_PROPERTY(int, LastRewardedLevel, -1)

    RECORD(m_LastRewardedLevel)
};

} // namespace Features::BoosterGift
