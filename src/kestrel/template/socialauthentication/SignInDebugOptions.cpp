/*
 * Adds a debug choice that selects which fault the sign-in simulates. The list comes from the
 * enum's own table, so a new fault appears without a change here.
 */
#include "kestrel/template/socialauthentication/SignInDebugOptions.h"

#include "hosted/signin/SignInSettings.h"

namespace Kestrel::Template::Features::SocialAuthentication {

void SignInDebugOptions::Describe(DebugOptions& options)
{
    using namespace Hosted::SignIn;
    options.Category("Authentication");
    options
        .Choice(
            "Sign-in fault",
            [] {
                std::vector<std::string> names;
                for (const EnumMember& member : EnumTableOf<SignInFault>())
                    names.push_back(member.Name);
                return names;
            },
            [] { return EnumName(SignInSettings::Read().Fault); },
            [](const std::string& value) {
                // Reads the settings first, so that writing them back changes the fault alone.
                SignInSettings settings = SignInSettings::Read();
                // A name that matches no fault selects None.
                settings.Fault = TryParseEnum<SignInFault>(value, true).value_or(SignInFault::None);
                settings.Write();
            })
        .Sort(1);
}

} // namespace Kestrel::Template::Features::SocialAuthentication
