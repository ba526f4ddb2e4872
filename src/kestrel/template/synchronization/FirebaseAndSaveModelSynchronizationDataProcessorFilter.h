#pragma once

#include "kestrel/platform/serializableusermodel/IUserModel.h"

#include <map>
#include <set>

namespace Kestrel::Template::Synchronization {

/// A store entry on its way to or from the cloud; `Data` is JSON text, or none.
struct FirebaseAndSaveModelSynchronizationDataForFiltering {
    std::string Key;
    std::optional<std::string> Data;
};

struct FirebaseAndSaveModelSynchronizationDataProcessorFiltersRemoteConfig {
    struct Pair {
        std::string Key; ///< A saved model's class name.
        std::string Value; ///< A path of members, as the code names them, joined by "/".
        RECORD(Key, Value)
    };
    std::vector<Pair> Filters;

    RECORD(Filters)
};

/// Fields inside a synchronised value that stay on the device: they are taken out before a save, and a load
/// keeps their local values.
class IFirebaseAndSaveModelSynchronizationDataProcessorFilter {
public:
    static constexpr char PathSeparator = '/';

    virtual ~IFirebaseAndSaveModelSynchronizationDataProcessorFilter() = default;

    virtual bool CanFilter(const std::string& dataKey) const = 0;
    /// Removes the key's filtered fields.
    virtual FirebaseAndSaveModelSynchronizationDataForFiltering& Filter(
        FirebaseAndSaveModelSynchronizationDataForFiltering& data) = 0;
    /// Keeps only the key's filtered fields; none for a key it can't filter or a value it can't read.
    virtual FirebaseAndSaveModelSynchronizationDataForFiltering& GetFiltered(
        FirebaseAndSaveModelSynchronizationDataForFiltering& data) = 0;
    /// A path in stored names.
    virtual void AddFilteredField(const std::string& dataKey, const std::string& fieldPath) = 0;
    virtual void AddFilteredSaveModelField(
        const Platform::SerializableUserModel::IUserModel& model, const std::string& fieldPath, bool findJsonName) = 0;
    virtual void RemoveFilteredField(const std::string& dataKey, const std::string& fieldPath) = 0;
    virtual void RemoveFilteredSaveModelField(
        const Platform::SerializableUserModel::IUserModel& model, const std::string& fieldPath, bool findJsonName) = 0;
    virtual void ClearFilteredFields(const std::string& dataKey) = 0;
    virtual void ClearAllFilteredFields() = 0;
};

class FirebaseAndSaveModelSynchronizationDataProcessorFilter final
    : public IFirebaseAndSaveModelSynchronizationDataProcessorFilter {
public:
    explicit FirebaseAndSaveModelSynchronizationDataProcessorFilter(Logger logger) : m_Logger(std::move(logger)) {}

    bool CanFilter(const std::string& dataKey) const override { return m_FilteredFields.contains(dataKey); }
    FirebaseAndSaveModelSynchronizationDataForFiltering& Filter(
        FirebaseAndSaveModelSynchronizationDataForFiltering& data) override;
    FirebaseAndSaveModelSynchronizationDataForFiltering& GetFiltered(
        FirebaseAndSaveModelSynchronizationDataForFiltering& data) override;
    void AddFilteredField(const std::string& dataKey, const std::string& fieldPath) override;
    void AddFilteredSaveModelField(const Platform::SerializableUserModel::IUserModel& model,
        const std::string& fieldPath, bool findJsonName) override;
    void RemoveFilteredField(const std::string& dataKey, const std::string& fieldPath) override;
    void RemoveFilteredSaveModelField(const Platform::SerializableUserModel::IUserModel& model,
        const std::string& fieldPath, bool findJsonName) override;
    void ClearFilteredFields(const std::string& dataKey) override { m_FilteredFields.erase(dataKey); }
    void ClearAllFilteredFields() override { m_FilteredFields.clear(); }

private:
    std::optional<Json> Read(const FirebaseAndSaveModelSynchronizationDataForFiltering& data) const;
    std::string Translate(const Platform::SerializableUserModel::IUserModel& model, const std::string& fieldPath);

    Logger m_Logger;
    std::map<std::string, std::set<std::string>> m_FilteredFields;
    std::map<std::string, std::map<std::string, std::string>> m_CachedJsonNames;
};

} // namespace Kestrel::Template::Synchronization
