/*
 * Calls ServeEditor for the tools' database, then binds the logger that the sign-in service's
 * constructor takes and the service itself behind its interface.
 */
#include "game/editor/firebaseauthorization/FirebaseAuthorizationInitCommand.h"

#include "game/editor/firebaseauthorization/FirebaseAuthorizationService.h"
#include "hosted/documentdatabase/EditorDatabase.h"

namespace Features::FirebaseAuthorization {

void FirebaseAuthorizationInitCommand::BindDependencies()
{
    Hosted::DocumentDatabase::ServeEditor();
    BindLogger<FirebaseAuthorizationService>("FirebaseAuthorization");
    Bind<IFirebaseAuthorizationService>().To<FirebaseAuthorizationService>();
}

} // namespace Features::FirebaseAuthorization
