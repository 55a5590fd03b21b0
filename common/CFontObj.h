#pragma once
// CFontObj: one listed font name's state in the font combo.
class CFontObj {
 public:
  // 1 while the font has an entry in the recent section.
  int m_bRecent = 0;
  // 1: TrueType screen font; 2: printer device font; 0: other screen font or SHX file.
  int m_nType = 0;
};
