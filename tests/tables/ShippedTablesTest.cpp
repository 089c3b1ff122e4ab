/*
 * Loads the built table files through the normal resource path and checks their content rather
 * than the loader. The fixture points Resources at the built assets and runs InitTable for every
 * record type before each test, so the tests only read the class-level tables. A change to the
 * table sources can therefore fail here without any change to code.
 */
#include "TableTestSupport.h"

#include "platform/resources/Resources.h"

#include <set>

namespace {

// The tables the build compiles from assets/tables/src, as the game ships them.
class ShippedTablesTest : public EmptyTablesTest {
protected:
  void SetUp() override {
    EmptyTablesTest::SetUp();
    m_SavedRoots = Resources::Roots();
    Resources::SetRoots({SLOTS_BUILT_ASSETS_DIR});
    // The type_identity argument carries the record type into the lambda, which then picks the
    // matching DataTable. The error text is evaluated only when the expectation fails, so Error()
    // is not called on a successful result.
    ForEachTableRecordType([]<class Record>(std::type_identity<Record>) {
      const Result<void> result = DataTable<Record>::InitTable();
      EXPECT_TRUE(result) << result.Error().ToString();
    });
  }
  void TearDown() override {
    Resources::SetRoots(m_SavedRoots);
    EmptyTablesTest::TearDown();
  }

  std::vector<std::filesystem::path> m_SavedRoots;
};

// Key types differ between tables: Enemy is keyed by the text "200001", while AddUser and Player
// use integers. Key 0 is an ordinary key in PokerCard.
TEST_F(ShippedTablesTest, EveryTableHasRecordsAndTheViewersSampleKeys) {
  EXPECT_NE(AddUserTable::GetByKey(100001), nullptr);
  EXPECT_NE(ChipTable::GetByKey("Korean"), nullptr);
  EXPECT_NE(CommonTable::GetByKey("FollowerMaxCount"), nullptr);
  EXPECT_NE(EnemyTable::GetByKey("200001"), nullptr);
  EXPECT_NE(ItemTable::GetByKey(30000001), nullptr);
  EXPECT_NE(LevelTable::GetByKey(1), nullptr);
  EXPECT_NE(LocalizingTable::GetByKey("Menu"), nullptr);
  EXPECT_NE(PlayerTable::GetByKey(100001), nullptr);
  EXPECT_NE(PlayerInfoTable::GetByKey("PlayerBaseGivenPoint"), nullptr);
  EXPECT_NE(PokerCardTable::GetByKey(0), nullptr);
  EXPECT_NE(PokerMakerTable::GetByKey(1), nullptr);
  EXPECT_NE(StoreItemTable::GetByKey("Cat"), nullptr);
  EXPECT_NE(TempPlayerTable::GetByKey(10001), nullptr);
  EXPECT_NE(TempRoomTable::GetByKey(100001), nullptr);
}

TEST_F(ShippedTablesTest, NewPlayersGetCoins) {
  EXPECT_GT(PlayerInfoTable::GetByKey("PlayerBaseGivenPoint")->m_Value, 0);
}

TEST_F(ShippedTablesTest, SampleAccountsAreUsableByTheServerTestKeys) {
  // At least nine accounts must exist; the checks below then apply to each one.
  ASSERT_GE(AddUserTable::GetAll().Size(), 9u);
  std::set<std::string> emails;
  for (const AddUserInfo* user : AddUserTable::GetAllList()) {
    EXPECT_TRUE(user->m_emailaddress.ends_with("@example.com")) << user->m_emailaddress;
    emails.insert(user->m_emailaddress);
    EXPECT_GE(user->m_animaltype, 0);
    EXPECT_LE(user->m_animaltype, 12);  // Cat .. Velociraptor
    EXPECT_GE(user->m_password.size(), 12u);
    EXPECT_EQ(user->m_password.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
              std::string::npos);
  }
  // A set drops repeated values, so equal sizes mean that no two accounts share an address.
  EXPECT_EQ(emails.size(), AddUserTable::GetAll().Size());
}

TEST_F(ShippedTablesTest, EveryTextHasAllFourLanguages) {
  for (const auto& [key, text] : LocalizingTable::GetAll()) {
    EXPECT_FALSE(text.m_Korea.empty() || text.m_English.empty() || text.m_Japan.empty() || text.m_China.empty()) << key;
  }
  const LocalizingInfo* menu = LocalizingTable::GetByKey("Menu");
  EXPECT_EQ(menu->m_Korea, "메뉴");
  EXPECT_EQ(menu->m_Japan, "メニュー");
  EXPECT_EQ(menu->m_China, "菜单");
}

}  // namespace
