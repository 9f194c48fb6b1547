/*
 * Checks when Awake runs on objects made through Instantiate. Each Part writes what its Awake can
 * see into the log shared with the factories, so the order and content of the lines show whether
 * the copy was complete by then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/engine_test.h"

namespace eng {
namespace {

// A template's part: notes what its Awake can see of the finished copy.
class Part : public Component {
 public:
  explicit Part(std::vector<std::string>* log) : log_(log) {}
  void Awake() override {
    const Transform* parent = transform()->Parent();
    log_->push_back(gameObject()->name + ":Awake capacity=" + std::to_string(capacity) +
                    " children=" + std::to_string(transform()->ChildCount()) +
                    " parent=" + (parent ? parent->gameObject()->name : "none"));
  }
  // Set by the factories after AddComponent returns; an Awake run inside AddComponent would log 0
  // instead.
  int capacity = 0;

 private:
  std::vector<std::string>* log_;
};

using InstantiateTest = test::EngineTest;

TEST_F(InstantiateTest, AwakeWaitsUntilTheFactoryHasFilledInTheWholeCopy) {
  GameObject* rack = NewGameObject("Rack");
  GameObject* made = Instantiate(
      [this](Transform* parent) {
        GameObject* bolt = NewGameObject("Bolt", parent);
        bolt->AddComponent<Part>(&log)->capacity = 4;
        log.push_back("factory filled in Bolt");
        // A template may copy another template into itself.
        Instantiate([this, bolt](Transform*) {
          GameObject* shaft = NewGameObject("Shaft", bolt->transform());
          shaft->AddComponent<Part>(&log)->capacity = 1;
          return shaft;
        });
        // The inner Instantiate has returned by now, yet no Awake line may precede this one: the
        // nested copy waits for the outermost factory too.
        log.push_back("factory done");
        return bolt;
      },
      rack->transform());

  EXPECT_EQ(made->transform()->Parent(), rack->transform());
  // Bolt awakes before its child Shaft, already sees that child, and already has Rack as its
  // parent.
  EXPECT_EQ(log, (std::vector<std::string>{"factory filled in Bolt", "factory done",
                                           "Bolt:Awake capacity=4 children=1 parent=Rack",
                                           "Shaft:Awake capacity=1 children=0 parent=Bolt"}));
}

TEST_F(InstantiateTest, ACopyLeftInactiveAwakesWhenFirstActivated) {
  GameObject* made = Instantiate([this](Transform*) {
    GameObject* nut = NewGameObject("Nut");
    nut->AddComponent<Part>(&log)->capacity = 2;
    nut->SetActive(false);
    return nut;
  });
  RunFrames(1);
  EXPECT_TRUE(log.empty());
  // Awake must run inside this call, since the log is compared with no frame in between.
  made->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"Nut:Awake capacity=2 children=0 parent=none"}));
}

}  // namespace
}  // namespace eng
