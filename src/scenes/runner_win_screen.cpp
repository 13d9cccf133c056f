// The runner scene's win screen: the one the pop-it and runner scenes share, with its own cheer.
#include "modes/runner/game_manager_runner.h"
#include "scenes/income_win_screen.h"
#include "scenes/runner_names.h"
#include "scenes/runner_parts.h"

namespace scenes::runner {

namespace names = runner_names;

void BuildWinScreen(const Directors& d) {
    d.game->secondWinScreen =
        BuildIncomeWinScreen(*d.ads, {names::kWinScreen,
                                      names::kClaim2xButton,
                                      names::kNoThanksButton,
                                      {"PEARLFECT!", "SO SHINY!", "LOVELY!", "WELL DONE!"}});
}

}  // namespace scenes::runner
