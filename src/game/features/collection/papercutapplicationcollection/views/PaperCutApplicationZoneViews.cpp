/*
 * Runs a zone of a picture from its purchase to its colour, together with its buy panel and colour
 * buttons. Build makes the pieces, BindRules links the zone to those it waits for, and Init
 * supplies the state; the rules may be evaluated only once the zones they name have a state too. A
 * purchase enters at UpgradeZone, flies stars, reveals pieces and raises OnZoneUpgraded, which
 * waiting zones use to mark their rules achieved and perhaps show themselves. Chosen colours enter
 * at ApplyColor, which repaints and raises OnColorApplied. A flag in the shared system blocks the
 * buy buttons during a colour step.
 */
#include "game/features/collection/papercutapplicationcollection/views/PaperCutApplicationZoneViews.h"

#include "engine/core/AddOnce.h"
#include "game/features/collection/papercutapplicationcollection/PaperCutApplicationCollectionConstants.h"
#include "kestrel/platform/localization/AmountText.h"

namespace Features::PaperCutApplicationCollection {

REGISTER_QML_TYPE(PaperCutApplicationUpgradeButton)
REGISTER_QML_TYPE(PaperCutApplicationBuyPanel)
REGISTER_QML_TYPE(PaperCutApplicationColorButton)
REGISTER_QML_TYPE(PaperCutApplicationColorPanel)
REGISTER_QML_TYPE(PaperCutApplicationZoneView)

using namespace PaperCutApplicationCollectionConstants;

namespace {

// Star number i, counted from 0, leaves at i * 0.12 s and lands 0.5 s later, so five stars are all
// down after 0.98 s. RunUpgrade waits for the same sum, so both places have to keep using these
// constants.
constexpr float StarDelay = 0.12f;
constexpr float StarFlight = 0.5f;

} // namespace

// A colour's look.

bool PaperCutApplicationColorItem::IsShownWith(const ColorsMap& colors) const
{
    // Items made in Build have no zone yet, so they match only the uncoloured key whatever the map
    // holds.
    if (m_ZoneName.empty())
        return m_Model.ColorKey == UncolouredKey;
    const ZoneColors* zone = colors.TryGet(m_ZoneName);
    const std::string stored = zone ? zone->GetOr(m_Model.GroupKey) : std::string();
    // A missing zone, a missing group and an empty stored key all count as uncoloured.
    return stored.empty() ? m_Model.ColorKey == UncolouredKey : stored == m_Model.ColorKey;
}

// The buy button.

void PaperCutApplicationUpgradeButton::OnStart()
{
    m_Button->OnClick.Subscribe(this, [this] {
        // Asked at the moment of the click, as the flag is shared by the zones: a colour step in
        // one of them blocks purchases in the others too.
        if (m_System->IsApplicationUpgradeButtonsAvailable())
            m_Collection->TryUpgradeApplication(m_AppliqueZoneName);
    });
}

void PaperCutApplicationUpgradeButton::Init(std::string appliqueZoneName)
{
    // The name is set before the price is updated, because the price is looked up by it.
    m_AppliqueZoneName = std::move(appliqueZoneName);
    UpdateUpgradePrice(m_Collection->AllApplicationsPassed(), m_Collection->GetCurrentPaperApplicationStateInfo());
}

void PaperCutApplicationUpgradeButton::UpdateUpgradePrice(
    bool isAllApplicationsPassed, const PaperCutApplicationStateInfo& snapshot)
{
    // With no price to show the label keeps its text; it is not cleared.
    const auto* prices = snapshot.UpgradePrice.TryGet(m_AppliqueZoneName);
    if (isAllApplicationsPassed || snapshot.AppliqueCompleted() || !prices)
        return;
    const int progress = snapshot.ProgressCurrent.GetOr(m_AppliqueZoneName);
    // Progress is the index of the next step's price. With prices 3 and 5, progress 0 shows 3,
    // progress 1 shows 5, and progress 2 is past the end and changes nothing.
    if (progress >= 0 && progress < std::ssize(*prices)) {
        const int price = (*prices)[static_cast<std::size_t>(progress)];
        // The pattern leaves a price of 0 empty.
        m_PriceLabel->SetText(AmountText(price, "#,##"));
    }
}

// The snapshot is taken by value because it is used after the wait, when the caller's object may
// be gone.
Task<> PaperCutApplicationUpgradeButton::UpdateView(bool isAllApplicationsPassed, PaperCutApplicationStateInfo snapshot)
{
    co_await Wait::Seconds(0.2);
    UpdateUpgradePrice(isAllApplicationsPassed, snapshot);
}

// The buy panel.

void PaperCutApplicationBuyPanel::SetTitle(bool isAdd)
{
    m_AddTitle.SetActive(isAdd);
    m_ColorTitle.SetActive(!isAdd);
}

void PaperCutApplicationBuyPanel::ShowButton(bool show, bool notify)
{
    // Delayed work may still call in after the panel is destroyed, and the animator must not be
    // touched then.
    if (m_IsDestroyed)
        return;
    // Without notify only the animation changes and the remembered wish stays. RunUpgrade uses
    // this to hide the panel during a purchase and to bring back the earlier state afterwards.
    if (notify)
        m_IsButtonActive = show;
    m_Animator->SetBool("IsShown", show);
}

// Colour buttons and their panel.

void PaperCutApplicationColorButton::OnStart()
{
    m_Button->OnClick.Subscribe(this, [this] {
        // A button that was never given a colour has no group or key to report, so its click does
        // nothing.
        if (m_Model)
            OnColorSelected.SafeInvoke(m_ZoneName, m_Model->GroupKey, m_Model->ColorKey);
    });
}

void PaperCutApplicationColorButton::Init(std::string zoneName, PaperCutApplicationColorModel model)
{
    m_ZoneName = std::move(zoneName);
    // The colour is read before the model is moved away on the next line; the two must not be
    // swapped.
    m_Image->SetColor(QColor(QString::fromStdString(model.ColorSprite)));
    m_Model = std::move(model);
}

void PaperCutApplicationColorButton::ShowHighlight(bool show)
{
    // The highlight is optional, and a button without one just shows no choice.
    if (m_HighlightImage)
        m_HighlightImage->setOpacity(show ? 1 : 0);
}

void PaperCutApplicationColorPanel::Init(std::string zoneName, const std::vector<PaperCutApplicationColorModel>& models)
{
    m_CurrentZoneName = std::move(zoneName);
    // Stops at the shorter list. With four buttons and three colours the fourth button is left as
    // it was.
    for (std::size_t i = 0; i < m_ColorButtons.size() && i < models.size(); ++i)
        m_ColorButtons[i]->Init(m_CurrentZoneName, models[i]);
}

void PaperCutApplicationColorPanel::ChangeState(bool activate, bool affectHint)
{
    m_ApplyColorButton->Object().SetActive(activate);
    m_InactiveApplyColorButton.SetActive(!activate);
    // The hint shows exactly while the apply button is inactive. Callers that pass false leave it
    // as it is.
    if (affectHint)
        m_ChooseColorHint.SetActive(!activate);
}

void PaperCutApplicationColorPanel::UpdateButtonsHighlight(const std::string& group, const std::string& key)
{
    // Every button is set, not just the chosen one, which is what turns the earlier highlight off.
    for (const auto& button : m_ColorButtons)
        button->ShowHighlight(button->IsRefersToGroupAndKey(group, key));
}

// The zone.

void PaperCutApplicationZoneView::Build(const PaperCutApplicationZoneDescription& description,
    const PaperCutApplicationDescription& picture, bool hasBuyPanel, const SceneObject& buttons)
{
    m_Description = description;
    // A zone that can be bought shows its coming pieces as sketches; RefreshPieces hides them in
    // other zones.
    m_SketchesPiecesToCome = hasBuyPanel;
    // The groups of the whole picture are gathered, since a piece may be painted with a group that
    // belongs to another zone. They are appended, so Build is meant to run once for a zone.
    for (const auto& zone : picture.Zones) {
        for (const auto& group : zone.ColorGroups)
            m_PictureGroups.push_back(group);
    }
    for (const auto& group : description.ColorGroups) {
        auto& items = m_ColorItems.emplace_back();
        // The zone name stays empty here; Init makes the items again with the name.
        for (const auto& colour : group.Colors)
            items.emplace_back(PaperCutApplicationColorModel{group.Key, colour.Key, colour.Color}, std::string());
    }
    for (const auto& piece : description.Pieces) {
        const SceneObject object = Instantiate(m_PieceTemplate, m_PiecesHolder);
        const auto& rect = piece.Rect;
        object.Item()->setProperty("source", QString::fromStdString(piece.Layer));
        // The rectangle holds x, y, width and height: {10, 20, 30, 40} puts a piece of 30 by 40 at
        // (10, 20).
        object.SetPosition({rect[0], rect[1]});
        object.SetSize({rect[2], rect[3]});
        object.SetActive(false);
        m_Pieces.push_back({piece, object});
    }
    // The panel changes its parent before it is placed, so the position below is read relative to
    // the holder of the buttons.
    if (m_BuyPanel && buttons)
        m_BuyPanel->Object().SetParent(buttons, Keep::LocalPosition);
    // The x given is the middle of the panel and y its top: x of 200 with a panel 80 wide places
    // it at 120. Without exactly two numbers it stays where the template has it.
    if (description.BuyPosition.size() == 2 && m_BuyPanel)
        m_BuyPanel->Object().SetPosition(
            {description.BuyPosition[0] - m_BuyPanel->Object().Size().width() / 2, description.BuyPosition[1]});
    if (m_BuyPanel && !hasBuyPanel) {
        m_BuyPanel->Object().SetActive(false);
        // Clearing the handle makes the later checks of m_BuyPanel skip this zone's panel for
        // good.
        m_BuyPanel = {};
    }
}

void PaperCutApplicationZoneView::BindRules(const std::vector<PaperCutApplicationZoneView*>& zones)
{
    // Names are turned into pointers once, so all zones must be built before this runs. A name
    // that matches no zone adds nothing to the rule.
    for (const auto& settings : m_Description.DependencyRules) {
        PaperCutApplicationDependencyRule rule{.Settings = settings};
        for (const auto& name : settings.DependentZones) {
            for (auto* zone : zones) {
                if (zone->ZoneName() == name)
                    rule.DependentZones.push_back(zone);
            }
        }
        m_DependencyRules.push_back(std::move(rule));
    }
}

void PaperCutApplicationZoneView::Init(PaperCutApplicationStateInfo snapshot)
{
    m_StateInfo = std::move(snapshot);
    // From here on OnEnable may draw the zone; before this there is no progress to read.
    m_HasSnapshot = true;
    m_ColorItems.clear();
    for (const auto& group : m_Description.ColorGroups) {
        auto& items = m_ColorItems.emplace_back();
        for (const auto& colour : group.Colors)
            items.emplace_back(PaperCutApplicationColorModel{group.Key, colour.Key, colour.Color}, ZoneName());
    }
    if (m_BuyPanel)
        m_BuyPanel->Init(ZoneName());
}

StepType PaperCutApplicationZoneView::CurrentStepType() const
{
    // Steps is indexed by progress, with entry 0 standing for the zone before any purchase, so it
    // needs Target() + 1 entries. Progress 5 with a target of 3 reads entry 3, and a list that is
    // too short throws.
    const int progress = std::clamp(Progress(), 0, Target());
    return m_Description.Steps.at(static_cast<std::size_t>(progress));
}

int PaperCutApplicationZoneView::ShouldBePaintedCount() const
{
    // The end is one past the current step, so that step is counted. For Application, Application,
    // ColorSelection the result is 0 at progress 1 and 1 at progress 2.
    const auto end = m_Description.Steps.begin() + std::clamp(Progress(), 0, Target()) + 1;
    return static_cast<int>(std::count(m_Description.Steps.begin(), end, StepType::ColorSelection));
}

int PaperCutApplicationZoneView::NowPaintedCount() const
{
    const ZoneColors* colors = m_StateInfo.SelectedColors().TryGet(ZoneName());
    // Groups stored with an empty key are not painted and do not count.
    return colors
        ? static_cast<int>(std::ranges::count_if(*colors, [](const auto& entry) { return !entry.second.empty(); }))
        : 0;
}

bool PaperCutApplicationZoneView::IsAllColorsSelected() const
{
    // A zone painted with the colour of the zone it waits for has a colour without a colour step of its own.
    return NowPaintedCount() >= ShouldBePaintedCount();
}

PaperCutApplicationDependencyRule* PaperCutApplicationZoneView::TryGetRuleForStep(int step)
{
    // Gives the first rule for the step that is still unmet. Null therefore means either that no
    // rule covers the step or that those that do are met. The pointer goes into m_DependencyRules
    // and must not be kept if that vector grows.
    for (auto& rule : m_DependencyRules) {
        if (rule.Settings.IndexOfStep == step && !rule.IsAchieved())
            return &rule;
    }
    return nullptr;
}

bool PaperCutApplicationZoneView::DependentZoneAchieveTargetStep(
    const PaperCutApplicationDependencyRule* rule, const PaperCutApplicationZoneView* zone) const
{
    if (!rule)
        return false;
    const int step = rule->Settings.DependentZoneIndexOfStep;
    // Given a zone, only that zone is asked; without one, a single zone that has got far enough is
    // sufficient.
    if (zone)
        return zone->Progress() >= step;
    return std::ranges::any_of(rule->DependentZones, [step](const auto* other) { return other->Progress() >= step; });
}

bool PaperCutApplicationZoneView::CanApplyColorFromZone(const PaperCutApplicationZoneView& other)
{
    const auto* rule = TryGetRuleForStep(Progress());
    // The progress must be equal, not just high enough: the colour is borrowed only while the
    // other zone stands on the very step the rule names.
    return rule && rule->Settings.PaintWithDependentZone && std::ranges::count(rule->DependentZones, &other) > 0
        && other.Progress() == rule->Settings.DependentZoneIndexOfStep;
}

void PaperCutApplicationZoneView::UpdateDependencyRulesSubscription()
{
    for (auto& rule : m_DependencyRules) {
        for (auto* zone : rule.DependentZones) {
            // A zone on a colour step whose colour this rule borrows is not counted yet, however
            // far it has got; the rule waits for OnColorApplied instead.
            if (zone->CurrentStepType() == StepType::ColorSelection && rule.Settings.PaintWithDependentZone) {
                zone->OnColorApplied.Unsubscribe(this);
                zone->OnColorApplied.Subscribe(this, &PaperCutApplicationZoneView::OnDependentZonesColorApplied);
            } else if (zone->Progress() >= rule.Settings.DependentZoneIndexOfStep) {
                AddOnce(rule.AchievedZones, *zone);
            } else {
                // Dropping the old handler first keeps a repeated call from leaving two, which
                // would run the upgrade handling twice.
                zone->OnZoneUpgraded.Unsubscribe(this);
                zone->OnZoneUpgraded.Subscribe(this,
                    [this](PaperCutApplicationZoneView* upgraded, const auto&) { OnDependentZonesUpgraded(upgraded); });
            }
        }
        if (rule.IsAchieved()) {
            // The rule was already met when the zone was set up, so the zone appears at once,
            // without its entrance.
            if (rule.Settings.AutoShowOnAchieve)
                AutoUpgradeByRule(rule, true);
            else if (m_BuyPanel)
                m_BuyPanel->ShowButton(rule.Settings.ShowBuyButtonAfterAchieve, true);
        }
    }
}

void PaperCutApplicationZoneView::OnDependentZonesUpgraded(PaperCutApplicationZoneView* zone)
{
    for (auto& rule : m_DependencyRules) {
        // Only rules for the step this zone stands on are of interest now; rules for later steps
        // are left alone.
        if (rule.Settings.IndexOfStep != Progress() || std::ranges::count(rule.DependentZones, zone) == 0)
            continue;
        if (std::ranges::count(rule.AchievedZones, zone) > 0
            || zone->Progress() < rule.Settings.DependentZoneIndexOfStep)
            continue;
        // Reaching the step is not enough when the colour is borrowed, so the wait passes from the
        // upgrade event to the colour event.
        if (zone->CurrentStepType() == StepType::ColorSelection && rule.Settings.PaintWithDependentZone) {
            zone->OnColorApplied.Unsubscribe(this);
            zone->OnColorApplied.Subscribe(this, &PaperCutApplicationZoneView::OnDependentZonesColorApplied);
            continue;
        }
        AddOnce(rule.AchievedZones, *zone);
        if (rule.IsAchieved()) {
            if (rule.Settings.AutoShowOnAchieve)
                AutoUpgradeByRule(rule, false);
            else if (m_BuyPanel)
                m_BuyPanel->ShowButton(rule.Settings.ShowBuyButtonAfterAchieve, true);
        }
    }
    // Comes after the loop because the decision depends on how far the zone has got with regard to
    // all the rules.
    StopListeningIfDone(zone);
}

void PaperCutApplicationZoneView::StopListeningIfDone(PaperCutApplicationZoneView* zone)
{
    const bool stillWaiting =
        std::ranges::any_of(m_DependencyRules, [&](const PaperCutApplicationDependencyRule& rule) {
            return std::ranges::count(rule.DependentZones, zone) > 0 && !DependentZoneAchieveTargetStep(&rule);
        });
    // Only the upgrade event is dropped. A wait for the colour ends in
    // OnDependentZonesColorApplied.
    if (!stillWaiting)
        zone->OnZoneUpgraded.Unsubscribe(this);
}

void PaperCutApplicationZoneView::OnDependentZonesColorApplied(PaperCutApplicationZoneView* zone)
{
    auto* rule = TryGetRuleForStep(Progress());
    if (!rule || !rule->Settings.PaintWithDependentZone || std::ranges::count(rule->DependentZones, zone) == 0
        || zone->Progress() != rule->Settings.DependentZoneIndexOfStep)
        return;
    // The handler is removed once the expected colour has come, so later repaints of that zone are
    // not taken as news.
    zone->OnColorApplied.Unsubscribe(this);
    AddOnce(rule->AchievedZones, *zone);
}

void PaperCutApplicationZoneView::AutoUpgradeByRule(PaperCutApplicationDependencyRule& rule, bool isInitialization)
{
    // Lets RefreshPieces show the pieces marked ShowOnRule even at progress 0, so it must be set
    // before an animation is played.
    m_AutoShown = true;
    if (isInitialization) {
        PlayAnimation(ApplicationZoneAnimationType::Skip);
        return;
    }
    // Other zones may wait for this one, so it reports itself as upgraded; the empty snapshot says
    // that no purchase was made.
    OnZoneUpgraded.SafeInvoke(this, std::nullopt);
    PlayAnimation(ApplicationZoneAnimationType::Show);
    if (m_BuyPanel)
        m_BuyPanel->ShowButton(rule.Settings.ShowBuyButtonAfterAchieve, true);
}

void PaperCutApplicationZoneView::OnEnable()
{
    if (!m_HasSnapshot)
        return;
    // Pieces bought earlier are put in place without an entrance, and the flag keeps that to the
    // first time the zone is enabled with progress.
    if (Progress() > 0 && !m_ShowAnimationSkipped) {
        m_ShowAnimationSkipped = true;
        PlayAnimation(ApplicationZoneAnimationType::Skip);
    }
    UpdateBuyButtonView(m_ButtonPanelIsActive);
}

void PaperCutApplicationZoneView::UpdateBuyButtonView(bool showButtons)
{
    if (!m_BuyPanel)
        return;
    bool visible = showButtons;
    if (showButtons) {
        // An unmet rule for this step holds the button back until a zone it depends on has got far
        // enough.
        if (const auto* rule = TryGetRuleForStep(Progress()))
            visible = DependentZoneAchieveTargetStep(rule);
    }
    // Remembered without the two conditions added below, because OnEnable passes it in again: a
    // button hidden only because the zone was inactive can then return.
    m_ButtonPanelIsActive = visible;
    m_BuyPanel->ShowButton(visible && Progress() < Target() && Object().IsActive(), true);
}

void PaperCutApplicationZoneView::UpdateButtonsTitle()
{
    const int progress = Progress();
    // The title names the step to be bought next, at progress + 1. On the last step there is none
    // and the title stays.
    if (m_BuyPanel && progress < std::ssize(m_Description.Steps) - 1)
        m_BuyPanel->SetTitle(m_Description.Steps[static_cast<std::size_t>(progress) + 1] == StepType::Application);
}

void PaperCutApplicationZoneView::UpdateBuyPanelView(
    bool isAllApplicationsPassed, const PaperCutApplicationStateInfo& snapshot)
{
    if (m_BuyPanel)
        m_BuyPanel->UpgradeBuyPanelView(isAllApplicationsPassed, snapshot);
}

void PaperCutApplicationZoneView::UpdateSelectedColors(ColorsMap& colors, bool isPreview)
{
    for (const auto& items : m_ColorItems) {
        if (isPreview && !items.empty()) {
            const std::string& group = items.front().ColorModel().GroupKey;
            const ZoneColors* stored = colors.TryGet(ZoneName());
            // The key is copied out before the map is written to, since inserting could make the
            // pointer to the stored colours invalid.
            const std::string key = stored ? stored->GetOr(group) : std::string();
            // A passed picture without its colours shows each group in its last colour.
            if (key.empty() || key == UncolouredKey)
                colors[ZoneName()].insert_or_assign(group, items.back().ColorModel().ColorKey);
        }
    }
    // Taken after the loop, so the copy includes the last colours filled in for a preview; the
    // caller's map has them too.
    m_ShownColors = colors;
    RefreshPieces(false);
}

QColor PaperCutApplicationZoneView::ColorOf(const PaperCutApplicationPieceDescription& piece) const
{
    // A colour fixed on the piece wins over any choice of the player.
    if (piece.Color)
        return QColor(QString::fromStdString(*piece.Color));
    const std::string& group = piece.Group.value_or("");
    // The zone's own colour of the group, else the colour chosen for it in the zone it is painted with.
    std::string key;
    if (const ZoneColors* own = m_ShownColors.TryGet(ZoneName()))
        key = own->GetOr(group);
    if (key.empty()) {
        for (const auto& [zone, colors] : m_ShownColors) {
            if (const auto found = colors.GetOr(group); !found.empty())
                key = found;
        }
    }
    if (key.empty())
        key = UncolouredKey;
    // Searches the groups of the whole picture for both the group and the key, because a borrowed
    // colour may be defined in another zone.
    for (const auto& candidate : m_PictureGroups) {
        if (candidate.Key != group)
            continue;
        for (const auto& colour : candidate.Colors) {
            if (colour.Key == key)
                return QColor(QString::fromStdString(colour.Color));
        }
    }
    // Reached when the picture has no such group or no such key in it, so the piece still gets a
    // visible paper tone.
    return QColor("#efe6d2");
}

void PaperCutApplicationZoneView::RefreshPieces(bool animateNew)
{
    const int progress = Progress();
    for (Piece& piece : m_Pieces) {
        if (piece.Object.IsExpired())
            continue;
        // A piece of step 2 is a sketch or hidden at progress 1 and shown at progress 2. Pieces
        // marked ShowOnRule ignore their step and need a met rule or any progress.
        const bool shows =
            piece.Description.ShowOnRule ? m_AutoShown || progress > 0 : piece.Description.Step <= progress;
        // Compared with the old value before it is overwritten, so only pieces that are new this
        // time spring in.
        const bool appears = shows && !piece.IsShown;
        piece.IsShown = shows;
        piece.Object.SetActive(shows || m_SketchesPiecesToCome);
        piece.Object.Item()->setProperty("bought", shows);
        piece.Object.Item()->setProperty("tint", ColorOf(piece.Description));
        if (appears && animateNew) {
            // The paper springs in over its sketch.
            const SceneObject paper = piece.Object.Find("paper");
            const SceneObject springs = paper ? paper : piece.Object;
            // The small, transparent start has to be set before the tweens, which run from the
            // present values to 1.
            springs.Item()->setScale(0.4);
            springs.Item()->setOpacity(0);
            Tweens::Scale(springs, 1, 0.5f).SetEase(Ease::OutBack);
            Tweens::Fade(springs, 1, 0.25f);
        }
    }
}

void PaperCutApplicationZoneView::UpgradeZone(const std::string& zoneName, const PaperCutApplicationStateInfo& snapshot)
{
    // A call meant for another zone is ignored, so the same upgrade may be offered to several
    // zones.
    if (zoneName != ZoneName())
        return;
    OnZoneStartUpgrading.SafeInvoke(this, snapshot);
    try {
        RunUpgrade(snapshot);
    } catch (const std::exception& error) {
        OnZoneUpgradeFailed.SafeInvoke(this, snapshot);
        LoggerCreator::ForChannel(FeatureName).Error("{0}\n{1}", error.what(), TypeName(typeid(error)));
        throw;
    }
}

Task<> PaperCutApplicationZoneView::RunUpgrade(PaperCutApplicationStateInfo snapshot)
{
    // From here Progress() already counts the step just bought, and the lines below rely on that.
    m_StateInfo = std::move(snapshot);
    const bool colourStep = CurrentStepType() == StepType::ColorSelection;
    // Blocks further purchases in the picture until one second after the zone has reported its
    // upgrade.
    if (colourStep)
        m_System->SetApplicationUpgradeButtonsAvailable(false);
    UpdateBuyButtonView(true);
    if (m_BuyPanel)
        m_BuyPanel->ShowButton(false, false);

    const int progress = Progress();
    const auto prices = m_StateInfo.UpgradePrice.GetOr(ZoneName());
    // The price paid lies one before the current progress: at progress 2 with prices 3 and 7 it is
    // 7, which the clamp turns into 5 stars. A missing price gives one star.
    const int paid =
        progress >= 1 && progress <= std::ssize(prices) ? prices[static_cast<std::size_t>(progress) - 1] : 1;
    const int stars = std::clamp(paid, 1, 5);
    // Not awaited; the two waits below last as long as the flight does. Three stars take 0.5 +
    // 0.24 = 0.74 s.
    FlyStars(stars);
    co_await Wait::Seconds(StarFlight);
    co_await Wait::Seconds(StarDelay * static_cast<float>(stars - 1));

    UpdateButtonsTitle();
    // A colour step reveals no piece here; its change is drawn when the colour is picked or
    // applied.
    if (!colourStep) {
        PlayAnimation(ApplicationZoneAnimationType::Show);
        co_await Wait::Seconds(0.9);
    }
    // If the next purchase waits for another zone the panel stays hidden and that is remembered;
    // otherwise it returns to its remembered state.
    if (TryGetRuleForStep(progress)) {
        if (m_BuyPanel)
            m_BuyPanel->ShowButton(false, true);
    } else if (m_BuyPanel) {
        m_BuyPanel->ShowButton(m_BuyPanel->IsButtonActive(), false);
    }
    OnZoneUpgraded.SafeInvoke(this, m_StateInfo);
    if (colourStep) {
        co_await Wait::Seconds(1);
        m_System->SetApplicationUpgradeButtonsAvailable(true);
    }
}

Task<> PaperCutApplicationZoneView::FlyStars(int count)
{
    const auto start = m_Spots->GetSpot("LobbyPointsPanel");
    // Without both spots no star is made, but RunUpgrade still waits its full time, so the order
    // of the steps is the same.
    const auto content = m_Spots->GetSpot("ContentSpotPoint");
    if (!start || !content)
        co_return;
    const QPointF from = start->Transform().WorldPosition();
    // The target is read once for all the stars, so they fly to the same point.
    const QPointF to = BuyPoint();
    const SceneObject layer = content->Transform();
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            co_await Wait::Seconds(StarDelay);
        const SceneObject star = Instantiate("PaperCutApplications/Parts/FlyingStar", layer);
        star.SetWorldPosition(from);
        Tweens::JumpWorld(star, to, 160, StarFlight).SetEase(Ease::InCubic);
        // The star's life equals its flight, so it vanishes as it lands.
        star.DestroyAfter(StarFlight);
    }
}

