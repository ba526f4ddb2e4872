#pragma once

#include "kestrel/platform/serializableusermodel/IUserModel.h"

namespace Kestrel::Platform::Analytics {
class IAnalyticsManager;
}

namespace Kestrel::Template::Analytics {

struct BalanceChangeAnalyticsAction {
    static constexpr std::string_view EventName = "balance_changed";

    std::string Model;
    std::string Reason;
    std::string Diff;
    Json ExtraParams;

    RECORD(As("model", Model), As("reason", Reason), As("diff", Diff), As("extraParams", ExtraParams))
};

/// Sends "balance_changed". The analytics start-up makes the one that `TrackChanges` uses.
class BalanceChangeTracker : public Owner {
public:
    explicit BalanceChangeTracker(Platform::Analytics::IAnalyticsManager& analytics);
    ~BalanceChangeTracker() override;

    /// Does nothing while there is no tracker.
    static void TrackNextChange(
        Platform::SerializableUserModel::IUserModel& model, std::string reason, Json extraParams);

private:
    Platform::Analytics::IAnalyticsManager& m_Analytics;
};

namespace BalanceChangeExtension {

/// Reports the model's next change under this reason, however late that change comes. `extraParams` is a record or
/// JSON.
///
///     TrackChanges(m_Model, "Level_reward").SetCoins(coins);
template <class Model, class Extra = Json>
Model& TrackChanges(Model& model, std::string reason, const Extra& extraParams = {})
{
    BalanceChangeTracker::TrackNextChange(model, std::move(reason), ToJson(extraParams));
    return model;
}

} // namespace BalanceChangeExtension
} // namespace Kestrel::Template::Analytics
