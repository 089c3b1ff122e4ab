/*
 * Runs a parsed script in step with the game loop. BeforeFrame executes commands until one asks
 * for a wait, returns Running, and takes up the script again on a later call. What can hold it
 * back is checked in a fixed order: a frame count, a game-time deadline, a network wait, then an
 * action left for after the wait. A failed command writes its script line and the reason to the
 * error stream, and from then on each call reports Failed.
 */
#include "platform/automation/ScriptRunner.h"

#include <fstream>
#include <thread>

#include "platform/automation/SceneDump.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/InputSimulator.h"
#include "platform/input/KeyCode.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderLayer.h"
#include "platform/settings/Settings.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiAutomation.h"
#include "platform/web/WebClient.h"

namespace {

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

// Finds an object by name or path without regard to its activity. The part before the first slash
// is matched against the objects of each scene and the remainder is looked up below that object.
// If nothing is there the search goes on, so another object with the same name can still match.
// Returns null when none does.
GameObject* FindIncludingInactive(std::string_view path) {
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (Scene* scene : Engine::Current()->loadedScenes()) {
    for (const auto& object : scene->objects()) {
      if (!object || !object->IsAlive() || object->name() != first) continue;
      if (slash == std::string_view::npos) return object.get();
      if (Transform* found = object->transform().Find(path.substr(slash + 1))) return &found->gameObject();
    }
  }
  return nullptr;
}

// The error stream is kept by reference, so it has to outlive the runner.
ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, std::string scriptName, ScriptHost& host,
                           std::ostream& errors)
    : commands_(std::move(commands)), scriptName_(std::move(scriptName)), host_(host), errors_(errors) {}

ScriptStatus ScriptRunner::BeforeFrame() {
  // Loops so that commands which need no wait all run before the same frame.
  for (;;) {
    if (failed_) return ScriptStatus::Failed;
    // With a count of 1 this returns once, one frame runs, and the next call goes on.
    if (framesToWait_ > 0) {
      --framesToWait_;
      return ScriptStatus::Running;
    }
    // The small slack absorbs the rounding of summed frame times, which could otherwise cost an
    // extra frame.
    if (Time::timeAsDouble() + 1e-9 < waitUntil_) return ScriptStatus::Running;
    if (networkWait_) {
      const ScriptStatus status = WaitForNetwork();
      // Finished means here that the wait is over, not the script, so the loop goes on.
      if (status != ScriptStatus::Finished) return status;
    }
    if (afterWait_) {
      // Taken out of the member before the call, so the action may itself leave a new one. Going
      // round the loop again lets a wait or failure it sets take effect before the next command.
      auto action = std::move(afterWait_);
      afterWait_ = nullptr;
      action();
      continue;
    }
    // Tested after the waits, so a script that ends in a wait still sits it out.
    if (next_ >= commands_.size()) return ScriptStatus::Finished;
    if (!Run(commands_[next_++])) {
      failed_ = true;
      return ScriptStatus::Failed;
    }
  }
}

ScriptStatus ScriptRunner::WaitForNetwork() {
  // A request often starts the next one from its answer (a sign-in fetches the game record), and
  // a held request goes out a frame after the one it waits for: a few quiet frames in a row end
  // the wait.
  constexpr int kQuietFrames = 5;
  NetworkWait& wait = *networkWait_;
  if (Engine::Current()->web().activeCount() == 0) {
    if (++wait.quietFrames >= kQuietFrames) {
      networkWait_.reset();
      return ScriptStatus::Finished;
    }
  } else {
    wait.quietFrames = 0;
  }
  // Measured on the steady clock because a server takes real time to answer, whatever game time
  // does. The quiet check comes first, so a wait that completes just as the bound passes still
  // succeeds.
  if (std::chrono::steady_clock::now() > wait.giveUp) {
    Fail(wait.command, "no server request in flight within " + wait.command.name + " s",
         std::to_string(Engine::Current()->web().activeCount()) + " still in flight");
    // `wait` refers to the object destroyed here, so the message above has to be written first.
    networkWait_.reset();
    failed_ = true;
    return ScriptStatus::Failed;
  }
  // The server answers on threads of its own: give them the processor between frames.
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return ScriptStatus::Running;
}

