/*
 * Shows the zones of a paper picture, with the controls for buying their steps and choosing their
 * colours. The zone view is the centre: it gets its services, is built from a description, has its
 * rules bound to the picture's zones, and reads its progress from the state snapshot it holds. A
 * zone may have a buy panel, which hands the zone name and the snapshots on to its button. Zones
 * announce upgrades and applied colours through events, and dependency rules tie the steps of one
 * zone to the state of others. The colour panel groups colour buttons, which report a choice
 * through an event of their own.
 */
#pragma once

#include "engine/scene/Assets.h"
#include "engine/scene/Button.h"
#include "engine/scene/animation/Animator.h"
#include "engine/scene/pictures/Picture.h"
#include "engine/scene/pictures/TextLabel.h"
#include "engine/scene/tweens/Tweens.h"
#include "game/features/collection/papercutapplicationcollection/IPaperCutApplicationCollectionService.h"
#include "game/features/collection/papercutapplicationcollection/IPaperCutApplicationCollectionSystem.h"
#include "game/features/collection/papercutapplicationcollection/IPaperCutApplicationCollectionUserService.h"
#include "game/features/collection/papercutapplicationcollection/PaperCutApplicationPictureDescription.h"
#include "kestrel/platform/spotsystem/ISpotSystem.h"

namespace Features::PaperCutApplicationCollection {

// The values are written out, so reordering the names leaves their numbers unchanged.
enum class ApplicationZoneAnimationType {
    IsComplete = 0,
    Show = 1,
    SelectColor = 2,
    ApplyColor = 3,
    Skip = 4,
    Reset = 5
};

/// One look of a colour group: the uncoloured one ("0") or a colour. Exactly one look of each group shows.
class PaperCutApplicationColorItem {
public:
    // Both arguments are taken by value and moved in, so the item owns its data and does not
    // depend on the description it was made from.
    PaperCutApplicationColorItem(PaperCutApplicationColorModel model, std::string zoneName)
        : m_Model(std::move(model)), m_ZoneName(std::move(zoneName))
    {
    }

    const PaperCutApplicationColorModel& ColorModel() const { return m_Model; }
    /// Whether this look shows with these colours.
    bool IsShownWith(const ColorsMap& colors) const;

private:
    PaperCutApplicationColorModel m_Model;
    std::string m_ZoneName;
};

/// The buy button of a zone: the next price and what the step does.
class PaperCutApplicationUpgradeButton : public Component {
    Q_OBJECT
    FIELD(Ref<TextLabel>, priceLabel, m_PriceLabel)
    FIELD(Ref<Button>, button, m_Button)

public:
    void Construct(IPaperCutApplicationCollectionService& collection, IPaperCutApplicationCollectionSystem& system)
    {
        // Only the addresses are kept, so both services must outlive the button. Until Construct
        // has run the two pointers are null.
        m_Collection = &collection;
        m_System = &system;
    }

    void Init(std::string appliqueZoneName);
    void UpdateUpgradePrice(bool isAllApplicationsPassed, const PaperCutApplicationStateInfo& snapshot);
    // Takes the snapshot by value, unlike UpdateUpgradePrice: a task may still be running after
    // its caller has returned, when a reference could dangle.
    Task<> UpdateView(bool isAllApplicationsPassed, PaperCutApplicationStateInfo snapshot);

private:
    void OnStart() override;

    IPaperCutApplicationCollectionService* m_Collection = nullptr;
    IPaperCutApplicationCollectionSystem* m_System = nullptr;
    std::string m_AppliqueZoneName;
};

// Stands between a zone and its buy button: it forwards the name and the snapshots, and keeps
// whether the button is active, so callers ask the panel about that.
class PaperCutApplicationBuyPanel : public Component {
    Q_OBJECT
    FIELD(Ref<Animator>, animator, m_Animator)
    FIELD(Ref<PaperCutApplicationUpgradeButton>, buttonBuyActive, m_ButtonBuyActive)
    FIELD(SceneObject, addTitle, m_AddTitle)
    FIELD(SceneObject, colorTitle, m_ColorTitle)

public:
    void Init(const std::string& zoneName) { m_ButtonBuyActive->Init(zoneName); }
    void SetTitle(bool isAdd);
    void ShowButton(bool show, bool notify);
    bool IsButtonActive() const { return m_IsButtonActive; }
    void UpgradeBuyPanelView(bool isAllApplicationsPassed, const PaperCutApplicationStateInfo& snapshot)
    {
        // The returned task is not awaited here, so this call can return before the button has
        // finished updating. Don't rely on the new look in the line after it.
        m_ButtonBuyActive->UpdateView(isAllApplicationsPassed, snapshot);
    }

private:
    void OnDestroy() override { m_IsDestroyed = true; }

