/*
 * Draws tile faces for a level so that colours alternate and the result depends on the seed alone
 * for given input. The constructor sorts the faces into colour groups and shuffles each;
 * ReduceWeights can then make last level's faces rarer, and Take goes round the groups, removing
 * what it draws. Everything random comes from m_Random, so the number and order of its calls are
 * part of the result.
 */
#include "game/features/board/mahjonggame/graphics/FaceDraw.h"

#include "game/features/board/mahjonggame/MahjongConstants.h"
#include "game/utils/CollectionsUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Features::MahjongGame {

namespace {

// Single precision on purpose: its rounding is part of what a seed means.
int LevelSeed(std::span<Random> randoms)
{
    // Each share is rounded down before it is added: values 7 and 5 from two generators give 3 + 2
    // = 5, not 12 / 2 = 6. The unsigned sum wraps around, where a signed one would be undefined.
    std::uint32_t sum = 0;
    for (Random& random : randoms) {
        const float share = static_cast<float>(random.Next()) / static_cast<float>(randoms.size());
        sum += static_cast<std::uint32_t>(std::floor(share));
    }
    return static_cast<int>(sum);
}

// Casting a double outside int's range is undefined, so the value is clamped first, and NaN, which
// clamp can't order, becomes 0.
int Saturated(double value)
{
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

std::string ColourOf(int id, const MahjongGraphicsFactoryIconsSelectionRemoteConfig& selection)
{
    // The first group that lists the id decides, should several do so.
    for (const auto& [colour, ids] : selection.ColourGroups) {
        if (ids.contains(id))
            return colour;
    }
    return MahjongConstants::DefaultColourGroupKey;
}

} // namespace

FaceDraw::FaceDraw(std::span<Random> randoms, const std::vector<GraphicsFactoryInfoItem>& faces,
    const MahjongGraphicsFactoryIconsSelectionRemoteConfig& selection)
    : m_Random(LevelSeed(randoms))
{
    OrderedMap<std::string, Group> byColour;
    for (const auto& face : faces)
        byColour[ColourOf(face.GraphicsId, selection)].push_back({face.GraphicsId, selection.DefaultWeight, face});

    m_Groups = byColour.Values();
    for (Group& group : m_Groups)
        Game::Utils::CollectionsUtils::Shuffle(group, m_Random);
}

// The pointers lead into m_Groups, so they hold only until a face is taken out.
std::vector<MahjongGameWeightedSelectionDomino*> FaceDraw::Unprocessed()
{
    std::vector<MahjongGameWeightedSelectionDomino*> candidates;
    for (Group& group : m_Groups) {
        for (auto& candidate : group) {
            if (!candidate.IsProcessed)
                candidates.push_back(&candidate);
        }
    }
    return candidates;
}

void FaceDraw::ReduceWeights(const std::vector<GraphicsFactoryInfoItem>& previousLevel, float multiplier)
{
    for (auto* candidate : Unprocessed()) {
        if (std::ranges::find(previousLevel, candidate->Id, &GraphicsFactoryInfoItem::GraphicsId)
            == previousLevel.end())
            continue;
        // Rounded down, so a small weight can reach zero: 5 times 0.5 gives 2, and 1 times 0.5
        // gives 0.
        candidate->Weight = Saturated(std::floor(multiplier * static_cast<float>(candidate->Weight)));
        // The mark keeps a later call from reducing the same face again.
        candidate->IsProcessed = true;
    }
}

std::vector<GraphicsFactoryInfoItem> FaceDraw::Take(std::size_t count)
{
    std::vector<GraphicsFactoryInfoItem> drawn;
    // The first group is random, then they take turns: with three groups and a start of 2, the
    // order is 2, 0, 1, 2.
    auto turn = static_cast<std::size_t>(m_Random.Next(0, static_cast<int>(m_Groups.size())));
    // Returns fewer faces than asked when the groups run dry. With no groups at all the test is
    // true at once, so the modulo below never divides by zero.
    while (drawn.size() < count && !std::ranges::all_of(m_Groups, &Group::empty)) {
        if (Group& group = m_Groups[turn++ % m_Groups.size()]; !group.empty())
            drawn.push_back(TakeFrom(group));
    }
    return drawn;
}

GraphicsFactoryInfoItem FaceDraw::TakeFrom(Group& group)
{
    double total = 0;
    for (const auto& candidate : group)
        total += candidate.Weight;

    // The fallback when the weights add up to nothing or the walk below picks no one. The group
    // must not be empty, which Take has checked.
    GraphicsFactoryInfoItem face = group.back().Graphic;
    if (total > 0) {
        // Starting at 1 slights the first candidate. Every seeded level depends on it.
        std::int64_t ticket = m_Random.Next(1, Saturated(total));
        for (const auto& candidate : group) {
            // With weights 3 and 2, a ticket of 2 picks the first. A ticket of 3 is not below 3,
            // drops to 0 and picks the second.
            if (ticket < candidate.Weight) {
                face = candidate.Graphic;
                break;
            }
            ticket -= candidate.Weight;
        }
    }
    // Removed by id, so a face listed twice in the group can't be drawn from it again.
    std::erase_if(group, [&](const auto& candidate) { return candidate.Id == face.GraphicsId; });
    return face;
}

} // namespace Features::MahjongGame
