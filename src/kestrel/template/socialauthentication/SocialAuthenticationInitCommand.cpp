/*
 * Assembles social sign-in: binds the service, its helpers and the three networks, then starts
 * them. Each network gets its own stored model, a logger channel and a binding under the common
 * network interface, through which InitServices later collects them all. BindDependencies has to
 * come first, as InitServices resolves what it bound. The settings asset is loaded in between and
 * may fail without stopping the start.
 */
#include "kestrel/template/socialauthentication/SocialAuthenticationInitCommand.h"

#include "hosted/signin/IAppleAuthManager.h"
#include "hosted/signin/IGoogleSignIn.h"
#include "hosted/signin/LocalFacebookSdk.h"
#include "kestrel/platform/socialauthentication/SocialAuthenticationAvatarsSystem.h"
#include "kestrel/platform/socialauthentication/SocialAuthenticationConfigsHolderAsset.h"
#include "kestrel/platform/socialauthentication/SocialAuthenticationService.h"
#include "kestrel/template/socialauthentication/applesignin/AppleSignInAuthenticationNetwork.h"
#include "kestrel/template/socialauthentication/facebook/FacebookAuthenticationNetwork.h"
#include "kestrel/template/socialauthentication/facebook/FacebookAuthenticationNetworkAdapter.h"
#include "kestrel/template/socialauthentication/googlesignin/GoogleSignInAuthenticationNetwork.h"
#include "kestrel/template/socialauthentication/views/AccountChooserPopup.h"

