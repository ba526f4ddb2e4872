#pragma once

#include "game/features/collection/papercutapplicationcollection/PaperCutApplicationCollectionModels.h"

namespace Features::PaperCutApplicationCollection {

/// What one purchase of a zone does.
enum class StepType { Application = 0, ColorSelection = 1 };

struct PaperCutApplicationColorDescription {
    std::string Key;
    std::string Color;

    RECORD(Key, Color)
};

struct PaperCutApplicationColorGroupDescription {
    std::string Key;
    /// The uncoloured look first, under the key "0".
    std::vector<PaperCutApplicationColorDescription> Colors;

    RECORD(Key, Colors)
};

struct PaperCutApplicationDependencyRuleDescription {
    int IndexOfStep = 0;
    std::vector<std::string> DependentZones;
    int DependentZoneIndexOfStep = 0;
    bool PaintWithDependentZone = false;
    bool ShowBuyButtonAfterAchieve = true;
    bool AutoShowOnAchieve = false;

    RECORD(IndexOfStep, DependentZones, DependentZoneIndexOfStep, PaintWithDependentZone, ShowBuyButtonAfterAchieve,
        AutoShowOnAchieve)
};

/// One paper layer: a picture key, shown from a step of its zone on, in its colour or its colour group's.
struct PaperCutApplicationPieceDescription {
    std::string Layer;
    int Step = 0;
    /// x, y, width and height on the picture's square of 1000 units.
    std::vector<double> Rect;
    std::optional<std::string> Group;
    std::optional<std::string> Color;
    /// Shown when the zone's rule shows it by itself, before any purchase.
    bool ShowOnRule = false;

    RECORD(Layer, Step, Rect, Group, Color, ShowOnRule)
};

struct PaperCutApplicationZoneDescription {
    std::string Name;
    /// One entry for every progress from 0 to the zone's target: what the purchase that reached it does.
    std::vector<StepType> Steps;
    std::vector<double> BuyPosition;
    std::vector<PaperCutApplicationColorGroupDescription> ColorGroups;
    std::vector<PaperCutApplicationDependencyRuleDescription> DependencyRules;
    std::vector<PaperCutApplicationPieceDescription> Pieces;

    RECORD(Name, Steps, BuyPosition, ColorGroups, DependencyRules, Pieces)
};

/// A picture of the collection, as its one template draws it.
struct PaperCutApplicationDescription {
    std::string Name;
    std::string Sky;
    std::string StartSound;
    std::string FinishSound;
    bool SkipAnimations = false;
    std::vector<PaperCutApplicationZoneDescription> Zones;

    RECORD(Name, Sky, StartSound, FinishSound, SkipAnimations, Zones)
};

enum class AppliqueType { Upgradable = 0, SmallPreview = 1, FullSizePreview = 2 };

namespace PaperCutApplicationPictures {

/// The picture's key and its kind, from a key that may end in "Preview" or "FullSizePreview".
std::pair<std::string, AppliqueType> SplitKey(const std::string& key);

/// Reads a description and checks it against the picture's settings: the same zones, a step for every price, one
/// colour group for every colour step, each with its uncoloured look and its colours, and rules that name zones of
/// the picture. Throws JsonException for text that does not parse and Exception for one that does not fit.
PaperCutApplicationDescription Parse(std::string_view text, const PaperCutApplicationItem& item);

} // namespace PaperCutApplicationPictures

} // namespace Features::PaperCutApplicationCollection
