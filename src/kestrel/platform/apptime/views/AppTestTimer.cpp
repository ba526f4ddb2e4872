/*
 * Writes the application clock into a label as UTC hours, minutes and seconds. It is read about
 * twice a second, so no shown second lags by much.
 */
#include "kestrel/platform/apptime/views/AppTestTimer.h"

#include "kestrel/platform/apptime/AppTimeUtils.h"

namespace Kestrel::Platform::AppTime {

REGISTER_QML_TYPE(AppTestTimer)

constexpr double TimeTick = 0.5;

Task<> AppTestTimer::Tick()
{
    co_await Wait::NextFrame();
    while (true) {
        const DateTime now = AppTimeUtils::TimestampToUtcTime(m_AppTimeService->GetCurrentTimestamp());
        m_Label->SetText(Format("{0:D2}:{1:D2}:{2:D2}", now.Hour(), now.Minute(), now.Second()));
        co_await Wait::Seconds(TimeTick);
    }
}

} // namespace Kestrel::Platform::AppTime
