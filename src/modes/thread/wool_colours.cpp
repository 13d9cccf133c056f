/*
 * Picks the row of wool colours for the stored day and paints the strip with it at start-up. Start
 * reads the day and the customer from the preferences, LevelEntryFor turns the day into an index
 * into levels, and ColourBall dresses one ball and its sprite per colour of that row. A VIP
 * customer gets the fixed tint and textures instead, but the row still decides how many balls are
 * visited.
 */
#include "modes/thread/wool_colours.h"

#include "engine/mesh_renderer.h"
#include "flow/saved_keys.h"
#include "platform/preferences.h"
#include "platform/services.h"

namespace {
constexpr std::int32_t kCycleFirstDay = 20;
constexpr std::int32_t kCycleLength = 6;  // days 20 to 25 repeat
}  // namespace

int WoolColours::LevelEntryFor(std::int32_t day, std::size_t tableSize) {
    if (tableSize == 0) return -1;
    const auto size = static_cast<std::int64_t>(tableSize);
    std::int64_t entry = day < 1 ? 1 : day;
    // With 26 entries, day 26 reads entry 20 and day 27 entry 21. With 23, day 24 stays 24 here
    // and the clamp below makes it 22.
    if (entry >= size && entry > kCycleFirstDay)
        entry = kCycleFirstDay + (entry - kCycleFirstDay) % kCycleLength;
    if (entry >= size) entry = size - 1;  // a short table: its last day
    return static_cast<int>(entry);
}

void WoolColours::Start() {
    auto& prefs = platform::Prefs();
    currentLevel = prefs.GetInt(keys::CurrentLevel);
    if (currentLevel < 1) {  // absent or impossible: day 1
        currentLevel = 1;
        prefs.SetInt(keys::CurrentLevel, 1);
    }
    characterIndex = prefs.GetInt(keys::CharacterIndex);
    const int entry = LevelEntryFor(currentLevel, levels.size());
    // An empty table leaves woolcount and the balls as they were.
    if (entry < 0) return;
    const ColorArray& colours = levels[static_cast<std::size_t>(entry)];
    woolcount = static_cast<std::int32_t>(colours.colourlist.size());
    const bool vip = keys::IsVipCustomer(characterIndex);
    for (std::size_t i = 0; i < colours.colourlist.size(); ++i) ColourBall(i, colours, vip);
}

void WoolColours::ColourBall(std::size_t i, const ColorArray& entry, bool vip) {
    engine::MeshRenderer* ball =
        i < wool.size() && wool[i] ? wool[i]->GetComponent<engine::MeshRenderer>() : nullptr;
    engine::Image* image = i < woolSprite.size() ? woolSprite[i].get() : nullptr;
    if (vip) {
        if (ball) {
            ball->material()->setColor(kVipBallColour);
            if (i < vipTexture.size()) ball->material()->setMainTexture(vipTexture[i]);
        }
        if (image && i < vipTextureSprite.size()) image->sprite = vipTextureSprite[i];
        return;
    }
    // colourlist is indexed unchecked, so i must stay below its size, as the loop in Start
    // ensures.
    if (ball) ball->material()->setColor(entry.colourlist[i]);
    if (image) image->color = entry.colourlist[i];
}
