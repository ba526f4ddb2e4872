/*
 * Logs through a channel after both crash reporting commands have started, then reads the recorded
 * reports back. The tests cover what a report contains, which user it names and how it is titled.
 */
#include "hosted/crashreporter/LocalCrashReporter.h"
#include "kestrel/template/crashreporting/CrashReportingCommands.h"
#include "kestrel/template/userdata/UserModel.h"
#include "support/FeatureTest.h"

namespace Testing {
namespace {

using namespace Kestrel::Template::CrashReporting;
using ::testing::StartsWith;

class CrashReportingTest : public FeatureTest {
protected:
    CrashReportingTest()
    {
        // The tests log errors on this channel on purpose, and these must not count as failures.
        m_Log.AllowError("[Shop]");
        Start<LoggerInitCommand, FirebaseCrashlyticsInitCommand>();
    }

    static std::vector<Json> Reports()
    {
        // Reads the record again on each call, so reports written since the last call are
        // included.
        return JsonLinesRecorder(Hosted::CrashReporter::LocalCrashReporter::RecordName).ReadAll();
    }
};

TEST_F(CrashReportingTest, AnErrorIsReportedWithTheLinesBeforeItAndTheCurrentUser)
{
    const auto logger = LoggerCreator::ForChannel("Shop");
    // The id changes after the start, so only the reinitialization below can bring "another" to
    // the reporter.
    Store<Kestrel::Template::UserData::UserModel>(R"({"UserId":"another"})");
    Reinitialize();
    // A warning makes no report of its own. It waits as a line for the next one, with its trailing
    // space trimmed.
    logger.Warning("slow ");
    EXPECT_TRUE(Reports().empty());

    logger.Error("gone");
    const Json report = Reports().at(0);
    EXPECT_EQ(report["userId"].AsString(), "another");
    // Without an exception the sink passes the line as both message and stack trace, and the two
    // are joined by a line break.
    EXPECT_EQ(report["stackTrace"].AsString(), "[Shop] gone\n[Shop] gone");
    const auto& lines = report["log"].Elements();
    // The error adds a last line of its own, with the call stack, so the warning is the one before
    // it.
    EXPECT_EQ(lines.at(lines.size() - 2).AsString(), "[Shop] slow");
    EXPECT_THAT(lines.back().AsString(), StartsWith("[Shop] gone\n"));
}

TEST_F(CrashReportingTest, ReportsAreTitledByTheirCauseAndBundleErrorsShareOneMessage)
{
    const auto logger = LoggerCreator::ForChannel("Shop");
    const auto cause = std::make_exception_ptr(IOException("no file"));
    // An error with an exception takes its title from the exception, so "Can't open" doesn't
    // appear in it.
    logger.Write(LogLevel::Error, "Can't open", cause);
    // The bundle text is found in any case. With no exception the report is named EngineLogError;
    // the next one keeps the name IOException, and both get the fixed message.
    logger.Write(LogLevel::Fatal, "UNABLE to load asset bundle 7");
    logger.Write(LogLevel::Error, "unable to load asset bundle 8", cause);

    std::vector<std::string> titles;
    for (const auto& report : Reports())
        titles.push_back(report["name"].AsString() + ": " + report["message"].AsString());
    const std::string bundle =
        "Unable to load asset bundle! You can find more information about the error in the Logs.";
    EXPECT_THAT(
        titles, ::testing::ElementsAre("IOException: no file", "EngineLogError: " + bundle, "IOException: " + bundle));
}

} // namespace
} // namespace Testing
