/*
 * Puts a picture made of zones on screen, with the star counter, progress bar, reward hint, popups
 * and lobby button that go with it. The navigator enters through a small view that hands over to
 * the loader, and the loader keeps the current picture and the one before it as separate roots. A
 * root takes its zones' events and tells its own listeners when it is finished with. Services come
 * in through Construct as references and are kept as plain pointers that nobody here owns, so
 * Construct has to run before the methods that use them, and the services have to outlive the
 * components.
 */
#pragma once

#include "game/features/collection/papercutapplicationcollection/IPaperCutApplicationExtraPointsOffer.h"
#include "game/features/collection/papercutapplicationcollection/PaperCutApplicationContent.h"
#include "game/features/collection/papercutapplicationcollection/views/PaperCutApplicationZoneViews.h"
#include "game/features/common/rewardanimations/views/RewardAnimationLabel.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "game/features/shell/lobby/views/LobbySlideLeaveProcessor.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/platform/popupmanager/views/PopupComponent.h"
#include "kestrel/platform/soundsystem/ISoundSystem.h"
#include "kestrel/template/internetconnection/IInternetConnectionService.h"
#include "kestrel/template/rewardsservice/IRewardsSystem.h"

namespace Features::PaperCutApplicationCollection {

/// What the collection's screen lends the picture it shows.
struct PaperCutApplicationScreenParts {
    // The members are handles, empty when the struct is made with {} as in the default argument of
    // Setup. Code that reaches for the panel, an animator or the button has to allow for an empty
    // one.
    Ref<PaperCutApplicationColorPanel> ColorPanel;
    Ref<Animator> UIAnimator;
    Ref<Animator> BackButtonAnimator;
    Ref<Animator> CollectionButtonAnimator;
    Ref<Button> CollectionButton;
    SceneObject UIObject;
};

/// The root of a picture: its zones, joined to the collection's rules, or a passed picture drawn read-only.
class PaperCutApplicationZonesManager : public Component {
    Q_OBJECT
    FIELD(Ref<Animator>, appliqueAnimator, m_AppliqueAnimator)
    FIELD(SceneObject, zonesHolder, m_ZonesHolder)
    FIELD(SceneObject, buttonsHolder, m_ButtonsHolder)
    FIELD(SceneTemplate, zoneTemplate, m_ZoneTemplate)
    FIELD(Ref<Picture>, sky, m_Sky)
    OPTIONAL_FIELD(float, completedAnimationDelay, m_CompletedAnimationDelay, 4.f)

public:
    Event<> OnComplete;
    // Raised by MakeItReadyToDelete. The picture does not delete itself there; it only tells its
    // listeners that it may go.
    Event<> OnReadyToDelete;
    Event<> OnReadyToGetExtraPoints;

    // Returned by reference to the field, so the result is good only while this component lives.
    const SceneTemplate& ZoneTemplate() const { return m_ZoneTemplate; }

    // Stores six addresses and does nothing else: no event is subscribed and no zone is made here.
    void Construct(IPaperCutApplicationCollectionService& collection, IPaperCutApplicationCollectionUserService& user,
        IPaperCutApplicationCollectionSystem& system, Kestrel::Platform::PopupManager::IPopupManager& popups,
        Kestrel::Platform::SoundSystem::ISoundSystem& sounds, IPaperCutApplicationExtraPointsOffer& offer)
    {
        m_Collection = &collection;
        m_User = &user;
        m_System = &system;
        m_Popups = &popups;
        m_Sounds = &sounds;
        m_Offer = &offer;
    }

    /// Builds the picture and runs what its creation does. The screen's parts are empty for the preview kinds.
    void Setup(PaperCutApplicationDescription description, AppliqueType type, std::string appliqueName,
        PaperCutApplicationScreenParts parts = {});

