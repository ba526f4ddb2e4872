#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

namespace Kestrel::Platform::AppTime {

enum class AppTimeType {
    Server, ///< The device clock is corrected.
    Local,
};

/// The last known server time, and how long the device had been up at that moment. Whole seconds; 0 for none.
class AppTimeData : public BaseSaveModel<AppTimeData> {
public:
    std::int64_t ServerTime = 0;
    std::int64_t UpTime = 0;
    AppTime::AppTimeType AppTimeType = AppTimeType::Server;

    bool IsValid() const { return ServerTime != 0 && UpTime != 0; }

    RECORD(ServerTime, UpTime, AppTimeType)
};

} // namespace Kestrel::Platform::AppTime
