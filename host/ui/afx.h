#pragma once
// The framework's value types in one include: text, collections, geometry.
#include "ui/array.h"
#include "ui/cstring.h"
#include "ui/geometry_types.h"
#include "ui/list.h"
#include "ui/map.h"
#include "ui/object.h"
#include "ui/resources.h"
#include "rx/text_codec.h"
#include "win/base_types.h"