    void Init();
    void StopAppliqueSounds();
    void BackButtonClicked();
    // True in three cases: a zone is being upgraded, a colour is not yet submitted, or the picture
    // is completed. With the starting values of the flags it is false, since the middle flag is
    // read the other way round and starts true.
    bool IsBusy() const { return m_IsZoneInUpgradeProcess || !m_IsSelectedColorSubmitted || m_IsAppliqueCompleted; }
    bool CheckIfCanGetExtraPoints() const;
    // Refers to the live member, which changes as the picture moves on. Copy it to compare the
    // state before and after a step.
    const PaperCutApplicationStateInfo& StateInfo() const { return m_StateInfo; }

private:
    void OnDestroy() override;
    void SubscribeEvents();
    void UnsubscribeEvents();
    void UpdateButtonsState(bool isAppliqueButtonsEnabled);
    void ShowUI(int uiType, bool allowToShowBackButton);
    void ShowAllButtons(bool show);
    // The snapshot is empty when a zone shows itself by a dependency rule, because nothing was
    // bought then. A bought step passes the state it was bought with, so the empty case must be
    // handled before the value is read.
    void OnZoneUpgraded(PaperCutApplicationZoneView* zone, std::optional<PaperCutApplicationStateInfo> snapshot);
    void OnUpgradeFailed();
    void UpgradeAllBuyPanels(const PaperCutApplicationStateInfo& snapshot);
    void SaveSelectedColor();
    // Zone, group key and colour key come in the order in which a colour button reports them;
    // three strings in a row are easy to swap without the compiler noticing.
    void ColorChanged(const std::string& zoneName, const std::string& key, const std::string& color, bool runAnimation);
    void ApplyColorButtonClick();
    // Gives back a pointer, so a name that matches no zone can be answered with null; check before
    // use.
    PaperCutApplicationZoneView* FindZone(const std::string& name) const;
    void SetCollectionButtonTakesTaps(bool takes);
    Task<> CompleteLeftOver();
    Task<> AnimateApplicationFlex();
    Task<> FlyIntoCollectionButton();
    void MakeItReadyToDelete() { OnReadyToDelete.SafeInvoke(); }

    IPaperCutApplicationCollectionService* m_Collection = nullptr;
    IPaperCutApplicationCollectionUserService* m_User = nullptr;
    IPaperCutApplicationCollectionSystem* m_System = nullptr;
    Kestrel::Platform::PopupManager::IPopupManager* m_Popups = nullptr;
    Kestrel::Platform::SoundSystem::ISoundSystem* m_Sounds = nullptr;
    IPaperCutApplicationExtraPointsOffer* m_Offer = nullptr;
    PaperCutApplicationDescription m_Description;
    // A picture counts as upgradable until Setup is told another type.
    AppliqueType m_AppliqueType = AppliqueType::Upgradable;
    std::string m_AppliqueName;
    PaperCutApplicationScreenParts m_Parts;
    // Plain pointers, the element type that BindRules of a zone takes. Zones keep such pointers to
    // each other inside their rules, so one zone must not go away while another still reads its
    // progress.
    std::vector<PaperCutApplicationZoneView*> m_Zones;
    std::vector<Ref<PaperCutApplicationZoneView>> m_ZoneRefs;
    PaperCutApplicationStateInfo m_StateInfo;
    // Held by value beside m_StateInfo. UpdateSelectedColors of a zone may write missing colours
    // into the map it is given, and writing to this one leaves the snapshot as it was.
    ColorsMap m_PreviewColors;
    bool m_IsAppliqueCompleted = false;
    // Starts true because no colour is waiting at first. While it is false, IsBusy reports true
    // even if no zone is being upgraded.
    bool m_IsSelectedColorSubmitted = true;
    bool m_IsZoneInUpgradeProcess = false;
    // Optional, so that having no zone in question stays distinct from a zone whose name is empty.
    std::optional<std::string> m_ColorSelectionOfZone;
    bool m_Subscribed = false;
    Tween m_Flight;
};

/// Loads the current picture onto the screen, and the next one behind it as a picture is completed.
class PaperCutApplicationLoader : public Component {
    Q_OBJECT
    FIELD(SceneObject, defaultView, m_DefaultView)
    FIELD(SceneObject, loadErrorView, m_LoadErrorView)
    FIELD(SceneObject, loadingView, m_LoadingView)
    FIELD(Ref<TextLabel>, loadingPercentText, m_LoadingPercentText)
    FIELD(SceneObject, comingSoon, m_ComingSoon)
    FIELD(SceneObject, holder, m_Holder)
    FIELD(SceneTemplate, pictureTemplate, m_PictureTemplate)
    FIELD(Ref<Button>, tryAgainButton, m_TryAgainButton)
    FIELD(Ref<Button>, backButton, m_BackButton)
    FIELD(Ref<Animator>, uiAnimator, m_UIAnimator)
    FIELD(Ref<Animator>, backButtonAnimator, m_BackButtonAnimator)
    FIELD(Ref<Animator>, collectionButtonAnimator, m_CollectionButtonAnimator)
    FIELD(Ref<Button>, collectionButton, m_CollectionButton)
    FIELD(Ref<PaperCutApplicationColorPanel>, colorPanel, m_ColorPanel)
    FIELD(SceneObject, uiObject, m_UIObject)
    /// Shown once a picture is up, to ask for the collection's tutorial.
    OPTIONAL_FIELD(SceneObject, tutorialStarter, m_TutorialStarter)

public:
    // Only stores the addresses; loading begins with Init, not here.
    void Construct(IPaperCutApplicationCollectionService& collection, IPaperCutApplicationCollectionSystem& system,
        PaperCutApplicationContent& content,
        Kestrel::Template::Features::InternetConnection::IInternetConnectionService& internet,
        Kestrel::Platform::PopupManager::IPopupManager& popups)
    {
        m_Collection = &collection;
        m_System = &system;
        m_Content = &content;
        m_Internet = &internet;
        m_Popups = &popups;
    }

