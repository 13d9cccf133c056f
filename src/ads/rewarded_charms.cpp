/*
 * Keeps the charms' lock objects in step with the stored keys and turns an unlock button into a
 * request for a rewarded video. The two halves meet only through AdManager's flags and the
 * preferences: an Unlock...Charm method raises one flag and shows the video, but stores nothing
 * and hides nothing itself. UnlockHooks does the visible part by walking kItems and reading each
 * key again. A key therefore has to be stored before UnlockHooks is called, or its locks stay on
 * screen.
 */
#include "ads/rewarded_charms.h"

#include <initializer_list>
#include <vector>

#include "ads/ad_manager.h"
#include "ads/rewarded_request.h"
#include "flow/saved_keys.h"
#include "platform/preferences.h"
#include "platform/services.h"

// One row of the charm table. Members are named by pointer to member, so a single static table
// serves whichever RewardedCharms instance is passing through it.
struct RewardedCharms::Item {
    // The public field that receives the stored number each time UnlockHooks runs.
    std::int32_t RewardedCharms::*copy;
    std::string_view key;
    // A vector because the number of locks differs: nine charms have three lock objects, the other
    // seven have one.
    std::vector<engine::Ref<engine::GameObject> RewardedCharms::*> locks;
};

// Ties each charm's field, preference key and lock objects together. The spellings differ between
// columns (pumbkin goes with keys::PumkinCharm, and the third shoe lock is shoeObjectCharm3), so
// match a row by its meaning and not by its text. The size must equal the number of rows: a
// missing row would leave null member pointers that UnlockHooks then follows. Row order is free,
// since the table is only looped over and not indexed by number.
const RewardedCharms::Item RewardedCharms::kItems[16] = {
    {&RewardedCharms::flowerCharm,
     keys::FlowerCharm,
     {&RewardedCharms::flowerCharmObject1, &RewardedCharms::flowerCharmObject2,
      &RewardedCharms::flowerCharmObject3}},
    {&RewardedCharms::unicornCharm,
     keys::UnicornCharm,
     {&RewardedCharms::unicornCharmObject1, &RewardedCharms::unicornCharmObject2,
      &RewardedCharms::unicornCharmObject3}},
    {&RewardedCharms::moonCharm,
     keys::MoonCharm,
     {&RewardedCharms::moonCharmObject1, &RewardedCharms::moonCharmObject2,
      &RewardedCharms::moonCharmObject3}},
    {&RewardedCharms::crownCharm,
     keys::CrownCharm,
     {&RewardedCharms::crownCharmObject1, &RewardedCharms::crownCharmObject2,
      &RewardedCharms::crownCharmObject3}},
    {&RewardedCharms::catCharm,
     keys::CatCharm,
     {&RewardedCharms::catCharmObject1, &RewardedCharms::catCharmObject2,
      &RewardedCharms::catCharmObject3}},
    {&RewardedCharms::pandaCharm,
     keys::PandaCharm,
     {&RewardedCharms::pandaCharmObject1, &RewardedCharms::pandaCharmObject2,
      &RewardedCharms::pandaCharmObject3}},
    {&RewardedCharms::lipsticCharm,
     keys::LipsticCharm,
     {&RewardedCharms::lipsticCharmObject1, &RewardedCharms::lipsticCharmObject2,
      &RewardedCharms::lipsticCharmObject3}},
    {&RewardedCharms::heartCharm,
     keys::HeartCharm,
     {&RewardedCharms::heartCharmObject1, &RewardedCharms::heartCharmObject2,
      &RewardedCharms::heartCharmObject3}},
    {&RewardedCharms::shoeCharm,
     keys::ShoeCharm,
     {&RewardedCharms::shoeCharmObject1, &RewardedCharms::shoeCharmObject2,
      &RewardedCharms::shoeObjectCharm3}},
    {&RewardedCharms::pumbkin, keys::PumkinCharm, {&RewardedCharms::pumkinObject}},
    {&RewardedCharms::hat, keys::HatCharm, {&RewardedCharms::hatObject}},
    {&RewardedCharms::pot, keys::PotCharm, {&RewardedCharms::potObject}},
    {&RewardedCharms::spider, keys::SpiderCharm, {&RewardedCharms::spiderObject}},
    {&RewardedCharms::shocks, keys::ShocksCharm, {&RewardedCharms::shocksObject}},
    {&RewardedCharms::bell, keys::BellCharm, {&RewardedCharms::bellObject}},
    {&RewardedCharms::ball, keys::BallCharm, {&RewardedCharms::ballobject}},
};

