/*
 * Checks the label texts that LoadLabelContents composes from a pipe's record, length and end
 * elevations, once in a metre drawing with a full record and once in a millimetre drawing without
 * one.
 */
#include <gtest/gtest.h>

#include "pipe_session.h"
#include "pipes/PipeLabels.h"

namespace {

class PipeLabelsTest : public PipeSession {};

TEST_F(PipeLabelsTest, ContentsComeFromTheRecordLengthAndSlope) {
  // The sides 30 and 40 give a length of 50, so a rise of 0.5 makes 1 per cent.
  const AcDbObjectId pipe = Pipe({0, 0, 0}, {30, 40, 0});
  CStringArray keys, values;
  for (const wchar_t* key : {L"是", L"管线名称", L"管线代号", L"公称通径", L"最大外径", L"管线说明"}) keys.Add(key);
  // In the same order as the keys above, since SetPipeXdata pairs them by position.
  for (const wchar_t* value : {L"是", L"污水", L"W", L"500", L"600", L"井间"}) values.Add(value);
  SetPipeXdata(pipe, keys, values);
  SetPipeStartEle(pipe, 1.0);
  SetPipeEndEle(pipe, 1.5);
  const PipeLabelContents contents = LoadLabelContents(pipe, false);
  EXPECT_EQ(contents.name, CString(L"污水"));
  EXPECT_EQ(contents.code, CString(L"W"));
  EXPECT_EQ(contents.nominal, CString(L"φ=500"));
  EXPECT_EQ(contents.outer, CString(L"600"));
  EXPECT_EQ(contents.remark, CString(L"井间"));
  EXPECT_EQ(contents.length, CString(L"L=50.000"));
  EXPECT_EQ(contents.slope, CString(L"i=1.00%"));
}

// Elevations are metres: 0.5 over 50,000 mm is still 1 per cent.
TEST_F(PipeLabelsTest, InMillimetreDrawingsTheSlopeTakesTheLengthInMetres) {
  const AcDbObjectId pipe = Pipe({0, 0, 0}, {50000, 0, 0});
  SetPipeStartEle(pipe, 1.0);
  SetPipeEndEle(pipe, 1.5);
  const PipeLabelContents contents = LoadLabelContents(pipe, true);
  EXPECT_EQ(contents.length, CString(L"L=50000.000"));
  EXPECT_EQ(contents.slope, CString(L"i=1.00%"));
  EXPECT_EQ(contents.name, CString(L""));
  // With no DN read, the field is empty and carries no lone "φ=".
  EXPECT_EQ(contents.nominal, CString(L""));
}

}  // namespace