    Task<> Init();
    // Refers to the member itself, so the handle behind it changes when the loader moves to the
    // next picture. Copy the handle to hold on to one picture.
    const Ref<PaperCutApplicationZonesManager>& CurrentView() const { return m_CurrentView; }

private:
    void OnStart() override;
    void OnDestroy() override;
    Task<> LoadCurrentApplication();
    // The path is taken by value because the task can still be running after the caller's string
    // is gone.
    Task<bool> DownloadResources(std::string path);
    /// Has the picture, its zones and their pieces made ahead.
    Task<> PrepareParts(PaperCutApplicationDescription description);
    Task<bool> WaitForInternetConnection();
    // The flag is shared between the download and the display of its progress. Shared ownership
    // keeps the bool alive until the later of the two lets go, whichever ends first.
    Task<> UpdateDownloadingPercents(std::string path, std::shared_ptr<bool> done);
    void AppliqueButtonsStateChanged(bool isButtonsEnabled);
    void ShowLoadError();
    void CurrentPaperCutApplicationComplete();
    void RemovePrevApplicationView();
    void BackButtonClicked();

    IPaperCutApplicationCollectionService* m_Collection = nullptr;
    IPaperCutApplicationCollectionSystem* m_System = nullptr;
    PaperCutApplicationContent* m_Content = nullptr;
    Kestrel::Template::Features::InternetConnection::IInternetConnectionService* m_Internet = nullptr;
    Kestrel::Platform::PopupManager::IPopupManager* m_Popups = nullptr;
    Ref<PaperCutApplicationZonesManager> m_CurrentView;
    // Kept apart from m_CurrentView because two pictures exist together while a completed one
    // gives way to the next.
    Ref<PaperCutApplicationZonesManager> m_PreviousView;
    bool m_IsLoading = false;
};

// Joins the screen to the navigator and holds no state of its own beyond the loader it hands over
// to.
class PaperCutApplicationCollectionNavigatedView : public Component,
                                                   public Kestrel::Platform::Navigator::INavigatedView {
    Q_OBJECT
    FIELD(Ref<PaperCutApplicationLoader>, loader, m_Loader)

public:
    // The navigation parameters are not used. The loader's task is returned instead of dropped, so
    // the navigator can wait for it and sees its failure.
    Task<> Enter(ParamMap) override { return m_Loader->Init(); }
    // There is nothing to wait for on the way out; cleaning up is left to each component's own
    // OnDestroy.
    Task<> Leave() override { return {}; }
};

/// The star counter.
class PaperCutApplicationPointsView : public Component {
    Q_OBJECT
    FIELD(Ref<RewardAnimations::RewardAnimationLabel>, pointsLabel, m_PointsLabel)

public:
    // The user service is only remembered here; the label is not touched until later.
    void Construct(IPaperCutApplicationCollectionUserService& user) { m_User = &user; }
    void UpdateView(std::int64_t amount);

private:
    void OnStart() override;

