#pragma once
// The generation loop of the plant scatters: a generation of the region's
// number of passes under the status-bar meter "正在生成, 请稍候...", then the
// density question. A number typed there becomes the factor (its absolute
// value), the plants of the generation are erased and it runs again; anything
// else keeps them.
#include <functional>

#include "db/objectid.h"

struct PlantGeneration {
  std::function<int(double factor)> passCount;
  std::function<void()> pass;   // one pass of candidates
  std::function<void()> erase;  // erases the plants of the generation
  // What the generation of that many passes tells the user once they have run, before the density is asked
  // again; none says nothing.
  std::function<void(int passes)> report = {};
};

// How the density is asked and whether Escape ends a generation's passes.
struct DensityQuestion {
  const wchar_t* prompt;    // a format with the factor as "%0.2f"
  const wchar_t* keywords;  // the keywords that end the question, or none
  int initGetFlags;
  bool escapeEndsPasses;
};
// The bamboo's and the flowers' question: "\n请输入密度<%0.2f>:", no zero, no negative number.
extern const DensityQuestion kPlantDensityQuestion;
// The lawn's: "\n请输入密度[退出(D)]<%0.2f>:" with the keyword "Done", any number; Escape skips the remaining
// passes.
extern const DensityQuestion kLawnDensityQuestion;

// Runs generations until the density question is answered with anything but a number.
void RunPlantGenerations(double factor, const PlantGeneration& generation,
                         const DensityQuestion& question = kPlantDensityQuestion);

// Puts the plants into one new group "*NoName".
void GroupPlants(const AcDbObjectIdArray& plants);
