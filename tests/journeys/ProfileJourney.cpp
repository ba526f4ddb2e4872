/*
 * Plays through the player's profile: the name asked for in the first lobby, the edit panel with
 * its faces and colours, the card, and the face from Facebook. The usual path goes from the lobby
 * through the name popup to the edit panel, saves, and compares the ids held by the service with
 * the images on screen. ShowsTutorials has to be set before the start, while frame sharing is
 * switched on midway, just before the step whose timing matters. Without tutorials a save leads to
 * the card inside the same popup; with them it closes the popup.
 */
#include "engine/scene/Incubation.h"
#include "engine/scene/Stage.h"
#include "game/features/player/profile/IProfileService.h"
#include "game/features/player/profile/IProfileSystem.h"
#include "game/features/player/profile/ProfileConstants.h"
#include "game/features/player/profile/views/ProfilePopupViews.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/platform/socialauthentication/ISocialAuthenticationService.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"
#include "support/TutorialPlay.h"
#include "support/WinPlay.h"

#include <QQuickWindow>

namespace Testing {
namespace {

using namespace Features::Profile;

class ProfileJourney : public Journey {
protected:
    // Set in the constructor, so that it holds before the first start of every test here.
    ProfileJourney() { AsksForName = true; }

    // Resolved on each call and not kept, so that it is still right after Kill or Restart.
    IProfileService& Profile() { return Resolve<IProfileService>(); }

    // The tap comes first to put the field in focus for Type. The frames afterwards let the field
    // and the profile react before the caller reads them.
    void TypeName(std::string_view text)
    {
        Tap("nameField");
        Type(text);
        Frames(2);
    }

    /// From the first lobby to the edit panel, with Facebook ready to be offered.
    void EnterTheEditPanel(std::string_view name)
    {
        StartInLobby(*this, 11);
        Until("EnterNamePopup");
        // Awaited before the name is confirmed, so that the edit panel opens with the networks
        // ready and the tests need not allow for a late Facebook.
        Until([this] {
            return Resolve<Kestrel::Platform::SocialAuthentication::ISocialAuthenticationService>()
                .AreAllNetworksInitialized();
        });
        TypeName(name);
        Tap("continue");
        Until("faces");
    }

