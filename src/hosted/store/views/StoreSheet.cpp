/*
 * Shows the purchase sheet on a canvas of its own, fills it with the product's details and waits
 * for a button: true for confirm, false for cancel.
 */
#include "hosted/store/views/StoreSheet.h"

#include "engine/scene/Scenes.h"

namespace Hosted::Store {
namespace {

constexpr int AboveTheGame = 10'000;

} // namespace

REGISTER_QML_TYPE(StoreSheetView)

Task<bool> StoreSheetView::Ask(const StoreSheetContent& content)
{
    m_Content = {{"title", QString::fromStdString(content.Title)}, {"icon", QString::fromStdString(content.Icon)},
        {"price", QString::fromStdString(content.Price)}, {"days", content.Days}};
    // Assigning the member directly doesn't notify QML, so without this signal bindings would keep
    // the old content.
    emit contentChanged();

    m_ConfirmButton->OnClick.Subscribe(this, [this] { m_Answer.SetResult(true); });
    m_CancelButton->OnClick.Subscribe(this, [this] { m_Answer.SetResult(false); });
    return m_Answer.GetTask();
}

Task<bool> StoreSheet::Confirm(StoreSheetContent content)
{
    const SceneObject canvas = Scenes::CreateCanvas("StoreSheetCanvas", AboveTheGame);
    // Lives in the coroutine's frame, so the canvas stays until the answer has come and goes even
    // on an exception.
    ScopeGuard remove([canvas] { canvas.Destroy(); });
    co_return co_await Instantiate("Store/Sheet", canvas).Require<StoreSheetView>()->Ask(content);
}

} // namespace Hosted::Store
