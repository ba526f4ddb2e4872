// What reaches the game from outside, fed with libFuzzer's inputs:
//
//   wayfarer-fuzz -target=NAME [LIBFUZZER-OPTION...] [CORPUS...]
//
// A target may reject its input with an `Exception`, as the game does; any other way out is a finding.
#include "Targets.h"
#include "engine/core/Core.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/device/AppLinks.h"
#include "game/features/board/mahjonggame/MahjongService.h"
#include "game/features/board/mahjonggame/graphics/MahjongGameGraphicsRecords.h"
#include "game/features/board/mahjongmapgenerator/MahjongMapGeneratorService.h"
#include "game/features/collection/papercutapplicationcollection/PaperCutApplicationPictureDescription.h"
#include "game/features/progress/levels/ILevelLoadService.h"
#include "game/features/progress/levels/LevelsUtils.h"
#include "hosted/consent/LocalConsentSdk.h"
#include "kestrel/platform/localization/StringParamsUtility.h"
#include "kestrel/template/conditions/ConditionVariable.h"
#include "kestrel/template/conditions/ConditionsService.h"
#include "kestrel/template/deeplinking/DeepLinkService.h"
#include "kestrel/template/gdpr/Gdpr.h"

#include <chrono>
#include <cstring>
#include <iostream>

namespace Fuzzing {
namespace {

using namespace Features;
using namespace Features::MahjongGame;
using MahjongMapGenerator::MahjongMapGeneratorConfig;
using MahjongMapGenerator::MahjongMapGeneratorGoldPlatesRule;
using MahjongMapGenerator::MahjongMapGeneratorRules;
using MahjongMapGenerator::MahjongMapGeneratorService;

/// A layout as a level's files or a download bring it: read, checked, filled and played.
void FuzzMap(std::string_view text)
{
    const auto map = Deserialize<MahjongDominoMap>(text);
    ValidateMap(map);
    MahjongService rules;
    rules.Init(MahjongDominoDefaultConstants::BaseDominoesDestructionRules);
    MahjongMapGeneratorService generator(rules);
    MahjongMapGeneratorConfig config{.Map = map, .UniqIdsMapGenerator = {{"Normal", 6}}, .Seed = 7};
    config.Rules = Deserialize<MahjongMapGeneratorRules>(
        Format(R"({{"Rules": {{"Normal": {{"CombinationCount": {0}}}}}}})", map.Dominoes.size() / 3));
    rules.StartGame(generator.Generate(config));
    PlayOut(rules);
}

/// Serves one small layout under every name, so that a level file decides everything else.
class OneLayout final : public Levels::ILevelLoadService, public Owner {
public:
    Task<std::optional<MahjongMapGeneratorRules>> LoadMapSettingRules(std::string, std::string) override
    {
        co_return Deserialize<MahjongMapGeneratorRules>(R"({"Rules": {"Normal": {"CombinationCount": 4}}})");
    }
    Task<std::optional<MahjongMapGeneratorGoldPlatesRule>> LoadGoldPlatesRule(std::string, std::string) override
    {
        co_return std::nullopt;
    }
    Task<std::optional<MahjongDominoMap>> LoadMap(std::string) override
    {
        MahjongDominoMap map;
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 3; ++y)
                map.Dominoes.push_back(std::make_shared<MahjongDomino>(MahjongDomino{
                    .Id = -1, .Type = "None", .Size = {2, 2}, .Position = {3 + 2 * x, 3 + 2 * y}, .Weight = 1}));
        co_return map;
    }
    Task<std::optional<Levels::LevelsLevelConfig>> LoadMapConfig(int) override { co_return std::nullopt; }
    int ClampLevel(int level) const override { return level; }
};

/// A level file: each attempt chooses its variants and generates its boards.
void FuzzLevel(std::string_view text)
{
    const auto level = Deserialize<Levels::LevelsLevelConfig>(text);
    MahjongService rules;
    rules.Init(MahjongDominoDefaultConstants::BaseDominoesDestructionRules);
    MahjongMapGeneratorService generator(rules);
    OneLayout layouts;
    for (int attempt = 0; attempt < 6; ++attempt) {
        auto loading = Levels::LevelsUtils::GetLoadMapsResult(attempt, level, std::nullopt, &layouts, &generator);
        if (!loading.IsCompleted())
            throw Exception("A level's load waited for nothing");
        try {
            for (const auto& board : loading.Result().Levels) {
                rules.StartGame(board.Map);
                PlayOut(rules);
            }
        } catch (const Exception&) {
        }
    }
}

/// A condition string of a remote value, over variables of every kind.
void FuzzCondition(std::string_view text)
{
    using namespace Kestrel::Template::Conditions;
    static std::vector<ConditionVariable> variables{
        {"level", [] { return 12; }},
        {"spent", [] { return 4.99; }},
        {"is_prod", [] { return true; }},
        {"version", [] { return std::string("3.0.0"); }},
        {"nothing", [] { return std::optional<std::string>(); }},
    };
    ConditionsService conditions{Logger()};
    for (auto& variable : variables)
        conditions.RegisterVariableProvider(variable);
    conditions.IsConditionMet(std::string(text));
}

/// A text with placeholders, as a remote override of a translation may bring it.
void FuzzFormat(std::string_view text)
{
    const std::initializer_list<FormatArgument> arguments{FormatArgument(42), FormatArgument(2.5),
        FormatArgument(std::string("Wayfarer")), FormatArgument(TimeSpan::FromSeconds(3725))};
    const std::string pattern(text);
    for (std::size_t count = 0; count <= arguments.size(); ++count)
        Kestrel::Platform::Localization::StringParamsUtility::ApplyParamsToString(
            pattern, std::span(arguments.begin(), count));
    FormatWith(pattern, arguments);
}

/// The downloaded catalogue of tile faces.
void FuzzCatalogue(std::string_view text)
{
    const auto catalogue = Deserialize<MahjongGameGraphicProviderConfig>(text);
    if (Serialize(Deserialize<MahjongGameGraphicProviderConfig>(Serialize(catalogue))) != Serialize(catalogue))
        throw std::logic_error("The catalogue reads back otherwise than it was written");
}

/// A picture's description, checked against the settings of the collection's first picture.
void FuzzPicture(std::string_view text)
{
    using namespace Features::PaperCutApplicationCollection;
    static const auto item = Deserialize<PaperCutApplicationItem>(
        R"({"Name": "Farmhouse", "ResourcePath": "PaperCutApplications/Pictures/Farmhouse",
        "ZonesPrices": {"Meadow": [1, 2], "House": [2, 2], "Roof": [2], "Sun": [3]}})");
    const auto description = PaperCutApplicationPictures::Parse(text, item);
    PaperCutApplicationPictures::SplitKey(description.Name + "FullSizePreview");
}

