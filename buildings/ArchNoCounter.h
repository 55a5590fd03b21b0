#pragma once
// The next building number to propose: one group-70 value of the xrecord "建筑编号" in the named-object
// dictionary entry "建筑". Only a proposal: nothing keeps numbers unique.

// Stores the next number (a signed 16-bit value); 1 on success.
int SetArchNoCounter(int next);
// next := 1, then the last group-70 value of the xrecord; 1 when there was one.
int GetArchNoCounter(int& next);
