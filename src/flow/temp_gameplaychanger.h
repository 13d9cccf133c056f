// A tester's shortcut: level lists whose buttons jump straight to any of the 25 levels and
// restart from the splash scene. Nothing but the level changes.
#pragma once
#include <array>

#include "engine/behaviour.h"
#include "engine/ref.h"

class TempGameplaychanger : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> levelListMenuG1;
    engine::Ref<engine::GameObject> levelListMenuG2;
    engine::Ref<engine::GameObject> levelListMenuG3;

    void openLevelList();

    void Level1() { JumpToLevel(1); }
    void Level2() { JumpToLevel(2); }
    void Level3() { JumpToLevel(3); }
    void Level4() { JumpToLevel(4); }
    void Level5() { JumpToLevel(5); }
    void Level6() { JumpToLevel(6); }
    void Level7() { JumpToLevel(7); }
    void Level8() { JumpToLevel(8); }
    void Level9() { JumpToLevel(9); }
    void Level10() { JumpToLevel(10); }
    void Level11() { JumpToLevel(11); }
    void Level12() { JumpToLevel(12); }
    void Level13() { JumpToLevel(13); }
    void Level14() { JumpToLevel(14); }
    void Level15() { JumpToLevel(15); }
    void Level16() { JumpToLevel(16); }
    void Level17() { JumpToLevel(17); }
    void Level18() { JumpToLevel(18); }
    void Level19() { JumpToLevel(19); }
    void Level20() { JumpToLevel(20); }
    void Level21() { JumpToLevel(21); }
    void Level22() { JumpToLevel(22); }
    void Level23() { JumpToLevel(23); }
    void Level24() { JumpToLevel(24); }
    void Level25() { JumpToLevel(25); }

    // The 25 level operations in order, for binding buttons.
    using LevelOperation = void (TempGameplaychanger::*)();
    static const std::array<LevelOperation, 25> kLevels;

  private:
    void JumpToLevel(int level);
};
