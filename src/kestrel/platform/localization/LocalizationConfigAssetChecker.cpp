/*
 * Checks a localization asset against the offered languages and logs what it finds. Duplicate ids
 * are looked for across the whole asset first, then each object is checked alone: its id, its key,
 * its records and how evenly they are filled. A missing language list or a missing object list
 * ends the check at once, as the later steps read both.
 */
#include "kestrel/platform/localization/LocalizationConfigAssetChecker.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

namespace Kestrel::Platform::Localization {
namespace {

// Turns every hex digit into 0 and compares the result with the accepted shapes, so upper and
// lower case both pass. 32 digits may stand bare, but braces or parentheses need the hyphenated
// form. The id is taken by value because it is overwritten.
bool IsGuid(std::string id)
{
    std::ranges::replace_if(id, [](unsigned char character) { return std::isxdigit(character) != 0; }, '0');
    const std::string hyphenated = "00000000-0000-0000-0000-000000000000";
    return id == std::string(32, '0') || id == hyphenated || id == "{" + hyphenated + "}"
        || id == "(" + hyphenated + ")";
}

} // namespace

void LocalizationConfigAssetChecker::ValidateLocalizationConfigAsset(
    const LocalizationConfigAsset& asset, const std::optional<AvailableLanguageConfigAsset>& languages) const
{
    if (!languages) {
        m_Logger.Error("availableLanguageConfigAsset is Null!");
        return;
    }
    if (!asset.Localizations) {
        m_Logger.Error("Localizations is Null!\n[LocalizationConfigAsset: {0}]", asset.Name);
        return;
    }

    CheckDuplicateIds(asset);
    for (const auto& object : *asset.Localizations) {
        if (object)
            CheckObject(*object, *languages,
                Format("\n[LocalizationConfigAsset: {0} -> LocalizationObjectId:{1}]!", asset.Name, object->Id));
        else
            m_Logger.Error("The LocalizationObject is Null!\n[LocalizationConfigAsset: {0}]", asset.Name);
    }
}

void LocalizationConfigAssetChecker::CheckDuplicateIds(const LocalizationConfigAsset& asset) const
{
    // Holds, for each id, how many of its objects the second loop has yet to reach.
    std::unordered_map<std::string, int> remaining;
    for (const auto& object : *asset.Localizations) {
        if (object)
            ++remaining[object->Id];
    }

    // One line for each pair of objects.
    for (const auto& object : *asset.Localizations) {
        // Each object is paired with the later ones of the same id. With three alike the count
        // starts at 3, so the first logs 2 lines, the second 1 and the third none, which makes the
        // 3 pairs. A null object logs nothing here.
        for (int later = object ? --remaining[object->Id] : 0; later > 0; --later)
            m_Logger.Error("There are LocalizationObjects with same Ids! Id:{0}\n[LocalizationConfigAsset: {1}]",
                object->Id, asset.Name);
    }
}

void LocalizationConfigAssetChecker::CheckObject(
    const LocalizationObject& object, const AvailableLanguageConfigAsset& languages, const std::string& suffix) const
{
    if (!IsGuid(object.Id))
        m_Logger.Error("Can't parse Id:{0}, please check this! Key is {1}!{2}", object.Id, object.Key, suffix);
    if (object.Key.empty())
        m_Logger.Error("Key is Empty or Null for Id:{0}, please check this!{1}", object.Id, suffix);
    if (object.Records.empty()) {
        m_Logger.Error("There are no Records! {0}", suffix);
        // Without this return, every offered language would be reported as missing as well.
        return;
    }

    for (const auto& record : object.Records) {
        if (!record)
            m_Logger.Error("LocalizationRecord is Null! {0}", suffix);
    }
    // Only offered languages are counted. A record in another language raises no error here, yet
    // it still takes part in the two checks below.
    for (const SystemLanguage language : languages.AvailableLanguages) {
        const auto count = std::ranges::count_if(
            object.Records, [&](const auto& record) { return record && record->Language == language; });
        if (count == 0)
            m_Logger.Error("There is no Record for Language: {0}!{1}", language, suffix);
        else if (count > 1)
            m_Logger.Error("There are more then one Records for Language: {0}!{1}", language, suffix);
    }
    CheckAllOrNone(object, &LocalizationRecord::Text, "Text", suffix);
    CheckAllOrNone(object, &LocalizationRecord::SpriteReference, "Sprite", suffix);
}

void LocalizationConfigAssetChecker::CheckAllOrNone(const LocalizationObject& object,
    std::string LocalizationRecord::* content, std::string_view contentName, const std::string& suffix) const
{
    // Tests the optional before reading through it, so a null record counts as having no content.
    const auto hasContent = [&](const auto& record) { return record && !((*record).*content).empty(); };
    // Content that no record has is taken as not wanted, so an item with texts alone gets no
    // errors about pictures. Once one record has it, each of the others must too: texts "a", ""
    // and "b" give one error.
    if (std::ranges::none_of(object.Records, hasContent))
        return;

    for (const auto& record : object.Records) {
        if (record && !hasContent(record))
            m_Logger.Error("There is no {0} for Record with Language: {1}!{2}", contentName, record->Language, suffix);
    }
}

} // namespace Kestrel::Platform::Localization
