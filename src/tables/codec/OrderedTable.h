#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

template <class Key, class Record>
struct TableEntry {
  Key key;
  Record record;
};

namespace ordered_table_detail {
// Lets string-keyed tables be searched with a string_view, without building a std::string.
struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  std::size_t operator()(int key) const { return std::hash<int>{}(key); }
};
}  // namespace ordered_table_detail

// The argument type of a key lookup: int keys by value, string keys as a view.
template <class Key>
using TableKeyArg = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

// A map from key to record that keeps the order in which records were added (file order).
// Keys compare exactly (string keys by ordinal, case-sensitive equality). Records are never
// removed one by one, and the deque keeps every record at a stable address, so a pointer
// handed out stays valid for as long as the table holds its records.
template <class Key, class Record>
class OrderedTable {
public:
  using Entry = TableEntry<Key, Record>;

  // False, and nothing changes, when the key is already present.
  bool Add(Key key, Record record) {
    if (m_Index.find(key) != m_Index.end()) {
      return false;
    }
    m_Index.emplace(key, m_Entries.size());
    m_Entries.push_back(Entry{std::move(key), std::move(record)});
    return true;
  }

  const Record* Find(TableKeyArg<Key> key) const {
    const auto found = m_Index.find(key);
    return found == m_Index.end() ? nullptr : &m_Entries[found->second].record;
  }

  // Null when index is outside [0, Size()).
  const Entry* At(long long index) const {
    if (index < 0 || static_cast<unsigned long long>(index) >= m_Entries.size()) {
      return nullptr;
    }
    return &m_Entries[static_cast<std::size_t>(index)];
  }

  std::size_t Size() const { return m_Entries.size(); }
  bool Empty() const { return m_Entries.empty(); }
  auto begin() const { return m_Entries.begin(); }
  auto end() const { return m_Entries.end(); }

  void Clear() {
    m_Index.clear();
    m_Entries.clear();
  }

private:
  std::deque<Entry> m_Entries;
  std::unordered_map<Key, std::size_t, ordered_table_detail::KeyHash, std::equal_to<>> m_Index;
};
