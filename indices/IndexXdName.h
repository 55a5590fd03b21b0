#pragma once
// The applications whose records the planning-index module reads. The module
// writes no record of its own.
struct TarvoIndex_XdName {
  static constexpr const wchar_t* RedLine = L"规划红线";
  static constexpr const wchar_t* Arch = L"建筑类";
  static constexpr const wchar_t* Plot = L"地块类";
  static constexpr const wchar_t* Road = L"道路中心线";
};
