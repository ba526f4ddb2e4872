#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

namespace Features::GameEventsManager {

class GameEventsManagerUserModel : public BaseSaveModel<GameEventsManagerUserModel> {
public:
    /// In the device's local time: the cycle to which the decline counts belong.
    SAVED_PROPERTY(DateTime, LastCycleStartDateTime)
    /// Those whose game is in progress, in the order the games started. An id may occur twice.
    std::vector<std::string> ActiveEvents;
    OrderedMap<std::string, int> EventsDisinterestedCounts;

    RECORD(As("LastCycleStartDateTime", m_LastCycleStartDateTime), ActiveEvents, EventsDisinterestedCounts)
};

class GameEventsManagerSystemUserModel : public BaseSaveModel<GameEventsManagerSystemUserModel> {
public:
    /// For each available event, the wins that are still to be skipped.
    OrderedMap<std::string, int> EventsWinPopupSkipsCounts;

    RECORD(EventsWinPopupSkipsCounts)
};

} // namespace Features::GameEventsManager
