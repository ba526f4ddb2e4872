/*
 * Gives testers a debug screen for the player's state and console rows for inspecting and changing
 * its cloud side. The init command registers the screen with the navigator and adds two option
 * containers, one that opens the screen and one for the cloud. The cloud rows work through
 * callbacks that look up the chosen state each time they run, so they follow a change of the
 * "Cloud state" row.
 */
#include "kestrel/template/userstate/debugging/UserStateDebuggingInitCommand.h"

#include "hosted/documentdatabase/CloudDebugging.h"

namespace Kestrel::Template::UserState::Debugging {

namespace DebugScene = UserStateDebuggingConstants::DebugScene;
namespace Cloud = Hosted::DocumentDatabase;
using Engine::Http::Fault;

namespace {

// Built from the enum's table, so a new Fault member becomes a choice without a change here.
std::vector<std::string> FaultNames()
{
    std::vector<std::string> names;
    for (const EnumMember& member : EnumTableOf<Fault>())
        names.push_back(member.Name);
    return names;
}

// The callbacks hold standIn by value because they run after this function has returned.
DebugOption& FaultOption(DebugOptions& options, std::string name, Cloud::CloudStandIn standIn)
{
    return options.Choice(
        std::move(name), FaultNames, [standIn] { return EnumName(Cloud::FaultOf(standIn)); },
        [standIn](const std::string& value) {
            // A text that names no Fault sets None, which ends a fault set before.
            Cloud::SetFault(standIn, TryParseEnum<Fault>(value, true).value_or(Fault::None));
        });
}

// Gives "clear" for a flag that is absent, or when flags is not an object. A boolean becomes
// "true" or "false", a string stays as it is, and another type, such as a number, gives an empty
// text.
std::string FlagText(const Json& flags, std::string_view flag)
{
    const Json* value = flags.IsObject() ? flags.Find(flag) : nullptr;
    if (!value)
        return "clear";
    return value->IsBool() ? (value->AsBool() ? "true" : "false") : value->IsString() ? value->AsString() : "";
}

} // namespace

void OpenUserStateTestScene(Platform::Navigator::INavigator& navigator)
{
    // Without a current screen, the previous name is passed as an empty text.
    const auto current = navigator.CurrentState();
    navigator.Navigate(DebugScene::Name, {{DebugScene::ParamPreviousSceneName, current ? current->Name() : ""}});
}

void UserStateDebuggingInitCommand::InitNavigation(INavigator& navigator)
{
    navigator.AddConfig({.Name = DebugScene::Name, .SceneName = DebugScene::SceneName});
}

void UserStateDebuggingInitCommand::InitDebug(IDebugService& debug)
{
    debug.AddOptionContainer(Instantiate<UserStateDebuggingConsoleView>());
    debug.AddOptionContainer(Instantiate<UserStateCloudDebugOptions>());
}

void UserStateDebuggingConsoleView::Describe(DebugOptions& options)
{
    options.Category("UserState");
    options
        .Action("UserState Test scene",
            [this] {
                m_Debug.SetPanelVisible(false);
                OpenUserStateTestScene(m_Navigator);
            })
        .Sort(0);
}

std::string UserStateCloudDebugOptions::State() const
{
    // An empty m_State stands for the player's own state, whose id is asked for anew each time.
    return m_State.empty() ? m_UserState.GetGameStateIdFromServer() : m_State;
}

void UserStateCloudDebugOptions::Describe(DebugOptions& options)
{
    options.Category("Cloud");
    options.Text(
        "Cloud state", [this] { return State(); },
        [this](const std::string& state) {
            // Entering the player's own id is stored as empty, so the rows keep following that id
            // if it changes later.
            const std::string trimmed = Strings::Trim(state);
            m_State = trimmed == m_UserState.GetGameStateIdFromServer() ? "" : trimmed;
        });
    options.Value("Cloud document", [this] { return Cloud::StateFlags(State()).Dump(); });
    // One line of the description is not an entry: four lines give 3. The description must
    // therefore have at least one line.
    options.Value("Cloud entries", [this] { return Cloud::DescribeState(State()).size() - 1; });
    options.Action("Log cloud entries", [this] {
        for (const std::string& line : Cloud::DescribeState(State()))
            LoggerCreator::ForChannel("UserStateDebugging").Information(line);
    });
    options.Choice(
        "Cloud forced reload (F)", [] { return std::vector<std::string>{"clear", "true", "false"}; },
        [this] { return FlagText(Cloud::StateFlags(State()), "F"); },
        [this](const std::string& value) { Cloud::SetStateFlag(State(), "F", value); });
    options.Text(
        "Cloud migration (M)",
        [this] {
            // An absent flag is shown as an empty field; the setter does the reverse, turning an
            // empty or blank entry into "clear".
            const std::string target = FlagText(Cloud::StateFlags(State()), "M");
            return target == "clear" ? "" : target;
        },
        [this](const std::string& target) {
            const std::string trimmed = Strings::Trim(target);
            Cloud::SetStateFlag(State(), "M", trimmed.empty() ? "clear" : trimmed);
        });
    FaultOption(options, "Player-state server fault", Cloud::CloudStandIn::Server);
    FaultOption(options, "Cloud database fault", Cloud::CloudStandIn::Database);
    options.Switch(
        "Database refuses to delete F", Cloud::RefusesDeletingForcedReload, Cloud::SetRefusesDeletingForcedReload);
}

} // namespace Kestrel::Template::UserState::Debugging
