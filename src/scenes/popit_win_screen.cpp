// The popit scene's win screen: the one the pop-it and runner scenes share, with its own cheer.
#include "modes/popit/fidget_game_manager.h"
#include "scenes/income_win_screen.h"
#include "scenes/popit_names.h"
#include "scenes/popit_parts.h"

namespace scenes::popit {

namespace names = popit_names;

void BuildWinScreen(const Directors& d) {
    d.game->secondWinScreen =
        BuildIncomeWinScreen(*d.ads, {names::kWinScreen,
                                      names::kClaim2xButton,
                                      names::kNoThanksButton,
                                      {"POP-TASTIC!", "SO SHINY!", "LOVELY!", "WELL DONE!"}});
}

}  // namespace scenes::popit