namespace Kestrel::Template::Features::SocialAuthentication {

using namespace Platform::SocialAuthentication;
using Networks::AppleSignIn::AppleSignInAuthenticationNetwork;
using Networks::AppleSignIn::AppleSignInAuthenticationNetworkStorage;
using Networks::AppleSignIn::IAppleSignInAuthenticationNetworkStorage;
using Networks::Facebook::FacebookAuthenticationNetwork;
using Networks::Facebook::FacebookAuthenticationNetworkStorage;
using Networks::Facebook::IFacebookAuthenticationNetworkStorage;
using Networks::GoogleSignIn::GoogleSignInAuthenticationNetwork;
using Networks::GoogleSignIn::GoogleSignInAuthenticationNetworkStorage;
using Networks::GoogleSignIn::IGoogleSignInAuthenticationNetworkStorage;

// The holder asset has to know these types before it is loaded, so this is called ahead of
// GetInstance. A further network needs its asset type added here as well as its bindings below.
void RegisterNetworkConfigAssets()
{
    SocialAuthenticationConfigsHolderAsset::RegisterAssetType<
        Networks::AppleSignIn::AppleSignInAuthenticationNetworkConfigAsset>();
    SocialAuthenticationConfigsHolderAsset::RegisterAssetType<
        Networks::Facebook::FacebookAuthenticationNetworkConfigAsset>();
    SocialAuthenticationConfigsHolderAsset::RegisterAssetType<
        Networks::GoogleSignIn::GoogleSignInAuthenticationNetworkConfigAsset>();
}

void SocialAuthenticationInitCommand::BindDependencies()
{
    // The model is loaded now, while binding, so the service receives a storage that is already
    // filled. WhenInjectedInto limits it to that one class; others can't have it injected.
    const auto storage = SocialAuthenticationStorage::LoadModel();
    Bind<ISocialAuthenticationStorage>().FromInstance(storage).WhenInjectedInto<SocialAuthenticationService>();
    BindLogger<SocialAuthenticationService>("SocialAuthentication");
    // Both interfaces lead to the same implementation, the extended one giving its users more than
    // the plain one.
    Bind<ISocialAuthenticationService, ISocialAuthenticationServiceExtended>().To<SocialAuthenticationService>();
    Bind<ISocialAuthenticationConfigsService>().To<SocialAuthenticationConfigsService>();
    BindLogger<SocialAuthenticationAvatarsSystem>("SocialAvatars");
    Bind<ISocialAuthenticationAvatarsSystem>().To<SocialAuthenticationAvatarsSystem>();

    // The platform's parts: the stand-ins, and the package's own Apple manager, which this platform doesn't support.
    Bind<Hosted::SignIn::IAccountChooser>().To<AccountChooserPopup>();
    Bind<Hosted::SignIn::IFacebookSdk>().To<Hosted::SignIn::LocalFacebookSdk>();
    Bind<Hosted::SignIn::IGoogleSignIn>().To<Hosted::SignIn::LocalGoogleSignIn>();
    Bind<Hosted::SignIn::IAppleAuthManager>().To<Hosted::SignIn::AppleAuthManager>();

    const auto apple = AppleSignInAuthenticationNetworkStorage::LoadModel();
    Bind<IAppleSignInAuthenticationNetworkStorage>()
        .FromInstance(apple)
        .WhenInjectedInto<AppleSignInAuthenticationNetwork>();
    BindLogger<AppleSignInAuthenticationNetwork>("SocialNetworkAppleSignIn");
    // Bound under two types: its own, for code that needs this network in particular, and the
    // common interface, from which ResolveAll gathers the networks. The order of these bindings
    // among the three networks is the order in which the service is given them.
    Bind<AppleSignInAuthenticationNetwork, ISocialAuthenticationNetwork>().To<AppleSignInAuthenticationNetwork>();

    const auto facebook = FacebookAuthenticationNetworkStorage::LoadModel();
    Bind<IFacebookAuthenticationNetworkStorage>()
        .FromInstance(facebook)
        .WhenInjectedInto<FacebookAuthenticationNetwork>();
    // The network and its adapter share one channel, so their messages appear together in the log.
    BindLogger<FacebookAuthenticationNetwork, Networks::Facebook::Adapter::FacebookAuthenticationNetworkAdapter>(
        "SocialNetworkFacebook");
    Bind<Networks::Facebook::Adapter::IFacebookAuthenticationNetworkAdapter>()
        .To<Networks::Facebook::Adapter::FacebookAuthenticationNetworkAdapter>();
    Bind<FacebookAuthenticationNetwork, ISocialAuthenticationNetwork>().To<FacebookAuthenticationNetwork>();

    const auto google = GoogleSignInAuthenticationNetworkStorage::LoadModel();
    Bind<IGoogleSignInAuthenticationNetworkStorage>()
        .FromInstance(google)
        .WhenInjectedInto<GoogleSignInAuthenticationNetwork>();
    BindLogger<GoogleSignInAuthenticationNetwork>("SocialNetworkGoogleSignIn");
    // The factory has no interface and is bound as itself.
    Bind<Networks::GoogleSignIn::Adapter::GoogleSignInAuthenticationNetworkAdapterFactory>().ToSelf();
    Bind<GoogleSignInAuthenticationNetwork, ISocialAuthenticationNetwork>().To<GoogleSignInAuthenticationNetwork>();
}

Task<> SocialAuthenticationInitCommand::InitServices()
{
    RegisterNetworkConfigAssets();
    // Declared outside the try block and empty until the load succeeds. Empty therefore means that
    // the settings could not be loaded, which differs from a list with no entries.
    std::optional<std::vector<SocialAuthenticationConfigPtr>> configs;
    try {
        // A failure in loading the asset or in reading its configs ends up in the handler below.
        configs = (co_await SocialAuthenticationConfigsHolderAsset::GetInstance())->GetConfigs();
    } catch (const std::exception& error) {
        // The networks still start, each without its record.
        LoggerCreator::ForChannel("SocialAuthentication").Error(error, "The networks start without their settings");
    }
    // Has to precede the service's Init, because a network asks the configs service for its record
    // as it starts. The Apple network, for one, does so near the top of its own Init.
    Resolve<ISocialAuthenticationConfigsService>().Init(std::move(configs));
    Resolve<ISocialAuthenticationService>().Init(GetContainer().ResolveAll<ISocialAuthenticationNetwork>(), {});
}

} // namespace Kestrel::Template::Features::SocialAuthentication
