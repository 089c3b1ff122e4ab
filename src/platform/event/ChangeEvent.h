#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Names one handler added to a ChangeEvent, so that a subscriber removes exactly what it added.
struct ChangeEventToken {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

// A list of callbacks raised with the new value after it was stored. Handlers may add or
// remove handlers (themselves included) while the event is being raised: a handler added
// during a raise is first called by the next raise, a removed one is not called again, not
// even later in the raise that removed it.
//
// The event lives in its owner: a subscriber that can outlive the owner (scene teardown destroys
// in any order) holds the owner through Ref<> and removes its handlers only while it is alive.
//
// A copy holds the same handlers (a record copied from a configured one fires what it fires) and
// accepts the tokens the source handed out; the two lists change independently afterwards.
template <class... Args>
class ChangeEvent {
public:
  using Handler = std::function<void(Args...)>;

  ChangeEvent() = default;
  ChangeEvent(const ChangeEvent& other) : lastId_(other.lastId_) {
    for (const Entry& entry : other.entries_) {
      if (entry.handler) entries_.push_back(entry);
    }
  }
  ChangeEvent& operator=(const ChangeEvent& other) {
    if (this != &other) *this = ChangeEvent(other);
    return *this;
  }
  ChangeEvent(ChangeEvent&&) noexcept = default;
  ChangeEvent& operator=(ChangeEvent&&) noexcept = default;

  ChangeEventToken Add(Handler handler) {
    if (!handler) return {};
    const ChangeEventToken token{++lastId_};
    entries_.push_back({token.id, std::make_shared<Handler>(std::move(handler))});
    return token;
  }

  // False when the token names no handler of this event (never added, or removed already).
  bool Remove(ChangeEventToken token) {
    for (Entry& entry : entries_) {
      if (entry.id == token.id && entry.handler) {
        entry.handler.reset();
        removedDuringRaise_ |= raiseDepth_ > 0;
        if (raiseDepth_ == 0) Compact();
        return true;
      }
    }
    return false;
  }

  bool HasSubscribers() const {
    for (const Entry& entry : entries_) {
      if (entry.handler) return true;
    }
    return false;
  }

  void Raise(Args... args) {
    ++raiseDepth_;
    // Only the handlers present when the raise began; the handler is held here because the
    // entries may move when a handler adds another one.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      std::shared_ptr<Handler> handler = entries_[i].handler;
      if (handler) (*handler)(args...);
    }
    if (--raiseDepth_ == 0 && removedDuringRaise_) Compact();
  }

private:
  struct Entry {
    std::uint64_t id;
    std::shared_ptr<Handler> handler;  // empty once removed
  };

  void Compact() {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.handler; });
    removedDuringRaise_ = false;
  }

  std::vector<Entry> entries_;
  std::uint64_t lastId_ = 0;
  int raiseDepth_ = 0;
  bool removedDuringRaise_ = false;
};
