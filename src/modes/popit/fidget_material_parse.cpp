/*
 * Picks one material list by toy choice and pair, adds it to the end of the show-off's mat and
 * then has the show-off apply it. fidgetType must be set before TransferColor is called.
 */
#include "modes/popit/fidget_material_parse.h"

#include "flow/saved_keys.h"
#include "modes/popit/fidget_toys.h"
#include "modes/runner/show_off_pearl_materials.h"
#include "platform/services.h"

void FidgetMaterialParse::TransferColor() {
    auto& prefs = platform::Prefs();
    currentLevel = keys::EffectiveLevel(prefs.GetInt(keys::CurrentLevel));
    currentPopitIndex = prefs.GetInt(keys::CurrentPopitIndex);
    const auto entry = static_cast<std::size_t>(popit::PairFor(currentPopitIndex).materialEntry);
    const std::vector<FidgetMaterials>& lists = fidgetType == 1 ? level : levelType2;
    if (!ShowOffPearlMaterials::get) return;
    // Entries start at 1, so entry 5 needs a vector of at least six lists. With a shorter one
    // nothing is added, yet SetMaterialPearl still runs.
    if (entry < lists.size()) {
        const auto& from = lists[entry].materiallist;
        auto& mat = ShowOffPearlMaterials::get->mat;
        mat.insert(mat.end(), from.begin(), from.end());
    }
    ShowOffPearlMaterials::get->SetMaterialPearl();
}