/// A link that opens the game: at its launch and while it runs, as the system hands it through the engine, and as the
/// attribution service's deferred link, which no scheme check has seen; through the hub to the consent's debug links.
void FuzzLink(std::string_view text)
{
    using namespace Kestrel::Template::Features;
    using namespace Kestrel::Platform::GoogleUserMessagingPlatform;
    struct NoForm final : Hosted::Consent::IConsentFormPresenter {
        Task<std::optional<Hosted::Consent::ConsentChoice>> Present(bool, Hosted::Consent::ConsentChoice) override
        {
            return TaskFromResult(std::optional<Hosted::Consent::ConsentChoice>());
        }
    };
    struct Deferred final : DeepLinking::IDeepLinkAdjustSubscriber {
        void Subscribe(DeepLinking::LinkCallback callback) override { Opened = std::move(callback); }
        DeepLinking::LinkCallback Opened;
    };
    const std::string link(text);
    AppLinks::Current().SetLaunchLink(link);
    const ScopeGuard forget([] { AppLinks::Current().SetLaunchLink({}); });
    NoForm form;
    Hosted::Consent::LocalConsentSdk sdk(form);
    GoogleUmpAdapter adapter(Logger(), sdk);
    GoogleUmpService ump(Logger(), {}, adapter);
    Deferred deferred;
    DeepLinking::DeepLinkApplicationSubscriber application;
    DeepLinking::DeepLinkService links(Logger(), deferred, application);
    Gdpr::GdprGoogleUmpDeeplinkService debugLinks(links, ump);
    debugLinks.Init();
    links.Init();
    AppLinks::Activate(link);
    AppLinks::Activate(link);
    Runtime::Current().Step(1.0 / 60);
    deferred.Opened(link);
}

struct Target {
    std::string_view Name;
    void (*Run)(std::string_view);
};

constexpr Target Targets[] = {
    {"map", FuzzMap},
    {"level", FuzzLevel},
    {"condition", FuzzCondition},
    {"format", FuzzFormat},
    {"catalogue", FuzzCatalogue},
    {"picture", FuzzPicture},
    {"link", FuzzLink},
    {"cloud", FuzzCloud},
    {"playerstate", FuzzPlayerState},
    {"challenge", FuzzChallenge},
    {"restoration", FuzzRestoration},
    {"editor", FuzzEditor},
};

const Target* g_Target = nullptr;

} // namespace

void PlayOut(MahjongService& rules)
{
    for (int click = 0; click < 2000 && !rules.Dominoes().empty(); ++click) {
        const auto& tiles = rules.Dominoes();
        const auto free = std::ranges::find_if(tiles, [](const DominoPtr& tile) { return tile->Unlocked; });
        if (free == tiles.end() || !rules.Click(*free))
            return;
    }
}

void StepUntil(const std::function<bool()>& condition)
{
    // Far more than any answer of a stand-in or any wait of a flow needs, in frames and in the real time that work
    // beside the frame loop takes on a busy machine.
    constexpr int LongestFrames = 20'000;
    constexpr auto LongestTime = std::chrono::seconds(10);
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; !condition(); ++frame) {
        if (frame >= LongestFrames && std::chrono::steady_clock::now() - start > LongestTime)
            throw Finding("A flow did not end");
        Runtime::Current().Step(1.0 / 60);
    }
}

} // namespace Fuzzing

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    using namespace Fuzzing;
    static ManualClock clock;
    static Runtime runtime{clock};
    Random::Shared() = Random(1);
    EngineLog::SetConsole([](const LogEvent&) {});

    // Takes -target=NAME out of the arguments before libFuzzer reads them, and hands it to the processes that
    // -fork and -jobs start with those arguments.
    constexpr const char* Variable = "WAYFARER_FUZZ_TARGET";
    char** arguments = *argv;
    for (int i = 1; i < *argc; ++i) {
        const std::string_view argument = arguments[i];
        if (!argument.starts_with("-target="))
            continue;
        ::setenv(Variable, arguments[i] + 8, 1);
        std::copy(arguments + i + 1, arguments + *argc, arguments + i);
        --*argc;
        break;
    }
    const char* name = std::getenv(Variable);
    const auto found = std::ranges::find(Targets, std::string_view(name ? name : ""), &Target::Name);
    g_Target = found == std::end(Targets) ? nullptr : found;
    if (!g_Target) {
        std::cerr << "Say which with -target=NAME: map, level, condition, format, catalogue, picture, link, cloud, "
                     "playerstate, challenge, restoration or editor.\n";
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        Fuzzing::g_Target->Run({reinterpret_cast<const char*>(data), size});
    } catch (const Engine::Exception&) {
    }
    return 0;
}
