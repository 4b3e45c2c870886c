// The SDL2 window: an OpenGL 3.3 core context with the renderer bound to it, input events fed
// into the engine, and frame pacing.
#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/gl/gl_renderer.h"
#include "platform/render.h"
#include "platform/sdl/sdl_input.h"

namespace gw {
namespace {

bool env_set(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr && *v != '\0';
}

// Mesa and EGL report missing devices on standard error; the caller prints one line instead.
void quiet_graphics_libraries() {
  setenv("EGL_LOG_LEVEL", "fatal", 0);
  setenv("LIBGL_DEBUG", "quiet", 0);
  setenv("MESA_DEBUG", "silent", 0);
  SDL_LogSetAllPriority(SDL_LOG_PRIORITY_CRITICAL);
}

class SdlWindow : public WindowBackend {
 public:
  ~SdlWindow() override {
    renderer_.reset();  // its GL objects go while the context still exists
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
  }

  bool open(const WindowOptions& o, std::string* error) {
    icon_ = o.icon;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    place_ = first_placement(o);
    if (place_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Smooth edges where the driver gives a multisampled picture; without, plain edges.
    bool multisample = o.multisample > 1;
    if (!create(o, flags, multisample) && multisample) {
      multisample = false;
      create(o, flags, false);
    }
    if (!window_) return fail(error, "cannot create the window");
    if (!context_) return fail(error, "no OpenGL 3.3 core context");
    SDL_GL_MakeCurrent(window_, context_);
    // A renderer in software pays for every sample on the processor: there the edges stay
    // plain unless asked for (the render benchmark shows 4 samples costing one to two frames).
    if (multisample && !o.multisample_in_software && software_renderer()) {
      multisample = false;
      create(o, flags, false);
      if (!window_) return fail(error, "cannot create the window");
      if (!context_) return fail(error, "no OpenGL 3.3 core context");
      SDL_GL_MakeCurrent(window_, context_);
    }
    int buffers = 0, samples = 0;
    if (multisample && SDL_GL_GetAttribute(SDL_GL_MULTISAMPLEBUFFERS, &buffers) == 0 &&
        buffers > 0 && SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &samples) == 0)
      samples_ = samples;
    unfocused_fps_ = o.unfocused_fps;
    title_ = o.title;
    fullscreen_ = place_.fullscreen;
    // Without working vsync (Xvfb, some drivers), present() paces by the target frame rate. A
    // hidden window (screenshots, timing) never waits for the display.
    SDL_GL_SetSwapInterval(o.vsync && !o.hidden ? 1 : 0);
    paced_ = !o.hidden;
    std::string gl_error;
    renderer_ = create_gl_renderer(&gl_error);
    if (!renderer_) {
      if (error) *error = "OpenGL renderer: " + gl_error;
      return false;
    }
    SDL_GL_GetDrawableSize(window_, &drawable_w_, &drawable_h_);
    SDL_GetWindowSize(window_, &window_w_, &window_h_);
    last_counter_ = SDL_GetPerformanceCounter();
    if (o.fit_to_screen) fit_frame(o);
    note_place();
    return true;
  }

  bool pump_events(Engine& engine) override {
    Input& in = engine.input();
    in.begin_frame();
    update_size(in);
    if (engine.app().cursor_visible() != cursor_shown_) {  // as the last frame left it
      cursor_shown_ = engine.app().cursor_visible();
      SDL_ShowCursor(cursor_shown_ ? SDL_ENABLE : SDL_DISABLE);
    }
    // Text entry follows the game's ask (on a phone it shows the keyboard), as the last frame
    // left it.
    if (in.text_wanted() != text_on_) {
      text_on_ = in.text_wanted();
      if (text_on_)
        SDL_StartTextInput();
      else
        SDL_StopTextInput();
    }
    // The game's ask for full screen or a window, made during the last frame. A hidden window
    // (a screenshot) keeps its size, so the picture has the size asked for.
    const int ask = engine.app().take_fullscreen_request();
    if (ask >= 0 && paced_ && (ask == 1) != fullscreen_) {
      fullscreen_ = ask == 1;
      SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          open = false;
          break;
        case SDL_WINDOWEVENT:
          window_event(e.window, engine, &open);
          break;
        case SDL_MOUSEMOTION:
          if (e.motion.which != SDL_TOUCH_MOUSEID)
            in.move_pointer(mouse_point(e.motion.x, e.motion.y));
          break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
          mouse_button(e.button, in);
          break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
          finger(e.tfinger, in);
          break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
          if (!e.key.repeat) {
            sdl::KeyMeaning k = sdl::key_meaning(e.key.keysym.sym, text_on_);
            if (k.code == keys::kTab && (e.key.keysym.mod & KMOD_SHIFT)) k.code = keys::kBackTab;
            key(k, e.type == SDL_KEYDOWN, in);
          }
          break;
        case SDL_TEXTINPUT:
          if (text_on_) in.type_text(e.text.text);
          break;
        case SDL_CONTROLLERDEVICEADDED:
          if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
            pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
          break;
        case SDL_CONTROLLERDEVICEREMOVED:
          if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
            SDL_GameControllerClose(it->second);
            pads_.erase(it);
            stick_lean_.erase(e.cdevice.which);
          }
          break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
          key(sdl::pad_button_meaning(e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN, in);
          break;
        case SDL_CONTROLLERAXISMOTION:
          stick(e.caxis, in);
          break;
        default:
          break;
      }
    }
    // F11 included, so the game's switch shows it; a hidden window keeps the game's own ask.
    if (paced_) engine.app().note_fullscreen(fullscreen_);
    return open;
  }

