/*
 * Converts between UTC dates and seconds counted from the start of 1970; only the way back to
 * seconds keeps a fraction.
 */
#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Platform::AppTime::AppTimeUtils {

inline DateTime UtcZero()
{
    return DateTime(1970, 1, 1);
}

inline DateTime TimestampToUtcTime(std::int64_t timestampSeconds)
{
    return UtcZero().AddSeconds(static_cast<double>(timestampSeconds));
}

inline double UtcTimeToTimestamp(DateTime dateTime)
{
    return (dateTime - UtcZero()).TotalSeconds();
}

} // namespace Kestrel::Platform::AppTime::AppTimeUtils
