/*
 * Takes listed fields out of JSON values, or keeps them alone. Paths are held per data key: Filter
 * removes them from a value, and GetFiltered leaves only them and the objects on the way, so the
 * caller can later put back what was left out. Paths can be given directly or through a user
 * model, whose code names Translate turns into stored names and caches.
 */
#include "kestrel/template/synchronization/FirebaseAndSaveModelSynchronizationDataProcessorFilter.h"

namespace Kestrel::Template::Synchronization {
namespace {

using Platform::SerializableUserModel::IUserModel;
using Platform::SerializableUserModel::UserModelSaveDataKeyUtils::GetSaveKey;

// Removing "a/b" from {"a":{"b":1,"c":2}} leaves {"a":{"c":2}}. If a step on the way is missing or
// no object, nothing changes. The segments must not be empty, as the last one is always read.
void RemovePath(Json& object, const std::vector<std::string>& segments)
{
    Json* current = &object;
    for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
        const Json* next = current->Find(segments[i]);
        if (!next || !next->IsObject())
            return;
        // The index operator would add a missing member, so it is used only after Find has shown
        // that the member exists.
        current = &(*current)[segments[i]];
    }
    current->Remove(segments.back());
}

/// Keeps the members whose path is listed, and the objects on the way to one.
void KeepPaths(Json& object, const std::string& prefix, const std::set<std::string>& paths)
{
    auto& members = object.Members();
    std::erase_if(members, [&](JsonMember& member) {
        const std::string path = prefix.empty() ? member.Name : prefix + "/" + member.Name;
        // A listed path keeps its whole value, whatever lies below it.
        if (paths.contains(path))
            return false;
        if (member.Value.IsObject()) {
            // The added slash keeps "ab/c" from counting as below "a". An object on the way stays
            // even if nothing in it matches: with "a/b" listed, {"a":{"c":2},"d":3} becomes
            // {"a":{}}.
            const auto below =
                std::ranges::any_of(paths, [&](const std::string& kept) { return kept.starts_with(path + "/"); });
            if (below) {
                KeepPaths(member.Value, path, paths);
                return false;
            }
        }
        return true;
    });
}

} // namespace

// Gives the value only if it is an object, since paths need members. Bad JSON and other kinds of
// value end in the same catch, are logged and give none; absent data gives none without a log.
std::optional<Json> FirebaseAndSaveModelSynchronizationDataProcessorFilter::Read(
    const FirebaseAndSaveModelSynchronizationDataForFiltering& data) const
{
    if (!data.Data)
        return std::nullopt;
    try {
        Json value = Json::Parse(*data.Data);
        if (value.IsObject())
            return value;
        throw JsonException("The value is no object");
    } catch (const std::exception& error) {
        m_Logger.Error(error, "Error parsing data for key: " + data.Key + ", Exception: " + error.what());
        return std::nullopt;
    }
}

FirebaseAndSaveModelSynchronizationDataForFiltering& FirebaseAndSaveModelSynchronizationDataProcessorFilter::Filter(
    FirebaseAndSaveModelSynchronizationDataForFiltering& data)
{
    if (!CanFilter(data.Key))
        return data;
    auto value = Read(data);
    // An unreadable value is handed back as it came.
    if (!value)
        return data;
    for (const auto& path : m_FilteredFields.at(data.Key))
        RemovePath(*value, Strings::Split(path, std::string(1, PathSeparator)));
    data.Data = value->Dump();
    return data;
}

FirebaseAndSaveModelSynchronizationDataForFiltering& FirebaseAndSaveModelSynchronizationDataProcessorFilter::
    GetFiltered(FirebaseAndSaveModelSynchronizationDataForFiltering& data)
{
    auto value = CanFilter(data.Key) ? Read(data) : std::nullopt;
    if (!value) {
        // Unlike Filter, clears the data when there is nothing to pick from, so a caller can't
        // take the full value for the filtered part.
        data.Data.reset();
        return data;
    }
    KeepPaths(*value, {}, m_FilteredFields.at(data.Key));
    data.Data = value->Dump();
    return data;
}

void FirebaseAndSaveModelSynchronizationDataProcessorFilter::AddFilteredField(
    const std::string& dataKey, const std::string& fieldPath)
{
    m_FilteredFields[dataKey].insert(fieldPath);
}

void FirebaseAndSaveModelSynchronizationDataProcessorFilter::RemoveFilteredField(
    const std::string& dataKey, const std::string& fieldPath)
{
    const auto found = m_FilteredFields.find(dataKey);
    if (found == m_FilteredFields.end())
        return;
    found->second.erase(fieldPath);
    // Drops the key with its last path, so that no key is left with an empty set.
    if (found->second.empty())
        m_FilteredFields.erase(found);
}

void FirebaseAndSaveModelSynchronizationDataProcessorFilter::AddFilteredSaveModelField(
    const IUserModel& model, const std::string& fieldPath, bool findJsonName)
{
    AddFilteredField(GetSaveKey(model.ModelName()), findJsonName ? Translate(model, fieldPath) : fieldPath);
}

// Builds the key and path as the adding method does, so it must get the same path and flag to find
// the entry again.
void FirebaseAndSaveModelSynchronizationDataProcessorFilter::RemoveFilteredSaveModelField(
    const IUserModel& model, const std::string& fieldPath, bool findJsonName)
{
    RemoveFilteredField(GetSaveKey(model.ModelName()), findJsonName ? Translate(model, fieldPath) : fieldPath);
}

/// A segment names a member as the code does, with or without its "m_".
std::string FirebaseAndSaveModelSynchronizationDataProcessorFilter::Translate(
    const IUserModel& model, const std::string& fieldPath)
{
    auto& cache = m_CachedJsonNames[std::string(model.ModelName())];
    // An empty cached text stands for a path that couldn't be translated: the path is returned as
    // given, and the error isn't logged again.
    if (const auto cached = cache.find(fieldPath); cached != cache.end())
        return cached->second.empty() ? fieldPath : cached->second;

    std::string translation;
    std::vector<RecordMemberInfo> members = model.DescribeMembers();
    std::string typeName(model.ModelName());
    // Walks the path down through the nested members. If "Bag" is stored as "b" and its "m_Gold"
    // as "g", "Bag/Gold" becomes "b/g".
    for (const auto& segment : Strings::Split(fieldPath, std::string(1, PathSeparator))) {
        const auto member = std::ranges::find_if(members, [&](const RecordMemberInfo& candidate) {
            return candidate.CodeName == segment || candidate.CodeName == "m_" + segment;
        });
        if (member == members.end()) {
            m_Logger.Error("Field or property '" + segment + "' not found in type '" + typeName + "'");
            // One unknown segment voids the whole translation, so no half-translated path gets
            // out.
            translation.clear();
            break;
        }
        translation += (translation.empty() ? "" : "/") + member->StoredName;
        // Read before the next assignment, which replaces the list that the iterator points into.
        typeName = member->CodeName;
        // A member without members of its own gives an empty list, so a further segment below it
        // is reported as not found.
        members = member->Members ? member->Members() : std::vector<RecordMemberInfo>{};
    }
    cache[fieldPath] = translation;
    return translation.empty() ? fieldPath : translation;
}

} // namespace Kestrel::Template::Synchronization