// Handles all sixteen charms on each call, so it needs no argument saying which one changed and
// can be repeated without harm. It only ever deactivates locks: if a key went back to a locked
// value, the field would follow it but the lock object would not return.
void RewardedCharms::UnlockHooks() {
    for (const Item& item : kItems) {
        // The copy is refreshed before the unlock test, so locked charms get their current number
        // too.
        this->*item.copy = platform::Prefs().GetInt(item.key);
        // keys::IsUnlocked decides what counts as unlocked; keep that rule there, so that charms,
        // hooks and stickers agree.
        if (!keys::IsUnlocked(this->*item.copy)) continue;
        // Lock references may be unset, and an unset one is skipped without stopping the rest of
        // the row.
        for (auto lock : item.locks)
            if (const auto& object = this->*lock) object->SetActive(false);
    }
}

// Lowers the other eight charms of the first nine table rows, from unicorn to shoe, so that of
// these nine only the flower flag is raised when the video is asked for. Flags left out of the
// list, such as unlockHat or unlockBell, keep the value they had.
void RewardedCharms::UnlockflowerCharm() {
    RequestRewardedItem(
        &AdManager::unlockFlowerCharm,
        {&AdManager::unlockUnicornCharm, &AdManager::unlockMoonCharm, &AdManager::unlockCrownCharm,
         &AdManager::unlockCatCharm, &AdManager::unlockPandaCharm, &AdManager::unlockLipsticCharm,
         &AdManager::unlockHeartCharm, &AdManager::unlockShoeCharm});
}

// Works on the same nine charms as UnlockflowerCharm, with unicorn as the raised one. A tenth
// charm in this group would have to be added to the list of each method that should cancel it.
void RewardedCharms::UnlockunicornCharm() {
    RequestRewardedItem(
        &AdManager::unlockUnicornCharm,
        {&AdManager::unlockFlowerCharm, &AdManager::unlockMoonCharm, &AdManager::unlockCrownCharm,
         &AdManager::unlockCatCharm, &AdManager::unlockPandaCharm, &AdManager::unlockLipsticCharm,
         &AdManager::unlockHeartCharm, &AdManager::unlockShoeCharm});
}

void RewardedCharms::UnlockmoonCharm() {
    RequestRewardedItem(&AdManager::unlockMoonCharm,
                        {&AdManager::unlockFlowerCharm, &AdManager::unlockUnicornCharm,
                         &AdManager::unlockCrownCharm, &AdManager::unlockCatCharm,
                         &AdManager::unlockPandaCharm, &AdManager::unlockLipsticCharm,
                         &AdManager::unlockHeartCharm, &AdManager::unlockShoeCharm});
}

void RewardedCharms::UnlockcrownCharm() {
    RequestRewardedItem(
        &AdManager::unlockCrownCharm,
        {&AdManager::unlockFlowerCharm, &AdManager::unlockUnicornCharm, &AdManager::unlockMoonCharm,
         &AdManager::unlockCatCharm, &AdManager::unlockPandaCharm, &AdManager::unlockLipsticCharm,
         &AdManager::unlockHeartCharm, &AdManager::unlockShoeCharm});
}

// The list changes from here: it holds panda, lipstic, heart and shoe, plus pumkin, hat, pot and
// spider. The flower, unicorn, moon and crown flags are not in it and keep their value.
void RewardedCharms::UnlockCatCharm() {
    RequestRewardedItem(
        &AdManager::unlockCatCharm,
        {&AdManager::unlockPandaCharm, &AdManager::unlockLipsticCharm, &AdManager::unlockHeartCharm,
         &AdManager::unlockShoeCharm, &AdManager::unlockPumkin, &AdManager::unlockHat,
         &AdManager::unlockPot, &AdManager::unlockSpider});
}

