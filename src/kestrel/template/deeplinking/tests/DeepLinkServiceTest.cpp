/*
 * Checks the delivery rules of the service with one fake that plays both link sources and a
 * receiver that records what it is given and can be told to throw. One receiver registers before
 * Init and one after it, so the two see the launch link by different ways.
 */
#include "kestrel/template/deeplinking/DeepLinkService.h"
#include "support/FeatureTest.h"

namespace Testing {
namespace {

using namespace Kestrel::Template::Features::DeepLinking;

class Sources final : public IDeepLinkAdjustSubscriber, public IDeepLinkApplicationSubscriber {
public:
    void Subscribe(LinkCallback callback) override { Deferred = std::move(callback); }
    void InitAndSubscribe(LinkCallback callback) override
    {
        Activated = std::move(callback);
        // Sends the launch link from within the subscription, as the real subscriber does.
        Activated("wayfarer://launch");
    }

    LinkCallback Deferred;
    LinkCallback Activated;
};

class Receiver final : public IDeepLinkReceiver {
public:
    explicit Receiver(bool throws = false) : m_Throws(throws) {}

    void ReceiveEarlyDeepLinks(const std::vector<std::string>& links) override { Early = links; }
    void ReceiveDeepLink(const std::string& link) override
    {
        Links.push_back(link);
        if (m_Throws)
            throw Exception("A receiver that breaks");
    }

    std::vector<std::string> Early;
    std::vector<std::string> Links;

private:
    bool m_Throws;
};

TEST(DeepLinkServiceTest, EachLinkReachesEveryReceiverOnceARunAndALateReceiverGetsTheEarlyOnes)
{
    LogCapture log;
    log.ExpectError("A receiver that breaks");
    Sources sources;
    DeepLinkService service(LoggerCreator::ForChannel("DeepLinkService"), sources, sources);
    Receiver broken(true);
    service.AddDeepLinkReceiver(broken);
    service.Init();
    Receiver late;
    service.AddDeepLinkReceiver(late);
    EXPECT_EQ(late.Early, std::vector<std::string>{"wayfarer://launch"});

    // The launch link already came during Init and the last line repeats the deferred one through
    // the other source, so three sends give one delivery and two duplicates in the log.
    sources.Deferred("wayfarer://launch");
    sources.Deferred("wayfarer://deferred");
    sources.Activated("wayfarer://deferred");
    EXPECT_EQ(broken.Links, (std::vector<std::string>{"wayfarer://launch", "wayfarer://deferred"}));
    EXPECT_EQ(late.Links, std::vector<std::string>{"wayfarer://deferred"});
    EXPECT_EQ(log.Count("Duplicated link, ignored: wayfarer://"), 2);
}

} // namespace
} // namespace Testing
