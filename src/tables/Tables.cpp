/*
 * Loads the data tables once per process, from the first component to wake, which then outlives
 * scene changes. Tables load in a fixed order, and the first failure is kept as the outcome.
 */
#include "tables/Tables.h"

#include "platform/core/GameObject.h"
#include "platform/core/Singleton.h"

Tables* Tables::instance = nullptr;
bool Tables::s_Loaded = false;

void Tables::Awake() {
  if (!ClaimSingleton<SingletonPolicy::FirstWinsDestroyNewcomer>(instance, this)) {
    return;
  }
  DontDestroyOnLoad(gameObject());
  if (!s_Loaded) {
    // Set before loading and not taken back, so a failed load is not tried again by a later
    // component.
    s_Loaded = true;
    LoadAll();
  }
}

void Tables::OnDestroy() { ReleaseSingleton(instance, this); }

template <class Table>
bool Tables::Construct(std::unique_ptr<Table>& field) {
  // Constructing the table runs its load; the field keeps the object even when that fails.
  field = std::make_unique<Table>();
  if (!field->LoadResult()) {
    m_LoadOutcome = field->LoadResult();
    return false;
  }
  return true;
}

void Tables::LoadAll() {
  // Short-circuits at the first failure, so later tables are not constructed.
  Construct(AddUser) && Construct(Chip) && Construct(Common) && Construct(Enemy) && Construct(Item) &&
      Construct(Level) && Construct(Localizing) && Construct(Player) && Construct(PlayerInfo) && Construct(PokerCard) &&
      Construct(PokerMaker) && Construct(StoreItem) && Construct(TempPlayer) && Construct(TempRoom);
}

// Loads nothing itself: the next component that claims the instance in Awake does.
void Tables::ResetLoadForTesting() {
  s_Loaded = false;
  ResetAllTablesForTesting();
}