void RewardedCharms::UnlockPandaCharm() {
    RequestRewardedItem(
        &AdManager::unlockPandaCharm,
        {&AdManager::unlockCatCharm, &AdManager::unlockLipsticCharm, &AdManager::unlockHeartCharm,
         &AdManager::unlockShoeCharm, &AdManager::unlockPumkin, &AdManager::unlockHat,
         &AdManager::unlockPot, &AdManager::unlockSpider});
}

void RewardedCharms::UnlockLipsticCharm() {
    RequestRewardedItem(
        &AdManager::unlockLipsticCharm,
        {&AdManager::unlockCatCharm, &AdManager::unlockPandaCharm, &AdManager::unlockHeartCharm,
         &AdManager::unlockShoeCharm, &AdManager::unlockPumkin, &AdManager::unlockHat,
         &AdManager::unlockPot, &AdManager::unlockSpider});
}

void RewardedCharms::UnlockHeartCharm() {
    RequestRewardedItem(
        &AdManager::unlockHeartCharm,
        {&AdManager::unlockCatCharm, &AdManager::unlockPandaCharm, &AdManager::unlockLipsticCharm,
         &AdManager::unlockShoeCharm, &AdManager::unlockPumkin, &AdManager::unlockHat,
         &AdManager::unlockPot, &AdManager::unlockSpider});
}

void RewardedCharms::UnlockShoeCharm() {
    RequestRewardedItem(
        &AdManager::unlockShoeCharm,
        {&AdManager::unlockCatCharm, &AdManager::unlockPandaCharm, &AdManager::unlockLipsticCharm,
         &AdManager::unlockHeartCharm, &AdManager::unlockPumkin, &AdManager::unlockHat,
         &AdManager::unlockPot, &AdManager::unlockSpider});
}

// Pumkin, hat, pot and spider lower one another and the five charms from cat to shoe, eight flags
// in all. That is the same group of nine that UnlockCatCharm works on.
void RewardedCharms::UnlockPumkinCharm() {
    RequestRewardedItem(
        &AdManager::unlockPumkin,
        {&AdManager::unlockHat, &AdManager::unlockPot, &AdManager::unlockSpider,
         &AdManager::unlockCatCharm, &AdManager::unlockPandaCharm, &AdManager::unlockLipsticCharm,
         &AdManager::unlockHeartCharm, &AdManager::unlockShoeCharm});
}

void RewardedCharms::UnlockHatCharm() {
    RequestRewardedItem(
        &AdManager::unlockHat,
        {&AdManager::unlockPumkin, &AdManager::unlockPot, &AdManager::unlockSpider,
         &AdManager::unlockCatCharm, &AdManager::unlockPandaCharm, &AdManager::unlockLipsticCharm,
         &AdManager::unlockHeartCharm, &AdManager::unlockShoeCharm});
}

void RewardedCharms::UnlockPotCharm() {
    RequestRewardedItem(
        &AdManager::unlockPot,
        {&AdManager::unlockPumkin, &AdManager::unlockHat, &AdManager::unlockSpider,
         &AdManager::unlockCatCharm, &AdManager::unlockPandaCharm, &AdManager::unlockLipsticCharm,
         &AdManager::unlockHeartCharm, &AdManager::unlockShoeCharm});
}

void RewardedCharms::UnlockSpiderCharm() {
    RequestRewardedItem(
        &AdManager::unlockSpider,
        {&AdManager::unlockPumkin, &AdManager::unlockHat, &AdManager::unlockPot,
         &AdManager::unlockCatCharm, &AdManager::unlockPandaCharm, &AdManager::unlockLipsticCharm,
         &AdManager::unlockHeartCharm, &AdManager::unlockShoeCharm});
}

// Shocks, bell and ball form a group of three. With unlockBell raised earlier, this call leaves
// unlockShock true and unlockBell and unlockBall false, and touches no other charm's flag.
void RewardedCharms::UnlockShocksCharm() {
    RequestRewardedItem(&AdManager::unlockShock, {&AdManager::unlockBell, &AdManager::unlockBall});
}

void RewardedCharms::UnlockBellCharm() {
    RequestRewardedItem(&AdManager::unlockBell, {&AdManager::unlockShock, &AdManager::unlockBall});
}

void RewardedCharms::UnlockBallCharm() {
    RequestRewardedItem(&AdManager::unlockBall, {&AdManager::unlockShock, &AdManager::unlockBell});
}
