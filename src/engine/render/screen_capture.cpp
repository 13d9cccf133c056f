#include "engine/render/screen_capture.h"

#include <algorithm>
#include <sstream>

#include "engine/png.h"
#include "engine/render/render_system.h"
#include "engine/time.h"

namespace engine {
namespace {

std::string Seconds(double s) {
    std::ostringstream out;
    out << s << " s";
    return out.str();
}

}  // namespace

ScreenCapture::ScreenCapture(std::vector<CaptureRequest> requests) : pending_(std::move(requests)) {
    std::stable_sort(
        pending_.begin(), pending_.end(),
        [](const CaptureRequest& a, const CaptureRequest& b) { return a.seconds < b.seconds; });
}

bool ScreenCapture::TakeDue(double gameTime, RenderSystem& renderer, std::string* error) {
    const auto due = std::find_if(pending_.begin(), pending_.end(), [&](const CaptureRequest& r) {
        return r.seconds > gameTime + Time::timeSlack;
    });
    if (due == pending_.begin()) return true;
    // What the window shows, so a lower rendering resolution is captured scaled up as seen.
    // Captures due in the same tick share one read.
    const Texture screen = renderer.ReadWindow();
    for (auto it = pending_.begin(); it != due; ++it) {
        if (!SavePng(screen, it->path, error)) {
            *error = "capture at " + Seconds(it->seconds) + ": " + *error;
            pending_.erase(pending_.begin(), it + 1);
            return false;
        }
    }
    pending_.erase(pending_.begin(), due);
    return true;
}

}  // namespace engine
