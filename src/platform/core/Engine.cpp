/*
 * Advances the game one frame at a time and owns the scenes and the registries of scene builders
 * and templates. Frame() runs its passes in a fixed order; starts, delayed destroys and scene
 * loads that hooks ask for go into queues which Frame() works through at set points, so a scene is
 * not replaced while a pass walks over it. Objects made by a scene builder or template factory
 * land in creationScene(), and wake only once the building is over. The static SceneManager and
 * Templates calls act on the engine that currentEngine points to.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <exception>

#include "platform/core/GameObject.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Scene.h"
#include "platform/log/Debug.h"
#include "platform/time/Time.h"

namespace {
Engine* currentEngine = nullptr;
// Hooks that keep creating work for the same pass (a Start that spawns an object whose Start
// spawns another...) are cut off here instead of hanging the frame.
constexpr int kMaxCascade = 64;
}  // namespace

// Both initial scenes get build index -1, which no registered scene can have because those count
// from 0.
Engine::Engine(std::unique_ptr<Clock> clock) : clock_(clock ? std::move(clock) : std::make_unique<ManualClock>()) {
  if (currentEngine != nullptr) Debug::LogError("A second Engine was created; it replaces the first as current.");
  currentEngine = this;
  Time::state() = Time::State{};
  persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
  active_ = std::make_unique<Scene>("Untitled", -1);
  pendingStart_.reserve(256);
  startBatch_.reserve(256);
}

// The scenes go while currentEngine is still set, because component teardown may call
// Engine::Current(), and before settings_ closes, so that values stored during teardown are still
// written. An engine that was replaced as current leaves the newer one in place.
Engine::~Engine() {
  pendingLoad_.reset();
  active_.reset();
  persistent_.reset();
  settings_.Close();
  if (currentEngine == this) currentEngine = nullptr;
}

Engine* Engine::Current() { return currentEngine; }

Scene& Engine::creationScene() { return building_ != nullptr ? *building_ : *active_; }

std::vector<Scene*> Engine::loadedScenes() const { return {active_.get(), persistent_.get()}; }

// The active scene is searched first, so its object wins over a persistent one with the same path.
GameObject* Engine::Find(std::string_view path) const {
  for (Scene* scene : loadedScenes()) {
    if (GameObject* found = scene->Find(path)) return found;
  }
  return nullptr;
}

// Calls fn on each component that is live and started. Hooks may create objects and so reallocate
// objects_, hence the indexes instead of iterators. MakePersistent can leave null slots in
// mid-pass; as the persistent scene is walked first, an object moved during the active scene's
// turn is not visited twice.
template <class Fn>
void Engine::ForEachRunning(Fn&& fn) {
  for (Scene* scene : {persistent_.get(), active_.get()}) {
    const size_t count = scene->objects_.size();  // objects created during the pass wait a frame
    for (size_t i = 0; i < count; ++i) {
      GameObject* object = scene->objects_[i].get();
      if (object == nullptr || !object->activeInHierarchy_ || !object->IsAlive() || object->spawning_) continue;
      // Index 0 is the transform, which has no per-frame behaviour.
      for (size_t j = 1; j < object->components_.size(); ++j) {
        // The reference is to the component itself, not to its slot, so it stays valid when a hook
        // adds a component and the vector grows.
        Component& c = *object->components_[j];
        if (c.live_ && c.started_ && c.IsAlive()) fn(c);
        // A hook may have deactivated or destroyed its own object; the components after it must
        // then not run.
        if (!object->activeInHierarchy_ || !object->IsAlive()) break;
      }
    }
  }
}

void Engine::Frame() {
  Time::State& time = Time::state();
  double delta = clock_->NextFrameDelta(time.targetFrameRate);
  // Caps a long stall: with a maximum of 0.1, a 0.5 s hitch advances game time by only 0.1 s,
  // which also bounds the number of fixed steps in the frame.
  delta = std::clamp(delta, 0.0, time.maximumDeltaTime);
  time.time += delta;
  time.deltaTime = delta;
  time.frameDelta = delta;
  ++time.frameCount;

  if (presenter_ != nullptr) presenter_->PollInput();
  // Starts run before the fixed steps and again after them, so that a component created in a
  // FixedUpdate can have its Start before this frame's Update pass, which skips unstarted ones.
  RunStarts();
  RunFixedSteps(delta);
  RunStarts();
  ForEachRunning([](Component& c) { c.Update(); });
  web_.Poll();  // so a routine waiting for a request resumes in the frame it completed
  routines_.Tick();
  tweens_.Update(static_cast<float>(delta));
  ForEachRunning([](Component& c) { c.LateUpdate(); });
  if (presenter_ != nullptr) {
    presenter_->Render();
    presenter_->BeginGui();
  }
  ForEachRunning([](Component& c) { c.OnGUI(); });
  if (presenter_ != nullptr) {
    presenter_->EndGui();
    presenter_->Present();
  }
  routines_.RunEndOfFrame();
  // Destroys come after the end-of-frame routines, which can still use the objects, and before the
  // memory is freed, since the destroy hooks need it.
  ProcessDestroys();
  FreeDeadObjects();
  ProcessSceneLoad();
  // Last, after the scene that was unloaded above has stored what it keeps: one write per frame.
  settings_.Flush();
}

void Engine::RunFrames(int count) {
  for (int i = 0; i < count && !quitRequested_; ++i) Frame();
}

// The 1e-9 absorbs rounding: sixty steps of 1/60 may add up to slightly less than 1.0, and
// Step(1.0) would otherwise run a 61st frame.
void Engine::Step(double seconds) {
  const double end = Time::state().time + seconds - 1e-9;
  while (Time::state().time < end && !quitRequested_) Frame();
}

// Swapping the lists lets a Start queue further components into pendingStart_ while startBatch_ is
// being walked; the next round takes those. Whatever is left after the last round stays queued for
// the next call. A component destroyed before its Start gives a null ref and is skipped.
void Engine::RunStarts() {
  for (int round = 0; round < kMaxCascade && !pendingStart_.empty(); ++round) {
    startBatch_.swap(pendingStart_);
    for (const Ref<Component>& ref : startBatch_) {
      if (Component* c = ref.get()) Lifecycle::CallStart(*c);
    }
    startBatch_.clear();
  }
}

void Engine::RunFixedSteps(double frameDelta) {
  Time::State& time = Time::state();
  fixedAccumulator_ += frameDelta;
  time.inFixedStep = true;
  time.deltaTime = time.fixedDeltaTime;
  while (fixedAccumulator_ + 1e-9 >= time.fixedDeltaTime) {
    fixedAccumulator_ -= time.fixedDeltaTime;
    ForEachRunning([](Component& c) { c.FixedUpdate(); });
    physics_.Simulate(static_cast<float>(time.fixedDeltaTime));
  }
  time.inFixedStep = false;
  time.deltaTime = time.frameDelta;
}

void Engine::QueueStart(Component& component) { pendingStart_.emplace_back(&component); }

void Engine::EndOwnedWork(Component& component) { routines_.StopAllOwnedBy(component); }

// The GameObject constructor calls this before any component but the transform is attached. A
// non-empty depth stack means a template factory is running, so the object is marked and kept for
// InstantiateTemplate to wake.
void Engine::OnObjectCreated(GameObject& object) {
  if (!spawnDepthStack_.empty()) {
    object.spawning_ = true;
    spawning_.push_back(&object);
  }
}

// A negative delay counts as zero, and zero is due at the end of the current frame. Each entry
// fills one of its two refs and leaves the other empty.
void Engine::ScheduleDestroy(GameObject& object, float delaySeconds) {
  pendingDestroy_.push_back({Ref<GameObject>(object), {}, Time::state().time + std::max(0.0f, delaySeconds)});
}

void Engine::ScheduleDestroy(Component& component, float delaySeconds) {
  pendingDestroy_.push_back({{}, Ref<Component>(component), Time::state().time + std::max(0.0f, delaySeconds)});
}

// Requests that are due move to the back in the order they were made: at time 3, entries due at 5,
// 2 and 3 leave the 5 queued and destroy the 2, then the 3. They are taken out of the queue first
// because destroy hooks may add to it; further rounds pick up those additions.
void Engine::ProcessDestroys() {
  const double now = Time::state().time + 1e-9;
  for (int round = 0; round < kMaxCascade; ++round) {
    std::vector<PendingDestroy> due;
    auto split = std::stable_partition(pendingDestroy_.begin(), pendingDestroy_.end(),
                                       [now](const PendingDestroy& d) { return d.due > now; });
    if (split == pendingDestroy_.end()) return;
    due.assign(std::make_move_iterator(split), std::make_move_iterator(pendingDestroy_.end()));
    pendingDestroy_.erase(split, pendingDestroy_.end());
    for (const PendingDestroy& d : due) {
      if (GameObject* o = d.object.get()) Lifecycle::DestroyNow(*o);
      if (Component* c = d.component.get()) Lifecycle::DestroyNow(*c);
    }
  }
}

void Engine::FreeDeadObjects() {
  for (Scene* scene : {persistent_.get(), active_.get()}) {
    auto& objects = scene->objects_;
    for (auto& slot : objects) {
      if (!slot) continue;
      if (!slot->IsAlive()) {
        slot.reset();
      } else if (slot->hasDeadComponents_) {
        auto& components = slot->components_;
        // remove_if keeps the order, so the transform stays at index 0, which ForEachRunning
        // relies on.
        components.erase(std::remove_if(components.begin(), components.end(),
                                        [](const std::unique_ptr<Component>& c) { return !c->IsAlive(); }),
                         components.end());
        slot->hasDeadComponents_ = false;
      }
    }
    objects.erase(std::remove(objects.begin(), objects.end(), nullptr), objects.end());
  }
}

// Collects the subtree level by level, parents before children, then moves the owning pointers.
// The objects stay at the same address, so pointers to them remain valid.
void Engine::MakePersistent(GameObject& root) {
  Scene& from = root.scene();
  if (&from == persistent_.get()) return;
  std::vector<GameObject*> subtree{&root};
  for (size_t i = 0; i < subtree.size(); ++i) {
    for (Transform* child : subtree[i]->transform().children()) subtree.push_back(&child->gameObject());
  }
  for (GameObject* object : subtree) {
    auto slot = std::find_if(from.objects_.begin(), from.objects_.end(),
                             [object](const std::unique_ptr<GameObject>& o) { return o.get() == object; });
    if (slot == from.objects_.end()) continue;
    object->scene_ = persistent_.get();
    persistent_->objects_.push_back(std::move(*slot));  // the emptied slot is compacted at the frame's end
  }
}

// Registering a name again keeps its build index and swaps only the builder.
void Engine::RegisterScene(std::string name, SceneBuilder builder) {
  if (FindScene(name) >= 0) {
    Debug::LogWarning("Scene '" + name + "' is registered twice; the later builder is used.");
    scenes_[static_cast<size_t>(FindScene(name))].builder = std::move(builder);
    return;
  }
  scenes_.push_back({std::move(name), std::move(builder)});
}

int Engine::FindScene(std::string_view name) const {
  for (size_t i = 0; i < scenes_.size(); ++i) {
    if (scenes_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// The newest request wins. A replaced async load is marked both failed and done so that code
// waiting on it stops waiting, and a scene already staged for it is dropped. An index out of range
// ends the new operation the same way and leaves the pending load alone.
bool Engine::RequestLoad(int buildIndex, std::shared_ptr<AsyncOperation> async) {
  if (buildIndex < 0 || buildIndex >= sceneCount()) {
    if (async) {
      async->failed_ = true;
      async->done_ = true;
    }
    return false;
  }
  if (pendingLoad_ && pendingLoad_->async) {
    pendingLoad_->async->failed_ = true;  // superseded by this newer request
    pendingLoad_->async->done_ = true;
  }
  pendingLoad_ = std::make_unique<PendingLoad>();
  pendingLoad_->buildIndex = buildIndex;
  pendingLoad_->async = std::move(async);
  pendingLoad_->requestedAt = Time::state().time;
  return true;
}

// While building_ is set, GameObject::Create puts objects into this scene, and awake_ stays false
// until ActivateScene. If the builder throws a std::exception, the scene is returned with whatever
// was built so far.
std::unique_ptr<Scene> Engine::BuildScene(int buildIndex) {
  const RegisteredScene& entry = scenes_[static_cast<size_t>(buildIndex)];
  auto scene = std::make_unique<Scene>(entry.name, buildIndex);
  scene->awake_ = false;
  building_ = scene.get();
  try {
    entry.builder(*scene);
  } catch (const std::exception& e) {
    Debug::LogException("Building scene '" + entry.name + "' failed: " + e.what());
  }
  building_ = nullptr;
  return scene;
}

// The old scene is still the active one while its destroy hooks run. The new one must be in place
// and marked awake before its roots are activated, since their hooks may ask for the active scene.
void Engine::ActivateScene(std::unique_ptr<Scene> scene) {
  Lifecycle::DestroyAll(*active_);
  active_ = std::move(scene);
  active_->awake_ = true;
  for (GameObject* root : active_->GetRootGameObjects()) Lifecycle::Activate(*root);
  sceneLoaded.Raise(*active_);
}

void Engine::ProcessSceneLoad() {
  if (!pendingLoad_) return;
  if (!pendingLoad_->async) {
    const int index = pendingLoad_->buildIndex;
    // Cleared before any hook or builder runs, so a load they request stays pending for the next
    // frame.
    pendingLoad_.reset();
    // An immediate load empties the old scene before the new one is built. An async load builds
    // its scene beside the old one, which keeps running until activation.
    Lifecycle::DestroyAll(*active_);
    ActivateScene(BuildScene(index));
    return;
  }
  AsyncOperation& async = *pendingLoad_->async;
  if (!pendingLoad_->staged) {
    const double elapsed = Time::state().time - pendingLoad_->requestedAt;
    if (elapsed + 1e-9 < backgroundLoadSeconds_) {
      // With a load time of 2 s, progress after 0.5 s is 0.9 * 0.5 / 2 = 0.225.
      async.progress_ = static_cast<float>(0.9 * elapsed / backgroundLoadSeconds_);
      return;
    }
    pendingLoad_->staged = BuildScene(pendingLoad_->buildIndex);
    async.progress_ = 0.9f;
  }
  // The staged scene waits here, at progress 0.9, for as many frames as the caller withholds
  // activation; it is not built again.
  if (!async.allowSceneActivation) return;
  // Taken out first so that a load requested by a waking object is not lost. The local keeps the
  // operation alive for the two writes after activation.
  auto load = std::move(pendingLoad_);
  ActivateScene(std::move(load->staged));
  async.progress_ = 1.0f;
  async.done_ = true;
}

void Engine::RegisterTemplate(std::string path, TemplateFactory factory) {
  templates_[std::move(path)] = std::move(factory);
}

bool Engine::HasTemplate(std::string_view path) const { return templates_.find(path) != templates_.end(); }

// Factories may instantiate other templates, so only the outermost call wakes objects, once the
// whole tree is built and parented. If a factory throws, the result is null, yet the objects it
// had created are still released and woken.
GameObject* Engine::InstantiateTemplate(std::string_view path, Transform* parent) {
  auto it = templates_.find(path);
  if (it == templates_.end()) {
    Debug::LogError("No template registered at '" + std::string(path) + "'.");
    return nullptr;
  }
  spawnDepthStack_.push_back(spawning_.size());
  GameObject* root = nullptr;
  try {
    root = &it->second(creationScene());
    if (parent != nullptr) root->transform().SetParent(parent, false);
  } catch (const std::exception& e) {
    Debug::LogException("Building template '" + std::string(path) + "' failed: " + e.what());
  }
  spawnDepthStack_.pop_back();
  if (spawnDepthStack_.empty()) {
    std::vector<GameObject*> built;
    // Emptied before any hook runs, because an Awake that instantiates a template starts a new
    // list. All marks are cleared before the first object wakes.
    built.swap(spawning_);
    for (GameObject* o : built) o->spawning_ = false;
    for (GameObject* o : built) {
      if (Lifecycle::CanRun(*o)) Lifecycle::WakeObject(*o);
    }
  }
  return root;
}

// SceneManager and Templates forward to the current engine.

void SceneManager::Register(std::string name, SceneBuilder builder) {
  Engine::Current()->RegisterScene(std::move(name), std::move(builder));
}
bool SceneManager::HasScene(std::string_view name) { return Engine::Current()->FindScene(name) >= 0; }
int SceneManager::sceneCountInBuildSettings() { return Engine::Current()->sceneCount(); }
std::string SceneManager::SceneNameByBuildIndex(int index) {
  Engine& e = *Engine::Current();
  return index >= 0 && index < e.sceneCount() ? e.sceneName(index) : std::string{};
}

// True means the load is queued; the scene changes at the end of the frame.
bool SceneManager::LoadScene(std::string_view name) {
  const int index = Engine::Current()->FindScene(name);
  if (index < 0) {
    Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded because it is not registered.");
    return false;
  }
  return Engine::Current()->RequestLoad(index, nullptr);
}

bool SceneManager::LoadScene(int buildIndex) {
  if (!Engine::Current()->RequestLoad(buildIndex, nullptr)) {
    Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded: no such scene.");
    return false;
  }
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  auto async = std::make_shared<AsyncOperation>();
  const int index = Engine::Current()->FindScene(name);
  if (index < 0) Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded because it is not registered.");
  // An unknown name passes -1 on purpose: RequestLoad then marks the operation failed and done, so
  // the caller gets a finished handle and never null.
  Engine::Current()->RequestLoad(index, async);
  return async;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  auto async = std::make_shared<AsyncOperation>();
  if (!Engine::Current()->RequestLoad(buildIndex, async)) {
    Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded: no such scene.");
  }
  return async;
}

Scene& SceneManager::GetActiveScene() { return Engine::Current()->activeScene(); }

void Templates::Register(std::string path, TemplateFactory factory) {
  Engine::Current()->RegisterTemplate(std::move(path), std::move(factory));
}
bool Templates::Has(std::string_view path) { return Engine::Current()->HasTemplate(path); }
GameObject* Templates::Instantiate(std::string_view path, Transform* parent) {
  return Engine::Current()->InstantiateTemplate(path, parent);
}