QPointF PaperCutApplicationZoneView::BuyPoint() const
{
    if (m_BuyPanel)
        return m_BuyPanel->Object().WorldPosition();
    return Object().WorldPosition();
}

std::vector<PaperCutApplicationColorModel> PaperCutApplicationZoneView::GetNextColorModels() const
{
    std::vector<PaperCutApplicationColorModel> models;
    // The colour steps follow the order of the groups: at the second colour step the count is 2
    // and the group has index 1. Before the first colour step the index is -1 and the list stays
    // empty.
    const int index = ShouldBePaintedCount() - 1;
    if (index < 0 || index >= std::ssize(m_ColorItems))
        return models;
    const auto& items = m_ColorItems[static_cast<std::size_t>(index)];
    // Starts at 1, so the first colour of a group is not offered for choice and a group with one
    // colour offers nothing.
    for (std::size_t i = 1; i < items.size(); ++i)
        models.push_back(items[i].ColorModel());
    return models;
}

void PaperCutApplicationZoneView::PlayAnimation(ApplicationZoneAnimationType animationType)
{
    if (m_IsDestroyed)
        return;
    switch (animationType) {
    case ApplicationZoneAnimationType::Show:
        // Show is the only case in which new pieces spring in; the others put them in place at
        // once, and Reset leaves the pieces untouched.
        RefreshPieces(true);
        m_Animator->SetTrigger("Show");
        break;
    case ApplicationZoneAnimationType::SelectColor:
        RefreshPieces(false);
        m_Animator->SetTrigger("SelectColor");
        break;
    case ApplicationZoneAnimationType::ApplyColor:
        RefreshPieces(false);
        m_Animator->SetTrigger("ApplyColor");
        break;
    case ApplicationZoneAnimationType::Skip:
        RefreshPieces(false);
        m_Animator->SetTrigger("Skip");
        break;
    case ApplicationZoneAnimationType::Reset: m_Animator->SetTrigger("Reset"); break;
    case ApplicationZoneAnimationType::IsComplete: break;
    default: throw ArgumentOutOfRangeException("animationType");
    }
}

void PaperCutApplicationZoneView::ApplyColor(const ColorsMap& colors)
{
    // The colours are stored before the animation, which repaints from them, and the event comes
    // last so that listeners find this zone already painted.
    m_ShownColors = colors;
    PlayAnimation(ApplicationZoneAnimationType::ApplyColor);
    OnColorApplied.SafeInvoke(this);
}

void PaperCutApplicationZoneView::OnDestroy()
{
    OnZoneUpgraded.Clear();
    OnColorApplied.Clear();
    m_IsDestroyed = true;
    // RunUpgrade may have switched the shared flag off and be waiting still; without this line, a
    // zone destroyed in a colour step could leave the buy buttons blocked for the rest.
    m_System->SetApplicationUpgradeButtonsAvailable(true);
}

} // namespace Features::PaperCutApplicationCollection