  void present(Engine& engine) override {
    SDL_GL_SwapWindow(window_);
    show_problem();
    if (!paced_) {
      // Nothing waits for the display: without this the driver would queue frame after frame
      // and the memory they hold would grow without end.
      finish_gl_work();
      return;
    }
    wait_frame(engine);
  }

  void wait_frame(Engine& engine) override {
    int fps = engine.time().target_frame_rate();
    if (!focused_ && unfocused_fps_ > 0)
      fps = fps > 0 ? std::min(fps, unfocused_fps_) : unfocused_fps_;
    if (!paced_ || fps <= 0) return;
    // Sleeps until the next frame's slot; falling far behind restarts the schedule.
    Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 period = freq / static_cast<Uint64>(fps);
    Uint64 now = SDL_GetPerformanceCounter();
    if (next_frame_ == 0 || now > next_frame_ + period) next_frame_ = now;
    next_frame_ += period;
    if (now < next_frame_) {
      Uint64 ms = (next_frame_ - now) * 1000 / freq;
      // Under a working vsync the swap has already waited; only clear early frames sleep.
      if (ms >= 2) SDL_Delay(static_cast<Uint32>(ms));
    }
  }

  float frame_seconds() override {
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = static_cast<double>(now - last_counter_) /
                static_cast<double>(SDL_GetPerformanceFrequency());
    last_counter_ = now;
    return static_cast<float>(dt);
  }

  RenderBackend* renderer() override { return renderer_.get(); }
  bool set_clipboard_text(const std::string& text) override {
    return SDL_SetClipboardText(text.c_str()) == 0;
  }
  int multisample_samples() const override { return samples_; }
  bool visible() const override { return shown_ && !minimised_; }
  int drawable_width() const override { return drawable_w_; }
  int drawable_height() const override { return drawable_h_; }

  WindowPlacement placement() const override {
    WindowPlacement p = place_;
    p.fullscreen = fullscreen_;
    return p;
  }

  void update_size(Input& in) {
    SDL_GL_GetDrawableSize(window_, &drawable_w_, &drawable_h_);
    SDL_GetWindowSize(window_, &window_w_, &window_h_);
    if (drawable_w_ > 0 && drawable_h_ > 0) in.set_screen_size(drawable_w_, drawable_h_);
  }

 private:
  // Whether the current context draws on the processor (Mesa's llvmpipe and softpipe, and the
  // like), from the renderer's name.
  static bool software_renderer() {
    using GetString = const unsigned char* (*)(unsigned int);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned int kRenderer = 0x1F01;  // GL_RENDERER
    const unsigned char* name = get ? get(kRenderer) : nullptr;
    if (!name) return false;
    std::string n(reinterpret_cast<const char*>(name));
    for (const char* soft : {"llvmpipe", "softpipe", "Software", "SwiftShader"})
      if (n.find(soft) != std::string::npos) return true;
    return false;
  }

  // A trouble the renderer cannot draw (no font for the texts) goes into the title bar, once.
  void show_problem() {
    if (problem_shown_ || !renderer_) return;
    const std::string problem = renderer_->visible_problem();
    if (problem.empty()) return;
    problem_shown_ = true;
    SDL_SetWindowTitle(window_, (title_ + ": " + problem).c_str());
  }

  // The usable area of the screen that holds (x, y), or of the first screen.
  static ScreenRect usable_area(bool positioned, int x, int y) {
    ScreenRect out;
    SDL_Rect r;
    int count = SDL_GetNumVideoDisplays();
    int display = 0;
    for (int i = 0; positioned && i < count; ++i) {
      SDL_Point p{x, y};
      if (SDL_GetDisplayUsableBounds(i, &r) == 0 && SDL_PointInRect(&p, &r)) {
        display = i;
        break;
      }
    }
    if (count > 0 && SDL_GetDisplayUsableBounds(display, &r) == 0) out = {r.x, r.y, r.w, r.h};
    return out;
  }

