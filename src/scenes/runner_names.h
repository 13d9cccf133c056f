// Names of the runner scene's controls and set pieces that the behaviours and the scripted
// player look for, as a player would look for them on the screen. The builder gives its objects
// these names.
#pragma once

namespace scenes::runner_names {

// The pearl style choice.
inline constexpr const char* kSelectionUI = "SelectionUI";
inline constexpr const char* kSimpleButton = "SimpleButton";
inline constexpr const char* kCoolVideoButton = "CoolVideoButton";
// The run.
inline constexpr const char* kRunnerGame = "RunnerGame";
inline constexpr const char* kCollector = "Collector";
inline constexpr const char* kPearl = "Pearl";  // followed by 1, 2, ...
inline constexpr const char* kFinishLine = "FinishLine";
inline constexpr const char* kSliderGuide = "SliderGuide";
inline constexpr const char* kRestartButton = "RestartButton";
// The result.
inline constexpr const char* kFailSceneUI = "FailSceneUI";
inline constexpr const char* kRetryButton = "RetryButton";
inline constexpr const char* kSkipButton = "SkipButton";
inline constexpr const char* kShowOff = "ShowOff";
inline constexpr const char* kWinScreen = "SecondWinScreen";
inline constexpr const char* kClaim2xButton = "Claim2xButton";
inline constexpr const char* kNoThanksButton = "NoThanksButton";
// The day 6 and 11 notices.
inline constexpr const char* kCharmsOk = "CharmsNoticeOkButton";
inline constexpr const char* kStickersOk = "StickersNoticeOkButton";

}  // namespace scenes::runner_names