    // The image path tells the kinds of face apart: a built-in one is an atlas path ending in its
    // id, a Facebook picture ends in ".png". The object must exist, since the result of Find is
    // used at once.
    std::string SourceOf(const std::string& path) { return Find(path)->property("source").toString().toStdString(); }
};

TEST_F(ProfileJourney, TheFirstLobbyAsksForANameAndThePlayerPicksAFaceAndAColour)
{
    ShowsTutorials = true;
    StartInLobby(*this, 11);
    Until("EnterNamePopup");
    Until("EnterNamePopup > tutorialHint");

    // What the pattern leaves out is put back, with a hint.
    for (const std::string_view refused : {" ", "-", "😀", "Ё"}) {
        // A space, a dash, an emoji and a Cyrillic letter are tried in turn. The last shows that
        // being a letter is not enough.
        TypeName(refused);
        EXPECT_EQ(TextOf("nameField"), "") << refused;
    }
    EXPECT_TRUE(Sees("Only letters and numbers"));
    Wait(3); // one hint at a time
    Tap("continue");
    Until("Please choose another name");
    EXPECT_TRUE(Sees("EnterNamePopup"));

    TypeName("Anna");
    EXPECT_EQ(Profile().GetName(), "Anna") << "in memory only, until registered";
    Tap("continue");
    Until("faces");
    for (int id = 1; id <= 16; ++id)
        EXPECT_TRUE(Find(Format("avatar{0}", id)) != nullptr) << id;
    Tap("avatar5");
    Tap("coloursTab");
    for (int id = 1; id <= 10; ++id)
        EXPECT_TRUE(Find(Format("theme{0}", id)) != nullptr) << id;
    Tap("theme4");
    Tap("saveProfile");
    // With tutorials on, the save closes the whole popup, so no card is awaited here.
    UntilGone("ProfilePopup");

    EXPECT_EQ(Profile().GetName(), "Anna");
    EXPECT_EQ(Profile().GetCurrentAvatarId(), 5);
    EXPECT_EQ(Profile().GetCurrentThemeId(), 4);
    EXPECT_EQ(Find("profileButton > avatar")->property("source").toString().toStdString(), "Profile/Atlases/Avatars/5");
    // Name, face and colour were saved together and make one event. The assertion also guards the
    // index below.
    ASSERT_EQ(Analytics("profile_changed").size(), 1u);
    EXPECT_EQ(Analytics("profile_changed")[0].at("change_num"), "1");

    Kill();
    // Started without a level this time, so the 11 on the card below must come from the saved
    // progress.
    StartInLobby(*this);
    EXPECT_FALSE(Sees("EnterNamePopup"));
    EXPECT_EQ(Profile().GetName(), "Anna");
    EXPECT_EQ(Profile().GetCurrentAvatarId(), 5);
    Tap("profileButton");
    Until("profileCard");
    EXPECT_EQ(TextOf("cardName"), "Anna");
    EXPECT_EQ(TextOf("cardLevel"), "11");
}

// As on the real clock, where the edit panel's faces and colours are made across frames: they are in its lists before
// the popup shows, and it shows the edit page, never the card.
TEST_F(ProfileJourney, TheFirstEditShowsItsPanelWithTheListsMadeAhead)
{
    StartInLobby(*this, 11);
    Until("EnterNamePopup");
    TypeName("Anna");
    // Switched on only now, so that the start and the name popup are not slowed and the spreading
    // over frames applies to the edit panel.
    Stage::Current().Incubator().SetSharesFrames(true);
    Tap("continue");
    std::size_t facesWhileHidden = 0;
    bool isCardSeen = false;
    Until([&] {
        // The panel is looked up from the canvas by its type, because Sees could not tell of it
        // while it is hidden. Each poll overwrites the count until the panel turns active, so the
        // last count before it shows is the one that stays.
        const auto panel = SceneObject(&Stage::Current().Canvas()).GetInChildren<ProfileEditPanel>();
        if (panel && !panel->Object().IsActive())
            facesWhileHidden = panel->Object().Parent().GetAllInChildren<ProfileAvatarItem>().size();
        // Gathered over all polls, so a card seen in just one of them still fails the test.
        isCardSeen |= Sees("profileCard");
        return Sees("avatar16");
    });
    EXPECT_GE(facesWhileHidden, 16u);
    EXPECT_FALSE(isCardSeen);
    EXPECT_TRUE(Sees("editNameField"));
    Tap("avatar5");
    Tap("saveProfile");
    Until("profileCard");
    EXPECT_EQ(Profile().GetCurrentAvatarId(), 5);
}

// As on the real clock: the card has the edit panel's faces made while it shows, and its Edit, tapped at once, keeps
// the card until they are in the panel's list.
TEST_F(ProfileJourney, TheCardsEditShowsItsPanelWithTheListsMadeAhead)
{
    StartInLobby(*this, 11);
    Until("EnterNamePopup");
    TypeName("Anna");
    Tap("continue");
    Until("faces");
    Tap("avatar5");
    Tap("saveProfile");
    Until("profileCard");
    Tap("ProfilePopup > close");
    UntilGone("ProfilePopup");

    // The first profile was made without frame sharing. From here the popup is opened anew, now
    // with a saved profile, and therefore begins with the card.
    Stage::Current().Incubator().SetSharesFrames(true);
    const auto faces = [] {
        const auto panel = SceneObject(&Stage::Current().Canvas()).GetInChildren<ProfileEditPanel>();
        // Without a panel the count is 0, so this can be asked at any time, even before the popup
        // has made one.
        return panel ? panel->Object().GetAllInChildren<ProfileAvatarItem>().size() : 0u;
    };
    Tap("profileButton");
    // Waits just until the button takes a tap, not for the lists, since the early tap is the case
    // under test.
    Until([this] { return CanTap("editProfile"); });
    Tap("editProfile");
    std::size_t facesAtFirstSight = 0;
    Until([&] {
        if (Sees("profileEdit") && facesAtFirstSight == 0)
            facesAtFirstSight = faces();
        return Sees("avatar16");
    });
    EXPECT_GE(facesAtFirstSight, 16u);
    Tap("avatar7");
    Tap("saveProfile");
    Until("profileCard");
    EXPECT_EQ(Profile().GetCurrentAvatarId(), 7);
    Tap("ProfilePopup > close");
    UntilGone("ProfilePopup");

    Tap("profileButton");
    Until("profileCard");
    // This time Edit is left alone for two seconds, so that the faces counted next can only come
    // from the work done behind the card.
    Wait(2);
    EXPECT_GE(faces(), 16u) << "made while the card shows";
    EXPECT_FALSE(Sees("profileEdit"));
    Tap("editProfile");
    Until("avatar16");
    // Closing from the edit page goes back to the card instead of closing the popup, and the saved
    // face 7 stays.
    Tap("ProfilePopup > close");
    Until("profileCard");
    EXPECT_EQ(Profile().GetCurrentAvatarId(), 7);
}

// As on the real clock: Save keeps the panel until the card's page, with the saved face, is rasterised, and a face
// chosen meanwhile is not taken.
TEST_F(ProfileJourney, SaveShowsTheCardOnceItsPageIsRasterised)
{
    StartInLobby(*this, 11);
    Until("EnterNamePopup");
    TypeName("Anna");
    Tap("continue");
    Until("faces");
    Stage::Current().Incubator().SetSharesFrames(true);
    Tap("avatar5");
    Tap("saveProfile");
    bool isChosenMeanwhile = false;
    std::string faceAtFirstSight;
    Until([&] {
        if (!isChosenMeanwhile && Sees("profileEdit")) {
            // Select is called on the item itself and not through a tap, so the choice reaches the
            // panel even if taps are held back during the save.
            Find("avatar9").Require<ProfileAvatarItem>()->Select();
            isChosenMeanwhile = true;
        }
        // An empty string means that no card has been seen yet. The source is taken in the first
        // poll that sees the card, so a face that is put right later would not pass.
        if (Sees("profileCard") && faceAtFirstSight.empty())
            faceAtFirstSight = SourceOf("cardAvatar > avatar");
        return Sees("profileCard");
    });
    EXPECT_TRUE(isChosenMeanwhile) << "the panel stays while the card is on its way";
    EXPECT_EQ(faceAtFirstSight, "Profile/Atlases/Avatars/5");
    EXPECT_EQ(Profile().GetCurrentAvatarId(), 5);
    // Opening the panel again shows that face 9 was not merely left unsaved but is not kept as a
    // pending choice either.
    Tap("editProfile");
    Until("avatar16");
    EXPECT_EQ(SourceOf("editAvatar > avatar"), "Profile/Atlases/Avatars/5");
}

TEST_F(ProfileJourney, ClosingTheNameEntryMakesAGuestWithAFaceAndAColour)
{
    StartInLobby(*this, 11);
    Until("EnterNamePopup");
    TypeName("Anna");
    Tap("EnterNamePopup > close");
    UntilGone("EnterNamePopup");
    const std::string name = Profile().GetName();
    // The typed "Anna" is dropped, although typing alone had already put it into the profile in
    // memory.
    EXPECT_TRUE(name.starts_with("Guest")) << name;
    // Built-in faces and colours are numbered from 1, and 0 stands for none chosen, so at least 1
    // means that one was given. Which one is not fixed, hence the local that is compared after the
    // restart.
    EXPECT_GE(Profile().GetCurrentAvatarId(), 1);
    EXPECT_GE(Profile().GetCurrentThemeId(), 1);
    const int avatar = Profile().GetCurrentAvatarId();
    Restart();
    StartInLobby(*this);
    EXPECT_EQ(Profile().GetName(), name);
    EXPECT_EQ(Profile().GetCurrentAvatarId(), avatar);
}

TEST_F(ProfileJourney, SavingTheFirstEditWithoutAFaceKeepsADrawnOneAndTheChosenColour)
{
    StartInLobby(*this, 11);
    Until("EnterNamePopup");
    TypeName("Bo");
    Tap("continue");
    Until("faces");
    Tap("coloursTab");
    Tap("theme7");
    Tap("saveProfile");
    Until("profileCard");
    EXPECT_GE(Profile().GetCurrentAvatarId(), 1);
    EXPECT_EQ(Profile().GetCurrentThemeId(), 7) << "the colour just chosen stays";
    // The drawn face is not known beforehand, so its id is read once and then checked against the
    // card's image and, after the kill, against the saved profile.
    const int avatar = Profile().GetCurrentAvatarId();
    EXPECT_EQ(Find("cardAvatar > avatar")->property("source").toString().toStdString(),
        Format("Profile/Atlases/Avatars/{0}", avatar));
    Tap("ProfilePopup > close");
    UntilGone("ProfilePopup");
    Kill();
    StartInLobby(*this);
    EXPECT_EQ(Profile().GetName(), "Bo");
    EXPECT_EQ(Profile().GetCurrentAvatarId(), avatar) << "the drawn face was kept";
    EXPECT_EQ(Profile().GetCurrentThemeId(), 7);
}

TEST_F(ProfileJourney, TheFacebookFaceAsksForTheAccountAndOffersToTryAgain)
{
    m_Log.ExpectError("[SignIn] Error: The simulated login failed");
    EnterTheEditPanel("Cleo");
    Until("avatarFacebook");
    EXPECT_TRUE(Sees("avatarFacebook > noPicture"));
    EXPECT_FALSE(Sees("profileFacebookConnect")) << "without the tutorial the face itself asks";
    // A built-in face is chosen first, so that the failed sign-in below has something to fall back
    // to.
    Tap("avatar3");

    // A failed sign-in keeps the face chosen before, and its popup opens over the profile's.
    Tap("avatarFacebook");
    Until("signInSheet");
    Tap("signInFail");
    Until("connectFailPopup");
    EXPECT_TRUE(Sees("ProfilePopup"));
    EXPECT_EQ(SourceOf("editAvatar > avatar"), "Profile/Atlases/Avatars/3");

    Tap("tryAgain");
    Until("signInSheet");
    Tap("signInAccount1");
    UntilGone("signInSheet");
    // Signing in and getting the picture are separate steps: the sheet may be gone before the
    // picture is there, so both the item and the preview are awaited.
    Until([this] { return !Sees("avatarFacebook > noPicture"); });
    Until([this] { return SourceOf("editAvatar > avatar").ends_with(".png"); });
    EXPECT_FALSE(Sees("connectFailPopup"));
    Tap("saveProfile");
    Until("profileCard");
    // The Facebook face has a negative id, so a check for "greater than 0" would take it for no
    // face at all.
    EXPECT_EQ(Profile().GetCurrentAvatarId(), -10);
    EXPECT_TRUE(SourceOf("cardAvatar > avatar").ends_with(".png"));
    EXPECT_TRUE(SourceOf("profileButton > avatar").ends_with(".png"));
}

TEST_F(ProfileJourney, ATryAgainThatTheGameOvertakesByClosingTheProfileSignsInNoMore)
{
    EnterTheEditPanel("Cleo");
    Until("avatarFacebook");
    Tap("avatarFacebook");
    Tap("signInCancel");
    // Cancelling leads to the same popup as a failure, but unlike there no log error is expected.
    Until("connectFailPopup");

    // As on the move to the reinitialising screen, when another sign-in loads a state.
    auto& popups = Resolve<Kestrel::Platform::PopupManager::IPopupManager>();
    Tap("tryAgain");
    popups.ClosePopup(ProfileConstants::ProfilePopup);
    bool asked = false;
    // Ends on whichever comes first, the sheet or the closed profile, so a sheet that does appear
    // is noted and fails the check below instead of being missed.
    Until([&] {
        asked = asked || Sees("signInSheet");
        return asked || !Sees("ProfilePopup");
    });
    // One more second for a sheet that comes late, after the profile has closed.
    Wait(1);
    EXPECT_FALSE(asked || Sees("signInSheet"));
}

TEST_F(ProfileJourney, UnderTheFirstTutorialAButtonConnectsFacebookAndBringsItsFace)
{
    // Set before EnterTheEditPanel, which starts the game.
    ShowsTutorials = true;
    EnterTheEditPanel("Dan");
    Until("profileFacebookConnect");
    EXPECT_FALSE(Sees("avatarFacebook")) << "the tutorial's faces are the built-in ones";
    Tap("profileFacebookConnect");
    Until("signInSheet");
    Tap("signInAccount2");
    UntilGone("profileFacebookConnect");
    // The face joins the list only after the sign-in, and by then its picture is there: no
    // placeholder may show.
    Until("avatarFacebook");
    EXPECT_FALSE(Sees("avatarFacebook > noPicture"));
    // The id 0 means that no face is chosen yet; the player still has to pick the new one.
    EXPECT_EQ(Profile().GetCurrentAvatarId(), 0) << "connecting chooses nothing";
}

} // namespace
} // namespace Testing