  static WindowPlacement first_placement(const WindowOptions& o) {
    WindowPlacement wanted;
    wanted.width = o.width > 0 ? o.width : 540;
    wanted.height = o.height > 0 ? o.height : 960;
    wanted.positioned = o.positioned;
    wanted.x = o.x;
    wanted.y = o.y;
    wanted.fullscreen = o.fullscreen;
    if (!o.fit_to_screen) return wanted;
    return fit_window(wanted, usable_area(o.positioned, o.x, o.y), o.fit);
  }

  // Once the desktop has framed the window, the fit is done again with the frame it drew (the
  // first fit only guessed the title bar), so that the frame too stays on the usable area.
  void fit_frame(const WindowOptions& o) {
    int top = 0, left = 0, bottom = 0, right = 0;
    if (place_.fullscreen || SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0 ||
        (top == 0 && bottom == 0 && left == 0 && right == 0))
      return;
    FitRules rules = o.fit;
    rules.frame_top = top;
    rules.frame_bottom = bottom;
    rules.frame_left = left;
    rules.frame_right = right;
    WindowPlacement now = place_;
    SDL_GetWindowPosition(window_, &now.x, &now.y);
    now.positioned = true;
    const WindowPlacement fitted = fit_window(now, usable_area(true, now.x, now.y), rules);
    if (fitted.width != place_.width || fitted.height != place_.height)
      SDL_SetWindowSize(window_, fitted.width, fitted.height);
    if (fitted.x != now.x || fitted.y != now.y) SDL_SetWindowPosition(window_, fitted.x, fitted.y);
    place_ = fitted;
  }

  // The place outside full screen, as the player moves and sizes the window.
  void note_place() {
    if (fullscreen_ || !window_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP))
      return;
    SDL_GetWindowSize(window_, &place_.width, &place_.height);
    SDL_GetWindowPosition(window_, &place_.x, &place_.y);
    place_.positioned = true;
  }

