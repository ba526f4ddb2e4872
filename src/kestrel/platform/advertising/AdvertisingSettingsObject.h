#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Platform::Advertising {

/// The base of the records that a settings asset lists as its additions, each with its class name as "$type".
struct AdvertisingSettingsBaseAddition {};

struct AdvertisingSettingsObject {
    static constexpr auto SettingsPath = "Configs/Advertising/AdvertisingSettingsObject";

    std::string SdkKey;
    bool AdReviewEnabled = false;
    std::vector<Json> Additions;

    RECORD(As("m_SdkKey", SdkKey), As("m_AdReviewEnabled", AdReviewEnabled), As("m_Additions", Additions))

    /// The built-in asset; the setting ADS_SDK_KEY overrides its key. Throws when there is none.
    static const AdvertisingSettingsObject& Instance();

    template <std::derived_from<AdvertisingSettingsBaseAddition> T>
    std::vector<T> GetSettingsAdditions() const
    {
        std::vector<T> found;
        for (const Json& addition : Additions) {
            if (const Json* type = addition.Find("$type"); type && type->AsString() == TypeName<T>())
                found.push_back(Engine::FromJson<T>(addition));
        }
        return found;
    }
};

} // namespace Kestrel::Platform::Advertising
