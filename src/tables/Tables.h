#pragma once

#include "platform/core/Component.h"
#include "tables/DataTables.h"

#include <memory>
#include <optional>

// Loads the fourteen data tables once per process and survives scene changes. The first
// Tables component wins; a later one destroys its own object. Put it in the first scene, so
// the tables are there before the registration form reads them.
class Tables : public Component {
public:
  // The persistent Tables component, or null before it is created.
  static Tables* Instance() { return instance; }

  // Fails with the first table that failed to load, if any. The start-up stops there: the tables after
  // it in the load order are not constructed (their fields stay null, their maps empty).
  const Result<void>& LoadOutcome() const { return m_LoadOutcome; }

  // Test support only: forgets that this process loaded the tables and empties every map,
  // so a test can start the load again.
  static void ResetLoadForTesting();

  // One object of each table class, in load order.
  std::unique_ptr<AddUserTable> AddUser;
  std::unique_ptr<ChipTable> Chip;
  std::unique_ptr<CommonTable> Common;
  std::unique_ptr<EnemyTable> Enemy;
  std::unique_ptr<ItemTable> Item;
  std::unique_ptr<LevelTable> Level;
  std::unique_ptr<LocalizingTable> Localizing;
  std::unique_ptr<PlayerTable> Player;
  std::unique_ptr<PlayerInfoTable> PlayerInfo;
  std::unique_ptr<PokerCardTable> PokerCard;
  std::unique_ptr<PokerMakerTable> PokerMaker;
  std::unique_ptr<StoreItemTable> StoreItem;
  std::unique_ptr<TempPlayerTable> TempPlayer;
  std::unique_ptr<TempRoomTable> TempRoom;

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  void LoadAll();
  template <class Table>
  bool Construct(std::unique_ptr<Table>& field);

  static Tables* instance;
  // The maps are process-wide: a Tables created after the first one was destroyed must not
  // add the same keys again.
  static bool s_Loaded;

  Result<void> m_LoadOutcome;
};