  // The window and its context, multisampled or not; false when either cannot be made (the
  // window stays for a second try only when the context failed).
  bool create(const WindowOptions& o, Uint32 flags, bool multisample) {
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, multisample ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, multisample ? o.multisample : 0);
    if (context_) SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    const int x = place_.positioned ? place_.x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    const int y = place_.positioned ? place_.y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    window_ = SDL_CreateWindow(o.title.c_str(), x, y, place_.width, place_.height, flags);
    if (!window_) return false;
    set_icon();
    context_ = SDL_GL_CreateContext(window_);
    return context_ != nullptr;
  }

  // SDL copies the picture, so the surface over the icon's pixels goes at once. The engine's rows
  // start at the bottom and SDL's at the top.
  void set_icon() {
    if (!icon_ || icon_->width <= 0 || icon_->height <= 0 ||
        icon_->rgba.size() < static_cast<size_t>(icon_->width) * icon_->height * 4)
      return;
    const int pitch = icon_->width * 4;
    std::vector<uint8_t> top_first(icon_->rgba.size());
    for (int y = 0; y < icon_->height; ++y)
      std::copy_n(icon_->rgba.data() + static_cast<size_t>(icon_->height - 1 - y) * pitch, pitch,
                  top_first.data() + static_cast<size_t>(y) * pitch);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        top_first.data(), icon_->width, icon_->height, 32, pitch, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
  }

  static bool fail(std::string* error, const char* what) {
    if (error) *error = std::string(what) + ": " + SDL_GetError();
    return false;
  }

  Vec2 mouse_point(int x, int y) const {
    return sdl::window_to_pointer(static_cast<float>(x), static_cast<float>(y), window_w_,
                                  window_h_, drawable_w_, drawable_h_);
  }

  void window_event(const SDL_WindowEvent& w, Engine& engine, bool* open) {
    switch (w.event) {
      case SDL_WINDOWEVENT_CLOSE:
        *open = false;
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
      case SDL_WINDOWEVENT_FOCUS_LOST: {
        bool focused = w.event == SDL_WINDOWEVENT_FOCUS_GAINED;
        if (focused != focused_) {
          focused_ = focused;
          engine.scene().notify_focus(focused);
        }
        break;
      }
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        update_size(engine.input());
        note_place();
        break;
      case SDL_WINDOWEVENT_MOVED:
        note_place();
        break;
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_HIDDEN:
        shown_ = w.event == SDL_WINDOWEVENT_SHOWN;
        break;
      case SDL_WINDOWEVENT_MINIMIZED:
        minimised_ = true;
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
        minimised_ = false;
        break;
      default:
        break;
    }
  }

  void mouse_button(const SDL_MouseButtonEvent& b, Input& in) {
    if (b.which == SDL_TOUCH_MOUSEID) return;  // touch arrives as finger events
    int button = b.button == SDL_BUTTON_LEFT ? 0 : b.button == SDL_BUTTON_RIGHT ? 1 : -1;
    if (button < 0) return;
    in.move_pointer(mouse_point(b.x, b.y));
    if (b.type == SDL_MOUSEBUTTONDOWN)
      in.press(button);
    else
      in.release(button);
  }

  // The first finger down is the pointer until it lifts; other fingers are ignored.
  void finger(const SDL_TouchFingerEvent& f, Input& in) {
    if (f.type == SDL_FINGERDOWN && !finger_down_) {
      finger_down_ = true;
      finger_id_ = f.fingerId;
    } else if (!finger_down_ || f.fingerId != finger_id_) {
      return;
    }
    in.move_pointer(sdl::finger_to_pointer(f.x, f.y, drawable_w_, drawable_h_));
    if (f.type == SDL_FINGERDOWN) in.press(0);
    if (f.type == SDL_FINGERUP) {
      in.release(0);
      finger_down_ = false;
    }
  }

  // The left stick leans like the d-pad: one key per axis and side, pressed and let go.
  void stick(const SDL_ControllerAxisEvent& a, Input& in) {
    int axis = a.axis == SDL_CONTROLLER_AXIS_LEFTX   ? 0
               : a.axis == SDL_CONTROLLER_AXIS_LEFTY ? 1
                                                     : -1;
    if (axis < 0) return;
    int& lean = stick_lean_[a.which][axis];
    int now = sdl::stick_lean(lean, a.value);
    if (now == lean) return;
    // Screen y counts upward, the stick's y downward.
    const int negative = axis == 0 ? keys::kLeft : keys::kUp;
    const int positive = axis == 0 ? keys::kRight : keys::kDown;
    if (lean != 0) in.key_release(lean < 0 ? negative : positive);
    if (now != 0) in.key_press(now < 0 ? negative : positive);
    lean = now;
  }

  void key(sdl::KeyMeaning k, bool down, Input& in) {
    switch (k.role) {
      case sdl::KeyRole::Tap:
        if (down) {
          in.press(0);
          if (k.code) in.key_press(k.code);
        } else {
          in.release(0);
          if (k.code) in.key_release(k.code);
        }
        break;
      case sdl::KeyRole::DeviceKey:
        if (down)
          in.key_press(k.code);
        else
          in.key_release(k.code);
        break;
      case sdl::KeyRole::FullScreen:
        if (down) {
          fullscreen_ = !fullscreen_;
          SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        }
        break;
      case sdl::KeyRole::None:
        break;
    }
  }

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  std::unique_ptr<RenderBackend> renderer_;
  std::shared_ptr<const Texture> icon_;
  WindowPlacement place_;  // the last size and place outside full screen
  std::string title_;
  bool problem_shown_ = false;
  std::map<SDL_JoystickID, SDL_GameController*> pads_;
  std::map<SDL_JoystickID, std::array<int, 2>> stick_lean_;  // left stick x and y: -1, 0, 1
  int drawable_w_ = 0, drawable_h_ = 0, window_w_ = 0, window_h_ = 0;
  bool fullscreen_ = false, paced_ = true, focused_ = true;
  bool shown_ = true, minimised_ = false;
  bool cursor_shown_ = true;
  bool text_on_ = true;  // SDL starts with text entry on; the first frame turns it off
  int samples_ = 0, unfocused_fps_ = 20;
  bool finger_down_ = false;
  SDL_FingerID finger_id_ = 0;
  Uint64 last_counter_ = 0, next_frame_ = 0;
};

}  // namespace

std::unique_ptr<WindowBackend> create_sdl_window(const WindowOptions& options, std::string* error) {
  if (options.offscreen) {
    // No X server: SDL's offscreen driver still gives a GL context through Mesa's EGL.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
  } else if (!env_set("SDL_VIDEODRIVER")) {
    // Name the driver: left to itself, SDL falls through X11 to Wayland and others, each
    // printing its own complaint, and may end up in a driver without a screen.
    if (env_set("DISPLAY")) {
      SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    } else if (env_set("WAYLAND_DISPLAY")) {
      SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland");
    } else {
      if (error) *error = "no display (DISPLAY is not set)";
      return nullptr;
    }
  }
  quiet_graphics_libraries();
  // Touch is handled as fingers; mouse events made up from touches would count twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
    if (error) *error = std::string("no display: ") + SDL_GetError();
    SDL_Quit();
    return nullptr;
  }
  auto w = std::make_unique<SdlWindow>();
  if (!w->open(options, error)) return nullptr;  // the destructor shuts SDL down
  return w;
}

}  // namespace gw
