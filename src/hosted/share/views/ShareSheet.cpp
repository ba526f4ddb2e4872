/*
 * Shows the share sheet on a canvas of its own and turns the pressed button into the result. Each
 * call of Choose makes a new canvas and view, so every question starts with an unanswered
 * completion source.
 */
#include "hosted/share/views/ShareSheet.h"

#include "engine/scene/Scenes.h"

namespace Hosted::Share {
namespace {

constexpr int AboveTheGame = 10'000;

} // namespace

REGISTER_QML_TYPE(ShareSheetView)

Task<std::optional<ShareTarget>> ShareSheetView::Ask(const std::string& title, const std::string& text)
{
    m_Title = QString::fromStdString(title);
    m_Text = QString::fromStdString(text);
    emit contentChanged();
    m_CopyButton->OnClick.Subscribe(this, [this] { m_Answer.SetResult(ShareTarget::Copy); });
    m_EmailButton->OnClick.Subscribe(this, [this] { m_Answer.SetResult(ShareTarget::Email); });
    m_CloseButton->OnClick.Subscribe(this, [this] { m_Answer.SetResult(std::nullopt); });
    return m_Answer.GetTask();
}

Task<std::optional<ShareTarget>> ShareSheet::Choose(std::string title, std::string text)
{
    const SceneObject canvas = Scenes::CreateCanvas("ShareSheetCanvas", AboveTheGame);
    // Removes the sheet however the coroutine ends, by an answer or by an exception.
    ScopeGuard remove([canvas] { canvas.Destroy(); });
    // Awaited here rather than passed on, as the guard must not destroy the canvas before the
    // player has answered.
    co_return co_await Instantiate("Share/Sheet", canvas).Require<ShareSheetView>()->Ask(title, text);
}

} // namespace Hosted::Share
