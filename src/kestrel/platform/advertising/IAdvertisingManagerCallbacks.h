#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Platform::Advertising {

enum class AdvertisingType { Interstitial, Banner, RewardedVideo };

struct AdvertisingCallbackErrorModel {
    int Code = 0;
    std::string Message;
};

/// What happens to ad units. Every event starts with the unit's id and type.
class IAdvertisingManagerCallbacks {
public:
    virtual ~IAdvertisingManagerCallbacks() = default;

    Event<std::string, AdvertisingType> AdUnitLoaded;
    /// After the allowed repeats.
    Event<std::string, AdvertisingType, AdvertisingCallbackErrorModel> AdUnitLoadFail;
    Event<std::string, AdvertisingType> AdUnitHidden;
};

class EmptyAdvertisingManagerCallbacks final : public IAdvertisingManagerCallbacks {};

} // namespace Kestrel::Platform::Advertising
