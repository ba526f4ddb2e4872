#include "game/features/economy/shoppopup/views/ShopPopupView.h"

#include "engine/scene/Incubation.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "game/features/economy/shoppopup/ShopPopupConstants.h"
#include "game/features/economy/shoppopup/views/ShopPopupProductViews.h"
#include "game/features/economy/shoppopup/views/ShopPopupViewAnimation.h"
#include "game/features/economy/shoppurchasepopup/ShopPurchasePopupSignals.h"

#include <chrono>
#include <map>

namespace Features::ShopPopup {

namespace {

using namespace ShopPopupConstants;
using namespace ShopPurchasePopup::ShopPurchasePopupSignals;

/// How long the shop waits at most for its entries' rewards before it shows, as one whose template is downloaded
/// slowly.
constexpr int MostRewardFrames = 30;

/// The template whose component of that type gives this name; empty when there is none.
template <class T>
SceneTemplate FindTemplate(
    const std::vector<SceneTemplate>& templates, const std::string& (T::*nameOf)() const, const std::string& name)
{
    const auto found = std::ranges::find_if(templates,
        [&](const SceneTemplate& source) { return std::invoke(nameOf, *source.Prototype().Require<T>()) == name; });
    return found == templates.end() ? SceneTemplate() : *found;
}

} // namespace

REGISTER_QML_TYPE(ShopPopupView)

void ShopPopupView::Construct(IShopPopupService& shop, SignalBus& signalBus,
    Kestrel::Template::Conditions::IConditionsService& conditions, IRewardsSystem& rewards)
{
    m_Shop = &shop;
    m_SignalBus = &signalBus;
    m_Conditions = &conditions;
    m_Rewards = &rewards;
}

Task<> ShopPopupView::InitAsync(ParamMap customParams)
{
    SubscribeToPurchases();
    m_CurrentGamePlace = customParams.Get<std::string>(GamePlaceParam);
    // The shop's making fills the script engine's heap, whose collector ran in whichever of its frames, its rasters
    // made ahead or its closing found it full; collected in a frame of its own as the making began, it took 2 to 16 ms
    // of a frame in which the lobby still moved. The heap grows instead until a frame holds still, or the loop rests.
    Engine::Scenes::CollectorHold collector;
    co_await PrepareViews();
    // What the popup shows first is rasterised once the list is filled, and its entries have put out their rewards:
    // a pack's plate of boosters grew with each that came after the rasters were made ahead, and was drawn anew in the
    // shop's first frame, 5 to 10 ms of it.
    SetUp(true);
    co_await Wait::Until([this] { return m_IsFilled; });
    const auto isPuttingOutRewards = [this] {
        return std::ranges::any_of(
            m_AllCurrentViews, [](const ItemViewRef& view) { return view && view->IsPuttingOutRewards(); });
    };
    for (int frame = 0;
        frame < MostRewardFrames && Stage::Current().Incubator().SharesFrames() && isPuttingOutRewards(); ++frame)
        co_await Wait::NextFrame();
    std::move(collector).CollectOnceStill();
    PlayIdleEffects();
}

Task<> ShopPopupView::PrepareViews()
{
    // The list is filled in one frame, which then only brings to life what was made across the frames before.
    for (const auto& templates : {m_Views, m_ViewContainers}) {
        for (const auto& source : templates) {
            try {
                co_await PreparePrototype(source);
            } catch (const AssetException&) {
                // The list says which.
            }
        }
    }
    const auto config = m_Shop->GetConfig();
    std::map<std::string, int> counts;
    std::map<std::string, int> byContainer;
    for (const auto& item : ExtractItems(config, false)) {
        ++byContainer[item.Container];
        const std::string* name = config.Views.TryGet(item.PlaceName);
        const auto source = name ? FindTemplate(m_Views, &IShopPopupItemView::ViewName, *name) : SceneTemplate();
        if (!source)
            continue;
        ++counts[source.Key()];
        // And the views of the rewards that the entry puts out once its product is set, its containers and icons.
        if (const auto* entry =
                dynamic_cast<const ShopPopupItemBaseView*>(source.Prototype().Require<IShopPopupItemView>().Get())) {
            for (const auto& key : entry->RewardTemplates(*m_Rewards, item))
                ++counts[key];
        }
    }
    for (const auto& [container, count] : byContainer) {
        const std::string* name = config.Containers.TryGet(container);
        const auto source =
            name ? FindTemplate(m_ViewContainers, &ShopPopupItemsContainer::ContainerName, *name) : SceneTemplate();
        if (source && count >= 2)
            ++counts[source.Key()];
    }
    std::vector<Task<>> making;
    for (const auto& [key, count] : counts)
        making.push_back(Prepare(SceneTemplate(key), count));
    co_await WhenAll(std::move(making));
}

void ShopPopupView::SubscribeToPurchases()
{
    const auto endPayment = [this] { m_IsPaymentInProcess = false; };
    m_SignalBus->Subscribe<PurchaseStartedSignal>(this, [this] { m_IsPaymentInProcess = true; });
    m_SignalBus->Subscribe<PurchaseFailSignal>(this, endPayment);
    m_SignalBus->Subscribe<PurchaseSuccessSignal>(this, endPayment);
    m_SignalBus->Subscribe<ShopPurchasePopupClosedSignal>(this, endPayment);
    m_SignalBus->Subscribe<PurchaseSuccessSignal>(this, &ShopPopupView::Close);
}

void ShopPopupView::Close()
{
    if (m_IsPaymentInProcess || m_IsAlreadyClosed)
        return;
    m_IsAlreadyClosed = true;
    m_InteractionBlocker.SetActive(true);
    ClosePopup();
}

std::vector<ShopPopupItem> ShopPopupView::ExtractItems(const ShopPopupRemoteConfig& config, bool reports) const
{
    const auto set = std::ranges::find_if(config.GamePlaces,
        [this](const auto& candidate) { return m_Conditions->IsAnyConditionMet(candidate.Conditions); });
    const GamePlaceData* entries =
        set == config.GamePlaces.end() ? nullptr : set->PlacesData.TryGet(m_CurrentGamePlace);
    if (!entries) {
        if (!reports)
            return {};
        m_Logger.Error("The shop has no entries for the place \"{0}\"", m_CurrentGamePlace);
        return {};
    }
    return Object().GetContainer().Instantiate<ShopPopupItemsExtractor>()->Extract(*entries);
}

Task<> ShopPopupView::SetUp(bool first)
{
    m_InteractionBlocker.SetActive(true);
    ScopeGuard unblock([this] {
        if (m_InteractionBlocker && !m_IsAlreadyClosed)
            m_InteractionBlocker.SetActive(false);
    });

    // The popup shows once the list is filled, also where filling it fails: then with what it has, and it can be
    // closed.
    ScopeGuard filled([this] { m_IsFilled = true; });

    const bool isMain = m_CurrentGamePlace == Places::Main;
    Build build{m_Shop->GetConfig(), isMain};
    // The entries of a shop that is not shown yet come to life a share of each frame; those that a place that grows
    // into the main shop adds, in the frame of its tap, as they fly in together.
    build = co_await FillList(std::move(build), first && Stage::Current().Incubator().SharesFrames());
    m_IsFilled = true;
    if (isMain)
        co_await Grow(std::move(build));
    else
        AddMoreButton();
    co_await PlayShowAnimations(isMain);
}

Task<ShopPopupView::Build> ShopPopupView::FillList(Build build, bool spread)
{
    using Clock = std::chrono::steady_clock;
    const auto items = ExtractItems(build.Config);
    OrderedMap<std::string, std::vector<int>> indexesByContainer;
    for (int index = 0; index < std::ssize(items); ++index)
        indexesByContainer[items[index].Container].push_back(index);

    m_ShopPopupViewExpandingAnimation->PrepareContainers(Containers(false));
    int madeInFrame = 0;
    for (const auto& [containerKey, indexes] : indexesByContainer) {
        const SceneObject parent = SpawnParentFor(build, containerKey, indexes.size());
        for (const int index : indexes) {
            const auto& item = items[index];
            const auto shown = std::ranges::find(
                m_AllCurrentViews, item.PlaceName, [](const ItemViewRef& view) { return view->ItemData().PlaceName; });
            if (shown != m_AllCurrentViews.end()) {
                ReuseView(build, *shown, item, index);
                continue;
            }
            if (!parent)
                continue;
            // They take the share of the frame that the work made ahead takes, at least one a frame; each counts twice
            // its own time, for the layouts and bindings that it sets off later in the frame.
            if (spread && madeInFrame > 0 && Engine::Detail::AheadShare::LeftMilliseconds() <= 0) {
                co_await Wait::NextFrame();
                madeInFrame = 0;
            }
            const auto started = Clock::now();
            const std::size_t viewsBefore = m_AllCurrentViews.size();
            try {
                CreateView(build, parent, item, index);
            } catch (const std::exception& error) {
                // A broken entry is left out; the rest of the list is still on sale.
                m_Logger.Error("The shop's entry \"{0}\" is left out: {1}", item.PlaceName, error.what());
                LeaveOut(build, viewsBefore);
            }
            ++madeInFrame;
            if (spread)
                Engine::Detail::AheadShare::Spend(
                    2 * std::chrono::duration<double, std::milli>(Clock::now() - started).count());
        }
    }

    for (const auto& container : m_ContainerViews) {
        container->UpdateSiblingIndex();
        container->MadeFilled();
    }
    // A slider destroys its former pages when it is filled again.
    std::erase_if(m_AllCurrentViews, [](const ItemViewRef& view) { return view->IsDestroyed(); });
    std::erase_if(build.Moving, [](const auto& entry) { return entry.second->IsDestroyed(); });
    co_return build;
}

SceneObject ShopPopupView::SpawnParentFor(const Build& build, const std::string& containerKey, std::size_t itemCount)
{
    if (containerKey.empty())
        return m_SpawnTransform;
    const std::string* name = build.Config.Containers.TryGet(containerKey);
    if (!name) {
        m_Logger.Error("\"Containers\" has no entry for \"{0}\"", containerKey);
        return {};
    }

    const auto source = FindTemplate(m_ViewContainers, &ShopPopupItemsContainer::ContainerName, *name);
    if (!source || itemCount < 2)
        return m_SpawnTransform;
    if (!FindContainer(*name))
        m_ContainerViews.push_back(Instantiate(source, m_SpawnTransform).Require<ShopPopupItemsContainer>());
    return FindContainer(*name)->SpawnTransform();
}

void ShopPopupView::ReuseView(Build& build, const ItemViewRef& view, const ShopPopupItem& item, int index)
{
    const bool becomesRow = item.Container.empty();
    const auto earlierContainer = FindContainer(build.Config.Containers.GetOr(view->ItemData().Container));
    if (earlierContainer && becomesRow)
        earlierContainer->ExtractItem(*view, index);
    else
        view->GetSceneObject().SetSiblingIndex(index);

    if (becomesRow)
        build.Moving[index] = view;
    build.ShownBefore.push_back(view);
}

void ShopPopupView::CreateView(Build& build, const SceneObject& parent, const ShopPopupItem& item, int index)
{
    const std::string* name = build.Config.Views.TryGet(item.PlaceName);
    if (!name)
        return m_Logger.Error("\"Views\" has no entry for \"{0}\"", item.PlaceName);
    const auto source = FindTemplate(m_Views, &IShopPopupItemView::ViewName, *name);
    if (!source)
        return;

    const auto view = Instantiate(source, parent).Require<IShopPopupItemView>();
    // Counted before anything of it can fail, so that a broken entry is left out whole.
    m_AllCurrentViews.push_back(view);
    view->ContentHolder().SetName(item.PlaceName);
    if (build.IsMain && item.Container.empty())
        build.Moving[index] = view;
    else
        view->GetSceneObject().SetSiblingIndex(index);

    view->ParentPopupName = PopupName();
    view->OnPaymentItemComponentReady.Subscribe(this, &ShopPopupView::OnItemReady);
    view->Setup(item);
}

void ShopPopupView::LeaveOut(Build& build, std::size_t viewsBefore)
{
    for (auto made = m_AllCurrentViews.begin() + static_cast<std::ptrdiff_t>(viewsBefore);
        made != m_AllCurrentViews.end(); ++made) {
        std::erase_if(build.Moving, [&](const auto& entry) { return entry.second == *made; });
        (*made)->GetSceneObject().Destroy();
    }
    m_AllCurrentViews.resize(viewsBefore);
}

void ShopPopupView::OnItemReady(IShopPopupItemView& view)
{
    for (const auto& processor : Object().GetAll<IShopPopupItemViewProcessor>())
        processor->ProcessItem(&view);
    view.OnPaymentItemComponentReady.Unsubscribe(this);
}

void ShopPopupView::AddMoreButton()
{
    m_MoreButton = Instantiate(m_MoreButtonPrefab, m_SpawnTransform).Require<ShopPopupViewExpandElement>();
    m_MoreButton->OnClick().Subscribe(this, &ShopPopupView::OnExpandClick);
}

void ShopPopupView::OnExpandClick()
{
    if (std::exchange(m_CurrentGamePlace, Places::Main) != Places::Main)
        SetUp();
}

Task<> ShopPopupView::Grow(Build build)
{
    if (m_MoreButton) {
        const int lastIndex = build.Moving.empty() ? 0 : build.Moving.rbegin()->first;
        build.Moving[std::max(lastIndex, static_cast<int>(m_SpawnTransform.Children().size())) + 1] = m_MoreButton;
        build.ShownBefore.push_back(m_MoreButton);
    }
    if (build.Moving.empty())
        co_return;

    co_await m_ShopPopupViewExpandingAnimation->ExpandList(
        std::move(build.Moving), std::move(build.ShownBefore), m_SpawnTransform, Containers(false));
    if (m_IsAlreadyClosed)
        co_return;
    for (const auto& container : Containers(true))
        container->Destroy();
    m_ContainerViews = Containers(false);
}

std::vector<ItemViewRef> ShopPopupView::ClearNoActual()
{
    const auto items = ExtractItems(m_Shop->GetConfig());
    const auto stale = std::ranges::stable_partition(m_AllCurrentViews, [&](const ItemViewRef& view) {
        return std::ranges::count(items, view->ItemData().PlaceName, &ShopPopupItem::PlaceName) > 0;
    });
    const std::vector<ItemViewRef> removed(stale.begin(), stale.end());
    m_AllCurrentViews.erase(stale.begin(), stale.end());
    for (const auto& view : removed)
        view->Destroy();
    return removed;
}

Task<> ShopPopupView::PlayShowAnimations(bool skip)
{
    co_await Wait::NextFrame();
    for (const auto& animation : IShopPopupViewAnimation::OfChildren(m_SpawnTransform)) {
        if (m_IsAlreadyClosed)
            co_return;
        if (!animation || animation->IsAlreadyVisible())
            continue;
        animation->PlayShowAnimation(skip);
        co_await Wait::Seconds(m_DelayBetweenElementsAnimations);
    }
}

Task<> ShopPopupView::PlayIdleEffects()
{
    for (;;) {
        co_await Wait::Seconds(m_IdleEffectFrequency);
        if (m_IsAlreadyClosed)
            co_return;
        IShopPopupViewAnimation::PlayRandomIdleEffect(m_SpawnTransform);
    }
}

ContainerRef ShopPopupView::FindContainer(const std::string& name) const
{
    const auto found = std::ranges::find(
        m_ContainerViews, name, [](const ContainerRef& container) { return container->ContainerName(); });
    return found == m_ContainerViews.end() ? nullptr : *found;
}

std::vector<ContainerRef> ShopPopupView::Containers(bool toExtract) const
{
    auto containers = m_ContainerViews;
    std::erase_if(containers, [&](const ContainerRef& container) {
        return (std::ranges::count(m_ContainersToExtract, container->ContainerName()) > 0) != toExtract;
    });
    return containers;
}

} // namespace Features::ShopPopup
