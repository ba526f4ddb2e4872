/*
 * Runs the picture collection: picks the current picture from the remote configuration, sells its
 * steps zone by zone for stars, and pays its rewards once it is finished. Steps, colours and the
 * current picture's name live in the user model, while charging stars and moving a picture into
 * the history go through the user service. Callers receive snapshots, which combine configured
 * prices with saved steps. Completing a picture does not itself choose the next one; that is the
 * work of UpdateActualPaperCutApplication.
 */
#include "game/features/collection/papercutapplicationcollection/PaperCutApplicationCollectionService.h"

#include "engine/device/Preferences.h"
#include "game/features/collection/papercutapplicationcollection/PaperCutApplicationCollectionConstants.h"

namespace Features::PaperCutApplicationCollection {

using namespace PaperCutApplicationCollectionConstants;

// The snapshot.

int PaperCutApplicationStateInfo::TotalCurrentProgress() const
{
    int total = 0;
    for (const auto& [zone, progress] : ProgressCurrent)
        total += progress;
    return total;
}

// Counts steps, not stars: a zone with the prices 2 and 5 adds 2 to the total.
int PaperCutApplicationStateInfo::TotalTargetProgress() const
{
    int total = 0;
    for (const auto& [zone, target] : ProgressTarget)
        total += target;
    return total;
}

// A zone is complete when its bought steps equal its target and no colour group holds an empty
// key. With 2 of 2 steps bought and one group still mapped to "", the answer is false. A zone
// without a colour entry is judged by its steps alone.
bool PaperCutApplicationStateInfo::PieceCompleted(const std::string& name) const
{
    if (ProgressCurrent.GetOr(name) != ProgressTarget.GetOr(name))
        return false;
    const ZoneColors* colors = SelectedColors().TryGet(name);
    return !colors || std::ranges::none_of(*colors, [](const auto& entry) { return entry.second.empty(); });
}

bool PaperCutApplicationStateInfo::AppliqueCompleted() const
{
    // An empty snapshot has no pieces and so counts as completed; IsEmpty tells it apart from a
    // finished picture.
    return std::ranges::all_of(PiecesNames, [this](const std::string& name) { return PieceCompleted(name); });
}

// The service.

const PaperCutApplicationCollectionRemoteConfig& PaperCutApplicationCollectionService::Settings() const
{
    // One is added so that the stored number is not 0 even on frame 0. Within a frame the
    // configuration is read once, and later calls reuse it.
    const auto frame = static_cast<std::uint64_t>(Time::FrameCount()) + 1;
    if (!m_Cache || m_CacheFrame != frame) {
        m_Cache = m_Config.GetDataOrDefault<PaperCutApplicationCollectionRemoteConfig>(RemoteConfigKey);
        m_CacheFrame = frame;
    }
    return *m_Cache;
}

// The pointer leads into the settings cached for this frame, so use it at once and do not store
// it.
const PaperCutApplicationItem* PaperCutApplicationCollectionService::FindItem(const std::string& name) const
{
    for (const auto& item : Settings().PaperCutApplications) {
        if (item.Name == name)
            return &item;
    }
    return nullptr;
}

// Null when no picture is chosen, and also when the saved name is no longer in the configuration.
const PaperCutApplicationItem* PaperCutApplicationCollectionService::CurrentItem() const
{
    const auto& name = m_Model.CurrentApplicationName();
    return name && !name->empty() ? FindItem(*name) : nullptr;
}

// True for a configuration without pictures as well.
bool PaperCutApplicationCollectionService::AllApplicationsPassed() const
{
    return std::ranges::all_of(
        Settings().PaperCutApplications, [this](const auto& item) { return IsAppliquePassed(item.Name); });
}

void PaperCutApplicationCollectionService::Init()
{
    m_Reinitialization.AddParticipant(*this);
    CheckSavedState();
}

void PaperCutApplicationCollectionService::CheckSavedState()
{
    const std::string current = m_Model.CurrentApplicationName().value_or("");
    bool migrated = false;
    for (auto& [name, entry] : m_Model.PassedApplicationsHistory) {
        // The entry that shares its name with the current picture is left without colours here.
        if (!entry.ZonesColorSelections && name != current) {
            entry.ZonesColorSelections = ColorsMap();
            migrated = true;
        }
    }
    // Noted before the update below, which may set a name where the save had none.
    const bool hadNoCurrent = current.empty();
    UpdateActualPaperCutApplication();
    if (!migrated || AllApplicationsPassed())
        return;

    bool changed = false;
    const std::string chosen = m_Model.CurrentApplicationName().value_or("");
    for (const auto& item : Settings().PaperCutApplications) {
        auto* entry = m_Model.PassedApplicationsHistory.TryGet(item.Name);
        if (!entry || item.Name == chosen)
            continue;
        ColorsMap colors;
        // A zone with no colour groups has nothing waiting, so the colour check accepts it.
        for (const auto& [zone, prices] : item.ZonesPrices)
            colors[zone] = {};
        entry->ZonesColorSelections = std::move(colors);
        changed = true;
    }
    if (changed)
        m_Model.Save();

    m_ShouldCompleteCurrentApplication = !hadNoCurrent;
    if (hadNoCurrent)
        m_User.SaveCurrentCollectionToHistory();
}

// Takes the first configured picture that is not passed, so the order of the configuration is the
// order of play: with A, B and C configured and A passed, B is chosen. Moving to another picture
// starts its steps and colours afresh, while the same picture keeps what it has.
void PaperCutApplicationCollectionService::UpdateActualPaperCutApplication()
{
    const PaperCutApplicationItem* next = nullptr;
    for (const auto& item : Settings().PaperCutApplications) {
        if (!IsAppliquePassed(item.Name)) {
            next = &item;
            break;
        }
    }
    // Without a value when every picture is passed; the saved name is then cleared, and the old
    // steps and colours stay as they are.
    const std::optional<std::string> name = next ? std::optional(next->Name) : std::nullopt;
    const bool changed = m_Model.CurrentApplicationName() != name;
    if (next) {
        const auto& progress = m_Model.CurrentApplicationZonesProgress();
        // Missing or empty progress is rebuilt even for an unchanged picture, so a save that holds
        // just the name still gets a step count for each zone.
        if (!progress || progress->empty() || changed) {
            ZonesProgress fresh;
            for (const auto& [zone, prices] : next->ZonesPrices)
                fresh[zone] = 0;
            m_Model.SetCurrentApplicationZonesProgress(std::move(fresh));
        }
        if (m_Model.CurrentApplicationZonesColors.empty() || changed) {
            ColorsMap colors;
            for (const auto& [zone, prices] : next->ZonesPrices)
                colors[zone] = {};
            m_Model.CurrentApplicationZonesColors = std::move(colors);
        }
    }
    if (changed) {
        // The name must be stored before the snapshot is built, because the snapshot finds its
        // picture by that name and would otherwise describe the previous one.
        m_Model.SetCurrentApplicationName(name);
        const auto snapshot = GetCurrentPaperApplicationStateInfo();
        OnNewApplicationStarted.SafeInvoke(snapshot);
        OnApplicationStateUpdate.SafeInvoke(snapshot);
    } else {
        OnApplicationStateUpdate.SafeInvoke(GetCurrentPaperApplicationStateInfo());
    }
}

// Joins the configured prices with the saved steps. A zone's target is its number of prices, so
// the prices 1, 2 and 4 give a target of 3, and without saved progress each zone stands at 0. When
// there is no current picture the result is empty.
PaperCutApplicationStateInfo PaperCutApplicationCollectionService::GetCurrentPaperApplicationStateInfo() const
{
    PaperCutApplicationStateInfo info;
    const PaperCutApplicationItem* item = CurrentItem();
    if (!item)
        return info;
    info.Name = item->Name;
    info.Label = item->Label;
    info.ResourcePath = item->ResourcePath;
    info.UpgradePrice = item->ZonesPrices;
    for (const Reward& reward : item->Rewards)
        info.Rewards.Add(reward);
    const auto& progress = m_Model.CurrentApplicationZonesProgress();
    for (const auto& [zone, prices] : item->ZonesPrices) {
        info.PiecesNames.push_back(zone);
        info.ProgressCurrent[zone] = progress ? progress->GetOr(zone) : 0;
        info.ProgressTarget[zone] = static_cast<int>(prices.size());
    }
    // Shared, not copied: later colour changes show in snapshots already handed out, and the model
    // has to outlive them.
    info.ShareColors(m_Model.CurrentApplicationZonesColors);
    return info;
}

// Sets the name, resource path, full progress and the picture's own colours; label, prices,
// targets, rewards and piece names stay empty. A picture missing from either the history or the
// configuration gives an empty snapshot.
PaperCutApplicationStateInfo PaperCutApplicationCollectionService::GetPassedPaperApplicationStateInfo(
    const std::string& applicationName) const
{
    PaperCutApplicationStateInfo info;
    const auto* entry = m_Model.PassedApplicationsHistory.TryGet(applicationName);
    const PaperCutApplicationItem* item = FindItem(applicationName);
    if (!entry || !item)
        return info;
    info.Name = applicationName;
    info.ResourcePath = item->ResourcePath;
    for (const auto& [zone, prices] : item->ZonesPrices)
        info.ProgressCurrent[zone] = static_cast<int>(prices.size());
    info.KeepColors(entry->ZonesColorSelections.value_or(ColorsMap()));
    return info;
}

// Price of the zone's next step: with the prices 2, 3 and 5 and one step bought, index 1 gives 3.
// A step count past the list falls back to the last price, 5, and an unknown zone or one without
// prices gives 1.
int PaperCutApplicationCollectionService::GetUpgradeApplicationPrice(const std::string& pieceName) const
{
    const PaperCutApplicationItem* item = CurrentItem();
    const std::vector<int>* prices = item ? item->ZonesPrices.TryGet(pieceName) : nullptr;
    if (!prices || prices->empty())
        return 1;
    const auto& progress = m_Model.CurrentApplicationZonesProgress();
    const int* step = progress ? progress->TryGet(pieceName) : nullptr;
    if (step && *step >= 0 && *step < std::ssize(*prices))
        return (*prices)[static_cast<std::size_t>(*step)];
    return prices->back();
}

// Each refusal, whether for an unknown zone, a full one or too few stars, ends in OnUpgradeFailed
// and false.
bool PaperCutApplicationCollectionService::TryUpgradeApplication(const std::string& pieceName)
{
    const PaperCutApplicationItem* item = CurrentItem();
    const std::vector<int>* prices = item && !pieceName.empty() ? item->ZonesPrices.TryGet(pieceName) : nullptr;
    if (prices) {
        const int price = GetUpgradeApplicationPrice(pieceName);
        // A copy, written back only after the charge succeeds, so a failed payment leaves the
        // saved steps untouched.
        auto progress = m_Model.CurrentApplicationZonesProgress().value_or(ZonesProgress());
        const int step = progress.GetOr(pieceName);
        if (step >= std::ssize(*prices)) {
            LoggerCreator::ForChannel(FeatureName)
                .Warning("Zone {0} of application {1} is already fully upgraded", pieceName, item->Name);
        } else if (m_User.ApplicationPointsAmount() >= price) {
            // Set inside the callback and read after it, which relies on SaveTogether running the
            // callback before it returns.
            bool charged = false;
            // The stars and the step they bought reach the disk together.
            Preferences::SaveTogether([&] {
                charged = m_User.TryChargeApplicationPoints(ApplicationCollectionUsedReason, price);
                if (charged) {
                    progress[pieceName] = step + 1;
                    m_Model.SetCurrentApplicationZonesProgress(std::move(progress));
                }
            });
            if (charged) {
                // Raised after the step is stored, so listeners receive a snapshot that already
                // includes it.
                OnUpgradeApplication.SafeInvoke(pieceName, GetCurrentPaperApplicationStateInfo());
                return true;
            }
        }
    }
    OnUpgradeFailed.SafeInvoke();
    return false;
}

void PaperCutApplicationCollectionService::CollectRewards(const PaperCutApplicationItem& item)
{
    RewardsList rewards;
    for (const Reward& reward : item.Rewards)
        rewards.Add(reward);
    // Uses the same reason that the analytics preprocessor looks for in balance changes.
    m_Rewards.Collect(RewardReason, rewards);
}

bool PaperCutApplicationCollectionService::TryCompleteCurrentApplication()
{
    // Asked again before the next picture is chosen, the picture in the history is not paid twice.
    const PaperCutApplicationItem* item = CurrentItem();
    if (!item || IsAppliquePassed(item->Name))
        return false;
    // Taken before the picture moves into the history, so listeners are told of the finished
    // picture and not of what follows it.
    const auto snapshot = GetCurrentPaperApplicationStateInfo();
    // A single group with an empty key, in any zone, is enough to hold the completion back.
    const bool colored = std::ranges::all_of(m_Model.CurrentApplicationZonesColors, [](const auto& zone) {
        return std::ranges::none_of(zone.second, [](const auto& group) { return group.second.empty(); });
    });
    // Totals are compared over the whole picture: 5 of 6 steps returns false with nothing paid.
    if (snapshot.TotalCurrentProgress() < snapshot.TotalTargetProgress() || !colored)
        return false;
    // Rewards and history entry belong in one save; rewards kept without the entry could be
    // collected again after a restart.
    Preferences::SaveTogether([&] {
        CollectRewards(*item);
        m_User.SaveCurrentCollectionToHistory();
    });
    OnApplicationCompleted.SafeInvoke(snapshot);
    return true;
}

// Acts only while the start-up flag is set, and skips the checks of steps and colours that
// TryCompleteCurrentApplication makes.
void PaperCutApplicationCollectionService::ForceCompleteCurrentApplication(bool collectReward)
{
    if (!m_ShouldCompleteCurrentApplication)
        return;
    const PaperCutApplicationItem* item = CurrentItem();
    Preferences::SaveTogether([&] {
        // Without a current picture there is nothing to pay, but the call that saves to the
        // history still follows.
        if (collectReward && item)
            CollectRewards(*item);
        m_User.SaveCurrentCollectionToHistory();
    });
}

} // namespace Features::PaperCutApplicationCollection
