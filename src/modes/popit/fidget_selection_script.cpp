/*
 * Both choices pass through Choose, which informs the director and the material parser. AdCool
 * makes no choice itself; it raises a flag and asks for the video.
 */
#include "modes/popit/fidget_selection_script.h"

#include "ads/ad_manager.h"
#include "modes/popit/fidget_game_manager.h"
#include "modes/popit/fidget_material_parse.h"

void FidgetSelectionScript::Simple() {
    Choose(0);
}

void FidgetSelectionScript::Cool() {
    Choose(1);
}

void FidgetSelectionScript::Choose(std::int32_t fidgetType) {
    if (FidgetGameManager::get) {
        // The type goes in before isSelectionDone, which lets the director act on it.
        FidgetGameManager::get->fidgetType = fidgetType;
        FidgetGameManager::get->isSelectionDone = true;
    }
    if (selectionUI) selectionUI->SetActive(false);
    if (FidgetMaterialParse::get) {
        // TransferColor picks its list by this value, so it must be set first.
        FidgetMaterialParse::get->fidgetType = fidgetType;
        FidgetMaterialParse::get->TransferColor();
    }
}

void FidgetSelectionScript::AdCool() {
    if (!AdManager::instance) return;
    AdManager::instance->disableAdButtonFidget = true;
    AdManager::instance->ShowRewardBasedVideo();
}
