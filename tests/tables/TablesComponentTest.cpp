/*
 * Tests the Tables component, which loads all tables when the engine runs its first frame and
 * keeps a single instance. Each test works on a copy of the built table files, with Resources
 * pointed at it. The load happens once per process, so the fixture resets that state before and
 * after each test; otherwise a later test would find the tables already loaded.
 */
#include "TableTestSupport.h"

#include "platform/fs/ScratchDir.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/resources/Resources.h"
#include "tables/Tables.h"

#include <filesystem>

namespace {

class TablesComponentTest : public testing::Test {
protected:
  void SetUp() override {
    Tables::ResetLoadForTesting();
    m_SavedRoots = Resources::Roots();
    m_Root = m_Scratch.path();
    // The copy lets the failure tests delete or shorten a table without damaging the built assets.
    std::filesystem::copy(SLOTS_BUILT_ASSETS_DIR "/Tables", m_Root / "Tables");
    Resources::SetRoots({m_Root});
  }
  void TearDown() override {
    Resources::SetRoots(m_SavedRoots);
    Tables::ResetLoadForTesting();
  }

  std::filesystem::path TableFile(const char* name) const { return m_Root / "Tables" / name; }

  // A folder of this process alone, so runs of the suite side by side never share table files.
  ScratchDir m_Scratch;
  std::vector<std::filesystem::path> m_SavedRoots;
  std::filesystem::path m_Root;
};

TEST_F(TablesComponentTest, SecondComponentDestroysItsObjectAndTablesLoadOnce) {
  Engine engine;
  GameObject& first = GameObject::Create("Tables");
  Tables& tables = first.AddComponent<Tables>();
  GameObject& second = GameObject::Create("Tables (copy)");
  second.AddComponent<Tables>();
  // The Ref is taken before the frame because the frame destroys the object. It then tests false,
  // while the plain reference must not be used any more.
  Ref<GameObject> secondRef(second);
  ErrorLog log;
  engine.Frame();

  EXPECT_EQ(Tables::Instance(), &tables);
  EXPECT_FALSE(secondRef);
  EXPECT_TRUE(tables.LoadOutcome());
  // The streamed front() is evaluated only when the expectation fails, and then there is at least
  // one line.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
  ASSERT_TRUE(tables.TempRoom);
  // The surviving object has been moved to the persistent scene.
  EXPECT_EQ(&first.scene(), &engine.persistentScene());
  EXPECT_NE(PlayerInfoTable::GetByKey("PlayerBaseGivenPoint"), nullptr);
}

TEST_F(TablesComponentTest, LaterComponentInTheSameProcessDoesNotLoadAgain) {
  Engine engine;
  GameObject& first = GameObject::Create("Tables");
  first.AddComponent<Tables>();
  engine.Frame();
  const std::size_t users = AddUserTable::GetAll().Size();
  // Destroying the component clears Instance() but leaves the class-level tables filled. The next
  // component takes over as the instance without loading again, so the record count stays the
  // same.
  DestroyImmediate(first);
  EXPECT_EQ(Tables::Instance(), nullptr);

  ErrorLog log;
  Tables& again = GameObject::Create("Tables").AddComponent<Tables>();
  engine.Frame();
  EXPECT_EQ(Tables::Instance(), &again);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(AddUserTable::GetAll().Size(), users);
}

// Names a table and the way its file is damaged before the load.
struct FailureCase {
  const char* name;
  const char* brokenTable;
  bool remove;  // else the file is cut short
  friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second testing::Test
// base next to the one from TablesComponentTest.
class TablesLoadFailureTest : public TablesComponentTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(TablesLoadFailureTest, StopsAtTheFailingTableAndTheGameKeepsRunning) {
  const FailureCase& failure = GetParam();
  if (failure.remove) {
    std::filesystem::remove(TableFile(failure.brokenTable));
  } else {
    std::filesystem::resize_file(TableFile(failure.brokenTable),
                                 std::filesystem::file_size(TableFile(failure.brokenTable)) - 5);
  }
  Engine engine;
  ErrorLog log;
  Tables& tables = GameObject::Create("Tables").AddComponent<Tables>();
  engine.Frame();
  // The second frame shows that the engine still runs after the failed load.
  engine.Frame();

  ASSERT_FALSE(tables.LoadOutcome());
  EXPECT_EQ(tables.LoadOutcome().Error().source, "Table " + std::string(failure.brokenTable));
  // A shortened file has a byte position to report, a missing one does not.
  EXPECT_EQ(tables.LoadOutcome().Error().offset.has_value(), !failure.remove);
  EXPECT_FALSE(log.Lines().empty());
  // Enemy fails: the three tables before it are loaded, the ones after it are not constructed.
  EXPECT_NE(CommonTable::GetByKey("FollowerMaxCount"), nullptr);
  EXPECT_TRUE(tables.Common);
  EXPECT_FALSE(tables.Item);
  EXPECT_FALSE(tables.TempRoom);
  EXPECT_TRUE(ItemTable::GetAll().Empty());
  EXPECT_TRUE(TempRoomTable::GetAll().Empty());
  // The component stays the instance even though its load failed.
  EXPECT_EQ(Tables::Instance(), &tables);
}

INSTANTIATE_TEST_SUITE_P(Failures, TablesLoadFailureTest,
                         testing::Values(FailureCase{"MissingResource", "Enemy", true},
                                         FailureCase{"TruncatedFile", "Enemy", false}),
                         CaseName{});

}  // namespace
