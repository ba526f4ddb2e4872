/*
 * Connects the console's service to its QML template. Install sets up a canvas and waits until
 * something has to show before it has the template made; from then on the view turns service
 * events into property signals. While the panel is open, a coroutine rereads the shown values four
 * times a second. Edits from the template go through Change, which keeps a failure's message for
 * display and rereads the values.
 */
#include "engine/console/views/DebugConsoleView.h"

#include "engine/device/AppInfo.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scenes.h"

namespace Engine {

REGISTER_QML_TYPE(DebugConsoleView)

namespace {

constexpr int SortingOrder = 1'000'000;
constexpr double RefreshSeconds = 0.25;

/// A player's console shows nothing, so its templates are compiled and made only once a part of it comes to show:
/// the trigger, the panel or the PIN pad.
struct ConsoleMaker : Owner {
    SceneObject Canvas;
    // Set as soon as the template is requested, so that further changes during compilation don't
    // request a second one.
    bool IsMade = false;
};

bool ShowsSomething(const DebugService& service)
{
    return service.IsTriggerEnabled() || service.IsPanelVisible() || service.Pin();
}

} // namespace

void DebugConsoleView::Install()
{
    auto& maker = Static<ConsoleMaker>();
    maker.Canvas = Scenes::CreateCanvas("DebugConsole", SortingOrder);
    auto& service = maker.Canvas.GetContainer().Resolve<DebugService>();
    const auto makeIfShown = [&maker, &service] {
        // The start does not wait for it to be compiled.
        if (ShowsSomething(service) && !std::exchange(maker.IsMade, true))
            InstantiateWhenCompiled("Console/Console", maker.Canvas);
    };
    service.Changed.Subscribe(&maker, makeIfShown);
    // Until the console is made, F1 opens it as its view would.
    Input::Current().KeyPressed.Subscribe(&maker, [&maker, &service](int key, int) {
        // Stands aside once the view is requested, as OnKey handles F1 from then on. If both acted
        // on one press, one could undo the other.
        if (key == Qt::Key_F1 && !maker.IsMade && (service.IsTriggerEnabled() || AppInfo::IsDevelopment()))
            service.SetPanelVisible(true);
    });
    // Covers a trigger, panel or pad that was already showing before the subscription.
    makeIfShown();
}

void DebugConsoleView::OnCreate()
{
    m_Service->Changed.Subscribe(this, [this] { emit stateChanged(); });
    // The refresh loop ends only through its token, so each change of visibility restarts the
    // source. On closing, the new run returns at once.
    m_Service->PanelVisibilityChanged.Subscribe(this, [this] { RefreshWhileOpen(m_Refresh.Restart()); });
    Input::Current().KeyPressed.Subscribe(this, &DebugConsoleView::OnKey);
    emit stateChanged();
    // Made as the panel opened, it shows the options at once.
    RefreshWhileOpen(m_Refresh.Restart());
}

void DebugConsoleView::OnKey(int key, int)
{
    // An open panel closes whether or not the trigger or development mode is on; those matter only
    // for opening.
    if (key == Qt::Key_F1)
        SetOpen(!IsOpen() && (HasTrigger() || AppInfo::IsDevelopment()));
    else if (key >= Qt::Key_0 && key <= Qt::Key_9)
        typeDigit(key - Qt::Key_0);
    else if (key == Qt::Key_Backspace)
        eraseDigit();
}

QVariantMap DebugConsoleView::Pin() const
{
    if (!m_Service || !m_Service->Pin())
        return {};
    const auto& pin = *m_Service->Pin();
    // Only the number of typed digits goes to the template, along with the PIN's length, not the
    // digits themselves.
    return {{"message", QString::fromStdString(pin.Message)}, {"length", static_cast<int>(pin.Required.size())},
        {"typed", static_cast<int>(pin.Typed.size())}, {"canCancel", pin.AllowCancel}};
}

QVariantList DebugConsoleView::Rows() const
{
    QVariantList rows;
    for (const DebugOption* option : m_Options)
        rows.append(QVariantMap{{"name", QString::fromStdString(option->Name())},
            {"kind", QString::fromStdString(ToText(option->Kind()))}});
    return rows;
}

void DebugConsoleView::ShowCategory(const QString& category)
{
    m_Category = category;
    m_Options = m_Service->Options().In(category.toStdString());
    m_Problem.clear();
    // Values are read before the rows are announced, so that rows built on that signal find the
    // values that belong to them.
    ReadValues();
    emit rowsChanged();
}

Task<> DebugConsoleView::RefreshWhileOpen(CancellationToken token)
{
    if (!IsOpen())
        co_return;

    // Rebuilt at each opening, as containers may have been added since. The former category is
    // kept if it still exists; otherwise the first is shown, or an empty name if there are none.
    m_Categories.clear();
    for (const std::string& category : m_Service->Options().Categories())
        m_Categories.append(QString::fromStdString(category));
    emit categoriesChanged();
    ShowCategory(m_Categories.contains(m_Category) ? m_Category : m_Categories.value(0));

    for (;;) {
        co_await Wait::RealSeconds(RefreshSeconds, token);
        ReadValues();
    }
}

void DebugConsoleView::ReadValues()
{
    m_Values.clear();
    for (const DebugOption* option : m_Options) {
        try {
            m_Values.append(QString::fromStdString(option->Read()));
        } catch (const std::exception& error) {
            // The message takes the value's place, so values and rows keep the same indexes.
            m_Values.append(QString::fromUtf8(error.what()));
        }
    }
    emit valuesChanged();
}

void DebugConsoleView::apply(int row, const QString& value)
{
    // A negative row becomes a huge index, so at() throws for it as for one past the end, and
    // Change shows the message.
    Change([&] { m_Options.at(static_cast<std::size_t>(row))->Apply(value.toStdString()); });
}

void DebugConsoleView::step(int row, int direction)
{
    Change([&] { m_Options.at(static_cast<std::size_t>(row))->Step(direction); });
}

void DebugConsoleView::Change(const std::function<void()>& change)
{
    m_Problem.clear();
    try {
        change();
    } catch (const std::exception& error) {
        m_Problem = QString::fromUtf8(error.what());
    }
    // Read after a failure too, since valuesChanged is also what announces m_Problem.
    ReadValues();
}

} // namespace Engine
