/*
 * Runs the screen on which a player buys the steps of a paper picture, and the album that shows
 * the passed ones. The loader downloads a picture, builds it with Setup and puts it in the
 * player's hands with Init; the album calls Setup alone for its previews. A purchase travels from
 * the collection to the zones and back to the zones manager, which opens a colour choice or, after
 * the last step, completes the picture. On completion the loader builds the next picture behind
 * the finishing one, and removes the old one when it reports that it is ready. Progress lives in
 * the collection and colours in the user object, so both are read again after each change.
 */
#include "game/features/collection/papercutapplicationcollection/views/PaperCutApplicationScreenViews.h"

#include "engine/scene/pictures/RasterAhead.h"
#include "game/features/collection/papercutapplicationcollection/PaperCutApplicationCollectionConstants.h"
#include "kestrel/platform/localization/AmountText.h"
#include "kestrel/platform/localization/views/Texts.h"

namespace Features::PaperCutApplicationCollection {

REGISTER_QML_TYPE(PaperCutApplicationZonesManager)
REGISTER_QML_TYPE(PaperCutApplicationLoader)
REGISTER_QML_TYPE(PaperCutApplicationCollectionNavigatedView)
REGISTER_QML_TYPE(PaperCutApplicationPointsView)
REGISTER_QML_TYPE(PaperCutApplicationProgressBar)
REGISTER_QML_TYPE(PaperCutApplicationButton)
REGISTER_QML_TYPE(PaperCutApplicationRewardsHint)
REGISTER_QML_TYPE(PaperCutApplicationLobbyLeaveProcessor)
REGISTER_QML_TYPE(PaperCutApplicationRewardPopup)
REGISTER_QML_TYPE(PaperCutApplicationGetStarsPopupView)
REGISTER_QML_TYPE(PaperCutApplicationCollectionPopupView)
REGISTER_QML_TYPE(PaperCutApplicationCollectionMaskFixIgnore)

using namespace PaperCutApplicationCollectionConstants;
using namespace Kestrel::Platform::PopupManager;

namespace {

// Passed to ShowUI as a plain int. ShowUI compares it with BuyPanel and ColorPanel in turn, so at
// most one panel is open, and None closes both.
enum UIType { None = 0, ColorPanel = 1, BuyPanel = 2 };

Logger Log()
{
    return LoggerCreator::ForChannel(FeatureName);
}

} // namespace

// The picture.

void PaperCutApplicationZonesManager::Setup(PaperCutApplicationDescription description, AppliqueType type,
    std::string appliqueName, PaperCutApplicationScreenParts parts)
{
    // Setup does all the work that can be done while the picture is not yet in front, and Init
    // does the rest when the loader hands over. Previews get Setup alone, with no parts, which is
    // why each part is tested before use.
    m_Description = std::move(description);
    m_AppliqueType = type;
    m_AppliqueName = std::move(appliqueName);
    m_Parts = std::move(parts);
    m_Sky->SetColor(QColor(QString::fromStdString(m_Description.Sky)));
    // Just an upgradable picture shows the caption, listens to purchases and reads the player's
    // current colours. The two preview types replay a picture from its passed state.
    const bool upgradable = type == AppliqueType::Upgradable;
    if (upgradable) {
        for (const auto& item : m_Collection->GetAllPaperApplications()) {
            if (item.Name == m_AppliqueName)
                Object().Item()->setProperty("caption", QString::fromStdString(Texts::Get(item.Label)));
        }
    }

    for (const auto& zone : m_Description.Zones) {
        const SceneObject object = Instantiate(m_ZoneTemplate, m_ZonesHolder);
        object.SetName(zone.Name);
        auto view = object.Require<PaperCutApplicationZoneView>();
        view->Build(zone, m_Description, upgradable, m_ButtonsHolder);
        // The test for an empty list holds for the first zone alone, so it has to run before the
        // push_back below. If that zone has no buy panel, no later zone gets the mark in its
        // place.
        if (m_Zones.empty() && view->BuyPanel())
            view->BuyPanel()->Object().Item()->setProperty("isFirst", true);
        // The same view goes into two lists. Entries of m_ZoneRefs are tested before use, as the
        // handlers of collection events do, while m_Zones gives bare pointers for direct walks.
        m_ZoneRefs.push_back(view);
        m_Zones.push_back(view.Get());
    }
    // BindRules gets the whole list, so it needs a loop of its own after the last zone is built.
    for (auto* zone : m_Zones)
        zone->BindRules(m_Zones);

    // What the creation of a picture does. The next picture is made behind the one that is completing, and takes no
    // taps until the loader shows it: a step bought on it meanwhile would open its colour choice under the other's
    // interface, which the completing picture then hides, leaving a choice that can neither be made nor left.
    SetCollectionButtonTakesTaps(false);
    if (upgradable && m_ButtonsHolder)
        m_ButtonsHolder.SetTakesPointer(false);
    m_StateInfo = upgradable ? m_Collection->GetCurrentPaperApplicationStateInfo()
                             : m_Collection->GetPassedPaperApplicationStateInfo(m_AppliqueName);
    if (upgradable)
        SubscribeEvents();
    // Each zone has its state before the next loop asks any of them about titles, buttons or
    // dependency rules, which can reach across zones.
    for (auto* zone : m_Zones)
        zone->Init(m_StateInfo);
    m_PreviewColors = m_StateInfo.SelectedColors();
    // The zones of an upgradable picture each get a fresh copy of the player's current colours.
    // Those of a preview share the one member map taken from the passed state.
    for (auto* zone : m_Zones) {
        zone->UpdateButtonsTitle();
        if (upgradable)
            zone->UpdateBuyButtonView(true);
        zone->UpdateDependencyRulesSubscription();
        if (upgradable) {
            ColorsMap live = m_User->GetCurrentColors();
            zone->UpdateSelectedColors(live, false);
        } else {
            zone->UpdateSelectedColors(m_PreviewColors, true);
        }
        if (m_Description.SkipAnimations)
            zone->PlayAnimation(ApplicationZoneAnimationType::Skip);
    }
    // Comes after the zone loop because it can reopen an unfinished colour choice through
    // OnZoneUpgraded, which needs zones that already have their state and colours.
    UpdateButtonsState(upgradable);
    if (m_Parts.UIObject)
        m_Parts.UIObject.SetActive(upgradable);
    // UpdateButtonsState may just have shown the back button through ShowUI. It is hidden again
    // here, and Init decides about it when the picture comes to the front.
    if (m_Parts.BackButtonAnimator)
        m_Parts.BackButtonAnimator->SetBool("BackButton", false);
    // A full-size preview moves as soon as it is built, whereas an upgradable picture gets the
    // same trigger from AnimateApplicationFlex.
    if (type == AppliqueType::FullSizePreview)
        m_AppliqueAnimator->SetTrigger("Flex");
}

// Second half of the setup, called by the loader when no other picture is completing in front of
// this one. Sounds and taps start here, so a picture waiting behind another stays silent and
// untouched.
void PaperCutApplicationZonesManager::Init()
{
    if (m_AppliqueType == AppliqueType::Upgradable && !m_Description.StartSound.empty())
        m_Sounds->InvokeEvent(m_Description.StartSound);
    // The back button stays hidden while a colour choice is open, in line with BackButtonClicked,
    // which ignores a tap in that state.
    if (m_Parts.BackButtonAnimator)
        m_Parts.BackButtonAnimator->SetBool("BackButton", m_IsSelectedColorSubmitted && !m_IsAppliqueCompleted);
    if (!m_IsAppliqueCompleted)
        SetCollectionButtonTakesTaps(true);
    // Lifts the block that Setup put on the buy buttons.
    if (m_ButtonsHolder)
        m_ButtonsHolder.SetTakesPointer(true);

    if (m_AppliqueType == AppliqueType::Upgradable)
        CompleteLeftOver();
}

Task<> PaperCutApplicationZonesManager::CompleteLeftOver()
{
    // A game closed during the last step's animation left a finished picture that nothing completed. On the next
    // frame the loader is done with this picture and goes on to the next one.
    co_await Wait::NextFrame();
    // The frame that has passed may have completed the picture another way, hence the first test.
    // TryCompleteCurrentApplication comes last because it acts on the collection, and the && keeps
    // it from running unless all the other conditions hold.
    if (!m_IsAppliqueCompleted && !m_StateInfo.IsEmpty() && m_StateInfo.AppliqueCompleted()
        && !m_Collection->IsAppliquePassed(m_StateInfo.Name) && m_Collection->TryCompleteCurrentApplication())
        AnimateApplicationFlex();
}

// Raises the FinishSound event of the description. Previews and pictures that name no such event
// raise nothing.
void PaperCutApplicationZonesManager::StopAppliqueSounds()
{
    if (m_AppliqueType == AppliqueType::Upgradable && !m_Description.FinishSound.empty())
        m_Sounds->InvokeEvent(m_Description.FinishSound);
}

void PaperCutApplicationZonesManager::OnDestroy()
{
    if (m_AppliqueType == AppliqueType::Upgradable)
        UnsubscribeEvents();
    // A completed picture is left out, since AnimateApplicationFlex raises FinishSound itself and
    // the loader calls StopAppliqueSounds when it removes the picture.
    if (!m_IsAppliqueCompleted)
        StopAppliqueSounds();
}

void PaperCutApplicationZonesManager::SetCollectionButtonTakesTaps(bool takes)
{
    if (m_Parts.CollectionButton)
        m_Parts.CollectionButton->SetInteractable(takes);
}

void PaperCutApplicationZonesManager::SubscribeEvents()
{
    // Lets UnsubscribeEvents return at once for a picture that is destroyed before it ever
    // subscribed.
    m_Subscribed = true;
    for (auto* zone : m_Zones) {
        zone->OnZoneUpgraded.Subscribe(this, &PaperCutApplicationZonesManager::OnZoneUpgraded);
        // The flag is up from the start of a zone's upgrade until OnZoneUpgraded or the failure
        // handler lowers it. BackButtonClicked refuses to leave in between.
        zone->OnZoneStartUpgrading.Subscribe(
            this, [this](PaperCutApplicationZoneView*, const auto&) { m_IsZoneInUpgradeProcess = true; });
        zone->OnZoneUpgradeFailed.Subscribe(
            this, [this](PaperCutApplicationZoneView*, const auto&) { m_IsZoneInUpgradeProcess = false; });
    }
    // The zones first, so that a purchase reaches the bought zone before the prices change.
    m_Collection->OnUpgradeApplication.Subscribe(
        this, [this](const std::string& zoneName, const PaperCutApplicationStateInfo& snapshot) {
            // The event names the bought zone and goes to each zone view with that name and the
            // new state.
            for (const auto& zone : m_ZoneRefs) {
                if (zone)
                    zone->UpgradeZone(zoneName, snapshot);
            }
            UpgradeAllBuyPanels(snapshot);
        });
    m_Collection->OnNewApplicationStarted.Subscribe(
        this, [this](const PaperCutApplicationStateInfo& snapshot) { UpgradeAllBuyPanels(snapshot); });
    m_Collection->OnUpgradeFailed.Subscribe(this, &PaperCutApplicationZonesManager::OnUpgradeFailed);
    if (m_Parts.ColorPanel) {
        for (const auto& button : m_Parts.ColorPanel->ColorButtons())
            button->OnColorSelected.Subscribe(
                this, [this](const std::string& zone, const std::string& key, const std::string& color) {
                    // The panel may still be sliding away after Apply.
                    if (m_IsSelectedColorSubmitted)
                        return;
                    // The order matters: the colour tried before is cleared first, then the new
                    // one is stored. The other way round, SaveSelectedColor would clear the colour
                    // just picked.
                    SaveSelectedColor();
                    ColorChanged(zone, key, color, true);
                });
        m_Parts.ColorPanel->ApplyColorButton()->OnClick.Subscribe(
            this, &PaperCutApplicationZonesManager::ApplyColorButtonClick);
    }
}

// The loader hands the same colour panel to one picture after another, and the collection serves
// them all. A removed picture that stayed subscribed would go on answering purchases and taps
// meant for its successor.
void PaperCutApplicationZonesManager::UnsubscribeEvents()
{
    if (!m_Subscribed)
        return;
    m_Collection->OnUpgradeApplication.Unsubscribe(this);
    m_Collection->OnNewApplicationStarted.Unsubscribe(this);
    m_Collection->OnUpgradeFailed.Unsubscribe(this);
    if (m_Parts.ColorPanel) {
        for (const auto& button : m_Parts.ColorPanel->ColorButtons())
            button->OnColorSelected.Unsubscribe(this);
        m_Parts.ColorPanel->ApplyColorButton()->OnClick.Unsubscribe(this);
    }
}

void PaperCutApplicationZonesManager::UpgradeAllBuyPanels(const PaperCutApplicationStateInfo& snapshot)
{
    // Asked once, so that all panels are updated from the same answer.
    const bool passed = m_Collection->AllApplicationsPassed();
    for (const auto& zone : m_ZoneRefs) {
        if (zone && zone->HasBuyPanel())
            zone->UpdateBuyPanelView(passed, snapshot);
    }
}

void PaperCutApplicationZonesManager::OnUpgradeFailed()
{
    // Short of stars on the last step, an advertisement may make up the difference.
    if (CheckIfCanGetExtraPoints()) {
        // The subscriber takes over from here, and the popup below stays closed.
        OnReadyToGetExtraPoints.SafeInvoke();
        return;
    }
    m_Popups->ShowPopup(GetStarsPopup, ShowParams::Silent(PopupLayers::Game));
}

bool PaperCutApplicationZonesManager::CheckIfCanGetExtraPoints() const
{
    // The view asks only when one step is left that the stars can't pay; the offer decides the rest.
    const auto snapshot = m_Collection->GetCurrentPaperApplicationStateInfo();
    // The difference is the number of steps left over all zones. With a target of 12, a progress
    // of 11 goes on, while 10 or 12 ends here.
    if (snapshot.TotalTargetProgress() - snapshot.TotalCurrentProgress() != 1)
        return false;
    for (const std::string& zone : snapshot.PiecesNames) {
        // Finished zones are passed over, and the first unfinished one gives the answer for the
        // whole picture.
        if (snapshot.ProgressCurrent.GetOr(zone) >= snapshot.ProgressTarget.GetOr(zone))
            continue;
        const auto prices = snapshot.UpgradePrice.GetOr(zone);
        // Without a subscriber the answer has to be no. OnUpgradeFailed would otherwise raise an
        // event that nobody hears and leave the player without the popup as well.
        return !prices.empty() && prices.back() >= m_User->ApplicationPointsAmount()
            && OnReadyToGetExtraPoints.HasSubscribers() && m_Offer->CanOfferExtraPoints();
    }
    return false;
}

// Gives null for a name that no zone has, so callers have to test the result.
PaperCutApplicationZoneView* PaperCutApplicationZonesManager::FindZone(const std::string& name) const
{
    for (auto* zone : m_Zones) {
        if (zone->ZoneName() == name)
            return zone;
    }
    return nullptr;
}

// The back button goes with the buy panel alone: for ColorPanel and None it is hidden whatever the
// second argument says. AnimateApplicationFlex passes false to bring the buy panel back without
// it.
void PaperCutApplicationZonesManager::ShowUI(int uiType, bool allowToShowBackButton)
{
    if (m_Parts.BackButtonAnimator)
        m_Parts.BackButtonAnimator->SetBool("BackButton", allowToShowBackButton && uiType == BuyPanel);
    if (m_Parts.UIAnimator) {
        m_Parts.UIAnimator->SetBool("BuyPanel", uiType == BuyPanel);
        m_Parts.UIAnimator->SetBool("ColorPanel", uiType == ColorPanel);
    }
}

void PaperCutApplicationZonesManager::ShowAllButtons(bool show)
{
    for (const auto& zone : m_ZoneRefs) {
        if (zone)
            zone->UpdateBuyButtonView(show);
    }
}

void PaperCutApplicationZonesManager::UpdateButtonsState(bool isAppliqueButtonsEnabled)
{
    ShowAllButtons(isAppliqueButtonsEnabled);
    if (isAppliqueButtonsEnabled) {
        for (auto* zone : m_Zones) {
            // The first zone with a missing colour takes over the interface. The early return
            // keeps the ShowUI call below from putting the buy panel over its colour choice.
            if (!zone->IsAllColorsSelected()) {
                // A colour choice left open opens again.
                OnZoneUpgraded(zone, std::nullopt);
                return;
            }
        }
    }
    ShowUI(isAppliqueButtonsEnabled ? BuyPanel : None, true);
}

// Reached from a zone's own event, which brings the new state, and from UpdateButtonsState, which
// passes nullopt so that the state is read from the collection.
void PaperCutApplicationZonesManager::OnZoneUpgraded(
    PaperCutApplicationZoneView* zone, std::optional<PaperCutApplicationStateInfo> snapshot)
{
    m_IsZoneInUpgradeProcess = false;
    if (m_AppliqueType != AppliqueType::Upgradable)
        m_StateInfo = m_Collection->GetPassedPaperApplicationStateInfo(m_AppliqueName);
    else
        m_StateInfo = snapshot ? *std::move(snapshot) : m_Collection->GetCurrentPaperApplicationStateInfo();

    // A step that needs a colour returns before the completion check below. If it was the last
    // step, the picture is completed by ApplyColorButtonClick once the colour is settled.
    if (zone->CurrentStepType() == StepType::ColorSelection && !zone->IsAllColorsSelected() && m_Parts.ColorPanel) {
        // SaveSelectedColor takes an active apply button as the sign that a colour was tried, so
        // the panel is reset before each new choice.
        m_Parts.ColorPanel->ChangeState(false, true);
        // While this is false the panel's colour taps and its apply button are accepted, and the
        // back button is refused.
        m_IsSelectedColorSubmitted = false;
        const auto models = zone->GetNextColorModels();
        if (std::ssize(models) == AppliqueColorsCount) {
            m_Parts.ColorPanel->Init(zone->ZoneName(), models);
            m_Parts.ColorPanel->UpdateButtonsHighlight({}, {});
            ShowAllButtons(false);
            ShowUI(ColorPanel, true);
            // Zones that can take their colour from this one play along, because ColorChanged will
            // recolour them together with it.
            for (auto* other : m_Zones) {
                if (other == zone || other->CanApplyColorFromZone(*zone))
                    other->PlayAnimation(ApplicationZoneAnimationType::SelectColor);
            }
        } else if (!models.empty()) {
            // One colour, or an unusual number of them, is applied at once.
            ColorChanged(zone->ZoneName(), models[0].GroupKey, models[0].ColorKey, false);
            // Works because ColorChanged has just set m_ColorSelectionOfZone and
            // m_IsSelectedColorSubmitted is false. Without either, the click handler returns at
            // once.
            ApplyColorButtonClick();
        }
        return;
    }
    // Steps without a colour choice end here. TryCompleteCurrentApplication is asked after the
    // picture's own state says that it is finished, and the animation runs only if it agrees.
    if (m_StateInfo.AppliqueCompleted() && m_Collection->TryCompleteCurrentApplication())
        AnimateApplicationFlex();
}

// Clears the last try from the zone under choice and from the zones that follow it, so that a new
// pick replaces it. When the player taps red and then blue, this removes red before ColorChanged
// stores blue.
void PaperCutApplicationZonesManager::SaveSelectedColor()
{
    // Only a colour tried before is taken back: the apply button shows from the first try on.
    if (m_IsSelectedColorSubmitted || !m_Parts.ColorPanel
        || !m_Parts.ColorPanel->ApplyColorButton()->Object().IsActive())
        return;
    const std::string panelZone = m_Parts.ColorPanel->CurrentZoneName();
    auto* chosen = FindZone(panelZone);
    const ZoneColors* colors = m_User->GetCurrentColors().TryGet(panelZone);
    if (!chosen || !colors || colors->empty())
        return;
    // The last entry of the zone's colours is taken as the group under choice, and the test for an
    // empty map above makes the step back from the end valid. The key is copied because the
    // SaveColor calls below change those colours.
    const std::string group = (colors->end() - 1)->first;
    // The colour tried before is taken back.
    for (auto* zone : m_Zones) {
        if (zone == chosen || zone->CanApplyColorFromZone(*chosen)) {
            m_User->SaveColor(zone->ZoneName(), group, {});
            // Empty key and colour make ColorChanged refresh the zone without storing anything. It
            // also moves m_ColorSelectionOfZone to this zone, which the caller's own ColorChanged
            // puts right straight afterwards.
            ColorChanged(zone->ZoneName(), {}, {}, true);
        }
    }
    // One save covers all the zones cleared above. ColorChanged itself stores colours without
    // calling SaveUser, so a new pick is followed by a save when it is applied or taken back.
    m_User->SaveUser();
}

void PaperCutApplicationZonesManager::ColorChanged(
    const std::string& zoneName, const std::string& key, const std::string& color, bool runAnimation)
{
    // Without a panel m_ColorSelectionOfZone stays unset too, so a following ApplyColorButtonClick
    // does nothing.
    if (zoneName.empty() || !m_Parts.ColorPanel)
        return;
    m_ColorSelectionOfZone = zoneName;
    m_Parts.ColorPanel->ChangeState(true, true);
    auto* named = FindZone(zoneName);
    for (auto* zone : m_Zones) {
        // Lets through the named zone and those that accept its colour. An unknown name leaves
        // named null and every zone is skipped.
        if (zone != named && !(named && zone->CanApplyColorFromZone(*named)))
            continue;
        // With either string empty, the zone is only redrawn from the colours already stored.
        if (!key.empty() && !color.empty())
            m_User->SaveColor(zone->ZoneName(), key, color);
        // Taken after SaveColor, so that the copy holds the new colour.
        ColorsMap live = m_User->GetCurrentColors();
        zone->UpdateSelectedColors(live, false);
        if (runAnimation)
            zone->PlayAnimation(ApplicationZoneAnimationType::SelectColor);
    }
    m_Parts.ColorPanel->UpdateButtonsHighlight(key, color);
}

void PaperCutApplicationZonesManager::ApplyColorButtonClick()
{
    // Stops a second tap on the apply button, and a tap that comes before any colour was tried.
    if (m_IsSelectedColorSubmitted || !m_ColorSelectionOfZone)
        return;
    // Raised before the rest, so that colour taps on the panel, which may still be sliding away,
    // are ignored from here on.
    m_IsSelectedColorSubmitted = true;
    m_User->SaveUser();
    ShowUI(BuyPanel, true);
    // The zone is looked up while m_ColorSelectionOfZone still holds its name, which is reset
    // further down.
    auto* chosen = FindZone(*m_ColorSelectionOfZone);
    const ColorsMap& live = m_User->GetCurrentColors();
    if (chosen) {
        for (auto* zone : m_Zones) {
            if (zone->CanApplyColorFromZone(*chosen))
                zone->ApplyColor(live);
        }
        chosen->ApplyColor(live);
    }
    m_ColorSelectionOfZone.reset();
    m_Parts.ColorPanel->ChangeState(false, false);
    // Read again rather than taken from the purchase, so that the check below works on the
    // collection's present state. With steps left the buy buttons return, otherwise the picture
    // completes.
    m_StateInfo = m_Collection->GetCurrentPaperApplicationStateInfo();
    if (!m_StateInfo.AppliqueCompleted()) {
        ShowAllButtons(true);
        return;
    }
    m_Collection->TryCompleteCurrentApplication();
    AnimateApplicationFlex();
}

// Leaving is refused while a step is being played, a colour choice is open or the completion is
// running, each of which would be cut off halfway.
void PaperCutApplicationZonesManager::BackButtonClicked()
{
    if (!m_IsZoneInUpgradeProcess && m_IsSelectedColorSubmitted && !m_IsAppliqueCompleted)
        m_System->OpenLobbyScene();
}

Task<> PaperCutApplicationZonesManager::AnimateApplicationFlex()
{
    // Several paths lead here. The flag is set before the first wait, so a second call finds it
    // and ends at once.
    if (m_IsAppliqueCompleted)
        co_return;
    SetCollectionButtonTakesTaps(false);
    ShowAllButtons(false);
    ShowUI(None, true);
    m_IsAppliqueCompleted = true;
    // Raised before the waits, so that the loader can fetch and build the next picture while this
    // one is still celebrating.
    OnComplete.SafeInvoke();
    // The fixed waits add up to 5.4 seconds: 3 here, 1 after the popup, 0.9 for the flight and 0.5
    // at the end. The animation delay and the time the popup stays open come on top.
    co_await Wait::Seconds(3);
    m_AppliqueAnimator->SetTrigger("Flex");
    if (!m_Description.FinishSound.empty())
        m_Sounds->InvokeEvent(m_Description.FinishSound);
    co_await Wait::Seconds(m_CompletedAnimationDelay);
    // Goes on when the popup starts closing, and at once when none comes.
    if (const PopupPtr popup = m_System->ShowWinPopup()) {
        // Hiding is enough to go on, so the next step overlaps the closing popup. ShowFailed is in
        // the list because a popup that did not open may not reach the other states, and the wait
        // would have no end.
        co_await Wait::Until([popup] {
            const auto state = popup->CurrentState();
            return state == PopupState::Hiding || state == PopupState::Disposing || state == PopupState::Disposed
                || state == PopupState::ShowFailed;
        });
    }
    ShowUI(BuyPanel, false);
    co_await Wait::Seconds(1);
    m_AppliqueAnimator->SetTrigger("Complete");
    if (m_Parts.CollectionButtonAnimator)
        m_Parts.CollectionButtonAnimator->SetTrigger("Open");
    // Awaited, so that the button closes after the picture has arrived.
    co_await FlyIntoCollectionButton();
    if (m_Parts.CollectionButtonAnimator)
        m_Parts.CollectionButtonAnimator->SetTrigger("Close");
    co_await Wait::Seconds(0.5);
    // Has to stay last: the loader answers OnReadyToDelete by destroying this picture's object.
    MakeItReadyToDelete();
}

Task<> PaperCutApplicationZonesManager::FlyIntoCollectionButton()
{
    // Without a button there is nowhere to fly to, and the completion goes on at once.
    if (!m_Parts.CollectionButton)
        co_return;
    co_await Wait::Seconds(0.2);
    const float duration = 0.7f;
    // Read after the short wait, so that the flight aims at the place the button has by then.
    const QPointF target = m_Parts.CollectionButton->Object().WorldPosition();
    Tweens::Scale(Object(), 0.08, duration).SetEase(Ease::InExpo);
    // Shrinking and moving share duration and easing, so the picture reaches the button just as it
    // gets to 0.08 of its scale. Waiting for the move therefore covers both.
    m_Flight = Tweens::MoveWorld(Object(), target, duration).SetEase(Ease::InExpo);
    co_await m_Flight;
}

// The loader.

void PaperCutApplicationLoader::OnStart()
{
    m_TryAgainButton->OnClick.Subscribe(this, [this] { LoadCurrentApplication(); });
    m_BackButton->OnClick.Subscribe(this, &PaperCutApplicationLoader::BackButtonClicked);
    m_CollectionButton->OnClick.Subscribe(
        this, [this] { m_Popups->ShowPopup(CollectionPopup, ShowParams::Silent(PopupLayers::Game)); });
}

void PaperCutApplicationLoader::OnDestroy()
{
    // The two views carry different subscriptions: the current one is watched for completion, the
    // previous one for its readiness to go. CurrentPaperCutApplicationComplete swaps them when a
    // picture changes role.
    if (m_CurrentView)
        m_CurrentView->OnComplete.Unsubscribe(this);
    if (m_PreviousView)
        m_PreviousView->OnReadyToDelete.Unsubscribe(this);
}

void PaperCutApplicationLoader::BackButtonClicked()
{
    // With no picture at all the tap goes to the lobby, loading or not. A current picture decides
    // for itself, and while just a completing one is left the tap is ignored.
    if (m_IsLoading && !m_CurrentView && !m_PreviousView) {
        m_System->OpenLobbyScene();
        return;
    }
    if (m_CurrentView)
        m_CurrentView->BackButtonClicked();
    else if (!m_PreviousView)
        m_System->OpenLobbyScene();
}

Task<> PaperCutApplicationLoader::Init()
{
    // The load starts at the call and runs to its first wait, then the buttons are shown, and only
    // then is the rest awaited.
    auto load = LoadCurrentApplication();
    AppliqueButtonsStateChanged(true);
    co_await load;
}

void PaperCutApplicationLoader::AppliqueButtonsStateChanged(bool isButtonsEnabled)
{
    m_UIAnimator->SetBool("BuyPanel", isButtonsEnabled);
    m_BackButtonAnimator->SetBool("BackButton", isButtonsEnabled);
}

void PaperCutApplicationLoader::ShowLoadError()
{
    m_LoadingView.SetActive(false);
    m_DefaultView.SetActive(false);
    m_LoadErrorView.SetActive(true);
}

Task<> PaperCutApplicationLoader::LoadCurrentApplication()
{
    // One load at a time: taps on the try-again button during a load end here.
    if (m_IsLoading)
        co_return;
    m_IsLoading = true;
    // Lowers the flag on every way out, the error returns included. Otherwise one failed load
    // would block all later tries.
    ScopeGuard idle([this] { m_IsLoading = false; });
    m_DefaultView.SetActive(true);
    m_LoadErrorView.SetActive(false);
    m_LoadingView.SetActive(false);
    m_Collection->UpdateActualPaperCutApplication();
    if (m_Collection->AllApplicationsPassed()) {
        m_ComingSoon.SetActive(true);
        m_UIObject.SetActive(true);
        AppliqueButtonsStateChanged(true);
        co_return;
    }
    m_ComingSoon.SetActive(false);
    // The completing picture is still playing, so the interface is hidden.
    // RemovePrevApplicationView brings it back.
    if (m_PreviousView) {
        m_UIObject.SetActive(false);
    } else {
        m_UIObject.SetActive(true);
        AppliqueButtonsStateChanged(true);
    }
    const auto snapshot = m_Collection->GetCurrentPaperApplicationStateInfo();
    const std::string path = snapshot.ResourcePath;
    if (path.empty()) {
        m_DefaultView.SetActive(false);
        m_LoadErrorView.SetActive(true);
        co_return;
    }
    m_LoadingView.SetActive(true);
    // Wipes the percentage that an earlier download may have left.
    m_LoadingPercentText->SetText(std::string());
    if (!co_await DownloadResources(path)) {
        ShowLoadError();
        co_return;
    }
    const auto description = m_Content->ReadDescription(snapshot.Name, path);
    if (!description) {
        ShowLoadError();
        co_return;
    }
    co_await PrepareParts(*description);
    m_LoadErrorView.SetActive(false);
    // The first picture shows once what it shows is rasterised, the loading view until then; one made behind the
    // picture that is completing shows at once, under it.
    const bool showsAhead = !m_PreviousView;
    // m_PreviousView is looked at afresh after the waits above. The picture that was completing
    // when the load began may have been removed during the download, and this one then shows like
    // a first picture.
    if (showsAhead)
        m_DefaultView.SetActive(false);
    else
        m_LoadingView.SetActive(false);

    const SceneObject picture = Instantiate(m_PictureTemplate, m_Holder);
    // The first sibling is drawn beneath the others, which keeps the new picture under the one
    // that is completing.
    picture.SetAsFirstSibling();
    m_CurrentView = picture.Require<PaperCutApplicationZonesManager>();
    m_CurrentView->Setup(*description, AppliqueType::Upgradable, snapshot.Name,
        {.ColorPanel = m_ColorPanel,
            .UIAnimator = m_UIAnimator,
            .BackButtonAnimator = m_BackButtonAnimator,
            .CollectionButtonAnimator = m_CollectionButtonAnimator,
            .CollectionButton = m_CollectionButton,
            .UIObject = m_UIObject});
    // Subscribed before Init, whose CompleteLeftOver can raise OnComplete.
    m_CurrentView->OnComplete.Subscribe(this, &PaperCutApplicationLoader::CurrentPaperCutApplicationComplete);
    if (showsAhead) {
        co_await ShowOnceRasterised(m_DefaultView);
        m_LoadingView.SetActive(false);
    }
    // Init runs here when nothing is completing in front. Otherwise it is left to
    // RemovePrevApplicationView, so a picture is not started twice.
    if (m_CurrentView && !m_CurrentView->StateInfo().IsEmpty() && !m_PreviousView) {
        m_UIObject.SetActive(true);
        m_CurrentView->Init();
        if (m_TutorialStarter)
            m_TutorialStarter.SetActive(true);
    }
}

Task<> PaperCutApplicationLoader::PrepareParts(PaperCutApplicationDescription description)
{
    // The picture, its zones and their pieces are made ahead, a share of each frame, so that the frame that shows the
    // picture only brings them to life; the templates that the zones and pieces come from are read off prototypes.
    co_await PreparePrototype(m_PictureTemplate);
    // The prototype has to be prepared before its zone template can be read, and the same goes for
    // the zone's piece template below.
    const SceneTemplate zone = m_PictureTemplate.Prototype().Require<PaperCutApplicationZonesManager>()->ZoneTemplate();
    co_await Prepare(m_PictureTemplate, 1);
    if (!zone)
        co_return;
    co_await PreparePrototype(zone);
    co_await Prepare(zone, static_cast<int>(description.Zones.size()));
    const SceneTemplate piece = zone.Prototype().Require<PaperCutApplicationZoneView>()->PieceTemplate();
    // One pool serves all zones: with zones of 3, 4 and 2 pieces, three zones and nine pieces are
    // prepared.
    int pieces = 0;
    for (const auto& each : description.Zones)
        pieces += static_cast<int>(each.Pieces.size());
    if (piece)
        co_await Prepare(piece, pieces);
}

Task<bool> PaperCutApplicationLoader::DownloadResources(std::string path)
{
    // Asked first, so that a picture already on the device opens without a connection.
    if (co_await m_Content->IsDownloaded(path))
        co_return true;
    if (!co_await WaitForInternetConnection())
        co_return false;
    auto download = m_Content->Download(path);
    // Shared because the percentage loop is not awaited. It may still be in one of its waits when
    // this coroutine has ended, and it reads the flag once more after that.
    const auto done = std::make_shared<bool>(false);
    UpdateDownloadingPercents(path, done);
    // Polled twice a second, so the end of the download is noticed up to half a second late. The
    // result itself is taken from the task at the end, and false leads to the error view.
    while (!download.IsCompleted())
        co_await Wait::Seconds(0.5);
    *done = true;
    co_return co_await download;
}

Task<bool> PaperCutApplicationLoader::WaitForInternetConnection()
{
    // Tests at once and then after each second: with waited going from 0 to 5 that makes six tests
    // over five seconds before it gives up.
    for (int waited = 0;; ++waited) {
        if (m_Internet->HasAccessToInternet())
            co_return true;
        if (waited >= 5)
            co_return false;
        co_await Wait::Seconds(1);
    }
}

Task<> PaperCutApplicationLoader::UpdateDownloadingPercents(std::string path, std::shared_ptr<bool> done)
{
    const std::string name = m_Collection->GetCurrentPaperApplicationStateInfo().Name;
    for (;;) {
        // Sets the closing 100%. Without it the text would stop at the progress polled last.
        if (*done) {
            m_LoadingPercentText->SetText(PercentText(100));
            co_return;
        }
        const float progress = co_await m_Content->GetDownloadProgress(path);
        // Rounds to the nearest whole percent: 0.426 gives 43.
        const int percent = static_cast<int>(std::lround(progress * 100));
        m_LoadingPercentText->SetText(PercentText(percent));
        Log().Information("Application {0}, loaded {1}%", name, percent);
        co_await Wait::Seconds(0.25);
    }
}

void PaperCutApplicationLoader::CurrentPaperCutApplicationComplete()
{
    m_CurrentView->OnComplete.Unsubscribe(this);
    m_CurrentView->OnReadyToDelete.Subscribe(this, &PaperCutApplicationLoader::RemovePrevApplicationView);
    // Empties m_CurrentView and fills m_PreviousView in one step. It has to come before the load
    // below, which tells from m_PreviousView that the new picture goes behind the old one.
    m_PreviousView = std::exchange(m_CurrentView, {});
    if (!m_Collection->AllApplicationsPassed())
        LoadCurrentApplication();
}

void PaperCutApplicationLoader::RemovePrevApplicationView()
{
    if (!m_PreviousView)
        return;
    m_PreviousView->OnReadyToDelete.Unsubscribe(this);
    m_PreviousView->StopAppliqueSounds();
    // The object is kept aside, as the reference to the view is cleared before the next picture
    // starts. The old picture is destroyed after its successor has taken over the interface.
    const SceneObject old = m_PreviousView->Object();
    m_PreviousView = {};
    if (m_CurrentView) {
        m_UIObject.SetActive(true);
        // The next picture was already built behind the old one, so it only needs to be started.
        // If it is still loading, LoadCurrentApplication starts it instead, as it then finds no
        // previous view.
        m_CurrentView->Init();
        AppliqueButtonsStateChanged(true);
    } else {
        // No picture follows: the album stays at hand.
        m_UIObject.SetActive(true);
        AppliqueButtonsStateChanged(true);
        // The completed picture switched this button off, and there is no successor yet whose Init
        // would switch it on.
        m_CollectionButton->SetInteractable(true);
    }
    old.Destroy();
    if (m_Collection->AllApplicationsPassed()) {
        m_Collection->UpdateActualPaperCutApplication();
        m_ComingSoon.SetActive(true);
        m_UIObject.SetActive(true);
        AppliqueButtonsStateChanged(true);
    }
}

// The widgets.

void PaperCutApplicationPointsView::OnStart()
{
    m_User->ApplicationPointsAmountChanged.Subscribe(this, &PaperCutApplicationPointsView::UpdateView);
    // The event reports changes alone, so the amount at the start is fetched here.
    UpdateView(m_User->ApplicationPointsAmount());
}

void PaperCutApplicationPointsView::UpdateView(std::int64_t amount)
{
    m_PointsLabel->SetValue(CurrencyName, amount);
}

void PaperCutApplicationProgressBar::OnStart()
{
    m_Collection->OnUpgradeApplication.Subscribe(
        this, [this](const std::string&, const PaperCutApplicationStateInfo& snapshot) { UpdateView(snapshot); });
    m_Collection->OnNewApplicationStarted.Subscribe(this, &PaperCutApplicationProgressBar::UpdateView);
    // Smoothing is off for the first update, so the bar appears at its value instead of growing to
    // it from zero. The setting is put back afterwards for later purchases.
    const bool smoothly = m_UpdateSmoothly;
    m_UpdateSmoothly = false;
    UpdateView(m_Collection->GetCurrentPaperApplicationStateInfo());
    m_UpdateSmoothly = smoothly;
}

bool PaperCutApplicationProgressBar::CheckIsLastStep(const PaperCutApplicationStateInfo& snapshot) const
{
    // Catches the moment when the last step of the last picture is bought but the picture is not
    // yet in the history. With 12 pictures in all and 11 in the history the difference is 1, and
    // equal totals then count as done.
    return m_Collection->TotalApplicationsCount() - std::ssize(m_Model->PassedApplicationsHistory) == 1
        && snapshot.TotalCurrentProgress() == snapshot.TotalTargetProgress();
}

void PaperCutApplicationProgressBar::UpdateView(const PaperCutApplicationStateInfo& snapshot)
{
    double target = 0;
    if (m_Collection->AllApplicationsPassed() || CheckIsLastStep(snapshot)) {
        target = 1;
        m_Label->SetText(Texts::Get("applicationProgressDone"));
    } else {
        const int current = snapshot.TotalCurrentProgress();
        const int total = snapshot.TotalTargetProgress();
        // The test for zero keeps an empty picture from dividing by zero. With 3 steps of 8 the
        // bar goes to 0.375.
        target = current == 0 || total == 0 ? 0 : static_cast<double>(current) / total;
        m_Label->SetText(Texts::Get("applicationProgress", current, total));
    }
    // A fill still running from the previous update would go on writing its old target over the
    // new one.
    m_Fill.Kill();
    if (m_UpdateSmoothly)
        m_Fill = Tweens::Property(m_Bar, "value", target, m_SmoothTime).SetOwner(this);
    else
        m_Bar.Item()->setProperty("value", target);
}

Task<> PaperCutApplicationRewardsHint::Show()
{
    if (m_IsShowing || m_Collection->AllApplicationsPassed())
        co_return;
    // The number marks this showing. If ForceHide and another Show come during a wait, the index
    // has gone from 1 to 3, and the first showing then leaves the hint alone instead of hiding the
    // second one early.
    const int shown = ++m_ShowIndex;
    m_IsShowing = true;
    Object().SetActive(true);
    co_await UpdateView();
    if (m_ShowIndex != shown)
        co_return;
    co_await Wait::Seconds(2);
    if (m_ShowIndex == shown) {
        Object().SetActive(false);
        m_IsShowing = false;
    }
}

void PaperCutApplicationRewardsHint::ForceHide()
{
    Object().SetActive(false);
    m_IsShowing = false;
    // Makes a showing that is still waiting see a different number and end without touching the
    // hint.
    ++m_ShowIndex;
}

Task<> PaperCutApplicationRewardsHint::UpdateView()
{
    const auto snapshot = m_Collection->GetCurrentPaperApplicationStateInfo();
    if (!m_StateInfoName.empty() && m_StateInfoName == snapshot.Name)
        co_return;
    // Noted before the containers are created, which takes waits. A second Show for the same
    // picture during that time returns above instead of filling the holders twice.
    m_StateInfoName = snapshot.Name;
    m_CoinsHolder.DestroyChildren();
    m_OtherCurrencyHolder.DestroyChildren();
    for (const RewardPtr& reward : snapshot.Rewards) {
        // A reward needs both an icon and a container to be drawn, so one that lacks either is
        // passed over.
        if ((*m_Rewards)[RewardSystemResourceType::Icon].GetResource(reward->Type).empty()
            || (*m_Rewards)[RewardSystemResourceType::Container].GetResource(reward->Type).empty())
            continue;
        const SceneObject holder = reward->Type == "Coins" ? m_CoinsHolder : m_OtherCurrencyHolder;
        if (const auto container = co_await m_Rewards->CreateAndFillContainer(reward->Type, holder, "Plus"))
            container->SetValue(reward->Amount);
    }
}

void PaperCutApplicationButton::OnStart()
{
    // A button that is not available is hidden and subscribes to nothing.
    if (!IsButtonAvailable()) {
        Object().SetActive(false);
        return;
    }
    m_Collection->OnUpgradeApplication.Subscribe(this, [this](const auto&, const auto&) { UpdateLabels(); });
    m_Collection->OnNewApplicationStarted.Subscribe(this, [this](const auto&) { UpdateLabels(); });
    // A new level can open the feature, so the labels are worked out again from Available.
    m_Progress->OnLevelChanged.Subscribe(this, [this](int) { UpdateLabels(); });
    UpdateLabels();
}

bool PaperCutApplicationButton::IsButtonAvailable() const
{
    const auto pictures = m_Collection->GetAllPaperApplications();
    if (pictures.empty())
        return false;
    // The first picture stands for the collection: the button shows if that picture is passed or
    // its resources are preloaded.
    return m_Collection->IsAppliquePassed(pictures[0].Name)
        || m_System->IsAppliqueResourcesPreloaded(pictures[0].ResourcePath);
}

void PaperCutApplicationButton::UpdateLabels()
{
    const bool open = m_Collection->Available();
    m_ActiveState.SetActive(open);
    m_LockedState.SetActive(!open);
    m_LockedStateLabel->SetText(Texts::Get("applicationOpensAtLevel", m_User->MinLevel()));
}

Task<> PaperCutApplicationLobbyLeaveProcessor::ProcessLeave(std::string leaveDestination)
{
    // Other destinations are left alone, with no background loaded for them.
    if (leaveDestination != LobbyLeaveDestination)
        co_return;
    PreparePositions();
    // Awaited so that the animations start with the lobby background in place.
    co_await InstantiateAsync(LobbyBackgroundPath, BackgroundHolder());
    co_await PlayAnimations();
}

// The popups.

Task<> PaperCutApplicationRewardPopup::InitAsync(ParamMap showParams)
{
    // Works on a clone because ShowRewards erases the coins from its list. Without a "rewards"
    // parameter the list is empty and nothing is shown.
    co_await ShowRewards(showParams.Find<RewardsList>("rewards").value_or(RewardsList()).Clone());
}

Task<> PaperCutApplicationRewardPopup::ShowRewards(RewardsList levelRewards)
{
    // The first coins entry gets a line of its own. It is erased before the row is counted, so
    // that it does not shift the middle.
    if (const auto coins =
            std::ranges::find_if(levelRewards, [](const RewardPtr& reward) { return reward->Type == "Coins"; });
        coins != levelRewards.end()) {
        m_CoinsHolder.SetActive(true);
        m_CoinsCount->SetText(AmountText((*coins)->Amount));
        levelRewards.erase(coins);
    }
    // The middle reward of the row, or the two middle ones, stand out; a reward without a look is left out but
    // still counts for the row's middle.
    const auto count = std::ssize(levelRewards);
    int shown = 0;
    for (const RewardPtr& reward : levelRewards) {
        const std::string icon = (*m_Rewards)[RewardSystemResourceType::Icon].GetResource(reward->Type);
        if (icon.empty() || (*m_Rewards)[RewardSystemResourceType::Container].GetResource(reward->Type).empty())
            continue;
        ++shown;
        // With 5 rewards the third one shown stands out, as (5 + 1) / 2 is 3. With 4 it is the
        // second and the third. If one of 5 is left out, the count stays 5 and the third of the
        // remaining four is still the one.
        const bool center = count % 2 == 1 ? shown == (count + 1) / 2 : (shown == count / 2 || shown == count / 2 + 1);
        const bool lives = reward->Type == "InfinityLives";
        const std::string& container = center ? (lives ? m_CenterLivesContainer : m_CenterDefaultContainer)
                                              : (lives ? m_SideLivesContainer : m_SideDefaultContainer);
        if (const auto view = co_await m_Rewards->CreateAndFillContainerByKeys(container, icon, m_RewardsHolder))
            view->SetValue(reward->Amount);
    }
}

void PaperCutApplicationGetStarsPopupView::Play()
{
    ClosePopup();
    m_Navigator->Navigate("GameView");
}

Task<> PaperCutApplicationCollectionPopupView::InitAsync(ParamMap)
{
    const auto history = m_User->GetHistory();
    for (const auto& item : m_Collection->GetAllPaperApplications()) {
        const SceneObject entry = Instantiate(m_ItemTemplate, m_SpawnPoint);
        entry.Item()->setProperty("label", QString::fromStdString(Texts::Get(item.Label)));
        // A picture not yet passed keeps just its label: it gets no tap handler and no preview.
        if (!history.contains(item.Name))
            continue;
        entry.Item()->setProperty("passed", true);
        if (const auto button = entry.GetInChildren<Button>()) {
            // Copied into the handler, which runs long after this loop's item is gone.
            const std::string name = item.Name;
            button->OnClick.Subscribe(this, [this, name] {
                m_Sounds->InvokeEvent("Click");
                ShowFullSize(name);
            });
        }
        LoadPreview(entry, item.Name);
    }
    const SceneObject last = Instantiate(m_ItemTemplate, m_SpawnPoint);
    last.Item()->setProperty("comingSoon", true);
    // The previews were started without being awaited, so the popup opens at once and they fill in
    // later.
    return {};
}

Task<> PaperCutApplicationCollectionPopupView::LoadPreview(SceneObject item, std::string name)
{
    const auto snapshot = m_Collection->GetPassedPaperApplicationStateInfo(name);
    // Without its files the entry keeps its loader.
    if (!co_await HasFiles(snapshot.ResourcePath))
        co_return;
    const auto description = m_Content->ReadDescription(name, snapshot.ResourcePath + PreviewAdd);
    co_await Wait::NextFrame();
    const SceneObject spot = item.Find("previewSpot");
    // The popup may have been closed during the waits above, taking the entry with it.
    if (!description || item.IsExpired() || !spot)
        co_return;
    const SceneObject picture = Instantiate(m_PictureTemplate, spot);
    picture.SetSize(spot.Size());
    picture.Require<PaperCutApplicationZonesManager>()->Setup(*description, AppliqueType::SmallPreview, name);
    // The previews come in one after another, behind their loaders, not all in the frame that opens the popup.
    co_await Wait::Seconds(1);
    // The entry may also have gone during this last second, so it is tested again.
    if (!item.IsExpired())
        item.Item()->setProperty("loaded", true);
}

Task<> PaperCutApplicationCollectionPopupView::ShowFullSize(std::string name)
{
    // The flag is true while no full-size picture exists, neither open nor sliding away.
    if (!m_FullSizeItemReleased)
        co_return;
    const auto snapshot = m_Collection->GetPassedPaperApplicationStateInfo(name);
    // Tested again after the wait, because another tap may have opened a picture while the files
    // were being checked.
    if (!co_await HasFiles(snapshot.ResourcePath) || !m_FullSizeItemReleased)
        co_return;
    const auto description = m_Content->ReadDescription(name, snapshot.ResourcePath + FullSizePreviewAdd);
    if (!description)
        co_return;
    // Claimed after the description is read, so a failed read leaves the album usable. No wait
    // lies between the last test of the flag and this line, so two taps can't both get through.
    m_FullSizeItemReleased = false;
    m_FullSizeItem = Instantiate(m_PictureTemplate, m_FullSizeSpawnPoint);
    m_FullSizeItem.SetSize(m_FullSizeSpawnPoint.Size());
    m_FullSizeItem.Require<PaperCutApplicationZonesManager>()->Setup(*description, AppliqueType::FullSizePreview, name);
    m_Animator->SetBool("Preview", true);
    FixFullSizePreviewMask();
    if (m_TapToBackButton)
        m_TapToBackButton.SetActive(true);
}

Task<bool> PaperCutApplicationCollectionPopupView::HasFiles(std::string resourcePath)
{
    // A downloaded picture whose files have gone since, as the player's storage was cleared, is fetched again.
    co_return co_await m_Content->IsDownloaded(resourcePath) || co_await m_Content->Download(resourcePath);
}

void PaperCutApplicationCollectionPopupView::FixFullSizePreviewMask()
{
    // The software renderer clips but has no soft masks: a marked graphic leaves the clip, where it is, and is drawn
    // over the frame, until the view that it came with is released.
    for (const auto& marker : m_FullPreviewMask.GetAllInChildren<PaperCutApplicationCollectionMaskFixIgnore>()) {
        // The mask itself stays in place even if it carries the marker.
        if (const SceneObject graphic = marker->Object(); graphic != m_FullPreviewMask)
            graphic.SetParent(m_FullPreviewOverlay);
    }
}

void PaperCutApplicationCollectionPopupView::BackButton()
{
    // Three cases: an open full-size picture is closed, with none the popup closes, and while one
    // is still sliding away the tap is ignored.
    if (!m_FullSizeItem || m_FullSizeItem.IsExpired()) {
        if (m_FullSizeItemReleased)
            ClosePopup();
        return;
    }
    if (m_TapToBackButton)
        m_TapToBackButton.SetActive(false);
    m_Animator->SetBool("Preview", false);
    ReleaseFullSizeItemDelayed();
}

Task<> PaperCutApplicationCollectionPopupView::ReleaseFullSizeItemDelayed()
{
    // Emptied before the wait, so that a second back tap finds no picture and does not release it
    // twice.
    const SceneObject shown = std::exchange(m_FullSizeItem, {});
    co_await Wait::Seconds(m_HideDuration);
    shown.Destroy();
    // The graphics moved here by FixFullSizePreviewMask are no longer children of the picture, so
    // destroying it does not remove them.
    m_FullPreviewOverlay.DestroyChildren();
    // Raised last: a picture opened earlier would have its own moved graphics wiped by the line
    // above.
    m_FullSizeItemReleased = true;
}

} // namespace Features::PaperCutApplicationCollection
