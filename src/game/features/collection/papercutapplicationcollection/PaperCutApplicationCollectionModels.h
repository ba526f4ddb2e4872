#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"
#include "kestrel/template/rewardsservice/Reward.h"

namespace Features::PaperCutApplicationCollection {

/// Colour key by colour group, of one zone; an empty key marks a group that still waits for its colour.
using ZoneColors = OrderedMap<std::string, std::string>;
/// The colours of a picture, by zone.
using ColorsMap = OrderedMap<std::string, ZoneColors>;
/// Steps bought, by zone.
using ZonesProgress = OrderedMap<std::string, int>;

struct PaperCutApplicationItem {
    std::string Name;
    std::string Label;
    std::string ResourcePath;
    /// The price of each step, by zone; the order of the zones is the picture's.
    OrderedMap<std::string, std::vector<int>> ZonesPrices;
    std::vector<Reward> Rewards;

    RECORD(Name, Label, ResourcePath, ZonesPrices, Rewards)
};

struct PaperCutApplicationCollectionRemoteConfig {
    int MinLevel = 0;
    int InitialApplicationPoints = 0;
    std::vector<PaperCutApplicationItem> PaperCutApplications;

    RECORD(MinLevel, InitialApplicationPoints, PaperCutApplications)
};

struct PaperCutApplicationProgressItem {
    bool Completed = false;
    /// Absent in saves written before pictures had colours.
    std::optional<ColorsMap> ZonesColorSelections;

    RECORD(Completed, ZonesColorSelections)
};

class PaperCutApplicationCollectionUserModel : public BaseSaveModel<PaperCutApplicationCollectionUserModel> {
public:
    OrderedMap<std::string, PaperCutApplicationProgressItem> PassedApplicationsHistory;
    ColorsMap CurrentApplicationZonesColors;
    SAVED_PROPERTY(std::optional<ZonesProgress>, CurrentApplicationZonesProgress)
    /// -1 until the first stars are granted.
    SAVED_PROPERTY(std::int64_t, ApplicationPoints, -1)
    SAVED_PROPERTY(std::optional<std::string>, CurrentApplicationName)

    RECORD(PassedApplicationsHistory, CurrentApplicationZonesColors,
        As("CurrentApplicationZonesProgress", m_CurrentApplicationZonesProgress),
        As("ApplicationPoints", m_ApplicationPoints), As("CurrentApplicationName", m_CurrentApplicationName))
};

/// One colour that a colour group may take.
struct PaperCutApplicationColorModel {
    std::string GroupKey;
    std::string ColorKey;
    /// What the colour button shows: a colour ("#rrggbb") or a picture's key.
    std::string ColorSprite;
};

/// A picture as the views see it: the current one, or one of the history.
struct PaperCutApplicationStateInfo {
    std::string Name;
    std::string Label;
    std::string ResourcePath;
    OrderedMap<std::string, int> ProgressCurrent;
    OrderedMap<std::string, int> ProgressTarget;
    OrderedMap<std::string, std::vector<int>> UpgradePrice;
    RewardsList Rewards;
    std::vector<std::string> PiecesNames;

    /// The live colours of the current picture, which the collection's model keeps, or a passed picture's own.
    const ColorsMap& SelectedColors() const { return m_LiveColors ? *m_LiveColors : m_OwnColors; }
    void ShareColors(const ColorsMap& live) { m_LiveColors = &live; }
    void KeepColors(ColorsMap colors)
    {
        m_OwnColors = std::move(colors);
        m_LiveColors = nullptr;
    }

    int TotalCurrentProgress() const;
    int TotalTargetProgress() const;
    bool PieceCompleted(const std::string& name) const;
    bool AppliqueCompleted() const;
    bool IsEmpty() const { return Name.empty(); }

private:
    ColorsMap m_OwnColors;
    const ColorsMap* m_LiveColors = nullptr;
};

} // namespace Features::PaperCutApplicationCollection