    IPaperCutApplicationCollectionUserService* m_User = nullptr;
};

/// How much of the current picture is bought.
class PaperCutApplicationProgressBar : public Component {
    Q_OBJECT
    FIELD(Ref<TextLabel>, applicationProgressLabel, m_Label)
    FIELD(SceneObject, applicationProgressScrollbar, m_Bar)
    OPTIONAL_FIELD(float, smoothTime, m_SmoothTime, 0.4f)
    OPTIONAL_FIELD(bool, updateSmoothly, m_UpdateSmoothly, true)

public:
    // The bar works from two sources, the collection's rules and the user's model, and both are
    // kept by address.
    void Construct(IPaperCutApplicationCollectionService& collection, PaperCutApplicationCollectionUserModel& model)
    {
        m_Collection = &collection;
        m_Model = &model;
    }

    // Takes the state to draw as an argument, so the caller decides which moment of the picture
    // the bar shows.
    void UpdateView(const PaperCutApplicationStateInfo& snapshot);
    bool CheckIsLastStep(const PaperCutApplicationStateInfo& snapshot) const;

private:
    void OnStart() override;

    IPaperCutApplicationCollectionService* m_Collection = nullptr;
    PaperCutApplicationCollectionUserModel* m_Model = nullptr;
    Tween m_Fill;
};

/// The rewards of the current picture, shown for a moment.
class PaperCutApplicationRewardsHint : public Component {
    Q_OBJECT
    FIELD(SceneObject, coinsHolder, m_CoinsHolder)
    FIELD(SceneObject, otherCurrencyHolder, m_OtherCurrencyHolder)

public:
    void Construct(IPaperCutApplicationCollectionService& collection, IRewardsSystem& rewards)
    {
        m_Collection = &collection;
        m_Rewards = &rewards;
    }

    // Callable from QML, which gets nothing back to wait on: the task of Show is dropped here and
    // runs on by itself.
    Q_INVOKABLE void ShowHint() { Show(); }
    Q_INVOKABLE void ForceHide();

private:
    // Moves the number on so that a Show waiting across the destruction can tell that its turn is
    // over: if it noted 3 before the wait, it finds 4 after it.
    void OnDestroy() override { ++m_ShowIndex; }
    Task<> Show();
    Task<> UpdateView();

    IPaperCutApplicationCollectionService* m_Collection = nullptr;
    IRewardsSystem* m_Rewards = nullptr;
    std::string m_StateInfoName;
    bool m_IsShowing = false;
    // The number of the current showing. It only has to differ between showings, so its value
    // means nothing by itself.
    int m_ShowIndex = 0;
};

/// The lobby's button: open, or locked with the level that opens it.
class PaperCutApplicationButton : public Component {
    Q_OBJECT
    FIELD(SceneObject, activeState, m_ActiveState)
    FIELD(SceneObject, lockedState, m_LockedState)
    FIELD(Ref<TextLabel>, lockedStateLabel, m_LockedStateLabel)

public:
    // Four services are stored and the labels are left alone.
    void Construct(IPaperCutApplicationCollectionService& collection, IPaperCutApplicationCollectionUserService& user,
        IPaperCutApplicationCollectionSystem& system, UserProgress::IUserProgressService& progress)
    {
        m_Collection = &collection;
        m_User = &user;
        m_System = &system;
        m_Progress = &progress;
    }

    bool IsButtonAvailable() const;
    // The null check comes first because QML may ask before Construct has run. The button then
    // reads as closed instead of reading through a null pointer.
    Q_INVOKABLE bool isOpen() const { return m_Collection && m_Collection->Available(); }

private:
    void OnStart() override;
    void UpdateLabels();

