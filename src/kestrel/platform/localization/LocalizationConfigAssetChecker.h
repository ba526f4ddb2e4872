/*
 * Declares the checker, whose one public call runs the private checks in turn and reports through
 * the logger alone.
 */
#pragma once

#include "kestrel/platform/localization/LocalizationAssets.h"

namespace Kestrel::Platform::Localization {

/// Logs every fault of an asset as an error. It repairs nothing.
class LocalizationConfigAssetChecker {
public:
    explicit LocalizationConfigAssetChecker(Logger logger) : m_Logger(std::move(logger)) {}

    void ValidateLocalizationConfigAsset(
        const LocalizationConfigAsset& asset, const std::optional<AvailableLanguageConfigAsset>& languages) const;

private:
    // Needs Localizations to be set, as it is read without a test.
    void CheckDuplicateIds(const LocalizationConfigAsset& asset) const;
    void CheckObject(const LocalizationObject& object, const AvailableLanguageConfigAsset& languages,
        const std::string& suffix) const;
    // The member pointer picks the field to test, so one method serves both texts and pictures;
    // contentName is only its name in the message.
    void CheckAllOrNone(const LocalizationObject& object, std::string LocalizationRecord::* content,
        std::string_view contentName, const std::string& suffix) const;

    Logger m_Logger;
};

} // namespace Kestrel::Platform::Localization