// Returns false so that a command can report and leave in one statement. It does not set failed_:
// BeforeFrame does that when Run returns false, and code called from elsewhere must set it itself.
bool ScriptRunner::Fail(const ScriptCommand& command, const std::string& expected, const std::string& found) {
  errors_ << scriptName_ << ":" << command.line << ": " << command.source << "\n  expected: " << expected
          << "\n  found:    " << found << "\n";
  return false;
}

bool ScriptRunner::Fail(const ScriptCommand& command, const std::string& problem) {
  errors_ << scriptName_ << ":" << command.line << ": " << command.source << "\n  " << problem << "\n";
  return false;
}

// Shared path of the simulated UI input. The action returns nothing on success or a description of
// the problem, which becomes the error. The frame of waiting is asked for only on success.
bool ScriptRunner::Act(const ScriptCommand& command,
                       const std::function<std::optional<std::string>(GameObject&)>& action) {
  GameObject* object = GameObject::Find(command.name);
  if (object == nullptr) return Fail(command, "an active object named " + Quote(command.name), "none");
  if (const auto problem = action(*object)) return Fail(command, *problem);
  WaitFrames(1);  // simulated input shows in the coming frame
  return true;
}

bool ScriptRunner::Run(const ScriptCommand& c) {
  const std::string& verb = c.verb;
  if (verb == "scene") {
    if (!SceneManager::HasScene(c.name)) return Fail(c, "a registered scene " + Quote(c.name), "none");
    SceneManager::LoadScene(c.name);
    WaitFrames(1);  // the load takes effect at the end of the coming frame
  } else if (verb == "wait") {
    waitUntil_ = Time::timeAsDouble() + c.real;
  } else if (verb == "wait-network") {
    // The parser caps the seconds at 600, so the conversion to clock ticks cannot overflow.
    const auto bound =
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(c.real));
    networkWait_ = NetworkWait{c, std::chrono::steady_clock::now() + bound};
  } else if (verb == "frames") {
    WaitFrames(static_cast<int>(c.integer));  // at most kMaxScriptFrames
  } else if (verb == "click") {
    return Act(c, [](GameObject& o) { return UiAutomation::Click(o); });
  } else if (verb == "press") {
    return Act(c, [](GameObject& o) { return UiAutomation::Press(o); });
  } else if (verb == "release") {
    return Act(c, [](GameObject& o) { return UiAutomation::Release(o); });
  } else if (verb == "type") {
    return Act(c, [&c](GameObject& o) { return UiAutomation::Type(o, c.rest); });
  } else if (verb == "hold") {
    // A hold is a press, a wait and a release left for later. Both the frame asked for by Act and
    // the deadline must pass before the release, so a hold of 0 seconds still lasts one frame.
    if (!Act(c, [](GameObject& o) { return UiAutomation::Press(o); })) return false;
    // The object may be destroyed while it is held, so it is tracked through a Ref and checked
    // again before the release.
    const Ref<GameObject> held(GameObject::Find(c.name));
    waitUntil_ = Time::timeAsDouble() + c.real;
    ThenAfterWait([this, held, c] {
      GameObject* object = held.get();
      const auto problem = object != nullptr ? UiAutomation::Release(*object)
                                             : std::optional<std::string>("the held object was destroyed");
      if (problem) {
        Fail(c, *problem);
        // This runs after Run has returned, so the failure has to be recorded directly.
        failed_ = true;
      }
      WaitFrames(1);
    });
  } else if (verb == "key") {
    const auto key = KeyCodeFromName(c.name);
    if (!key) return Fail(c, "a key name such as Space, Return, A or LeftArrow", Quote(c.name));
    InputSimulator::TapKey(*key);
    WaitFrames(1);
  } else if (verb == "expect-text") {
    // The expect verbs ask for no wait, so several in a row judge the same frame.
    GameObject* object = GameObject::Find(c.name);
    if (object == nullptr) return Fail(c, "an active object named " + Quote(c.name), "none");
    const auto text = UiAutomation::DisplayedText(*object);
    if (!text) return Fail(c, "a text on " + Quote(c.name), "an object without text");
    if (*text != c.rest) return Fail(c, Quote(c.rest), Quote(*text));
  } else if (verb == "expect-active" || verb == "expect-interactable") {
    // The parser only ensures that a value is present, so its wording is checked here.
    if (c.rest != "true" && c.rest != "false") return Fail(c, "true or false", Quote(c.rest));
    const bool expected = c.rest == "true";
    // "expect-active Panel false" must be able to find an object that is switched off.
    GameObject* object = FindIncludingInactive(c.name);
    if (object == nullptr) return Fail(c, "an object named " + Quote(c.name), "none");
    bool found = object->activeInHierarchy();
    if (verb == "expect-interactable") {
      const auto interactable = UiAutomation::Interactable(*object);
      if (!interactable) return Fail(c, "an interactive element on " + Quote(c.name), "none");
      // An element on an inactive object counts as not interactable, whatever it reports itself.
      found = *interactable && object->activeInHierarchy();
    }
    if (found != expected) return Fail(c, c.rest, found ? "true" : "false");
  } else if (verb == "expect-layer") {
    GameObject* object = FindIncludingInactive(c.name);
    if (object == nullptr) return Fail(c, "an object named " + Quote(c.name), "none");
    const std::string layer = RenderLayer::LayerToName(object->layer());
    if (layer != c.rest) return Fail(c, "the render layer " + Quote(c.rest), Quote(layer));
  } else if (verb == "expect-camera") {
    // The camera's object name first: a canvas' object name may hold spaces.
    GameObject* object = FindIncludingInactive(c.rest);
    const Canvas* canvas = object != nullptr ? object->GetComponent<Canvas>() : nullptr;
    if (canvas == nullptr) return Fail(c, "a canvas on an object named " + Quote(c.rest), "none");
    const Camera* camera = canvas->drawingCamera();
    // A canvas without a drawing camera reads as "none", so "expect-camera none Canvas" passes for
    // it.
    const std::string found = camera != nullptr ? camera->gameObject().name() : "none";
    if (found != c.name) return Fail(c, "drawn through " + Quote(c.name), Quote(found));
  } else if (verb == "expect-scene") {
    const std::string& active = SceneManager::GetActiveScene().name();
    if (active != c.name) return Fail(c, "the active scene " + Quote(c.name), Quote(active));
  } else if (verb == "screenshot") {
    if (const auto shot = host_.Screenshot(c.name); !shot) {
      return Fail(c, "cannot write the screenshot: " + shot.Error().ToString());
    }
  } else if (verb == "dump-tree") {
    std::ofstream out(c.name);
    out << DumpJson(DumpSceneTree(), 2) << "\n";
    // A path that cannot be opened puts the stream in its fail state and the write does nothing,
    // so one test after writing catches it.
    if (!out) return Fail(c, "cannot write " + c.name);
  } else if (verb == "seed") {
    // The parser has already held the number to the range of the target type, here and for the two
    // numeric settings below. Narrowing to float can still round.
    Random::InitState(static_cast<std::uint32_t>(c.integer));
  } else if (verb == "setting-int") {
    Settings::SetInt(c.name, static_cast<int>(c.integer));
  } else if (verb == "setting-float") {
    Settings::SetFloat(c.name, static_cast<float>(c.real));
  } else if (verb == "setting-text") {
    Settings::SetString(c.name, c.rest);
  }
  return true;
}
