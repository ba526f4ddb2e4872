#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

namespace Features::Lives {

class LivesUserModel : public BaseSaveModel<LivesUserModel> {
public:
    SAVED_PROPERTY(int, Lives, -1)
    SAVED_PROPERTY(int, MaxLivesCount, -1)
    /// 0 while there are none.
    SAVED_PROPERTY(double, InfinityLivesUntil, 0)
    /// When each missing life returns, in the order they were booked.
    std::vector<double> AddNextLiveTime;

    RECORD(As("Lives", m_Lives), As("MaxLivesCount", m_MaxLivesCount), AddNextLiveTime,
        As("InfinityLivesUntil", m_InfinityLivesUntil))
};

} // namespace Features::Lives
