#pragma once

#include "engine/core/Core.h"

namespace Hosted::RealtimeDatabase {

/// The value at a path: whether there is one, and what it is.
struct DataSnapshot {
    bool Exists = false;
    Json Value;

    /// The child's value as text; none when there is no such child.
    std::optional<std::string> ChildText(std::string_view key) const;
};

/// A hosted database of JSON trees, read by path ("AdjustAttribution/<user id>"). A failed read throws.
class IRealtimeDatabase {
public:
    virtual ~IRealtimeDatabase() = default;

    virtual Task<DataSnapshot> GetValue(std::string path) = 0;
};

enum class RealtimeDatabaseFault { None, Error, Stall };

/// What the database holds and how it behaves: "realtime-database.json" in the hosted folder, read anew at every
/// request: {"Values": {"AdjustAttribution": {"<user id>": {"n": "…", "c": "…"}}}, "Fault": "None"}.
struct RealtimeDatabaseSettings {
    Json Values = Json::Object();
    RealtimeDatabaseFault Fault = RealtimeDatabaseFault::None;

    RECORD(Values, ByName("Fault", Fault))

    static RealtimeDatabaseSettings Read();
    void Write() const;
};

/// Answers on a later frame, from the hosted folder; it talks to no server.
class LocalRealtimeDatabase final : public IRealtimeDatabase, public Owner {
public:
    Task<DataSnapshot> GetValue(std::string path) override;
};

} // namespace Hosted::RealtimeDatabase
