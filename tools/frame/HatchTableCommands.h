#pragma once
// The bodies of the two dialog commands of the hatch and table tools: EDITFILLHATCH and NEWTABLE.

// The hatch editing dialog.
void EditFillHatch();
// The table maker, once the text style "默认风格" exists.
void NewTable();