    IPaperCutApplicationCollectionService* m_Collection = nullptr;
    IPaperCutApplicationCollectionUserService* m_User = nullptr;
    IPaperCutApplicationCollectionSystem* m_System = nullptr;
    UserProgress::IUserProgressService* m_Progress = nullptr;
};

/// Slides the lobby away to the left and the collection's background in from the right.
class PaperCutApplicationLobbyLeaveProcessor : public Lobby::LobbySlideLeaveProcessor {
    Q_OBJECT

public:
    // The destination is taken by value, so the task owns its copy for as long as the slide lasts.
    Task<> ProcessLeave(std::string leaveDestination) override;
};

/// The rewards of a completed picture.
class PaperCutApplicationRewardPopup : public Kestrel::Platform::PopupManager::PopupComponent,
                                       public Kestrel::Platform::PopupManager::IPopupViewInitComponent {
    Q_OBJECT
    FIELD(SceneObject, coinsHolder, m_CoinsHolder)
    FIELD(Ref<TextLabel>, coinsCount, m_CoinsCount)
    FIELD(SceneObject, rewardsHolder, m_RewardsHolder)
    /// The containers of the middle reward, or the two middle ones, and of the others; infinite lives have their own.
    FIELD(std::string, centerDefaultContainer, m_CenterDefaultContainer)
    FIELD(std::string, centerLivesContainer, m_CenterLivesContainer)
    FIELD(std::string, sideDefaultContainer, m_SideDefaultContainer)
    FIELD(std::string, sideLivesContainer, m_SideLivesContainer)

public:
    void Construct(IRewardsSystem& rewards) { m_Rewards = &rewards; }
    Task<> InitAsync(ParamMap showParams) override;
    // The list is the task's own copy, so the caller may change or drop its list while the rewards
    // are still being shown.
    Task<> ShowRewards(RewardsList levelRewards);

private:
    IRewardsSystem* m_Rewards = nullptr;
};

/// Too few stars: they come from winning levels.
class PaperCutApplicationGetStarsPopupView : public Kestrel::Platform::PopupManager::PopupComponent {
    Q_OBJECT

public:
    // The address is kept for later; making the popup does not navigate anywhere.
    void Construct(Kestrel::Platform::Navigator::INavigator& navigator) { m_Navigator = &navigator; }
    Q_INVOKABLE void Play();

private:
    Kestrel::Platform::Navigator::INavigator* m_Navigator = nullptr;
};

/// Marks a graphic of a picture, such as its sparkles, that the frame of the full-size view does not cut: it is drawn
/// above the frame instead.
class PaperCutApplicationCollectionMaskFixIgnore : public Component {
    Q_OBJECT
};

/// Every picture: the completed ones with their previews, which open full size, and what is still to come.
class PaperCutApplicationCollectionPopupView : public Kestrel::Platform::PopupManager::PopupComponent,
                                               public Kestrel::Platform::PopupManager::IPopupViewInitComponent {
    Q_OBJECT
    FIELD(Ref<Animator>, animator, m_Animator)
    FIELD(SceneObject, fullSizeSpawnPoint, m_FullSizeSpawnPoint)
    FIELD(SceneTemplate, collectionItem, m_ItemTemplate)
    FIELD(SceneObject, spawnPoint, m_SpawnPoint)
    FIELD(SceneTemplate, pictureTemplate, m_PictureTemplate)
    /// Clips the full-size view to its frame; what is marked to be left alone goes to `fullPreviewOverlay`.
    FIELD(SceneObject, fullPreviewMask, m_FullPreviewMask)
    FIELD(SceneObject, fullPreviewOverlay, m_FullPreviewOverlay)
    OPTIONAL_FIELD(SceneObject, tapToBackButton, m_TapToBackButton)
    OPTIONAL_FIELD(float, fullSizePreviewHideDuration, m_HideDuration, 0.25f)

public:
    // Stores the addresses; the items are not made until the popup is initialised.
    void Construct(IPaperCutApplicationCollectionService& collection, IPaperCutApplicationCollectionUserService& user,
        PaperCutApplicationContent& content, Kestrel::Platform::SoundSystem::ISoundSystem& sounds)
    {
        m_Collection = &collection;
        m_User = &user;
        m_Content = &content;
        m_Sounds = &sounds;
    }

    Task<> InitAsync(ParamMap showParams) override;
    Q_INVOKABLE void BackButton();

private:
    // The name is copied into the task, since the item that was tapped may change while the
    // picture loads.
    Task<> ShowFullSize(std::string name);
    void FixFullSizePreviewMask();
    Task<> ReleaseFullSizeItemDelayed();
    // Each load carries its own item and name instead of reading shared members, so loads for
    // several items can overlap without mixing up their targets.
    Task<> LoadPreview(SceneObject item, std::string name);
    Task<bool> HasFiles(std::string resourcePath);

    IPaperCutApplicationCollectionService* m_Collection = nullptr;
    IPaperCutApplicationCollectionUserService* m_User = nullptr;
    PaperCutApplicationContent* m_Content = nullptr;
    Kestrel::Platform::SoundSystem::ISoundSystem* m_Sounds = nullptr;
    SceneObject m_FullSizeItem;
    // Starts true because there is no full-size item yet, and so none to release.
    bool m_FullSizeItemReleased = true;
};

} // namespace Features::PaperCutApplicationCollection
