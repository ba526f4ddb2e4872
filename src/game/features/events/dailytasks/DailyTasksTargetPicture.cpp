/*
 * Raises the weight of one wanted picture when a level draws its pictures, so that the draw takes
 * it: Want stores the picture and joins the draw, ProcessWeights acts on it, and Drop clears it.
 */
#include "game/features/events/dailytasks/DailyTasksTargetPicture.h"

#include "game/features/board/mahjonggame/MahjongConstants.h"

#include <algorithm>

namespace Features::DailyTasks {

void DailyTasksTargetPicture::Want(int picture)
{
    // Once: the provider keeps each processor only once.
    m_Provider.AddWeightProcessor(*this);
    m_Picture = picture;
}

void DailyTasksTargetPicture::Drop(int picture)
{
    // A task that ends late must not cancel what another has asked for since: Drop(3) leaves a
    // wanted 5 in place.
    if (m_Picture == picture)
        m_Picture = -1;
}

bool DailyTasksTargetPicture::IsPicture(int picture) const
{
    const auto pictures = m_Provider.GetGraphicsIdsByType(MahjongGame::MahjongDominoDefaultConstants::BaseTilesName);
    return std::ranges::find(pictures, picture) != pictures.end();
}

void DailyTasksTargetPicture::ProcessWeights(
    std::span<MahjongGame::MahjongGameWeightedSelectionDomino* const> candidates,
    const MahjongGame::MahjongGraphicsFactoryIconsSelectionRemoteConfig&)
{
    // Nothing here takes the processor out of the provider again, so with no picture wanted it
    // must leave the weights as they are.
    if (m_Picture < 0)
        return;
    for (auto* candidate : candidates) {
        if (candidate->Id != m_Picture)
            continue;
        candidate->Weight = TargetWeight;
        candidate->IsProcessed = true;
    }
}

} // namespace Features::DailyTasks
