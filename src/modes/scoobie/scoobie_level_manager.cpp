/*
 * Reads a stored index, picks that entry of level and copies its references into ThreadMovement2,
 * then gives the cord's object to the hook choice, the bend and the director. ThreadMovement2 sets
 * its get in Awake, so it can be found by the time Start calls LevelSelector. Its own Start
 * already uses the cord, the ropes and the first segment, so the hand-over has to come before
 * that.
 */
#include "modes/scoobie/scoobie_level_manager.h"

#include <string>

#include "flow/saved_keys.h"
#include "modes/scoobie/bend_scoobie.h"
#include "modes/scoobie/gameplay3_manager.h"
#include "modes/scoobie/hook_selection_g3.h"
#include "modes/scoobie/thread_movement2.h"
#include "platform/preferences.h"
#include "platform/services.h"

void ScoobieLevelManager::LevelSelector() {
    // Index 0 is the fallback of ReadLayoutIndex, and an empty vector has no entry even for that.
    if (level.empty()) {
        platform::LogWarn("scoobie: the scene has no weaving layout");
        return;
    }
    currentLevel = ReadLayoutIndex();
    const Levels& chosen = level[static_cast<std::size_t>(currentLevel)];
    HandToWeaving(chosen);
    HandOutTheCord(chosen);
}

// Nothing writes the key, but a stored value outside the layouts must not pick a missing one.
std::int32_t ScoobieLevelManager::ReadLayoutIndex() const {
    const std::int32_t stored = platform::Prefs().GetInt(keys::CurrnetLevel);
    // With three layouts, 0 to 2 pass, while 3 and -1 both end in the warning and 0.
    if (stored >= 0 && static_cast<std::size_t>(stored) < level.size()) return stored;
    platform::LogWarn("scoobie: layout " + std::to_string(stored) + " does not exist; using 0");
    return 0;
}

void ScoobieLevelManager::HandToWeaving(const Levels& l) {
    // In a scene without the weaving nothing is copied, yet LevelSelector still goes on to
    // HandOutTheCord.
    ThreadMovement2* w = ThreadMovement2::get.get();
    if (!w) return;
    w->thread1ControlAttachment = l.thread1ControlAttachment;
    w->thread2ControlAttachment = l.thread2ControlAttachment;
    w->thread3ControlAttachment = l.thread3ControlAttachment;
    w->thread4ControlAttachment = l.thread4ControlAttachment;
    w->copyThread1ControlAttachment = l.copyThread1ControlAttachment;
    w->copyThread2ControlAttachment = l.copyThread2ControlAttachment;
    w->copyThread3ControlAttachment = l.copyThread3ControlAttachment;
    w->copyThread4ControlAttachment = l.copyThread4ControlAttachment;
    w->thread1Rope = l.thread1Rope;
    w->thread2Rope = l.thread2Rope;
    w->thread3Rope = l.thread3Rope;
    w->thread4Rope = l.thread4Rope;
    w->threadPath1 = l.threadPath1;
    w->threadPath2 = l.threadPath2;
    w->threadPath3 = l.threadPath3;
    w->threadPath4 = l.threadPath4;
    w->segment1 = l.segment1;
    w->segment2 = l.segment2;
    w->segment3 = l.segment3;
    w->threadMovementPlane1 = l.threadMovementPlane1;
    w->threadMovementPlane2 = l.threadMovementPlane2;
    w->threadMovementPlane3 = l.threadMovementPlane3;
    w->threadMovementPlane4 = l.threadMovementPlane4;
    w->scoobie = l.scoobie;
    // The receiving names differ slightly: scoobieThread goes into scoobieThreads, and further
    // down puffParticle goes into puffPartice.
    w->scoobieThreads = l.scoobieThread;
    w->scoobieMoveUpPos1 = l.scoobieMoveUpPos1;
    w->scoobieMoveUpPos2 = l.scoobieMoveUpPos2;
    w->reachPoint1 = l.reachPoint1;
    w->reachPoint2 = l.reachPoint2;
    w->reachPoint3 = l.reachPoint3;
    w->reachPoint4 = l.reachPoint4;
    w->threadReachEndParticle1 = l.threadReachEndParticle1;
    w->threadReachEndParticle2 = l.threadReachEndParticle2;
    w->threadReachEndParticle3 = l.threadReachEndParticle3;
    w->threadReachEndParticle4 = l.threadReachEndParticle4;
    w->attachmentParent = l.attachmentParent;
    w->puffPartice = l.puffParticle;
    w->thread = l.thread;
}

void ScoobieLevelManager::HandOutTheCord(const Levels& l) {
    // Stays null when the layout has no scoobie, and that null is handed on, replacing what the
    // receivers held.
    engine::Ref<engine::GameObject> cord;
    if (l.scoobie) cord = &l.scoobie->gameObject();
    // A static member, so it needs no instance; the two below are set only when theirs exists.
    HookSelectionG3::scoobie = cord;
    if (BendScoobie::get) BendScoobie::get->scoobie = cord;
    if (Gameplay3Manager::get) Gameplay3Manager::get->scoobie = cord;
}
