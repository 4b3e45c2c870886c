// A window with its input events: what the runner needs from the windowing backend.
#pragma once

#include <string>

namespace gw {

class Engine;
class RenderBackend;

struct WindowOptions {
  int width = 540, height = 960;
  bool fullscreen = false;
  bool vsync = true;
  bool hidden = false;     // no visible window (screenshots without a display)
  bool offscreen = false;  // no X server: render through an offscreen GL context
  int multisample = 4;     // samples per pixel asked for smooth edges; 0 or 1: none
  bool multisample_in_software = false;  // also when the driver draws on the processor
  int unfocused_fps = 20;  // the frame rate while another window has the focus
  std::string title = "Grimwheel";
};

class WindowBackend {
 public:
  virtual ~WindowBackend() = default;
  // Feeds this frame's events into the engine's input (begin_frame first), the screen size,
  // focus changes into the scene's focus hook. Returns false when the window was closed.
  virtual bool pump_events(Engine& engine) = 0;
  // Shows the drawn frame; waits for vsync or for the target frame rate (a lower one while the
  // window has no focus). An unpaced window (hidden, for screenshots) waits until the frame is
  // drawn, so that frames never queue up in the driver.
  virtual void present(Engine& engine) = 0;
  // Seconds since the previous call, from the wall clock (the runner passes it to the engine).
  virtual float frame_seconds() = 0;
  // The renderer bound to this window's GL context.
  virtual RenderBackend* renderer() = 0;
  virtual int drawable_width() const = 0;
  virtual int drawable_height() const = 0;
  // Samples per pixel the driver gave the window (0: none).
  virtual int multisample_samples() const { return 0; }
  // False while the window is hidden or minimised: nothing needs drawing. The runner then calls
  // wait_frame instead of drawing and present.
  virtual bool visible() const { return true; }
  // Waits for the next frame's slot without showing anything.
  virtual void wait_frame(Engine& /*engine*/) {}
  // Puts the text on the desktop's clipboard; false when the desktop would not take it.
  virtual bool set_clipboard_text(const std::string& /*text*/) { return false; }
};

}  // namespace gw
