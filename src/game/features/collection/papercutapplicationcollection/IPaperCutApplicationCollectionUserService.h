#pragma once

#include "game/features/collection/papercutapplicationcollection/PaperCutApplicationCollectionModels.h"

namespace Features::PaperCutApplicationCollection {

/// The stars that pictures of the collection are paid with, and the collection's saved state.
class IPaperCutApplicationCollectionUserService {
public:
    virtual ~IPaperCutApplicationCollectionUserService() = default;

    Event<std::int64_t> ApplicationPointsAmountChanged;

    /// From the collection's level on.
    virtual bool Available() const = 0;
    virtual int MinLevel() const = 0;
    virtual std::pair<int, int> FeatureUnlockProgress() const = 0;
    virtual std::int64_t ApplicationPointsAmount() const = 0;

    virtual void Init() = 0;
    virtual void AddApplicationPoints(const std::string& reason, std::int64_t count, const Json& extraParams = {}) = 0;
    /// Changes the live colours without saving them.
    virtual void SaveColor(const std::string& pieceName, const std::string& group, const std::string& color) = 0;
    virtual void SaveUser() = 0;
    virtual const ColorsMap& GetCurrentColors() const = 0;
    virtual OrderedMap<std::string, PaperCutApplicationProgressItem> GetHistory() const = 0;
    virtual void SaveCurrentCollectionToHistory() = 0;
    virtual bool TryChargeApplicationPoints(const std::string& reason, std::int64_t count) = 0;
};

class IPaperCutApplicationCollectionUserServiceDebugger {
public:
    virtual ~IPaperCutApplicationCollectionUserServiceDebugger() = default;

    /// Empties the history and the current picture; the stars stay.
    virtual void ResetProgress() = 0;
};

} // namespace Features::PaperCutApplicationCollection
