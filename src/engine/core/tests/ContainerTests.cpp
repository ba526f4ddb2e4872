/*
 * Exercises the dependency container with small made-up types. Bindings made on `m_Container` are
 * turned into constructor and `Construct` arguments, and the built objects keep what they were
 * given so that the tests can read it back. The tests cover the choice between competing bindings,
 * shared and transient objects, lookup through a parent container, and the text of resolution
 * errors.
 */
#include "support/RuleTest.h"

namespace Testing {
namespace {

struct IWheel {
    virtual ~IWheel() = default;
    virtual int Size() const = 0;
};
struct ISpare {
    virtual ~ISpare() = default;
};
// Declared but never bound: a pointer parameter without a binding is filled with null, where a
// reference would be an error.
struct IRadio;

struct Wheel : ISpare, IWheel {
    explicit Wheel(int size) : m_Size(size) {}
    int Size() const override { return m_Size; }
    int m_Size;
};

struct Car {
    Car(const IWheel& wheel, IRadio* radio, std::string name, Logger logger)
        : WheelSize(wheel.Size()), HasRadio(radio), Name(std::move(name)), Channel(logger.Channel())
    {
    }
    // Nothing here calls this; the container does so after the constructor, as the filled
    // `WheelCount` and `SpareSize` show.
    void Construct(std::vector<IWheel*> wheels, Named<"spare", IWheel> spare)
    {
        WheelCount = std::ssize(wheels);
        SpareSize = spare.Value.Size();
    }

    int WheelSize;
    bool HasRadio;
    std::string Name;
    std::string Channel;
    std::ptrdiff_t WheelCount = 0;
    int SpareSize = 0;
};

// Hen and Egg need each other, which gives the circular chain.
struct Egg;
struct Hen {
    explicit Hen(Egg&) {}
};
struct Egg {
    explicit Egg(Hen&) {}
};

struct Garage {
    explicit Garage(Lazy<IWheel> wheel) : Stock(wheel) {}
    Lazy<IWheel> Stock;
};

using ContainerTest = RuleTest;

TEST_F(ContainerTest, FillsEveryKindOfParameter)
{
    m_Container.Bind<IWheel>().To<Wheel>(15);
    // The conditional binding wins inside Car, so its wheel is 17, while a plain resolve still
    // gets 15. The list takes both of these but not the one with an id, hence a count of 2.
    m_Container.Bind<IWheel>().To<Wheel>(17).WhenInjectedInto<Car>();
    m_Container.Bind<IWheel>().To<Wheel>(13).WithId("spare");
    m_Container.Bind<Logger>().FromValue(LoggerCreator::ForChannel("Cars")).WhenInjectedInto<Car>();

    const auto car = m_Container.Instantiate<Car>("Herbie");
    EXPECT_EQ(car->WheelSize, 17);
    EXPECT_FALSE(car->HasRadio);
    EXPECT_EQ(car->Name, "Herbie");
    EXPECT_EQ(car->Channel, "Cars");
    EXPECT_EQ(car->WheelCount, 2);
    EXPECT_EQ(car->SpareSize, 13);
    EXPECT_EQ(m_Container.Resolve<IWheel>().Size(), 15);
    EXPECT_EQ(m_Container.TryResolve<Logger>(), nullptr);
}

TEST_F(ContainerTest, OneObjectServesSeveralContractsUnlessTransient)
{
    // Created before any wheel is bound: `Lazy` looks the binding up only when `Stock` is first
    // read, below.
    const auto& garage = m_Container.Create<Garage>();
    m_Container.Bind<IWheel, ISpare>().To<Wheel>(15);
    // The two bases lie at different addresses within one Wheel, so the pointer is cast across
    // before comparing.
    EXPECT_EQ(dynamic_cast<ISpare*>(&*garage.Stock), &m_Container.Resolve<ISpare>());

    Container screen(&m_Container);
    screen.Bind<IWheel>().To<Wheel>(20).AsTransient();
    EXPECT_EQ(screen.Resolve<IWheel>().Size(), 20);
    EXPECT_NE(&screen.Resolve<IWheel>(), &screen.Resolve<IWheel>());
    EXPECT_EQ(&screen.Resolve<ISpare>(), &m_Container.Resolve<ISpare>());
}

TEST_F(ContainerTest, ErrorsNameTheChain)
{
    const auto fails = [](const char* text) {
        return ::testing::ThrowsMessage<ResolutionException>(::testing::StrEq(text));
    };
    // The steps build on each other: each adds one binding, and the same resolve then fails for
    // the next reason. The second Egg binding is reported before the circle is followed, so that
    // chain ends at Egg.
    m_Container.Bind<Hen>().ToSelf();
    EXPECT_THAT([&] { m_Container.Resolve<Hen>(); }, fails("Missing binding: Hen -> Egg"));
    m_Container.Bind<Egg>().ToSelf();
    EXPECT_THAT([&] { m_Container.Resolve<Hen>(); }, fails("Circular dependency: Hen -> Egg -> Hen"));
    m_Container.Bind<Egg>().ToSelf();
    EXPECT_THAT([&] { m_Container.Resolve<Hen>(); }, fails("More than one binding: Hen -> Egg"));
}

} // namespace
} // namespace Testing
