/*
 * Shows the review sheet on a canvas of its own and waits for the player's answer: a star count,
 * or nullopt for "not now".
 */
#include "hosted/store/views/ReviewSheet.h"

#include "engine/scene/Scenes.h"

namespace Hosted::Store {
namespace {

constexpr int AboveTheGame = 10'000;

} // namespace

REGISTER_QML_TYPE(ReviewSheetView)

Task<std::optional<int>> ReviewSheetView::Ask()
{
    // With no star chosen yet the click does nothing and the sheet keeps waiting.
    m_SubmitButton->OnClick.Subscribe(this, [this] {
        if (m_Stars > 0)
            m_Answer.SetResult(m_Stars);
    });
    m_NotNowButton->OnClick.Subscribe(this, [this] { m_Answer.SetResult(std::nullopt); });
    return m_Answer.GetTask();
}

Task<std::optional<int>> ReviewSheet::Ask()
{
    const SceneObject canvas = Scenes::CreateCanvas("ReviewSheetCanvas", AboveTheGame);
    // Removes the canvas on an exception as well as after an answer.
    ScopeGuard remove([canvas] { canvas.Destroy(); });
    co_return co_await Instantiate("Store/ReviewSheet", canvas).Require<ReviewSheetView>()->Ask();
}

} // namespace Hosted::Store
