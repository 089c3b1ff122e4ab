/*
 * Forwards immediate-mode GUI calls to the backend of the current frame and keeps a stack of the
 * scopes still open. BeginFrame installs the backend, each Begin call opens its scope there and
 * then pushes it, and each End call goes through Close, which pops scopes and ends them in the
 * backend innermost first. The backend therefore gets balanced pairs even when callers mismatch
 * theirs. All of this lives in one static state without a lock, so calls must not overlap between
 * threads.
 */
#include "platform/gui/DebugGui.h"

#include <algorithm>
#include <set>
#include <vector>

#include <fmt/format.h>

#include "platform/gui/DebugGuiBackend.h"
#include "platform/log/Debug.h"

namespace {

enum class Scope { Window, Area, ScrollView, Horizontal, Vertical };

const char* ScopeName(Scope scope) {
  switch (scope) {
    case Scope::Window: return "Window";
    case Scope::Area: return "Area";
    case Scope::ScrollView: return "ScrollView";
    case Scope::Horizontal: return "Horizontal";
    case Scope::Vertical: return "Vertical";
  }
  return "?";
}

constexpr float kMinFontSize = 6.0f;
constexpr float kMaxFontSize = 96.0f;

struct GuiState {
  DebugGuiBackend* backend = nullptr;
  std::vector<Scope> scopes;
  float fontSize = DebugGui::kDefaultFontSize;
  std::set<std::string, std::less<>> reported;  // misuse is logged once, not every frame
};

GuiState& State() {
  static GuiState state;
  return state;
}

// The full message text is the key, and the set is not emptied between frames, so a repeated
// mistake with the same scope kind stays silent for the rest of the process.
void ReportOnce(const std::string& message) {
  if (State().reported.insert(message).second) Debug::LogWarning(message);
}

// Dereferences the backend unchecked, so it may run only inside a frame. Horizontal and Vertical
// share EndGroup because BeginGroup receives the direction as a flag.
void EndInBackend(Scope scope) {
  DebugGuiBackend& backend = *State().backend;
  switch (scope) {
    case Scope::Window: backend.EndWindow(); break;
    case Scope::Area: backend.EndArea(); break;
    case Scope::ScrollView: backend.EndScrollView(); break;
    case Scope::Horizontal:
    case Scope::Vertical: backend.EndGroup(); break;
  }
}

// Closes scopes down to `depth`, reporting each one the caller left open.
void UnwindTo(size_t depth) {
  std::vector<Scope>& scopes = State().scopes;
  while (scopes.size() > depth) {
    const Scope open = scopes.back();
    ReportOnce(fmt::format("DebugGui: Begin{0} without End{0}; closed for you", ScopeName(open)));
    scopes.pop_back();
    EndInBackend(open);
  }
}

// Closes the innermost `scope` of the current window, along with anything left open inside it.
void Close(Scope scope) {
  if (State().backend == nullptr) return;
  std::vector<Scope>& scopes = State().scopes;
  // Searches from the innermost scope outwards. With Window, Vertical, Horizontal open,
  // EndVertical matches at index 1: UnwindTo(2) reports and closes Horizontal, then Vertical
  // itself is popped and ended without a report.
  for (size_t i = scopes.size(); i-- > 0;) {
    if (scopes[i] == scope) {
      UnwindTo(i + 1);
      scopes.pop_back();
      EndInBackend(scope);
      return;
    }
    // An End inside a window's content must not close a scope opened outside that window, as this
    // would end the window too early.
    if (scopes[i] == Scope::Window) break;
  }
  ReportOnce(fmt::format("DebugGui: End{0} without Begin{0}; ignored", ScopeName(scope)));
}

DebugGuiBackend* Backend() { return State().backend; }

}  // namespace

Rect DebugGui::Window(int id, std::string_view title, const Rect& rect, const std::function<void()>& content) {
  DebugGuiBackend* backend = Backend();
  // Outside a frame the content is not run at all, so nothing the caller does in it happens.
  if (backend == nullptr) return rect;
  const Rect placed = backend->BeginWindow(id, title, rect);
  State().scopes.push_back(Scope::Window);
  // Taken after the push, so the depth counts the window itself: UnwindTo closes only what the
  // content left open, and the window is then ended without being reported.
  const size_t depth = State().scopes.size();
  if (content) content();
  UnwindTo(depth);
  State().scopes.pop_back();
  backend->EndWindow();
  return placed;
}

void DebugGui::BeginArea(const Rect& rect, const GuiStyle& style) {
  if (DebugGuiBackend* backend = Backend()) {
    backend->BeginArea(rect, style);
    State().scopes.push_back(Scope::Area);
  }
}

void DebugGui::EndArea() { Close(Scope::Area); }

void DebugGui::BeginScrollView(Vector2& scroll, const Vector2& size, bool alwaysShowHorizontal,
                               bool alwaysShowVertical) {
  if (DebugGuiBackend* backend = Backend()) {
    backend->BeginScrollView(scroll, size, alwaysShowHorizontal, alwaysShowVertical);
    State().scopes.push_back(Scope::ScrollView);
  }
}

void DebugGui::EndScrollView() { Close(Scope::ScrollView); }

void DebugGui::BeginHorizontal(const GuiStyle& style) {
  if (DebugGuiBackend* backend = Backend()) {
    backend->BeginGroup(true, style);
    State().scopes.push_back(Scope::Horizontal);
  }
}

void DebugGui::EndHorizontal() { Close(Scope::Horizontal); }

void DebugGui::BeginVertical(const GuiStyle& style) {
  if (DebugGuiBackend* backend = Backend()) {
    backend->BeginGroup(false, style);
    State().scopes.push_back(Scope::Vertical);
  }
}

void DebugGui::EndVertical() { Close(Scope::Vertical); }

void DebugGui::Label(std::string_view text, const Color& color) {
  if (DebugGuiBackend* backend = Backend()) backend->Label(text, color);
}

bool DebugGui::Button(std::string_view text, float width, float height) {
  DebugGuiBackend* backend = Backend();
  return backend != nullptr && backend->Button(text, width, height);
}

bool DebugGui::Toggle(bool value, std::string_view text) {
  DebugGuiBackend* backend = Backend();
  return backend != nullptr ? backend->Toggle(value, text) : value;
}

std::string DebugGui::TextField(std::string_view text, float width, float height) {
  std::string edited(text);
  // The backend's "changed" result is dropped; callers find out by comparing the returned text
  // with what they passed.
  if (DebugGuiBackend* backend = Backend()) backend->TextField(edited, width, height);
  return edited;
}

void DebugGui::SetFontSize(float pixels) {
  // Stored even outside a frame, where BeginFrame applies it later. A request for 200 pixels
  // becomes 96.
  State().fontSize = std::clamp(pixels, kMinFontSize, kMaxFontSize);
  if (DebugGuiBackend* backend = Backend()) backend->SetFontSize(State().fontSize);
}

float DebugGui::fontSize() { return State().fontSize; }

void DebugGui::BeginFrame(DebugGuiBackend& backend) {
  // A frame still open is ended first, so its leftover scopes close in the backend that opened
  // them, not in the new one.
  if (State().backend != nullptr) EndFrame();
  State().backend = &backend;
  backend.SetFontSize(State().fontSize);
}

void DebugGui::EndFrame() {
  if (State().backend == nullptr) return;
  // Has to come before the backend is cleared, because closing the leftover scopes still calls it.
  UnwindTo(0);
  State().backend = nullptr;
}

bool DebugGui::inFrame() { return State().backend != nullptr; }
