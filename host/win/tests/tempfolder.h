#pragma once
// Kept for the tests that still include it by this name.
#include "testing/temp_folder.h"