    bool m_IsButtonActive = false;
    bool m_IsDestroyed = false;
};

class PaperCutApplicationColorButton : public Component {
    Q_OBJECT
    FIELD(Ref<Button>, button, m_Button)
    FIELD(Ref<Picture>, image, m_Image)
    OPTIONAL_FIELD(SceneObject, highlightImage, m_HighlightImage)

public:
    // All three arguments are strings, so the compiler won't notice a handler that takes them in
    // the wrong order.
    Event<std::string, std::string, std::string> OnColorSelected;

    void Init(std::string zoneName, PaperCutApplicationColorModel model);
    bool IsRefersToGroupAndKey(const std::string& group, const std::string& key) const
    {
        // A button without a model yet matches nothing, and testing that first keeps the empty
        // optional from being read. Both keys must agree, so the same colour key in two groups
        // still means two different buttons.
        return m_Model && m_Model->ColorKey == key && m_Model->GroupKey == group;
    }
    void ShowHighlight(bool show);

private:
    void OnStart() override;
    // Drops the subscribers along with the button; a listener that still wants the event has to
    // subscribe again.
    void OnDestroy() override { OnColorSelected.Clear(); }

    std::optional<PaperCutApplicationColorModel> m_Model;
    std::string m_ZoneName;
};

/// The three colours of a colour step, and the button that applies the chosen one.
class PaperCutApplicationColorPanel : public Component {
    Q_OBJECT
    FIELD(SceneObject, chooseColorHint, m_ChooseColorHint)
    FIELD(Ref<Button>, applyColorButton, m_ApplyColorButton)
    FIELD(SceneObject, inactiveApplyColorButton, m_InactiveApplyColorButton)
    FIELD(std::vector<Ref<PaperCutApplicationColorButton>>, colorButtons, m_ColorButtons)

public:
    // Refers to the panel's own string, so copy it if the name must outlast the panel or a change
    // of zone.
    const std::string& CurrentZoneName() const { return m_CurrentZoneName; }
    const Ref<Button>& ApplyColorButton() const { return m_ApplyColorButton; }
    const std::vector<Ref<PaperCutApplicationColorButton>>& ColorButtons() const { return m_ColorButtons; }

    void Init(std::string zoneName, const std::vector<PaperCutApplicationColorModel>& models);
    void ChangeState(bool activate, bool affectHint);
    void UpdateButtonsHighlight(const std::string& group, const std::string& key);

private:
    std::string m_CurrentZoneName;
};

// Declared ahead because the rule below points to zone views, while the view holds rules by value
// and so needs the complete rule type first.
class PaperCutApplicationZoneView;

// Ties a rule's settings to the zones it waits for and to those that have got there. The pointers
// do not own the views, so a rule must not be used after one of its zones is gone.
struct PaperCutApplicationDependencyRule {
    PaperCutApplicationDependencyRuleDescription Settings;
    std::vector<PaperCutApplicationZoneView*> DependentZones;
    std::vector<PaperCutApplicationZoneView*> AchievedZones;

    // Compares counts, not members, so a zone must enter AchievedZones once at most: with two
    // dependent zones, the same one added twice would already pass. A rule with no dependent zones
    // is achieved from the start.
    bool IsAchieved() const { return AchievedZones.size() == DependentZones.size(); }
};

/// One zone of a picture: its paper pieces, its colours, its buy button and the steps it plays.
class PaperCutApplicationZoneView : public Component {
    Q_OBJECT
    FIELD(Ref<Animator>, animator, m_Animator)
    FIELD(SceneObject, pieces, m_PiecesHolder)
    FIELD(SceneTemplate, pieceTemplate, m_PieceTemplate)
    OPTIONAL_FIELD(Ref<PaperCutApplicationBuyPanel>, buyPanel, m_BuyPanel)

public:
    const SceneTemplate& PieceTemplate() const { return m_PieceTemplate; }

    // The snapshot may be absent here, unlike in the two events below, so a handler must test it
    // before reading it.
    Event<PaperCutApplicationZoneView*, std::optional<PaperCutApplicationStateInfo>> OnZoneUpgraded;
    Event<PaperCutApplicationZoneView*, PaperCutApplicationStateInfo> OnZoneStartUpgrading;
    Event<PaperCutApplicationZoneView*, PaperCutApplicationStateInfo> OnZoneUpgradeFailed;
    Event<PaperCutApplicationZoneView*> OnColorApplied;

    void Construct(IPaperCutApplicationCollectionSystem& system, Kestrel::Platform::SpotSystem::ISpotSystem& spots)
    {
        // Both references are kept as plain pointers: the system and the spots must outlive the
        // view, and Construct must come before anything that uses them.
        m_System = &system;
        m_Spots = &spots;
    }

