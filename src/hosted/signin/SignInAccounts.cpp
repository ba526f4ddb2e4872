/*
 * Holds the fixed table of sample accounts and derives their network ids from their numbers, so an
 * account keeps its id between launches.
 */
#include "hosted/signin/SignInAccounts.h"

namespace Hosted::SignIn {

std::string SampleAccount::UserIdOn(std::string_view network) const
{
    // Padded to three digits: account 2 becomes "10215500000002". Any name not matched here or
    // below gets the dotted form.
    if (network == "Facebook")
        return Format("10215500000{0:000}", Number);
    if (network == "GoogleSignIn")
        return Format("11742000000000000{0:000}", Number);
    return Format("000{0:000}.5f0c9d2e7a1b4c3d8e6f.0420", Number);
}

const std::vector<SampleAccount>& SampleAccounts()
{
    // Renumbering an entry changes its ids on every network.
    static const std::vector<SampleAccount> accounts{
        {1, "Mira Hollis", "mira.hollis@example.com", "SignIn/Accounts/Mira"},
        {2, "Jonas Weber", "jonas.weber@example.com", "SignIn/Accounts/Jonas"},
        {3, "Aiko Tanaka", "aiko.tanaka@example.com", "SignIn/Accounts/Aiko"},
        {4, "Sam Okafor", "sam.okafor@example.com", "SignIn/Accounts/Sam"},
    };
    return accounts;
}

std::optional<SampleAccount> SampleAccountNumbered(int number)
{
    for (const SampleAccount& account : SampleAccounts()) {
        if (account.Number == number)
            return account;
    }
    return std::nullopt;
}

} // namespace Hosted::SignIn
