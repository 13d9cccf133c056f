// A behaviour names the references its scene must wire; the empty ones are logged once, naming
// the class, the object and the fields, just before its Start.
#include "engine/wires.h"

#include <gtest/gtest.h>

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine_fixture.h"
#include "platform/doubles/recording_log.h"
#include "platform/doubles/test_services.h"

namespace engine_test {
namespace {

using engine::GameObject;

// Lists both of its references as expected and counts its starts, so a test can tell a logged
// warning from a blocked Start.
class Lamp : public engine::Behaviour {
  public:
    engine::Ref<GameObject> bulb, cord;
    int starts = 0;
    void Start() override { ++starts; }
    engine::WireList ExpectedWires() const override {
        return {LOOMIQUE_WIRE(bulb), LOOMIQUE_WIRE(cord)};
    }
};

class WiresTest : public EngineTest {
  protected:
    WiresTest() : services_(platform::MakeTestServices()), install_(*services_.services) {}
    platform::RecordingLog& recorded() { return *services_.doubles.log; }

  private:
    // Must stay declared before install_: members are built in this order and destroyed in
    // reverse, and install_ is built from the services held here.
    platform::TestServices services_;
    platform::ScopedServicesInstall install_;
};

TEST_F(WiresTest, AnEmptyReferenceIsLoggedOnceWithClassObjectAndField) {
    GameObject* bulb = GameObject::Create("bulb");
    Lamp* lamp = GameObject::Create("desk lamp")->AddComponent<Lamp>();
    lamp->bulb = bulb;
    // Several steps give the message the chance to repeat, so exactly one record shows that it is
    // not logged on every tick.
    Step(3);
    ASSERT_EQ(recorded().Records().size(), 1u);
    EXPECT_TRUE(recorded().Contains("Lamp on 'desk lamp': not wired: cord"));
    // The wired field would appear as "bulb," if it were listed ahead of cord.
    EXPECT_FALSE(recorded().Contains("bulb,"));
    EXPECT_EQ(lamp->starts, 1);  // it still starts
}

TEST_F(WiresTest, AFullyWiredBehaviourLogsNothing) {
    Lamp* lamp = GameObject::Create("lamp")->AddComponent<Lamp>();
    lamp->bulb = GameObject::Create("bulb");
    lamp->cord = GameObject::Create("cord");
    Step(2);
    EXPECT_TRUE(recorded().Records().empty());
    // Asks for the unwired fields directly as well, so the result does not rest on the log alone.
    EXPECT_TRUE(engine::UnwiredFields(*lamp).empty());
}

TEST_F(WiresTest, AReferenceWhoseTargetIsGoneReadsUnwired) {
    Lamp* lamp = GameObject::Create("lamp")->AddComponent<Lamp>();
    GameObject* bulb = GameObject::Create("bulb");
    lamp->bulb = bulb;
    lamp->cord = GameObject::Create("cord");
    // The reference is never cleared by hand; it has to read as empty because its target was
    // destroyed. No Step runs, so the answer cannot depend on a tick.
    engine::DestroyImmediate(bulb);
    const std::vector<std::string_view> empty = engine::UnwiredFields(*lamp);
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(empty.front(), "bulb");
}

}  // namespace
}  // namespace engine_test