    /// Lays out the zone from its description; `zones` are all zones of the picture, this one among them.
    /// The buy button moves to `buttons`, over every zone's paper.
    void Build(const PaperCutApplicationZoneDescription& description, const PaperCutApplicationDescription& picture,
        bool hasBuyPanel, const SceneObject& buttons);
    // Rules hold pointers to zone views, so the zones passed in must already exist and must stay
    // alive as long as the rules are used.
    void BindRules(const std::vector<PaperCutApplicationZoneView*>& zones);

    const std::string& ZoneName() const { return m_Description.Name; }
    // Reads the view's stored snapshot, so the value changes when that snapshot is replaced, not
    // at the moment the collection's state moves on.
    int Progress() const { return m_StateInfo.ProgressCurrent.GetOr(ZoneName()); }
    // The first step counts as progress 0, so four steps give a target of 3. The size is cast
    // before the subtraction, so a zone without steps gives -1 and not a huge unsigned number.
    int Target() const { return static_cast<int>(m_Description.Steps.size()) - 1; }
    bool IsAllColorsSelected() const;
    StepType CurrentStepType() const;
    int ShouldBePaintedCount() const;
    int NowPaintedCount() const;
    bool HasBuyPanel() const { return static_cast<bool>(m_BuyPanel); }
    // Empty for a zone without a buy panel; ask HasBuyPanel() before using it.
    const Ref<PaperCutApplicationBuyPanel>& BuyPanel() const { return m_BuyPanel; }

    void Init(PaperCutApplicationStateInfo snapshot);
    void UpdateDependencyRulesSubscription();
    PaperCutApplicationDependencyRule* TryGetRuleForStep(int step);
    bool DependentZoneAchieveTargetStep(
        const PaperCutApplicationDependencyRule* rule, const PaperCutApplicationZoneView* zone = nullptr) const;
    bool CanApplyColorFromZone(const PaperCutApplicationZoneView& other);
    void UpdateBuyButtonView(bool showButtons);
    void UpdateSelectedColors(ColorsMap& colors, bool isPreview);
    void UpgradeZone(const std::string& zoneName, const PaperCutApplicationStateInfo& snapshot);
    std::vector<PaperCutApplicationColorModel> GetNextColorModels() const;
    void PlayAnimation(ApplicationZoneAnimationType animationType);
    void UpdateButtonsTitle();
    void UpdateBuyPanelView(bool isAllApplicationsPassed, const PaperCutApplicationStateInfo& snapshot);
    void ApplyColor(const ColorsMap& colors);
    /// Where the stars of a purchase land.
    QPointF BuyPoint() const;

private:
    struct Piece {
        PaperCutApplicationPieceDescription Description;
        SceneObject Object;
        bool IsShown = false;
    };

    void OnEnable() override;
    void OnDestroy() override;
    // Works on its own copy of the snapshot, so replacing m_StateInfo during the upgrade does not
    // change what the running task sees.
    Task<> RunUpgrade(PaperCutApplicationStateInfo snapshot);
    void OnDependentZonesUpgraded(PaperCutApplicationZoneView* zone);
    void OnDependentZonesColorApplied(PaperCutApplicationZoneView* zone);
    void AutoUpgradeByRule(PaperCutApplicationDependencyRule& rule, bool isInitialization);
    void StopListeningIfDone(PaperCutApplicationZoneView* zone);
    /// Which pieces show, and in which colours.
    void RefreshPieces(bool animateNew);
    QColor ColorOf(const PaperCutApplicationPieceDescription& piece) const;
    Task<> FlyStars(int count);

    IPaperCutApplicationCollectionSystem* m_System = nullptr;
    Kestrel::Platform::SpotSystem::ISpotSystem* m_Spots = nullptr;
    PaperCutApplicationZoneDescription m_Description;
    /// Every colour group of the picture, for pieces painted with another zone's colour.
    std::vector<PaperCutApplicationColorGroupDescription> m_PictureGroups;
    std::vector<std::vector<PaperCutApplicationColorItem>> m_ColorItems;
    // Adding or removing rules can move the elements, so a pointer or reference to a rule must not
    // be kept across such a change.
    std::vector<PaperCutApplicationDependencyRule> m_DependencyRules;
    std::vector<Piece> m_Pieces;
    /// The picture being built shows the pieces still to come as faint sketches of themselves.
    bool m_SketchesPiecesToCome = false;
    // The view's own copy of the state, on which Progress() rests. m_HasSnapshot starts false,
    // since this member exists, default-made, before any real state has arrived.
    PaperCutApplicationStateInfo m_StateInfo;
    /// The colours that the pieces show: the live ones, or a preview's.
    ColorsMap m_ShownColors;
    bool m_ButtonPanelIsActive = true;
    bool m_ShowAnimationSkipped = false;
    bool m_IsDestroyed = false;
    bool m_AutoShown = false;
    bool m_HasSnapshot = false;
};

} // namespace Features::PaperCutApplicationCollection
