#include "modes/runner/finish_line.h"

#include "engine/physics/collider.h"
#include "modes/runner/mini_game_ui_manager.h"
#include "modes/runner/runner_tags.h"

void FinishLine::OnTriggerEnter(engine::Collider& other) {
    // The collector can brush the line again while it settles; one result per run.
    if (reachedEnd || !runner_tags::IsCollector(other)) return;
    StartCoroutine(ReachEnd());
}

engine::Routine FinishLine::ReachEnd() {
    reachedEnd = true;
    co_await engine::WaitForSeconds{kCheckDelay};
    if (MiniGameUIManager::get)
        MiniGameUIManager::get->StartCoroutine(MiniGameUIManager::get->CheckWinOrFail());
}
