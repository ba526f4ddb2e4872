#pragma once

namespace Kestrel::Template::Features::DeleteUser {

class IDeleteUserSystem {
public:
    virtual ~IDeleteUserSystem() = default;

    /// Asks the player whether the account shall be deleted, and deletes it on a yes.
    virtual void ProposeUserDeletion() = 0;
    /// The player's answer.
    virtual void PropositionResult(bool isDeletionAccepted) = 0;
};

} // namespace Kestrel::Template::Features::DeleteUser
