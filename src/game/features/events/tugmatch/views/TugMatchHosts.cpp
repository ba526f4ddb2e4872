/*
 * Puts the event's pages into the lobby popup, the win popup and the popup before a retry, and
 * draws the event's icon. The lobby and win hosts share one way of switching pages: they wire the
 * page events once, then pick a page from the event state, and pick again when the start page
 * closes or starts a search. The path of the popup must be set before that pick, because it is
 * handed on to the page. The icon stands apart and redraws on a change of event state or
 * connection, while a loop rewrites its countdowns every second.
 */
#include "game/features/events/tugmatch/TugMatchConstants.h"
#include "game/features/events/tugmatch/views/TugMatchViews.h"
#include "game/utils/TimeFormatTools.h"

#include <cmath>

namespace Features::TugMatch {

REGISTER_QML_TYPE(TugMatchLobbyView)
REGISTER_QML_TYPE(TugMatchWinPopupSubPopupView)
REGISTER_QML_TYPE(TugMatchBeforeTryAgainView)
REGISTER_QML_TYPE(TugMatchIconView)
REGISTER_QML_TYPE(TugMatchStartViewAnalytics)

using namespace TugMatchViewConstants;

namespace {

void SetActive(const std::vector<SceneObject>& objects, bool isActive)
{
    for (const SceneObject& object : objects)
        object.SetActive(isActive);
}

std::string DisplayPlaceOf(const ParamMap& params)
{
    return params.Find<std::string>(DisplayPlaceKey).value_or("");
}

} // namespace

// Stores the pages and subscribes in the host's name. It must run before ChoosePage, which works
// on the stored pages.
void TugMatchPagesHost::Wire(Component& host, Ref<TugMatchStartView> start, Ref<TugMatchProgressView> progress,
    Ref<TugMatchTableView> table, std::function<void()> pageClosed, std::function<void()> play)
{
    m_Start = start;
    m_Progress = progress;
    m_TableView = table;
    start->OnClose.Subscribe(&host, [this, pageClosed] {
        pageClosed();
        ChoosePage();
    });
    // The start page raises this while it is still active, so pageClosed finds an active page and
    // leaves the popup open. ChoosePage then opens the page for the new state before the start
    // page hides.
    start->OnStartClicked.Subscribe(&host, [this, pageClosed] {
        pageClosed();
        ChoosePage();
    });
    progress->OnClose.Subscribe(&host, pageClosed);
    progress->OnOpenTableClicked.Subscribe(&host, [this](bool isShowProgress) { ShowTable(isShowProgress); });
    if (play)
        progress->OnPlayButtonClicked.Subscribe(&host, play);
    table->OnClose.Subscribe(&host, pageClosed);
    table->OnContinueClicked.Subscribe(&host, [this] { ShowProgress(); });
}

void TugMatchPagesHost::ChoosePage()
{
    // A loss is asked for before the cooldown, so that one not shown yet still gets the progress
    // page, even when the match itself is over.
    if (m_Data->InGame() || m_Data->Loser())
        ShowProgress();
    else if (m_Data->OnCooldown())
        ShowStart();
    else if (m_Data->InSearch())
        ShowTable(false);
    else
        ShowStart();
}

void TugMatchPagesHost::ShowProgress()
{
    // A page already open is only refreshed: Init would reset its close guard and start the game a
    // second time.
    if (m_Progress->Object().IsActiveSelf()) {
        m_Progress->UpdateView();
        return;
    }
    // Active before Init, because Init can lead to ShowLoss, which does nothing on an inactive
    // page.
    m_Progress->Object().SetActive(true);
    m_Progress->Init(m_DisplayPlace, m_PagesPopupPath);
}

void TugMatchPagesHost::ShowStart()
{
    m_Start->Object().SetActive(true);
    m_Start->Init(m_DisplayPlace, m_PagesPopupPath);
}

void TugMatchPagesHost::ShowTable(bool isShowProgress)
{
    // An open table is left alone, since another InitTable would restart the search and the delay
    // before a tap can close it.
    if (m_TableView->Object().IsActiveSelf())
        return;
    m_TableView->Object().SetActive(true);
    m_TableView->InitTable(m_DisplayPlace, isShowProgress, m_PagesPopupPath);
}

// Pages switch themselves off before raising OnClose, so the one that is closing does not count
// here.
bool TugMatchPagesHost::AnyPageActive() const
{
    return m_Start->Object().IsActiveSelf() || m_Progress->Object().IsActiveSelf()
        || m_TableView->Object().IsActiveSelf();
}

Task<> TugMatchLobbyView::InitAsync(ParamMap params)
{
    m_DisplayPlace = DisplayPlaceOf(params);
    return {};
}

void TugMatchLobbyView::OnCreate()
{
    // Pages start hidden: ShowTable and ShowProgress take an active page for one that was opened
    // and initialised already.
    m_StartView->Object().SetActive(false);
    m_ProgressView->Object().SetActive(false);
    m_TableViewField->Object().SetActive(false);
}

void TugMatchLobbyView::OnStart()
{
    m_PagesPopupPath = LobbyMainPopupPath;
    Wire(
        *this, m_StartView, m_ProgressView, m_TableViewField,
        [this] {
            if (!AnyPageActive())
                m_Popups->ClosePopup(LobbyMainPopupPath);
        },
        [this] { Play(); });
    ChoosePage();
}

void TugMatchLobbyView::Play()
{
    m_System->IsPlayButtonPressed = true;
    // Close is not awaited, so the navigation begins while the page may still be hiding.
    m_ProgressView->Close();
    m_ProgressPlayComponent->Navigate();
}

void TugMatchWinPopupSubPopupView::OnCreate()
{
    m_StartView->Object().SetActive(false);
    m_ProgressView->Object().SetActive(false);
    m_TableViewField->Object().SetActive(false);
}

void TugMatchWinPopupSubPopupView::Init()
{
    SetActive(m_ObjectToHide, false);
}

Task<> TugMatchWinPopupSubPopupView::Process()
{
    m_PagesPopupPath = WinPopupPath;
    Wire(
        *this, m_StartView, m_ProgressView, m_TableViewField,
        [this] {
            if (!AnyPageActive())
                OnClosed.SafeInvoke();
        },
        [this] { OnNextLevelPressed.SafeInvoke(); });
    m_ProgressView->OnAllActivityEnded.Subscribe(this, [this] { OnAllActionsEnded.SafeInvoke(true); });
    ChoosePage();
    // Only the show time is awaited here. The end of the page's own work is reported separately,
    // through OnAllActionsEnded.
    co_await Wait::Seconds(m_ShowTime);
}

Task<> TugMatchWinPopupSubPopupView::Hide()
{
    if (m_Animator)
        m_Animator->SetTrigger("Hide");
    co_await Wait::Seconds(m_HideTime);
    Object().Destroy();
}

Task<> TugMatchBeforeTryAgainView::InitAsync(ParamMap params)
{
    m_DisplayPlace = DisplayPlaceOf(params);
    return {};
}

void TugMatchBeforeTryAgainView::OnStart()
{
    m_ProgressView->OnClose.Subscribe(this, [this] {
        if (!m_ProgressView->Object().IsActiveSelf())
            m_Popups->ClosePopup(BeforeTryAgainPrefabPath);
    });
    // A tap goes through the page's own Close, whose OnClose then closes the popup above.
    m_TouchAction->OnClick.Subscribe(this, [this] { m_ProgressView->Close(); });
    if (m_Data->InGame() || m_Data->Loser()) {
        m_ProgressView->Object().SetActive(true);
        m_ProgressView->Init(m_DisplayPlace, BeforeTryAgainPrefabPath);
    } else {
        m_Popups->ClosePopup(BeforeTryAgainPrefabPath);
    }
    SetActive(m_ObjectToHide, false);
    SetActive(m_ObjectToShow, true);
}

Task<> TugMatchIconView::InitAsync(Kestrel::Template::Features::LiveOps::Views::LiveOpsViewDataPtr viewData)
{
    co_await InitializeAttachedViews(std::move(viewData));
    m_IsOnline = m_Internet->HasAccessToInternet();
    m_Data->OnEventStateChanged.Subscribe(this, [this](TugMatchEventState) { UpdateView(); });
    m_Internet->OnInternetConnectionStateChanged.Subscribe(this, [this](bool isOnline) {
        // Stores the new value and compares the old one, so a repeated report of the same
        // connection state redraws nothing.
        if (std::exchange(m_IsOnline, isOnline) != isOnline)
            UpdateView();
    });
    UpdateView();
    // Not awaited, as the loop has no end and InitAsync would never finish.
    KeepCounting();
}

void TugMatchIconView::UpdateView()
{
    // Switched on first, so that a button disabled while offline works again once the connection
    // is back. Being offline takes precedence over the event state.
    m_Button->SetInteractable(true);
    if (!m_Internet->HasAccessToInternet()) {
        SetActive(m_ReadyToLaunchViews, false);
        SetActive(m_CooldownViews, false);
        SetActive(m_ProgressViews, false);
        SetActive(m_OfflineViews, true);
        m_Button->SetInteractable(false);
    } else if (m_Data->ReadyToLaunch()) {
        SetActive(m_OfflineViews, false);
        SetActive(m_CooldownViews, false);
        SetActive(m_ProgressViews, false);
        SetActive(m_ReadyToLaunchViews, true);
    } else if (m_Data->OnCooldown()) {
        SetActive(m_OfflineViews, false);
        SetActive(m_ReadyToLaunchViews, false);
        SetActive(m_ProgressViews, false);
        SetActive(m_CooldownViews, true);
    } else {
        SetActive(m_OfflineViews, false);
        SetActive(m_ReadyToLaunchViews, false);
        SetActive(m_CooldownViews, false);
        // Shown, and so made, before its progress is written, within the same frame.
        SetActive(m_ProgressViews, true);
        // The text with its placeholder is kept before the first write, which replaces {0} and
        // would leave nothing to fill in next time.
        if (!m_BaseStageText)
            m_BaseStageText = m_ProgressText->Text();
        const int stage = m_Table->Stage();
        m_ProgressText->SetText(Strings::Replace(*m_BaseStageText, "{0}", ToText(stage + 1)));
        const int count = m_Configs->StageCount();
        // The stage counts from zero: stage 2 of 4 reads as 3 and fills 2 / 4 = 0.5. Without
        // configured stages the bar stays empty instead of dividing by zero.
        m_ProgressImage->SetFillAmount(count > 0 ? static_cast<float>(stage) / static_cast<float>(count) : 0.f);
    }
    // A state made just now shows the times of the last beat, as it would have had it been made hidden.
    WriteTimes();
}

void TugMatchIconView::WriteTimes()
{
    if (m_CooldownTimer)
        m_CooldownTimer->SetText(m_CooldownTime);
    if (m_EventTimer)
        m_EventTimer->SetText(m_EventTime);
}

Task<> TugMatchIconView::KeepCounting()
{
    using Tools::View::TimeFormatTools::ToTimeString;
    for (;;) {
        // Read at whole seconds, to the nearest one: in step with the other countdowns on screen.
        m_CooldownTime = ToTimeString(std::max(0.0, std::round(m_Timers->TimeSpanToCooldownEnd().TotalSeconds())));
        // Both times stop at zero: an end passed 2.4 seconds ago rounds to -2 and is written as 0.
        m_EventTime = ToTimeString(std::max(0.0, std::round(m_Timers->TimeSpanToGameEnd().TotalSeconds())));
        WriteTimes();
        co_await Wait::NextWholeSecond();
    }
}

void TugMatchStartViewAnalytics::OnCreate()
{
    // The start page raises this at the end of its Init, when the display place is stored.
    // Openings during the cooldown are not reported.
    m_TugMatchStartView->OnPopupOpened.Subscribe(this, [this] {
        if (m_Data->ReadyToLaunch())
            m_Analytics->SendPopupStartOpenedEvent(m_TugMatchStartView->StartDisplayPlace());
    });
}

} // namespace Features::TugMatch
