#pragma once

#include "engine/core/Core.h"

namespace Hosted::SignIn {

/// One of the sample accounts that the stand-ins offer. They are built in and the same for every player, so that two
/// players can sign into one account.
struct SampleAccount {
    int Number = 0;
    std::string Name;
    std::string Email;
    /// The asset key of its picture.
    std::string Picture;

    /// Its id on a network: "Facebook", "GoogleSignIn" or "AppleSignIn".
    std::string UserIdOn(std::string_view network) const;
};

const std::vector<SampleAccount>& SampleAccounts();
/// None for a number that is no account's.
std::optional<SampleAccount> SampleAccountNumbered(int number);

/// What the player did on the account chooser.
enum class ChooserAnswer { Account, Cancel, Fail };

struct ChooserResult {
    ChooserAnswer Answer = ChooserAnswer::Cancel;
    /// With `Account`.
    std::optional<SampleAccount> Account;
};

/// The sheet on which the stand-ins let the player pick a sample account. One request is shown at a time, and every
/// request is answered on a later frame.
class IAccountChooser {
public:
    virtual ~IAccountChooser() = default;

    /// `network` is the name shown; `visibility` is told false once the sheet covers the game and true before it goes.
    virtual Task<ChooserResult> Choose(std::string network, std::function<void(bool isGameShown)> visibility) = 0;
};

} // namespace Hosted::SignIn
