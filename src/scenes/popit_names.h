// Names of the pop-it scene's objects that the behaviours and the scripted player look for, as a
// player would look for them on the screen. The scene builder gives its objects these names.
#pragma once

namespace scenes::popit_names {

inline constexpr const char* kMainCamera = "Main Camera";
inline constexpr const char* kAdManager = "AdManager";
// The toy choice.
inline constexpr const char* kSelectionPop = "SelectionPop";
inline constexpr const char* kSimpleButton = "SimpleButton";
inline constexpr const char* kCoolButton = "CoolButton";
inline constexpr const char* kCoolVideoButton = "CoolVideoButton";
// The play: the toys (each named as its director field, e.g. "ovalFidget"), their bubbles
// ("Bubble" followed by 1, 2, ...) and the box the pearls fall into.
inline constexpr const char* kPopGame = "PopGame";
inline constexpr const char* kBubble = "Bubble";
inline constexpr const char* kPearlBox = "PearlBox";
inline constexpr const char* kRestartButton = "RestartButton";
inline constexpr const char* kLevelText = "LevelText";
// The end.
inline constexpr const char* kShowOff = "ShowOff";
inline constexpr const char* kWinScreen = "SecondWinScreen";
inline constexpr const char* kClaim2xButton = "Claim2xButton";
inline constexpr const char* kNoThanksButton = "NoThanksButton";
// The day 6 and 11 notices.
inline constexpr const char* kCharmsOk = "CharmsNoticeOkButton";
inline constexpr const char* kStickersOk = "StickersNoticeOkButton";

}  // namespace scenes::popit_names
