#include "catalogue_fixture.h"

namespace {

using Names = std::vector<std::wstring>;

void addCategory(const _ConnectionPtr& connection, const wchar_t* name) {
  _RecordsetPtr rs;
  rs.CreateInstance(L"ADODB.Recordset");
  rs->Open(AdoQuery(L"SELECT * FROM %t").table(L"一级关联"), connection, adOpenDynamic, adLockOptimistic);
  rs->AddNew();
  rs->PutCollect(L"名称", name);
  rs->Update();
  rs->Close();
}

TEST_F(CatalogueTest, CommittedTransactionKeepsItsChanges) {
  _ConnectionPtr connection = openConnection();
  EXPECT_EQ(connection->BeginTrans(), 1);
  addCategory(connection, L"水景");
  EXPECT_EQ(connection->CommitTrans(), S_OK);
  EXPECT_EQ(column(L"一级关联", L"名称"), (Names{L"园林绿化", L"建筑", L"常用", L"水景"}));
}

TEST_F(CatalogueTest, RolledBackTransactionLeavesTheFileAsItWas) {
  _ConnectionPtr connection = openConnection();
  connection->BeginTrans();
  addCategory(connection, L"水景");
  connection->RollbackTrans();
  EXPECT_EQ(column(L"一级关联", L"名称"), (Names{L"园林绿化", L"建筑", L"常用"}));
  EXPECT_THROW(connection->CommitTrans(), _com_error);
}

}  // namespace
