/*
 * Reads the text of a picture's description and holds it against the picture's settings, and tells
 * from a picture key which kind of view is asked for. The text is parsed first and then checked
 * zone by zone; the first mismatch throws, so a caller gets a description that passed each check
 * here or none.
 */
#include "game/features/collection/papercutapplicationcollection/PaperCutApplicationPictureDescription.h"

#include "game/features/collection/papercutapplicationcollection/PaperCutApplicationCollectionConstants.h"

#include <cctype>

namespace Features::PaperCutApplicationCollection::PaperCutApplicationPictures {

using namespace PaperCutApplicationCollectionConstants;

std::pair<std::string, AppliqueType> SplitKey(const std::string& key)
{
    // The longer ending goes first, because it ends in the shorter one too: tested the other way
    // round, "Pictures/AFullSizePreview" would become a small preview of "Pictures/AFullSize".
    if (key.ends_with(FullSizePreviewAdd))
        return {key.substr(0, key.size() - std::string_view(FullSizePreviewAdd).size()), AppliqueType::FullSizePreview};
    if (key.ends_with(PreviewAdd))
        return {key.substr(0, key.size() - std::string_view(PreviewAdd).size()), AppliqueType::SmallPreview};
    return {key, AppliqueType::Upgradable};
}

namespace {

void Check(bool holds, const std::string& picture, std::string_view what)
{
    if (!holds)
        throw Exception(Format("The picture {0} does not fit its settings: {1}", picture, what));
}

/// A layer lies in its picture's folder, under a plain name: a downloaded description names files to fetch and keep.
bool IsLayerOf(const std::string& layer, const std::string& resourcePath)
{
    // With the slash in the prefix, "Pictures/AB/Sky1" does not pass for a layer of "Pictures/A";
    // a key that is the folder alone has no name and is refused.
    const std::string folder = resourcePath + "/";
    if (resourcePath.empty() || !layer.starts_with(folder) || layer.size() == folder.size())
        return false;
    const std::string_view name = std::string_view(layer).substr(folder.size());
    // Dots and slashes are not plain, which rules out "..", subfolders and file endings. The cast
    // is needed because isalnum is undefined for a negative char.
    const auto plain = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; };
    return std::ranges::all_of(name, plain);
}

} // namespace

PaperCutApplicationDescription Parse(std::string_view text, const PaperCutApplicationItem& item)
{
    auto description = Deserialize<PaperCutApplicationDescription>(text);
    const std::string& name = item.Name;
    Check(description.Zones.size() == item.ZonesPrices.size(), name, "its zones");
    for (const auto& zone : description.Zones) {
        const auto* prices = item.ZonesPrices.TryGet(zone.Name);
        // Throws for an unknown zone, so the pointer may be used from here on.
        Check(prices != nullptr, name, "zone " + zone.Name);
        // Progress 0 has an entry of its own: prices [1, 2] need three steps.
        Check(zone.Steps.size() == prices->size() + 1, name, "the steps of " + zone.Name);
        const auto colourSteps = std::ranges::count(zone.Steps, StepType::ColorSelection);
        Check(std::ssize(zone.ColorGroups) == colourSteps, name, "the colour groups of " + zone.Name);
        for (const auto& group : zone.ColorGroups) {
            // Two colours are the uncoloured look and at least one to choose; the size is tested
            // before Colors[0] is read.
            Check(!group.Key.empty() && group.Colors.size() >= 2 && group.Colors[0].Key == UncolouredKey, name,
                "colour group " + group.Key);
        }
        for (const auto& rule : zone.DependencyRules) {
            Check(!rule.DependentZones.empty(), name, "a rule of " + zone.Name);
            for (const auto& other : rule.DependentZones)
                Check(other != zone.Name && item.ZonesPrices.contains(other), name, "rule target " + other);
            Check(rule.IndexOfStep >= 0 && rule.IndexOfStep <= std::ssize(*prices), name, "a rule of " + zone.Name);
        }
        for (const auto& piece : zone.Pieces) {
            Check(
                !piece.Layer.empty() && piece.Rect.size() == 4 && piece.Step >= 0 && piece.Step <= std::ssize(*prices),
                name, "a piece of " + zone.Name);
            // Exactly one of the two must be given: both or neither is refused.
            Check(piece.Group.has_value() != piece.Color.has_value(), name, "the colour of " + piece.Layer);
            Check(IsLayerOf(piece.Layer, item.ResourcePath), name, "the place of layer " + piece.Layer);
        }
    }
    return description;
}

} // namespace Features::PaperCutApplicationCollection::PaperCutApplicationPictures
