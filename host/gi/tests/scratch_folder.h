#pragma once
// The gi tests' name for the shared temporary folder.
#include "testing/temp_folder.h"

using ScratchFolder = TempFolder;
