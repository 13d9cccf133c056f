// Pictures of the screen at chosen moments of game time (--capture SECONDS=PATH): after the
// first tick whose game time has reached the moment, what the window shows goes to a PNG file,
// written under a temporary name and renamed so the file is never seen half written.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class RenderSystem;

struct CaptureRequest {
    double seconds = 0.0;  // game time
    std::filesystem::path path;
};

class ScreenCapture {
  public:
    explicit ScreenCapture(std::vector<CaptureRequest> requests);

    // Call after each tick. Writes every capture that has come due; false with a one-line
    // reason in *error when one cannot be written.
    bool TakeDue(double gameTime, RenderSystem& renderer, std::string* error);
    // Captures whose time has not come, earliest first.
    const std::vector<CaptureRequest>& pending() const { return pending_; }

  private:
    std::vector<CaptureRequest> pending_;
};

}  // namespace engine
