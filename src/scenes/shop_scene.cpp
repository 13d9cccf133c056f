#include "scenes/shop_scene.h"

#include "ads/ad_manager_selection.h"
#include "ads/ad_manager_shop.h"
#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/text.h"
#include "flow/game_start_once.h"
#include "flow/settings.h"
#include "flow/temp_gameplaychanger.h"
#include "services/attribution_init.h"
#include "shop/offline_income.h"
#include "shop/shop_ui_manager.h"

using engine::GameObject;
using engine::Vec3;

namespace scenes {
namespace {

// The camera glides in from the street, through the door, to the counter view.
engine::AnimationClip OpeningMove() {
    engine::AnimationClip clip;
    clip.name = "Opening";
    clip.length = 4.3f;
    clip.tracks.push_back(engine::TransformTrack{
        {},
        {{0.0f, Vec3(0.0f, 2.2f, -14.0f)},
         {2.0f, Vec3(0.0f, 2.0f, -6.0f)},
         {4.3f, Vec3(0.0f, 1.8f, -3.2f)}},
        {{0.0f, engine::Euler(6.0f, 0.0f, 0.0f)}, {4.3f, engine::Euler(10.0f, 0.0f, 0.0f)}},
        {}});
    return clip;
}

GameObject* Hidden(GameObject* object) {
    object->SetActive(false);
    return object;
}

GameObject* Labelled(const char* name, const char* text, engine::Transform* parent) {
    GameObject* object = GameObject::Create(name, parent);
    object->AddComponent<engine::Text>()->text = text;
    return object;
}

GameObject* BuildSettingsPanel(GameObject* canvas) {
    GameObject* panel = Hidden(GameObject::Create("SettingsUI", &canvas->transform()));
    auto* settings = GameObject::Create("Settings", &canvas->transform())->AddComponent<Settings>();
    settings->settingsUI = panel;
    settings->vibrationOn = Labelled("VibrationOn", "Haptics: ON", &panel->transform());
    settings->vibrationOff = Labelled("VibrationOff", "Haptics: OFF", &panel->transform());
    settings->musicOn = Labelled("MusicOn", "Sound: ON", &panel->transform());
    settings->musicOff = Labelled("MusicOff", "Sound: OFF", &panel->transform());
    return panel;
}

// The mode panel with its six mode buttons and the ad badges of the five locked modes.
ShopUIManager* BuildModeSelection(GameObject* canvas, GameObject* settingsPanel) {
    auto* ui = GameObject::Create("ShopUIManager")->AddComponent<ShopUIManager>();
    GameObject* panel = Hidden(GameObject::Create("SelectionUI", &canvas->transform()));
    ui->SelectionUI = panel;
    ui->settingsUI = settingsPanel;
    for (const char* mode : {"Thread", "Beads", "Popit", "Scoobie", "Pearl", "Typing"})
        Labelled(mode, mode, &panel->transform());
    ui->beadsAd = Labelled("BeadsAd", "AD", &panel->transform());
    ui->popitAd = Labelled("PopitAd", "AD", &panel->transform());
    ui->scoobieAd = Labelled("ScoobieAd", "AD", &panel->transform());
    ui->pearlAd = Labelled("PearlAd", "AD", &panel->transform());
    ui->typingAd = Labelled("TypingAd", "AD", &panel->transform());
    ui->mycashText =
        Labelled("MyCashText", "$ 0", &canvas->transform())->GetComponent<engine::Text>();
    ui->mycashText2 =
        Labelled("MyCashText2", "$ 0", &canvas->transform())->GetComponent<engine::Text>();
    return ui;
}

void BuildLevelPicker(GameObject* canvas) {
    auto* picker = GameObject::Create("LevelPicker", &canvas->transform())
                       ->AddComponent<TempGameplaychanger>();
    picker->levelListMenuG1 = Hidden(GameObject::Create("LevelListG1", &canvas->transform()));
    picker->levelListMenuG2 = Hidden(GameObject::Create("LevelListG2", &canvas->transform()));
    picker->levelListMenuG3 = Hidden(GameObject::Create("LevelListG3", &canvas->transform()));
}

engine::Ref<GameObject> BuildOfflineIncomePanel(GameObject* canvasRoot) {
    GameObject* panel = Hidden(GameObject::Create("OfflineIncomeScreen", &canvasRoot->transform()));
    auto* offline = GameObject::Create("OfflineIncome")->AddComponent<OfflineIncome>();
    offline->offlineIncomeUI = panel;
    offline->offlineIncomeText =
        Labelled("OfflineIncomeText", "$ 0", &panel->transform())->GetComponent<engine::Text>();
    offline->offlineIncomeRateText =
        Labelled("OfflineIncomeRateText", "$0/MIN", &panel->transform())
            ->GetComponent<engine::Text>();
    offline->cashanim = Hidden(GameObject::Create("CashAnim", &canvasRoot->transform()));
    return panel;
}

void BuildAdServices(const ShopUIManager& ui) {
    GameObject* ads = GameObject::Create("AdManagers");
    auto* selection = ads->AddComponent<AdManagerSelection>();
    selection->beadsAd = ui.beadsAd;
    selection->popitAd = ui.popitAd;
    selection->scoobieAd = ui.scoobieAd;
    selection->pearlAd = ui.pearlAd;
    selection->typingAd = ui.typingAd;
    ads->AddComponent<AdManagerShop>();
    ads->AddComponent<AttributionInit>();
}

}  // namespace

void BuildShopScene() {
    GameObject* camera = GameObject::Create("Main Camera");
    auto* animator = camera->AddComponent<engine::Animator>();
    animator->AddState("Opening", OpeningMove());
    animator->setEnabled(false);

    GameObject* outerworld = GameObject::Create("outerworld");
    GameObject* introShop = Hidden(GameObject::Create("IntroShop"));
    GameObject* overlay = GameObject::Create("OverlayCanvas");
    GameObject* canvas = Hidden(GameObject::Create("Canvas"));
    GameObject* settingsPanel = BuildSettingsPanel(canvas);
    ShopUIManager* ui = BuildModeSelection(canvas, settingsPanel);
    BuildLevelPicker(canvas);
    const engine::Ref<GameObject> offlinePanel = BuildOfflineIncomePanel(overlay);
    BuildAdServices(*ui);

    auto* launch = GameObject::Create("GameStartOnce")->AddComponent<GameStartOnce>();
    launch->mainCamera = camera;
    launch->outerworld = outerworld;
    launch->introShop = introShop;
    launch->canvas = canvas;
    launch->offlineIncomeScreen = offlinePanel;
}

}  // namespace scenes
